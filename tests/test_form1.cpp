#include "Fenster.h"
#include "Namen.h"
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

Q_DECLARE_METATYPE(Element)

namespace
{

// Types into whatever has the focus, as a learner at the keyboard does.
void Tippen(const QString& text)
{
    QWidget* fokus = QApplication::focusWidget();
    QVERIFY(fokus);
    QCOMPARE(fokus->objectName(), QStringLiteral("Edit1"));
    QTest::keyClicks(fokus, text);
    QTest::keyClick(fokus, Qt::Key_Return);
}

void Enter_auf_Start(const TFenster& f)
{
    QWidget* fokus = QApplication::focusWidget();
    QVERIFY(fokus);
    QCOMPARE(fokus->objectName(), QStringLiteral("BtStart"));
    QTest::keyClick(fokus, Qt::Key_Return);
    QVERIFY(f.Widget(Element::Edit1)->hasFocus());
}

// The problem the learner sees, answered from what is on the screen.
int Angezeigte_Loesung(const TFenster& f)
{
    return f.Text(Element::Lb3).toInt() - f.Text(Element::Lb5).toInt();
}

void Aufgabe_pruefen(const TFenster& f, int richtige)
{
    QCOMPARE(Namen(f.Sichtbare()), Namen(Aufgabenbildschirm(f.Text(Element::Lb3).toInt() >= 10)));
    QCOMPARE(f.Text(Element::Lb3), QString::number(Minuend));
    QCOMPARE(f.Text(Element::Lb5), QString::number(Subtrahend));
    QCOMPARE(f.Text(Element::Edit2), QString::number(richtige));
    auto* edit1 = f.Widget<QLineEdit>(Element::Edit1);
    QCOMPARE(edit1->text(), QStringLiteral("?"));
    QCOMPARE(edit1->selectedText(), QStringLiteral("?"));
    QVERIFY(edit1->hasFocus());
    auto* bild = f.Widget<QLabel>(Element::Image1);
    QCOMPARE(bild->size(), QSize(300, 145));
    QVERIFY(!bild->pixmap().isNull());
}

// A held key: what the keyboard repeats while it stays down.
void Gehalten(Qt::Key taste, int wiederholungen)
{
    for (int i = 0; i < wiederholungen; ++i) {
        for (QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent ereignis(art, taste, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(QApplication::focusWidget(), &ereignis);
        }
    }
}

QString Vorgelesen(QWidget* w, QAccessible::Text art = QAccessible::Name)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    return zugang ? zugang->text(art) : QStringLiteral("(nicht zugänglich)");
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:

    void Erster_Bildschirm();
    void Elemente();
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
    void Lizenzfenster();
    void Bild_fehlerhaft_data();
    void Bild_fehlerhaft();
    void Startbild_fehlt();
    void Bild_zentriert_und_beschnitten();
    void Hand_ueber_Lizenzzeile();
    void Vorlesbar_data();
    void Vorlesbar();
    void Vorgelesen_bei_Antworten();
    void Lizenzzeile_mit_Tastatur_data();
    void Lizenzzeile_mit_Tastatur();
    void Kontextmenue_deutsch();
};

void TestForm1::Erster_Bildschirm()
{
    TFenster f;
    TForm1& form = f.Oeffnen();
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral(" Morvelin"));
    QCOMPARE(Namen(f.Sichtbare()), Namen(Startbildschirm));
    QCOMPARE(f.Text(Element::BtStart), QStringLiteral("Start"));
    QCOMPARE(f.Widget<QLabel>(Element::Image1)->pixmap().size(), QSize(400, 220));
    QCOMPARE(f.Meldungen, QStringList());
    QCOMPARE(Modus, 1);
    QCOMPARE(Anzahl_Richtige, 0);
    QVERIFY(!f.Lizenz->isVisible());
    QCOMPARE(f.Lizenz->parent(), &form); // the window owns it
    // Read without the caption's leading space; the answer box asks for digits.
    QCOMPARE(Vorgelesen(&form), QStringLiteral("Morvelin"));
    QVERIFY(f.Widget(Element::Edit1)->inputMethodHints() & Qt::ImhPreferNumbers);
}

