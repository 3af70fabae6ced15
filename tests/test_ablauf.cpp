#include "Attrappe.h"
#include "Bildschirme.h"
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
    QCOMPARE(Minuend, Modus == 1 ? Bildnummer : Bildnummer + 10);
}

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
    QCOMPARE(Anzahl_Richtige, 0);
}

void Antworten(TAttrappe& f, const std::string& text)
{
    f.Tippen(text);
    f.Eingabe_Zahl();
}

void Richtig(TAttrappe& f)
{
    Antworten(f, Zahl(Minuend - Subtrahend));
}

// Starts a series and answers right until `anzahl` answers are counted,
// going on with Weiter after every reward.
void Richtig_bis(TAttrappe& f, int anzahl)
{
    f.BtStartClick();
    while (Anzahl_Richtige < anzahl) {
        Richtig(f);
        if (f.Sichtbar.count(Element::BtStart))
            f.BtStartClick();
    }
}

} // namespace

class TestAblauf : public QObject
{
    Q_OBJECT

private slots:
    void init() { Startwerte_setzen(); }

    void Start_zeigt_kleine_Aufgabe();
    void Falsche_Antwort_data();
    void Falsche_Antwort();
    void Richtige_Antwort_bringt_Partner_dann_neues_Paar();
    void Zehnerblock_bei_Minuend_10();
    void Ganze_Reihe();
    void Stop_data();
    void Stop();
    void Aufgabenbild_fehlt();
    void Belohnungsbild_fehlt_data();
    void Belohnungsbild_fehlt();
};

void TestAblauf::Start_zeigt_kleine_Aufgabe()
{
    TSkript skript({7, 3});
    TAttrappe f;
    f.BtStartClick();
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(Modus, 1);
    QCOMPARE(f.Bild, "./bilder/07_re.bmp");
    QCOMPARE(f.Text(Element::Lb3), "7");
    QCOMPARE(f.Text(Element::Lb5), "3");
    QCOMPARE(f.Text(Element::Edit2), "0");
    QVERIFY(!f.Sichtbar.count(Element::Panel1));
}

void TestAblauf::Falsche_Antwort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("eingabe");

    QTest::newRow("empty box") << "" << -1;
    QTest::newRow("-1") << "-1" << -1;
    QTest::newRow("letters") << "vier" << -1;
    QTest::newRow("?? left standing") << "??" << -1;
    QTest::newRow("wrong number") << "5" << 5;
    QTest::newRow("too large for 32 bits") << "4294967300" << -1;
}

