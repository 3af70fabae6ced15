/*
 * Plays the whole exercise without a window: the tests press Start, Stop and the answer key on a
 * TAttrappe, then compare what it recorded (visible elements, sizes, texts, picture, focus, spoken
 * words, reported events) with what is expected. The current problem and the count live in globals
 * such as Minuend, Subtrahend, Modus and Anzahl_Richtige, which the exercise changes and the
 * helpers read. Where a test needs known problems, a TSkript supplies the draws and has to exist
 * before the click that makes them. The checking helpers contain QCOMPARE, which on failure
 * returns from the helper alone, so tests call them through PRUEFEN to stop as well.
 */
#include "Attrappe.h"
#include "Namen.h"
#include "Pruefen.h"
#include "Skript.h"
#include "Uebung.h"

#include <QtTest>

namespace
{

std::string Zahl(int32_t z)
{
    return std::to_string(z);
}

// The problem shown, as a screen reader says it.
std::string Worte()
{
    return Zahl(Minuend) + " minus " + Zahl(Subtrahend);
}

void Aufgabe_pruefen(const TAttrappe& f)
{
    // The size of the minuend decides about the block, not the mode: 10 - 4 is the small problem
    // of its pair and shows the block already.
    QCOMPARE(Namen(f.Sichtbar), Namen(Aufgabenbildschirm(Minuend >= 10)));
    QCOMPARE(f.Breite, 300);
    QCOMPARE(f.Hoehe, 145);
    QCOMPARE(f.Bild, Bild_Aufgabe(Bildnummer).Pfad());
    QCOMPARE(f.Vorgelesen.at(Element::Image1).first, Zahl(Bildnummer) + " Plättchen");
    QCOMPARE(f.Text(Element::Label4), "Kleine Aufgabe!");
    QCOMPARE(f.Text(Element::Label2), "Große Aufgabe!");
    QCOMPARE(f.Text(Element::Lb3), Zahl(Minuend));
    QCOMPARE(f.Text(Element::Lb4), "-");
    QCOMPARE(f.Text(Element::Lb5), Zahl(Subtrahend));
    QCOMPARE(f.Text(Element::Lb6), "=");
    QCOMPARE(f.Text(Element::Edit1), "?");
    QVERIFY(f.Markiert);
    QCOMPARE(f.Fokus, Element::Edit1);
    QCOMPARE(f.Text(Element::Edit2), Zahl(Anzahl_Richtige));
    QCOMPARE(f.Vorgelesen.at(Element::Edit1).first, "Aufgabe: " + Worte());
    // The pair's invariants.
    QVERIFY(Subtrahend >= 0 && Subtrahend <= Bildnummer && Bildnummer <= 10);
    // Both problems of a pair share one picture and one subtrahend. With picture 7 and subtrahend
    // 3, mode 1 asks 7 - 3 and mode 2 asks 17 - 3.
    QCOMPARE(Minuend, Modus == 1 ? Bildnummer : Bildnummer + 10);
}

// An empty `bild` stands for a reward picture that failed to load. The rest of the screen must be
// the same as with a picture; just the words read for Image1 change to "kein Bild".
void Belohnung_pruefen(const TAttrappe& f, int anzahl, const std::string& bild)
{
    QCOMPARE(Namen(f.Sichtbar), Namen(Belohnungsbildschirm));
    QCOMPARE(f.Breite, 400);
    QCOMPARE(f.Hoehe, 220);
    QCOMPARE(f.Bild, bild);
    QCOMPARE(f.Vorgelesen.at(Element::Image1).first,
             bild.empty() ? "kein Bild" : Zahl(anzahl) + " richtig!");
    QCOMPARE(f.Text(Element::BtStart), "Weiter");
    QCOMPARE(f.Fokus, Element::BtStart);
    // The count survives the reward screen, because Weiter carries on from it.
    QCOMPARE(Anzahl_Richtige, anzahl);
    QCOMPARE(f.Text(Element::Edit2), Zahl(anzahl));
}

// The start screen, also at the end of a series; Start has the focus.
void Startbild_pruefen(const TAttrappe& f, const std::string& bild)
{
    QCOMPARE(Namen(f.Sichtbar), Namen(Startbildschirm));
    QCOMPARE(f.Breite, 400);
    QCOMPARE(f.Hoehe, 220);
    QCOMPARE(f.Bild, bild);
    QCOMPARE(f.Text(Element::BtStart), "Start");
    QCOMPARE(f.Fokus, Element::BtStart);
    // Back on the start screen the count is 0 even right after the fiftieth answer. What is read
    // out for the picture is left to the callers, since it differs: "Morvelin" after Stop, "50
    // richtig!" after a complete series.
    QCOMPARE(Anzahl_Richtige, 0);
}

// Types first, then confirms, since Eingabe_Zahl judges what stands in the box. An EBildFehler
// from loading the next picture passes through to the caller.
void Antworten(TAttrappe& f, const std::string& text)
{
    f.Tippen(text);
    f.Eingabe_Zahl();
}

// Works out the answer from the globals at the moment of the call, so it fits whichever problem is
// current, including one that a wrong answer left standing.
void Richtig(TAttrappe& f)
{
    Antworten(f, Zahl(Minuend - Subtrahend));
}

// Starts a series and answers right until `anzahl` answers are counted,
// going on with Weiter after every reward.
void Richtig_bis(TAttrappe& f, int anzahl)
{
    // `anzahl` must stay below 50: the fiftieth right answer sets the count back to 0, so the loop
    // would not see 50 and would run on. With a multiple of ten it stops at the problem after
    // Weiter, not on the reward screen.
    f.BtStartClick();
    while (Anzahl_Richtige < anzahl) {
        Richtig(f);
        // The start button is hidden while a problem is shown, so its being visible means that a
        // reward is waiting for Weiter.
        if (f.Sichtbar.count(Element::BtStart))
            f.BtStartClick();
    }
}

} // namespace

