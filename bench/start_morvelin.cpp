// The program's own start-up, ending when the main window is first painted.
#include "Erstes_Zeichnen.h"
#include "Start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    TErstes_Zeichnen erstes_zeichnen("Form1");
    Application.installEventFilter(&erstes_zeichnen);
    return Morvelin_ausfuehren();
}
