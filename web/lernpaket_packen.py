#!/usr/bin/python3
"""Zips a folder so that the same files give the same bytes: its files in
sorted order, each read-only for group and others, deflated, dated by
SOURCE_DATE_EPOCH where the build gives one, else by the last commit of the
source's git checkout, else by the given time (the release's).

Usage: lernpaket_packen.py <folder> <zip> <source folder> <unix time>
"""
import os
import subprocess
import sys
import time
import zipfile

ordner, ziel, quelle, zeit = sys.argv[1:5]
if os.environ.get("SOURCE_DATE_EPOCH"):
    zeit = os.environ["SOURCE_DATE_EPOCH"]
else:
    try:
        commit = subprocess.run(["git", "-C", quelle, "log", "-1", "--format=%ct"], capture_output=True, text=True)
        if commit.returncode == 0 and commit.stdout.strip():
            zeit = commit.stdout.strip()
    except OSError:
        pass  # no git: the release's time
datum = time.gmtime(max(int(zeit), 315532800))[:6]  # a zip cannot date before 1980

dateien = sorted(os.path.relpath(os.path.join(wurzel, name), ordner)
                 for wurzel, _, namen in os.walk(ordner) for name in namen)
with zipfile.ZipFile(ziel + ".neu", "w") as paket:
    for datei in dateien:
        eintrag = zipfile.ZipInfo(datei, date_time=datum)
        eintrag.compress_type = zipfile.ZIP_DEFLATED
        eintrag.create_system = 3  # Unix, for the permissions
        eintrag.external_attr = 0o100644 << 16
        with open(os.path.join(ordner, datei), "rb") as inhalt:
            paket.writestr(eintrag, inhalt.read())
os.replace(ziel + ".neu", ziel)
