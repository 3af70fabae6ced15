// Draws the program's pictures and writes them as 8-bit RLE8 Windows bitmaps
// (Bmp_rle8.h) into the folder given as the first argument. With an icon folder, the icon's name
// and its sizes it also writes the program's icon there, as SVG and as PNGs.
//
// Problem pictures show their number as a ten-frame: two rows of five fields,
// filled row by row with blue counters. A frame is exactly as large as the red
// ten-block beside it and sits level with it, so the block reads as
// one more full frame: the picture of 7 with the block is 17.

#include "Bilder.h"
#include "Bildvorgaben.h"
#include "Bmp_rle8.h"
#include "Symbol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

// The size is in pixels, not points, so the text keeps its place in the fixed layouts whatever
// resolution the image has. Without this font installed, Qt substitutes another one and the
// pictures change.
QFont Andika(int pixel, bool fett = true)
{
    QFont schrift(QStringLiteral("Andika"));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    schrift.setStyleStrategy(QFont::PreferAntialias);
    return schrift;
}

// A new QImage holds undefined pixels, so the fill has to come before any painting. The format has
// no transparency, as the bitmaps written from it store none.
QImage Leinwand(int breite, int hoehe, const QColor& hintergrund)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(hintergrund);
    return bild;
}

// Expects 0 to 10: 0 leaves the frame empty, and an eleventh counter would land in a third row
// below the frame.
QImage Zehnerfeld(int anzahl)
{
    QImage bild = Leinwand(Feld_Breite, Feld_Hoehe, Feld_Hintergrund);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // The frame and its lines on whole pixels, 3 wide: sharp edges, and long
    // runs of one colour that the file's compression keeps small.
    const QRect rahmen(2, 2, Feld_Breite - 4, Feld_Hoehe - 4);
    // The left edges of the lines span the width less one line of 3, so that the last line ends
    // exactly on the frame's edge. A frame 103 wide would give cells of 20 and lines at 0, 20, 40,
    // 60, 80 and 100.
    const double zelle_b = (rahmen.width() - 3) / 5.0;
    const double zelle_h = (rahmen.height() - 3) / 2.0;
    // Rounds each exact multiple rather than adding up a rounded cell width, so the error stays
    // within half a pixel and doesn't grow to the right.
    const auto linie_x = [&](int spalte) {
        return rahmen.left() + int(std::lround(spalte * zelle_b));
    };
    for (int spalte = 0; spalte <= 5; ++spalte)
        p.fillRect(QRect(linie_x(spalte), rahmen.top(), 3, rahmen.height()), Feld_Linie);
    for (int reihe = 0; reihe <= 2; ++reihe)
        p.fillRect(QRect(rahmen.left(), rahmen.top() + int(std::lround(reihe * zelle_h)),
                         rahmen.width(), 3),
                   Feld_Linie);

    // The smaller side of the cell decides, so the counter stays a circle and fits both ways: its
    // diameter is 72 percent of that side.
    const double radius = std::min(zelle_b, zelle_h) * 0.36;
    p.setPen(QPen(Plaettchen_Rand, 2));
    p.setBrush(Plaettchen);
    for (int i = 0; i < anzahl; ++i) {
        // Row by row: the first five counters fill the upper row.
        const int spalte = i % 5, reihe = i / 5;
        // The 1.5 is half a line's width, since cells are measured from line middle to line
        // middle. The eighth counter, i = 7, has column 2 and row 1: 2.5 cells to the right and
        // 1.5 down.
        const QPointF mitte(rahmen.left() + 1.5 + (spalte + 0.5) * zelle_b,
                            rahmen.top() + 1.5 + (reihe + 0.5) * zelle_h);
        p.drawEllipse(mitte, radius, radius);
    }
    return bild;
}

void Stern(QPainter& p, const QPointF& mitte, double aussen, const QColor& farbe)
{
    QPainterPath pfad;
    // Ten corners, 36 degrees apart, alternate between the outer radius and 0.45 of it. The first
    // angle is -90 degrees, which points up because y grows downwards, so the star stands on two
    // tips.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? aussen * 0.45 : aussen;
        const double winkel = -M_PI / 2 + i * M_PI / 5;
        const QPointF punkt(mitte.x() + r * std::cos(winkel), mitte.y() + r * std::sin(winkel));
        i ? pfad.lineTo(punkt) : pfad.moveTo(punkt);
    }
    pfad.closeSubpath();
    p.setPen(QPen(farbe.darker(140), 2));
    p.setBrush(farbe);
    p.drawPath(pfad);
}

