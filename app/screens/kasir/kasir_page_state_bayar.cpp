// The cashier state's payment: the method, deposit use, the payment
// inputs, the sale with its client request id and the next transaction.
#include "screens/kasir/kasir_page_state.h"

#include "data/kasir_struk.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/bulat.h"
#include "utils/jam.h"

#include <QPointer>

#include <algorithm>

namespace {

// A failed sale for the cashier. A sale that went out and got no answer
// carries its request id: it may be stored, and sending it again is safe.
QString pesanGagalJual(const ApiException& e)
{
    if (e.status != 0 || !e.terkirim)
        return layanan::pesanGalat(e);
    return (e.habisWaktu ? QStringLiteral("Server tidak menjawab.") : QStringLiteral("Koneksi terputus.")) +
        QStringLiteral(" Penjualan aman dikirim lagi (F12), tidak tercatat ganda.");
}

} // namespace

RingkasBayar KasirPageState::ringkas(const TotalNota& t) const
{
    return RingkasBayar::hitung(t.total, _daftarDp, _pilihan);
}

bool KasirPageState::bisaBayar() const
{
    return !_hasil && bayar_nota::bisaBayar(ringkas(), _pilihan, !_nota.baris.isEmpty(), _membayar, adaPelanggan());
}

DataStruk KasirPageState::susunStruk(const HasilBayar* hasil, const TotalNota& t) const
{
    return _susunStruk(_nota, hasil, t);
}

DataStruk KasirPageState::_susunStruk(const NotaKasir& nota, const HasilBayar* hasil, const TotalNota& t) const
{
    const auto& pengguna = layanan::penggunaAktif()();
    return kasir::susunStruk({.nota = nota,
                                 .toko = _toko,
                                 .pilihan = _pilihan,
                                 .ringkas = ringkas(t),
                                 .total = t,
                                 .kasir = pengguna ? pengguna->nama : QString(),
                                 .waktu = jam::sekarang()},
        hasil);
}

void KasirPageState::pilihMetode(MetodeBayar m)
{
    if (terkunci())
        return;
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
    if (!terkunci()) {
        _pilihan.dibayar = dibayar;
        _galatBayar.reset();
    }
    emit bayarBerubah();
}

bool KasirPageState::lewatBatas(const TotalNota& t) const
{
    if (bulat::lewatUang(t.subtotal()) || bulat::lewatUang(t.total))
        return true;
    return std::any_of(_nota.baris.cbegin(), _nota.baris.cend(),
                       [](const BarisNota& b) { return bulat::lewatUang(b.kotor()); });
}

QCoro::Task<void> KasirPageState::bayar()
{
    if (!bisaBayar())
        co_return;
    const TotalNota t = hitung();
    // A note past the largest amount is not sold: the line says why.
    if (lewatBatas(t)) {
        _galatBayar = QString::fromUtf8(bulat::pesanLewatUang);
        emit bayarBerubah();
        co_return;
    }
    const RingkasBayar r = ringkas(t);
    const QString id = _idPermintaan.ambil();
    _membayar = true;
    _galatBayar.reset();
    emit bayarBerubah();

    const kasir_api::MasukanBayar m = kasir_api::masukanBayar(_nota, t, r, _daftarDp, _pilihan, id);
    // The receipt shows the note as it was sent, whatever reloads meanwhile.
    const NotaKasir dikirim = _nota;
    QPointer<KasirPageState> self(this);
    try {
        const HasilBayar hasil = co_await kasir_api::bayarKasir(kasir_api::susunBadanBayar(m));
        if (!self)
            co_return;
        _membayar = false;
        HasilBayar tampil = hasil;
        tampil.total = hasil.total >= 1 ? hasil.total : t.total;
        tampil.catatanServis.clear();
        _hasil = tampil;
        ++_notaSesi;
        _omzetSesi += tampil.total;
        _struk = _susunStruk(dikirim, &hasil, t);
        _statusCetak.clear();
        emit katalogBerubah();
        emit notaBerubah();
        emit bayarBerubah();
        emit selesaiBerubah();
        emit terjual();
    } catch (const ApiException& e) {
        if (!self)
            co_return;
        _membayar = false;
        _galatBayar = pesanGagalJual(e);
        emit bayarBerubah();
        // Prices or stock moved under the note: the catalog shows them anew.
        if (e.code == QLatin1String("total_changed") || e.status == 422 || e.status == 409)
            muatKatalog();
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        _membayar = false;
        _galatBayar = layanan::pesanGalat(e);
        emit bayarBerubah();
    }
}

void KasirPageState::transaksiBaru()
{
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
