// Paying a purchase order's supplier: the payable accounts, the typed amount
// and note, and the payment itself, asked again when the account's balance
// falls short.
#include "screens/pembelian/po/po_view_state.h"

#include "screens/pembelian/po/berlaku_po_state.h"
#include "services/galat_halaman.h"
#include "services/pembelian_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/saldo_kurang.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>

#include <memory>

namespace {

struct Bayar {
    qint64 poId;
    qint64 akunId;
    QString catatan;
    qint64 jumlah;
    QString tanggal;
};

// The payment; refused for the account's balance, the user is asked and the
// same goes again with the confirm flag.
QCoro::Task<void> kirimBayar(QPointer<QObject> pemilik, Bayar b, saldo_kurang::TanyaLengkap tanya)
{
    return saldo_kurang::langkah(
        pemilik,
        [b](bool konfirmasi) {
            return pembelian_api::bayarPo(b.poId, b.akunId, b.catatan, b.jumlah, b.tanggal, konfirmasi);
        },
        std::move(tanya), QStringLiteral("Saldo akun kurang"), QStringLiteral("Tetap bayar"));
}

// After a payment: the list and the order, then the balances.
QCoro::Task<void> segarkanLaluAkun(QPointer<PoViewState> s)
{
    if (s)
        co_await s->segarkan();
    if (s)
        co_await s->muatAkun();
}

// A supplier discount or refund through its dialog (which reloaded the
// order and the balances through kirimKoreksi); once recorded, the flash.
QCoro::Task<void> catatKoreksi(QPointer<PoViewState> s, std::function<QCoro::Task<bool>(DetailPo)> dialog,
                               DetailPo d, QString pesan)
{
    if (!dialog)
        co_return;
    auto buka = dialog(std::move(d));
    const bool tercatat = co_await std::move(buka);
    if (s && tercatat)
        s->kilasan()->kilas(pesan);
}

} // namespace

void PoViewState::aturAkun(qint64 id)
{
    if (_akunId == id)
        return;
    _akunId = id;
    _bidangBerubah(BidangIsian::akunBayar);
    Q_EMIT bayarBerubah();
}

void PoViewState::aturNominal(const QString& teks)
{
    const QString baru = format::angka(format::digit(teks));
    if (baru == _nominal)
        return;
    _nominal = baru;
    _bidangBerubah(BidangIsian::nominal);
    Q_EMIT bayarBerubah();
}

void PoViewState::aturCatatanBayar(const QString& teks)
{
    if (teks == _catatanBayar)
        return;
    _catatanBayar = teks;
    Q_EMIT bayarBerubah();
}

qint64 PoViewState::jumlahBayar(const DetailPo& d) const
{
    return _nominal.isEmpty() ? d.sisa : format::digit(_nominal);
}

