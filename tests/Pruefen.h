// Ends the calling test as soon as a check inside a helper has failed.
#pragma once

#include <QTest>

#define PRUEFEN(aufruf)                                                                            \
    do {                                                                                           \
        aufruf;                                                                                    \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
