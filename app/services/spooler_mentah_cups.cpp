#include "services/spooler_mentah.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <cups/cups.h>

namespace {

// A job through the CUPS scheduler: a named destination, one document.
class SpoolerCups final : public SpoolerMentah {
public:
    bool buka(const QString& printer) override
    {
        _nama = printer.toUtf8();
        cups_dest_t* tujuan = cupsGetNamedDest(CUPS_HTTP_DEFAULT, _nama.constData(), nullptr);
        if (!tujuan)
            return false;
        cupsFreeDests(1, tujuan);
        return true;
    }

    bool mulaiDokumen(const QString& namaJob, Data data, std::optional<QSizeF> halaman) override
    {
        const QByteArray judul = namaJob.toUtf8();
        cups_option_t* opsi = nullptr;
        int n = 0;
        if (halaman) {
            const QByteArray media = QByteArray("Custom.") + QByteArray::number(halaman->width(), 'f', 2) + 'x'
                + QByteArray::number(halaman->height(), 'f', 2);
            n = cupsAddOption("media", media.constData(), n, &opsi);
            n = cupsAddOption("print-scaling", "none", n, &opsi);
        }
        _job = cupsCreateJob(CUPS_HTTP_DEFAULT, _nama.constData(), judul.constData(), n, opsi);
        cupsFreeOptions(n, opsi);
        if (_job == 0)
            return false;
        const char* format = data == Data::pdf ? CUPS_FORMAT_PDF : CUPS_FORMAT_RAW;
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, _nama.constData(), _job, judul.constData(), format, 1)
            != HTTP_STATUS_CONTINUE) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, _nama.constData(), _job, 0);
            _job = 0;
            return false;
        }
        return true;
    }

    bool tulis(const QByteArray& data) override
    {
        _tertulis = cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.constData(), static_cast<size_t>(data.size()))
            == HTTP_STATUS_CONTINUE;
        return _tertulis;
    }

    bool akhiriDokumen() override
    {
        if (_job == 0)
            return false;
        const bool ok = cupsFinishDocument(CUPS_HTTP_DEFAULT, _nama.constData()) == IPP_STATUS_OK;
        // A job that did not get all its bytes must not print half a document.
        if (!_tertulis)
            cupsCancelJob2(CUPS_HTTP_DEFAULT, _nama.constData(), _job, 0);
        _job = 0;
        return ok && _tertulis;
    }

    void tutup() override {}

private:
    QByteArray _nama;
    int _job = 0;
    bool _tertulis = false;
};

} // namespace

std::unique_ptr<SpoolerMentah> SpoolerMentah::buat() { return std::make_unique<SpoolerCups>(); }

#endif
