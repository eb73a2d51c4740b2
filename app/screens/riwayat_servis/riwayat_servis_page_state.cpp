/*
 * Holds the list side of the history page's state: it loads one page of past services for the
 * current tab, period, search and filters, keeps the selection across reloads, and loads the
 * mechanics. Every change of tab, period or filter goes through _ganti: apply the change, return
 * to the first page, drop the vehicle-history flag, emit keadaanBerubah, then reload. A finished
 * load replaces the counters and rows, settles the selection, emits daftarBerubah and then
 * pilihanBerubah, and then starts the detail loads if the selection changed.
 */
#include "screens/riwayat_servis/riwayat_servis_page_state.h"

#include "services/galat_halaman.h"
#include "services/riwayat_servis_api.h"
#include "services/wo_api.h"
#include "ui_state/kilasan.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace riwayat_servis_page {

QString tglPanjang(QDate tanggal)
{
    return format::tglPanjang(tanggal);
}

} // namespace riwayat_servis_page

std::optional<QString> RiwayatServisPageState::tahapTab(const QString& tab)
{
    // "Garansi" and "Semua" ask for no stage; "Garansi" is sent as the garansi flag in muat
    // instead.
    if (tab == QLatin1String("Selesai"))
        return QStringLiteral("done");
    if (tab == QLatin1String("Batal"))
        return QStringLiteral("cancelled");
    return std::nullopt;
}

// The list shows at most halamanLayarMaks pages, and its load rule allows halamanMaks. Both detail
// loaders report through rincianBerubah.
RiwayatServisPageState::RiwayatServisPageState(Lingkungan lingkungan, QObject* parent)
    : QObject(parent), _ling(std::move(lingkungan)), _kilasan(new Kilasan(this)),
      _daftar(new DaftarBaris<ServisRiwayat>({.halamanMaks = halamanLayarMaks,
                                              .halamanMuatMaks = halamanMaks,
                                              .tundaCari = _ling.tundaCari,
                                              .kategori = catatan::riwayatServis},
                                             this)),
      _rincian(this,
               {.kategori = catatan::riwayatServis,
                .apa = "rincian servis",
                .berubah = [this] { Q_EMIT rincianBerubah(); }}),
      _kendaraan(this, {.kategori = catatan::riwayatServis, .apa = "riwayat kendaraan", .berubah = [this] {
                            Q_EMIT rincianBerubah();
                        }})
{
    // When the list asks for a load (for a page or search change), it gets a normal, non-quiet
    // reload.
    connect(_daftar, &DaftarBerhalaman::perluMuat, this, [this] { muat(); });
}

RiwayatServisPageState::~RiwayatServisPageState()
{
    // This runs before the QObject base deletes the Kilasan child.
    _kilasan->dispose();
}

void RiwayatServisPageState::mulai()
{
    // Neither load is awaited, so they run side by side.
    muat();
    _muatMekanik();
}

std::optional<std::pair<QDate, QDate>> RiwayatServisPageState::rentangPeriode() const
{
    // An empty range leaves dari and sampai unset, so the query has no date bounds.
    return riwayat_servis::rentang(_periode, jam::sekarang().toLocalTime().date());
}

QCoro::Task<void> RiwayatServisPageState::muat(bool diam)
{
    // The request is read when the list calls it, so it uses the tab, filters and page current at
    // that moment. The API page is one-based: list page 0 is sent as 1.
    const auto minta = [this] {
        const auto rentang = rentangPeriode();
        riwayat_servis_api::OpsiServis opsi{.kata = _daftar->teksCari(),
            .garansi = _tab == QLatin1String("Garansi"),
            .pelangganId = _pelangganId,
            .mekanikId = _mekanikId,
            .rinci = true,
            .dari = rentang ? std::optional(rentang->first) : std::nullopt,
            .sampai = rentang ? std::optional(rentang->second) : std::nullopt};
        return riwayat_servis_api::muatHalamanServis(_daftar->halaman() + 1, _kendaraanId, tahapTab(_tab),
                                                     _daftar->ukuran(), std::move(opsi));
    };
    std::optional<HalamanServis> hasil = co_await _daftar->muatHalaman(minta, diam);
    // Without a result the counters, rows and selection stay as they were.
    if (!hasil)
        co_return;
    _kpi = hasil->kpi;
    // A service chosen from the vehicle's history stays chosen when it is
    // not among the rows.
    const bool tetapDariKendaraan = _terpilih && _dariKendaraan;
    // Example: a service picked from the vehicle's history that is not among the new rows. The
    // list does not pick a row itself; kini() is empty, and the old selection is marked again by
    // id instead of being cleared.
    _daftar->isi(std::move(hasil->baris), hasil->total, !tetapDariKendaraan);
    if (const ServisRiwayat* kini = _daftar->kini())
        _terpilih = *kini;
    else if (!tetapDariKendaraan)
        _terpilih.reset();
    else
        _daftar->pilih(_terpilih->id);
    // The counters are signalled before the selection, and the detail load starts only after both.
    Q_EMIT daftarBerubah();
    Q_EMIT pilihanBerubah();
    _muatRincianBilaBerganti();
}

