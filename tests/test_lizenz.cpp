// The terms window: opened by the credits line, by mouse and by keyboard, modal, closed as it
// should.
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

class TestLizenz : public QObject
{
    Q_OBJECT

private slots:
    void Lizenzfenster();
    void Lizenzzeile_mit_Tastatur_data();
    void Lizenzzeile_mit_Tastatur();
};

void TestLizenz::Lizenzfenster()
{
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    QTest::keyClicks(f.Widget(Element::Edit1), QStringLiteral("12"));
    const QString lb3 = f.Text(Element::Lb3);
    QWidget* label3 = f.Widget(Element::Label3);
    QCOMPARE(label3->toolTip(), QStringLiteral("Klicken zum Anzeigen der Lizenzbedingungen"));

    auto* memo = f.Lizenz->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    auto* schliessen = f.Lizenz->findChild<QPushButton*>(QStringLiteral("BtClose"));
    QVERIFY(memo && schliessen);
    QCOMPARE(f.Lizenz->objectName(), QStringLiteral("FormLizenz"));
    QCOMPARE(f.Lizenz->windowTitle(), QStringLiteral("Lizenzbedingungen"));
    QCOMPARE(schliessen->text(), QStringLiteral("Schließen"));
    QCOMPARE(memo->geometry(), QRect(8, 8, 393, 233));
    QCOMPARE(schliessen->geometry(), QRect(328, 248, 75, 25));
    QVERIFY(f.Lizenz->rect().contains(schliessen->geometry()));
    const QStringList zeilen = memo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(zeilen.size(), 17);
    QCOMPARE(zeilen[0], QStringLiteral("Lizenz"));
    QCOMPARE(zeilen[1], QStringLiteral("----------"));
    QCOMPARE(zeilen[8],
             QStringLiteral(
                 "Dieses Programm ist entstanden, um als Hilfe zum Rechnenlernen zu dienen. "));
    for (int leer : {4, 7, 10, 12, 13})
        QVERIFY2(zeilen[leer].isEmpty(), qPrintable(QString::number(leer + 1)));
    QVERIFY(zeilen[5].contains(
        QStringLiteral("GNU General Public License, Version 3 oder jeder späteren Version")));

    // While the modal window is open: type into it, then close it by its button.
    bool war_modal = false;
    QTimer::singleShot(0, this, [&] {
        war_modal = f.Lizenz->isVisible() && QApplication::activeModalWidget() == f.Lizenz;
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral(" Notiz"));
        QTest::mouseClick(schliessen, Qt::LeftButton);
    });
    QTest::mouseClick(label3, Qt::LeftButton);
    QVERIFY(war_modal);
    QVERIFY(!f.Lizenz->isVisible());

    // The problem behind it is as it was.
    QCOMPARE(f.Text(Element::Edit1), QStringLiteral("12"));
    QCOMPARE(f.Text(Element::Lb3), lb3);
    QCOMPARE(f.Text(Element::Edit2), QStringLiteral("0"));

    // Opened again: the typed text is still there; the title bar's close does the same.
    QString beim_zweiten_mal;
    QTimer::singleShot(0, this, [&] {
        beim_zweiten_mal = memo->toPlainText();
        f.Lizenz->close();
    });
    QTest::mouseClick(label3, Qt::LeftButton);
    QVERIFY(beim_zweiten_mal.endsWith(QStringLiteral("info@morvelin.example Notiz")));
    QVERIFY(!f.Lizenz->isVisible());
    QCOMPARE(f.Text(Element::Edit1), QStringLiteral("12"));
    QCOMPARE(f.Meldungen, QStringList());
}

void TestLizenz::Lizenzzeile_mit_Tastatur_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("a screen reader's press") << 0;
}

void TestLizenz::Lizenzzeile_mit_Tastatur()
{
    QFETCH(int, taste);

    TFenster f;
    f.Oeffnen();
    QWidget* label3 = f.Widget(Element::Label3);
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    QTest::keyClicks(f.Widget(Element::Edit1), QStringLiteral("12"));

    // Tab goes round the problem screen and reaches the credits line last.
    QStringList reihe;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reihe << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reihe, QStringList({"BtStop", "Edit2", "Label3", "Edit1"}));
    // Without the focus it looks just like a label with its text; with the
    // focus it shows it (underlined).
    QLabel als_text(label3->property("text").toString(), f.Form1);
    als_text.setGeometry(label3->geometry());
    const QImage ohne_fokus = label3->grab().toImage();
    QCOMPARE(ohne_fokus, als_text.grab().toImage());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), label3);
    QVERIFY(label3->grab().toImage() != ohne_fokus);

    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(label3);
    QCOMPARE(zugang->role(), QAccessible::Button);
    QVERIFY(zugang->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    // A screen reader's press clicks the button a moment later, as a click
    // that can be seen; the terms window is closed once it is open.
    bool war_modal = false;
    QTimer schliessen;
    connect(&schliessen, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget() == f.Lizenz) {
            war_modal = true;
            f.Lizenz->close();
        }
    });
    schliessen.start(10);
    if (taste)
        QTest::keyClick(label3, Qt::Key(taste));
    else
        zugang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(war_modal);
    QTRY_VERIFY(!f.Lizenz->isVisible());
    QCOMPARE(f.Text(Element::Edit1), QStringLiteral("12"));
    QCOMPARE(f.Meldungen, QStringList());
}

QTEST_MAIN(TestLizenz)
#include "test_lizenz.moc"
