// Baseline for the start-up: the same first screen from plain Qt widgets,
// one for each row of the element table at its place, with its font and
// design text, and the start picture read by Qt's own reader; nothing else
// (no palettes, names for screen readers, icon, translation, terms window or
// exercise). It ends at its first frame, as the program's run does.
#include "Bilder.h"
#include "Entwurf.h"
#include "Erstes_Zeichnen.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace
{

QFont Schrift(const TSchrift& s)
{
    const TSchrift& schrift = s.familie ? s : Fensterschrift;
    QFont f(QString::fromLatin1(schrift.familie));
    f.setPixelSize(schrift.pixel);
    f.setBold(schrift.fett);
    return f;
}

QWidget* Bauen(const TElementzeile& z, QWidget* fenster)
{
    const QString text = QString::fromUtf8(z.text);
    switch (z.art) {
    case Art::Eingabe:
    case Art::Anzeige:
        return new QLineEdit(text, fenster);
    case Art::Knopf:
        return new QPushButton(text, fenster);
    case Art::Bild: {
        auto* bild = new QLabel(fenster);
        bild->setAlignment(Qt::AlignCenter);
        bild->setPixmap(
            QPixmap::fromImage(QImageReader(QString::fromStdString(Bild_Start().Pfad())).read()));
        return bild;
    }
    default:
        return new QLabel(text, fenster);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    for (const TErsatz& e : Schriftersatz)
        QFont::insertSubstitution(QString::fromLatin1(e.familie), QString::fromLatin1(e.ersatz[0]));
    TErstes_Zeichnen erstes_zeichnen("Grundlinie");
    anwendung.installEventFilter(&erstes_zeichnen);

    QWidget fenster;
    fenster.setObjectName(QStringLiteral("Grundlinie"));
    fenster.resize(Innenmass(Form1_Fenster).breite, Innenmass(Form1_Fenster).hoehe);
    fenster.setFont(Schrift({}));
    for (const TElementzeile& z : Elementtabelle) {
        QWidget* w = Bauen(z, &fenster);
        w->setGeometry(z.ort.links, z.ort.oben, z.ort.breite, z.ort.hoehe);
        if (z.schrift.familie)
            w->setFont(Schrift(z.schrift));
        if (Passt_sich_an(z.art))
            w->adjustSize();
        w->setVisible(z.sichtbar);
    }

    fenster.show();
    return anwendung.exec();
}
