// What the tests of the real window share: a problem as it must look,
// Enter on Start, a held key, what a screen reader is told.
#pragma once

#include "Fenster.h"
#include "Namen.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

Q_DECLARE_METATYPE(Element)

inline void Enter_auf_Start(const TFenster& f)
{
    QWidget* fokus = QApplication::focusWidget();
    QVERIFY(fokus);
    QCOMPARE(fokus->objectName(), QStringLiteral("BtStart"));
    QTest::keyClick(fokus, Qt::Key_Return);
    QVERIFY(f.Widget(Element::Edit1)->hasFocus());
}

inline void Aufgabe_pruefen(const TFenster& f, int richtige)
{
    QCOMPARE(Namen(f.Sichtbare()), Namen(Aufgabenbildschirm(f.Text(Element::Lb3).toInt() >= 10)));
    QCOMPARE(f.Text(Element::Lb3), QString::number(Minuend));
    QCOMPARE(f.Text(Element::Lb5), QString::number(Subtrahend));
    QCOMPARE(f.Text(Element::Edit2), QString::number(richtige));
    auto* edit1 = f.Widget<QLineEdit>(Element::Edit1);
    QCOMPARE(edit1->text(), QStringLiteral("?"));
    QCOMPARE(edit1->selectedText(), QStringLiteral("?"));
    QVERIFY(edit1->hasFocus());
    auto* bild = f.Widget<QLabel>(Element::Image1);
    QCOMPARE(bild->size(), QSize(300, 145));
    QVERIFY(!bild->pixmap().isNull());
}

// A held key: what the keyboard repeats while it stays down.
inline void Gehalten(Qt::Key taste, int wiederholungen)
{
    for (int i = 0; i < wiederholungen; ++i) {
        for (QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent ereignis(art, taste, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(QApplication::focusWidget(), &ereignis);
        }
    }
}

inline QString Vorgelesen(QWidget* w, QAccessible::Text art = QAccessible::Name)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    return zugang ? zugang->text(art) : QStringLiteral("(nicht zugänglich)");
}
