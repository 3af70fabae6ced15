// Practice at the real window by keys and clicks: a whole series, the keys that only edit, Stop, a
// click before typing, Enter after Stop, a held Enter.
#include "Eingaben.h"
#include "Form1_pruefen.h"
#include "Pruefen.h"
#include "Skript.h"
#include "Uebung.h"
#include "Zugang.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// Each test opens a TFenster of its own, drives it with mouse and key events and reads the widgets
// back. Answers come from Angezeigte_Loesung where the draws are free; a TSkript fixes them where
// the numbers have to be known. Several tests send keys to QApplication::focusWidget(), so a wrong
// focus after one step makes the next one fail.
class TestBedienung : public QObject
{
    Q_OBJECT

private slots:
    void Reihe_mit_Tasten();
    void Andere_Tasten_bearbeiten_nur();
    void Stop_vom_Belohnungsbildschirm();
    void Klick_vor_dem_Tippen_data();
    void Klick_vor_dem_Tippen();
    void Klick_nach_dem_Tippen();
    void Enter_nach_Stop_data();
    void Enter_nach_Stop();
    void Gehaltene_Enter_Taste_data();
    void Gehaltene_Enter_Taste();
};

void TestBedienung::Reihe_mit_Tasten()
{
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    PRUEFEN(Aufgabe_pruefen(f, 0));

    for (int richtig = 1; richtig <= 50; ++richtig) {
        // True for answers 1, 5, 9 up to 49: each of these problems is got wrong three times
        // before it is solved.
        if (richtig % 4 == 1) {
            // A wrong number, letters and an empty box: "??", selected, nothing counted.
            for (const QString& falsch : {QString::number(Angezeigte_Loesung(*f.Form1) + 1),
                                          QStringLiteral("elf"), QString()}) {
                if (falsch.isEmpty())
                    f.Widget<QLineEdit>(Element::Edit1)->clear();
                PRUEFEN(Antworten(falsch));
                QCOMPARE(f.Text(Element::Edit1), QStringLiteral("??"));
                QCOMPARE(f.Widget<QLineEdit>(Element::Edit1)->selectedText(), QStringLiteral("??"));
                QCOMPARE(f.Text(Element::Edit2), QString::number(richtig - 1));
            }
        }
        PRUEFEN(Antworten(QString::number(Angezeigte_Loesung(*f.Form1))));

        if (richtig % 10 != 0) {
            PRUEFEN(Aufgabe_pruefen(f, richtig));
            continue;
        }
        QCOMPARE(f.Widget<QLabel>(Element::Image1)->size(), QSize(400, 220));
        if (richtig < 50) {
            QCOMPARE(Namen(f.Sichtbare()), Namen(Belohnungsbildschirm));
            QCOMPARE(f.Text(Element::BtStart), QStringLiteral("Weiter"));
            QCOMPARE(f.Text(Element::Edit2), QString::number(richtig));
            PRUEFEN(Enter_auf_Start(f));
            PRUEFEN(Aufgabe_pruefen(f, richtig));
        } else {
            QCOMPARE(Namen(f.Sichtbare()), Namen(Startbildschirm));
            QCOMPARE(f.Text(Element::BtStart), QStringLiteral("Start"));
            // Start begins a new series at 0, whereas Weiter goes on from the count reached.
            PRUEFEN(Enter_auf_Start(f));
            PRUEFEN(Aufgabe_pruefen(f, 0));
        }
    }
    QCOMPARE(f.Meldungen, QStringList());
}