class TestAblauf : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as before each test without rows. The
    // globals outlive a row, so without it a row would begin with the count and problem of the one
    // before.
    void init() { Startwerte_setzen(); }

    void Aufgabe_gezeigt_data();
    void Aufgabe_gezeigt();
    void Falsche_Antwort_data();
    void Falsche_Antwort();
    void Ganze_Reihe();
    void Stop_data();
    void Stop();
    void Aufgabenbild_fehlt();
    void Belohnungsbild_fehlt_data();
    void Belohnungsbild_fehlt();
    void Berichtet_data();
    void Berichtet();
    void Fortgesetzt_data();
    void Fortgesetzt();
};

void TestAblauf::Aufgabe_gezeigt_data()
{
    // The draws in order, picture number first and then subtrahend. A big partner needs no draws
    // of its own, which is why one pair of numbers serves two problems.
    QTest::addColumn<QList<int>>("ziehungen");
    QTest::addColumn<QStringList>("antworten"); // all right, after Start
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("lb3");
    QTest::addColumn<QString>("lb5");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<bool>("zehnerblock");

    QTest::newRow("Start: 7 - 3") << QList<int>{7, 3} << QStringList{} << 1 << "7"
                                  << "3"
                                  << "./bilder/07_re.bmp" << false;
    QTest::newRow("right: its partner 17 - 3") << QList<int>{7, 3} << QStringList{"4"} << 2 << "17"
                                               << "3"
                                               << "./bilder/07_re.bmp" << true;
    // The answers are 7 - 3 = 4 and 17 - 3 = 14. The second one completes the pair, so the next
    // two draws, 8 and 5, make the new small problem.
    QTest::newRow("right again: a new pair 8 - 5")
        << QList<int>{7, 3, 8, 5} << QStringList{"4", "14"} << 1 << "8"
        << "5"
        << "./bilder/08_re.bmp" << false;
    QTest::newRow("Start: 10 - 4, the block already")
        << QList<int>{10, 4} << QStringList{} << 1 << "10"
        << "4"
        << "./bilder/10_re.bmp" << true;
    QTest::newRow("right: its partner 20 - 4") << QList<int>{10, 4} << QStringList{"6"} << 2 << "20"
                                               << "4"
                                               << "./bilder/10_re.bmp" << true;
}

