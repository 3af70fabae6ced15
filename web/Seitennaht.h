// What the page's script and the module both need to know of each other,
// written once: seite_bauen writes it into the page's data (elemente.js),
// Seite.cpp reads it here.
#pragma once

// The status the page gives for a picture whose file has not arrived yet;
// any other is the file's HTTP status, or 0 where no answer came.
constexpr int Bild_unterwegs = -1;
