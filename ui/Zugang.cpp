#include "Zugang.h"

#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace
{

// Qt asks by class name; the names come from the classes' meta-objects, so
// a renamed class cannot silently lose its interface.
template <typename T> bool Ist(const QString& klasse)
{
    return klasse == QLatin1String(T::staticMetaObject.className());
}

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt)
{
    // A plain widget as a window would be a mere "filler" to a screen reader.
    if (Ist<TForm1>(klasse))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Window);
    if (Ist<TAnsage>(klasse))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    return nullptr;
}

} // namespace

TAnsage::TAnsage(QWidget* fenster) : QWidget(fenster)
{
    setObjectName(QStringLiteral("Ansage"));
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TAnsage::Sagen(const QString& text)
{
    setAccessibleName(text);
    if (!QAccessible::isActive())
        return;
    if (isVisible()) {
        QAccessibleEvent gezeigt(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&gezeigt);
    } else {
        show();
    }
}

void Zugang_einrichten()
{
    static const bool eingerichtet = (QAccessible::installFactory(Fabrik), true);
    (void)eingerichtet;
}
