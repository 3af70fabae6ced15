#include "Unit1.h"

#include "Bitmap.h"
#include "Fehlerbox.h"
#include "Formular.h"
#include "UnitmainLizenz.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// A label at its designed place that sizes itself to its text.
QLabel* Beschriftung(QWidget* fenster, const char* name, const char* text, int x, int y,
                     const QFont& schrift)
{
    auto* label = new QLabel(QString::fromUtf8(text), fenster);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(schrift);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit* Eingabefeld(QWidget* fenster, const char* name, const QRect& ort, const QFont& schrift)
{
    auto* edit = new QLineEdit(fenster);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(ort);
    edit->setFont(schrift);
    return edit;
}

// Enter on a focused button clicks it (autoDefault), as learners expect on
// the reward screens.
QPushButton* Knopf(QWidget* fenster, const char* name, const char* text, const QRect& ort)
{
    auto* knopf = new QPushButton(QString::fromUtf8(text), fenster);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setGeometry(ort);
    knopf->setFont(Schrift("MS Sans Serif", 13, true));
    knopf->setAutoDefault(true);
    return knopf;
}

void Beschreiben(QWidget* w, const char* name, const char* beschreibung)
{
    if (name)
        w->setAccessibleName(QString::fromUtf8(name));
    w->setAccessibleDescription(QString::fromUtf8(beschreibung));
}

// What a picture shows, for a screen reader, told by its file name.
QString Bildbeschreibung(const QString& pfad)
{
    const QString name = pfad.section(QLatin1Char('/'), -1);
    if (name.endsWith(QLatin1String("_re.bmp")))
        return QStringLiteral("Bild: %1 Plättchen").arg(name.left(2).toInt());
    if (name.startsWith(QLatin1String("bilder_richtige_")))
        return QStringLiteral("Belohnung: %1 richtig!").arg(name.mid(16, 2).toInt() * 2);
    if (name.startsWith(QLatin1String("bild_start")))
        return QStringLiteral("Startbild: Morvelin");
    return QStringLiteral("Bild");
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // Client size for the outer size 877 x 477 with a usual frame.
    resize(871, 448);
    move(388, 319);
    Fenster_einrichten(this);

    const QFont ueberschrift = Schrift("MS Sans Serif", 19);
    const QFont ziffern = Schrift("LA8", 64, true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(304, 80, 400, 220);
    Image1->setAlignment(Qt::AlignCenter); // unscaled, centred, cut at the edges

    Label4 = Beschriftung(this, "Label4", "Label4", 368, 16, ueberschrift);
    Label2 = Beschriftung(this, "Label2", "Label2", 368, 48, ueberschrift);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(45, 100, 270, 105);
    Panel1->setAutoFillBackground(true);
    Farbe_setzen(Panel1, QPalette::Window, Qt::red);

    Lb3 = Beschriftung(this, "Lb3", "Lb3", 416, 240, ziffern);
    Lb4 = Beschriftung(this, "Lb4", "-", 536, 240, ziffern);
    Lb5 = Beschriftung(this, "Lb5", "Lb5", 608, 240, ziffern);
    Lb6 = Beschriftung(this, "Lb6", "=", 720, 240, ziffern);

    Edit1 = Eingabefeld(this, "Edit1", {776, 248, 81, 60}, Schrift("LA8", 40, true));
    Farbe_setzen(Edit1, QPalette::Base, Qt::yellow);
    Farbe_setzen(Edit1, QPalette::Text, Qt::black);

    Label1 = Beschriftung(this, "Label1", "Richtige", 480, 336, ueberschrift);
    Edit2 = Eingabefeld(this, "Edit2", {480, 360, 33, 24}, Schrift("MS Sans Serif", 13));
    Edit2->setReadOnly(true);

    BtStart = Knopf(this, "BtStart", "Start", {336, 344, 75, 25});
    BtStop = Knopf(this, "BtStop", "Stop", {584, 344, 75, 25});

    Label3 = Beschriftung(this, "Label3",
                          "Morvelin \u00a9 das Morvelin-Projekt \u2013 Lizenzbedingungen anzeigen",
                          328, 416, font());
    Label3->setToolTip(QStringLiteral("Klicken zum Anzeigen der Lizenzbedingungen"));
    Label3->setMouseTracking(true);
    Label3->installEventFilter(this);

    Panel1->setFocusPolicy(Qt::NoFocus);
    setTabOrder(Edit1, BtStart);
    setTabOrder(BtStart, BtStop);
    setTabOrder(BtStop, Edit2);

    Beschreiben(Image1, "Bild", "Das Bild zur Aufgabe zeigt die kleine Zahl als Plättchen.");
    Beschreiben(Panel1, "Zehnerblock", "ein voller Zehner");
    Beschreiben(Lb3, nullptr, "die Zahl, von der abgezogen wird");
    Beschreiben(Lb4, "minus", "");
    Beschreiben(Lb5, nullptr, "die Zahl, die abgezogen wird");
    Beschreiben(Lb6, "ist gleich", "");
    Beschreiben(Edit1, "Antwort", "Das Ergebnis eintippen und Enter drücken.");
    Beschreiben(Edit2, "Richtige Antworten", "So viele Aufgaben sind in dieser Reihe richtig.");
    Beschreiben(BtStart, nullptr, "Beginnt eine Reihe oder macht nach der Belohnung weiter.");
    Beschreiben(BtStop, nullptr, "Bricht die Reihe ab.");
    Beschreiben(Label3, nullptr, "Öffnet die Lizenzbedingungen.");

    for (size_t i = 0; i < Elemente.size(); ++i) {
        const auto e = static_cast<Element>(i);
        Elemente[i] = findChild<QWidget*>(QString::fromLatin1(Element_Name(e)));
        Q_ASSERT(Elemente[i]);
    }
    for (Element e : {Element::Label4, Element::Label2, Element::Panel1, Element::Lb3, Element::Lb4,
                      Element::Lb5, Element::Lb6, Element::Edit1, Element::Label1, Element::Edit2,
                      Element::BtStop})
        Visible(e, false);

    Edit1->installEventFilter(this);
    connect(BtStart, &QPushButton::clicked, this,
            [this] { Sicher_ausfuehren([this] { BtStartClick(); }); });
    connect(BtStop, &QPushButton::clicked, this,
            [this] { Sicher_ausfuehren([this] { BtStopClick(); }); });

    Sicher_ausfuehren([this] { FormCreate(); });
}

void TForm1::FormCreate()
{
    setWindowTitle(QStringLiteral(" Morvelin"));
    // The starting values come before the picture, so a missing start picture
    // leaves the exercise ready all the same.
    Startwerte_setzen();
    Bild_laden(Bild_Start);
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Edit1 && ereignis->type() == QEvent::KeyPress) {
        Edit1KeyPress(static_cast<QKeyEvent*>(ereignis));
    } else if (objekt == Label3 && ereignis->type() == QEvent::MouseMove) {
        Label3MouseMove();
    } else if (objekt == Label3 && ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::LeftButton && Label3->rect().contains(maus->position().toPoint()))
            Label3Click();
    }
    // Every key, Enter included, goes on to the edit box unchanged.
    return false;
}