void TestBedienung::Andere_Tasten_bearbeiten_nur()
{
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    auto* edit1 = f.Widget<QLineEdit>(Element::Edit1);
    // The "1" replaces the selected "?", and letters and signs are let into the box; Backspace
    // then takes the "+" away.
    QTest::keyClicks(edit1, QStringLiteral("1a+"));
    QTest::keyClick(edit1, Qt::Key_Backspace);
    QCOMPARE(edit1->text(), QStringLiteral("1a"));
    QCOMPARE(f.Text(Element::Edit2), QStringLiteral("0"));
    // The keypad's Enter checks as well, and still reaches the edit box.
    QSignalSpy enter(edit1, &QLineEdit::returnPressed);
    // Qt tells the keypad's Key_Enter from Key_Return, so the window has to react to both. The
    // signal spy shows that the press was not swallowed on the way.
    QTest::keyClick(edit1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(edit1->text(), QStringLiteral("??"));
    QCOMPARE(enter.count(), 1);
}

void TestBedienung::Stop_vom_Belohnungsbildschirm()
{
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    // The tenth answer brings the reward; Weiter is not pressed, so Stop meets that screen.
    for (int i = 0; i < 10; ++i)
        PRUEFEN(Antworten(QString::number(Angezeigte_Loesung(*f.Form1))));
    QCOMPARE(f.Text(Element::BtStart), QStringLiteral("Weiter"));

    QTest::mouseClick(f.Widget(Element::BtStop), Qt::LeftButton);
    QCOMPARE(Namen(f.Sichtbare()), Namen(Startbildschirm));
    QCOMPARE(f.Text(Element::BtStart), QStringLiteral("Start"));
    QCOMPARE(f.Widget<QLabel>(Element::Image1)->size(), QSize(400, 220));
    QCOMPARE(Anzahl_Richtige, 0);

    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    PRUEFEN(Aufgabe_pruefen(f, 0));
}

void TestBedienung::Klick_vor_dem_Tippen_data()
{
    QTest::addColumn<bool>("falsch_zuerst");
    QTest::addColumn<int>("x"); // where the click lands in the box
    // To the right or left of the mark, an ordinary click would put the cursor behind or before
    // it, and typing would give "?4" or "4?".
    QTest::newRow("into the ?, right of it") << false << 70;
    QTest::newRow("into the ?, left of it") << false << 3;
    QTest::newRow("into the ??, right of it") << true << 70;
}

void TestBedienung::Klick_vor_dem_Tippen()
{
    QFETCH(bool, falsch_zuerst);
    QFETCH(int, x);

    // Fixes the problem at 7 - 3, so 5 is wrong, 4 is right and 17 has to follow.
    TSkript skript({7, 3});
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    auto* edit1 = f.Widget<QLineEdit>(Element::Edit1);
    if (falsch_zuerst)
        PRUEFEN(Antworten(QStringLiteral("5")));
    const QString fragezeichen = falsch_zuerst ? QStringLiteral("??") : QStringLiteral("?");
    QCOMPARE(edit1->text(), fragezeichen);

    // A plain click in a QLineEdit drops the selection; here the whole mark has to stay selected
    // until something is typed.
    QTest::mouseClick(edit1, Qt::LeftButton, {}, QPoint(x, edit1->height() / 2));
    QCOMPARE(edit1->selectedText(), fragezeichen);
    // A double click selects by word in a QLineEdit, so it gets a check of its own.
    QTest::mouseDClick(edit1, Qt::LeftButton, {}, QPoint(x, edit1->height() / 2));
    QCOMPARE(edit1->selectedText(), fragezeichen);
    QTest::keyClicks(edit1, QStringLiteral("4"));
    QCOMPARE(edit1->text(), QStringLiteral("4"));
    QTest::keyClick(edit1, Qt::Key_Return);
    QCOMPARE(f.Text(Element::Edit2), QStringLiteral("1"));
    QCOMPARE(f.Text(Element::Lb3), QStringLiteral("17"));
}

void TestBedienung::Klick_nach_dem_Tippen()
{
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    auto* edit1 = f.Widget<QLineEdit>(Element::Edit1);
    QTest::keyClicks(edit1, QStringLiteral("2"));
    // Once the learner has typed, a click places the cursor as usual.
    QTest::mouseClick(edit1, Qt::LeftButton, {}, QPoint(2, edit1->height() / 2));
    QVERIFY(!edit1->hasSelectedText());
    // x = 2 lies at the left edge, before the "2", so the cursor goes to position 0 and the "1"
    // typed next makes "12".
    QCOMPARE(edit1->cursorPosition(), 0);
    QTest::keyClicks(edit1, QStringLiteral("1"));
    QCOMPARE(edit1->text(), QStringLiteral("12"));
}

void TestBedienung::Enter_nach_Stop_data()
{
    QTest::addColumn<bool>("mit_maus");
    QTest::newRow("Stop clicked") << true;
    QTest::newRow("Stop by Tab and Enter") << false;
}

void TestBedienung::Enter_nach_Stop()
{
    QFETCH(bool, mit_maus);

    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    PRUEFEN(Antworten(QString::number(Angezeigte_Loesung(*f.Form1))));
    if (mit_maus) {
        QTest::mouseClick(f.Widget(Element::BtStop), Qt::LeftButton);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Widget(Element::BtStop));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(Namen(f.Sichtbare()), Namen(Startbildschirm));
    QCOMPARE(QApplication::focusWidget(), f.Widget(Element::BtStart));

    // Enter begins a new series; the terms window stays shut.
    bool lizenz_offen = false;
    // Queued before the key press: if Enter opened the terms window as a blocking dialog, its own
    // event loop would run this, note the window and close it, and the test would go on to fail
    // instead of hanging.
    QTimer::singleShot(0, f.Lizenz, [&] {
        lizenz_offen = f.Lizenz->isVisible();
        f.Lizenz->close();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    PRUEFEN(Aufgabe_pruefen(f, 0));
    QVERIFY(!lizenz_offen);
    // Covers a terms window that opened without blocking.
    QVERIFY(!f.Lizenz->isVisible());
}

void TestBedienung::Gehaltene_Enter_Taste_data()
{
    QTest::addColumn<int>("richtige"); // answers before the key is held on the last one
    QTest::newRow("after an answer") << 1;
    QTest::newRow("on the tenth answer") << 10;
}

void TestBedienung::Gehaltene_Enter_Taste()
{
    QFETCH(int, richtige);

    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    for (int i = 0; i < richtige; ++i)
        PRUEFEN(Antworten(QString::number(Angezeigte_Loesung(*f.Form1))));
    // Taken after the last answer, when the next problem is up; a held key must not replace it.
    const QString lb3 = f.Text(Element::Lb3);
    const QString lb5 = f.Text(Element::Lb5);
    const bool belohnung = richtige % 10 == 0;

    // Acts as the Enter of the last answer kept down. On the tenth answer the focus has moved to
    // Weiter, so a repeat that counted would skip the reward before the learner saw it.
    Gehalten(Qt::Key_Return, 5);
    QCOMPARE(f.Text(Element::Edit2), QString::number(richtige));
    if (belohnung) {
        QCOMPARE(Namen(f.Sichtbare()), Namen(Belohnungsbildschirm));
        QCOMPARE(QApplication::focusWidget(), f.Widget(Element::BtStart));
    } else {
        PRUEFEN(Aufgabe_pruefen(f, richtige));
        QCOMPARE(f.Text(Element::Lb3), lb3);
        QCOMPARE(f.Text(Element::Lb5), lb5);
    }

    // A fresh press still counts: Weiter, or a check of the standing "?".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Weiter brings the next problem with the count kept. On a problem, the untouched "?" is
    // checked as an answer and is wrong.
    if (belohnung)
        PRUEFEN(Aufgabe_pruefen(f, richtige));
    else
        QCOMPARE(f.Text(Element::Edit1), QStringLiteral("??"));
}

// Real widgets need the QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestBedienung)
#include "test_bedienung.moc"