void TestAblauf::Aufgabe_gezeigt()
{
    QFETCH(QList<int>, ziehungen);
    QFETCH(QStringList, antworten);
    QFETCH(int, modus);
    QFETCH(QString, lb3);
    QFETCH(QString, lb5);
    QFETCH(QString, bild);
    QFETCH(bool, zehnerblock);

    TSkript skript({ziehungen.begin(), ziehungen.end()});
    TAttrappe f;
    f.BtStartClick();
    for (const QString& antwort : antworten) {
        f.Schriftfarbe(Element::Edit1, clRed); // the next problem sets it back to black
        Antworten(f, antwort.toStdString());
        QCOMPARE(Eingabe, antwort.toInt());
        QCOMPARE(f.Farbe, clBlack);
    }

    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(Modus, modus);
    QCOMPARE(f.Text(Element::Lb3), lb3.toStdString());
    QCOMPARE(f.Text(Element::Lb5), lb5.toStdString());
    QCOMPARE(f.Bild, bild.toStdString());
    QCOMPARE(f.Sichtbar.count(Element::Panel1) == 1, zehnerblock);
    // Each answer in a row is right, so the count equals their number.
    QCOMPARE(f.Text(Element::Edit2), Zahl(int(antworten.size())));
    // The problems shown must have been made from the listed draws, with none beyond them.
    QCOMPARE(skript.Zuviel, 0);
}

void TestAblauf::Falsche_Antwort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("eingabe");

    QTest::newRow("empty box") << "" << -1;
    QTest::newRow("-1") << "-1" << -1;
    QTest::newRow("letters") << "vier" << -1;
    QTest::newRow("?? left standing") << "??" << -1;
    // 5 is a readable number, so Eingabe keeps it although 7 - 3 is 4. Text that cannot be read as
    // a number gives -1, the same value as a typed "-1".
    QTest::newRow("wrong number") << "5" << 5;
    // This is 2 to the power of 32, plus 4. Cut down to 32 bits it would become 4, the right
    // answer to 7 - 3, and be counted.
    QTest::newRow("too large for 32 bits") << "4294967300" << -1;
}

void TestAblauf::Falsche_Antwort()
{
    QFETCH(QString, text);
    QFETCH(int, eingabe);

    TSkript skript({7, 3});
    TAttrappe f;
    f.BtStartClick();
    // Taken after Start has loaded the problem's picture, so that the later comparison shows that
    // a wrong answer loads nothing again.
    const int ladungen = f.Ladungen;
    Antworten(f, text.toStdString());

    QCOMPARE(Eingabe, eingabe);
    QCOMPARE(f.Text(Element::Edit1), "??");
    QVERIFY(f.Markiert);
    QCOMPARE(Anzahl_Richtige, 0);
    QCOMPARE(f.Text(Element::Edit2), "0");
    QCOMPARE(Minuend, 7);
    QCOMPARE(Subtrahend, 3);
    QCOMPARE(f.Ladungen, ladungen);
    QCOMPARE(Namen(f.Sichtbar), Namen(Aufgabenbildschirm(false)));

    // The same problem is answered again, over the selected "??".
    Antworten(f, "4");
    QCOMPARE(Anzahl_Richtige, 1);
}

