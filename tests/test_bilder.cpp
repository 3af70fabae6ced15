/*
 * Checks the shipped pictures and the writer that packs them. Each entry of Alle_Bilder() becomes
 * a data row whose file is read twice: raw, for its header fields, and through Bitmap_laden, for
 * its size and the number of counters drawn on it. The later tests need no files: they send drawn
 * images through Auf_Palette, Bmp_rle8 and Bitmap_aus_Daten and compare what comes back.
 */
#include "Bilder.h"
#include "Bildvorgaben.h"
#include "Bitmap.h"
#include "Bmp_rle8.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <vector>

namespace
{

// Tolerates small shifts of colour: the three channel differences are summed and must stay below
// 40. Differences of 13, 13 and 13 (39) still match, 14, 13 and 13 (40) do not.
bool Plaettchenfarbe(QRgb p)
{
    return std::abs(qRed(p) - Plaettchen.red()) + std::abs(qGreen(p) - Plaettchen.green()) +
               std::abs(qBlue(p) - Plaettchen.blue()) <
           40;
}

// Connected regions (4-neighbourhood) of the counters' colour.
int Plaettchen_zaehlen(const QImage& bild)
{
    const int b = bild.width(), h = bild.height();
    // The cast comes before the multiplication, so the product is formed in size_t and not in int.
    std::vector<char> gesehen(size_t(b) * h, 0);
    std::vector<QPoint> stapel;
    int regionen = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < b; ++x) {
            if (gesehen[size_t(y) * b + x] || !Plaettchenfarbe(bild.pixel(x, y)))
                continue;
            // A matching pixel not yet seen starts a new region, since the fill below has already
            // marked all that is connected to the earlier ones. Counters touching only at a corner
            // count as two.
            ++regionen;
            stapel.push_back({x, y});
            gesehen[size_t(y) * b + x] = 1;
            while (!stapel.empty()) {
                const QPoint p = stapel.back();
                stapel.pop_back();
                for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // Has to precede the access to gesehen: an x of -1 would otherwise land on the
                    // last pixel of the row above.
                    if (q.x() < 0 || q.y() < 0 || q.x() >= b || q.y() >= h)
                        continue;
                    char& g = gesehen[size_t(q.y()) * b + q.x()];
                    if (!g && Plaettchenfarbe(bild.pixel(q))) {
                        // Marked when pushed, not when popped, so a pixel reached from several
                        // neighbours enters the stack once.
                        g = 1;
                        stapel.push_back(q);
                    }
                }
            }
        }
    }
    return regionen;
}

// Little-endian, as BMP stores its numbers: bytes 1, 0, 0, 0 give 1. Without uchar a byte from
// 0x80 up could be sign-extended and spoil the higher bits. The caller sees to it that stelle + 3
// lies inside d.
uint32_t U32(const QByteArray& d, int stelle)
{
    return uint32_t(uchar(d[stelle])) | uint32_t(uchar(d[stelle + 1])) << 8 |
           uint32_t(uchar(d[stelle + 2])) << 16 | uint32_t(uchar(d[stelle + 3])) << 24;
}

QString Pfad(const TBild& bild)
{
    return QDir(QStringLiteral(MORVELIN_BILDER_DIR)).filePath(QString::fromStdString(bild.Datei()));
}

} // namespace

class TestBilder : public QObject
{
    Q_OBJECT

private slots:
    void Bild_data();
    void Bild();
    void Belohnungen_verschieden();
    void Rle8_data();
    void Rle8();
    void Mehr_als_256_Farben();
};

// Lets a TBild travel in a QVariant, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(TBild)

void TestBilder::Bild_data()
{
    QTest::addColumn<TBild>("bild");

    for (const TBild& bild : Alle_Bilder())
        QTest::newRow(bild.Datei().c_str()) << bild;
}

void TestBilder::Bild()
{
    QFETCH(TBild, bild);

    QFile datei(Pfad(bild));
    QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
    // 14 bytes of file header and 40 of info header; the bit depth stands at offset 28, the
    // compression at 30, where 1 means RLE8.
    const QByteArray kopf = datei.read(54);
    QVERIFY(kopf.startsWith("BM"));
    // Small on the wire: 8 bits per pixel from a palette, RLE8.
    QCOMPARE(int(uchar(kopf[28])), 8);
    QCOMPARE(U32(kopf, 30), 1u);

    const QImage gelesen = Bitmap_laden(Pfad(bild));
    if (bild.art == Bildart::Aufgabe) {
        // As large as the red ten-block, so the two read as a pair of tens,
        // and inside the picture box of a problem.
        static_assert(Feld_Breite <= Bildfeld_Aufgabe.breite &&
                      Feld_Hoehe <= Bildfeld_Aufgabe.hoehe);
        QCOMPARE(gelesen.size(), QSize(Feld_Breite, Feld_Hoehe));
        // Also fails when two counters touch, as they then merge into one region.
        QCOMPARE(Plaettchen_zaehlen(gelesen), bild.zahl);
    } else {
        QCOMPARE(gelesen.size(), QSize(400, 220));
    }
}

