#pragma once
// The app's link opener, as the core sees it: the app layer opens links in
// the system's browser and writes the clipboard (services/tautan_ui); the
// core checks a link before it is handed over.
#include <QString>
#include <QUrl>

class PembukaTautan {
public:
    virtual ~PembukaTautan() = default;
    // Opens the link in the system's browser; false when that failed.
    virtual bool buka(const QUrl& url) = 0;
    virtual void salin(const QString& teks) = 0;
};

namespace pembuka_tautan {

// Only a trimmed "https" link with a host and no backslash is opened.
bool tautanAman(const QString& teks);
// Opens a safe link; false for a refused link or a failed opening.
bool bukaAman(PembukaTautan& pembuka, const QString& teks);

} // namespace pembuka_tautan