void TForm1::Edit1KeyPress(QKeyEvent* taste)
{
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
        Sicher_ausfuehren([this] { Eingabe_Zahl(); });
}

void TForm1::Label3MouseMove()
{
    Label3->setCursor(Qt::PointingHandCursor);
}

void TForm1::Label3Click()
{
    if (!FormLizenz)
        return;
    FormLizenz->exec();
    // Back to practice where it was, even where no window manager hands the
    // focus back.
    activateWindow();
}

void TForm1::Visible(Element e, bool sichtbar)
{
    Zu(e)->setVisible(sichtbar);
}

void TForm1::Text_setzen(Element e, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    QWidget* w = Zu(e);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(t);
    } else if (auto* knopf = qobject_cast<QPushButton*>(w)) {
        knopf->setText(t);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(t);
        label->adjustSize();
    }
}

std::string TForm1::Text_lesen(Element e) const
{
    const QWidget* w = Zu(e);
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text().toStdString();
    if (const auto* knopf = qobject_cast<const QPushButton*>(w))
        return knopf->text().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().toStdString();
    return {};
}

void TForm1::Bild_laden(const std::string& pfad)
{
    const QString datei = QString::fromStdString(pfad);
    // The big partner shows its small problem's picture again: a file that
    // has not changed since it was shown is not read and decoded twice.
    const QFileInfo info(datei);
    const TBildstand stand{info.absoluteFilePath(), info.size(), info.lastModified()};
    if (info.isFile() && stand == Gezeigt)
        return;
    Gezeigt = {};
    try {
        Image1->setPixmap(QPixmap::fromImage(Bitmap_laden(datei)));
        Image1->setAccessibleName(Bildbeschreibung(datei));
        Gezeigt = stand;
    } catch (const EBildFehler&) {
        Image1->clear();
        Image1->setAccessibleName(QStringLiteral("kein Bild"));
        throw;
    }
}

void TForm1::Bildgroesse(int breite, int hoehe)
{
    Image1->resize(breite, hoehe);
}

void TForm1::SetFocus(Element e)
{
    Zu(e)->setFocus(Qt::OtherFocusReason);
}

void TForm1::SelectAll(Element e)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Zu(e)))
        edit->selectAll();
}

void TForm1::Schriftfarbe(Element e, uint32_t rgb)
{
    // A palette change repaints the whole box; most answers keep the colour.
    const QColor farbe = QColor::fromRgb(rgb);
    if (Zu(e)->palette().color(QPalette::Text) != farbe)
        Farbe_setzen(Zu(e), QPalette::Text, farbe);
}
