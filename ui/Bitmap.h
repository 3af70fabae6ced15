// Reading a picture file as a Windows bitmap.
#pragma once

#include <QImage>
#include <QString>

// Reads the file at pfad (relative to the working directory) as a BMP,
// whatever its content claims to be. Throws EBildFehler with
// "Datei <full path> kann nicht geöffnet werden. <reason>" when the file
// cannot be read, and "Bitmap ist ungültig" when it is no valid bitmap.
QImage Bitmap_laden(const QString& pfad);

// Decodes the contents of a bitmap file, or throws "Bitmap ist ungültig".
// An image of the size and format that the file gives is decoded into its
// own memory; a test fills it beforehand to see that every pixel is written.
QImage Bitmap_aus_Daten(const QByteArray& inhalt, QImage bild = QImage());
