#include "services/pembuka_url_ui.h"

#include "services/pembaruan.h"

#include <QDesktopServices>
#include <QUrl>

namespace pembuka_url_ui {

void pasang()
{
    // The URL goes to the handler as a URL, never through a command line.
    pembaruan::pembukaUrl() = [](const QString& alamat) {
        return pembaruan::alamatAmanDibuka(alamat) &&
            QDesktopServices::openUrl(QUrl(alamat.trimmed(), QUrl::StrictMode));
    };
}

} // namespace pembuka_url_ui
