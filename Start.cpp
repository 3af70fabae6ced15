#include "Start.h"

#include "Schriften.h"
#include "Zugang.h"

#include <QApplication>

TProgramm::TProgramm()
{
    Schriften_ersetzen();
    Zugang_einrichten();
    // The first window made is the main window; closing it ends the program.
    Form1 = std::make_unique<TForm1>();
    FormLizenz = std::make_unique<TFormLizenz>(Form1.get());
    Form1->FormLizenz = FormLizenz.get();
}

int Morvelin_ausfuehren()
{
    TProgramm programm;
    programm.Form1->show();
    return QApplication::exec();
}
