#!/usr/bin/python3
"""Cuts the page's fonts down to what it shows, under names of their own.

The faces are under the SIL Open Font License with Reserved Font Names
("Andika", "SIL"; "Liberation"): a cut-down face is a Modified Version, which
may not carry them. Every name record goes but the copyright notice and the
licence, which stay in the file; the family, full, unique and PostScript
names are ours. LIZENZ.txt beside the fonts gives each one's source and
notice, and the licence's full text.

Each is dated by the release's date (the metainfo's), not by the time of
the build nor by SOURCE_DATE_EPOCH, which Debian's package takes from its
changelog: every build of a release gives the same bytes.

Usage: schrift_schneiden.py <folder> <OFL.txt> <release date YYYY-MM-DD>
           (<font> <file> <family> <characters>)...
<characters> as fontTools takes them: U+0030-0039,U+003F
"""
import calendar
import sys
import time
from pathlib import Path

from fontTools import subset
from fontTools.misc.timeTools import timestampSinceEpoch
from fontTools.ttLib import TTFont

# Kept from the original: the copyright notice and the licence's address; the
# licence's text, which some faces carry whole, lies beside them instead.
BEHALTEN = (0, 14)
# Tables a browser does not read (Graphite, the font editor's time stamps).
OHNE = ["Silf", "Silt", "Sill", "Glat", "Gloc", "Feat", "FFTM"]


def name(schrift, nummer):
    eintrag = schrift["name"].getName(nummer, 3, 1, 0x409)
    return eintrag.toUnicode() if eintrag else ""


def lizenzsatz(schrift):
    """The licence record's first paragraph: where a face names its Reserved
    Font Names, it is there."""
    return name(schrift, 13).split("\n\n")[0].strip()


def schneiden(quelle, ziel, familie, zeichen, datum):
    schrift = TTFont(quelle)
    herkunft = f"{name(schrift, 4)}, {name(schrift, 5)}"
    optionen = subset.Options()
    optionen.flavor = "woff2"
    # Browsers draw them unhinted at these sizes anyway; the hints are most of the bytes.
    optionen.hinting = False
    optionen.name_IDs = list(BEHALTEN)
    optionen.drop_tables += OHNE
    teiler = subset.Subsetter(optionen)
    teiler.populate(unicodes=subset.parse_unicodes(zeichen))
    teiler.subset(schrift)

    stil = name(TTFont(quelle), 2) or "Regular"
    tabelle = schrift["name"]
    tabelle.names = [n for n in tabelle.names if n.nameID in BEHALTEN and n.platformID == 3]
    for nummer, text in ((1, familie), (2, stil), (3, f"Morvelin: {familie} {stil}"),
                         (4, f"{familie} {stil}"), (5, name(TTFont(quelle), 5)),
                         (6, f"{familie.replace(' ', '')}-{stil.replace(' ', '')}")):
        tabelle.setName(text, nummer, 3, 1, 0x409)
    schrift.flavor = "woff2"
    schrift["head"].modified = timestampSinceEpoch(calendar.timegm(time.strptime(datum, "%Y-%m-%d")))
    schrift.recalcTimestamp = False
    schrift.save(ziel)
    return (f"{Path(ziel).name}: \"{familie} {stil}\", cut down to the characters the page "
            f"shows from {herkunft}.\n{name(TTFont(quelle), 0)}\n{lizenzsatz(TTFont(quelle))}\n")


def main(argv):
    if len(argv) < 8 or (len(argv) - 4) % 4:
        sys.exit(__doc__)
    ordner, ofl, datum = Path(argv[1]), Path(argv[2]), argv[3]
    ordner.mkdir(parents=True, exist_ok=True)
    hinweise = []
    for i in range(4, len(argv), 4):
        quelle, datei, familie, zeichen = argv[i:i + 4]
        hinweise.append(schneiden(quelle, ordner / datei, familie, zeichen, datum))
    text = ("The fonts of this page are Modified Versions of fonts under the SIL Open\n"
            "Font License, renamed as the licence asks. Their notices, then the licence.\n\n"
            + "\n".join(hinweise) + "\n" + ofl.read_text(encoding="utf-8"))
    (ordner / "LIZENZ.txt").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
