#!/usr/bin/python3
"""What a screen reader gets from the running program, read over AT-SPI.

Starts the program once it listens, drives it by keys (xdotool) as a blind
learner would, and reads the events a screen reader acts on: the focused
object's name and description, and the notifications shown while the focus
stays. Started by vorlesen_test.sh inside a private D-Bus session with the
AT-SPI bus, under Xvfb.
Usage: vorlesen.py <program>
"""
import atexit
import os
import re
import struct
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Roles by their constants: the names differ between AT-SPI's versions
# ("push button" in Debian 12, "button" in Debian 13).
ROLLEN = {pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_TEXT: "text"}
ereignisse = []


def beim_ereignis(e):
    try:
        if e.source.get_process_id() != pid or not e.detail1:
            return
        rolle = e.source.getRole()
        if e.type.startswith("object:state-changed:focused"):
            ereignisse.append(("fokus", ROLLEN.get(rolle, e.source.getRoleName()), e.source.name,
                               e.source.description, e.source))
        elif e.type.startswith("object:state-changed:showing") and rolle == pyatspi.ROLE_NOTIFICATION:
            ereignisse.append(("meldung", e.source.name))
    except Exception:  # an object gone before it was read
        pass


def warten(bedingung, sekunden=10):
    """Runs the event loop until bedingung() is true; fails after sekunden."""
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        time.sleep(0.02)
    sys.exit(f"FAIL: waited {sekunden} s; events: {ereignisse[-5:]}")


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--delay", "30", *tasten], check=True)