void Sonne(QPainter& p, const QPointF& mitte, double r)
{
    p.setPen(QPen(QColor(0xf0, 0xa0, 0x00), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double w = i * M_PI / 6;
        p.drawLine(QPointF(mitte.x() + 1.25 * r * std::cos(w), mitte.y() + 1.25 * r * std::sin(w)),
                   QPointF(mitte.x() + 1.55 * r * std::cos(w), mitte.y() + 1.55 * r * std::sin(w)));
    }
    p.setPen(QPen(QColor(0xf0, 0xa0, 0x00), 2));
    p.setBrush(QColor(0xff, 0xd8, 0x30));
    p.drawEllipse(mitte, r, r);
    // A friendly face.
    p.setBrush(QColor(0x40, 0x30, 0x20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(mitte + QPointF(-r * 0.35, -r * 0.2), r * 0.1, r * 0.12);
    p.drawEllipse(mitte + QPointF(r * 0.35, -r * 0.2), r * 0.1, r * 0.12);
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Negative
    // values go clockwise, so the arc runs from -20 to -160 degrees through the bottom: a smile.
    p.drawArc(QRectF(mitte.x() - r * 0.5, mitte.y() - r * 0.3, r, r * 0.9), -20 * 16, -140 * 16);
}

// Wraps at words only within the width of ort, so a longer text needs a higher rectangle or a
// smaller font. The painter keeps this font and pen.
void Text_mittig(QPainter& p, const QRectF& ort, const QString& text, const QFont& schrift,
                 const QColor& farbe)
{
    p.setFont(schrift);
    p.setPen(farbe);
    p.drawText(ort, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// Painted from back to front: the ten and the counters straddle the meadow's upper edge at 170, so
// the meadow has to be there first.
QImage Startbild()
{
    QImage bild = Leinwand(Gross_Breite, Gross_Hoehe, Himmel);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 170, Gross_Breite, 50), QColor(0x8c, 0xd0, 0x6a)); // meadow
    Sonne(p, QPointF(335, 58), 30);
    const TBild start = Bild_Start();
    Text_mittig(p, QRectF(10, 20, 290, 80), QString::fromStdString(start.Name()), Andika(54),
                Titelblau);
    Text_mittig(p, QRectF(10, 95, 290, 40), QString::fromStdString(start.Beschreibung()),
                Andika(26, false), Titelblau);
    // A red ten and a few counters: the program's two helpers.
    p.setPen(Qt::NoPen);
    p.setBrush(Zehner);
    p.drawRect(QRectF(60, 150, 90, 35));
    p.setPen(QPen(Plaettchen_Rand, 2));
    p.setBrush(Plaettchen);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(180 + i * 32, 167), 12, 12);
    return bild;
}

// Background and star colour of the reward after 10, 20, 30, 40 and 50.
struct TBelohnungsfarben {
    QColor hintergrund;
    QColor stern;
};
// The order matters: the entry is picked by zahl / 10 - 1, so a further reward needs its row at
// the end.
const TBelohnungsfarben Belohnungsfarben[] = {
    {QColor(0xff, 0xf1, 0xb8), QColor(0xff, 0xc8, 0x00)},
    {QColor(0xd9, 0xf7, 0xd0), QColor(0xff, 0x9f, 0x1a)},
    {QColor(0xff, 0xdd, 0xee), QColor(0xe8, 0x4a, 0xa0)},
    {QColor(0xe2, 0xdd, 0xff), QColor(0x8a, 0x5c, 0xf0)},
    {QColor(0xff, 0xe4, 0xc4), QColor(0xff, 0x70, 0x30)},
};

// zahl must lie between 10 and 59, or the index leaves the table. For 30 it is 2, the third pair
// of colours, with three stars.
QImage Belohnungsbild(const TBild& belohnung)
{
    const TBelohnungsfarben& b = Belohnungsfarben[belohnung.zahl / 10 - 1];
    QImage bild = Leinwand(Gross_Breite, Gross_Hoehe, b.hintergrund);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // One star for every ten correct answers.
    const int sterne = belohnung.zahl / 10;
    const double abstand = 62;
    // Centres the row: n stars have n - 1 gaps, half of which lie left of the middle. Five stars
    // start 124 pixels left of it, a single one sits on it.
    const double links = Gross_Breite / 2.0 - (sterne - 1) * abstand / 2;
    for (int i = 0; i < sterne; ++i)
        Stern(p, QPointF(links + i * abstand, 52), 27, b.stern);

    const QColor schrift(0x22, 0x22, 0x44);
    Text_mittig(p, QRectF(0, 85, Gross_Breite, 70), QString::fromStdString(belohnung.Name()),
                Andika(52), schrift);
    Text_mittig(p, QRectF(0, 155, Gross_Breite, 45),
                QString::fromStdString(belohnung.Beschreibung()), Andika(26, false), schrift);
    return bild;
}

// Gives #rrggbb, without the alpha value, a form SVG understands.
QString Svg_Farbe(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

// Stops at the first failure and leaves the files written so far. ordner must exist already, since
// opening the SVG creates no folder.
bool Symbol_schreiben(const QDir& ordner, const QString& name, const QList<int>& groessen)
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
                                 "height=\"64\" viewBox=\"0 0 64 64\">\n");
    for (const TFigur& f : Symbolfiguren()) {
        const QString stil = QStringLiteral("fill=\"%1\" stroke=\"%2\" stroke-width=\"2\"")
                                 .arg(Svg_Farbe(f.fuellung), Svg_Farbe(f.rand));
        // The radius comes from the width alone, so a circle's rectangle has to be square;
        // Symbol_malen would draw any other as an ellipse.
        if (f.kreis)
            svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4/>\n")
                       .arg(f.ort.center().x())
                       .arg(f.ort.center().y())
                       .arg(f.ort.width() / 2)
                       .arg(stil);
        else
            svg += QStringLiteral(
                       "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>\n")
                       .arg(f.ort.x())
                       .arg(f.ort.y())
                       .arg(f.ort.width())
                       .arg(f.ort.height())
                       .arg(f.rundung)
                       .arg(stil);
    }
    svg += QStringLiteral("</svg>\n");
    QFile datei(ordner.filePath(name + QStringLiteral(".svg")));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(svg.toUtf8()) < 0)
        return false;

    for (int groesse : groessen) {
        // Both %1 take the size: 48 gives 48x48/name.png. Saving makes no folders, hence mkpath
        // first. A size of 0 gives an empty image, which can't be saved, and ends in false.
        const QString pfad = ordner.filePath(QStringLiteral("%1x%1/%2.png").arg(groesse).arg(name));
        if (!QDir().mkpath(QFileInfo(pfad).path()) || !Symbol_malen(groesse).save(pfad, "PNG"))
            return false;
    }
    // For "add to home screen" on tablets: 180 pixels and opaque, since the
    // system rounds the corners itself and fills what is transparent black.
    QImage heim(180, 180, QImage::Format_RGB32);
    heim.fill(Himmel);
    // The temporary painter is destroyed at the end of this statement, so painting on heim is
    // finished before it is saved.
    QPainter(&heim).drawImage(0, 0, Symbol_malen(180));
    return heim.save(ordner.filePath(QStringLiteral("apple-touch-icon.png")), "PNG");
}

