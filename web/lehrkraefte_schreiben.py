#!/usr/bin/python3
"""Writes the page for teachers on the school's server (lehrkraefte.html)
from the one German text for them (docs/lehrkraefte.md, by Debian's
python3-markdown): under its heading which release it is, and before its
first section the two files the server offers at their addresses, each
with its version, size and SHA-256. Under the site's policy (its file),
with its own style sheet and no script.

Usage: lehrkraefte_schreiben.py <lehrkraefte.md> <target> <site's policy> <name> <version>
           <date in German> <style sheet's name> <file>=<what it is> ...
The files lie beside the target, under the names given.
"""
import hashlib
import html
import os
import sys

import markdown
from markdown.extensions.toc import slugify_unicode

text, ziel, richtlinie, name, version, tag, stil = sys.argv[1:8]
dateien = [a.split("=", 1) for a in sys.argv[8:]]

with open(text, encoding="utf-8") as f:
    quelle = f.read()
with open(richtlinie, encoding="utf-8") as f:
    richtlinie = f.read().strip()
# Headings get ids as GitHub gives them, umlauts kept, so that the text's
# links to its sections work in both places.
inhalt = markdown.markdown(quelle, extensions=["toc"], extension_configs={
    "toc": {"slugify": slugify_unicode}}, output_format="html")


def groesse(n):
    # In German, as a file manager shows it, rounded half up.
    if n < 1024 * 1024:
        return f"{(n + 512) // 1024} KB"
    zehntel = (n * 10 + 2**19) // 2**20
    return f"{zehntel // 10},{zehntel % 10} MB"


zeilen = []
for datei, was in dateien:
    with open(os.path.join(os.path.dirname(ziel), datei), "rb") as f:
        daten = f.read()
    # The package to download; the Auswertung opens, to be saved from there.
    laden = " download" if datei.endswith(".zip") else ""
    zeilen.append(f'<tr><th scope="row"><a href="{html.escape(datei)}"{laden}>{html.escape(datei)}</a><br>'
                  f'{html.escape(was)}</th><td>{html.escape(version)}</td><td>{groesse(len(daten))}</td>'
                  f'<td><code>{hashlib.sha256(daten).hexdigest()}</code></td></tr>')
angebot = f"""<section aria-labelledby="Dateien">
<h2 id="Dateien">Die Dateien auf diesem Server</h2>
<table>
<thead><tr><th scope="col">Datei</th><th scope="col">Version</th><th scope="col">Größe</th><th scope="col">SHA-256</th></tr></thead>
<tbody>
{chr(10).join(zeilen)}
</tbody>
</table>
</section>
"""
# Which release, under the heading; the files before the first section,
# after what the text says first.
kopf = inhalt.index("</h1>") + len("</h1>")
inhalt = (inhalt[:kopf] + f'\n<p id="Ausgabe">Version {html.escape(version)} vom {html.escape(tag)}</p>'
          + inhalt[kopf:])
stelle = inhalt.find("<h2")
inhalt = inhalt[:stelle] + angebot + inhalt[stelle:] if stelle >= 0 else inhalt + angebot
titel = html.escape(f"{name} für Lehrkräfte")
seite = f"""<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="{html.escape(richtlinie, quote=False).replace('"', '&quot;')}">
<meta name="referrer" content="no-referrer">
<title>{titel}</title>
<link rel="icon" href="symbol.svg" type="image/svg+xml">
<link rel="stylesheet" href="{html.escape(stil)}">
</head>
<body>
<main>
{inhalt}</main>
</body>
</html>
"""
with open(ziel, "w", encoding="utf-8") as f:
    f.write(seite)
