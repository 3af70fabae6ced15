// A picture that cannot be shown: the error and its messages for the error
// box, German in every locale.
#pragma once

#include <stdexcept>
#include <string>

// Thrown by a window's Bild_laden when a picture cannot be shown; what() is
// the message for the error box.
class EBildFehler : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The file is no bitmap the program accepts.
inline const std::string Meldung_ungueltig = "Bitmap ist ungültig";

// "Datei <path> kann nicht geöffnet werden. <reason>"; the path as the
// learner's system names the file (its full path, or the page's address).
std::string Meldung_nicht_lesbar(const std::string& pfad, int fehlernummer);

// The system's reason for an errno value, in libc's own German words for
// the reasons an open or a read can give; any other as its number.
std::string Ursache(int fehlernummer);
