// The program's one error net, in both front ends: an error that leaves an
// event handler ends it and goes to the error box, and the program waits for
// the next event. Qt does not let an exception pass through its event loop,
// nor does the browser through the module's border, so every handler
// catches its own before it returns.
#pragma once

#include <exception>

// Runs one event handler; an error it raises goes to zeigen(what()).
template <typename Handler, typename Zeigen>
void Sicher_ausfuehren(Handler&& handler, Zeigen&& zeigen)
{
    try {
        handler();
    } catch (const std::exception& fehler) {
        zeigen(fehler.what());
    }
}
