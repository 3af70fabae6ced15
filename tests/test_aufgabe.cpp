/*
 * Checks the parts below the window: how a problem is made from random draws, whether those draws
 * are fair, how typed text becomes a number, and which picture belongs to which moment. The
 * problem tests put a TSkript in place of chance, set Modus and read the result from the globals.
 * The generator tests draw from Random itself and judge the counts. The rest needs no state and
 * compares tables of expected results.
 */
#include "Bilder.h"
#include "Skript.h"
#include "Uebung.h"
#include "Zahl.h"
#include "Zufall.h"

#include <QtTest>

using Zahlen = std::vector<int32_t>;
Q_DECLARE_METATYPE(Zahlen)

class TestAufgabe : public QObject
{
    Q_OBJECT

private slots:
    void Paar_data();
    void Paar();
    void Anderer_Modus_aendert_nichts();
    void Random_gleichverteilt_data();
    void Random_gleichverteilt();
    void Random_unabhaengig();
    void Randomize_streut();
    void StrToInt_liest_data();
    void StrToInt_liest();
    void Bilder_data();
    void Bilder();
};

void TestAufgabe::Paar_data()
{
    QTest::addColumn<Zahlen>("ziehungen");
    // The limits asked for, one for each draw: 11 for the picture, 0 to 10, then one more than the
    // picture's number, so 7 gives 8 and the subtrahend can reach 7.
    QTest::addColumn<Zahlen>("bereiche");
    QTest::addColumn<int>("bild");
    QTest::addColumn<int>("subtrahend");

    QTest::newRow("7 - 3, no second draw") << Zahlen{7, 3} << Zahlen{11, 8} << 7 << 3;
    // A trivial draw is repeated once and the second result stands, whatever it is. Here picture 0
    // is drawn again from 11, then subtrahend 0 again from 1.
    QTest::newRow("0 - 0: both picture draws 0")
        << Zahlen{0, 0, 0, 0} << Zahlen{11, 11, 1, 1} << 0 << 0;
    QTest::newRow("picture 0 redrawn to 5") << Zahlen{0, 5, 2} << Zahlen{11, 11, 6} << 5 << 2;
    // With minuend 1 the subtrahend can only be 0 or 1, and both are trivial, so the second draw
    // always takes place.
    QTest::newRow("1 - 0: minuend 1 always redraws")
        << Zahlen{1, 1, 0} << Zahlen{11, 2, 2} << 1 << 0;
    QTest::newRow("1 - 1: second trivial draw stands")
        << Zahlen{1, 0, 1} << Zahlen{11, 2, 2} << 1 << 1;
    QTest::newRow("10 - 4") << Zahlen{10, 4} << Zahlen{11, 11} << 10 << 4;
    // A difference of 0 counts as trivial, just as a subtrahend of 0 does in the next row.
    QTest::newRow("7 - 7: second draw stands") << Zahlen{7, 7, 7} << Zahlen{11, 8, 8} << 7 << 7;
    QTest::newRow("7 - 0 redrawn to 7 - 2") << Zahlen{7, 0, 2} << Zahlen{11, 8, 8} << 7 << 2;
}

void TestAufgabe::Paar()
{
    QFETCH(Zahlen, ziehungen);
    QFETCH(Zahlen, bereiche);
    QFETCH(int, bild);
    QFETCH(int, subtrahend);

    TSkript skript({ziehungen.begin(), ziehungen.end()});
    Modus = 1;
    Aufgabe_erzeugen();
    QCOMPARE(skript.Bereiche, bereiche);
    QCOMPARE(skript.Zuviel, 0);
    QCOMPARE(Bildnummer, bild);
    QCOMPARE(Minuend, bild);
    QCOMPARE(Subtrahend, subtrahend);

    // Modus 2 builds on the pair that Modus 1 left in the globals, 7 - 3 becoming 17 - 3, so the
    // order of the two calls matters.
    Modus = 2;
    Aufgabe_erzeugen();
    QCOMPARE(skript.Bereiche.size(), bereiche.size()); // the partner draws nothing
    QCOMPARE(Bildnummer, bild);
    QCOMPARE(Minuend, bild + 10);
    QCOMPARE(Subtrahend, subtrahend);
}