// Runs a complete series of fifty with unscripted draws, so the checks rest on relations between
// one problem and the next instead of fixed numbers. Odd answers solve the small problem of a
// pair, even ones its big partner.
void TestAblauf::Ganze_Reihe()
{
    const std::map<int, std::string> belohnung = {{10, "./bilder/bilder_richtige_05.bmp"},
                                                  {20, "./bilder/bilder_richtige_10.bmp"},
                                                  {30, "./bilder/bilder_richtige_15.bmp"},
                                                  {40, "./bilder/bilder_richtige_20.bmp"}};
    TAttrappe f;
    f.BtStartClick();
    PRUEFEN(Aufgabe_pruefen(f));

    // `richtig` is the count expected once this round's right answer is in; before that the count
    // is `richtig - 1`.
    for (int richtig = 1; richtig <= 50; ++richtig) {
        // Every third round first gives a number that is one too high and then a text that is no
        // number. Neither may move the count or change the problem, so the right answer after them
        // must still be accepted.
        if (richtig % 3 == 0) {
            Antworten(f, Zahl(Minuend - Subtrahend + 1));
            QCOMPARE(f.Text(Element::Edit1), "??");
            QCOMPARE(Anzahl_Richtige, richtig - 1);
            QCOMPARE(f.Angesagt.back(), "Falsch. Noch einmal: " + Worte());
            Antworten(f, "x");
            QCOMPARE(Anzahl_Richtige, richtig - 1);
        }
        // Copied before the answer, because answering replaces the globals with the next problem.
        const int32_t modus = Modus, bild = Bildnummer, minuend = Minuend, subtrahend = Subtrahend;
        const size_t ansagen = f.Angesagt.size();
        Richtig(f);

        if (richtig % 10 == 0) {
            // The focus moves to the button, which says the picture's message.
            QCOMPARE(f.Angesagt.size(), ansagen);
            QCOMPARE(f.Vorgelesen.at(Element::BtStart).first,
                     richtig == 50 ? "50 richtig! Geschafft! Die Reihe ist fertig. Start"
                                   : Zahl(richtig) + " richtig! Super! Weiter so! Weiter");
        } else {
            // Worte() is evaluated after the answer and so names the new problem. After the first
            // answer to 7 - 3 the words are "Richtig! 1 richtig. Aufgabe: 17 minus 3".
            QCOMPARE(f.Angesagt.back(),
                     "Richtig! " + Zahl(richtig) + " richtig. Aufgabe: " + Worte());
        }
        // Fifty has to be tested before the multiples of ten, being one itself: it ends the series
        // on the start screen, and `belohnung` has no entry for it, so at() would throw.
        if (richtig == 50) {
            PRUEFEN(Startbild_pruefen(f, "./bilder/bilder_richtige_25.bmp"));
            QCOMPARE(f.Vorgelesen.at(Element::Image1),
                     std::make_pair(std::string("50 richtig!"),
                                    std::string("Geschafft! Die Reihe ist fertig.")));
        } else if (richtig % 10 == 0) {
            QCOMPARE(modus, 2); // every block ends on a big partner
            PRUEFEN(Belohnung_pruefen(f, richtig, belohnung.at(richtig)));
            f.BtStartClick();
            PRUEFEN(Aufgabe_pruefen(f));
            QCOMPARE(Modus, 1);
            QCOMPARE(f.Text(Element::Edit2), Zahl(richtig));
        } else {
            PRUEFEN(Aufgabe_pruefen(f));
            QCOMPARE(Anzahl_Richtige, richtig);
            // After a small problem the partner follows from the copied values: minuend 7 becomes
            // 17, with picture and subtrahend unchanged. After a big one a new pair is drawn, so
            // just its mode can be foretold.
            if (modus == 1) {
                QCOMPARE(Modus, 2);
                QCOMPARE(Bildnummer, bild);
                QCOMPARE(Minuend, minuend + 10);
                QCOMPARE(Subtrahend, subtrahend);
            } else {
                QCOMPARE(Modus, 1);
            }
        }
    }

    // The next series starts from 0.
    f.BtStartClick();
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(f.Text(Element::Edit2), "0");
}

void TestAblauf::Stop_data()
{
    QTest::addColumn<int>("richtige");
    QTest::addColumn<bool>("startbild_kaputt");
    QTest::addColumn<QString>("bild");         // what the start screen shows
    QTest::addColumn<QString>("bild_gelesen"); // what a screen reader hears of it

    QTest::newRow("from a problem") << 3 << false << "./bilder/bild_start_Morvelin.bmp"
                                    << "Morvelin";
    QTest::newRow("from a reward screen") << 10 << false << "./bilder/bild_start_Morvelin.bmp"
                                          << "Morvelin";
    QTest::newRow("from a problem, start picture broken") << 3 << true << ""
                                                          << "kein Bild";
}

void TestAblauf::Stop()
{
    QFETCH(int, richtige);
    QFETCH(bool, startbild_kaputt);
    QFETCH(QString, bild);
    QFETCH(QString, bild_gelesen);

    TAttrappe f;
    f.BtStartClick();
    // Leaves a reward screen standing, unlike Richtig_bis. With 10 the loop ends on the reward,
    // and Stop is then pressed from there.
    while (Anzahl_Richtige < richtige)
        Richtig(f);
    // Broken only now, so that the failure belongs to Stop and not to the way there.
    if (startbild_kaputt)
        f.Kaputt.insert(Bild_Start().Pfad());

    bool fehler = false;
    try {
        f.BtStopClick();
    } catch (const EBildFehler&) {
        fehler = true;
    }
    // The load error must reach the caller, and yet the start screen has to be complete: elements,
    // size, focus and a count of 0, with no picture in the box.
    QCOMPARE(fehler, startbild_kaputt);
    PRUEFEN(Startbild_pruefen(f, bild.toStdString()));
    QCOMPARE(f.Vorgelesen.at(Element::Image1).first, bild_gelesen.toStdString());
    QCOMPARE(f.Vorgelesen.at(Element::BtStart).first, ""); // its own caption

    f.BtStartClick();
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(f.Text(Element::Edit2), "0");
}

