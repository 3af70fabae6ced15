// Pictures that cannot be shown: the message in the error box, and practice goes on.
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

// The two tests differ in when the files are spoiled: problem pictures after the window has
// opened, the start picture before, since opening is what loads it.
class TestBildfehler : public QObject
{
    Q_OBJECT

private slots:
    void Bild_fehlerhaft_data();
    void Bild_fehlerhaft();
    void Startbild_fehlt();
};

void TestBildfehler::Bild_fehlerhaft_data()
{
    QTest::addColumn<QByteArray>("inhalt"); // empty: the file is missing
    QTest::addColumn<QString>("meldung");   // %1: the file's full path

    const QString fehlt = QStringLiteral(
        "Datei %1 kann nicht geöffnet werden. Datei oder Verzeichnis nicht gefunden");
    QByteArray png;
    {
        // The inner block ends the buffer's life before png is used in a row.
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        QImage(20, 20, QImage::Format_RGB32).save(&puffer, "PNG");
    }
    QTest::newRow("missing") << QByteArray() << fehlt;
    // A picture Qt itself could read, yet refused, because the content has to be a bitmap whatever
    // the file is called.
    QTest::newRow("a PNG under the name") << png << "Bitmap ist ungültig";
    QTest::newRow("garbage") << QByteArray("no picture at all") << "Bitmap ist ungültig";
}

void TestBildfehler::Bild_fehlerhaft()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);

    TFenster f;
    f.Oeffnen();
    // Every problem picture is broken, so whichever the draw gives fails.
    for (int n = 0; n <= 10; ++n) {
        const QString pfad = f.Bild(Bild_Aufgabe(n));
        // Removed in each row; for "missing" it stays that way, otherwise the new content is
        // written in its place.
        QFile::remove(pfad);
        if (!inhalt.isEmpty()) {
            // Closed at the end of each turn by its destructor, so the bytes are on disk before
            // the click on Start loads a picture.
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(inhalt);
        }
    }

    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    QCOMPARE(f.Meldungen.size(), 1);
    // Worked out after the click, as Bildnummer is known once the problem is drawn.
    const QString datei = f.Bild(Bild_Aufgabe(Bildnummer));
    // The message for bad content has no %1 and is compared as it stands; arg() would warn about
    // the missing marker.
    QCOMPARE(f.Meldungen[0], meldung.contains(QLatin1String("%1")) ? meldung.arg(datei) : meldung);
    // The screen shows the problem that is checked, and no stale picture.
    QVERIFY(f.Widget<QLabel>(Element::Image1)->pixmap().isNull());
    QCOMPARE(Vorgelesen(f.Widget(Element::Image1)), QStringLiteral("kein Bild"));
    QCOMPARE(f.Text(Element::Lb3), QString::number(Minuend));
    QCOMPARE(f.Text(Element::Lb5), QString::number(Subtrahend));
    QVERIFY(f.Widget(Element::Edit1)->hasFocus());

    // The learner's right answer to what is shown counts.
    PRUEFEN(Antworten(QString::number(Angezeigte_Loesung(*f.Form1))));
    QCOMPARE(f.Text(Element::Edit2), QStringLiteral("1"));
    // The right answer brings the next problem, whose picture is broken too: hence a second
    // message, and Lb3 compared with the new Minuend.
    QCOMPARE(f.Meldungen.size(), 2);
    QCOMPARE(f.Text(Element::Lb3), QString::number(Minuend));
}

void TestBildfehler::Startbild_fehlt()
{
    TFenster f;
    // Verified, so that a wrong path cannot leave the picture in place and make the test
    // meaningless.
    QVERIFY(QFile::remove(f.Bild(Bild_Start())));
    TForm1& form = f.Oeffnen();
    QCOMPARE(f.Meldungen, QStringList{QStringLiteral("Datei %1 kann nicht geöffnet werden. "
                                                     "Datei oder Verzeichnis nicht gefunden")
                                          .arg(f.Bild(Bild_Start()))});
    QCOMPARE(form.windowTitle(), QStringLiteral(" Morvelin"));
    QVERIFY(form.isVisible());
    QTest::mouseClick(f.Widget(Element::BtStart), Qt::LeftButton);
    PRUEFEN(Aufgabe_pruefen(f, 0));
    PRUEFEN(Antworten(QString::number(Angezeigte_Loesung(*f.Form1))));
    QCOMPARE(f.Text(Element::Edit2), QStringLiteral("1"));
    // Still the one message from opening: the problem pictures are intact here, so starting and
    // answering add none.
    QCOMPARE(f.Meldungen.size(), 1);
}

QTEST_MAIN(TestBildfehler)
#include "test_bildfehler.moc"
