/*
 * Tests the bitmap loader with good, damaged and unreachable input. Content comes from a
 * collection on disk or is built byte by byte; a picture that loads must also pass Voll_definiert,
 * and a refused one must end in an EBildFehler with the exact German message. Two kinds of refusal
 * are kept apart: a file that opens but holds no acceptable bitmap, and a path that cannot be
 * opened, where the message names the full path and the cause. Small guard objects change the
 * working folder and the thread's rights for one test and put them back in their destructors.
 */
#include "Bitmap.h"
#include "Uebung.h"
#include "Voll_definiert.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

// The message a load ends with; empty when the picture was read.
QString Meldung_beim_Laden(const QString& pfad)
{
    // Catches EBildFehler alone; an exception of another type leaves the function and fails the
    // test.
    try {
        Bitmap_laden(pfad);
    } catch (const EBildFehler& fehler) {
        return QString::fromUtf8(fehler.what());
    }
    return {};
}

// Root reads every file whatever its permissions: while it lives, this
// thread gives up the two capabilities that allow that, as a learner's
// account has neither.
class TOhne_Leserecht_von_root
{
public:
    TOhne_Leserecht_von_root()
    {
        if (syscall(SYS_capget, &Kopf, Vorher) != 0)
            qFatal("capget: %s", std::strerror(errno));
        __user_cap_data_struct ohne[2] = {Vorher[0], Vorher[1]};
        // Clears the two bits in the effective set and leaves the permitted set as it was, which
        // is what lets the destructor raise them again. Both capability numbers are below 32, so
        // they lie in the first of the two structs. Without root the bits are normally clear
        // already and nothing changes.
        ohne[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (syscall(SYS_capset, &Kopf, ohne) != 0)
            qFatal("capset: %s", std::strerror(errno));
    }
    ~TOhne_Leserecht_von_root() { syscall(SYS_capset, &Kopf, Vorher); }
    // A copy would put the rights back when it died, while the first object still counts on their
    // absence.
    TOhne_Leserecht_von_root(const TOhne_Leserecht_von_root&) = delete;
    TOhne_Leserecht_von_root& operator=(const TOhne_Leserecht_von_root&) = delete;

private:
    // Version 3 of the interface takes two data structs, hence the arrays of two; pid 0 means the
    // calling thread.
    __user_cap_header_struct Kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Vorher[2]{};
};

// An unreadable file and an empty one both give an empty array, so the caller must check for that.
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
    // File header, info header and two palette entries of four bytes: 62 bytes. Fields not set
    // below stay zero.
    QByteArray kopf(14 + 40 + 8, '\0');
    // Writes the lowest byte first: setze(18, 4, 4) stores 4, 0, 0, 0.
    auto setze = [&kopf](int stelle, uint32_t wert, int bytes) {
        for (int i = 0; i < bytes; ++i)
            kopf[stelle + i] = char((wert >> (8 * i)) & 0xff);
    };
    kopf[0] = 'B';
    kopf[1] = 'M';
    setze(2, uint32_t(kopf.size() + strom.size()), 4);
    // Where the pixel data begins, straight after the palette.
    setze(10, uint32_t(kopf.size()), 4);
    setze(14, 40, 4);
    setze(18, 4, 4); // width
    setze(22, 2, 4); // height
    setze(26, 1, 2);
    setze(28, 8, 2);
    setze(30, 1, 4); // RLE8
    setze(46, 2, 4); // colours used
    // Palette entries lie as blue, green, red, zero, so entry 0 is blue and entry 1 white.
    setze(54, 0x0000ff, 4);
    setze(58, 0xffffff, 4);
    return kopf + strom;
}

// Makes what lies under a picture's name; false when it could not.
using Anlegen = std::function<bool(const QString& pfad)>;

// Works in another folder while it lives, and returns to the one before.
class TArbeitsordner
{
public:
    // The old folder is stored in the initialiser, before the body switches to the new one.
    explicit TArbeitsordner(const QString& ordner) : Vorher(QDir::currentPath())
    {
        QDir::setCurrent(ordner);
    }
    ~TArbeitsordner() { QDir::setCurrent(Vorher); }
    TArbeitsordner(const TArbeitsordner&) = delete;
    TArbeitsordner& operator=(const TArbeitsordner&) = delete;

private:
    QString Vorher;
};

// Keeps zero bytes, which the streams are full of and at which a plain C string would end.
QByteArray Bytes(std::initializer_list<int> werte)
{
    QByteArray b;
    for (int w : werte)
        b.append(char(w));
    return b;
}

} // namespace