void TestAblauf::Aufgabenbild_fehlt()
{
    TSkript skript({7, 3});
    TAttrappe f;
    // The partner 17 - 3 uses the same picture file, so this one entry makes two loads fail.
    f.Kaputt = {"./bilder/07_re.bmp"};

    try {
        f.BtStartClick();
        QFAIL("no error for a broken picture");
    } catch (const EBildFehler& fehler) {
        QCOMPARE(fehler.what(), "Bitmap ist ungültig");
    }
    // The screen shows the problem that is checked, without a stale picture.
    QCOMPARE(f.Bild, "");
    QCOMPARE(f.Vorgelesen.at(Element::Image1).first, "kein Bild");
    QCOMPARE(f.Text(Element::Lb3), "7");
    QCOMPARE(f.Text(Element::Lb5), "3");
    QCOMPARE(f.Text(Element::Edit1), "?");
    QVERIFY(f.Markiert);
    QCOMPARE(f.Text(Element::Edit2), "0");

    // The answer to what is shown counts; the partner's load fails the same way.
    f.Tippen("4");
    // Tippen stands outside the macro, so that the error has to come from Eingabe_Zahl. The answer
    // is counted and the partner set up although the exception leaves the call.
    QVERIFY_THROWS_EXCEPTION(EBildFehler, f.Eingabe_Zahl());
    QCOMPARE(Anzahl_Richtige, 1);
    QCOMPARE(f.Text(Element::Lb3), "17");
    QCOMPARE(f.Text(Element::Edit1), "?");
    QCOMPARE(f.Farbe, clBlack);
    QVERIFY(f.Sichtbar.count(Element::Panel1));

    // Once the picture is back, nothing of the failure lingers.
    f.Kaputt.clear();
    Antworten(f, "14");
    QCOMPARE(Anzahl_Richtige, 2);
}

void TestAblauf::Belohnungsbild_fehlt_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<bool>("reihe_fertig"); // the start screen, else the reward screen
    QTest::addColumn<int>("danach");        // the count the next problem starts from

    // The ninth answer leads to the tenth and its reward, after which the series goes on from 10.
    // The forty-ninth leads to the fiftieth, after which Start begins again from 0.
    QTest::newRow("reward after 10") << 9 << "./bilder/bilder_richtige_05.bmp" << false << 10;
    QTest::newRow("series end after 50") << 49 << "./bilder/bilder_richtige_25.bmp" << true << 0;
}

void TestAblauf::Belohnungsbild_fehlt()
{
    QFETCH(int, vorher);
    QFETCH(QString, bild);
    QFETCH(bool, reihe_fertig);
    QFETCH(int, danach);

    TAttrappe f;
    Richtig_bis(f, vorher);
    // Set after Richtig_bis, just before the answer whose picture is to fail.
    f.Kaputt = {bild.toStdString()};
    f.Tippen(Zahl(Minuend - Subtrahend));
    QVERIFY_THROWS_EXCEPTION(EBildFehler, f.Eingabe_Zahl());

    // PRUEFEN expands to a single do-while statement, so it can stand in a branch without braces,
    // and its return ends this test.
    if (reihe_fertig)
        PRUEFEN(Startbild_pruefen(f, ""));
    else
        PRUEFEN(Belohnung_pruefen(f, vorher + 1, ""));
    f.Kaputt.clear();
    f.BtStartClick();
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(Anzahl_Richtige, danach);
}

