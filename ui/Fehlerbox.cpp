/*
 * Shows an error message in a modal box or, while a receiver is set, passes it there and opens no
 * box.
 */
#include "Fehlerbox.h"

#include "Projekt.h"

#include <QApplication>
#include <QMessageBox>

namespace
{

// Returned by reference so that Fehlerbox_umleiten can replace the one shared receiver.
std::function<void(const QString&)>& Umleitung()
{
    static std::function<void(const QString&)> umleitung;
    return umleitung;
}

} // namespace

void Fehler_anzeigen(const QString& meldung)
{
    if (Umleitung()) {
        Umleitung()(meldung);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral(MORVELIN_NAME), meldung, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void Fehlerbox_umleiten(std::function<void(const QString&)> empfaenger)
{
    Umleitung() = std::move(empfaenger);
}
