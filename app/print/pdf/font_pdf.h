#pragma once
// The fonts shipped in the application's assets, registered with Qt's font
// database so that page elements and widgets can use them by family name.
#include <QString>

#include <stdexcept>

namespace font_pdf {

// A font file that cannot be read or is no font.
class GagalMuatFont : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The assets folder ("<folder>/fonts/..."): the one set with aturFolderAset,
// else "data/assets" or "assets" beside the program, else the source tree's.
QString folderAset();
void aturFolderAset(const QString& folder);

// Registers one font of the assets' "fonts" folder ("Roboto-Bold.ttf") once
// per run and answers its family. A failed file is tried again next time.
// Throws GagalMuatFont.
QString muat(const QString& namaBerkas);

// Registers every .ttf and .otf of a folder (start-up); answers how many
// were registered.
int daftarkanFolder(const QString& folder);

} // namespace font_pdf
