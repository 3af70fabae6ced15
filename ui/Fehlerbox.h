// The application's error handler: an error that leaves an event handler is
// shown in an error box, and the program goes on with the next event.
#pragma once

#include <QString>

#include <exception>
#include <functional>

// Shows the message in an error box with an OK button.
void Fehler_anzeigen(const QString& meldung);

// Lets a test collect the messages instead of a modal box; an empty function
// brings the box back.
void Fehlerbox_umleiten(std::function<void(const QString&)> empfaenger);

// Runs one event handler; an error it raises ends the handler and goes to the
// box. This is the program's one error net: Qt does not let an exception pass
// through its event loop, so every handler catches its own before it returns
// to Qt.
template <typename Handler> void Sicher_ausfuehren(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& fehler) {
        Fehler_anzeigen(QString::fromUtf8(fehler.what()));
    }
}
