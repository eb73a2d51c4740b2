/*
 * Loads the history of closed sessions page by page through a DaftarBaris, which runs the request
 * and holds the rows, the load state and the error. Without lagi, muat asks for page 1 and
 * replaces the rows. With lagi, it asks for the page after _halaman and appends to the rows
 * already listed. This class keeps the last page and the load-more flag, and relays the list's
 * state changes as berubah.
 */
#include "screens/shift/riwayat_shift_state.h"

#include "services/layanan.h"
#include "services/shift_api.h"

#include <QPointer>

RiwayatShiftState::RiwayatShiftState(QObject* parent)
    : QObject(parent), _daftar(new DaftarBaris<ShiftSelesai>(
                           {.tanpaJawaban = QString::fromUtf8(galat_halaman::tanpaKoneksiSingkat)}, this))
{
    connect(_daftar, &DaftarBerhalaman::keadaanBerubah, this, &RiwayatShiftState::berubah);
}

QCoro::Task<void> RiwayatShiftState::muat(bool lagi)
{
    // A further load is refused while one runs or when no next page exists. A first load is never
    // refused.
    if (lagi && (_memuatLagi || !adaBerikut()))
        co_return;
    if (!layanan::klien()) {
        _daftar->tanpaKlien();
        co_return;
    }
    // For example, with page 3 loaded, "more" asks for page 4. With no page yet, it asks for page
    // 1.
    const qint64 minta = lagi ? (_halaman ? _halaman->halaman : 0) + 1 : 1;
    _memuatLagi = lagi;
    auto permintaan = shift_api::muatRiwayatShift(minta);
    QPointer<RiwayatShiftState> diri(this);
    std::optional<HalamanRiwayatShift> h = co_await _daftar->muat(std::move(permintaan), false);
    if (!diri)
        co_return;
    if (!h) {
        // Failed (the list shows the error) or overtaken; a load still
        // running keeps its own flag.
        if (!_daftar->memuat()) {
            _memuatLagi = false;
            Q_EMIT berubah();
        }
        co_return;
    }
    QList<ShiftSelesai> baris = lagi ? _daftar->baris() : QList<ShiftSelesai>();
    baris.append(h->baris);
    _halaman = std::move(h);
    _memuatLagi = false;
    _daftar->isi(std::move(baris), _halaman->total, false);
    Q_EMIT berubah();
}
