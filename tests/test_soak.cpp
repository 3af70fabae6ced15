// Drives the real window through many answers, with everything a learner or
// a broken picture folder can throw at it, and checks after every step that
// the screen and the exercise agree. MORVELIN_SOAK sets the number of
// answers (default 5000).

#include "Fenster.h"
#include "Uebung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <fstream>
#include <random>

namespace
{

long Rss_kib()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::stol(zeile.substr(6));
    return -1;
}

QStringList Namen(QStringList namen)
{
    namen.sort();
    return namen;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Schriften_ersetzen(); }
    void Viele_Antworten();

private:
    void Pruefen(const TFenster& f);
};

void TestSoak::Pruefen(const TFenster& f)
{
    static const QStringList start = Namen({"Image1", "BtStart", "Label3"});
    static const QStringList aufgabe =
        Namen({"Image1", "Label4", "Label2", "Lb3", "Lb4", "Lb5", "Lb6", "Edit1", "Label1", "Edit2",
               "BtStop", "Label3"});
    static const QStringList belohnung =
        Namen({"Image1", "Label4", "Label2", "Label1", "Edit2", "BtStart", "BtStop", "Label3"});

    QVERIFY(Anzahl_Richtige >= 0 && Anzahl_Richtige <= 50);
    const QStringList sichtbar = Sichtbare(*f.Form1);
    const bool zehner = f.Teil("Panel1")->isVisible();
    if (f.Teil("Edit1")->isVisible()) {
        QCOMPARE(zehner, Minuend >= 10);
        QStringList erwartet = aufgabe;
        if (zehner)
            erwartet = Namen(aufgabe + QStringList{QStringLiteral("Panel1")});
        QCOMPARE(sichtbar, erwartet);
        QCOMPARE(f.Teil<QLabel>("Lb3")->text(), QString::number(Minuend));
        QCOMPARE(f.Teil<QLabel>("Lb5")->text(), QString::number(Subtrahend));
        QCOMPARE(f.Teil<QLineEdit>("Edit2")->text(), QString::number(Anzahl_Richtige));
        QVERIFY(f.Teil("Edit1")->hasFocus());
    } else {
        QVERIFY(!zehner);
        QVERIFY(sichtbar == start || sichtbar == belohnung);
        if (sichtbar == belohnung) {
            QCOMPARE(f.Teil<QPushButton>("BtStart")->text(), QStringLiteral("Weiter"));
            QCOMPARE(Anzahl_Richtige % 10, 0);
            QVERIFY(Anzahl_Richtige > 0 && Anzahl_Richtige < 50);
        } else {
            QCOMPARE(f.Teil<QPushButton>("BtStart")->text(), QStringLiteral("Start"));
            QCOMPARE(Anzahl_Richtige, 0);
        }
    }
}

void TestSoak::Viele_Antworten()
{
    const int antworten = qEnvironmentVariableIsSet("MORVELIN_SOAK")
                              ? qEnvironmentVariableIntValue("MORVELIN_SOAK")
                              : 5000;
    TFenster f;
    f.Oeffnen();
    auto* edit1 = f.Teil<QLineEdit>("Edit1");
    QWidget* start = f.Teil("BtStart");
    QWidget* stop = f.Teil("BtStop");
    QWidget* label3 = f.Teil("Label3");

    std::mt19937 zufall(20261215);
    auto wuerfeln = [&zufall](int n) { return int(zufall() % uint32_t(n)); };
    QStringList versteckt; // pictures moved away for a while

    long rss_anfang = 0;
    int gezaehlt = 0, serien = 0;
    for (int schritt = 0; gezaehlt < antworten; ++schritt) {
        if (schritt == 500)
            rss_anfang = Rss_kib();

        const int wurf = wuerfeln(1000);
        if (wurf < 10) {
            QTest::mouseClick(stop->isVisible() ? stop : start, Qt::LeftButton);
        } else if (wurf < 15) {
            QTimer::singleShot(0, f.Lizenz.get(), [&f] { f.Lizenz->close(); });
            QTest::mouseClick(label3, Qt::LeftButton);
            QVERIFY(!f.Lizenz->isVisible());
            QTRY_VERIFY(f.Form1->isActiveWindow());
        } else if (wurf < 35) {
            // A picture goes missing, or comes back.
            if (!versteckt.isEmpty() && wurf < 25) {
                const QString name = versteckt.takeLast();
                QVERIFY(QFile::rename(f.Bild(name + QStringLiteral(".weg")), f.Bild(name)));
            } else {
                const int n = wuerfeln(12);
                const QString name = n == 11
                                         ? QStringLiteral("bilder_richtige_05.bmp")
                                         : QStringLiteral("%1_re.bmp").arg(n, 2, 10, QChar('0'));
                if (!versteckt.contains(name)) {
                    QVERIFY(QFile::rename(f.Bild(name), f.Bild(name + QStringLiteral(".weg"))));
                    versteckt << name;
                }
            }
        } else if (!edit1->isVisible()) {
            if (start->hasFocus())
                QTest::keyClick(start, Qt::Key_Return);
            else
                QTest::mouseClick(start, Qt::LeftButton);
            serien += Anzahl_Richtige == 0;
        } else {
            const int vorher = Anzahl_Richtige;
            const int loesung = Minuend - Subtrahend;
            bool richtig = false;
            if (wurf < 100) {
                QTest::keyClicks(edit1, QString::number(loesung + 1 + wuerfeln(5)));
            } else if (wurf < 140) {
                QTest::keyClicks(edit1, QStringLiteral("x%1?").arg(wuerfeln(100)));
            } else if (wurf < 170) {
                edit1->clear();
            } else if (wurf < 180) {
                QTest::keyClicks(edit1, QStringLiteral("-1"));
            } else {
                QTest::keyClicks(edit1, QString::number(loesung));
                richtig = true;
            }
            QTest::keyClick(edit1, Qt::Key_Return);
            ++gezaehlt;
            if (richtig) {
                QCOMPARE(Anzahl_Richtige, vorher == 49 ? 0 : vorher + 1);
            } else {
                QCOMPARE(Anzahl_Richtige, vorher);
                QCOMPARE(edit1->text(), QStringLiteral("??"));
            }
        }
        Pruefen(f);
        if (QTest::currentTestFailed()) {
            qWarning("failed at step %d, throw %d", schritt, wurf);
            return;
        }
    }
    const long rss_ende = Rss_kib();
    qInfo("%d answers, %d series started, %lld error boxes; RSS %ld KiB after warm-up, %ld KiB at "
          "the end",
          gezaehlt, serien, qlonglong(f.Meldungen.size()), rss_anfang, rss_ende);
    QVERIFY(!f.Meldungen.isEmpty());
#ifndef __SANITIZE_ADDRESS__
    // Flat memory: no growth beyond what allocator noise explains. (Under
    // AddressSanitizer freed memory is held back on purpose; LeakSanitizer
    // checks there instead.)
    QVERIFY2(rss_ende - rss_anfang < 8 * 1024, "memory grows with every answer");
#endif
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
