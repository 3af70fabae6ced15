// Ends a start-up benchmark at the main window's first paint and reports, on
// standard output, what the start-up cost until then: the wall time since the
// runner's clock reading in MORVELIN_T0 (CLOCK_MONOTONIC, nanoseconds, taken
// just before it started the process), the CPU time and the peak RSS.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

class TErstes_Zeichnen : public QObject
{
public:
    explicit TErstes_Zeichnen(const char* fenster) : Fenster(fenster) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Paint || !objekt->isWidgetType() ||
            !static_cast<QWidget*>(objekt)->isWindow() ||
            objekt->objectName() != QLatin1String(Fenster))
            return false;
        // Measured once the whole frame is painted and on the screen: the
        // children paint after the window, and the flush follows.
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [] {
                Ausgeben();
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    static void Ausgeben()
    {
        timespec jetzt{};
        clock_gettime(CLOCK_MONOTONIC, &jetzt);
        const char* t0 = std::getenv("MORVELIN_T0");
        const long long seit =
            t0 ? (jetzt.tv_sec * 1000000000LL + jetzt.tv_nsec) - std::atoll(t0) : -1;
        rusage verbrauch{};
        getrusage(RUSAGE_SELF, &verbrauch);
        const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        std::printf("erstes_zeichnen %.3f cpu %.3f rss %ld\n", seit / 1e6,
                    ms(verbrauch.ru_utime) + ms(verbrauch.ru_stime), verbrauch.ru_maxrss);
        std::fflush(stdout);
    }

    const char* Fenster;
};
