#!/usr/bin/python3
"""Writes a release's notes for its page, in German and English, from the
newest <release> of the metainfo as the build wrote it (its notes, the
German ones by xml:lang), with the files of the release and how to check
them; prints the release's date (YYYY-MM-DD), which dates its files.

Usage: hinweise.py <metainfo.xml> <version> <notes.md> <file>=<what it is> ...
"""
import sys
import xml.etree.ElementTree as ET

metainfo, version, ziel = sys.argv[1:4]
dateien = [a.split("=", 1) for a in sys.argv[4:]]
SPRACHE = "{http://www.w3.org/XML/1998/namespace}lang"

wurzel = ET.parse(metainfo).getroot()
release = wurzel.find("releases/release")
if release.get("version") != version:
    sys.exit(f"hinweise.py: the newest release in {metainfo} is {release.get('version')}, not {version}")
datum = release.get("date")


def absaetze(sprache):
    return ["".join(p.itertext()).strip() for p in release.iter("p") if p.get(SPRACHE) == sprache]


deutsch, englisch = absaetze("de"), absaetze(None)
if not deutsch or len(deutsch) != len(englisch):
    sys.exit(f"hinweise.py: release {version} needs its notes in German as in English, paragraph for paragraph")
name = wurzel.findtext("name")
lizenz = wurzel.findtext("project_license")
heimat = wurzel.findtext("url[@type='homepage']")
zeilen = [f"# {name} {version} ({datum})", ""]
for titel, texte in (("Deutsch", deutsch), ("English", englisch)):
    zeilen += [f"## {titel}", ""]
    for text in texte:
        zeilen += [text, ""]
zeilen += ["## Dateien · Files", ""]
zeilen += [f"- `{datei}`: {was}" for datei, was in dateien]
zeilen += ["",
           "Prüfen · to check: `sha256sum -c --ignore-missing SHA256SUMS`; "
           "Windows: `certutil -hashfile <Datei> SHA256`, mit `SHA256SUMS` vergleichen.",
           "",
           f"Lizenz · licence: {lizenz} · {heimat}",
           ""]
with open(ziel, "w", encoding="utf-8") as f:
    f.write("\n".join(zeilen))
print(datum)
