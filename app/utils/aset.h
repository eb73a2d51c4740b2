#pragma once
// Where the shipped assets (fonts, images) are found: data/assets beside the
// program, assets beside it, else the source tree's assets (development).
#include <QString>

namespace aset {

// The assets folder in use.
QString folder();

// The full path of an asset given relative to the assets folder.
QString jalur(const QString& relatif);

} // namespace aset