def tippen(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def neues(art):
    """The first event of that kind after index nach."""
    return lambda nach: next((e for e in ereignisse[nach:] if e[0] == art), None)


def fokus_auf(rolle):
    """The last focus event after index nach, once it is on an object of that
    role that still has the focus. A widget hidden while it has the focus hands
    it on for a moment (the answer box to Stop on the way to Weiter); a screen
    reader passes over such a focus, gone before it is read."""
    def gefunden(nach):
        fokus = [e for e in ereignisse[nach:] if e[0] == "fokus"]
        if fokus and fokus[-1][1] == rolle and \
                fokus[-1][4].getState().contains(pyatspi.STATE_FOCUSED):
            return fokus[-1]
        return None
    return gefunden


def nach(aktion, erwartet):
    """Does aktion, then waits for what erwartet finds among the events after it."""
    n = len(ereignisse)
    aktion()
    return warten(lambda: erwartet(n))


def pruefen(wert, muster, was):
    if not re.fullmatch(muster, wert or ""):
        sys.exit(f"FAIL: {was}: {wert!r} does not match {muster!r}")
    print(f"ok: {was}: {wert}")


def loesung(name):
    a, b = re.fullmatch(r"Aufgabe: (\d+) minus (\d+)", name).groups()
    return int(a) - int(b)


pyatspi.Registry.registerEventListener(beim_ereignis, "object:state-changed:focused",
                                       "object:state-changed:showing")

# Only now the program: its bridge asks at its start which events are
# listened for, and one asked for while it starts may pass it by.
programm = subprocess.Popen([sys.argv[1]])
atexit.register(programm.terminate)
pid = programm.pid


def anwendung():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


app = warten(anwendung, 20)
fenster = warten(lambda: next((f for f in app if f.getRole() == pyatspi.ROLE_FRAME), None))
pruefen(fenster.name, "Morvelin", "the window's name")


def bild(wurzel):
    """The picture box among the window's objects."""
    for kind in wurzel:
        if kind is None:
            continue
        if kind.getRole() == pyatspi.ROLE_IMAGE:
            return kind
        gefunden = bild(kind)
        if gefunden:
            return gefunden
    return None


# The start picture was loaded: a picture that failed is named "kein Bild".
startbild = warten(lambda: bild(fenster))
pruefen(startbild.name, "Morvelin", "the start picture")


def pixel(x, y):
    """The colour at x, y on the screen, as RRGGBB, from Xvfb's screen file
    (XWD: a header of big-endian words, the colour map, the rows)."""
    with open(os.path.join(os.environ["MORVELIN_XVFB_FBDIR"], "Xvfb_screen0"), "rb") as datei:
        kopf = struct.unpack(">25I", datei.read(100))
        # header size, then bits per pixel, bytes per line, number of colours
        groesse, bits, zeile, farben = kopf[0], kopf[11], kopf[12], kopf[19]
        datei.seek(groesse + farben * 12 + y * zeile + x * bits // 8)
        b, g, r = datei.read(3)
    return "%02x%02x%02x" % (r, g, b)


# With MORVELIN_STARTBILD_FARBE the start picture's middle is that colour on
# the screen: the picture shown is that file.
if "MORVELIN_STARTBILD_FARBE" in os.environ:
    x, y, breite, hoehe = startbild.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    farbe = warten(lambda: pixel(x + breite // 2, y + hoehe // 2) == os.environ["MORVELIN_STARTBILD_FARBE"]
                   and pixel(x + breite // 2, y + hoehe // 2))
    pruefen(farbe, os.environ["MORVELIN_STARTBILD_FARBE"], "the start picture on the screen")
fenster_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", "Morvelin"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
fokus = nach(lambda: subprocess.run(["xdotool", "windowfocus", "--sync", fenster_id], check=True),
             neues("fokus"))
pruefen(fokus[2], "Start", "the start screen's focus")

# Start: the focus moves to the answer box, which is named by the problem.
fokus = nach(lambda: taste("Return"), fokus_auf("text"))
pruefen(fokus[2], r"Aufgabe: \d+ minus \d+", "after Start, the focused answer box")
pruefen(fokus[3], r"Das Ergebnis eintippen und Enter drücken\.", "its description")
aufgabe = fokus[2]


def antworten(zahl):
    tippen(str(zahl))
    taste("Return")


# A wrong answer: the focus stays, a notification tells it.
meldung = nach(lambda: antworten(loesung(aufgabe) + 1), neues("meldung"))
pruefen(meldung[1], "Falsch. Noch einmal: " + aufgabe[len("Aufgabe: "):], "a wrong answer")

# Right answers: each tells the count and the next problem, until the tenth
# moves the focus to Weiter, which says the reward.
for richtig in range(1, 10):
    meldung = nach(lambda: antworten(loesung(aufgabe)), neues("meldung"))
    pruefen(meldung[1], rf"Richtig! {richtig} richtig\. Aufgabe: \d+ minus \d+",
            f"right answer {richtig}")
    aufgabe = meldung[1].split(". ", 1)[1]
fokus = nach(lambda: antworten(loesung(aufgabe)), fokus_auf("push button"))
pruefen(fokus[2], r"10 richtig! Super! Weiter so! Weiter", "the tenth right answer")

# Weiter: the next problem, heard as the focus returns to the answer box.
fokus = nach(lambda: taste("Return"), fokus_auf("text"))
pruefen(fokus[2], r"Aufgabe: \d+ minus \d+", "after Weiter")

# Tab past Stop and the counter to the credits line; Enter opens the terms,
# Escape closes them.
fokus = nach(lambda: taste("Tab", "Tab", "Tab"),
             lambda n: next((e for e in ereignisse[n:] if e[0] == "fokus"
                             and e[2].startswith("Morvelin ©")), None))
pruefen(fokus[1], "push button", "the credits line, reached by Tab")
pruefen(fokus[3], r"Öffnet die Lizenzbedingungen\.", "its description")
fokus = nach(lambda: taste("Return"), neues("fokus"))
pruefen(fokus[2], "Lizenzbedingungen", "Enter on it: the terms")
fokus = nach(lambda: taste("Escape"), neues("fokus"))
pruefen(fokus[2], r"Morvelin ©.*", "after closing the terms, back on the credits line")
print("PASS: everything a screen reader needs was there")
