/*
 * Sends raw bytes to a Windows printer through winspool. The printer handle and the
 * started-document flag are shared across calls, so the order is buka, mulaiDokumen, tulis as
 * often as needed, akhiriDokumen, then tutup. Each write is wrapped in its own spooler page, and
 * the destructor closes any handle still open.
 */
#include "services/spooler_mentah.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#include <winspool.h>

#include <string>

namespace {

// A RAW job in the Windows spooler; each job opens and closes its own
// printer handle. winspool is linked, never loaded by name at run time.
class SpoolerWindows final : public SpoolerMentah {
public:
    ~SpoolerWindows() override { tutup(); }

    bool buka(const QString& printer) override
    {
        std::wstring nama = printer.toStdWString();
        // OpenPrinterW takes a non-const wide string, so the name is copied into a local buffer
        // that stays alive for the call; a zero return means the printer could not be opened.
        return OpenPrinterW(nama.data(), &_printer, nullptr) != 0;
    }

    bool mulaiDokumen(const QString& namaJob, Data data, std::optional<QSizeF>) override
    {
        // Only raw data is accepted: any other kind fails before the spooler is touched, and the
        // page size argument is ignored.
        if (data != Data::mentah)
            return false;
        std::wstring judul = namaJob.toStdWString();
        std::wstring tipe = L"RAW";
        DOC_INFO_1W info{};
        info.pDocName = judul.data();
        info.pOutputFile = nullptr;
        info.pDatatype = tipe.data();
        // _dok records whether a document really started, so akhiriDokumen ends only a started
        // one.
        _dok = StartDocPrinterW(_printer, 1, reinterpret_cast<LPBYTE>(&info)) != 0;
        return _dok;
    }

    bool tulis(const QByteArray& data) override
    {
        StartPagePrinter(_printer);
        DWORD tertulis = 0;
        const BOOL ok = WritePrinter(_printer, const_cast<char*>(data.constData()),
                                     static_cast<DWORD>(data.size()), &tertulis);
        EndPagePrinter(_printer);
        // Success needs a nonzero return and every byte written, so a short write counts as
        // failure.
        return ok != 0 && tertulis == static_cast<DWORD>(data.size());
    }

    bool akhiriDokumen() override
    {
        if (_dok)
            EndDocPrinter(_printer);
        _dok = false;
        return true;
    }

    void tutup() override
    {
        if (_printer)
            ClosePrinter(_printer);
        _printer = nullptr;
    }

private:
    HANDLE _printer = nullptr;
    bool _dok = false;
};

} // namespace

std::unique_ptr<SpoolerMentah> SpoolerMentah::buat() { return std::make_unique<SpoolerWindows>(); }

#endif
