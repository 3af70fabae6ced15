// The terms window as designed: its seventeen lines and its layout, which
// the desktop window and the page both build from.
#pragma once

#include "Entwurf.h"
#include "Projekt.h"

// clang-format off
constexpr const char* Lizenztext[] = {
    "Lizenz",
    "----------",
    MORVELIN_NAME " ist geistiges Eigentum seiner Entwickler,",
    "des " MORVELIN_PROJEKT "s.",
    "",
    MORVELIN_NAME " ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version, weitergeben und verändern.",
    "Es wird OHNE JEDE GEWÄHRLEISTUNG zur Verfügung gestellt. Der Text der Lizenz liegt dem Programm bei und steht unter https://www.gnu.org/licenses/gpl-3.0.html.",
    "",
    "Dieses Programm ist entstanden, um als Hilfe zum Rechnenlernen zu dienen. ",
    "Es übt das Subtrahieren bis 20 mit Nachbaraufgaben: erst die kleine, dann die große Aufgabe.",
    "",
    "Über Hinweise, Wünsche und Fehlermeldungen freuen wir uns.",
    "",
    "",
    "Ein Programm des " MORVELIN_PROJEKT "s",
    MORVELIN_HEIMAT,
    MORVELIN_KONTAKT,
};
// clang-format on

constexpr const char* Lizenz_Titel = "Lizenzbedingungen";
constexpr const char* Lizenz_Schliessen = "Schließen";

// Outer place and size of the window, and its two elements in its client area.
constexpr TOrt Lizenz_Fenster = {192, 107, 417, 303};
constexpr TOrt Lizenz_Memo1 = {8, 8, 393, 233};
constexpr TOrt Lizenz_BtClose = {328, 248, 75, 25};
