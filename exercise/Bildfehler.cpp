/*
 * Builds the German error text for a file that cannot be opened, from its path and an errno value.
 * The words are fixed here because strerror would follow the locale.
 */
#include "Bildfehler.h"

#include "Zahl.h"

#include <cerrno>

std::string Ursache(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOENT:
        return "Datei oder Verzeichnis nicht gefunden";
    case EACCES:
        return "Keine Berechtigung";
    case EPERM:
        return "Die Operation ist nicht erlaubt";
    case EISDIR:
        return "Ist ein Verzeichnis";
    case ENOTDIR:
        return "Ist kein Verzeichnis";
    case EMFILE:
        return "Zu viele offene Dateien";
    case ENFILE:
        return "Zu viele offene Dateien im System";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang";
    case ELOOP:
        return "Zu viele Ebenen aus symbolischen Links";
    case EIO:
        return "Eingabe-/Ausgabefehler";
    case ENOMEM:
        return "Nicht genügend Hauptspeicher verfügbar";
    case EOVERFLOW:
        return "Der Wert ist zu groß für den definierten Datentyp";
    // On Linux EWOULDBLOCK has the same value as EAGAIN, so a separate case for it would not
    // compile.
    case EAGAIN:
        return "Die Ressource ist zur Zeit nicht verfügbar";
    case EBUSY:
        return "Das Gerät oder die Ressource ist belegt";
    case ENXIO:
        return "Kein passendes Gerät bzw. keine passende Adresse gefunden";
    case ENODEV:
        return "Kein passendes Gerät gefunden";
    case ESTALE:
        return "Veraltete Dateizugriffsnummer (file handle)";
    default:
        return "Systemfehler " + IntToStr(fehlernummer);
    }
}

// The error number comes in as an argument, so the caller must save errno before another library
// call can change it. A number without a case, say 999, ends the message with "Systemfehler 999".
std::string Meldung_nicht_lesbar(const std::string& pfad, int fehlernummer)
{
    return "Datei " + pfad + " kann nicht geöffnet werden. " + Ursache(fehlernummer);
}
