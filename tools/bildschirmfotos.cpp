// Takes a picture of every screen of the real window, driven by keys and
// clicks as a learner would, and writes them as PNG files into the folder
// given as the only argument. Run it from the folder that holds bilder/.
//
// The draws are scripted, so each picture shows the problem that its caption
// names; before a picture is taken, the tool checks that the window shows it.

#include "Eingaben.h"
#include "Fehlerbox.h"
#include "Skript.h"
#include "Start.h"
#include "UnitmainLizenz.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace
{

QDir Ziel;
bool Gut = true;

void Fehler(const QString& text)
{
    std::fprintf(stderr, "bildschirmfotos: %s\n", qPrintable(text));
    Gut = false;
}

void Foto(QWidget& fenster, const char* name)
{
    QApplication::processEvents();
    const QString pfad = Ziel.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!fenster.grab().save(pfad))
        Fehler(QStringLiteral("cannot write %1").arg(pfad));
}

QString Text(const TForm1& form, Element e)
{
    return form.Widget(e)->property("text").toString();
}

// A picture of a problem, with the problem its caption names ("17 − 3").
void Aufgabenfoto(TForm1& form, const char* name, int minuend, int subtrahend)
{
    if (Text(form, Element::Lb3) != QString::number(minuend) ||
        Text(form, Element::Lb5) != QString::number(subtrahend))
        Fehler(QStringLiteral("%1 should show %2 − %3 but shows %4 − %5")
                   .arg(QLatin1String(name))
                   .arg(minuend)
                   .arg(subtrahend)
                   .arg(Text(form, Element::Lb3), Text(form, Element::Lb5)));
    Foto(form, name);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bildschirmfotos <folder>\n");
        return 2;
    }
    Ziel = QDir(QString::fromLocal8Bit(argv[1]));
    Ziel.mkpath(QStringLiteral("."));
    Fehlerbox_umleiten(Fehler);

    // The first pair is 7 − 3 (no second draw: 3 is neither 0 nor 7); every
    // pair after it is drawn from a fixed sequence.
    int32_t weiter = 0;
    const TSkript skript({7, 3}, [&weiter](int32_t n) { return (weiter += 5) % n; });

    TProgramm programm;
    TForm1& form = *programm.Form1;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        Fehler(QStringLiteral("the window did not become active"));
    Foto(form, "start");

    QTest::mouseClick(form.Widget(Element::BtStart), Qt::LeftButton);
    Tippen(QStringLiteral("4"));
    Aufgabenfoto(form, "kleine_aufgabe", 7, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Aufgabenfoto(form, "grosse_aufgabe", 17, 3);
    Antworten(QStringLiteral("x"));
    Aufgabenfoto(form, "falsch", 17, 3);

    while (Anzahl_Richtige != 10)
        Antworten(QString::number(Angezeigte_Loesung(form)));
    Foto(form, "belohnung");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    while (Anzahl_Richtige != 0)
        Antworten(QString::number(Angezeigte_Loesung(form)));
    Foto(form, "reihe_fertig");

    TFormLizenz& lizenz = *programm.Form1->findChild<TFormLizenz*>(QStringLiteral("FormLizenz"));
    QTimer::singleShot(0, &lizenz, [&lizenz] {
        Foto(lizenz, "lizenz");
        lizenz.close();
    });
    QTest::mouseClick(form.Widget(Element::Label3), Qt::LeftButton);
    return Gut ? 0 : 1;
}
