/*
 * Holds the report catalogue filtered by the user's permissions, the chosen report and period, and
 * a loaded result for each report. Each load gets a new _nomorMuat. Its result or failure is
 * stored only if that number is still the latest and the object still exists, so an older, slower
 * answer never overwrites a newer one. Results are kept per report, so switching back to a report
 * keeps its last result available. The berubah, dataBerubah, itemBerubah and emberBerubah signals
 * announce changes.
 */
#include "screens/laporan/laporan_page_state.h"

#include "data/akses.h"
#include "data/laporan_tampil.h"
#include "data/pesan_wa.h"
#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/laporan_api.h"
#include "services/layanan.h"
#include "services/pembuka_wa.h"
#include "ui_state/kilasan.h"
#include "utils/catatan.h"
#include "utils/jam.h"

#include <QPointer>

#include <exception>
#include <utility>

namespace {

struct Katalog {
    const char* grup;
    const char* kunci;
    const char* judul;
    const char* sub;
};

// The order of this table is the order of the navigation list and of gerak.
constexpr Katalog katalog[] = {
    {"PENJUALAN", "sum", "Ringkasan Penjualan", "Omzet, laba kotor, tren harian"},
    {"PENJUALAN", "items", "Penjualan per Item", "Jasa dan sparepart terjual"},
    {"OPERASIONAL", "mech", "Kinerja Mekanik", "WO, jasa, komisi"},
    {"KEUANGAN", "pl", "Laba Rugi", "Pendapatan, HPP, biaya"},
    {"KEUANGAN", "ar", "Umur Piutang", "Tagihan per pelanggan"},
    {"KEUANGAN", "cash", "Kas & Setoran", "Shift kasir dan selisih kas"},
};

// Returns the permission name for a report key from akses::tabelLaporan, or an empty string when
// the key has no entry.
QString izinLaporan(const QString& kunci)
{
    for (const auto& [k, izin] : akses::tabelLaporan())
        if (k == kunci)
            return izin;
    return {};
}

// One income statement, or the failure that came instead: both of a load
// are awaited before either failure counts.
struct HasilLabaRugi {
    std::optional<LabaRugiLap> lap;
    std::exception_ptr galat;
};

// Catches any failure into the result. This lets both income-statement loads finish before either
// failure is rethrown.
QCoro::Task<HasilLabaRugi> cobaLabaRugi(RentangLap r)
{
    HasilLabaRugi h;
    try {
        h.lap = co_await laporan_api::muatLabaRugi(r);
    } catch (...) {
        h.galat = std::current_exception();
    }
    co_return h;
}

} // namespace

