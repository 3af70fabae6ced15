// The terms window as designed: its seventeen lines and its layout, which
// the desktop window and the page both build from.
#pragma once

#include "Elemente.h"

// clang-format off
constexpr const char* Lizenztext[] = {
    "Lizenz",
    "----------",
    "Morvelin ist geistiges Eigentum seiner Entwickler,",
    "des Morvelin-Projekts.",
    "",
    "Morvelin darf zu Hause und in der Schule kostenlos zum Lernen genutzt werden.",
    "Das Programm wird ohne jede Gewährleistung zur Verfügung gestellt.",
    "",
    "Dieses Programm ist entstanden, um als Hilfe zum Rechnenlernen zu dienen. ",
    "Es übt das Subtrahieren bis 20 mit Nachbaraufgaben: erst die kleine, dann die große Aufgabe.",
    "",
    "Über Hinweise, Wünsche und Fehlermeldungen freuen wir uns.",
    "",
    "",
    "Ein Programm des Morvelin-Projekts",
    "https://morvelin.example",
    "info@morvelin.example",
};
// clang-format on

constexpr const char* Lizenz_Titel = "Lizenzbedingungen";
constexpr const char* Lizenz_Schliessen = "Schließen";

// Outer place and size of the window, and its two elements in its client area.
constexpr TOrt Lizenz_Fenster = {192, 107, 417, 303};
constexpr TOrt Lizenz_Memo1 = {8, 8, 393, 233};
constexpr TOrt Lizenz_BtClose = {328, 248, 75, 25};
