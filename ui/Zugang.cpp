#include "Zugang.h"

#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace
{

class TVerweisZugang : public QAccessibleWidget
{
public:
    explicit TVerweisZugang(TVerweis* verweis) : QAccessibleWidget(verweis, QAccessible::Button) {}

    QString text(QAccessible::Text art) const override
    {
        const QString eigener = QAccessibleWidget::text(art);
        if (art == QAccessible::Name && eigener.isEmpty())
            return static_cast<const TVerweis*>(widget())->text();
        return eigener;
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& aktion) override
    {
        if (aktion == pressAction())
            emit static_cast<TVerweis*>(widget())->Gedrueckt();
        else
            QAccessibleWidget::doAction(aktion);
    }
};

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
    if (Ist<TVerweis>(klasse))
        return new TVerweisZugang(static_cast<TVerweis*>(objekt));
    if (Ist<TAnsage>(klasse))
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    return nullptr;
}

} // namespace

void TVerweis::keyPressEvent(QKeyEvent* taste)
{
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter ||
        taste->key() == Qt::Key_Space)
        emit Gedrueckt();
    else
        QLabel::keyPressEvent(taste);
}

void TVerweis::mouseReleaseEvent(QMouseEvent* maus)
{
    if (maus->button() == Qt::LeftButton && rect().contains(maus->position().toPoint()))
        emit Gedrueckt();
    QLabel::mouseReleaseEvent(maus);
}

void TVerweis::focusInEvent(QFocusEvent* ereignis)
{
    QFont unterstrichen = font();
    unterstrichen.setUnderline(true);
    setFont(unterstrichen);
    QLabel::focusInEvent(ereignis);
}

void TVerweis::focusOutEvent(QFocusEvent* ereignis)
{
    QFont schlicht = font();
    schlicht.setUnderline(false);
    setFont(schlicht);
    QLabel::focusOutEvent(ereignis);
}

TAnsage::TAnsage(QWidget* fenster) : QWidget(fenster)
{
    setObjectName(QStringLiteral("Ansage"));
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TAnsage::Melden(const QString& text)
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
