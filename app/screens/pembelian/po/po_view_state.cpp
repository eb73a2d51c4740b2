/*
 * Implements the purchase-order view's state. It loads a page of orders for the chosen status tab
 * and search, keeps the indicators from each page's answer, and loads the selected order's detail.
 * It also runs the delete-or-cancel and print actions. Loads go through the DaftarBaris list and
 * the MuatRincian detail. Writes go through the shared action runner _pelaksana, each with a
 * TanpaId that says how to tell, after a lost answer, whether the write was stored. daftarBerubah
 * and detailBerubah tell the panels to redraw.
 */
#include "screens/pembelian/po/po_view_state.h"

#include "services/cetak_po_layanan.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/pembelian_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

// Drafts and cancelled orders count as inactive: they are left out of the page value and their
// sentence names no debt.
bool aktif(const QString& status)
{
    return status != QLatin1String("draft") && status != QLatin1String("cancelled");
}

QCoro::Task<void> mintaHapusPo(qint64 id)
{
    co_await pembelian_api::hapusDrafPo(id);
}
QCoro::Task<void> mintaBatal(qint64 id)
{
    co_await pembelian_api::batalkanPo(id);
}

} // namespace

// The order is the tabs' display order and the F6 cycle. The list is built once on first use.
const QList<std::pair<QString, std::optional<QString>>>& PoViewState::tabs()
{
    static const QList<std::pair<QString, std::optional<QString>>> daftar{
        {QStringLiteral("Semua"), std::nullopt},
        {QStringLiteral("Draft"), QStringLiteral("draft")},
        {QStringLiteral("Dipesan"), QStringLiteral("pending")},
        {QStringLiteral("Sebagian"), QStringLiteral("partial")},
        {QStringLiteral("Selesai"), QStringLiteral("received")},
        {QStringLiteral("Batal"), QStringLiteral("cancelled")}};
    return daftar;
}

// _opsi precedes _daftar and _detail among the members, so both are built after it is set.
PoViewState::PoViewState(Opsi opsi, QObject* parent)
    : ViewPembelianState(opsi.dasar.tanyaUlang, parent), _opsi(opsi),
      _daftar(new DaftarBaris<PoRuvo>(_opsiDaftar(_opsi.dasar.tundaCari, catatan::pembelian), this)),
      _detail(this, _opsiRincian(catatan::pembelian, "PO"))
{
    _pasangDaftar(_daftar);
}

PoViewState::~PoViewState() = default;

void PoViewState::mulai()
{
    // Neither load is awaited, so the order page and the low-stock count are requested together.
    muat();
    muatRendah();
}

qint64 PoViewState::jumlahTab(const std::optional<QString>& status) const
{
    // No status means "Semua", which shows the KPI total.
    return status ? _kpi.jumlahStatus(*status) : _kpi.total;
}

qint64 PoViewState::jumlahTerbuka() const
{
    return _kpi.jumlahStatus(QStringLiteral("pending")) + _kpi.jumlahStatus(QStringLiteral("partial"));
}

qint64 PoViewState::nilaiHalaman() const
{
    qint64 n = 0;
    // Only this page's rows count. For example, draft 100, pending 200 and cancelled 50 give 200.
    for (const PoRuvo& r : _daftar->baris())
        if (aktif(r.status))
            n += r.totalAkhir;
    return n;
}

QCoro::Task<void> PoViewState::muat(bool diam)
{
    const auto minta = [this] {
        // The service is asked for halaman() + 1, so the list's page 0 is requested as page 1.
        return pembelian_api::muatHalamanPo(_daftar->halaman() + 1, _daftar->teksCari(), _status,
                                            _daftar->ukuran());
    };
    // Without a result nothing below runs: the KPI, the rows and the signals stay untouched.
    std::optional<HalamanPo> hasil = co_await _daftar->muatHalaman(minta, diam);
    if (!hasil)
        co_return;
    _kpi = std::move(hasil->kpi);
    // The selection is read before isi() replaces the rows, so _setelahIsi can compare against it.
    const std::optional<qint64> lama = _daftar->idTerpilih();
    const qint64 total = hasil->total;
    // An open form keeps the list from selecting a row by itself.
    _daftar->isi(std::move(hasil->baris), total, !_form);
    // An emptied tab drops the order shown, unless a lost write pinned it
    // there: it stays shown with its line.
    if (_daftar->jumlahBaris() == 0 && lama && !_form && _daftar->idTersemat() != lama) {
        _daftar->pilih(std::nullopt);
        _detail.kosongkan();
        _reset();
        Q_EMIT detailBerubah();
    }
    Q_EMIT daftarBerubah();
    co_await _setelahIsi(lama);
}

