/*
 * Sends a purchase-order correction, either through a given runner or directly, and decides from
 * the outcome whether the dialog may close.
 */
#include "screens/pembelian/kirim_koreksi_state.h"

#include "ui_state/pelaksana_aksi.h"

QCoro::Task<kirim_koreksi_po::Hasil> kirim_koreksi_po::kirim(Kirim lewat, Tugas tugas, QString kiriman)
{
    // With a runner its outcome is returned as it is; otherwise the task runs here, counts as
    // sent, and any exception is captured instead of thrown.
    if (lewat) {
        auto t = lewat(std::move(tugas), std::move(kiriman));
        co_return co_await std::move(t);
    }
    Hasil h{.terkirim = true, .gagal = nullptr};
    try {
        co_await tugas();
    } catch (...) {
        h.gagal = std::current_exception();
    }
    co_return h;
}

bool kirim_koreksi_po::tutup(const Hasil& h)
{
    // Closes on success, and also on a failure that PelaksanaAksi::hasilTakPasti judges to leave
    // the outcome uncertain.
    return h.terkirim && (!h.gagal || PelaksanaAksi::hasilTakPasti(h.gagal));
}
