// The program's own start-up, ending when the main window is first painted.
#include "Start.h"

#include <QApplication>
#include <QEvent>

namespace
{

class TErstes_Bild : public QObject
{
protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && objekt->objectName() == QLatin1String("Form1"))
            QCoreApplication::quit();
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    TErstes_Bild erstes_bild;
    Application.installEventFilter(&erstes_bild);
    return Morvelin_ausfuehren();
}