void TestForm1::Elemente()
{
    TFenster f;
    TForm1& form = f.Oeffnen();
    for (const TElementzeile& z : Elementtabelle) {
        QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(z.name));
        QVERIFY2(w && w == form.Widget(z.element), z.name);
        QCOMPARE(w->pos(), QPoint(z.ort.links, z.ort.oben));
        QCOMPARE(w->size(),
                 Passt_sich_an(z.art) ? w->sizeHint() : QSize(z.ort.breite, z.ort.hoehe));
        QVERIFY2(form.rect().contains(w->geometry()), z.name);
        // Drawn as asked, in the faces that stand in for the requested ones.
        const QFontInfo gezeichnet(w->font());
        QCOMPARE(gezeichnet.pixelSize(), z.schrift.familie ? z.schrift.pixel : 11);
        QCOMPARE(gezeichnet.bold(), z.schrift.fett);
        if (z.schrift.familie && QLatin1String(z.schrift.familie) == QLatin1String("LA8"))
            QCOMPARE(gezeichnet.family(), QStringLiteral("Andika"));
        else
            QVERIFY2(gezeichnet.family() == QLatin1String("Liberation Sans") ||
                         gezeichnet.family() == QLatin1String("DejaVu Sans"),
                     qPrintable(gezeichnet.family()));
    }

    // A plain red block: its caption, red on red, cannot be seen.
    const QImage block = f.Widget(Element::Panel1)->grab().toImage();
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < block.width(); ++x)
            QCOMPARE(QColor(block.pixel(x, y)), QColor(Qt::red));
    // The answer box is yellow inside its frame.
    QWidget* edit1 = f.Widget(Element::Edit1);
    QCOMPARE(QColor(edit1->grab().toImage().pixel(edit1->width() / 2, edit1->height() / 2)),
             QColor(Qt::yellow));
    // Labels take the size of whatever text they are given.
    QWidget* lb3 = f.Widget(Element::Lb3);
    const int breite = lb3->width();
    form.Text_setzen(Element::Lb3, "20 20");
    QVERIFY(lb3->width() > breite);
    QCOMPARE(lb3->size(), lb3->sizeHint());
}

void TestForm1::Reihe_mit_Tasten()
{
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    PRUEFEN(Aufgabe_pruefen(f, 0));

    for (int richtig = 1; richtig <= 50; ++richtig) {
        if (richtig % 4 == 1) {
            // A wrong number, letters and an empty box: "??", selected, nothing counted.
            for (const QString& falsch :
                 {QString::number(Angezeigte_Loesung(f) + 1), QStringLiteral("elf"), QString()}) {
                if (falsch.isEmpty())
                    f.Widget<QLineEdit>(Element::Edit1)->clear();
                PRUEFEN(Tippen(falsch));
                QCOMPARE(f.Text(Element::Edit1), QStringLiteral("??"));
                QCOMPARE(f.Widget<QLineEdit>(Element::Edit1)->selectedText(), QStringLiteral("??"));
                QCOMPARE(f.Text(Element::Edit2), QString::number(richtig - 1));
            }
        }
        PRUEFEN(Tippen(QString::number(Angezeigte_Loesung(f))));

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
            PRUEFEN(Enter_auf_Start(f));
            PRUEFEN(Aufgabe_pruefen(f, 0));
        }
    }
    QCOMPARE(f.Meldungen, QStringList());
}

