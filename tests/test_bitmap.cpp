#include "Bitmap.h"
#include "Uebung.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Decodes twice into memory filled with different patterns: a pixel that the
// decoder leaves unset shows up as a difference.
bool Voll_definiert(const QByteArray& inhalt, const QImage& einmal)
{
    QImage a(einmal.size(), einmal.format());
    QImage b(einmal.size(), einmal.format());
    a.setColorTable(einmal.colorTable());
    b.setColorTable(einmal.colorTable());
    std::memset(a.bits(), 0x00, size_t(a.sizeInBytes()));
    std::memset(b.bits(), 0xa5, size_t(b.sizeInBytes()));
    const uchar* speicher_a = a.constBits();
    a = Bitmap_aus_Daten(inhalt, std::move(a));
    b = Bitmap_aus_Daten(inhalt, std::move(b));
    // Only a decode into the prepared memory proves anything.
    if (a.constBits() != speicher_a)
        qWarning("decoded into new memory");
    return a.constBits() == speicher_a && a == b;
}

// The message a load ends with; empty when the picture was read.
QString Meldung_beim_Laden(const QString& pfad)
{
    try {
        Bitmap_laden(pfad);
    } catch (const EBildFehler& fehler) {
        return QString::fromUtf8(fehler.what());
    }
    return {};
}

QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

// A 4 x 2 picture, 8 bits per pixel, two palette entries, RLE8 with the given stream.
QByteArray Rle8(const QByteArray& strom)
{
    QByteArray kopf(14 + 40 + 8, '\0');
    auto setze = [&kopf](int stelle, uint32_t wert, int bytes) {
        for (int i = 0; i < bytes; ++i)
            kopf[stelle + i] = char((wert >> (8 * i)) & 0xff);
    };
    kopf[0] = 'B';
    kopf[1] = 'M';
    setze(2, uint32_t(kopf.size() + strom.size()), 4);
    setze(10, uint32_t(kopf.size()), 4);
    setze(14, 40, 4);
    setze(18, 4, 4); // width
    setze(22, 2, 4); // height
    setze(26, 1, 2);
    setze(28, 8, 2);
    setze(30, 1, 4); // RLE8
    setze(46, 2, 4); // colours used
    setze(54, 0x0000ff, 4);
    setze(58, 0xffffff, 4);
    return kopf + strom;
}

QByteArray Bytes(std::initializer_list<int> werte)
{
    QByteArray b;
    for (int w : werte)
        b.append(char(w));
    return b;
}

} // namespace

class TestBitmap : public QObject
{
    Q_OBJECT

private slots:
    void Sammlung_data();
    void Sammlung();
    void Handgemacht_data();
    void Handgemacht();
    void Keine_Bilddatei_data();
    void Keine_Bilddatei();
    void Nicht_lesbar_data();
    void Nicht_lesbar();
};

void TestBitmap::Sammlung_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("gut");

    const QDir sammlung(QStringLiteral(MORVELIN_BMPSUITE));
    if (!sammlung.exists())
        QTest::newRow("collection missing") << QString() << false;
    for (const char* ordner : {"g", "q", "b", "x"}) {
        const QDir d(sammlung.filePath(QString::fromLatin1(ordner)));
        for (const QString& name : d.entryList({QStringLiteral("*.bmp")}, QDir::Files))
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(ordner), name)))
                << d.filePath(name) << (std::strcmp(ordner, "g") == 0);
    }
}

void TestBitmap::Sammlung()
{
    QFETCH(QString, pfad);
    QFETCH(bool, gut);
    if (pfad.isEmpty())
        QSKIP("the BMP collection is not beside the project (../shared/bmpsuite)");

    const QByteArray inhalt = Lesen(pfad);
    QVERIFY(!inhalt.isEmpty());
    QImage bild;
    try {
        bild = Bitmap_aus_Daten(inhalt);
    } catch (const EBildFehler& fehler) {
        QVERIFY2(!gut, "a good bitmap is rejected");
        QCOMPARE(fehler.what(), "Bitmap ist ungültig");
        return;
    }
    QVERIFY(!bild.isNull());
    QVERIFY(Voll_definiert(inhalt, bild));
}

