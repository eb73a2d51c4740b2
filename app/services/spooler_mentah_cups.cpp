/*
 * Implements SpoolerMentah on CUPS through the pustaka_cups table, so every step fails when
 * libcups cannot be loaded. A job runs buka, mulaiDokumen, tulis and akhiriDokumen in that order.
 * buka only checks that the destination exists and keeps its name, and mulaiDokumen creates the
 * job and opens its single document. tulis then streams the bytes, and akhiriDokumen finishes the
 * job or cancels it.
 */
#include "services/spooler_mentah.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include "services/pustaka_cups.h"

namespace {

// A job through the CUPS scheduler: a named destination, one document.
class SpoolerCups final : public SpoolerMentah {
public:
    bool buka(const QString& printer) override
    {
        _cups = pustaka_cups::fungsi();
        if (!_cups)
            return false;
        _nama = printer.toUtf8();
        // The destination is looked up only to confirm that it exists and is freed at once; later
        // calls pass just its name.
        cups_dest_t* tujuan = _cups->getNamedDest(CUPS_HTTP_DEFAULT, _nama.constData(), nullptr);
        if (!tujuan)
            return false;
        _cups->freeDests(1, tujuan);
        return true;
    }

    bool mulaiDokumen(const QString& namaJob, Data data, std::optional<QSizeF> halaman) override
    {
        if (!_cups)
            return false;
        const QByteArray judul = namaJob.toUtf8();
        cups_option_t* opsi = nullptr;
        int n = 0;
        if (halaman) {
            // The page size in points becomes a custom media name with two decimals: 226.77 by
            // 841.89 gives "Custom.226.77x841.89", and scaling is switched off with it.
            const QByteArray media = QByteArray("Custom.") + QByteArray::number(halaman->width(), 'f', 2) + 'x'
                + QByteArray::number(halaman->height(), 'f', 2);
            n = _cups->addOption("media", media.constData(), n, &opsi);
            n = _cups->addOption("print-scaling", "none", n, &opsi);
        }
        _job = _cups->createJob(CUPS_HTTP_DEFAULT, _nama.constData(), judul.constData(), n, opsi);
        // The options are freed right after createJob; a job id of 0 means no job was created.
        _cups->freeOptions(n, opsi);
        if (_job == 0)
            return false;
        // PDF data is declared as PDF, and everything else as raw bytes.
        const char* format = data == Data::pdf ? CUPS_FORMAT_PDF : CUPS_FORMAT_RAW;
        // The final 1 marks this as the job's last document, so each job holds exactly one.
        if (_cups->startDocument(CUPS_HTTP_DEFAULT, _nama.constData(), _job, judul.constData(), format, 1)
            != HTTP_STATUS_CONTINUE) {
            // A job whose document could not be opened is cancelled so that it does not stay in
            // the queue.
            _cups->cancelJob2(CUPS_HTTP_DEFAULT, _nama.constData(), _job, 0);
            _job = 0;
            return false;
        }
        return true;
    }

    bool tulis(const QByteArray& data) override
    {
        if (!_cups)
            return false;
        // Each call overwrites _tertulis, so only the latest write decides whether the job is
        // kept.
        _tertulis = _cups->writeRequestData(CUPS_HTTP_DEFAULT, data.constData(), static_cast<size_t>(data.size()))
            == HTTP_STATUS_CONTINUE;
        return _tertulis;
    }

    bool akhiriDokumen() override
    {
        if (_job == 0)
            return false;
        // finishDocument runs even after a failed write; the job is then cancelled below.
        const bool ok = _cups->finishDocument(CUPS_HTTP_DEFAULT, _nama.constData()) == IPP_STATUS_OK;
        // A job that did not get all its bytes must not print half a document.
        if (!_tertulis)
            _cups->cancelJob2(CUPS_HTTP_DEFAULT, _nama.constData(), _job, 0);
        // Clearing the id makes any second call return false.
        _job = 0;
        return ok && _tertulis;
    }

    // Nothing stays open between steps, so there is nothing to close.
    void tutup() override {}

private:
    const pustaka_cups::Fungsi* _cups = nullptr;
    QByteArray _nama;
    int _job = 0;
    bool _tertulis = false;
};

} // namespace

std::unique_ptr<SpoolerMentah> SpoolerMentah::buat() { return std::make_unique<SpoolerCups>(); }

#endif
