#!/usr/bin/python3
"""The site's fonts as their licence asks: each a Modified Version under a
name of its own, none of its names a Reserved Font Name, its copyright notice
kept, and the notices and the licence's text beside them. Cut down to what
the page shows, they still hold every character of its texts: the page's
own and those the exercise sets (its string literals).
Usage: schriften_test.py <site> <source files with the texts>..."""
import html
import re
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

VORBEHALTEN = ("Andika", "SIL", "Liberation")
site = Path(sys.argv[1])
fehler = []
lizenz = (site / "schrift" / "LIZENZ.txt").read_text(encoding="utf-8")
if "SIL OPEN FONT LICENSE Version 1.1" not in lizenz:
    fehler.append("LIZENZ.txt lacks the licence's text")
if "GNU GENERAL PUBLIC LICENSE" not in (site / "LICENSE.txt").read_text(encoding="utf-8"):
    fehler.append("LICENSE.txt is not the program's licence")
schriften = sorted((site / "schrift").glob("*.woff2"))
if not schriften:
    fehler.append("no fonts")
for datei in schriften:
    tabelle = TTFont(datei)["name"]
    for eintrag in tabelle.names:
        text = eintrag.toUnicode()
        # The copyright notice names the original; the licence's address is SIL's.
        if eintrag.nameID not in (0, 14) and any(v in text for v in VORBEHALTEN):
            fehler.append(f"{datei.name}: name {eintrag.nameID} is {text!r}")
    familie = tabelle.getDebugName(1) or ""
    if not familie.startswith("Morvelin "):
        fehler.append(f"{datei.name}: family {familie!r}")
    hinweis = tabelle.getDebugName(0)
    if not hinweis or hinweis not in lizenz or f"{datei.name}: \"{familie}" not in lizenz:
        fehler.append(f"{datei.name}: its notice {hinweis!r} is not in LIZENZ.txt")
    print(f"{datei.name}: {tabelle.getDebugName(4)} ({tabelle.getDebugName(6)})")

# The window's text: the page's, and every string the exercise's code holds.
texte = html.unescape(re.sub(r"<[^>]*>", "", (site / "index.html").read_text(encoding="utf-8")))
for quelle in sys.argv[2:]:
    inhalt = Path(quelle).read_text(encoding="utf-8")
    for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', inhalt):
        texte += literal.encode("latin-1", "backslashreplace").decode("unicode_escape")
fenster = set(TTFont(site / "schrift" / "fenster.woff2").getBestCmap())
fehlt = sorted({z for z in texte if z.isprintable() and ord(z) not in fenster})
if fehlt:
    fehler.append(f"fenster.woff2 lacks {fehlt}")
if fehler:
    sys.exit("FAIL:\n  " + "\n  ".join(fehler))
print("the fonts carry names of their own, their notices and their licence")
