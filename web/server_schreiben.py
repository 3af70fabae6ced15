#!/usr/bin/python3
"""Writes what a web server needs to serve the site, from its template: the
types of the site's files and the headers it sends with them, in one place
here, in the words of Apache's configuration, of nginx's, or of the text on
them (WEBSERVER.md). The page's policy and the Auswertung's are the build's
(their files); the Auswertung has its own policy in place of the page's.

Usage: server_schreiben.py <template> <target> <page's policy> <Auswertung's policy>
           <site folder> <pictures folder> [<folder to define>]
With a folder to define, Apache's configuration names the site's folder
once, by a Define with that folder, for whoever serves the site from
elsewhere to edit; the two folders given are then written with it.
"""
import os
import re
import sys

vorlage, ziel, seite, auswertung, ordner, bilder = sys.argv[1:7]
definieren = sys.argv[7] if len(sys.argv) > 7 else ""

# Every kind of file the site has, its type, and whether it is text in UTF-8.
ARTEN = [
    (".html", "text/html", True),
    (".css", "text/css", True),
    (".js", "text/javascript", True),
    (".wasm", "application/wasm", False),
    (".woff2", "font/woff2", False),
    (".bmp", "image/bmp", False),
    (".png", "image/png", False),
    (".svg", "image/svg+xml", False),
    (".webmanifest", "application/manifest+json", True),
    (".txt", "text/plain", True),
    (".zip", "application/zip", False),
]


def lesen(datei):
    with open(datei, encoding="utf-8") as f:
        return f.read().strip()


# The headers of every file: the page's policy, also framed by no other
# page; no guessing of types; no address passed on; and each file checked
# with the server on each use, so that a new release or a replaced picture
# is seen at the next visit (the service worker keeps its own copy).
def koepfe(richtlinie):
    return [
        ("Content-Security-Policy", f"{richtlinie}; frame-ancestors 'none'"),
        ("X-Content-Type-Options", "nosniff"),
        ("Referrer-Policy", "no-referrer"),
        ("Cache-Control", "no-cache"),
    ]


SEITE = koepfe(lesen(seite))
AUSWERTUNG = koepfe(lesen(auswertung))
# What differs for the Auswertung: its policy.
ANDERS = [k for k in AUSWERTUNG if k not in SEITE]
# nginx gives text/html its charset by itself, and warns where it is named.
TEXTE = " ".join(t for _, t, utf8 in ARTEN if utf8 and t != "text/html")

if definieren:
    ordner = ordner.replace(definieren, "${MORVELIN_ORDNER}")
    bilder = bilder.replace(definieren, "${MORVELIN_ORDNER}")

WERTE = {
    "ORDNER": ordner,
    "BILDER": bilder,
    "DEFINIEREN": (f"# The one folder to edit: where the site lies (this archive's morvelin/).\n"
                   f"Define MORVELIN_ORDNER {definieren}\n") if definieren else "",
    "APACHE_ARTEN": "\n".join(f"    AddType {t} {e}" for e, t, _ in ARTEN) + "\n    AddCharset utf-8 "
                    + " ".join(e for e, _, utf8 in ARTEN if utf8),
    "APACHE_KOEPFE": "\n".join(f'        Header always set {n} "{w}"' for n, w in SEITE),
    "APACHE_AUSWERTUNG": "\n".join(f'        Header always set {n} "{w}"' for n, w in ANDERS),
    # nginx's types in a location replace all others there, and its
    # add_header in a location all those around it.
    "NGINX_ARTEN": "\n".join(f"        {t} {e[1:]};" for e, t, _ in ARTEN),
    "NGINX_TEXTE": TEXTE,
    "NGINX_KOEPFE": "\n".join(f'    add_header {n} "{w}" always;' for n, w in SEITE),
    "NGINX_AUSWERTUNG": "\n".join(f'    add_header {n} "{w}" always;' for n, w in AUSWERTUNG),
    "TEXT_ARTEN": "\n".join(f"    {e:<13} {t}{'; charset=utf-8' if utf8 else ''}" for e, t, utf8 in ARTEN),
    "TEXT_KOEPFE": "\n".join(f"    {n}: {w}" for n, w in SEITE),
    "TEXT_AUSWERTUNG": "\n".join(f"    {n}: {w}" for n, w in ANDERS),
}


def einsetzen(treffer):
    return WERTE[treffer.group(1)]


text = lesen(vorlage) + "\n"
# A line of only an empty value goes.
text = re.sub(r"^@([A-Z_]+)@\n", lambda t: "" if not WERTE[t.group(1)] else t.group(0), text, flags=re.M)
text = re.sub(r"@([A-Z_]+)@", einsetzen, text)
# make, unlike Ninja, leaves an output's folder to its rule.
os.makedirs(os.path.dirname(ziel), exist_ok=True)
with open(ziel, "w", encoding="utf-8") as f:
    f.write(text)
