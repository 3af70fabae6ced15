#include "Schriften.h"

#include <QFont>
#include <QStringList>

void Schriften_ersetzen()
{
    QFont::insertSubstitution(QStringLiteral("LA8"), QStringLiteral("Andika"));
    const QStringList ersatz = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), ersatz);
}
