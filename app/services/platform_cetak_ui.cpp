/*
 * Adds to the core's printing a system print dialog, file names for print-to-file, and on Windows
 * Qt's printer list. It installs itself as the active platform when the library loads.
 */
#include "services/platform_cetak_ui.h"

#include "services/dialog_cetak_sistem.h"

#include <QDir>
#ifdef Q_OS_WIN
#include <QPrinterInfo>
#endif
#include <QStandardPaths>

#include <algorithm>
#include <stdexcept>

QString PlatformCetakUi::namaBerkas(const QString& namaJob)
{
    QString nama;
    // Example: "  Nota 12/3: " is trimmed and becomes "Nota 12-3-.pdf".
    for (const QChar c : namaJob.trimmed()) {
        // Path separators and what Windows or Linux file names cannot hold.
        const bool terlarang = c.unicode() < 32 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?'
            || c == u'"' || c == u'<' || c == u'>' || c == u'|' || c.unicode() == 0x7F;
        nama += terlarang ? QChar(u'-') : c;
    }
    // A name of dots alone would point at a folder.
    if (nama.isEmpty() || std::all_of(nama.cbegin(), nama.cend(), [](QChar c) { return c == u'.'; }))
        nama = QStringLiteral("cetak");
    return nama + QStringLiteral(".pdf");
}

QString PlatformCetakUi::berkasBawaan(const QString& namaJob)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(namaBerkas(namaJob));
}

QCoro::Task<bool> PlatformCetakUi::cetakDialog(QByteArray pdf, QString namaJob, FormatHalaman awal)
{
    const dialog_cetak_sistem::Fungsi dialog = dialog_cetak_sistem::fungsi();
    // An empty function means no dialog implementation exists. The call throws rather than
    // returning false, because false would mean cancelled.
    if (!dialog)
        throw std::runtime_error("dialog cetak sistem tidak tersedia");
    co_return co_await dialog(this, std::move(pdf), std::move(namaJob), awal);
}

#ifdef Q_OS_WIN
QCoro::Task<QStringList> PlatformCetakUi::daftarPrinter()
{
    // Overrides the core's list, which throws on Windows, and completes without suspending.
    QStringList nama = QPrinterInfo::availablePrinterNames();
    std::sort(nama.begin(), nama.end());
    co_return nama;
}
#endif

namespace {
// The application library installs its platform printing when it loads.
const bool terpasang = [] {
    // A later platform_host::serahkan that carries a printing service replaces this installation.
    PlatformCetak::pasang(std::make_unique<PlatformCetakUi>());
    return true;
}();
} // namespace
