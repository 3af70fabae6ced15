#include "Start.h"

#include "Schriften.h"
#include "Symbol.h"
#include "Zugang.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>

TProgramm::TProgramm()
{
    // The whole interface is German, whatever the locale, so Qt's own texts
    // (context menus, the error box's button) are too. Without the file they
    // stay English.
    if (Qt_Texte.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Qt_Texte);
    // The desktop entry's id: the Wayland app id, and the task bar's link
    // from the window to the entry and its icon. The icon comes from the
    // installed theme, or is painted where there is none (a build-tree run).
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVELIN_ID));
    const QString symbol = QStringLiteral(MORVELIN_ID);
    QApplication::setWindowIcon(QIcon::hasThemeIcon(symbol)
                                    ? QIcon::fromTheme(symbol)
                                    : QIcon(QPixmap::fromImage(Symbol_malen(256))));
    Schriften_ersetzen();
    Zugang_einrichten();

    // The first window made is the main window; closing it ends the program.
    Form1 = std::make_unique<TForm1>();
    FormLizenz = std::make_unique<TFormLizenz>(Form1.get());
    Form1->FormLizenz = FormLizenz.get();
}

int Morvelin_ausfuehren()
{
    TProgramm programm;
    programm.Form1->show();
    return QApplication::exec();
}
