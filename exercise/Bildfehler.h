// The error box's messages for a picture that cannot be shown, German in
// every locale. Both front ends raise them as EBildFehler.
#pragma once

#include <string>

// The file is no bitmap the program accepts.
inline const std::string Meldung_ungueltig = "Bitmap ist ungültig";

// "Datei <path> kann nicht geöffnet werden. <reason>"; the path as the
// learner's system names the file (its full path, or the page's address).
std::string Meldung_nicht_lesbar(const std::string& pfad, int fehlernummer);

// The system's reason for an errno value, in libc's own German words for
// the reasons an open or a read can give; any other as its number.
std::string Ursache(int fehlernummer);
