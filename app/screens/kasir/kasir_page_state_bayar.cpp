// The cashier state's payment: the method, deposit use, the payment
// inputs, the receipt record and the next transaction (the sale itself:
// kasir_page_state_jual.cpp).
#include "screens/kasir/kasir_page_state.h"

#include "data/kasir_struk.h"
#include "services/layanan.h"
#include "utils/bulat.h"
#include "utils/jam.h"

#include <algorithm>

// While a sale's outcome is unknown, the summary stored with it is returned instead of one
// recomputed from today's deposits and choices, so the repeat settles the same amounts.
RingkasBayar KasirPageState::ringkas(const TotalNota& t) const
{
    if (_takPasti)
        return _takPasti->ringkas;
    return RingkasBayar::hitung(t.total, _daftarDp, _pilihan);
}

bool KasirPageState::bisaBayar() const
{
    // A sale whose outcome is unknown goes again as it went.
    if (_takPasti)
        return !_membayar;
    // The success box of the last sale (_hasil) blocks a new payment until transaksiBaru clears
    // it.
    return !_hasil && bayar_nota::bisaBayar(ringkas(), _pilihan, !_nota.baris.isEmpty(), _membayar, adaPelanggan());
}

DataStruk KasirPageState::susunStruk(const HasilBayar* hasil, const TotalNota& t) const
{
    return _susunStruk(_nota, hasil, t, ringkas(t), _pilihan);
}

// The note, summary and choices come in as arguments, so a receipt can be built from values other
// than the current state; with no active user the cashier name is empty.
DataStruk KasirPageState::_susunStruk(const NotaKasir& nota, const HasilBayar* hasil, const TotalNota& t,
                                      const RingkasBayar& r, const PilihanBayar& p) const
{
    const auto& pengguna = layanan::penggunaAktif()();
    return kasir::susunStruk({.nota = nota,
                              .toko = _toko,
                              .pilihan = p,
                              .ringkas = r,
                              .total = t,
                              .kasir = pengguna ? pengguna->nama : QString(),
                              .waktu = jam::sekarang()},
                             hasil);
}

void KasirPageState::pilihMetode(MetodeBayar m)
{
    if (terkunci())
        return;
    // A method the store has switched off is ignored; before the store is loaded every method is
    // accepted.
    if (_toko && !_toko->metodeAktif(m))
        return;
    _pilihan.metode = m;
    _pilihan.teksPotongan.reset();
    _galatBayar.reset();
    emit bayarBerubah();
}

void KasirPageState::aturPakaiDp(bool pakai)
{
    if (terkunci())
        return;
    _pilihan.pakaiDp = pakai;
    // The deposit used changes what the sale settles.
    _notaBerubah();
}

// bayarBerubah is emitted even when locked, so views that changed their inputs read back the
// unchanged choices; the result tells the caller whether the change was applied.
bool KasirPageState::ubahPilihan(const std::function<void(PilihanBayar&)>& ubah)
{
    if (!terkunci())
        ubah(_pilihan);
    emit bayarBerubah();
    return !terkunci();
}

QList<MetodeBayar> KasirPageState::metodeAktif() const
{
    QList<MetodeBayar> out;
    // The list keeps this fixed order; with no store loaded all five methods are listed.
    for (MetodeBayar m : {MetodeBayar::tunai, MetodeBayar::qris, MetodeBayar::kartu, MetodeBayar::transfer, MetodeBayar::tempo})
        if (!_toko || _toko->metodeAktif(m))
            out.append(m);
    return out;
}

void KasirPageState::aturCampuran(std::optional<QList<BarisBayar>> baris)
{
    if (terkunci())
        return;
    if (baris) {
        // Other payments make another sale: a new request id.
        _notaBerubah();
        _pilihan.campuran = std::move(baris);
    } else {
        _pilihan.campuran.reset();
    }
    emit bayarBerubah();
}

void KasirPageState::aturDibayar(qint64 dibayar)
{
    // As in ubahPilihan, the signal goes out even when locked, so the input falls back to the
    // stored amount.
    if (!terkunci()) {
        _pilihan.dibayar = dibayar;
        _galatBayar.reset();
    }
    emit bayarBerubah();
}

bool KasirPageState::lewatBatas(const TotalNota& t) const
{
    // Subtotal, total and each line's gross are checked, so one line out of range refuses the note
    // even when the total fits.
    if (bulat::lewatUang(t.subtotal()) || bulat::lewatUang(t.total))
        return true;
    return std::any_of(_nota.baris.cbegin(), _nota.baris.cend(),
                       [](const BarisNota& b) { return bulat::lewatUang(b.kotor()); });
}

void KasirPageState::transaksiBaru()
{
    // Only a finished sale starts a new transaction; card details and the customer are cleared,
    // then the catalog, deposits, queue and held notes are loaded again.
    if (!_hasil)
        return;
    _hasil.reset();
    _struk.reset();
    _nota.pelanggan.reset();
    _pilihan.digitKartu.clear();
    _pilihan.kodeApproval.clear();
    _pilihan.kredit = false;
    _pilihan.bankLain = false;
    _pilihan.teksPotongan.reset();
    emit lepasPesan();
    _kosongkanNota();
    emit katalogBerubah();
    emit selesaiBerubah();
    muatKatalog();
    muatDp();
    muatAntrean();
    muatDraf();
}

void KasirPageState::aturStatusCetak(const QString& teks)
{
    _statusCetak = teks;
    emit selesaiBerubah();
}