void TestForm1::Andere_Tasten_bearbeiten_nur()
{
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    auto* edit1 = f.Widget<QLineEdit>(Element::Edit1);
    QTest::keyClicks(edit1, QStringLiteral("1a+"));
    QTest::keyClick(edit1, Qt::Key_Backspace);
    QCOMPARE(edit1->text(), QStringLiteral("1a"));
    QCOMPARE(f.Text(Element::Edit2), QStringLiteral("0"));
    // The keypad's Enter checks as well, and still reaches the edit box.
    QSignalSpy enter(edit1, &QLineEdit::returnPressed);
    QTest::keyClick(edit1, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(edit1->text(), QStringLiteral("??"));
    QCOMPARE(enter.count(), 1);
}

void TestForm1::Stop_vom_Belohnungsbildschirm()
{
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    for (int i = 0; i < 10; ++i)
        PRUEFEN(Tippen(QString::number(Angezeigte_Loesung(f))));
    QCOMPARE(f.Text(Element::BtStart), QStringLiteral("Weiter"));

    QTest::mouseClick(f.Widget(Element::BtStop), Qt::LeftButton);
    QCOMPARE(Namen(f.Sichtbare()), Namen(Startbildschirm));
    QCOMPARE(f.Text(Element::BtStart), QStringLiteral("Start"));
    QCOMPARE(f.Widget<QLabel>(Element::Image1)->size(), QSize(400, 220));
    QCOMPARE(Anzahl_Richtige, 0);

    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    PRUEFEN(Aufgabe_pruefen(f, 0));
}

void TestForm1::Klick_vor_dem_Tippen_data()
{
    QTest::addColumn<bool>("falsch_zuerst");
    QTest::addColumn<int>("x"); // where the click lands in the box
    QTest::newRow("into the ?, right of it") << false << 70;
    QTest::newRow("into the ?, left of it") << false << 3;
    QTest::newRow("into the ??, right of it") << true << 70;
}

void TestForm1::Klick_vor_dem_Tippen()
{
    QFETCH(bool, falsch_zuerst);
    QFETCH(int, x);

    TSkript skript({7, 3});
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    auto* edit1 = f.Widget<QLineEdit>(Element::Edit1);
    if (falsch_zuerst)
        PRUEFEN(Tippen(QStringLiteral("5")));
    const QString fragezeichen = falsch_zuerst ? QStringLiteral("??") : QStringLiteral("?");
    QCOMPARE(edit1->text(), fragezeichen);

    QTest::mouseClick(edit1, Qt::LeftButton, {}, QPoint(x, edit1->height() / 2));
    QCOMPARE(edit1->selectedText(), fragezeichen);
    QTest::mouseDClick(edit1, Qt::LeftButton, {}, QPoint(x, edit1->height() / 2));
    QCOMPARE(edit1->selectedText(), fragezeichen);
    QTest::keyClicks(edit1, QStringLiteral("4"));
    QCOMPARE(edit1->text(), QStringLiteral("4"));
    QTest::keyClick(edit1, Qt::Key_Return);
    QCOMPARE(f.Text(Element::Edit2), QStringLiteral("1"));
    QCOMPARE(f.Text(Element::Lb3), QStringLiteral("17"));
}

void TestForm1::Klick_nach_dem_Tippen()
{
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    auto* edit1 = f.Widget<QLineEdit>(Element::Edit1);
    QTest::keyClicks(edit1, QStringLiteral("2"));
    // Once the learner has typed, a click places the cursor as usual.
    QTest::mouseClick(edit1, Qt::LeftButton, {}, QPoint(2, edit1->height() / 2));
    QVERIFY(!edit1->hasSelectedText());
    QCOMPARE(edit1->cursorPosition(), 0);
    QTest::keyClicks(edit1, QStringLiteral("1"));
    QCOMPARE(edit1->text(), QStringLiteral("12"));
}

void TestForm1::Enter_nach_Stop_data()
{
    QTest::addColumn<bool>("mit_maus");
    QTest::newRow("Stop clicked") << true;
    QTest::newRow("Stop by Tab and Enter") << false;
}

void TestForm1::Enter_nach_Stop()
{
    QFETCH(bool, mit_maus);

    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    PRUEFEN(Tippen(QString::number(Angezeigte_Loesung(f))));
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
    QTimer::singleShot(0, f.Lizenz, [&] {
        lizenz_offen = f.Lizenz->isVisible();
        f.Lizenz->close();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    PRUEFEN(Aufgabe_pruefen(f, 0));
    QVERIFY(!lizenz_offen);
    QVERIFY(!f.Lizenz->isVisible());
}

void TestForm1::Gehaltene_Enter_Taste_data()
{
    QTest::addColumn<int>("richtige"); // answers before the key is held on the last one
    QTest::newRow("after an answer") << 1;
    QTest::newRow("on the tenth answer") << 10;
}

void TestForm1::Gehaltene_Enter_Taste()
{
    QFETCH(int, richtige);

    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    for (int i = 0; i < richtige; ++i)
        PRUEFEN(Tippen(QString::number(Angezeigte_Loesung(f))));
    const QString lb3 = f.Text(Element::Lb3);
    const QString lb5 = f.Text(Element::Lb5);
    const bool belohnung = richtige % 10 == 0;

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
    if (belohnung)
        PRUEFEN(Aufgabe_pruefen(f, richtige));
    else
        QCOMPARE(f.Text(Element::Edit1), QStringLiteral("??"));
}

void TestForm1::Lizenzfenster()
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

void TestForm1::Bild_fehlerhaft_data()
{
    QTest::addColumn<QByteArray>("inhalt"); // empty: the file is missing
    QTest::addColumn<QString>("meldung");   // %1: the file's full path

    const QString fehlt = QStringLiteral(
        "Datei %1 kann nicht geöffnet werden. Datei oder Verzeichnis nicht gefunden");
    QByteArray png;
    {
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        QImage(20, 20, QImage::Format_RGB32).save(&puffer, "PNG");
    }
    QTest::newRow("missing") << QByteArray() << fehlt;
    QTest::newRow("a PNG under the name") << png << "Bitmap ist ungültig";
    QTest::newRow("garbage") << QByteArray("no picture at all") << "Bitmap ist ungültig";
}

void TestForm1::Bild_fehlerhaft()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);

    TFenster f;
    f.Oeffnen();
    // Every problem picture is broken, so whichever the draw gives fails.
    for (int n = 0; n <= 10; ++n) {
        const QString pfad = f.Bild(Bild_Aufgabe(n));
        QFile::remove(pfad);
        if (!inhalt.isEmpty()) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(inhalt);
        }
    }

    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    QCOMPARE(f.Meldungen.size(), 1);
    const QString datei = f.Bild(Bild_Aufgabe(Bildnummer));
    QCOMPARE(f.Meldungen[0], meldung.contains(QLatin1String("%1")) ? meldung.arg(datei) : meldung);
    // The screen shows the problem that is checked, and no stale picture.
    QVERIFY(f.Widget<QLabel>(Element::Image1)->pixmap().isNull());
    QCOMPARE(Vorgelesen(f.Widget(Element::Image1)), QStringLiteral("kein Bild"));
    QCOMPARE(f.Text(Element::Lb3), QString::number(Minuend));
    QCOMPARE(f.Text(Element::Lb5), QString::number(Subtrahend));
    QVERIFY(f.Widget(Element::Edit1)->hasFocus());

    // The learner's right answer to what is shown counts.
    PRUEFEN(Tippen(QString::number(Angezeigte_Loesung(f))));
    QCOMPARE(f.Text(Element::Edit2), QStringLiteral("1"));
    QCOMPARE(f.Meldungen.size(), 2);
    QCOMPARE(f.Text(Element::Lb3), QString::number(Minuend));
}