QImage Zeichnen(const TBild& bild)
{
    // Without a default branch, compilers can warn when a new Bildart has no case here.
    switch (bild.art) {
    case Bildart::Start:
        return Startbild();
    case Bildart::Aufgabe:
        return Zehnerfeld(bild.zahl);
    case Bildart::Belohnung:
        return Belohnungsbild(bild);
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to happen before the application object is made, which reads it. Fonts need that object,
    // but offscreen lets it run without a display; a platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    // Checked after Qt has taken its own options out of argc. Three or four entries are refused,
    // because the icon needs folder, name and at least one size.
    if (argc != 2 && argc < 5) {
        std::fprintf(stderr, "usage: bilder_zeichnen <picture folder> [<icon folder> <icon "
                             "name> <size>...]\n");
        return 2;
    }
    QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!ordner.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "bilder_zeichnen: cannot make %s\n", argv[1]);
        return 1;
    }

    // A failed picture only clears this flag, so the others are still written and the exit code
    // reports the failure at the end.
    bool gut = true;
    for (const TBild& bild : Alle_Bilder()) {
        const QString pfad = ordner.filePath(QString::fromStdString(bild.Datei()));
        QFile datei(pfad);
        // Auf_Palette comes first because the encoder reads one palette index per pixel. The flush
        // brings out errors, such as a full disk, that a buffered write doesn't report.
        if (!datei.open(QIODevice::WriteOnly) ||
            datei.write(Bmp_rle8(Auf_Palette(Zeichnen(bild)))) < 0 || !datei.flush()) {
            std::fprintf(stderr, "bilder_zeichnen: cannot write %s\n", qPrintable(pfad));
            gut = false;
        }
    }
    if (argc >= 5) {
        const QDir symbole(QString::fromLocal8Bit(argv[2]));
        QList<int> groessen;
        // Text that is no number becomes 0, which makes Symbol_schreiben fail.
        for (int i = 4; i < argc; ++i)
            groessen << std::atoi(argv[i]);
        if (!symbole.mkpath(QStringLiteral(".")) ||
            !Symbol_schreiben(symbole, QString::fromLocal8Bit(argv[3]), groessen)) {
            std::fprintf(stderr, "bilder_zeichnen: cannot write the icon into %s\n", argv[2]);
            gut = false;
        }
    }
    return gut ? 0 : 1;
}
