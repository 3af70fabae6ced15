// Fonts the windows ask for by name.
#pragma once

// "LA8" and "MS Sans Serif" are not on a Linux desktop; this lets Qt draw them
// with Andika (clear digits for beginning readers) and Liberation Sans or
// DejaVu Sans. Called once at start-up.
void Schriften_ersetzen();
