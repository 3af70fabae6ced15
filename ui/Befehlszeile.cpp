/*
 * Decides from the arguments and the environment whether the program starts, and hands the caller
 * an exit code or the sign to go on. The options are looked at before the display, so help and
 * version also work on a machine without one. If both are given, help wins.
 */
#include "Befehlszeile.h"

#include "Projekt.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

const char* const Hilfe = "Aufruf: morvelin [Option]\n" MORVELIN_KURZ ".\n"
                          "\n"
                          "Optionen:\n"
                          "  -h, --help     zeigt diese Hilfe und endet\n"
                          "  -v, --version  zeigt die Version und endet\n"
                          "\n"
                          "Das Fenster braucht X11 oder Wayland.\n";

// A variable that is set but empty counts as not set.
bool Gesetzt(const char* name)
{
    const char* wert = std::getenv(name);
    return wert && *wert;
}

// Without a display Qt ends the program with its own message and an abort.
// A platform of its own (offscreen, for instance) needs neither variable.
bool Anzeige_da()
{
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    // Searches within the value, so a list such as "wayland;xcb" still needs a display, while
    // "offscreen" passes at once.
    if (plattform && *plattform && !std::strstr(plattform, "xcb") &&
        !std::strstr(plattform, "wayland"))
        return true;
    return Gesetzt("DISPLAY") || Gesetzt("WAYLAND_DISPLAY");
}

} // namespace

int Befehlszeile_auswerten(int argc, char* argv[])
{
    QStringList argumente;
    // Starts at 0 because the parser takes the first entry for the program's name and skips it.
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser befehl;
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    befehl.addOptions({hilfe, version});
    (void)befehl.parse(argumente); // the rest is Qt's own (-platform, -style …)

    if (befehl.isSet(hilfe)) {
        std::fputs(Hilfe, stdout);
        return 0;
    }
    if (befehl.isSet(version)) {
        std::puts(MORVELIN_NAME " " MORVELIN_VERSION);
        return 0;
    }
    if (!Anzeige_da()) {
        std::fputs(MORVELIN_OHNE_ANZEIGE "\n", stderr);
        return 1;
    }
    return -1;
}