void RiwayatServisPageState::segarSaatTampil()
{
    muat(true);
}

void RiwayatServisPageState::_ganti(const std::function<void()>& perubahan)
{
    // The order matters: the change first, then page 0 and a cleared vehicle flag, so the reload
    // asks for the first page with the new filters.
    perubahan();
    _daftar->keHalamanPertama();
    _dariKendaraan = false;
    Q_EMIT keadaanBerubah();
    muat();
}

void RiwayatServisPageState::resetSaring()
{
    _ganti([this] {
        _kendaraanId.reset();
        _labelKendaraan.reset();
        _pelangganId.reset();
        _labelPelanggan.reset();
        _mekanikId.reset();
    });
}

qint64 RiwayatServisPageState::jumlahTab(const QString& tab) const
{
    if (tab == QLatin1String("Selesai"))
        return _kpi.selesai;
    if (tab == QLatin1String("Garansi"))
        return _kpi.garansi;
    if (tab == QLatin1String("Batal"))
        return _kpi.batal;
    // "Semua" adds the active, finished and cancelled counts. Example: 5 + 40 + 3 = 48. "Garansi"
    // has its own counter, not part of that sum.
    return _kpi.aktif + _kpi.selesai + _kpi.batal;
}

void RiwayatServisPageState::aturTab(const QString& tab)
{
    _ganti([this, tab] { _tab = tab; });
}

void RiwayatServisPageState::tabBerikut()
{
    // This wraps around: from "Semua" (index 3) the next is (3 + 1) % 4 = 0, "Selesai". An unknown
    // tab gives indexOf -1 and also lands on "Selesai".
    aturTab(tabs[(tabs.indexOf(_tab) + 1) % tabs.size()]);
}

void RiwayatServisPageState::aturPeriode(const QString& periode)
{
    _ganti([this, periode] { _periode = periode; });
}

void RiwayatServisPageState::aturMekanik(std::optional<qint64> id)
{
    _ganti([this, id] { _mekanikId = id; });
}

void RiwayatServisPageState::hapusSaringKendaraan()
{
    _ganti([this] {
        _kendaraanId.reset();
        _labelKendaraan.reset();
    });
}

void RiwayatServisPageState::hapusSaringPelanggan()
{
    _ganti([this] {
        _pelangganId.reset();
        _labelPelanggan.reset();
    });
}

void RiwayatServisPageState::gerak(int langkah)
{
    // idGerak gives nothing past the ends; otherwise the row is looked up by its id.
    if (const std::optional<qint64> id = _daftar->idGerak(langkah))
        pilih(_daftar->baris().at(_daftar->barisDari(*id)));
}

void RiwayatServisPageState::pilih(const ServisRiwayat& s, bool dariKendaraan)
{
    // The list's mark follows the selection. The work order and vehicle history reload only if
    // they belong to another service or vehicle.
    _terpilih = s;
    _daftar->pilih(s.id);
    _dariKendaraan = dariKendaraan;
    Q_EMIT pilihanBerubah();
    _muatRincianBilaBerganti();
}

QCoro::Task<void> RiwayatServisPageState::_muatMekanik()
{
    QPointer<RiwayatServisPageState> diri(this);
    try {
        QList<MekanikRuvo> daftar = co_await wo_api::muatMekanik();
        // The state may have been destroyed during the await.
        if (!diri)
            co_return;
        _mekanik = std::move(daftar);
        Q_EMIT keadaanBerubah();
    } catch (...) {
        // On failure the list stays as it was, so the picker may offer only "Semua mekanik".
        qCWarning(catatan::riwayatServis)
            << "daftar mekanik tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
}
