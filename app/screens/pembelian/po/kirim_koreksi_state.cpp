/*
 * Sends a correction request either through a supplied sender or through a PelaksanaAksi, then
 * turns the outcome into the dialog's busy, recorded and failure state. kirim must run first and
 * akhiri after it on its Hasil.
 */
#include "screens/pembelian/po/kirim_koreksi_state.h"

#include "services/galat_halaman.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/pelaksana_aksi.h"

#include <memory>

QCoro::Task<kirim_koreksi_po::Hasil> kirim_koreksi_po::kirim(Kirim lewat, PelaksanaAksi* sendiri, Tugas tugas,
                                                             Koreksi koreksi)
{
    // A supplied sender decides everything about the send; its Hasil is returned as it is.
    if (lewat) {
        auto t = lewat(std::move(tugas), std::move(koreksi));
        co_return co_await std::move(t);
    }
    // The outcome lives in a shared_ptr that the callback also holds, so it stays valid wherever
    // the runner keeps the callback.
    auto hasil = std::make_shared<Hasil>();
    PelaksanaAksi::Langkah langkah{.kirim = std::move(tugas),
                                   .hasil =
                                       [hasil](std::exception_ptr gagal) {
                                           // If the runner never calls hasil, the default Hasil
                                           // comes back with terkirim false, which means nothing
                                           // was sent.
                                           hasil->terkirim = true;
                                           hasil->gagal = gagal;
                                       },
                                   .tanpaId = PelaksanaAksi::TanpaId{.kiriman = std::move(koreksi.kiriman),
                                                                     .jenis = jenis_tulisan::poKoreksi}};
    // The runner gets the description and the poKoreksi kind with no id, and this coroutine waits
    // until it finishes.
    co_await sendiri->jalankan(std::move(langkah));
    co_return *hasil;
}

bool kirim_koreksi_po::akhiri(const Hasil& h, bool& sibuk, bool& tercatat, QString& galat)
{
    // Examples: recorded gives tercatat true and closes. A failure whose result is unknown closes,
    // not recorded, with no message. A plain failure stays open with its text in galat. When
    // nothing was sent, the dialog stays open and galat is left unchanged.
    sibuk = false;
    tercatat = h.terkirim && !h.gagal;
    const bool tutup = h.terkirim && (!h.gagal || PelaksanaAksi::hasilTakPasti(h.gagal));
    if (h.gagal && !tutup)
        galat = galat_halaman::teksSimpan(h.gagal);
    return tutup;
}
