// The program's start-up, after the application object exists: Qt's own
// texts in German, the program's name and icon for the desktop, then the main
// window, whose creation handler runs as it is made and which then makes the
// terms window, hidden until the credits line opens it. main() runs it with
// the event loop; the tests, the screenshot tool and the benchmarks make the
// program's windows through it as well.
#pragma once

#include "Unit1.h"

#include <QTranslator>

#include <memory>

class TProgramm
{
public:
    TProgramm();

    QTranslator Qt_Texte;
    std::unique_ptr<TForm1> Form1;
};

// Makes the windows, shows the main window and runs the event loop until it
// is closed; returns the loop's exit code.
int Morvelin_ausfuehren();
