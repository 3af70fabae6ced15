// What a screen reader gets from the window, and Qt's own texts in German.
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

class TestZugang : public QObject
{
    Q_OBJECT

private slots:
    void Vorlesbar_data();
    void Vorlesbar();
    void Vorgelesen_bei_Antworten();
    void Kontextmenue_deutsch();
};

// All rows describe one and the same screen, the problem 17 - 3. The last column says whether a
// description must be there or must be absent.
void TestZugang::Vorlesbar_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<QString>("vorgelesen");
    QTest::addColumn<bool>("beschrieben");

    // The ten of 17 is in Panel1, so the picture itself is read as 7 and not as 17.
    QTest::newRow("Image1") << Element::Image1 << "7 Plättchen" << true;
    QTest::newRow("Panel1") << Element::Panel1 << "Zehnerblock" << true;
    QTest::newRow("Lb3") << Element::Lb3 << "17" << true;
    QTest::newRow("Lb4") << Element::Lb4 << "minus" << false;
    QTest::newRow("Lb5") << Element::Lb5 << "3" << true;
    QTest::newRow("Lb6") << Element::Lb6 << "ist gleich" << false;
    QTest::newRow("Edit1") << Element::Edit1 << "Aufgabe: 17 minus 3" << true;
    QTest::newRow("Edit2") << Element::Edit2 << "Richtige Antworten" << true;
    QTest::newRow("BtStop") << Element::BtStop << "Stop" << true;
    QTest::newRow("Label3") << Element::Label3
                            << "Morvelin © das Morvelin-Projekt – Lizenzbedingungen anzeigen"
                            << true;
}

// Runs once for each row with a fresh script and window, so no row depends on what another left
// behind.
void TestZugang::Vorlesbar()
{
    QFETCH(Element, element);
    QFETCH(QString, vorgelesen);
    QFETCH(bool, beschrieben);

    // The big partner 17 - 3, reached by keys.
    TSkript skript({7, 3});
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    // 4 solves 7 - 3 and brings up 17 - 3, the first screen of this script on which the ten-block
    // is visible.
    PRUEFEN(Antworten(QStringLiteral("4")));

    QCOMPARE(Vorgelesen(f.Widget(element)), vorgelesen);
    // Compares only whether a description exists, so its wording can change without touching the
    // table.
    QCOMPARE(!Vorgelesen(f.Widget(element), QAccessible::Description).isEmpty(), beschrieben);
}

// Follows one learner from the first problem to the first reward and compares two things: the text
// of the hidden announcement and the name of whatever has the focus.
void TestZugang::Vorgelesen_bei_Antworten()
{
    TSkript skript({7, 3});
    TFenster f;
    f.Oeffnen();
    auto* ansage = f.Form1->findChild<TAnsage*>();
    QVERIFY(ansage);
    // The interface belongs to Qt's accessibility cache and must not be deleted here. It is asked
    // again after each answer, so it has to give the current text.
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ansage);
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::Notification);

    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    QCOMPARE(Vorgelesen(QApplication::focusWidget()), QStringLiteral("Aufgabe: 7 minus 3"));
    // 5 is wrong for 7 - 3: the announcement must repeat the same problem, and the count stays at
    // 0.
    PRUEFEN(Antworten(QStringLiteral("5")));
    QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Falsch. Noch einmal: 7 minus 3"));
    QCOMPARE(f.Text(Element::Edit1), QStringLiteral("??"));
    // The right answer raises the count to 1, and the message joins the praise, the count and the
    // next problem.
    PRUEFEN(Antworten(QStringLiteral("4")));
    QCOMPARE(zugang->text(QAccessible::Name),
             QStringLiteral("Richtig! 1 richtig. Aufgabe: 17 minus 3"));
    QCOMPARE(Vorgelesen(QApplication::focusWidget()), QStringLiteral("Aufgabe: 17 minus 3"));

    // With nobody listening the message never shows: the screens look as before.
    QVERIFY(!ansage->isVisible());
    // The count starts at 1 here, so nine more right answers follow. Draws beyond the script's
    // list return 0, and the solutions are therefore read off the screen rather than written down.
    while (Anzahl_Richtige < 10)
        PRUEFEN(Antworten(QString::number(Angezeigte_Loesung(*f.Form1))));
    QCOMPARE(QApplication::focusWidget(), f.Widget(Element::BtStart));
    // The reward moves the focus to this button, so its name has to carry the praise ahead of its
    // own caption.
    QCOMPARE(Vorgelesen(f.Widget(Element::BtStart)),
             QStringLiteral("10 richtig! Super! Weiter so! Weiter"));
}

void TestZugang::Kontextmenue_deutsch()
{
    // CTest runs this with LANG=C.UTF-8: Qt's own texts are German all the same.
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    QWidget* edit1 = f.Widget(Element::Edit1);

    // The Menu key opens it, as a learner at the keyboard does.
    QContextMenuEvent taste(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            edit1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit1, &taste);
    QMenu* menue = nullptr;
    // The condition is evaluated again until a popup is up; the cast gives null while there is
    // none, or while the popup is no menu.
    QTRY_VERIFY((menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QStringList eintraege;
    for (const QAction* aktion : menue->actions())
        if (!aktion->isSeparator())
            eintraege << aktion->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    // Closed only after the texts have been copied, as the actions may go away with the menu.
    menue->close();

    // Order and mnemonic ampersands count too, so a changed translation fails here.
    QCOMPARE(eintraege, QStringList({"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                     "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
}

QTEST_MAIN(TestZugang)
#include "test_zugang.moc"
