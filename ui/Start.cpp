#include "Start.h"

#include "Projekt.h"
#include "Schriften.h"
#include "Symbol.h"
#include "Zugang.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QStandardPaths>

TProgramm::TProgramm()
{
    // The whole interface is German, whatever the locale, so Qt's own texts
    // (context menus, the error box's button) are too. Without the file they
    // stay English.
    if (Qt_Texte.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Qt_Texte);
    // The desktop entry's id: the Wayland app id, and the task bar's link
    // from the window to the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVELIN_ID));
    // The window's own icon, for X11 task bars that read it from the window:
    // the file the package puts into the icon theme, taken straight from
    // there (a search through the whole theme costs more than the rest of
    // the start-up beside the fonts), or painted where there is none (a
    // build-tree run).
    const QString symbol = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                  QStringLiteral(MORVELIN_SYMBOL));
    QApplication::setWindowIcon(
        symbol.isEmpty() ? QIcon(QPixmap::fromImage(Symbol_malen(MORVELIN_SYMBOL_GROESSE)))
                         : QIcon(symbol));
    Schriften_ersetzen();
    Zugang_einrichten();

    // Closing it ends the program: the terms window is its child, so no
    // other window is left.
    Form1 = std::make_unique<TForm1>();
}

int Morvelin_ausfuehren()
{
    TProgramm programm;
    programm.Form1->show();
    return QApplication::exec();
}
