#!/usr/bin/python3
"""The browser edition as a web server serves it, tried as a school's IT and
a child would: the page, the module as application/wasm, every picture and
the service worker answer, nothing outside the site does; then Debian's
chromium, driven by Debian's selenium, practises up to the reward and Weiter,
opens and closes the terms, stops, and starts again from its kept copy while
the server is stopped.

With the folder the server takes the pictures from, a picture replaced there
is seen at the next visit.

Usage: installiert_test.py <address> <command that stops the server> <command that starts it> [<picture folder>]
e.g.   installiert_test.py http://127.0.0.1/morvelin/ "apache2ctl stop" "apache2ctl start" /etc/morvelin-web/bilder
"""
import shutil
import os
import re
import shlex
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.support.ui import WebDriverWait

adresse, stoppen, starten = sys.argv[1], sys.argv[2], sys.argv[3]
bilderordner = sys.argv[4] if len(sys.argv) > 4 else None


def pruefen(bedingung, was):
    if not bedingung:
        sys.exit(f"FAIL: {was}")
    print(f"ok: {was}")


def holen(pfad):
    try:
        with urllib.request.urlopen(adresse + pfad, timeout=10) as antwort:
            return antwort.status, antwort.headers, antwort.read()
    except urllib.error.HTTPError as fehler:
        return fehler.code, fehler.headers, b""


def antwortet():
    try:
        holen("")
        return True
    except (urllib.error.URLError, OSError):
        return False


status, kopf, seite = holen("")
pruefen(status == 200 and kopf.get_content_type() == "text/html", f"the page: {status} {kopf.get_content_type()}")
pruefen(b'id="Edit1"' in seite, "the page is Morvelin's")
if "Content-Security-Policy" in kopf:
    pruefen("frame-ancestors 'none'" in kopf["Content-Security-Policy"], "the policy as a header")
status, kopf, _ = holen("morvelin.wasm")
pruefen(status == 200 and kopf.get_content_type() == "application/wasm", f"the module: {kopf.get_content_type()}")
status, kopf, paket = holen("morvelin-scorm.zip")
pruefen(status == 200 and paket[:2] == b"PK" and b"imsmanifest.xml" in paket,
        f"the learning package for a teacher to download: {status} {kopf.get_content_type()}, {len(paket)} bytes")
status, _, sw = holen("sw.js")
pruefen(status == 200, "the service worker")
bilder = re.findall(r'"\./(bilder/[^"]+\.bmp)"', sw.decode())
pruefen(len(bilder) == 17, f"the service worker names {len(bilder)} pictures")
for bild in bilder:
    status, kopf, daten = holen(bild)
    pruefen(status == 200 and daten[:2] == b"BM", f"{bild}: {status}, {len(daten)} bytes")
for pfad in ("bilder/", "bilder", "schrift/", "%2e%2e/%2e%2e/etc/passwd", "bilder/..%2f..%2f..%2fpasswd"):
    status, _, _ = holen(pfad)
    pruefen(status in (400, 403, 404), f"{pfad} is not served ({status})")

optionen = webdriver.ChromeOptions()
optionen.binary_location = "/usr/bin/chromium"
for schalter in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={tempfile.mkdtemp()}"):
    optionen.add_argument(schalter)
if os.geteuid() == 0:
    optionen.add_argument("--no-sandbox")
browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=optionen)
warten = WebDriverWait(browser, 20)


def erwarten(bedingung, was):
    """Waits until bedingung() holds; fails the test after 20 seconds."""
    try:
        warten.until(lambda _: bedingung())
    except TimeoutException:
        sys.exit(f"FAIL: waited 20 s for: {was}")
    print(f"ok: {was}")


def js(ausdruck):
    return browser.execute_script(f"return {ausdruck}")


def text(element):
    return js(f"document.getElementById('{element}').{'value' if element.startswith('Edit') else 'textContent'}")


def bereit():
    warten.until(lambda _: js("document.querySelector('#Form1[data-bereit]') !== null"))


def sichtbar(element):
    return js(f"!document.getElementById('{element}').hidden")


def antworten(zahl):
    browser.switch_to.active_element.send_keys(str(zahl) + Keys.ENTER)


def loesung():
    return int(text("Lb3")) - int(text("Lb5"))


try:
    browser.get(adresse)
    bereit()
    pruefen(browser.title == "Morvelin", "the window's title")
    browser.find_element(By.ID, "BtStart").click()
    warten.until(lambda _: sichtbar("Edit1") and js("document.activeElement.id") == "Edit1")
    antworten(loesung() + 1)
    pruefen(text("Edit1") == "??" and text("Edit2") == "0", "a wrong answer shows ??")
    for richtig in range(1, 11):
        antworten(loesung())
        warten.until(lambda _, r=richtig: text("Edit2") == str(r))
    pruefen(sichtbar("BtStart") and text("BtStart") == "Weiter", "the reward after ten, with Weiter")
    browser.switch_to.active_element.send_keys(Keys.ENTER)
    warten.until(lambda _: sichtbar("Edit1"))
    pruefen(text("Edit2") == "10" and text("Edit1") == "?", "Weiter: the next problem, the count carried over")

    browser.find_element(By.ID, "Label3").click()
    pruefen(js("document.getElementById('FormLizenz').open"), "the terms window opens")
    pruefen("GNU General Public License" in text("Memo1"), "the terms name the licence")
    browser.find_element(By.ID, "BtClose").click()
    pruefen(not js("document.getElementById('FormLizenz').open"), "the terms window closes")
    browser.find_element(By.ID, "BtStop").click()
    pruefen(sichtbar("BtStart") and not sichtbar("Edit1") and text("BtStart") == "Start", "Stop: the start screen")

    # Kept for use without the server: the service worker has the site.
    browser.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
    browser.refresh()
    bereit()
    pruefen(js("navigator.serviceWorker.controller !== null"), "the service worker keeps the site")
    subprocess.run(shlex.split(stoppen), check=True)
    try:
        erwarten(lambda: not antwortet(), "the server is stopped")
        browser.refresh()
        bereit()
        warten.until(lambda _: js("document.getElementById('Image1').naturalWidth > 0"))
        browser.find_element(By.ID, "BtStart").click()
        warten.until(lambda _: sichtbar("Edit1"))
        antworten(loesung())
        warten.until(lambda _: text("Edit2") == "1")
        pruefen(not js("document.getElementById('Fehlerbox').open"), "with the server stopped the page starts from its copy")
    finally:
        subprocess.run(shlex.split(starten), check=True)

    if bilderordner:
        # A school replaces the start picture by one of another size.
        start = os.path.join(bilderordner, "bild_start_Morvelin.bmp")
        shutil.copy(start, start + ".vorher")
        try:
            shutil.copy(os.path.join(bilderordner, "05_re.bmp"), start)
            warten.until(lambda _: antwortet())
            browser.refresh()
            bereit()
            erwarten(lambda: js("document.getElementById('Image1').naturalWidth") == 270,
                     "a replaced picture is seen at the next visit")
        finally:
            shutil.move(start + ".vorher", start)
finally:
    browser.quit()
print("PASS: the installed site serves the drill")