QCoro::Task<void> PoViewState::_muatDetailId(qint64 id)
{
    auto tugas = _detail.muat(id, pembelian_api::muatDetailPo(id));
    if (!co_await std::move(tugas))
        co_return;
    // Accounts are loaded at most once: only for a payable order, and only when none are held or
    // loading.
    if (_detail.rekaman() && _detail.rekaman()->bisaBayar && !_akun && !_memuatAkun)
        muatAkun();
}

QCoro::Task<void> PoViewState::segarkan(std::optional<qint64> pilih)
{
    // The state may be destroyed while the list reloads, so it is checked before the detail is
    // shown.
    const QPointer<PoViewState> diri(this);
    muatRendah();
    co_await muat(true);
    if (!diri)
        co_return;
    co_await _tampilkanTujuan(pilih);
}

void PoViewState::segarSaatTampil()
{
    // An open form and typed quantities survive the page being shown again.
    if (_form || _menerima)
        return;
    segarkan();
}

void PoViewState::aturTab(std::optional<QString> status)
{
    _status = std::move(status);
    // Back to the first page. daftarBerubah redraws the active tab at once, before the load ends.
    _daftar->keHalamanPertama();
    Q_EMIT daftarBerubah();
    muat();
}

void PoViewState::tabBerikut()
{
    const auto& t = tabs();
    int i = 0;
    // Finds the current tab. Its index plus one wraps around: from "Batal" (5) to "Semua" (0). A
    // status not in the list leaves i at 6, which also lands on index 1, "Draft".
    while (i < t.size() && t[i].second != _status)
        ++i;
    aturTab(t[(i + 1) % t.size()].second);
}

void PoViewState::saringTerbuka()
{
    aturTab(QStringLiteral("pending"));
}

void PoViewState::_reset()
{
    _konfirmHapus = false;
    _tampilGalat = false;
    _galatAksi.clear();
    _nominal.clear();
    _catatanBayar.clear();
    _menerima = false;
    _qtyTerima.clear();
    _noSj.clear();
    // Back to the default discrepancy choice.
    _tindakSelisih = QStringLiteral("susulan");
    Q_EMIT bayarBerubah();
    Q_EMIT terimaBerubah();
}

bool PoViewState::memproses() const
{
    return _pelaksana->sibuk();
}

PelaksanaAksi::TanpaId PoViewState::_tanpaId(const DetailPo& d, QString kiriman, QString jenis,
                                             PelaksanaAksi::Tugas muatTersentuh,
                                             std::function<bool(const DetailPo&)> berlaku)
{
    PelaksanaAksi::TanpaId t{.kiriman = std::move(kiriman),
                             .jenis = std::move(jenis),
                             .kunci = {KunciRekaman::kode(d.kode)},
                             .keadaan = [this, id = d.id] { return _keadaan(id); },
                             .muatTersentuh = std::move(muatTersentuh)};
    // The write counts as stored only while the detail shown is still that order and berlaku
    // accepts it. With another order selected the answer is false.
    if (berlaku)
        t.berlaku = [this, id = d.id, berlaku = std::move(berlaku)] {
            const std::optional<DetailPo>& kini = _detail.rekaman();
            return kini && kini->id == id && berlaku(*kini);
        };
    return t;
}

namespace {

// "PO-2412-0007 sekarang Sebagian, sisa hutang Rp 1.250.000."
QString kalimatPo(const DetailPo& d)
{
    QString s = d.kode + QStringLiteral(" sekarang ") + label_po::labelStatus(d.status);
    if (aktif(d.status))
        s += QStringLiteral(", sisa hutang ") + format::rp(d.sisa);
    return s + u'.';
}

} // namespace

QString PoViewState::_keadaan(qint64 id) const
{
    const std::optional<DetailPo>& d = _detail.rekaman();
    return d && d->id == id ? kalimatPo(*d) : _keadaanTerbaca(id);
}

