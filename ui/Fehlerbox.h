// The application's error handler: an error that leaves an event handler is
// shown in an error box, and the program goes on with the next event.
#pragma once

#include "Sicher.h"

#include <QString>

#include <functional>

// Shows the message in an error box with an OK button.
void Fehler_anzeigen(const QString& meldung);

// Lets a test collect the messages instead of a modal box; an empty function
// brings the box back.
void Fehlerbox_umleiten(std::function<void(const QString&)> empfaenger);

// Runs one event handler; an error it raises ends it and goes to the box.
template <typename Handler> void Sicher_ausfuehren(Handler&& handler)
{
    Sicher_ausfuehren(handler,
                      [](const char* meldung) { Fehler_anzeigen(QString::fromUtf8(meldung)); });
}
