// Reading a picture file as a Windows bitmap.
#pragma once

#include <QImage>
#include <QString>

// Reads the file at pfad (relative to the working directory) as a BMP,
// whatever its content claims to be. Throws EBildFehler with
// "Datei <full path> kann nicht geöffnet werden. <reason>" when the file
// cannot be read, and "Bitmap ist ungültig" when it is no valid bitmap.
QImage Bitmap_laden(const QString& pfad);