void TestBitmap::Handgemacht_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("gut");

    QByteArray png;
    QByteArray bmp;
    {
        QImage bild(40, 30, QImage::Format_RGB32);
        bild.fill(Qt::green);
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        QBuffer puffer2(&bmp);
        puffer2.open(QIODevice::WriteOnly);
        bild.save(&puffer2, "BMP");
    }
    QTest::newRow("24-bit bitmap") << bmp << true;
    QTest::newRow("zero bytes") << QByteArray() << false;
    QTest::newRow("a PNG") << png << false;
    QTest::newRow("headers only") << bmp.left(54) << false;
    QTest::newRow("half the rows") << bmp.left(54 + (bmp.size() - 54) / 2) << false;
    QTest::newRow("one byte short") << bmp.left(bmp.size() - 1) << false;
    QTest::newRow("text") << QByteArray("BM and then some words") << false;

    QTest::newRow("RLE8, every pixel set")
        << Rle8(Bytes({4, 1, 0, 0, 0, 4, 0, 1, 1, 0, 0, 1})) << true;
    QTest::newRow("RLE8, last line without EOL") << Rle8(Bytes({4, 1, 0, 0, 4, 0, 0, 1})) << true;
    QTest::newRow("RLE8, run past the row") << Rle8(Bytes({5, 1, 0, 0, 4, 0, 0, 1})) << false;
    QTest::newRow("RLE8, row ended early") << Rle8(Bytes({3, 1, 0, 0, 4, 0, 0, 1})) << false;
    QTest::newRow("RLE8, delta") << Rle8(Bytes({0, 2, 1, 0, 3, 1, 0, 0, 4, 0, 0, 1})) << false;
    QTest::newRow("RLE8, ends before the last row") << Rle8(Bytes({4, 1, 0, 0, 0, 1})) << false;
    QTest::newRow("RLE8, stream cut") << Rle8(Bytes({4, 1, 0, 0, 0, 4, 0, 1})) << false;
    QTest::newRow("RLE8, rows past the image")
        << Rle8(Bytes({4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1})) << false;
}

void TestBitmap::Handgemacht()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, gut);

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("07_re.bmp"));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
    datei.close();

    if (gut) {
        const QImage bild = Bitmap_laden(pfad);
        QVERIFY(!bild.isNull());
        QVERIFY(Voll_definiert(inhalt, bild));
    } else {
        QCOMPARE(Meldung_beim_Laden(pfad), QStringLiteral("Bitmap ist ungültig"));
    }
}

void TestBitmap::Keine_Bilddatei_data()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("a pipe, with nobody writing") << "pipe";
    QTest::newRow("larger than any picture accepted") << "riesig";
}

void TestBitmap::Keine_Bilddatei()
{
    QFETCH(QString, art);

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("07_re.bmp"));
    const QByteArray name = QFile::encodeName(pfad);
    if (art == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("BM");
        QVERIFY(datei.resize(qint64(1) << 30)); // sparse: takes no room on disk
    }
    QCOMPARE(Meldung_beim_Laden(pfad), QStringLiteral("Bitmap ist ungültig"));
}

void TestBitmap::Nicht_lesbar_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("fehlernummer");

    QTest::newRow("missing") << "missing" << ENOENT;
    QTest::newRow("a directory of that name") << "directory" << EISDIR;
    QTest::newRow("no permission") << "permission" << EACCES;
    QTest::newRow("folder missing") << "folder" << ENOENT;
}

void TestBitmap::Nicht_lesbar()
{
    QFETCH(QString, art);
    QFETCH(int, fehlernummer);

    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    QDir().mkdir(QStringLiteral("bilder"));
    QString relativ = QStringLiteral("./bilder/07_re.bmp");
    if (art == QLatin1String("directory")) {
        QDir().mkdir(relativ);
    } else if (art == QLatin1String("permission")) {
        if (geteuid() == 0) {
            QDir::setCurrent(vorher);
            QSKIP("root reads every file");
        }
        QFile datei(relativ);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("BM");
        datei.close();
        datei.setPermissions(QFileDevice::Permissions());
    } else if (art == QLatin1String("folder")) {
        relativ = QStringLiteral("./gibtsnicht/07_re.bmp");
    }

    const QString meldung = Meldung_beim_Laden(relativ);
    const QString voll = QDir(ordner.path()).filePath(relativ.mid(2));
    QDir::setCurrent(vorher);
    QCOMPARE(meldung, QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
                          .arg(voll, QString::fromLocal8Bit(std::strerror(fehlernummer))));
}

QTEST_APPLESS_MAIN(TestBitmap)
#include "test_bitmap.moc"