void TestAblauf::Berichtet_data()
{
    // A script of the learner's steps: S Start or Weiter, r a right answer
    // (r9: nine), f the wrong "elf", x Stop. The first pair is 7 - 3, every
    // later one 6 - 2.
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QStringList>("zuletzt"); // the last events told

    QTest::newRow("Start: a new series, its problem")
        << "S" << QStringList{"begonnen neu 0", "gezeigt 7 - 3 klein Bild 7 bei 0"};
    QTest::newRow("a wrong answer, as typed: the same problem")
        << "S f" << QStringList{"gezeigt 7 - 3 klein Bild 7 bei 0", "7 - 3 klein \"elf\" falsch 0"};
    QTest::newRow("right, then its big partner")
        << "S r r"
        << QStringList{"7 - 3 klein \"4\" richtig 1", "gezeigt 17 - 3 gross Bild 7 bei 1",
                       "17 - 3 gross \"14\" richtig 2", "gezeigt 6 - 2 klein Bild 6 bei 2"};
    QTest::newRow("wrong at the big partner: the count stays")
        << "S r f" << QStringList{"17 - 3 gross \"elf\" falsch 1"};
    // The nine answers stop short of the reward and leave the fifth pair's partner, 16 - 2, on the
    // screen. The single r after them is the tenth answer, so one "r9 r" makes a block of ten, and
    // S then has to press Weiter.
    QTest::newRow("the tenth: a reward follows, no problem")
        << "S r9 r"
        << QStringList{"gezeigt 16 - 2 gross Bild 6 bei 9",
                       "16 - 2 gross \"14\" richtig 10 belohnung"};
    QTest::newRow("Weiter: the count carries over")
        << "S r9 r S" << QStringList{"begonnen weiter 10", "gezeigt 6 - 2 klein Bild 6 bei 10"};
    QTest::newRow("the fiftieth: the series complete")
        << "S r9 r S r9 r S r9 r S r9 r S r9 r"
        << QStringList{"16 - 2 gross \"14\" richtig 50 fertig"};
    QTest::newRow("Start after fifty: a new series")
        << "S r9 r S r9 r S r9 r S r9 r S r9 r S"
        << QStringList{"begonnen neu 0", "gezeigt 6 - 2 klein Bild 6 bei 0"};
    QTest::newRow("Stop from a problem") << "S r r r x" << QStringList{"abgebrochen 3"};
    QTest::newRow("Stop from a reward") << "S r9 r x" << QStringList{"abgebrochen 10"};
    QTest::newRow("Start after Stop: a new series")
        << "S r r r x S"
        << QStringList{"abgebrochen 3", "begonnen neu 0", "gezeigt 6 - 2 klein Bild 6 bei 0"};
}

void TestAblauf::Berichtet()
{
    QFETCH(QString, schritte);
    QFETCH(QStringList, zuletzt);

    // The two listed draws give 7 - 3. Later ones come from the function, which returns 6 when n
    // is 11, the draw of a picture from 0 to 10, and 2 otherwise, hence 6 - 2.
    TSkript skript({7, 3}, [](int32_t n) { return n == 11 ? 6 : 2; });
    TAttrappe f;
    for (const QString& schritt : schritte.split(' ')) {
        if (schritt == "S")
            f.BtStartClick();
        else if (schritt == "f")
            Antworten(f, "elf");
        else if (schritt == "x")
            f.BtStopClick();
        else
            for (int i = 0; i < (schritt == "r" ? 1 : schritt.mid(1).toInt()); ++i)
                Richtig(f);
    }
    QStringList berichtet;
    for (const std::string& b : f.Berichtet)
        berichtet << QString::fromStdString(b);
    // Compares just the end of the events, as many as the row lists, so a row can leave out what
    // happened earlier.
    QCOMPARE(berichtet.mid(berichtet.size() - zuletzt.size()), zuletzt);
}

