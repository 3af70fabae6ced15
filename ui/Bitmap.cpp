#include "Bitmap.h"

#include "Bildfehler.h"
#include "Bitmap_pruefen.h"
#include "Uebung.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Headers, a full palette and 32-bit pixels of the largest picture accepted.
constexpr off_t Datei_max = 2048 + 4 * Bitmap_Pixel_max;

[[noreturn]] void Nicht_lesbar(const QString& pfad, int fehlernummer)
{
    const QString voll = QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
    throw EBildFehler(Meldung_nicht_lesbar(voll.toStdString(), fehlernummer));
}

// Closes a descriptor on every way out.
struct TDeskriptor {
    const int fd;
    ~TDeskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The whole file. Read with the system's own calls because QFile cannot open
// with O_NONBLOCK, and a pipe under the picture's name would block the open;
// fstat on the open descriptor then tells a plain file and its size before a
// byte is read, and errno gives the system's reason for the message.
QByteArray Datei_lesen(const QString& pfad)
{
    const TDeskriptor datei{
        ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (datei.fd < 0)
        Nicht_lesbar(pfad, errno);

    struct stat info {
    };
    if (::fstat(datei.fd, &info) != 0)
        Nicht_lesbar(pfad, errno);
    if (S_ISDIR(info.st_mode))
        Nicht_lesbar(pfad, EISDIR);
    // Neither a plain file nor one larger than the largest picture accepted
    // can be a bitmap worth reading.
    if (!S_ISREG(info.st_mode) || info.st_size > Datei_max)
        throw EBildFehler(Meldung_ungueltig);

    QByteArray inhalt;
    inhalt.resize(static_cast<qsizetype>(info.st_size));
    qsizetype gelesen = 0;
    while (gelesen < inhalt.size()) {
        const ssize_t n =
            ::read(datei.fd, inhalt.data() + gelesen, size_t(inhalt.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Nicht_lesbar(pfad, errno);
        if (n == 0)
            break;
        gelesen += n;
    }
    inhalt.truncate(gelesen);
    return inhalt;
}

} // namespace

QImage Bitmap_aus_Daten(const QByteArray& inhalt, QImage bild)
{
    const auto* daten = reinterpret_cast<const unsigned char*>(inhalt.constData());
    if (!Bitmap_pruefen(daten, size_t(inhalt.size())))
        throw EBildFehler(Meldung_ungueltig);

    QBuffer puffer;
    puffer.setData(inhalt);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "bmp");
    leser.setAutoDetectImageFormat(false);
    if (!leser.read(&bild))
        throw EBildFehler(Meldung_ungueltig);

    // Indices beyond a short palette would look up undefined colours; they
    // show black instead.
    if (bild.depth() <= 8 && bild.colorCount() < (1 << bild.depth())) {
        QList<QRgb> farben = bild.colorTable();
        farben.resize(1 << bild.depth(), qRgb(0, 0, 0));
        bild.setColorTable(farben);
    }
    return bild;
}

QImage Bitmap_laden(const QString& pfad)
{
    return Bitmap_aus_Daten(Datei_lesen(pfad));
}
