#include "Fehlerbox.h"
#include "Schriften.h"
#include "Unit1.h"
#include "UnitmainLizenz.h"

int main(int argc, char* argv[])
{
    TAnwendung Application(argc, argv);
    Schriften_ersetzen();

    // The first window made is the main window; closing it ends the program.
    TForm1 Form1;
    TFormLizenz Lizenz(&Form1); // hidden until the credits line is clicked
    FormLizenz = &Lizenz;

    Form1.show();
    const int ergebnis = Application.exec();
    FormLizenz = nullptr;
    return ergebnis;
}
