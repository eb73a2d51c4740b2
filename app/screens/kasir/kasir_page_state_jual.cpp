// The cashier state's sale: sending it with its client request id, a lost
// answer (the note locked, the catalog's stock loaded again, the same body
// sent again until the outcome is known), and the sale shown once stored.
#include "screens/kasir/kasir_page_state.h"

#include "services/api_klien.h"
#include "services/koneksi.h"
#include "services/layanan.h"
#include "utils/bulat.h"
#include "utils/format.h"

#include <QPointer>
#include <QTimer>

namespace {

// Whether the sale may be stored after this failure. `takPasti`: its
// outcome was already unknown before this send. A first send that got no
// answer may be stored (a refused connection sent nothing); a repeat only
// settles it on an answer that refuses the sale itself: a lost answer, a
// server error, an expired session or a busy service leave it unknown.
bool mungkinTersimpan(const ApiException& e, bool takPasti)
{
    if (e.status == 0)
        return e.terkirim || takPasti;
    if (!takPasti)
        return false;
    return e.status >= 500 || e.status == 401 || e.status == 408 || e.status == 429;
}

QString pesanTakPasti(const ApiException& e)
{
    const QString awal = e.status != 0 ? layanan::pesanGalat(e)
        : e.terkirim ? (e.habisWaktu ? QStringLiteral("Server tidak menjawab.") : QStringLiteral("Koneksi terputus."))
                     : QStringLiteral("Tidak ada koneksi ke server.");
    return awal + QStringLiteral(" Penjualan mungkin sudah tersimpan — nota dikunci sampai jelas. Dikirim lagi "
                                 "otomatis saat koneksi kembali, atau tekan F12; tidak tercatat ganda.");
}

} // namespace

QCoro::Task<void> KasirPageState::bayar()
{
    if (_takPasti) {
        co_await selesaikanJual();
        co_return;
    }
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
    const kasir_api::MasukanBayar m = kasir_api::masukanBayar(_nota, t, r, _daftarDp, _pilihan, id);
    // The receipt shows the note as it was sent, whatever reloads meanwhile.
    // Named before awaiting: GCC 12 destroys a braced temporary of an
    // awaited expression twice.
    JualTerkirim jual{.badan = kasir_api::susunBadanBayar(m), .nota = _nota, .total = t, .ringkas = r};
    co_await _kirimJual(std::move(jual));
}

QCoro::Task<bool> KasirPageState::selesaikanJual()
{
    if (!_takPasti || _membayar)
        co_return false;
    JualTerkirim jual = *_takPasti;
    co_return co_await _kirimJual(std::move(jual));
}

QCoro::Task<bool> KasirPageState::_kirimJual(JualTerkirim jual)
{
    const bool sudahTakPasti = _takPasti.has_value();
    _membayar = true;
    _galatBayar.reset();
    emit bayarBerubah();
    QPointer<KasirPageState> self(this);
    try {
        const HasilBayar hasil = co_await kasir_api::bayarKasir(jual.badan);
        if (!self)
            co_return false;
        _membayar = false;
        _takPasti.reset();
        _saatTersimpan(jual, hasil);
        co_return true;
    } catch (const ApiException& e) {
        if (!self)
            co_return false;
        _membayar = false;
        if (mungkinTersimpan(e, sudahTakPasti)) {
            _takPasti = std::move(jual);
            _galatBayar = pesanTakPasti(e);
        } else {
            // Refused: not stored. The note is free again, its request id
            // kept while it stays as it is.
            _takPasti.reset();
            _galatBayar = layanan::pesanGalat(e);
            // Prices, stock or the work order moved under the note: shown
            // anew (a work order changed in the workshop empties the note).
            if (e.code == QLatin1String("total_changed") || e.status == 422 || e.status == 409) {
                muatKatalog();
                if (_nota.wo)
                    muatAntrean();
            }
        }
    } catch (const std::exception& e) {
        if (!self)
            co_return false;
        _membayar = false;
        // An answer that could not be read after a repeat leaves it unknown.
        if (sudahTakPasti)
            _takPasti = std::move(jual);
        _galatBayar = layanan::pesanGalat(e);
    }
    // Still unknown: the catalog as the service holds it, the sale's parts
    // perhaps taken (also after each resend that stays unknown).
    if (_takPasti)
        _muatKatalogTakPasti();
    emit notaBerubah();
    emit bayarBerubah();
    co_return false;
}

QCoro::Task<void> KasirPageState::_muatKatalogTakPasti()
{
    // Its answer tells the connection is up, which is not the connection
    // coming back: the sale is not sent again for it (the next drop would
    // reload again, and so on without end).
    ++_memuatTakPasti;
    const QPointer<KasirPageState> self(this);
    co_await muatKatalog();
    if (self)
        --_memuatTakPasti;
}

void KasirPageState::_saatTersimpan(const JualTerkirim& jual, const HasilBayar& hasil)
{
    HasilBayar tampil = hasil;
    tampil.total = hasil.total >= 1 ? hasil.total : jual.total.total;
    tampil.catatanServis.clear();
    _hasil = tampil;
    ++_notaSesi;
    _omzetSesi += tampil.total;
    _struk = _susunStruk(jual.nota, &hasil, jual.total, jual.ringkas);
    _statusCetak.clear();
    emit katalogBerubah();
    emit notaBerubah();
    emit bayarBerubah();
    emit selesaiBerubah();
    emit terjual();
    // What the sale used up: the deposits left and the stock.
    muatDp();
    muatKatalog();
}

QCoro::Task<void> KasirPageState::tanyaJualTakPasti()
{
    if (!_takPasti || _menanyaJual)
        co_return;
    if (!_tanya) {
        _kilas(QStringLiteral("Selesaikan dulu penjualan yang mungkin sudah tersimpan (F12)."), true, 5000);
        co_return;
    }
    const QString isi = QStringLiteral("%1 item, %2").arg(_takPasti->nota.baris.size()).arg(format::rp(_takPasti->total.total));
    const QString pesan = QStringLiteral("Penjualan %1 mungkin sudah tersimpan — jawabannya tidak sampai. Nota "
                                         "tidak bisa dikosongkan atau diganti sebelum hasilnya jelas. Kirim lagi "
                                         "sekarang? Server mengenali kiriman ulang, jadi tidak tercatat ganda.")
                              .arg(isi);
    _menanyaJual = true;
    QPointer<KasirPageState> self(this);
    // Named before awaiting (GCC 12).
    const auto tanya = _tanya;
    const QString judul = QStringLiteral("Penjualan belum jelas");
    const QString tombol = QStringLiteral("Selesaikan sekarang");
    const bool selesaikan = co_await tanya(judul, pesan, tombol);
    if (!self)
        co_return;
    _menanyaJual = false;
    if (selesaikan)
        co_await selesaikanJual();
}

void KasirPageState::_pasangJualTakPasti()
{
    // The connection is back: the unknown sale goes again by itself, after
    // the exchange that told it (never inside it).
    connect(&koneksi::koneksiTerputus(), &NilaiDasar::berubah, this, [this] {
        if (koneksi::koneksiTerputus().nilai() || !_takPasti || _memuatTakPasti > 0)
            return;
        QTimer::singleShot(0, this, [this] {
            if (_takPasti && !_membayar && !koneksi::koneksiTerputus().nilai())
                selesaikanJual();
        });
    });
}
