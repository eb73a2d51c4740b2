#pragma once
// Where the shipped assets (fonts, images) are found: data/assets beside the
// program, assets beside it, else the fallback that programs run from the
// build tree set (the source tree's assets).
#include <QString>

namespace aset {

// The assets folder in use.
QString folder();

// The full path of an asset given relative to the assets folder.
QString jalur(const QString& relatif);

// The folder to use when no assets lie beside the program.
void aturCadangan(QString folder);

} // namespace aset
