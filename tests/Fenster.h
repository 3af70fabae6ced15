// The program's windows, made by its own start-up, working in a scratch
// folder that holds a fresh copy of the pictures, so a test may break any of
// them.
#pragma once

#include "Bildschirme.h"
#include "Fehlerbox.h"
#include "Start.h"
#include "UnitmainLizenz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TFenster
{
public:
    TFenster()
    {
        const QDir quelle(QStringLiteral(MORVELIN_BILDER_DIR));
        QDir(Ordner.path()).mkdir(QStringLiteral("bilder"));
        const QStringList namen = quelle.entryList(QDir::Files);
        if (namen.isEmpty())
            qFatal("no pictures in %s", MORVELIN_BILDER_DIR);
        for (const QString& name : namen)
            if (!QFile::copy(quelle.filePath(name),
                             Ordner.filePath(QStringLiteral("bilder/") + name)))
                qFatal("cannot copy the picture %s", qPrintable(name));
        Vorher = QDir::currentPath();
        QDir::setCurrent(Ordner.path());
        Fehlerbox_umleiten([this](const QString& meldung) { Meldungen << meldung; });
    }
    ~TFenster()
    {
        Programm.reset();
        Fehlerbox_umleiten({});
        QDir::setCurrent(Vorher);
    }
    TFenster(const TFenster&) = delete;
    TFenster& operator=(const TFenster&) = delete;

    // Starts the program as main() does, without its event loop.
    TForm1& Oeffnen()
    {
        Programm = std::make_unique<TProgramm>();
        Form1 = Programm->Form1.get();
        Lizenz = Form1->findChild<TFormLizenz*>(QStringLiteral("FormLizenz"));
        if (!Lizenz)
            qFatal("no terms window");
        Form1->show();
        Form1->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1))
            qWarning("main window did not become active");
        return *Form1;
    }

    // The absolute path of a picture in the scratch folder.
    QString Bild(const TBild& bild) const { return Datei(bild.Datei()); }
    QString Datei(const std::string& name) const
    {
        return Ordner.filePath(QStringLiteral("bilder/") + QString::fromStdString(name));
    }

    template <typename W = QWidget> W* Widget(Element e) const
    {
        return qobject_cast<W*>(Form1->Widget(e));
    }

    // What an element shows: a label's or button's caption, an edit box's text.
    QString Text(Element e) const { return Form1->Widget(e)->property("text").toString(); }

    Elemente Sichtbare() const
    {
        Elemente sichtbar;
        for (const TElementzeile& z : Elementtabelle)
            if (Form1->Widget(z.element)->isVisible())
                sichtbar.insert(z.element);
        return sichtbar;
    }

    QTemporaryDir Ordner;
    QString Vorher;
    QStringList Meldungen;
    std::unique_ptr<TProgramm> Programm;
    TForm1* Form1 = nullptr;
    TFormLizenz* Lizenz = nullptr;
};
