/*
 * Hands each row of Schriftersatz to Qt as a font substitution list.
 */
#include "Schriften.h"

#include "Entwurf.h"

#include <QFont>
#include <QStringList>

void Schriften_ersetzen()
{
    for (const TErsatz& e : Schriftersatz) {
        QStringList ersatz;
        // Null entries are skipped; the rest keep their table order.
        for (const char* familie : e.ersatz)
            if (familie)
                ersatz << QString::fromLatin1(familie);
        QFont::insertSubstitutions(QString::fromLatin1(e.familie), ersatz);
    }
}