QCoro::Task<QString> PoViewState::_bacaKeadaan(qint64 id)
{
    auto baca = pembelian_api::muatDetailPo(id);
    const DetailPo d = co_await std::move(baca);
    co_return kalimatPo(d);
}

QCoro::Task<void> PoViewState::hapusAtauBatal(DetailPo d)
{
    // Ignored when no order is loaded or another action runs.
    if (!_detail.rekaman() || _pelaksana->sibuk())
        co_return;
    // The first click only arms the button; the second one acts.
    if (!_konfirmHapus) {
        _konfirmHapus = true;
        Q_EMIT detailBerubah();
        co_return;
    }
    // A draft is deleted; any other status is cancelled.
    const bool draf = d.status == QLatin1String("draft");
    const auto hasil = [this, draf, kode = d.kode](std::exception_ptr gagal) {
        _konfirmHapus = false;
        if (gagal) {
            // The error stays on the action line. The kept flash covers an uncertain draft
            // deletion whose row may vanish on reload.
            _galatAksi = galat_halaman::teks(gagal);
            // A draft deleted after all leaves the list, and this line with it.
            if (draf && PelaksanaAksi::hasilTakPasti(gagal))
                _kilasan->tahan(_galatAksi);
        } else if (draf) {
            _kilasan->kilas(QStringLiteral("Draft ") + kode + QStringLiteral(" dihapus"));
            // A deleted draft leaves the selection and the detail empty.
            _daftar->pilih(std::nullopt);
            _detail.kosongkan();
        } else {
            _kilasan->kilas(kode + QStringLiteral(" dibatalkan"));
        }
        Q_EMIT detailBerubah();
    };
    // After a lost answer, a draft reloads through _muatTanpaDraf and a cancel through segarkan. A
    // cancel counts as stored when the reloaded order reads "cancelled".
    PelaksanaAksi::Langkah langkah{
        .kirim = [draf, id = d.id] { return draf ? mintaHapusPo(id) : mintaBatal(id); },
        .hasil = hasil,
        .tanpaId = _tanpaId(
            d, (draf ? QStringLiteral("Penghapusan draft ") : QStringLiteral("Pembatalan ")) + d.kode,
            draf ? jenis_tulisan::poHapus : jenis_tulisan::poBatal,
            [this, draf, id = d.id, kode = d.kode] { return draf ? _muatTanpaDraf(id, kode) : segarkan(); },
            [](const DetailPo& kini) { return kini.status == QLatin1String("cancelled"); })};
    // A deleted draft is known once the service no longer has it.
    if (draf)
        langkah.tanpaId->berlaku = [this, id = d.id] { return _terhapus(id); };
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> PoViewState::cetakPo(DetailPo d)
{
    // Only one print runs at a time; a second press while printing does nothing.
    if (_mencetak)
        co_return;
    _mencetak = true;
    Q_EMIT detailBerubah();
    _kilasan->kilas(QStringLiteral("Mengirim PO ke printer…"));
    const QPointer<PoViewState> diri(this);
    // Starts as a failure with no message, so a thrown error fills only the message.
    HasilCetak hasil{false, QString()};
    try {
        hasil = co_await cetak_po_layanan::cetakPurchaseOrder(d);
    } catch (...) {
        // The print service answers its failures; whatever escapes it still
        // ends the printing state.
        hasil.pesan = QStringLiteral("Gagal mencetak: ") + galat_halaman::teks(std::current_exception());
        qCWarning(catatan::pembelian) << "PO" << d.kode << hasil.pesan;
    }
    // The state may have been destroyed during the print, so nothing is touched then.
    if (!diri)
        co_return;
    _mencetak = false;
    Q_EMIT detailBerubah();
    // Flashes the result for 5000 ms, marked as an error unless the print succeeded.
    _kilasan->kilas(hasil.pesan, !hasil.ok, 5000);
}

qint64 PoViewState::selisihHari(const QDateTime& tanggal) const
{
    // These three labels all measure against jam::sekarang(), the same clock, at the moment of the
    // call.
    return label_po::selisihHari(tanggal, jam::sekarang());
}

label_po::Label PoViewState::tiba(const PoRuvo& r) const
{
    return label_po::tiba(r, jam::sekarang());
}

std::optional<label_po::Label> PoViewState::jt(const std::optional<QDateTime>& tanggal) const
{
    return label_po::jt(tanggal, jam::sekarang());
}
