// The elements' names, so that a failed comparison of screens says which differ.
#pragma once

#include "Bildschirme.h"

#include <QStringList>

inline QStringList Namen(const Elemente& elemente)
{
    QStringList namen;
    for (Element e : elemente)
        namen << QString::fromLatin1(Zeile(e).name);
    return namen;
}
