// Takes a picture of every screen of the real window, driven by keys and
// clicks as a learner would, and writes them as PNG files into the folder
// given as the only argument. Run it from the folder that holds bilder/.

#include "Fehlerbox.h"
#include "Schriften.h"
#include "Unit1.h"
#include "UnitmainLizenz.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace
{

QDir Ziel;
bool Gut = true;

void Foto(QWidget& fenster, const char* name)
{
    QApplication::processEvents();
    const QString pfad = Ziel.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!fenster.grab().save(pfad)) {
        std::fprintf(stderr, "bildschirmfotos: cannot write %s\n", qPrintable(pfad));
        Gut = false;
    }
}

int Loesung(const TForm1& form)
{
    return form.findChild<QLabel*>(QStringLiteral("Lb3"))->text().toInt() -
           form.findChild<QLabel*>(QStringLiteral("Lb5"))->text().toInt();
}

void Antworten(const QString& text)
{
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClicks(fokus, text);
    QTest::keyClick(fokus, Qt::Key_Return);
}

} // namespace

int main(int argc, char* argv[])
{
    TAnwendung anwendung(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bildschirmfotos <folder>\n");
        return 2;
    }
    Ziel = QDir(QString::fromLocal8Bit(argv[1]));
    Ziel.mkpath(QStringLiteral("."));
    Schriften_ersetzen();
    Fehlerbox_umleiten([](const QString& meldung) {
        std::fprintf(stderr, "bildschirmfotos: %s\n", qPrintable(meldung));
        Gut = false;
    });

    TForm1 form;
    TFormLizenz lizenz;
    FormLizenz = &lizenz;
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        std::fprintf(stderr, "bildschirmfotos: the window did not become active\n");
    Foto(form, "start");

    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("BtStart")), Qt::LeftButton);
    // A small problem whose partner needs the ten-block.
    while (Minuend >= 10) {
        Antworten(QString::number(Loesung(form)));
        Antworten(QString::number(Loesung(form)));
    }
    QTest::keyClicks(QApplication::focusWidget(), QString::number(Loesung(form)));
    Foto(form, "kleine_aufgabe");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Foto(form, "grosse_aufgabe");
    Antworten(QStringLiteral("x"));
    Foto(form, "falsch");

    while (Anzahl_Richtige != 10)
        Antworten(QString::number(Loesung(form)));
    Foto(form, "belohnung");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    while (Anzahl_Richtige != 0)
        Antworten(QString::number(Loesung(form)));
    Foto(form, "reihe_fertig");

    QTimer::singleShot(0, &lizenz, [&lizenz] {
        Foto(lizenz, "lizenz");
        lizenz.close();
    });
    QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("Label3")), Qt::LeftButton);

    FormLizenz = nullptr;
    return Gut ? 0 : 1;
}
