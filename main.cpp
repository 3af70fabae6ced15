/*
 * Sets up Qt, then returns the program's result.
 */
#include "Start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Qt needs this before any widget exists.
    QApplication Application(argc, argv);
    return Morvelin_ausfuehren();
}
