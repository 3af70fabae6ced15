// The main window as it opens: its elements as designed, the picture box, the credits line.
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

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void Erster_Bildschirm();
    void Elemente_gezeichnet();
    void Entwurf_data();
    void Entwurf();
    void Bild_zentriert_und_beschnitten();
    void Hand_ueber_Lizenzzeile();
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

// Each element under its name, inside the window, drawn in the face that
// stands in for the one its design asks for (where it stands and in which
// size: Entwurf), the block red, the answer box yellow.
void TestForm1::Elemente_gezeichnet()
{
    TFenster f;
    TForm1& form = f.Oeffnen();
    for (const TElementzeile& z : Elementtabelle) {
        QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(z.name));
        QVERIFY2(w && w == form.Widget(z.element), z.name);
        QVERIFY2(form.rect().contains(w->geometry()), z.name);
        const QFontInfo gezeichnet(w->font());
        if (w->font().family() == QLatin1String("LA8"))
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

// The window against the design itself, written out here rather than taken
// from the element table the window is built from: a wrong row in the table
// fails here.
void TestForm1::Entwurf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort");       // size 0 x 0: a label, as large as its text
    QTest::addColumn<QString>("schrift"); // the face asked for
    QTest::addColumn<int>("pixel");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<bool>("sichtbar");

    const QString ms = QStringLiteral("MS Sans Serif"), la8 = QStringLiteral("LA8");
    QTest::newRow("Image1") << "Image1" << QRect(304, 80, 400, 220) << ms << 11 << false << true;
    QTest::newRow("Label4") << "Label4" << QRect(368, 16, 0, 0) << ms << 19 << false << false;
    QTest::newRow("Label2") << "Label2" << QRect(368, 48, 0, 0) << ms << 19 << false << false;
    QTest::newRow("Panel1") << "Panel1" << QRect(45, 100, 270, 105) << ms << 11 << false << false;
    QTest::newRow("Lb3") << "Lb3" << QRect(416, 240, 0, 0) << la8 << 64 << true << false;
    QTest::newRow("Lb4") << "Lb4" << QRect(536, 240, 0, 0) << la8 << 64 << true << false;
    QTest::newRow("Lb5") << "Lb5" << QRect(608, 240, 0, 0) << la8 << 64 << true << false;
    QTest::newRow("Lb6") << "Lb6" << QRect(720, 240, 0, 0) << la8 << 64 << true << false;
    QTest::newRow("Edit1") << "Edit1" << QRect(776, 248, 81, 60) << la8 << 40 << true << false;
    QTest::newRow("Label1") << "Label1" << QRect(480, 336, 0, 0) << ms << 19 << false << false;
    QTest::newRow("Edit2") << "Edit2" << QRect(480, 360, 33, 24) << ms << 13 << false << false;
    QTest::newRow("BtStart") << "BtStart" << QRect(336, 344, 75, 25) << ms << 13 << true << true;
    QTest::newRow("BtStop") << "BtStop" << QRect(584, 344, 75, 25) << ms << 13 << true << false;
    QTest::newRow("Label3") << "Label3" << QRect(328, 416, 0, 0) << ms << 11 << false << true;
}

void TestForm1::Entwurf()
{
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    QFETCH(QString, schrift);
    QFETCH(int, pixel);
    QFETCH(bool, fett);
    QFETCH(bool, sichtbar);

    TFenster f;
    TForm1& form = f.Oeffnen();
    QCOMPARE(form.size(), QSize(871, 448)); // the client area of 877 x 477
    const QWidget* w = form.findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->pos(), ort.topLeft());
    if (!ort.size().isEmpty())
        QCOMPARE(w->size(), ort.size());
    QCOMPARE(w->font().family(), schrift);
    QCOMPARE(w->font().pixelSize(), pixel);
    QCOMPARE(w->font().bold(), fett);
    QCOMPARE(w->isVisible(), sichtbar);
}

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
