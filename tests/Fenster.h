// Both windows as the program makes them, working in a scratch folder that
// holds a fresh copy of the pictures, so a test may break any of them.
#pragma once

#include "Fehlerbox.h"
#include "Schriften.h"
#include "Unit1.h"
#include "UnitmainLizenz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The object names of the main window's visible elements, sorted.
inline QStringList Sichtbare(const TForm1& form)
{
    QStringList namen;
    for (const QWidget* w : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            namen << w->objectName();
    namen.sort();
    return namen;
}

class TFenster
{
public:
    TFenster()
    {
        const QDir quelle(QStringLiteral(MORVELIN_BILDER_DIR));
        QDir(Ordner.path()).mkdir(QStringLiteral("bilder"));
        for (const QString& name : quelle.entryList(QDir::Files))
            QFile::copy(quelle.filePath(name), Ordner.filePath(QStringLiteral("bilder/") + name));
        Vorher = QDir::currentPath();
        QDir::setCurrent(Ordner.path());
        Fehlerbox_umleiten([this](const QString& meldung) { Meldungen << meldung; });
    }
    ~TFenster()
    {
        FormLizenz = nullptr;
        Fehlerbox_umleiten({});
        QDir::setCurrent(Vorher);
    }
    TFenster(const TFenster&) = delete;
    TFenster& operator=(const TFenster&) = delete;

    // Makes the windows as the start-up does and shows the main window.
    TForm1& Oeffnen()
    {
        Form1 = std::make_unique<TForm1>();
        Lizenz = std::make_unique<TFormLizenz>(Form1.get());
        FormLizenz = Lizenz.get();
        Form1->show();
        QApplication::setActiveWindow(Form1.get());
        if (!QTest::qWaitForWindowActive(Form1.get()))
            qWarning("main window did not become active");
        return *Form1;
    }

    // The absolute path of a picture in the scratch folder.
    QString Bild(const QString& name) const
    {
        return Ordner.filePath(QStringLiteral("bilder/") + name);
    }

    template <typename W = QWidget> W* Teil(const char* name) const
    {
        return Form1->findChild<W*>(QString::fromLatin1(name));
    }

    QTemporaryDir Ordner;
    QString Vorher;
    QStringList Meldungen;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TFormLizenz> Lizenz;
};
