/*
 * Runs a save that the service may refuse for a low balance. It sends once without confirmation,
 * and on that refusal, while `pemilik` lives, it asks with the service's message and on yes sends
 * again with confirmation. `kirim` reports the outcome in a Hasil. `langkahId` turns that into an
 * id or an exception, with Ditolak for a no. `langkah` adapts a send with no id and a titled
 * question to it.
 */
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
    // Success, a page already gone, or any other failure ends here, with that failure kept in
    // `gagal`.
    if (!h.gagal || !pemilik || !pembelian_api::saldoKurang(h.gagal))
        co_return h;
    // With no `tanya`, `lanjut` stays false, so the refusal ends as ditolak rather than as a
    // failure.
    bool lanjut = false;
    if (tanya) {
        auto t = tanya(galat_halaman::teks(h.gagal));
        lanjut = co_await std::move(t);
    }
    h.gagal = nullptr;
    // `pemilik` is checked again because the page can go away while the question is awaited.
    if (!pemilik || !lanjut) {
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

namespace {

QCoro::Task<std::optional<qint64>> tanpaId(saldo_kurang::KirimSaja kirim, bool konfirmasi)
{
    auto t = kirim(konfirmasi);
    co_await std::move(t);
    co_return std::nullopt;
}

} // namespace

saldo_kurang::Tanya saldo_kurang::bertanya(TanyaLengkap tanya, QString judul, QString tombol)
{
    if (!tanya)
        return {};
    return [tanya = std::move(tanya), judul = std::move(judul), tombol = std::move(tombol)](QString pesan) {
        return tanya(judul, pesan, tombol);
    };
}

QCoro::Task<std::optional<qint64>> saldo_kurang::langkahId(QPointer<QObject> pemilik, Kirim k, Tanya tanya)
{
    auto tugas = kirim(pemilik, std::move(k), std::move(tanya));
    const Hasil h = co_await std::move(tugas);
    if (h.ditolak)
        throw Ditolak{};
    if (h.gagal)
        std::rethrow_exception(h.gagal);
    co_return h.id;
}

QCoro::Task<void> saldo_kurang::langkah(QPointer<QObject> pemilik, KirimSaja kirimSaja, TanyaLengkap tanya,
                                        QString judul, QString tombol)
{
    const Kirim k = [kirimSaja](bool konfirmasi) { return tanpaId(kirimSaja, konfirmasi); };
    auto tugas = langkahId(pemilik, k, bertanya(std::move(tanya), std::move(judul), std::move(tombol)));
    co_await std::move(tugas);
}

// Tells Ditolak apart by rethrowing and matching its type; a null pointer is not Ditolak.
bool saldo_kurang::ditolak(std::exception_ptr e)
{
    if (!e)
        return false;
    try {
        std::rethrow_exception(e);
    } catch (const Ditolak&) {
        return true;
    } catch (...) {
        return false;
    }
}
