// Drives the real window through many answers, with everything a learner or
// a broken picture folder can throw at it, and checks after every step that
// the screen and the exercise agree. MORVELIN_SOAK sets the number of
// answers (default 5000).

#include "Fenster.h"
#include "Namen.h"
#include "Uebung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <fstream>
#include <random>

namespace
{

// Scans the process status line by line for the resident set size; stol skips the blanks after the
// colon and stops at the unit. Where the file or the line is absent the result is -1, so two such
// readings differ by 0.
long Rss_kib()
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::stol(zeile.substr(6));
    return -1;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void Viele_Antworten();

private:
    void Pruefen(const TFenster& f);
};

// Works out from the visible elements alone which of three screens is up: an answer box means a
// problem, the exact reward set means a reward, and anything else has to be the start screen. A
// failed check only leaves this function, so the caller must ask afterwards whether the test has
// failed.
void TestSoak::Pruefen(const TFenster& f)
{
    QVERIFY(Anzahl_Richtige >= 0 && Anzahl_Richtige <= 50);
    const Elemente sichtbar = f.Sichtbare();
    const bool zehner = sichtbar.count(Element::Panel1);
    if (sichtbar.count(Element::Edit1)) {
        // The ten-block stands for the tens of the minuend: with 17 it must show, with 7 it must
        // not.
        QCOMPARE(zehner, Minuend >= 10);
        QCOMPARE(Namen(sichtbar), Namen(Aufgabenbildschirm(zehner)));
        QCOMPARE(f.Text(Element::Lb3), QString::number(Minuend));
        QCOMPARE(f.Text(Element::Lb5), QString::number(Subtrahend));
        QCOMPARE(f.Text(Element::Edit2), QString::number(Anzahl_Richtige));
        QVERIFY(f.Widget(Element::Edit1)->hasFocus());
    } else if (sichtbar == Belohnungsbildschirm) {
        QCOMPARE(f.Text(Element::BtStart), QStringLiteral("Weiter"));
        QCOMPARE(Anzahl_Richtige % 10, 0);
        // Rewards come at 10, 20, 30 and 40 only. The fiftieth right answer sets the count back to
        // 0 and belongs to the start screen.
        QVERIFY(Anzahl_Richtige > 0 && Anzahl_Richtige < 50);
    } else {
        QCOMPARE(Namen(sichtbar), Namen(Startbildschirm));
        QCOMPARE(f.Text(Element::BtStart), QStringLiteral("Start"));
        QCOMPARE(Anzahl_Richtige, 0);
    }
}

void TestSoak::Viele_Antworten()
{
    // A value that is no number reads as 0; the loop below then does not run at all.
    const int antworten = qEnvironmentVariableIsSet("MORVELIN_SOAK")
                              ? qEnvironmentVariableIntValue("MORVELIN_SOAK")
                              : 5000;
    TFenster f;
    f.Oeffnen();
    auto* edit1 = f.Widget<QLineEdit>(Element::Edit1);
    QWidget* start = f.Widget(Element::BtStart);
    QWidget* stop = f.Widget(Element::BtStop);
    QWidget* label3 = f.Widget(Element::Label3);

    // The fixed seed gives the same stream of raw numbers in every run. wuerfeln(n) yields 0 to n
    // - 1, so n must be positive.
    std::mt19937 zufall(20261215);
    auto wuerfeln = [&zufall](int n) { return int(zufall() % uint32_t(n)); };
    QStringList versteckt; // pictures moved away for a while

    // Memory is measured from the end of a warm-up, also in a short run.
    const int aufwaermen = std::min(500, antworten / 4);
    long rss_anfang = Rss_kib();
    int gezaehlt = 0, serien = 0;
    // Counts answers, not steps: clicks on the buttons, the licence and the pictures use up a step
    // without bringing the end nearer.
    for (int schritt = 0; gezaehlt < antworten; ++schritt) {
        if (schritt == aufwaermen)
            rss_anfang = Rss_kib();

        const int wurf = wuerfeln(1000);
        if (wurf < 10) {
            QTest::mouseClick(stop->isVisible() ? stop : start, Qt::LeftButton);
        } else if (wurf < 15) {
            // The close is queued before the click so that an event loop running during the click
            // can carry it out. If the click blocks until the window closes, a close placed after
            // it would never be reached.
            QTimer::singleShot(0, f.Lizenz, [&f] { f.Lizenz->close(); });
            QTest::mouseClick(label3, Qt::LeftButton);
            QVERIFY(!f.Lizenz->isVisible());
            // Activation comes back through the event loop. Until it does, the answer box has no
            // focus and Pruefen would fail.
            QTRY_VERIFY(f.Form1->isActiveWindow());
        } else if (wurf < 35) {
            // A picture goes missing, or comes back.
            if (!versteckt.isEmpty() && wurf < 25) {
                // Throws 15 to 24 bring back the picture hidden last; throws 25 to 34, or any of
                // them while none is hidden, go on to hide one.
                const QString pfad = versteckt.takeLast();
                QVERIFY(QFile::rename(pfad + QStringLiteral(".weg"), pfad));
            } else {
                // 0 to 10 pick a problem picture, 11 the reward picture for 10.
                const int n = wuerfeln(12);
                const QString pfad = f.Bild(n == 11 ? Bild_Belohnung(10) : Bild_Aufgabe(n));
                // A picture already hidden is left alone, since renaming it again would fail for
                // want of the file.
                if (!versteckt.contains(pfad)) {
                    QVERIFY(QFile::rename(pfad, pfad + QStringLiteral(".weg")));
                    versteckt << pfad;
                }
            }
        } else if (!edit1->isVisible()) {
            if (start->hasFocus())
                QTest::keyClick(start, Qt::Key_Return);
            else
                QTest::mouseClick(start, Qt::LeftButton);
            // Judged after the press: a count of 0 means a new series, while going on from a
            // reward at 20 leaves 20 and adds nothing.
            serien += Anzahl_Richtige == 0;
        } else {
            // Count and solution are read before typing, because a right answer replaces the
            // problem and its numbers.
            const int vorher = Anzahl_Richtige;
            const int loesung = Minuend - Subtrahend;
            bool richtig = false;
            if (wurf < 100) {
                // The offset is 1 to 5, so the answer can never be right by chance: for 7 - 3 it
                // types 5 to 9.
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
                // No step clears these marks before the next answer is typed, so the script relies
                // on typing to replace them.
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
    // Over a long run the script always meets a missing picture.
    if (antworten >= 1000)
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
