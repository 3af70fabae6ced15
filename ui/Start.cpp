#include "Start.h"

#include "Schriften.h"
#include "Unit1.h"
#include "UnitmainLizenz.h"

#include <QApplication>

int Morvelin_ausfuehren()
{
    Schriften_ersetzen();

    // The first window made is the main window; closing it ends the program.
    TForm1 Form1;
    TFormLizenz Lizenz(&Form1); // hidden until the credits line is clicked
    FormLizenz = &Lizenz;

    Form1.show();
    const int ergebnis = QApplication::exec();
    FormLizenz = nullptr;
    return ergebnis;
}
