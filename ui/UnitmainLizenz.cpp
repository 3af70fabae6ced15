#include "UnitmainLizenz.h"

#include "Formular.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

const char* const Lizenztext[] = {
    "Lizenz",
    "----------",
    "Morvelin ist geistiges Eigentum seiner Entwickler,",
    "des Morvelin-Projekts.",
    "",
    "Morvelin darf zu Hause und in der Schule kostenlos zum Lernen genutzt werden.",
    "Das Programm wird ohne jede Gewährleistung zur Verfügung gestellt.",
    "",
    "Dieses Programm ist entstanden, um als Hilfe zum Rechnenlernen zu dienen. ",
    "Es übt das Subtrahieren bis 20 mit Nachbaraufgaben: erst die kleine, dann die große Aufgabe.",
    "",
    "Über Hinweise, Wünsche und Fehlermeldungen freuen wir uns.",
    "",
    "",
    "Ein Programm des Morvelin-Projekts",
    "https://morvelin.example",
    "info@morvelin.example",
};

} // namespace

TFormLizenz::TFormLizenz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLizenz"));
    setWindowTitle(QStringLiteral("Lizenzbedingungen"));
    Fenster_einrichten(this, {192, 107}, {417, 303});

    QStringList zeilen;
    for (const char* zeile : Lizenztext)
        zeilen << QString::fromUtf8(zeile);
    Memo1 = new QPlainTextEdit(zeilen.join(QLatin1Char('\n')), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 393, 233);
    Memo1->setAccessibleName(QStringLiteral("Lizenzbedingungen"));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // lines wrap

    BtClose = new QPushButton(QStringLiteral("Schließen"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    BtClose->setGeometry(328, 248, 75, 25);
    setTabOrder(Memo1, BtClose);

    connect(BtClose, &QPushButton::clicked, this, &TFormLizenz::BtCloseClick);
}

void TFormLizenz::BtCloseClick()
{
    close();
}
