#pragma once
// The typefaces that ship with the program ("IBM Plex Sans", "JetBrains
// Mono", "Roboto", "Cousine"), registered with the toolkit at start-up.
#include <QString>

namespace fon {

// The shipped fonts folder: data/assets/fonts beside the program, or the
// source tree's assets when run from the build tree (tests).
QString folderFon();

// Registers every .ttf/.otf file of the folder; returns how many loaded.
int muatFon(const QString& folder);

} // namespace fon
