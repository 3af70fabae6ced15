/*
 * Builds the terms dialog at its designed place and size: a text box filled from Lizenztext and a
 * button that closes it.
 */
#include "UnitmainLizenz.h"

#include "Formular.h"
#include "Lizenz.h"

#include <QPlainTextEdit>
#include <QPushButton>

TFormLizenz::TFormLizenz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLizenz"));
    setWindowTitle(QString::fromUtf8(Lizenz_Titel));
    Fenster_einrichten(this, {Lizenz_Fenster.links, Lizenz_Fenster.oben},
                       {Lizenz_Fenster.breite, Lizenz_Fenster.hoehe});

    QStringList zeilen;
    // Each entry is one line; the join below puts newlines between them, so none follows the last.
    for (const char* zeile : Lizenztext)
        zeilen << QString::fromUtf8(zeile);
    Memo1 = new QPlainTextEdit(zeilen.join(QLatin1Char('\n')), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(Lizenz_Memo1.links, Lizenz_Memo1.oben, Lizenz_Memo1.breite,
                       Lizenz_Memo1.hoehe);
    // The box has no label of its own, so a screen reader gets the window's title as its name.
    Memo1->setAccessibleName(QString::fromUtf8(Lizenz_Titel));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // lines wrap

    BtClose = new QPushButton(QString::fromUtf8(Lizenz_Schliessen), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    BtClose->setGeometry(Lizenz_BtClose.links, Lizenz_BtClose.oben, Lizenz_BtClose.breite,
                         Lizenz_BtClose.hoehe);
    setTabOrder(Memo1, BtClose);

    connect(BtClose, &QPushButton::clicked, this, &TFormLizenz::BtCloseClick);
}

void TFormLizenz::BtCloseClick()
{
    // Closing a QDialog also rejects it, which ends the exec() that showed it.
    close();
}
