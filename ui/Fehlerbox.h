// The application's error handler: an error that leaves an event handler is
// shown in an error box, and the program goes on with the next event.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

// Shows the message in an error box with an OK button.
void Fehler_anzeigen(const QString& meldung);

// Lets a test collect the messages instead of a modal box; an empty function
// brings the box back.
void Fehlerbox_umleiten(std::function<void(const QString&)> empfaenger);

// Runs one event handler; an error it raises ends the handler and goes to the box.
template <typename Handler> void Sicher_ausfuehren(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& fehler) {
        Fehler_anzeigen(QString::fromUtf8(fehler.what()));
    }
}

// The application object. Every handler runs through Sicher_ausfuehren; this
// catches what would otherwise escape into the event loop.
class TAnwendung : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
