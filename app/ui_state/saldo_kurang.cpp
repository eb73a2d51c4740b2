#include "ui_state/saldo_kurang.h"

#include "services/galat_halaman.h"
#include "services/pembelian_api.h"

QCoro::Task<saldo_kurang::Hasil> saldo_kurang::kirim(QPointer<QObject> pemilik, Kirim kirim, Tanya tanya)
{
    Hasil h;
    try {
        h.id = co_await kirim(false);
    } catch (...) {
        h.gagal = std::current_exception();
    }
    if (!h.gagal || !pemilik || !pembelian_api::saldoKurang(h.gagal))
        co_return h;
    bool lanjut = false;
    if (tanya) {
        auto t = tanya(galat_halaman::teks(h.gagal));
        lanjut = co_await std::move(t);
    }
    if (!pemilik)
        co_return h;
    h.gagal = nullptr;
    if (!lanjut) {
        h.ditolak = true;
        co_return h;
    }
    try {
        h.id = co_await kirim(true);
    } catch (...) {
        h.gagal = std::current_exception();
    }
    co_return h;
}