LaporanPageState::LaporanPageState(std::optional<PenggunaContoh> pengguna, Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(opsi), _kilasan(new Kilasan(this))
{
    for (const Katalog& k : katalog) {
        const Laporan l{QString::fromUtf8(k.kunci), QString::fromUtf8(k.judul), QString::fromUtf8(k.sub)};
        // Without a user, every report is kept.
        if (pengguna && !akses::aksesDiizinkan(*pengguna, {izinLaporan(l.kunci)}))
            continue;
        const QString judulGrup = QString::fromUtf8(k.grup);
        // A new group starts only when the group title differs from the last one, so each group's
        // entries must stay contiguous in the catalogue.
        if (_grup.isEmpty() || _grup.last().judul != judulGrup)
            _grup << Grup{judulGrup, {}};
        _grup.last().laporan << l;
        _datar << l;
    }
    // If the default "sum" was filtered out, the first allowed report becomes the choice, for
    // example "pl". If nothing is allowed, _kunci stays "sum" and cur() returns null.
    if (!_datar.isEmpty() && !cur())
        _kunci = _datar.first().kunci;
    muat();
}

const LaporanPageState::Laporan* LaporanPageState::cur() const
{
    for (const Laporan& l : _datar)
        if (l.kunci == _kunci)
            return &l;
    return nullptr;
}

// The mechanics report keeps "lastmonth" and turns any other period into "month". _periode itself
// is untouched, so going back to another report restores, for example, "week".
QString LaporanPageState::perEfektif() const
{
    if (_kunci == QLatin1String("mech"))
        return _periode == QLatin1String("lastmonth") ? _periode : QStringLiteral("month");
    return _periode;
}

RentangLap LaporanPageState::rentang() const
{
    return RentangLap::untuk(perEfektif());
}

QString LaporanPageState::teksRentang() const
{
    return laporan_page::teksRentang(rentang(), jam::sekarang().toLocalTime());
}

QString LaporanPageState::subJudul() const
{
    const Laporan* l = cur();
    if (!l)
        return {};
    const QDateTime kini = jam::sekarang().toLocalTime();
    // For aging, the subtitle always uses today's range, whatever the chosen period.
    if (_kunci == QLatin1String("ar"))
        return QStringLiteral("Posisi per ") + laporan_page::teksRentang(RentangLap::untuk(QStringLiteral("today")), kini)
            + QStringLiteral(" · piutang yang masih terbuka");
    return l->sub + QStringLiteral(" · ") + laporan_page::labelPeriode(perEfektif()) + QStringLiteral(" (")
        + teksRentang() + QLatin1Char(')');
}

QString LaporanPageState::teksMuat() const
{
    // _waktuMuat is set only when a load is stored, so a failed load leaves the previous time in
    // place.
    if (!_waktuMuat)
        return QStringLiteral("Memuat…");
    return QStringLiteral("Data dimuat ") + laporan_page::jamLaporan(*_waktuMuat);
}

bool LaporanPageState::adaData() const
{
    if (_kunci == QLatin1String("sum"))
        return _dataRingkasan.has_value();
    if (_kunci == QLatin1String("items"))
        return _dataItem.has_value();
    if (_kunci == QLatin1String("mech"))
        return _dataMekanik.has_value();
    // The income statement counts as loaded only when both the current and the previous period are
    // present.
    if (_kunci == QLatin1String("pl"))
        return _dataLabaRugi && _dataLabaRugiLalu;
    if (_kunci == QLatin1String("ar"))
        return _dataUmur.has_value();
    // Any other key is treated as the cash report.
    return _dataKas.has_value();
}

void LaporanPageState::pilihLaporan(const QString& kunci)
{
    if (kunci == _kunci)
        return;
    _kunci = kunci;
    // The aging bucket is cleared when the report changes. emberBerubah is emitted only if a
    // bucket had been set.
    const bool adaEmber = _ember.has_value();
    _ember.reset();
    Q_EMIT berubah();
    if (adaEmber)
        Q_EMIT emberBerubah();
    muat();
}

void LaporanPageState::pilihPeriode(const QString& kode)
{
    if (kode == _periode)
        return;
    _periode = kode;
    Q_EMIT berubah();
    // The aging report ignores the range, so a period change only updates the header for it.
    if (_kunci != QLatin1String("ar"))
        muat();
}

void LaporanPageState::gerak(int langkah)
{
    if (_datar.isEmpty())
        return;
    // When the current key is not in the list, the search starts from index 0. Clamping at the
    // ends means pressing +1 on the last report selects the same key again, and pilihLaporan then
    // returns without doing anything.
    int i = 0;
    for (int j = 0; j < _datar.size(); ++j)
        if (_datar.at(j).kunci == _kunci)
            i = j;
    i = std::clamp(i + langkah, 0, int(_datar.size()) - 1);
    pilihLaporan(_datar.at(i).kunci);
}

void LaporanPageState::muat()
{
    // The coroutine is started and its task is discarded, so callers never await it.
    _muat();
}

void LaporanPageState::aturTabItem(const QString& jenis)
{
    if (jenis == _tabItem)
        return;
    _tabItem = jenis;
    Q_EMIT itemBerubah();
}

void LaporanPageState::aturUrutItem(const QString& urut)
{
    if (urut == _urutItem)
        return;
    _urutItem = urut;
    Q_EMIT itemBerubah();
}

void LaporanPageState::pilihEmber(std::optional<int> ember)
{
    if (ember == _ember)
        return;
    _ember = ember;
    Q_EMIT emberBerubah();
}

QCoro::Task<void> LaporanPageState::_muat()
{
    // With no reports or no client, the loading flag is cleared without emitting berubah.
    if (_datar.isEmpty() || !layanan::klien()) {
        _memuat = false;
        co_return;
    }
    // The number, key and range are captured before any await. A selection made while this load is
    // running therefore does not change it, and the number marks it as superseded.
    const int n = ++_nomorMuat;
    const QString k = _kunci;
    const RentangLap r = rentang();
    _memuat = true;
    _galat.reset();
    Q_EMIT berubah();
    QPointer<LaporanPageState> diri(this);
    std::exception_ptr galat;
    try {
        // The success path stores the result and emits inside _ambil.
        co_await _ambil(k, r);
        co_return;
    } catch (...) {
        galat = std::current_exception();
    }
    // A failure is dropped if the object is gone or a newer load has started. Otherwise its text
    // becomes the page error.
    if (!diri || n != _nomorMuat)
        co_return;
    _galat = galat_halaman::teks(galat);
    _memuat = false;
    Q_EMIT berubah();
}

// Loads report k for r and stores it, unless a newer load began meanwhile.
QCoro::Task<void> LaporanPageState::_ambil(QString k, RentangLap r)
{
    QPointer<LaporanPageState> diri(this);
    const int n = _nomorMuat;
    auto masihBerlaku = [&diri, n] { return diri && n == diri->_nomorMuat; };
    if (k == QLatin1String("sum")) {
        RingkasanLap d = co_await laporan_api::muatRingkasanLap(r);
        if (!masihBerlaku())
            co_return;
        _dataRingkasan = std::move(d);
    } else if (k == QLatin1String("items")) {
        RincianItemLap d = co_await laporan_api::muatItemJual(r);
        if (!masihBerlaku())
            co_return;
        _dataItem = std::move(d);
    } else if (k == QLatin1String("mech")) {
        // The mechanics report loads by month, through r.bulan().
        KinerjaMekanikLap d = co_await laporan_api::muatKinerjaMekanik(r.bulan());
        if (!masihBerlaku())
            co_return;
        _dataMekanik = std::move(d);
    } else if (k == QLatin1String("pl")) {
        const RentangLap lalu = r.sebelumnya();
        // Both tasks are created before either is awaited, and the current period's failure is
        // rethrown first. The previous range is stored along with the previous statement for the
        // panel to use.
        QCoro::Task<HasilLabaRugi> tugasKini = cobaLabaRugi(r);
        QCoro::Task<HasilLabaRugi> tugasLalu = cobaLabaRugi(lalu);
        HasilLabaRugi kini = co_await std::move(tugasKini);
        HasilLabaRugi sebelum = co_await std::move(tugasLalu);
        if (!masihBerlaku())
            co_return;
        if (kini.galat)
            std::rethrow_exception(kini.galat);
        if (sebelum.galat)
            std::rethrow_exception(sebelum.galat);
        _dataLabaRugi = std::move(kini.lap);
        _dataLabaRugiLalu = std::move(sebelum.lap);
        _rentangLabaRugiLalu = lalu;
    } else if (k == QLatin1String("ar")) {
        // The aging report is loaded without any range.
        UmurPiutangLap d = co_await laporan_api::muatUmurPiutang();
        if (!masihBerlaku())
            co_return;
        _dataUmur = std::move(d);
    } else {
        KasSetoranLap d = co_await laporan_api::muatKasSetoran(r);
        if (!masihBerlaku())
            co_return;
        _dataKas = std::move(d);
    }
    // This step is shared by every report: loading stops, the load time is stamped, and
    // dataBerubah receives the key.
    _memuat = false;
    _waktuMuat = jam::sekarang().toLocalTime();
    Q_EMIT dataBerubah(k);
    Q_EMIT berubah();
}

QCoro::Task<void> LaporanPageState::tagihWa(PiutangLap p)
{
    QPointer<LaporanPageState> diri(this);
    QString toko;
    // If the shop cannot be loaded, the failure is only logged, and the message is built with an
    // empty shop name.
    try {
        toko = (co_await kasir_api::muatTokoKasir()).nama;
    } catch (const std::exception& e) {
        qCWarning(catatan::api) << "Loading the shop for a reminder failed:" << catatan::sebab(e);
    }
    // Nothing is opened if the object is gone or no opener is configured.
    if (!diri || !_opsi.pembuka)
        co_return;
    const QString pesan = wa::susunPesanWaTagih(p, toko);
    // The receivable's phone number, or an empty string when it has none, goes to wa::bukaWa. The
    // text it returns is then flashed for msKilasan milliseconds.
    const QString hasil = co_await wa::bukaWa(*_opsi.pembuka, p.telepon.value_or(QString()), pesan);
    if (diri)
        _kilasan->kilas(hasil, false, msKilasan);
}