void TestForm1::Startbild_fehlt()
{
    TFenster f;
    QVERIFY(QFile::remove(f.Bild(Bild_Start())));
    TForm1& form = f.Oeffnen();
    QCOMPARE(f.Meldungen, QStringList{QStringLiteral("Datei %1 kann nicht geöffnet werden. "
                                                     "Datei oder Verzeichnis nicht gefunden")
                                          .arg(f.Bild(Bild_Start()))});
    QCOMPARE(form.windowTitle(), QStringLiteral(" Morvelin"));
    QVERIFY(form.isVisible());
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    PRUEFEN(Aufgabe_pruefen(f, 0));
    PRUEFEN(Tippen(QString::number(Angezeigte_Loesung(f))));
    QCOMPARE(f.Text(Element::Edit2), QStringLiteral("1"));
    QCOMPARE(f.Meldungen.size(), 1);
}

void TestForm1::Bild_zentriert_und_beschnitten()
{
    TFenster f;
    TForm1& form = f.Oeffnen();
    auto* image1 = f.Widget<QLabel>(Element::Image1);

    // A picture larger than the box: centred, unscaled, its middle part shown.
    QImage gross(500, 300, QImage::Format_RGB32);
    for (int y = 0; y < gross.height(); ++y)
        for (int x = 0; x < gross.width(); ++x)
            gross.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 100 + (y / 256) * 50));
    QVERIFY(gross.save(f.Datei("gross.bmp"), "BMP"));
    form.Bild_laden("./bilder/gross.bmp");
    QImage gezeigt = image1->grab().toImage();
    QCOMPARE(gezeigt.size(), QSize(400, 220));
    QCOMPARE(gezeigt.pixel(0, 0), gross.pixel(50, 40));
    QCOMPARE(gezeigt.pixel(399, 219), gross.pixel(449, 259));

    // A smaller one: centred with the window's background around it.
    QImage klein(100, 60, QImage::Format_RGB32);
    klein.fill(Qt::blue);
    QVERIFY(klein.save(f.Datei("klein.bmp"), "BMP"));
    form.Bild_laden("./bilder/klein.bmp");
    gezeigt = image1->grab().toImage();
    QCOMPARE(QColor(gezeigt.pixel(200, 110)), QColor(Qt::blue));
    QCOMPARE(QColor(gezeigt.pixel(150, 80)), QColor(Qt::blue));
    QCOMPARE(QColor(gezeigt.pixel(149, 79)), form.palette().color(QPalette::Window));
    QCOMPARE(QColor(gezeigt.pixel(5, 5)), form.palette().color(QPalette::Window));

    // The same name again, now with other content, is read anew.
    QVERIFY(gross.save(f.Datei("klein.bmp"), "BMP"));
    form.Bild_laden("./bilder/klein.bmp");
    QCOMPARE(image1->pixmap().size(), gross.size());

    // Shrinking the box keeps its top-left corner.
    form.Bildgroesse(300, 145);
    QCOMPARE(image1->geometry(), QRect(304, 80, 300, 145));
}

