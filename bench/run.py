#!/usr/bin/env python3
"""Runs every benchmark and prints each figure as a ratio to its baseline.

Usage: bench/run.py [build-dir]   (default: build; run cmake --build build --target benchmarks first)
Start-up: CPU time and peak RSS, median of rounds that alternate which goes
first, and instructions under callgrind, offscreen; then the same up to the
first content on a real X server (Xvfb, the xcb plugin), with and without a
session bus, with the time to the first content itself. Answer step and picture load: medians from bench/schritte,
which alternates program and baseline in one process.
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
ROUNDS = 25


def run(exe):
    """CPU seconds and peak RSS in KiB of one run, started in the build folder."""
    proc = subprocess.Popen([exe], cwd=build, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit(f"{exe} failed with status {status}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def instructions(exe, umgebung=env):
    """Instructions of the process itself under callgrind (the last count it
    prints: a child forked before exec reports its own first)."""
    out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", exe],
                         cwd=build, env=umgebung, capture_output=True, text=True, check=True).stderr
    return int(re.findall(r"==(\d+)== Collected : (\d+)", out)[-1][1])


def line(name, program, baseline, goal, unit=""):
    ratio = program / baseline
    verdict = "meets" if ratio <= goal else "MISSES"
    print(f"{name:<28} {program:>12.1f}{unit} vs {baseline:>12.1f}{unit}  "
          f"ratio {ratio:5.2f}  goal <= {goal:.2f}  {verdict}")


morvelin = os.path.join(build, "bench", "start_morvelin")
grundlinie = os.path.join(build, "bench", "start_grundlinie")
cpu_m, cpu_g, rss_m, rss_g = [], [], [], []
# Each round the other goes first, so that neither always starts on the heels
# of the other's exit.
for runde in range(ROUNDS):
    paar = ((grundlinie, cpu_g, rss_g), (morvelin, cpu_m, rss_m))
    for exe, cpu, rss in paar[::-1] if runde % 2 else paar:
        c, r = run(exe)
        cpu.append(c * 1000)
        rss.append(r / 1024)

print(f"start-up, median of {ROUNDS} rounds, each starting with the other (offscreen):")
line("  CPU time", statistics.median(cpu_m), statistics.median(cpu_g), 1.25, " ms")
line("  peak RSS", statistics.median(rss_m), statistics.median(rss_g), 1.10, " MiB")
line("  instructions (millions)", instructions(morvelin) / 1e6, instructions(grundlinie) / 1e6, 1.25)


def xvfb():
    """An Xvfb of its own on a free display; returns the process and its DISPLAY."""
    lesen, schreiben = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1920x1200x24",
                             "-nolisten", "tcp"], pass_fds=[schreiben],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schreiben)
    with os.fdopen(lesen) as f:
        nummer = f.readline().strip()
    if not nummer:
        sys.exit("Xvfb did not start")
    return proc, ":" + nummer


def first_content(exe, umgebung):
    """Wall time to the first frame, CPU time and peak RSS up to it, as the program reports them."""
    umgebung = dict(umgebung, MORVELIN_T0=str(time.monotonic_ns()))
    out = subprocess.run([exe], cwd=build, env=umgebung, capture_output=True, text=True,
                         check=True).stdout
    f = re.search(r"erstes_zeichnen ([\d.]+) cpu ([\d.]+) rss (\d+)", out)
    return float(f.group(1)), float(f.group(2)), int(f.group(3)) / 1024


X_ROUNDS = 61
x_server, display = xvfb()
laufzeit = tempfile.mkdtemp()
os.chmod(laufzeit, 0o700)
x_env = {k: v for k, v in os.environ.items()
         if k not in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
x_env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=laufzeit)
bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                       stderr=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, text=True)
bus_env = dict(x_env, DBUS_SESSION_BUS_ADDRESS=bus.stdout.readline().strip())
try:
    for titel, umgebung in (("without a session bus", x_env), ("with a session bus", bus_env)):
        werte = {morvelin: [], grundlinie: []}
        for runde in range(X_ROUNDS):
            for exe in (morvelin, grundlinie) if runde % 2 else (grundlinie, morvelin):
                werte[exe].append(first_content(exe, umgebung))
        print(f"start-up on Xvfb (xcb), {titel}, median of {X_ROUNDS} rounds, each starting with the other:")
        for i, name, goal, unit in ((0, "  first content", 1.05, " ms"),
                                    (1, "  CPU time to it", 1.05, " ms"),
                                    (2, "  peak RSS", 1.10, " MiB")):
            line(name, statistics.median(w[i] for w in werte[morvelin]),
                 statistics.median(w[i] for w in werte[grundlinie]), goal, unit)
        line("  instructions (millions)", instructions(morvelin, umgebung) / 1e6,
             instructions(grundlinie, umgebung) / 1e6, 1.05)
finally:
    bus.terminate()
    x_server.terminate()
    shutil.rmtree(laufzeit, ignore_errors=True)

out = subprocess.run([os.path.join(build, "bench", "schritte"), "2000"], cwd=build, env=env,
                     capture_output=True, text=True, check=True).stdout
figures = {f[0]: [float(x) for x in f[1:]] for f in (l.split() for l in out.splitlines()) if f}
step = figures["answer_step"]
print("answer step, Return to the next problem painted (2000 answers, microseconds),")
print("against the same window updated by plain Qt calls:")
line("  median", step[0], step[2], 1.30, " us")
line("  90th percentile", step[1], step[3], 1.30, " us")
print(f"  90th percentile {step[1] / 1000:.2f} ms  goal < 2 ms  "
      f"{'meets' if step[1] < 2000 else 'MISSES'}")
bare = figures["answer_step_bare"]
print("  against the bare baseline of earlier figures (fewer, unstyled widgets):")
line("  median", bare[0], bare[2], 1.30, " us")
load = figures["picture_load"]
print("picture load, 400 x 220 bitmap with its checks (1000 loads, microseconds):")
line("  median", load[0], load[2], 1.30, " us")
