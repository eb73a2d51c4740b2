#pragma once
// The fonts of the PDF documents, read from the application's assets once
// per run and registered with Qt's font database, so that page elements use
// them by family name. A font that cannot be read is an error of the
// document being built, never a silent fallback.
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

} // namespace font_pdf