Q_DECLARE_METATYPE(Anlegen)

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

    const QString ort = QStringLiteral(MORVELIN_BMPSUITE);
    const QDir sammlung(ort);
    // A row with an empty path makes Sammlung() skip with a reason instead of passing unnoticed.
    if (ort.isEmpty() || !sammlung.exists())
        QTest::newRow("collection missing") << QString() << false;
    // Files from "g" must load. Those from the other three may load or be refused, but must do
    // either properly.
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
        QSKIP("the BMP collection is not there (MORVELIN_BMPSUITE)");

    const QByteArray inhalt = Lesen(pfad);
    QVERIFY(!inhalt.isEmpty());
    QImage bild;
    try {
        bild = Bitmap_aus_Daten(inhalt);
    } catch (const EBildFehler& fehler) {
        QVERIFY2(!gut, "a good bitmap is rejected");
        // A refusal is a valid end for a file outside "g", provided the message is the right one.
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
        // Each row takes 40 * 3 = 120 bytes and needs no padding, so the bitmap has 54 + 3600
        // bytes and the half cut below keeps 15 of 30 rows.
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

    // Four pixels of colour 1, end of line (0, 0), a literal stretch of four (0, 4, then 0, 1, 1,
    // 0), end of picture (0, 1).
    QTest::newRow("RLE8, every pixel set")
        << Rle8(Bytes({4, 1, 0, 0, 0, 4, 0, 1, 1, 0, 0, 1})) << true;
    QTest::newRow("RLE8, last line without EOL") << Rle8(Bytes({4, 1, 0, 0, 4, 0, 0, 1})) << true;
    // Five pixels in a row of four.
    QTest::newRow("RLE8, run past the row") << Rle8(Bytes({5, 1, 0, 0, 4, 0, 0, 1})) << false;
    // Three pixels, then end of line: the fourth is never set.
    QTest::newRow("RLE8, row ended early") << Rle8(Bytes({3, 1, 0, 0, 4, 0, 0, 1})) << false;
    // The delta (0, 2, 1, 0) skips one column and the run of three fills the rest, leaving the
    // first pixel without a value.
    QTest::newRow("RLE8, delta") << Rle8(Bytes({0, 2, 1, 0, 3, 1, 0, 0, 4, 0, 0, 1})) << false;
    QTest::newRow("RLE8, ends before the last row") << Rle8(Bytes({4, 1, 0, 0, 0, 1})) << false;
    // Announces four literal pixels, but two bytes follow.
    QTest::newRow("RLE8, stream cut") << Rle8(Bytes({4, 1, 0, 0, 0, 4, 0, 1})) << false;
    // Three full rows for a picture two rows high.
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
    // Closed before loading, so that the written bytes have left the buffer.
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
    QTest::addColumn<Anlegen>("anlegen");

    // Opening a pipe for reading normally blocks until somebody opens it for writing; a loader
    // that waited here would hang the program.
    QTest::newRow("a pipe, with nobody writing") << Anlegen([](const QString& pfad) {
        return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0;
    });
    // One GiB that begins with "BM", so the first two bytes give no ground for refusing it.
    QTest::newRow("larger than any picture accepted") << Anlegen([](const QString& pfad) {
        QFile datei(pfad);
        // Sparse: takes no room on disk.
        return datei.open(QIODevice::WriteOnly) && datei.write("BM") == 2 &&
               datei.resize(qint64(1) << 30);
    });
}

void TestBitmap::Keine_Bilddatei()
{
    QFETCH(Anlegen, anlegen);

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("07_re.bmp"));
    QVERIFY(anlegen(pfad));
    // Both cases get the message for bad content, not the one for a path that cannot be opened.
    QCOMPARE(Meldung_beim_Laden(pfad), QStringLiteral("Bitmap ist ungültig"));
}

void TestBitmap::Nicht_lesbar_data()
{
    QTest::addColumn<QString>("pfad"); // relative to the working directory
    QTest::addColumn<Anlegen>("anlegen");
    QTest::addColumn<QString>("ursache"); // German whatever the locale (the tests run in C.UTF-8)

    // For rows where the path is to stay empty; true, because Nicht_lesbar() verifies the result.
    const auto nichts = [](const QString&) { return true; };
    QTest::newRow("missing") << "./bilder/07_re.bmp" << Anlegen(nichts)
                             << "Datei oder Verzeichnis nicht gefunden";
    QTest::newRow("a directory of that name")
        << "./bilder/07_re.bmp" << Anlegen([](const QString& pfad) { return QDir().mkdir(pfad); })
        << "Ist ein Verzeichnis";
    // Mode 0 stops an ordinary account but not root, which is why Nicht_lesbar() drops those
    // rights before loading.
    QTest::newRow("no permission") << "./bilder/07_re.bmp" << Anlegen([](const QString& pfad) {
        QFile datei(pfad);
        return datei.open(QIODevice::WriteOnly) && datei.write("BM") == 2 &&
               datei.setPermissions(QFileDevice::Permissions());
    }) << "Keine Berechtigung";
    // The target is relative to the link's own folder, so it names the link itself and never
    // resolves.
    QTest::newRow("a link to itself") << "./bilder/07_re.bmp" << Anlegen([](const QString& pfad) {
        return QFile::link(QStringLiteral("07_re.bmp"), pfad);
    }) << "Zu viele Ebenen aus symbolischen Links";
    // With its ending the name has 304 characters; Linux file systems commonly allow 255 bytes.
    QTest::newRow("a name too long") << "./bilder/" + QString(300, QLatin1Char('x')) + ".bmp"
                                     << Anlegen(nichts) << "Der Dateiname ist zu lang";
    QTest::newRow("folder missing")
        << "./gibtsnicht/07_re.bmp" << Anlegen(nichts) << "Datei oder Verzeichnis nicht gefunden";
}

void TestBitmap::Nicht_lesbar()
{
    QFETCH(QString, pfad);
    QFETCH(Anlegen, anlegen);
    QFETCH(QString, ursache);

    QTemporaryDir ordner;
    // Declared after ordner and so destroyed before it: the process has left the folder by the
    // time it is deleted.
    const TArbeitsordner hier(ordner.path());
    // Must exist before anlegen runs, which creates its file, folder or link inside it.
    QVERIFY(QDir().mkdir(QStringLiteral("bilder")));
    QVERIFY(anlegen(pfad));

    // The load gets the relative path, the message must show the full one: mid(2) drops the "./"
    // before the folder is put in front.
    const QString voll = QDir(ordner.path()).filePath(pfad.mid(2));
    // Comes after the set-up, so just the load runs with fewer rights, and ends first, so the
    // clean-up has them back.
    const TOhne_Leserecht_von_root wie_ein_kind;
    QCOMPARE(Meldung_beim_Laden(pfad),
             QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(voll, ursache));
}

// No application object is created: these tests handle files, bytes and images, but no windows.
QTEST_APPLESS_MAIN(TestBitmap)
#include "test_bitmap.moc"
