// The cashier page's payment: the method, deposit use, the sale with its
// client request id, the receipt record and its printing, the estimate
// print and the next transaction.
#include "screens/kasir/kasir_page.h"

#include "screens/kasir/panel_bayar.h"
#include "screens/kasir/struk_kasir.h"
#include "services/layanan.h"
#include "services/pencetak.h"
#include "services/pengaturan_cetak.h"

#include <QTimer>

// The payment summary for a note total: the deposits in _daftarDp and the cashier's choices in
// _pilihan decide how much deposit is used and what remains to pay.
RingkasBayar KasirPage::_ringkas(const TotalNota& t) const
{
    return RingkasBayar::hitung(t.total, _daftarDp, _pilihan);
}

bool KasirPage::_bisaBayar() const
{
    // Paying is refused while a sale result is shown (_hasil set), so one finished note cannot be
    // sent again; every other check is left to bayar_nota::bisaBayar, fed with whether the note
    // has lines, a payment is in flight and a customer is known.
    return !_hasil && bayar_nota::bisaBayar(_ringkas(_hitung()), _pilihan, !_baris.isEmpty(), _membayar, _adaPelanggan());
}

void KasirPage::_pilihMetode(MetodeBayar m, bool fokusTunai)
{
    if (_terkunci())
        return;
    // A method the shop has switched off is ignored without a message; before shop data is loaded
    // (_toko empty) any method is accepted.
    if (_toko && !_toko->metodeAktif(m))
        return;
    _pilihan.metode = m;
    // The discount text and the last payment error belong to the previous method, so both are
    // dropped before the panel is redrawn.
    _pilihan.teksPotongan.reset();
    _galatBayar.reset();
    _gambarBayar();
    if (fokusTunai && m == MetodeBayar::tunai) {
        QPointer<KasirPage> self(this);
        // Focus moves on the next event-loop turn, after _gambarBayar has rebuilt the panel; the
        // QPointer check covers the page being destroyed before then.
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->_panelBayar->fokusTunai();
        });
    }
}

void KasirPage::_aturPakaiDp(bool pakai)
{
    if (_terkunci())
        return;
    _berubah();
    _pilihan.pakaiDp = pakai;
    _gambarBayar();
}

QCoro::Task<void> KasirPage::_bayar()
{
    if (!_bisaBayar())
        co_return;
    const TotalNota t = _hitung();
    const RingkasBayar r = _ringkas(t);
    const QString id = _idPermintaan.ambil();
    // Setting _membayar before the request makes _bisaBayar false until an answer or error
    // arrives, so a second F12 during the call does nothing.
    _membayar = true;
    _galatBayar.reset();
    _gambarBayar();

    kasir_api::MasukanBayar m;
    m.woId = _wo ? std::optional<qint64>(_wo->id) : std::nullopt;
    m.baris = _baris;
    m.mobil = _mobil;
    m.pelanggan = _pelanggan;
    m.idDraf = _idDraf;
    m.diskon = _diskonNota;
    m.total = t.total;
    for (const UangMuka& u : std::as_const(_daftarDp))
        m.idDp.append(u.id);
    m.jumlahDp = r.dpDipakai;
    m.campuran = _pilihan.campuran;
    m.metode = _pilihan.metode;
    // With no amount typed, the amount received sent is the summary's remainder r.sisa.
    m.diterima = _pilihan.dibayar.value_or(r.sisa);
    m.bank = _pilihan.akun;
    m.edc = _pilihan.mesin;
    m.digitKartu = _pilihan.digitKartu;
    m.kodeApproval = _pilihan.kodeApproval;
    m.kredit = _pilihan.kredit;
    m.bankLain = _pilihan.bankLain;
    m.persenPotongan = bayar_nota::potonganKirim(_pilihan.teksPotongan);
    m.hariTempo = _pilihan.hariTempo;
    m.idPermintaan = id;

    QPointer<KasirPage> self(this);
    try {
        const HasilBayar hasil = co_await kasir_api::bayarKasir(kasir_api::susunBadanBayar(m));
        // The page may be gone when the call returns; every member access after the await sits
        // behind this check.
        if (!self)
            co_return;
        _membayar = false;
        HasilBayar tampil = hasil;
        // A returned total below 1 falls back to the locally computed total, so the success box
        // and the session turnover do not count 0 for that sale.
        tampil.total = hasil.total >= 1 ? hasil.total : t.total;
        // Service notes are cleared only on the shown copy; the receipt below is still built from
        // the untouched server result.
        tampil.catatanServis.clear();
        _hasil = tampil;
        ++_notaSesi;
        _omzetSesi += tampil.total;
        _struk = StrukKasir::susun(*this, &hasil, t);
        _statusCetak.clear();
        _gambar();
        if (pengaturan_cetak::pengaturanUntuk(JenisCetak::struk).otomatis)
            _cetak();
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        _membayar = false;
        _galatBayar = layanan::pesanGalat(e);
        _gambarBayar();
        if (const auto* api = dynamic_cast<const ApiException*>(&e)) {
            // A total_changed code or a 409/422 status reloads the catalog so prices and stock are
            // fetched again before the cashier retries.
            if (api->code == QLatin1String("total_changed") || api->status == 422 || api->status == 409)
                _muatKatalog();
        }
    }
}

void KasirPage::_transaksiBaru()
{
    // Only valid after a sale: without a shown result the current note is left alone.
    if (!_hasil)
        return;
    _pilihan.pakaiDp = true;
    _berubah();
    _hasil.reset();
    _struk.reset();
    _baris.clear();
    _wo.reset();
    _idDraf.reset();
    _tertahan.clear();
    _pelanggan.reset();
    _diskonNota.reset();
    _pilihan.dibayar.reset();
    _pilihan.digitKartu.clear();
    _pilihan.kodeApproval.clear();
    _pilihan.kredit = false;
    _pilihan.bankLain = false;
    _pilihan.teksPotongan.reset();
    _gambar();
    // Catalog and deposits are reloaded for the next transaction.
    _muatKatalog();
    _muatDp();
}

QCoro::Task<void> KasirPage::_cetak()
{
    if (!_struk)
        co_return;
    _statusCetak = QStringLiteral("Mengirim ke printer…");
    _gambarSelesai();
    QPointer<KasirPage> self(this);
    // The record is copied before the await, so the print uses this sale's receipt even if _struk
    // is reset by the next transaction meanwhile.
    const DataStruk data = *_struk;
    const HasilCetak h = co_await StrukKasir::cetak(data, JenisCetak::struk, data.noNota, false);
    if (!self)
        co_return;
    _statusCetak = h.pesan;
    _gambarSelesai();
}

QCoro::Task<void> KasirPage::_estimasi()
{
    if (_baris.isEmpty()) {
        _kilas(QStringLiteral("Tambahkan item dulu untuk mencetak estimasi."), true);
        co_return;
    }
    // An estimate is a receipt record built from the current totals with no sale result (nullptr).
    const DataStruk data = StrukKasir::susun(*this, nullptr, _hitung());
    _kilas(QStringLiteral("Mengirim estimasi ke printer…"));
    QPointer<KasirPage> self(this);
    const HasilCetak h = co_await StrukKasir::cetak(data, JenisCetak::estimasi, QStringLiteral("Estimasi"), true);
    if (!self)
        co_return;
    // The outcome stays 5000 ms and is flagged as an error when printing failed.
    _kilas(h.pesan, !h.ok, 5000);
}