QCoro::Task<void> PoViewState::muatAkun()
{
    _memuatAkun = true;
    const QPointer<PoViewState> diri(this);
    QList<AkunDana> daftar;
    try {
        daftar = co_await pembelian_api::muatAkunBayarPo();
    } catch (...) {
        qCWarning(catatan::pembelian)
            << "akun bayar tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
    if (!diri)
        co_return;
    _memuatAkun = false;
    if (!_akunId && !daftar.isEmpty()) {
        const auto tunai =
            std::find_if(daftar.begin(), daftar.end(), [](const AkunDana& a) { return a.tunai(); });
        _akunId = (tunai != daftar.end() ? *tunai : daftar.first()).id;
    }
    _akun = std::move(daftar);
    Q_EMIT bayarBerubah();
}

QCoro::Task<void> PoViewState::bayar(DetailPo d)
{
    if (!_detail.rekaman() || _detail.rekaman()->id != d.id || _membayar || _pelaksana->sibuk())
        co_return;
    const auto tolak = [this](QString teks, BidangIsian bidang) {
        _galatIsian.tolak(std::move(teks), bidang);
        Q_EMIT detailBerubah();
    };
    if (!_akunId) {
        tolak(QStringLiteral("Pilih akun pembayaran"), BidangIsian::akunBayar);
        co_return;
    }
    const qint64 jumlah = jumlahBayar(d);
    if (jumlah <= 0) {
        tolak(QStringLiteral("Isi nominal pembayaran"), BidangIsian::nominal);
        co_return;
    }
    if (jumlah > d.sisa) {
        tolak(QStringLiteral("Nominal melebihi sisa hutang (") + format::rp(d.sisa) +
                  QStringLiteral("). Kurangi nominalnya."),
              BidangIsian::nominal);
        co_return;
    }
    // The action's line stays until the outcome is known: a resend the
    // user declines leaves "mungkin sudah tersimpan" shown.
    _membayar = true;
    Q_EMIT detailBerubah();
    Q_EMIT bayarBerubah();
    const QPointer<PoViewState> diri(this);
    const Bayar b{d.id, *_akunId, _catatanBayar, jumlah, format::isoTanggal(jam::sekarang())};
    const auto hasil = [this, jumlah, nama = d.namaPemasok](std::exception_ptr gagal) {
        _membayar = false;
        _galatAksi.clear();
        if (!gagal) {
            _kilasan->kilas(QStringLiteral("Bayar ") + format::rp(jumlah) + QStringLiteral(" ke ") + nama);
            _nominal.clear();
            _catatanBayar.clear();
        } else if (!saldo_kurang::ditolak(gagal)) {
            _galatAksi = galat_halaman::teks(gagal);
        }
        Q_EMIT bayarBerubah();
        Q_EMIT detailBerubah();
    };
    // The order and the balances, after the payment and after a lost answer.
    PelaksanaAksi::Langkah langkah{
        .kirim = [diri, b, tanya = _opsi.dasar.konfirmasiSaldo] { return kirimBayar(diri.data(), b, tanya); },
        .hasil = hasil,
        .tanpaId = _tanpaId(
            d,
            QStringLiteral("Pembayaran ") + format::rp(jumlah) + QStringLiteral(" ke ") + d.namaPemasok +
                QStringLiteral(" untuk ") + d.kode,
            jenis_tulisan::poBayar, [diri] { return segarkanLaluAkun(diri); },
            [sebelum = d.pembayaran, jumlah](const DetailPo& kini) {
                return berlaku_po::bayarBaru(kini, sebelum, berlaku_po::Bayar::bayar, jumlah);
            })};
    // Shown stored: the amount and note go, as after the payment (unless
    // they hold what was typed since).
    langkah.tanpaId->saatTersimpan = [this, id = d.id, nominal = _nominal,
                                      catatan = _catatanBayar](const auto&) {
        if (!_detail.rekaman() || _detail.rekaman()->id != id || _nominal != nominal ||
            _catatanBayar != catatan)
            return;
        _nominal.clear();
        _catatanBayar.clear();
        Q_EMIT bayarBerubah();
    };
    co_await _pelaksana->jalankan(std::move(langkah));
    // Declined to send again: nothing went.
    if (diri && _membayar) {
        _membayar = false;
        Q_EMIT bayarBerubah();
        Q_EMIT detailBerubah();
    }
}

QCoro::Task<void> PoViewState::diskonSupplier(DetailPo d)
{
    QString pesan = QStringLiteral("Diskon dari ") + d.namaPemasok + QStringLiteral(" tercatat");
    co_await catatKoreksi(this, _opsi.dialogDiskon, std::move(d), std::move(pesan));
}

QCoro::Task<void> PoViewState::kembalikan(DetailPo d)
{
    QString pesan = QStringLiteral("Uang kembali dari ") + d.namaPemasok + QStringLiteral(" tercatat");
    co_await catatKoreksi(this, _opsi.dialogKembalikan, std::move(d), std::move(pesan));
}

QCoro::Task<kirim_koreksi_po::Hasil> PoViewState::kirimKoreksi(kirim_koreksi_po::Tugas tugas,
                                                               kirim_koreksi_po::Koreksi k)
{
    auto hasil = std::make_shared<kirim_koreksi_po::Hasil>();
    const QPointer<PoViewState> diri(this);
    const auto catat = [this, hasil](std::exception_ptr gagal) {
        hasil->terkirim = true;
        hasil->gagal = gagal;
        // The dialog closes on a lost answer: the detail says what happened.
        if (PelaksanaAksi::hasilTakPasti(gagal)) {
            _galatAksi = galat_halaman::teks(gagal);
            Q_EMIT detailBerubah();
        }
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = std::move(tugas),
        .hasil = catat,
        .tanpaId = PelaksanaAksi::TanpaId{.kiriman = k.kiriman,
                                          .jenis = jenis_tulisan::poKoreksi,
                                          .muatTersentuh = [diri] { return segarkanLaluAkun(diri); }}};
    // The dialog is open over the shown order: its write touches that one.
    if (const std::optional<DetailPo>& d = _detail.rekaman())
        langkah.tanpaId = _tanpaId(*d, std::move(langkah.tanpaId->kiriman), jenis_tulisan::poKoreksi,
                                   std::move(langkah.tanpaId->muatTersentuh),
                                   [sebelum = d->pembayaran, k](const DetailPo& kini) {
                                       return berlaku_po::bayarBaru(kini, sebelum,
                                                                    k.diskon ? berlaku_po::Bayar::diskon
                                                                             : berlaku_po::Bayar::kembali,
                                                                    k.jumlah);
                                   });
    co_await _pelaksana->jalankan(std::move(langkah));
    co_return *hasil;
}