void TestAufgabe::Anderer_Modus_aendert_nichts()
{
    TSkript skript({});
    Bildnummer = 4;
    Minuend = 14;
    Subtrahend = 2;
    for (int32_t modus : {0, 3, -1}) {
        Modus = modus;
        Aufgabe_erzeugen();
        QCOMPARE(Bildnummer, 4);
        QCOMPARE(Minuend, 14);
        QCOMPARE(Subtrahend, 2);
    }
    QVERIFY(skript.Bereiche.empty());
}

// Pearson's chi-square over the draws of Random(n) against a uniform
// distribution, at the 0.1 % level: a generator that favours or leaves out a
// value, or is off by one at an end, fails. Unseeded, the generator starts
// from its fixed seed, so the test is repeatable.
void TestAufgabe::Random_gleichverteilt_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("grenze"); // chi-square for n - 1 degrees of freedom, p = 0.001
    QTest::newRow("Random(2)") << 2 << 10.83;
    QTest::newRow("Random(6)") << 6 << 20.52;
    QTest::newRow("Random(11)") << 11 << 29.59;
}

void TestAufgabe::Random_gleichverteilt()
{
    QFETCH(int, n);
    QFETCH(double, grenze);
    // Each value is expected 10000 times whatever n is, which gives the constant in the sum below.
    // A value met 10100 times adds 100 * 100 / 10000 = 1.
    const int runden = 10000 * n;
    std::vector<int> haeufigkeit(static_cast<size_t>(n));
    for (int i = 0; i < runden; ++i) {
        const int32_t z = Random(n);
        QVERIFY(z >= 0 && z < n);
        ++haeufigkeit[size_t(z)];
    }
    double chi2 = 0;
    for (int h : haeufigkeit)
        chi2 += (h - 10000.0) * (h - 10000.0) / 10000.0;
    QVERIFY2(chi2 < grenze, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));
    QCOMPARE(Random(1), 0);
}

// Consecutive draws, as a picture and its subtrahend are, independent of each
// other: chi-square over the 121 pairs of Random(11), 120 degrees of freedom.
void TestAufgabe::Random_unabhaengig()
{
    constexpr int n = 11;
    constexpr int paare = 121000;
    std::vector<int> haeufigkeit(n * n);
    for (int i = 0; i < paare; ++i) {
        // Drawn in a statement of its own, so a is surely the earlier of the two. The pair (7, 3)
        // then lands in cell 7 * 11 + 3 = 80, and no two pairs share one.
        const int32_t a = Random(n);
        ++haeufigkeit[size_t(a * n + Random(n))];
    }
    double chi2 = 0;
    for (int h : haeufigkeit)
        chi2 += (h - 1000.0) * (h - 1000.0) / 1000.0;
    QVERIFY2(chi2 < 173.6, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));
}

void TestAufgabe::Randomize_streut()
{
    // Two seedings from the clock give different sequences.
    auto folge = [] {
        Randomize();
        std::vector<int32_t> f;
        // Twenty draws out of 1000 values make an equal run by chance practically impossible.
        for (int i = 0; i < 20; ++i)
            f.push_back(Random(1000));
        return f;
    };
    const auto erste = folge();
    // The second seeding comes once the clock has moved on.
    const auto gesaet = std::chrono::high_resolution_clock::now();
    // Spins until the clock shows a new value; two seedings within one tick could otherwise be
    // alike.
    while (std::chrono::high_resolution_clock::now() == gesaet) {
    }
    QVERIFY(folge() != erste);
}

