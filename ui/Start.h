// The program's start-up after the application object exists.
#pragma once

// Makes the main window and the hidden terms window, runs the event loop
// until the main window is closed, and returns the loop's exit code.
int Morvelin_ausfuehren();
