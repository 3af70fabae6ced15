// Baseline for the start-up: a bare window with the same kinds of widgets,
// the same fonts and one 400 x 220 picture, ending at its first paint.
#include <QApplication>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace
{

class TFenster : public QWidget
{
protected:
    bool event(QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            QCoreApplication::quit();
        return QWidget::event(ereignis);
    }
};

QFont Schrift(const char* familie, int pixel, bool fett)
{
    QFont f(QString::fromLatin1(familie));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QFont::insertSubstitution(QStringLiteral("LA8"), QStringLiteral("Andika"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    TFenster fenster;
    fenster.resize(871, 448);
    fenster.setFont(Schrift("MS Sans Serif", 11, false));
    auto* bild = new QLabel(&fenster);
    bild->setGeometry(304, 80, 400, 220);
    bild->setAlignment(Qt::AlignCenter);
    bild->setPixmap(
        QPixmap::fromImage(QImageReader(QStringLiteral("bilder/bild_start_Morvelin.bmp")).read()));
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(QStringLiteral("Label"), &fenster);
        label->setFont(i < 4 ? Schrift("LA8", 64, true) : Schrift("MS Sans Serif", 19, false));
        label->move(20 + 60 * i, 20);
        label->adjustSize();
        label->setVisible(i == 7);
    }
    auto* block = new QWidget(&fenster);
    block->setGeometry(45, 100, 270, 105);
    block->hide();
    auto* edit1 = new QLineEdit(&fenster);
    edit1->setFont(Schrift("LA8", 40, true));
    edit1->hide();
    auto* edit2 = new QLineEdit(&fenster);
    edit2->setFont(Schrift("MS Sans Serif", 13, false));
    edit2->hide();
    auto* start = new QPushButton(QStringLiteral("Start"), &fenster);
    start->setFont(Schrift("MS Sans Serif", 13, true));
    start->setGeometry(336, 344, 75, 25);
    auto* stop = new QPushButton(QStringLiteral("Stop"), &fenster);
    stop->setFont(Schrift("MS Sans Serif", 13, true));
    stop->hide();

    fenster.show();
    return anwendung.exec();
}
