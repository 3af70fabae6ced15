#include "Bilder.h"
#include "Bildvorgaben.h"
#include "Bitmap.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <vector>

namespace
{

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
    std::vector<char> gesehen(size_t(b) * h, 0);
    std::vector<QPoint> stapel;
    int regionen = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < b; ++x) {
            if (gesehen[size_t(y) * b + x] || !Plaettchenfarbe(bild.pixel(x, y)))
                continue;
            ++regionen;
            stapel.push_back({x, y});
            gesehen[size_t(y) * b + x] = 1;
            while (!stapel.empty()) {
                const QPoint p = stapel.back();
                stapel.pop_back();
                for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= b || q.y() >= h)
                        continue;
                    char& g = gesehen[size_t(q.y()) * b + q.x()];
                    if (!g && Plaettchenfarbe(bild.pixel(q))) {
                        g = 1;
                        stapel.push_back(q);
                    }
                }
            }
        }
    }
    return regionen;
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
};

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
    const QByteArray kopf = datei.read(30);
    QVERIFY(kopf.startsWith("BM"));
    QCOMPARE(int(uchar(kopf[28])), 24); // bits per pixel

    const QImage gelesen = Bitmap_laden(Pfad(bild));
    if (bild.art == Bildart::Aufgabe) {
        // As large as the red ten-block, so the two read as a pair of tens,
        // and inside the picture box of a problem.
        static_assert(Feld_Breite <= Bildfeld_Aufgabe.breite &&
                      Feld_Hoehe <= Bildfeld_Aufgabe.hoehe);
        QCOMPARE(gelesen.size(), QSize(Feld_Breite, Feld_Hoehe));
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
    for (int i = 0; i < bilder.size(); ++i)
        for (int j = i + 1; j < bilder.size(); ++j)
            QVERIFY2(bilder[i] != bilder[j], qPrintable(QStringLiteral("%1 = %2").arg(i).arg(j)));
}

QTEST_MAIN(TestBilder)
#include "test_bilder.moc"