void TestAblauf::Falsche_Antwort()
{
    QFETCH(QString, text);
    QFETCH(int, eingabe);

    TSkript skript({7, 3});
    TAttrappe f;
    f.BtStartClick();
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

void TestAblauf::Richtige_Antwort_bringt_Partner_dann_neues_Paar()
{
    TSkript skript({7, 3, 8, 5});
    TAttrappe f;
    f.BtStartClick();

    Antworten(f, "4");
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(Eingabe, 4);
    QCOMPARE(Modus, 2);
    QCOMPARE(f.Text(Element::Lb3), "17");
    QCOMPARE(f.Text(Element::Lb5), "3");
    QCOMPARE(f.Bild, "./bilder/07_re.bmp");
    QVERIFY(f.Sichtbar.count(Element::Panel1));
    QCOMPARE(f.Text(Element::Edit2), "1");
    QCOMPARE(f.Farbe, clBlack);

    Antworten(f, "14");
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(Modus, 1);
    QCOMPARE(f.Text(Element::Lb3), "8");
    QCOMPARE(f.Text(Element::Lb5), "5");
    QCOMPARE(f.Bild, "./bilder/08_re.bmp");
    QVERIFY(!f.Sichtbar.count(Element::Panel1));
    QCOMPARE(f.Text(Element::Edit2), "2");
    QCOMPARE(skript.Zuviel, 0);
}

void TestAblauf::Zehnerblock_bei_Minuend_10()
{
    TSkript skript({10, 4});
    TAttrappe f;
    f.BtStartClick();
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(f.Bild, "./bilder/10_re.bmp");
    QVERIFY(f.Sichtbar.count(Element::Panel1));

    Antworten(f, "6");
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(f.Text(Element::Lb3), "20");
    QVERIFY(f.Sichtbar.count(Element::Panel1));
}

void TestAblauf::Ganze_Reihe()
{
    const std::map<int, std::string> belohnung = {{10, "./bilder/bilder_richtige_05.bmp"},
                                                  {20, "./bilder/bilder_richtige_10.bmp"},
                                                  {30, "./bilder/bilder_richtige_15.bmp"},
                                                  {40, "./bilder/bilder_richtige_20.bmp"}};
    TAttrappe f;
    f.BtStartClick();
    PRUEFEN(Aufgabe_pruefen(f));

    for (int richtig = 1; richtig <= 50; ++richtig) {
        if (richtig % 3 == 0) {
            Antworten(f, Zahl(Minuend - Subtrahend + 1));
            QCOMPARE(f.Text(Element::Edit1), "??");
            QCOMPARE(Anzahl_Richtige, richtig - 1);
            QCOMPARE(f.Angesagt.back(), "Falsch. Noch einmal: " + Worte());
            Antworten(f, "x");
            QCOMPARE(Anzahl_Richtige, richtig - 1);
        }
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
            QCOMPARE(f.Angesagt.back(),
                     "Richtig! " + Zahl(richtig) + " richtig. Aufgabe: " + Worte());
        }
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

    QTest::newRow("from a problem") << 3 << false;
    QTest::newRow("from a reward screen") << 10 << false;
    QTest::newRow("from a problem, start picture broken") << 3 << true;
}

void TestAblauf::Stop()
{
    QFETCH(int, richtige);
    QFETCH(bool, startbild_kaputt);

    TAttrappe f;
    f.BtStartClick();
    while (Anzahl_Richtige < richtige)
        Richtig(f);
    if (startbild_kaputt)
        f.Kaputt.insert(Bild_Start().Pfad());

    if (startbild_kaputt) {
        QVERIFY_THROWS_EXCEPTION(EBildFehler, f.BtStopClick());
        PRUEFEN(Startbild_pruefen(f, ""));
        QCOMPARE(f.Vorgelesen.at(Element::Image1).first, "kein Bild");
    } else {
        f.BtStopClick();
        PRUEFEN(Startbild_pruefen(f, "./bilder/bild_start_Morvelin.bmp"));
        QCOMPARE(f.Vorgelesen.at(Element::BtStart).first, ""); // its own caption
        QCOMPARE(f.Vorgelesen.at(Element::Image1).first, "Morvelin");
    }

    f.BtStartClick();
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(f.Text(Element::Edit2), "0");
}

void TestAblauf::Aufgabenbild_fehlt()
{
    TSkript skript({7, 3});
    TAttrappe f;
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

    QTest::newRow("reward after 10") << 9 << "./bilder/bilder_richtige_05.bmp";
    QTest::newRow("series end after 50") << 49 << "./bilder/bilder_richtige_25.bmp";
}

void TestAblauf::Belohnungsbild_fehlt()
{
    QFETCH(int, vorher);
    QFETCH(QString, bild);

    TAttrappe f;
    Richtig_bis(f, vorher);
    f.Kaputt = {bild.toStdString()};
    f.Tippen(Zahl(Minuend - Subtrahend));
    QVERIFY_THROWS_EXCEPTION(EBildFehler, f.Eingabe_Zahl());

    if (vorher == 49) {
        PRUEFEN(Startbild_pruefen(f, ""));
    } else {
        PRUEFEN(Belohnung_pruefen(f, 10, ""));
    }
    f.Kaputt.clear();
    f.BtStartClick();
    PRUEFEN(Aufgabe_pruefen(f));
    QCOMPARE(Anzahl_Richtige, vorher == 49 ? 0 : 10);
}

QTEST_APPLESS_MAIN(TestAblauf)
#include "test_ablauf.moc"
