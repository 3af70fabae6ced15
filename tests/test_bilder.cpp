#include "Bildfarben.h"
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

QString Pfad(const QString& name)
{
    return QDir(QStringLiteral(MORVELIN_BILDER_DIR)).filePath(name);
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

void TestBilder::Bild_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("kasten");
    QTest::addColumn<int>("plaettchen"); // -1: not a problem picture

    for (int n = 0; n <= 10; ++n) {
        const QString name = QStringLiteral("%1_re.bmp").arg(n, 2, 10, QChar('0'));
        QTest::newRow(qPrintable(name)) << name << QSize(300, 145) << n;
    }
    for (const char* name :
         {"bild_start_Morvelin.bmp", "bilder_richtige_05.bmp", "bilder_richtige_10.bmp",
          "bilder_richtige_15.bmp", "bilder_richtige_20.bmp", "bilder_richtige_25.bmp"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(400, 220) << -1;
}

void TestBilder::Bild()
{
    QFETCH(QString, name);
    QFETCH(QSize, kasten);
    QFETCH(int, plaettchen);

    QFile datei(Pfad(name));
    QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
    const QByteArray kopf = datei.read(30);
    QVERIFY(kopf.startsWith("BM"));
    QCOMPARE(int(uchar(kopf[28])), 24); // bits per pixel

    const QImage bild = Bitmap_laden(Pfad(name));
    QVERIFY(bild.width() <= kasten.width() && bild.height() <= kasten.height());
    if (plaettchen >= 0) {
        // As large as the red ten-block, so the two read as a pair of tens.
        QCOMPARE(bild.size(), QSize(Feld_Breite, Feld_Hoehe));
        QCOMPARE(Plaettchen_zaehlen(bild), plaettchen);
    } else {
        QCOMPARE(bild.size(), kasten);
    }
}

void TestBilder::Belohnungen_verschieden()
{
    QList<QImage> bilder;
    for (const char* name :
         {"bild_start_Morvelin.bmp", "bilder_richtige_05.bmp", "bilder_richtige_10.bmp",
          "bilder_richtige_15.bmp", "bilder_richtige_20.bmp", "bilder_richtige_25.bmp"})
        bilder << Bitmap_laden(Pfad(QString::fromLatin1(name)));
    for (int i = 0; i < bilder.size(); ++i)
        for (int j = i + 1; j < bilder.size(); ++j)
            QVERIFY2(bilder[i] != bilder[j], qPrintable(QStringLiteral("%1 = %2").arg(i).arg(j)));
}

QTEST_MAIN(TestBilder)
#include "test_bilder.moc"