void TestForm1::Hand_ueber_Lizenzzeile()
{
    TFenster f;
    f.Oeffnen();
    QWidget* label3 = f.Widget(Element::Label3);
    QTest::mouseMove(label3, QPoint(10, 5));
    QTRY_COMPARE(label3->cursor().shape(), Qt::PointingHandCursor);
}

void TestForm1::Vorlesbar_data()
{
    QTest::addColumn<Element>("element");
    QTest::addColumn<QString>("vorgelesen");
    QTest::addColumn<bool>("beschrieben");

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

void TestForm1::Vorlesbar()
{
    QFETCH(Element, element);
    QFETCH(QString, vorgelesen);
    QFETCH(bool, beschrieben);

    // The big partner 17 - 3, reached by keys.
    TSkript skript({7, 3});
    TFenster f;
    f.Oeffnen();
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    PRUEFEN(Tippen(QStringLiteral("4")));

    QCOMPARE(Vorgelesen(f.Widget(element)), vorgelesen);
    QCOMPARE(!Vorgelesen(f.Widget(element), QAccessible::Description).isEmpty(), beschrieben);
}

void TestForm1::Vorgelesen_bei_Antworten()
{
    TSkript skript({7, 3});
    TFenster f;
    f.Oeffnen();
    auto* ansage = f.Form1->findChild<TAnsage*>();
    QVERIFY(ansage);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ansage);
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::Notification);

    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    QCOMPARE(Vorgelesen(QApplication::focusWidget()), QStringLiteral("Aufgabe: 7 minus 3"));
    PRUEFEN(Tippen(QStringLiteral("5")));
    QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Falsch. Noch einmal: 7 minus 3"));
    QCOMPARE(f.Text(Element::Edit1), QStringLiteral("??"));
    PRUEFEN(Tippen(QStringLiteral("4")));
    QCOMPARE(zugang->text(QAccessible::Name),
             QStringLiteral("Richtig! 1 richtig. Aufgabe: 17 minus 3"));
    QCOMPARE(Vorgelesen(QApplication::focusWidget()), QStringLiteral("Aufgabe: 17 minus 3"));

    // With nobody listening the message never shows: the screens look as before.
    QVERIFY(!ansage->isVisible());
    while (Anzahl_Richtige < 10)
        PRUEFEN(Tippen(QString::number(Angezeigte_Loesung(f))));
    QCOMPARE(QApplication::focusWidget(), f.Widget(Element::BtStart));
    QCOMPARE(Vorgelesen(f.Widget(Element::BtStart)),
             QStringLiteral("10 richtig! Super! Weiter so! Weiter"));
}

void TestForm1::Lizenzzeile_mit_Tastatur_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("a screen reader's press") << 0;
}

void TestForm1::Lizenzzeile_mit_Tastatur()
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

void TestForm1::Kontextmenue_deutsch()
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
    QTRY_VERIFY((menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QStringList eintraege;
    for (const QAction* aktion : menue->actions())
        if (!aktion->isSeparator())
            eintraege << aktion->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    menue->close();

    QCOMPARE(eintraege, QStringList({"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                     "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
}

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
