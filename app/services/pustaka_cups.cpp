/*
 * Loads libcups at run time and resolves the functions the program uses into a Fungsi table.
 * fungsi() keeps one table for the system library for the whole run, and pesanTidakAda gives the
 * message for when that table is null.
 */
#include "services/pustaka_cups.h"

#ifndef Q_OS_WIN
#include "utils/catatan.h"

#include <QLibrary>

namespace pustaka_cups {

namespace {

template <typename F>
bool cari(QLibrary& lib, const char* nama, F& tujuan)
{
    // The resolved address is cast to the exact pointer type of the Fungsi field it fills.
    tujuan = reinterpret_cast<F>(lib.resolve(nama));
    return tujuan != nullptr;
}

} // namespace

std::optional<Fungsi> buka(const QString& nama, int versi)
{
    // The object going away does not unload the library, and nothing calls
    // unload(): a print job on a worker thread may still be inside it.
    QLibrary lib(nama, versi);
    if (!lib.load()) {
        qCWarning(catatan::cetak) << "pustaka CUPS tidak bisa dimuat:" << lib.errorString();
        return std::nullopt;
    }
    Fungsi f;
    // The && chain stops at the first missing symbol and leaves the later fields null; the table
    // is then dropped as a whole.
    const bool lengkap = cari(lib, "cupsGetDests2", f.getDests2) && cari(lib, "cupsGetNamedDest", f.getNamedDest)
        && cari(lib, "cupsFreeDests", f.freeDests) && cari(lib, "cupsLastError", f.lastError)
        && cari(lib, "cupsLastErrorString", f.lastErrorString) && cari(lib, "cupsAddOption", f.addOption)
        && cari(lib, "cupsFreeOptions", f.freeOptions) && cari(lib, "cupsCreateJob", f.createJob)
        && cari(lib, "cupsStartDocument", f.startDocument) && cari(lib, "cupsWriteRequestData", f.writeRequestData)
        && cari(lib, "cupsFinishDocument", f.finishDocument) && cari(lib, "cupsCancelJob2", f.cancelJob2);
    if (!lengkap) {
        qCWarning(catatan::cetak) << "pustaka CUPS tidak lengkap:" << lib.errorString();
        return std::nullopt;
    }
    return f;
}

const Fungsi* fungsi()
{
    // A function-local static is initialised once, even when first reached from several threads,
    // so the library is loaded and any failure logged only once.
    static const std::optional<Fungsi> sistem = buka(QStringLiteral("cups"), 2);
    return sistem ? &*sistem : nullptr;
}

QString pesanTidakAda() { return QStringLiteral("Layanan cetak (CUPS) tidak tersedia di komputer ini."); }

} // namespace pustaka_cups

#endif