void TestBilder::Belohnungen_verschieden()
{
    QList<QImage> bilder;
    for (const TBild& bild : Alle_Bilder())
        if (bild.art != Bildart::Aufgabe)
            bilder << Bitmap_laden(Pfad(bild));
    QCOMPARE(bilder.size(), 6);
    // Compares each pair once, 15 for six pictures; the numbers in the message are positions in
    // this list.
    for (int i = 0; i < bilder.size(); ++i)
        for (int j = i + 1; j < bilder.size(); ++j)
            QVERIFY2(bilder[i] != bilder[j], qPrintable(QStringLiteral("%1 = %2").arg(i).arg(j)));
}

// The writer's RLE8 stream decodes to the picture it was given, whatever its
// runs and stretches: the checks accept it, and every pixel is its own.
void TestBilder::Rle8_data()
{
    QTest::addColumn<QImage>("bild");

    const auto Bild = [](int breite, int hoehe, auto farbe) {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                bild.setPixel(x, y, farbe(x, y));
        return bild;
    };
    // A run's length is one byte, so a row of 270 equal pixels takes more than one run.
    QTest::newRow("one colour") << Bild(270, 105, [](int, int) { return qRgb(255, 251, 234); });
    QTest::newRow("every pixel another than its left")
        << Bild(7, 3, [](int x, int y) { return qRgb(x * 30, y * 60, (x + y) % 2 ? 255 : 0); });
    QTest::newRow("runs longer than 255")
        << Bild(600, 2, [](int x, int) { return x < 300 ? qRgb(255, 0, 0) : qRgb(0, 0, 255); });
    // RLE8 has no literal stretch shorter than three pixels, so a lone pixel must be written as a
    // run of one.
    QTest::newRow("one pixel wide") << Bild(1, 5, [](int, int y) { return qRgb(y * 50, 0, 0); });
    // Even rows end with the single pixel (0 0 1 1 ... 6), odd rows begin with it (0 1 1 2 2 ...).
    QTest::newRow("pairs and single pixels")
        << Bild(13, 4, [](int x, int y) { return qRgb(((x + y) / 2) * 20, 0, 0); });
    // Neighbours differ throughout, even at the wrap from 249 to 0, and 520 pixels exceed what one
    // literal stretch can hold.
    QTest::newRow("stretch of 255 and more")
        << Bild(520, 1, [](int x, int) { return qRgb(x % 250, 0, 0); });
}

void TestBilder::Rle8()
{
    QFETCH(QImage, bild);

    const QImage palette = Auf_Palette(bild);
    QCOMPARE(palette.format(), QImage::Format_Indexed8);
    const QImage gelesen = Bitmap_aus_Daten(Bmp_rle8(palette));
    QCOMPARE(gelesen.size(), bild.size());
    // Up to 256 colours, each pixel as drawn.
    QCOMPARE(gelesen.convertToFormat(QImage::Format_RGB32), bild);
}

// Beyond 256 colours the most frequent stay, and each other pixel takes the
// nearest of them.
void TestBilder::Mehr_als_256_Farben()
{
    // 300 colours in all: each of the 256 reds occurs at least three times, each of the 44
    // greenish ones once, so the reds win the palette.
    QImage bild(300, 3, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) {
        const QRgb haeufig = qRgb(x % 256, 0, 0);
        bild.setPixel(x, 0, haeufig);
        bild.setPixel(x, 1, haeufig);
        // 44 colours once each, one step of green from a frequent one.
        bild.setPixel(x, 2, x < 256 ? haeufig : qRgb(x % 256, 1, 0));
    }
    const QImage gelesen = Bitmap_aus_Daten(Bmp_rle8(Auf_Palette(bild)));
    for (int x = 0; x < 300; ++x) {
        QCOMPARE(gelesen.pixel(x, 0), bild.pixel(x, 0));
        // At x = 261 the drawn (5, 1, 0) comes back as (5, 0, 0), one step away; the reds beside
        // it, 4 and 6, are further off.
        QCOMPARE(gelesen.pixel(x, 2), qRgb(x % 256, 0, 0));
    }
}

QTEST_MAIN(TestBilder)
#include "test_bilder.moc"
