#include "Unit1.h"

#include "Bedienung.h"
#include "Bitmap.h"
#include "Fehlerbox.h"
#include "UnitmainLizenz.h"
#include "Zugang.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

TForm1::TForm1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    Fenster_einrichten(this, {Form1_Fenster.links, Form1_Fenster.oben},
                       {Form1_Fenster.breite, Form1_Fenster.hoehe});

    for (const TElementzeile& z : Elementtabelle)
        Elemente[static_cast<size_t>(z.element)] = Element_bauen(z, this);

    const std::vector<const TElementzeile*> reihe = Tabreihenfolge();
    for (size_t i = 1; i < reihe.size(); ++i)
        setTabOrder(Widget(reihe[i - 1]->element), Widget(reihe[i]->element));

    Ansage = new TAnsage(this);
    Widget(Element::Label3)->setMouseTracking(true);
    for (Element e : {Element::Edit1, Element::BtStart, Element::BtStop, Element::Label3})
        Widget(e)->installEventFilter(this);
    connect(Widget<Element::Label3>(), &QPushButton::clicked, this,
            [this] { Sicher_ausfuehren([this] { Label3Click(); }); });
    connect(Widget<Element::BtStart>(), &QPushButton::clicked, this,
            [this] { Sicher_ausfuehren([this] { BtStartClick(); }); });
    connect(Widget<Element::BtStop>(), &QPushButton::clicked, this,
            [this] { Sicher_ausfuehren([this] { BtStopClick(); }); });

    Sicher_ausfuehren([this] { FormCreate(); });
    FormLizenz = new TFormLizenz(this);
}

void TForm1::FormCreate()
{
    setWindowTitle(QString::fromUtf8(Form1_Titel));
    // A screen reader says the title without the caption's leading space.
    setAccessibleName(QStringLiteral(MORVELIN_NAME));
    Start_einrichten();
}

namespace
{

bool Drueckt(const QKeyEvent* taste)
{
    return taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter ||
           taste->key() == Qt::Key_Space;
}

bool Linke_Maustaste(QEvent* ereignis)
{
    const auto* maus = static_cast<QMouseEvent*>(ereignis);
    return maus->button() == Qt::LeftButton || (maus->buttons() & Qt::LeftButton);
}

} // namespace

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::KeyPress: {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // A held Enter repeats: only a fresh press answers or presses a
        // button, so the repeats neither answer the next problem nor press
        // Weiter before the reward is seen.
        if (taste->isAutoRepeat() && Drueckt(taste))
            return true;
        if (objekt == Widget(Element::Edit1))
            Edit1KeyPress(taste);
        // Every other key, Enter included, goes on to the edit box unchanged.
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (objekt == Widget(Element::Label3) && ereignis->type() == QEvent::MouseMove)
            Label3MouseMove();
        if (objekt == Widget(Element::Edit1) && Linke_Maustaste(ereignis) && Nur_Fragezeichen()) {
            Edit1Click();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TForm1::Nur_Fragezeichen() const
{
    const QLineEdit* edit1 = Widget<Element::Edit1>();
    return Eigene_Frage(edit1->text().toStdString(), edit1->isModified());
}

void TForm1::Edit1Click()
{
    // Many children click into the box before they type: the program's own
    // question marks stay selected, so typing replaces them.
    Widget(Element::Edit1)->setFocus(Qt::MouseFocusReason);
    SelectAll(Element::Edit1);
}

void TForm1::Edit1KeyPress(QKeyEvent* taste)
{
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
        Sicher_ausfuehren([this] { Eingabe_Zahl(); });
}

void TForm1::Label3MouseMove()
{
    Widget(Element::Label3)->setCursor(Qt::PointingHandCursor);
}

void TForm1::Label3Click()
{
    FormLizenz->exec();
    // Back to practice where it was, even where no window manager hands the
    // focus back.
    activateWindow();
}

void TForm1::Visible(Element e, bool sichtbar)
{
    Widget(e)->setVisible(sichtbar);
}

void TForm1::Text_setzen(Element e, const std::string& text)
{
    // Labels, buttons and edit boxes all keep their text in the property "text".
    Widget(e)->setProperty("text", QString::fromStdString(text));
    if (Passt_sich_an(Zeile(e).art))
        Widget(e)->adjustSize();
}

std::string TForm1::Text_lesen(Element e) const
{
    return Widget(e)->property("text").toString().toStdString();
}

void TForm1::Bild_laden(const std::string& pfad)
{
    QLabel* image1 = Widget<Element::Image1>();
    const QString datei = QString::fromStdString(pfad);
    // The big partner shows its small problem's picture again: a file that
    // has not changed since it was shown is not read and decoded twice.
    const QFileInfo info(datei);
    const TBildstand stand{info.absoluteFilePath(), info.size(), info.lastModified()};
    if (info.isFile() && stand == Gezeigt)
        return;
    Gezeigt = {};
    try {
        image1->setPixmap(QPixmap::fromImage(Bitmap_laden(datei)));
        Gezeigt = stand;
    } catch (const EBildFehler&) {
        image1->clear();
        throw;
    }
}

void TForm1::Bildgroesse(int breite, int hoehe)
{
    Widget(Element::Image1)->resize(breite, hoehe);
}

void TForm1::SetFocus(Element e)
{
    Widget(e)->setFocus(Qt::OtherFocusReason);
}

void TForm1::SelectAll(Element e)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Widget(e)))
        edit->selectAll();
}

void TForm1::Schriftfarbe(Element e, uint32_t rgb)
{
    // A palette change repaints the whole box; most answers keep the colour.
    if (Widget(e)->palette().color(QPalette::Text) != Farbe(rgb))
        Farbe_setzen(Widget(e), QPalette::Text, Farbe(rgb));
}

void TForm1::Vorlesen(Element e, const std::string& name, const std::string& beschreibung)
{
    // Qt tells a screen reader of every call, changed or not; the
    // description mostly stays.
    const QString neuer_name = QString::fromStdString(name);
    const QString neue_beschreibung = QString::fromStdString(beschreibung);
    if (Widget(e)->accessibleName() != neuer_name)
        Widget(e)->setAccessibleName(neuer_name);
    if (Widget(e)->accessibleDescription() != neue_beschreibung)
        Widget(e)->setAccessibleDescription(neue_beschreibung);
}

void TForm1::Ansagen(const std::string& text)
{
    Ansage->Sagen(QString::fromStdString(text));
}