void TestAufgabe::StrToInt_liest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<int>("wert");

    QTest::newRow("14") << "14" << true << 14;
    QTest::newRow("0") << "0" << true << 0;
    QTest::newRow("-1") << "-1" << true << -1;
    QTest::newRow("-0") << "-0" << true << 0;
    QTest::newRow("leading zeros 007") << "007" << true << 7;
    QTest::newRow("spaces around ' 14 '") << " 14 " << true << 14;
    QTest::newRow("tab before") << "\t3" << true << 3;
    QTest::newRow("INT32_MAX") << "2147483647" << true << 2147483647;
    QTest::newRow("INT32_MIN") << "-2147483648" << true << int(INT32_MIN);
    // One past the range has to be an error and not wrap round to -2147483648. In the invalid rows
    // the 0 is a filler that is not compared.
    QTest::newRow("INT32_MAX + 1") << "2147483648" << false << 0;
    QTest::newRow("INT32_MIN - 1") << "-2147483649" << false << 0;
    QTest::newRow("twenty digits") << "99999999999999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("only spaces") << "  " << false << 0;
    QTest::newRow("?") << "?" << false << 0;
    QTest::newRow("??") << "??" << false << 0;
    QTest::newRow("? left before digits") << "?14" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("digits then letter") << "14a" << false << 0;
    QTest::newRow("space inside") << "1 4" << false << 0;
    QTest::newRow("plus sign not taken") << "+14" << false << 0;
    QTest::newRow("lone minus") << "-" << false << 0;
    QTest::newRow("double minus") << "--1" << false << 0;
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("exponent") << "1e1" << false << 0;
    QTest::newRow("decimal comma") << "1,5" << false << 0;
    // Unicode counts these as digits, but in UTF-8 they are several bytes each and none is an
    // ASCII digit.
    QTest::newRow("fullwidth digits") << QString::fromUtf8("１４") << false << 0;
    // The literal is split because "\04" would be one octal escape. The length 3 keeps the NUL,
    // which would otherwise end the text after the 1.
    QTest::newRow("embedded NUL") << QString::fromLatin1("1\0"
                                                         "4",
                                                         3)
                                  << false << 0;
}

void TestAufgabe::StrToInt_liest()
{
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    QFETCH(int, wert);

    // std::string carries its length, so the embedded NUL reaches StrToInt.
    const std::string utf8 = text.toStdString();
    if (gueltig) {
        QCOMPARE(StrToInt(utf8), wert);
    } else {
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(utf8));
    }
}

Q_DECLARE_METATYPE(TBild)

void TestAufgabe::Bilder_data()
{
    QTest::addColumn<TBild>("bild");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("name");

    QTest::newRow("start") << Bild_Start() << "./bilder/bild_start_Morvelin.bmp"
                           << "Morvelin";
    // The file name pads the number to two digits, the spoken name does not.
    QTest::newRow("problem 0") << Bild_Aufgabe(0) << "./bilder/00_re.bmp"
                               << "0 Plättchen";
    QTest::newRow("problem 7") << Bild_Aufgabe(7) << "./bilder/07_re.bmp"
                               << "7 Plättchen";
    QTest::newRow("problem 10") << Bild_Aufgabe(10) << "./bilder/10_re.bmp"
                                << "10 Plättchen";
    // The file number is half the count, 10 giving 05 and 50 giving 25.
    QTest::newRow("reward after 10") << Bild_Belohnung(10) << "./bilder/bilder_richtige_05.bmp"
                                     << "10 richtig!";
    QTest::newRow("reward after 20") << Bild_Belohnung(20) << "./bilder/bilder_richtige_10.bmp"
                                     << "20 richtig!";
    QTest::newRow("end after 50") << Bild_Belohnung(50) << "./bilder/bilder_richtige_25.bmp"
                                  << "50 richtig!";
}

void TestAufgabe::Bilder()
{
    QFETCH(TBild, bild);
    QFETCH(QString, pfad);
    QFETCH(QString, name);

    QCOMPARE(QString::fromStdString(bild.Pfad()), pfad);
    QCOMPARE(QString::fromStdString(bild.Name()), name);
    QVERIFY(!bild.Beschreibung().empty());
    // Every picture the program can show is among those the build draws.
    bool dabei = false;
    // Compared by path alone, since that is what names the file to be drawn.
    for (const TBild& b : Alle_Bilder())
        dabei |= b.Pfad() == bild.Pfad();
    QVERIFY(dabei);
}

QTEST_APPLESS_MAIN(TestAufgabe)
#include "test_aufgabe.moc"