void TestAblauf::Fortgesetzt_data()
{
    QTest::addColumn<int>("bild");
    QTest::addColumn<int>("subtrahend");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("belohnung");
    QTest::addColumn<QString>("aufgabe"); // what is shown: "7 - 3", "Weiter", or nothing

    // The count alone tells which problem of the pair is due: even means the small one, odd the
    // big one. Picture 7 and subtrahend 3 give 7 - 3 at 4 and 17 - 3 at 5.
    QTest::newRow("a small problem at 4") << 7 << 3 << 4 << false << "7 - 3";
    QTest::newRow("its big partner at 5") << 7 << 3 << 5 << false << "17 - 3";
    QTest::newRow("0 - 0 at 0") << 0 << 0 << 0 << false << "0 - 0";
    QTest::newRow("20 - 4 at 49") << 10 << 4 << 49 << false << "20 - 4";
    // Ten can mean the reward screen or the first problem after it; the flag tells them apart.
    QTest::newRow("after Weiter at 10") << 6 << 2 << 10 << false << "6 - 2";
    QTest::newRow("the reward at 20") << 0 << 0 << 20 << true << "Weiter";
    QTest::newRow("no series at 50") << 7 << 3 << 50 << false << "";
    QTest::newRow("no count below 0") << 7 << 3 << -1 << false << "";
    QTest::newRow("no subtrahend above the picture") << 3 << 4 << 2 << false << "";
    QTest::newRow("no picture 11") << 11 << 3 << 2 << false << "";
    // A reward belongs to a full ten inside the series. 15 is no multiple of ten, at 0 nothing has
    // been earned, and 50 is the end of the series.
    QTest::newRow("no reward at 15") << 0 << 0 << 15 << true << "";
    QTest::newRow("no reward at 50") << 0 << 0 << 50 << true << "";
    QTest::newRow("no reward at 0") << 0 << 0 << 0 << true << "";
}

void TestAblauf::Fortgesetzt()
{
    QFETCH(int, bild);
    QFETCH(int, subtrahend);
    QFETCH(int, anzahl);
    QFETCH(bool, belohnung);
    QFETCH(QString, aufgabe);

    // No draws are listed, so a new pair is 6 - 2 from the start. A resumed problem has to come
    // from the values passed in.
    TSkript skript({}, [](int32_t n) { return n == 11 ? 6 : 2; });
    TAttrappe f;
    const bool fortgesetzt = f.Reihe_fortsetzen({bild, subtrahend, anzahl, belohnung});
    QCOMPARE(fortgesetzt, !aufgabe.isEmpty());
    // A refused state must leave everything untouched, since the caller then still has the normal
    // start screen in front of it.
    if (!fortgesetzt) {
        // Nothing changed: the start screen, the count, nothing told.
        QCOMPARE(Namen(f.Sichtbar), Namen(Startbildschirm));
        QCOMPARE(Anzahl_Richtige, 0);
        QVERIFY(f.Berichtet.empty());
        return;
    }
    QCOMPARE(f.Berichtet.front(), "begonnen fortgesetzt " + Zahl(anzahl));
    // Resuming on a reward reports no problem, so Weiter's event comes second in the list, at
    // index 1.
    QCOMPARE(f.Berichtet.size(), belohnung ? 1u : 2u); // and the problem shown
    if (belohnung) {
        PRUEFEN(Belohnung_pruefen(f, anzahl, Bild_Belohnung(anzahl).Pfad()));
        f.BtStartClick();
        QCOMPARE(f.Berichtet.at(1), "begonnen weiter " + Zahl(anzahl));
        PRUEFEN(Aufgabe_pruefen(f));
        return;
    }
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(QString::fromStdString(Zahl(Minuend) + " - " + Zahl(Subtrahend)), aufgabe);
    QCOMPARE(f.Berichtet.back(), "gezeigt " + aufgabe.toStdString() +
                                     (anzahl % 2 ? " gross" : " klein") + " Bild " + Zahl(bild) +
                                     " bei " + Zahl(anzahl));
    // The series goes on from there: the partner after a small problem, a
    // new pair after a big one.
    Richtig(f);
    // The answer to 20 - 4 is the fiftieth and sets the count back to 0, so the comparison with
    // `anzahl + 1` below would not hold.
    if (anzahl == 49) {
        QCOMPARE(f.Berichtet.back(), "20 - 4 gross \"16\" richtig 50 fertig");
        return;
    }
    QCOMPARE(Anzahl_Richtige, anzahl + 1);
    // After an even count the partner is due, 7 becoming 17. After an odd one the new pair comes
    // from the function above, with minuend 6.
    if (anzahl % 2 == 0)
        QCOMPARE(Minuend, bild + 10);
    else
        QCOMPARE(Minuend, 6);
}

// Creates no application object, so nothing these tests use may need widgets or an event loop. The
// moc file is included afterwards because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_APPLESS_MAIN(TestAblauf)
#include "test_ablauf.moc"
