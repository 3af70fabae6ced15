// What a learner does at the real window's keyboard, and reads off its screen:
// for the window tests and the screenshot tool alike.
#pragma once

#include "Unit1.h"

#include <QApplication>
#include <QTest>

// The answer to the problem on the screen, from its two large digits.
inline int Angezeigte_Loesung(const TForm1& form)
{
    const auto Zahl = [&form](Element e) {
        return QString::fromStdString(form.Text_lesen(e)).toInt();
    };
    return Zahl(Element::Lb3) - Zahl(Element::Lb5);
}

// Types into whatever has the focus.
inline void Tippen(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Types an answer into whatever has the focus and presses Return.
inline void Antworten(const QString& text)
{
    Tippen(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}
