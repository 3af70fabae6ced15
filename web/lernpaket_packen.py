#!/usr/bin/python3
"""Zips a folder so that the same files give the same bytes: its files in
sorted order, each read-only for group and others, deflated, dated by the
release's date (the metainfo's), whoever builds it: Debian's package, whose
SOURCE_DATE_EPOCH follows its changelog, serves the same zip as the release.

Usage: lernpaket_packen.py <folder> <zip> <release date YYYY-MM-DD>
"""
import calendar
import os
import sys
import time
import zipfile

ordner, ziel, datum = sys.argv[1:4]
zeit = calendar.timegm(time.strptime(datum, "%Y-%m-%d"))
datum = time.gmtime(max(zeit, 315532800))[:6]  # a zip cannot date before 1980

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
