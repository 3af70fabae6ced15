// The main window.
//
// How the parts fit: the exercise (exercise/, no Qt) holds the state and the
// practice flow TAblauf, which drives the window only through element
// operations addressed by element. TForm1 derives from TAblauf, so the flow's
// routines are its own methods, and implements those operations with widgets
// built from the element table (Elemente.h), one per row. Every event handler
// runs through Sicher_ausfuehren, so a picture that cannot be loaded ends in
// the error box and the window goes on.
#pragma once

#include "Formular.h"
#include "Uebung.h"

#include <QDateTime>
#include <QWidget>

#include <array>

class TAnsage;
class TFormLizenz;

class TForm1 : public QWidget, public TAblauf
{
    Q_OBJECT

public:
    TForm1();

    // Element operations.
    void Visible(Element e, bool sichtbar) override;
    void Text_setzen(Element e, const std::string& text) override;
    std::string Text_lesen(Element e) const override;
    void Bild_laden(const std::string& pfad) override;
    void Bildgroesse(int breite, int hoehe) override;
    void SetFocus(Element e) override;
    void SelectAll(Element e) override;
    void Schriftfarbe(Element e, uint32_t rgb) override;
    void Vorlesen(Element e, const std::string& name, const std::string& beschreibung) override;
    void Ansagen(const std::string& text) override;

    // The widget of an element; by the element's name, as the class its
    // kind is built as.
    QWidget* Widget(Element e) const { return Elemente[static_cast<size_t>(e)]; }
    template <Element E> auto* Widget() const
    {
        return static_cast<Widgetklasse<Zeile(E).art>*>(Widget(E));
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormCreate();
    void Edit1KeyPress(QKeyEvent* taste);
    void Edit1Click();
    bool Nur_Fragezeichen() const;
    void Label3MouseMove();
    void Label3Click();

    std::array<QWidget*, Elementanzahl> Elemente{};
    TAnsage* Ansage = nullptr;
    // The terms window that the credits line opens; made right after the
    // creation handler, as the window's child, so the window owns it.
    TFormLizenz* FormLizenz = nullptr;

    // The file behind Image1's picture, as it was when it was read.
    struct TBildstand {
        QString pfad;
        qint64 groesse = -1;
        QDateTime geaendert;
        bool operator==(const TBildstand& b) const
        {
            return pfad == b.pfad && groesse == b.groesse && geaendert == b.geaendert;
        }
    };
    TBildstand Gezeigt;
};
