/*
 * Starts the program unless the command line already settles the run.
 */
#include "Befehlszeile.h"
#include "Start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // A result of 0 or more is the exit code; a negative one goes on to the windows.
    if (const int ende = Befehlszeile_auswerten(argc, argv); ende >= 0)
        return ende;
    QApplication Application(argc, argv);
    return Morvelin_ausfuehren();
}
