// Times the answer step through the real window, and a picture load, each
// against a baseline of the same work without the program, in alternating
// rounds. Prints one line per figure: name, median and 90th percentile in
// microseconds for the program and the baseline.
#include "Bitmap.h"
#include "Fehlerbox.h"
#include "Schriften.h"
#include "Uebung.h"
#include "Unit1.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
              const std::vector<double>& grund)
{
    std::printf("%s %.1f %.1f %.1f %.1f\n", name, Quantil(programm, 0.5), Quantil(programm, 0.9),
                Quantil(grund, 0.5), Quantil(grund, 0.9));
}

// One correct answer, from the Return key to the next problem painted.
// A step that ends a block of ten is not counted: it shows a reward instead.
bool Programmschritt(QLineEdit* edit1, QWidget* start, std::vector<double>& zeiten)
{
    if (!edit1->isVisible())
        QTest::mouseClick(start, Qt::LeftButton);
    edit1->setText(QString::number(Minuend - Subtrahend));
    QApplication::processEvents();
    const auto t0 = Uhr::now();
    QTest::keyClick(edit1, Qt::Key_Return);
    QApplication::processEvents();
    const auto t1 = Uhr::now();
    if (!edit1->isVisible())
        return false;
    zeiten.push_back(Mikro(t1 - t0));
    return true;
}

// The same widget work without the program's logic, from the Return key in
// an edit box to the repaint.
struct TGrundlinie {
    QWidget fenster;
    QLabel* bild = new QLabel(&fenster);
    QLabel* minuend = new QLabel(&fenster);
    QLabel* subtrahend = new QLabel(&fenster);
    QWidget* block = new QWidget(&fenster);
    QLineEdit* edit = new QLineEdit(&fenster);
    int n = 0;

    TGrundlinie()
    {
        fenster.resize(871, 448);
        bild->setGeometry(304, 80, 300, 145);
        bild->setAlignment(Qt::AlignCenter);
        QFont ziffern(QStringLiteral("LA8"));
        ziffern.setPixelSize(64);
        ziffern.setBold(true);
        minuend->setFont(ziffern);
        subtrahend->setFont(ziffern);
        minuend->move(416, 240);
        subtrahend->move(608, 240);
        block->setGeometry(45, 100, 270, 105);
        edit->setGeometry(776, 248, 81, 60);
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
        QImageReader leser(QStringLiteral("bilder/%1_re.bmp").arg(n % 11, 2, 10, QChar('0')),
                           "bmp");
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
    TAnwendung anwendung(argc, argv);
    Schriften_ersetzen();
    const int schritte = argc > 1 ? std::atoi(argv[1]) : 2000;

    std::vector<double> programm, grund;
    {
        TForm1 form;
        TGrundlinie grundlinie;
        form.show();
        auto* edit1 = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QWidget* start = form.findChild<QWidget*>(QStringLiteral("BtStart"));
        QTest::mouseClick(start, Qt::LeftButton);
        for (int i = 0; i < 50; ++i) { // warm-up
            Programmschritt(edit1, start, programm);
            grundlinie.Schritt(grund);
        }
        programm.clear();
        grund.clear();
        while (int(programm.size()) < schritte) {
            for (int i = 0; i < 20; ++i)
                Programmschritt(edit1, start, programm);
            for (int i = 0; i < 20; ++i)
                grundlinie.Schritt(grund);
        }
    }
    Ausgeben("answer_step", programm, grund);

    // A 400 x 220 picture; every load reads the file anew.
    const QString pfad = QStringLiteral("bilder/bilder_richtige_05.bmp");
    programm.clear();
    grund.clear();
    for (int runde = 0; runde < 40; ++runde) {
        for (int i = 0; i < 25; ++i) {
            const auto t0 = Uhr::now();
            const QImage bild = Bitmap_laden(pfad);
            programm.push_back(Mikro(Uhr::now() - t0));
        }
        for (int i = 0; i < 25; ++i) {
            const auto t0 = Uhr::now();
            QImageReader leser(pfad);
            const QImage bild = leser.read();
            grund.push_back(Mikro(Uhr::now() - t0));
        }
    }
    Ausgeben("picture_load", programm, grund);
    return 0;
}
