// Both windows open where they are whole on the screen: at their designed
// places where they fit, moved up and left just enough where they do not.
// CTest runs this once for each screen in tests/schirme/, each time the row of
// that screen by its name; a row run on another screen fails.
#include "Fenster.h"
#include "Formular.h"

#include <QScreen>
#include <QtTest>

class TestFensterlage : public QObject
{
    Q_OBJECT

private slots:
    void Einpassen_data();
    void Einpassen();
    void Auf_dem_Schirm_data();
    void Auf_dem_Schirm();
};

void TestFensterlage::Einpassen_data()
{
    QTest::addColumn<QRect>("verfuegbar");
    QTest::addColumn<QPoint>("ort");

    QTest::newRow("fits") << QRect(0, 0, 1920, 1080) << QPoint(388, 319);
    QTest::newRow("exactly fits") << QRect(0, 0, 1265, 796) << QPoint(388, 319);
    QTest::newRow("one pixel too low") << QRect(0, 0, 1265, 795) << QPoint(388, 318);
    QTest::newRow("panel below") << QRect(0, 0, 1366, 728) << QPoint(388, 251);
    QTest::newRow("panel above and below") << QRect(0, 32, 1366, 696) << QPoint(388, 251);
    QTest::newRow("too narrow and too low") << QRect(0, 0, 800, 600) << QPoint(0, 123);
    QTest::newRow("smaller than the window: top-left corner")
        << QRect(40, 30, 640, 400) << QPoint(40, 30);
    QTest::newRow("a second screen on the right") << QRect(1920, 0, 1366, 768) << QPoint(1920, 291);
}

void TestFensterlage::Einpassen()
{
    QFETCH(QRect, verfuegbar);
    QFETCH(QPoint, ort);
    QCOMPARE(::Einpassen({388, 319}, {877, 477}, verfuegbar), ort);
}

void TestFensterlage::Auf_dem_Schirm_data()
{
    QTest::addColumn<QSize>("schirm");
    QTest::addColumn<QPoint>("form1");
    QTest::addColumn<QPoint>("lizenz");

    QTest::newRow("1366 x 768") << QSize(1366, 768) << QPoint(388, 291) << QPoint(192, 107);
    QTest::newRow("1920 x 1080 at 1.5") << QSize(1280, 720) << QPoint(388, 243) << QPoint(192, 107);
    QTest::newRow("1920 x 1200") << QSize(1920, 1200) << QPoint(388, 319) << QPoint(192, 107);
    QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(0, 123) << QPoint(192, 107);
}

void TestFensterlage::Auf_dem_Schirm()
{
    QFETCH(QSize, schirm);
    QFETCH(QPoint, form1);
    QFETCH(QPoint, lizenz);
    // The row of another screen than the one this run has fails: each
    // ctest entry names the row of its screen.
    const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(verfuegbar.size(), schirm);

    TFenster f;
    f.Oeffnen();
    QCOMPARE(f.Form1->frameGeometry().topLeft(), form1);
    // The bottom with the credits line is on the screen, however narrow it is.
    QVERIFY(form1.y() + 477 <= verfuegbar.bottom() + 1);

    QPoint gesehen;
    QTimer::singleShot(0, this, [&] {
        gesehen = f.Lizenz->frameGeometry().topLeft();
        f.Lizenz->close();
    });
    f.Lizenz->exec();
    QCOMPARE(gesehen, lizenz);
    QVERIFY(verfuegbar.contains(QRect(lizenz, QSize(417, 303))));
}

QTEST_MAIN(TestFensterlage)
#include "test_fensterlage.moc"
