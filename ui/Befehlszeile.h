// What the command line asks before any window is made: the help text, the
// version, and whether there is a display to show the window on.
#pragma once

// Prints the help text or the version when asked for and returns 0; returns
// 1 with a German line when there is no display; -1 when the program is to
// start. Options it does not know are left to Qt.
int Befehlszeile_auswerten(int argc, char* argv[]);
