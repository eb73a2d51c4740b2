#include "screens/pembelian/po/kirim_koreksi_state.h"

#include "services/galat_halaman.h"
#include "ui_state/pelaksana_aksi.h"

QCoro::Task<kirim_koreksi_po::Hasil> kirim_koreksi_po::kirim(Kirim lewat, Tugas tugas, QString kiriman)
{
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

bool kirim_koreksi_po::akhiri(const Hasil& h, bool& sibuk, bool& tercatat, QString& galat)
{
    sibuk = false;
    tercatat = h.terkirim && !h.gagal;
    const bool tutup = h.terkirim && (!h.gagal || PelaksanaAksi::hasilTakPasti(h.gagal));
    if (h.gagal && !tutup)
        galat = galat_halaman::teksSimpan(h.gagal);
    return tutup;
}
