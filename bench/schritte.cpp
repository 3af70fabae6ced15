// Times the answer step through the real window, and a picture load, each
// against a baseline of the same work without the program, in alternating
// rounds. Prints one line per figure: name, median and 90th percentile in
// microseconds for the program and the baseline.
//
// The answer step has two baselines: the same window built from the same
// element table, whose widgets are updated by plain Qt calls just as a step
// updates them (the program's own overhead is what remains), and a bare one
// with fewer, unstyled widgets, kept for comparison with earlier figures.
#include "Bilder.h"
#include "Bitmap.h"
#include "Formular.h"
#include "Start.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

using Uhr = std::chrono::steady_clock;

double Mikro(Uhr::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

double Quantil(std::vector<double> werte, double q)
{
    std::sort(werte.begin(), werte.end());
    return werte[size_t(q * double(werte.size() - 1))];
}

void Ausgeben(const char* name, const std::vector<double>& programm,
              const std::vector<double>& grundlinie)
{
    std::printf("%s %.1f %.1f %.1f %.1f\n", name, Quantil(programm, 0.5), Quantil(programm, 0.9),
                Quantil(grundlinie, 0.5), Quantil(grundlinie, 0.9));
}

// One correct answer, from the Return key to the next problem painted.
// A step that ends a block of ten is not counted: it shows a reward instead.
void Programmschritt(TForm1& form, std::vector<double>& zeiten)
{
    QLineEdit* edit1 = form.Widget<Element::Edit1>();
    if (!edit1->isVisible())
        QTest::mouseClick(form.Widget(Element::BtStart), Qt::LeftButton);
    edit1->setText(QString::number(Minuend - Subtrahend));
    QApplication::processEvents();
    const auto t0 = Uhr::now();
    QTest::keyClick(edit1, Qt::Key_Return);
    QApplication::processEvents();
    const auto t1 = Uhr::now();
    if (edit1->isVisible())
        zeiten.push_back(Mikro(t1 - t0));
}

// The problem screen built from the element table, as the window builds it,
// with no flow behind it: a step is the Return key, then the widgets a step
// changes, changed directly.
struct TGleiche_Grundlinie {
    QWidget fenster;
    std::vector<QWidget*> widgets;
    int n = 0;

    TGleiche_Grundlinie()
    {
        Fenster_einrichten(&fenster, {0, 0}, {Form1_Fenster.breite, Form1_Fenster.hoehe});
        for (const TElementzeile& z : Elementtabelle)
            widgets.push_back(Element_bauen(z, &fenster));
        for (Element e :
             {Element::Label4, Element::Label2, Element::Lb3, Element::Lb4, Element::Lb5,
              Element::Lb6, Element::Edit1, Element::Label1, Element::Edit2, Element::BtStop})
            Widget<QWidget>(e)->show();
        Widget<QWidget>(Element::BtStart)->hide();
        Widget<QWidget>(Element::Image1)->resize(300, 145);
        fenster.show();
    }

    template <typename W> W* Widget(Element e) { return static_cast<W*>(widgets[size_t(e)]); }

    void Schritt(std::vector<double>& zeiten)
    {
        ++n;
        auto* edit1 = Widget<QLineEdit>(Element::Edit1);
        edit1->setText(QString::number(n % 20));
        QApplication::processEvents();
        const auto t0 = Uhr::now();
        QTest::keyClick(edit1, Qt::Key_Return);
        Widget<QLineEdit>(Element::Edit2)->setText(QString::number(n % 50));
        QImageReader leser(QString::fromStdString(Bild_Aufgabe(n % 11).Pfad()), "bmp");
        Widget<QLabel>(Element::Image1)->setPixmap(QPixmap::fromImage(leser.read()));
        Widget<QWidget>(Element::Panel1)->setVisible(n % 2);
        for (Element e : {Element::Lb3, Element::Lb5}) {
            Widget<QLabel>(e)->setText(QString::number(n % 20));
            Widget<QLabel>(e)->adjustSize();
        }
        edit1->setFocus();
        edit1->setText(QStringLiteral("?"));
        edit1->selectAll();
        QApplication::processEvents();
        zeiten.push_back(Mikro(Uhr::now() - t0));
    }
};

// The baseline of earlier figures: a bare window with one edit box, two
// labels, a block and a picture, in the style's defaults.
struct TBlosse_Grundlinie {
    QWidget fenster;
    QLabel* bild = new QLabel(&fenster);
    QLabel* minuend = new QLabel(&fenster);
    QLabel* subtrahend = new QLabel(&fenster);
    QWidget* block = new QWidget(&fenster);
    QLineEdit* edit = new QLineEdit(&fenster);
    int n = 0;

    TBlosse_Grundlinie()
    {
        const auto Ort = [](Element e) {
            const TOrt& o = Zeile(e).ort;
            return QRect(o.links, o.oben, o.breite, o.hoehe);
        };
        fenster.resize(Innenmass(Form1_Fenster).breite, Innenmass(Form1_Fenster).hoehe);
        bild->setGeometry(QRect(Ort(Element::Image1).topLeft(),
                                QSize(Bildfeld_Aufgabe.breite, Bildfeld_Aufgabe.hoehe)));
        bild->setAlignment(Qt::AlignCenter);
        const TSchrift& z = Zeile(Element::Lb3).schrift;
        const QFont ziffern = Schrift(z.familie, z.pixel, z.fett);
        minuend->setFont(ziffern);
        subtrahend->setFont(ziffern);
        minuend->move(Ort(Element::Lb3).topLeft());
        subtrahend->move(Ort(Element::Lb5).topLeft());
        block->setGeometry(Ort(Element::Panel1));
        edit->setGeometry(Ort(Element::Edit1));
        fenster.show();
    }

    void Schritt(std::vector<double>& zeiten)
    {
        ++n;
        edit->setText(QString::number(n % 20));
        QApplication::processEvents();
        const auto t0 = Uhr::now();
        QTest::keyClick(edit, Qt::Key_Return);
        minuend->setText(QString::number(n % 20));
        minuend->adjustSize();
        subtrahend->setText(QString::number(n % 7));
        subtrahend->adjustSize();
        QImageReader leser(QString::fromStdString(Bild_Aufgabe(n % 11).Pfad()), "bmp");
        bild->setPixmap(QPixmap::fromImage(leser.read()));
        block->setVisible(n % 2);
        edit->setText(QStringLiteral("?"));
        edit->selectAll();
        edit->setFocus();
        QApplication::processEvents();
        zeiten.push_back(Mikro(Uhr::now() - t0));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    const int schritte = argc > 1 ? std::atoi(argv[1]) : 2000;

    std::vector<double> programm, gleich, bloss;
    {
        TProgramm morvelin;
        TForm1& form = *morvelin.Form1;
        TGleiche_Grundlinie gleiche;
        TBlosse_Grundlinie blosse;
        form.show();
        QTest::mouseClick(form.Widget(Element::BtStart), Qt::LeftButton);
        for (int i = 0; i < 50; ++i) { // warm-up
            Programmschritt(form, programm);
            gleiche.Schritt(gleich);
            blosse.Schritt(bloss);
        }
        programm.clear();
        gleich.clear();
        bloss.clear();
        while (int(programm.size()) < schritte) {
            for (int i = 0; i < 20; ++i)
                Programmschritt(form, programm);
            for (int i = 0; i < 20; ++i)
                gleiche.Schritt(gleich);
            for (int i = 0; i < 20; ++i)
                blosse.Schritt(bloss);
        }
    }
    Ausgeben("answer_step", programm, gleich);
    Ausgeben("answer_step_bare", programm, bloss);

    // A 400 x 220 picture; every load reads the file anew.
    const QString pfad = QString::fromStdString(Bild_Belohnung(10).Pfad());
    std::vector<double> laden, grundlinie;
    for (int runde = 0; runde < 40; ++runde) {
        for (int i = 0; i < 25; ++i) {
            const auto t0 = Uhr::now();
            const QImage bild = Bitmap_laden(pfad);
            laden.push_back(Mikro(Uhr::now() - t0));
        }
        for (int i = 0; i < 25; ++i) {
            const auto t0 = Uhr::now();
            QImageReader leser(pfad);
            const QImage bild = leser.read();
            grundlinie.push_back(Mikro(Uhr::now() - t0));
        }
    }
    Ausgeben("picture_load", laden, grundlinie);
    return 0;
}
