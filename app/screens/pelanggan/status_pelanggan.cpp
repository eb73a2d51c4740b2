// The customers page's lists: loads with their request counter, filters,
// search, paging, key figures, moving the selection, a new customer and
// opening a customer another page asked for.
#include "screens/pelanggan/status_pelanggan.h"

#include "data/akses.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "services/pelanggan_api.h"
#include "utils/format.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>

// Warnings from the tier and other-list loads, and from unexpected errors in pesanGalat, go to
// this category; they are logged and never reach the page's error line.
Q_LOGGING_CATEGORY(logPelanggan, "ovra.pelanggan")

namespace pelanggan_page {

QString _tglPendek(const QDateTime& t)
{
    const QDate d = t.date();
    // The day is not zero-padded, and the year modulo 100 turns 2025 into 25 and 2005 into 5, not
    // 05.
    return QStringLiteral("%1 %2 %3").arg(d.day()).arg(format::namaBulanPendek(d.month())).arg(d.year() % 100);
}

std::pair<QRgb, QRgb> _warnaTipe(const QString& namaTipe)
{
    // Matching looks for a substring in the lowered name, so "Gold Member" and "VIP" both fall in
    // the first group.
    const QString n = namaTipe.toLower();
    const auto ada = [&n](std::initializer_list<const char*> kata) {
        return std::any_of(kata.begin(), kata.end(), [&n](const char* k) { return n.contains(QLatin1String(k)); });
    };
    // The first group is tested first, so a name holding words of both groups, such as "VIP
    // Fleet", gets the first pair.
    if (ada({"member", "gold", "vip"}))
        return {0xFFFBF0D6, 0xFF946500};
    if (ada({"fleet", "korporat", "perusahaan"}))
        return {0xFFE6EEFB, 0xFF2A5BB8};
    // Any other name, including an empty one, gets this fallback pair.
    return {0xFFEEF0F3, 0xFF3A3F47};
}

QString pesanGalat(std::exception_ptr e)
{
    try {
        // Rethrowing the stored exception lets the catch clauses below recover its type.
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        // A status of 0 is taken as no answer from the server and gets the connection text; any
        // other status shows the service's own message.
        return a.status != 0 ? a.message : QStringLiteral("Tidak ada koneksi ke server. Coba lagi sebentar.");
    } catch (const std::exception& x) {
        // Non-API failures are only logged; they fall through to the generic text below, and their
        // what() is not shown to the user.
        qCWarning(logPelanggan) << "galat tak terduga:" << x.what();
    } catch (...) {
        qCWarning(logPelanggan) << "galat tak terduga";
    }
    return QStringLiteral("Terjadi galat tak terduga. Coba lagi.");
}

} // namespace pelanggan_page

// The runner's reload hook calls _muat(true), a quiet reload that neither shows the spinner nor
// replaces the error line.
PelangganPageState::PelangganPageState(Lingkungan lingkungan, QObject* parent)
    : QObject(parent), _ling(std::move(lingkungan)), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi({.muatUlang = [this] { return _muat(true); }}, this)), _tunda(new QTimer(this))
{
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &PelangganPageState::berubah);
    // Single-shot, so each restart from _tundaMuat pushes the load back, and only the last
    // keystroke within msTunda starts one.
    _tunda->setSingleShot(true);
    connect(_tunda, &QTimer::timeout, this, [this] { _muat(); });
    connect(_kilasan, &Kilasan::berubah, this, &PelangganPageState::berubah);
}

// _kilasan is a child of this object, so dispose runs here, before QObject deletes the children.
PelangganPageState::~PelangganPageState() { _kilasan->dispose(); }

void PelangganPageState::mulai()
{
    // The tier list, the current list and the other list's figures are started one after another
    // without awaiting each other.
    _muatTipe();
    _muat();
    _muatKpiLain();
    // Each later change of the shared request opens again; _bukaDiminta clears the value itself,
    // so each request is handled once.
    connect(&pelanggan_api::pelangganUntukDibuka(), &NilaiDasar::berubah, this, [this] { _bukaDiminta(); });
    // A request made before the page existed.
    QTimer::singleShot(0, this, [this] { _bukaDiminta(); });
}

bool PelangganPageState::_boleh(const QString& izin) const
{
    // Without a pengguna callback, or with no user, every permission is refused.
    const auto u = _ling.pengguna ? _ling.pengguna() : std::nullopt;
    return u && akses::aksesDiizinkan(*u, {izin});
}

void PelangganPageState::bukaMenu(Menu m) const
{
    if (_ling.bukaMenu)
        _ling.bukaMenu(m);
}

// ---- loading ------------------------------------------------------------------

QCoro::Task<void> PelangganPageState::_muat(bool diam)
{
    // Without a client nothing is requested: _memuat is cleared, but berubah is not emitted.
    if (!layanan::klien()) {
        _memuat = false;
        co_return;
    }
    // Each load takes a new number, and its answer is applied only while that number is still the
    // latest. For example, typing "ab" and then "abc" starts loads 4 and 5; if 4 answers last, it
    // is dropped.
    const int n = ++_permintaan;
    if (!diam) {
        _memuat = true;
        Q_EMIT berubah();
    }
    // The page may be destroyed while a request is awaited; the QPointer is then null, and every
    // resumed step checks it before touching members.
    QPointer<PelangganPageState> self(this);
    const bool plg = _mode == QLatin1String("cust");
    // Key figures are kept only from a load with no filter label, no search, and no tier or kind
    // filter, so they describe the whole list.
    const bool tanpaSaring = _saring == QLatin1String("Semua") && _cari.isEmpty();
    try {
        if (plg) {
            pelanggan_api::OpsiPelanggan o;
            o.kata = _cari;
            o.tipeId = _tipeId;
            // Filter labels map onto request options: "Nonaktif" asks for inactive customers,
            // "Jatuh tempo" for due ones, and "Piutang" for customers with receivables sorted by
            // amount. Any other label asks for all customers, newest first.
            o.status = _saring == QLatin1String("Nonaktif") ? QStringLiteral("nonaktif") : QStringLiteral("semua");
            o.jatuhTempo = _saring == QLatin1String("Jatuh tempo");
            o.berpiutang = _saring == QLatin1String("Piutang");
            o.urut = o.berpiutang ? QStringLiteral("piutang") : QStringLiteral("terbaru");
            // _halaman is zero-based; the service counts pages from 1.
            o.halaman = _halaman + 1;
            const bool kpi = tanpaSaring && !_tipeId;
            auto h = co_await pelanggan_api::muatPelanggan(_ukuran, o);
            if (!self || _permintaan != n)
                co_return;
            _plg = std::move(h.baris);
            _totalPlg = h.total;
            if (kpi)
                _kpiPlg = std::move(h.kpi);
        } else {
            pelanggan_api::OpsiKendaraan o;
            o.kata = _cari;
            o.jenis = _jenis;
            o.jatuhTempo = _saring == QLatin1String("Jatuh tempo");
            o.halaman = _halaman + 1;
            // The vehicle request has no status or receivable option, so only "Jatuh tempo"
            // narrows it, and the kind filter takes the tier filter's place.
            const bool kpi = tanpaSaring && !_jenis;
            auto h = co_await pelanggan_api::muatKendaraan(_ukuran, o);
            if (!self || _permintaan != n)
                co_return;
            _kend = std::move(h.baris);
            _totalKend = h.total;
            if (kpi)
                _kpiKend = std::move(h.kpi);
        }
    } catch (...) {
        // A failure of a superseded load is dropped; a quiet load's failure leaves the previous
        // rows and error line untouched.
        if (!self || _permintaan != n)
            co_return;
        if (!diam) {
            _galat = pelanggan_page::pesanGalat(std::current_exception());
            _memuat = false;
            Q_EMIT berubah();
        }
        co_return;
    }
    // versiDaftar rises only when rows are actually replaced, so views can tell new rows from a
    // plain redraw.
    ++_versiDaftar;
    _galat.reset();
    _memuat = false;
    Q_EMIT berubah();
    // After a customer load with nothing selected and no new customer in progress, the first row
    // is selected; vehicle loads never select automatically.
    if (plg && !_plgId && !_plg.isEmpty() && !_baru)
        _pilihPelanggan(_plg.first());
}

QCoro::Task<void> PelangganPageState::_muatTipe()
{
    QPointer<PelangganPageState> self(this);
    try {
        auto tipe = co_await pelanggan_api::muatTipeMaster();
        if (!self)
            co_return;
        _tipe = std::move(tipe);
        // A form opened before the tiers arrived still has tipeId 0 and gets the first tier here.
        if (_form && _form->tipeId == 0 && !_tipe.isEmpty())
            _form->tipeId = _tipe.first().id;
        Q_EMIT berubah();
    } catch (...) {
        qCWarning(logPelanggan) << "tipe pelanggan tidak termuat:" << pelanggan_page::pesanGalat(std::current_exception());
    }
}

QCoro::Task<void> PelangganPageState::_muatKpiLain()
{
    QPointer<PelangganPageState> self(this);
    try {
        // Ten rows of each list are loaded only for their totals and figures. After both awaits,
        // only the figures of the list not on screen are kept, because _muat fills in the shown
        // list's figures.
        auto kend = co_await pelanggan_api::muatKendaraan(10);
        if (!self)
            co_return;
        auto plg = co_await pelanggan_api::muatPelanggan(10);
        if (!self)
            co_return;
        if (_mode == QLatin1String("cust")) {
            _kpiKend = std::move(kend.kpi);
            _totalKend = kend.total;
        } else {
            _kpiPlg = std::move(plg.kpi);
            _totalPlg = plg.total;
        }
        Q_EMIT berubah();
    } catch (...) {
        qCWarning(logPelanggan) << "angka daftar lain tidak termuat:" << pelanggan_page::pesanGalat(std::current_exception());
    }
}

// ---- filters, search and paging -------------------------------------------------

void PelangganPageState::_ganti(const std::function<void()>& f)
{
    // The setter runs first. Paging then returns to page 0, so a narrower filter never asks for a
    // page past its end, and the load starts at once, unlike a search.
    f();
    _halaman = 0;
    Q_EMIT berubah();
    _muat();
}

void PelangganPageState::aturCari(const QString& teks)
{
    // Unchanged text does not restart the debounce.
    if (teks == _cari)
        return;
    _cari = teks;
    _tundaMuat();
}

void PelangganPageState::_tundaMuat()
{
    // Paging resets at once, but the load waits: restarting the running single-shot timer
    // postpones it by msTunda, 300 ms by default.
    _halaman = 0;
    _tunda->start(_ling.msTunda);
}

void PelangganPageState::_setMode(const QString& mode)
{
    if (mode == _mode)
        return;
    _mode = mode;
    _halaman = 0;
    // The filter label resets because the two lists take different labels; the search text and the
    // tier and kind filters are kept. _muatKpiLain then refreshes the figures of the list just
    // left.
    _saring = QStringLiteral("Semua");
    Q_EMIT berubah();
    _muat();
    _muatKpiLain();
}

// The lambdas run inside _ganti before it returns, so capturing the parameters by reference
// reaches live values.
void PelangganPageState::aturSaring(const QString& saring) { _ganti([&] { _saring = saring; }); }
void PelangganPageState::aturTipe(std::optional<qint64> tipeId) { _ganti([&] { _tipeId = tipeId; }); }
void PelangganPageState::aturJenis(std::optional<QString> jenis) { _ganti([&] { _jenis = std::move(jenis); }); }

void PelangganPageState::aturHalaman(int halaman)
{
    // No clamping happens here; halamanGeser clamps moves, and halamanTampil clamps what is shown.
    _halaman = halaman;
    Q_EMIT berubah();
    _muat();
}

void PelangganPageState::aturUkuran(int ukuran)
{
    _ukuran = ukuran;
    _halaman = 0;
    Q_EMIT berubah();
    _muat();
}

void PelangganPageState::halamanGeser(int delta)
{
    // With 60 rows at 25 per page there are 3 pages, so +1 from index 2 stays at 2, and -1 from 0
    // stays at 0.
    aturHalaman(std::clamp(_halaman + delta, 0, jumlahHalaman() - 1));
}

int PelangganPageState::jumlahHalaman() const
{
    // Ceiling division: (60+24)/25 = 3. Zero rows give 0, which is raised to 1, and the result is
    // capped at 999.
    const qint64 n = (totalMode() + _ukuran - 1) / _ukuran;
    return int(std::clamp<qint64>(n, 1, 999));
}

int PelangganPageState::halamanTampil() const { return std::clamp(_halaman, 0, jumlahHalaman() - 1); }

QString PelangganPageState::teksPaginasi() const
{
    const qint64 total = totalMode();
    if (total == 0)
        return QStringLiteral("0 dari 0");
    // On index 2 with 60 in total, awal is 50, and 10 loaded rows give "51–60 dari 60"; the end
    // counts loaded rows, not the page size.
    const qint64 awal = qint64(halamanTampil()) * _ukuran;
    const qint64 baris = _mode == QLatin1String("cust") ? _plg.size() : _kend.size();
    return QStringLiteral("%1–%2 dari %3").arg(awal + 1).arg(awal + baris).arg(total);
}

// ---- selection ------------------------------------------------------------------

void PelangganPageState::_gerak(int delta)
{
    if (_mode == QLatin1String("cust")) {
        if (_plg.isEmpty())
            return;
        // With no selection, a new customer in progress, or the selection off this page, i stays
        // -1, so both +1 and -1 land on the first row; at the last row, +1 reselects it.
        int i = -1;
        for (int k = 0; k < _plg.size(); ++k)
            if (_plgId && _plg[k].id == *_plgId && !_baru)
                i = k;
        _pilihPelanggan(_plg[std::clamp(i + delta, 0, int(_plg.size()) - 1)]);
    } else {
        if (_kend.isEmpty())
            return;
        int i = -1;
        for (int k = 0; k < _kend.size(); ++k)
            if (_kendKey && _kend[k].id == *_kendKey)
                i = k;
        _pilihKendaraan(_kend[std::clamp(i + delta, 0, int(_kend.size()) - 1)]);
    }
}

void PelangganPageState::_tambahBaru()
{
    // Permission is checked before any state changes, so a refused press only shows the flash.
    if (!_boleh(QStringLiteral("pelanggan.create"))) {
        _kilasan->kilas(QStringLiteral("Akun ini tidak punya izin menambah pelanggan."), true);
        return;
    }
    const FormKend k = _kendBaru();
    // Entering a new customer drops the selection, the saved original, the history and the saved
    // fingerprint, so nothing of the previous customer reaches the blank form, whose blank vehicle
    // becomes the selected one.
    _baru = true;
    _tampilGalat = false;
    _plgId.reset();
    _kendKey = k.kunci;
    _asli.reset();
    _riwayat.clear();
    _sidikTersimpan.reset();
    FormPlg f;
    // With no tiers loaded yet, tipeId stays 0 until _muatTipe fills it in.
    f.tipeId = _tipe.isEmpty() ? 0 : _tipe.first().id;
    f.kendaraan.append(k);
    _form = std::move(f);
    Q_EMIT berubah();
}

QCoro::Task<void> PelangganPageState::_bukaDiminta()
{
    auto& nilai = pelanggan_api::pelangganUntukDibuka();
    const std::optional<pelanggan_api::PermintaanBuka> minta = nilai();
    if (!minta)
        co_return;
    // The request is cleared before any await, so the berubah this triggers finds nothing to open.
    nilai.atur(std::nullopt);
    const QString digit = format::hanyaDigit(minta->hp);
    const bool dariKendaraan = _mode == QLatin1String("veh");
    _mode = QStringLiteral("cust");
    _saring = QStringLiteral("Semua");
    _tipeId.reset();
    _halaman = 0;
    // The search uses the phone's digits, or the name when the phone has none, and the other
    // filters are reset so they cannot hide the customer.
    _cari = digit.isEmpty() ? minta->nama : digit;
    // Stopping the debounce keeps a pending search from superseding the load below.
    _tunda->stop();
    Q_EMIT berubah();
    // Coming from vehicles, the vehicle figures must come from _muatKpiLain, because _muat now
    // fills only the customer ones.
    if (dariKendaraan)
        _muatKpiLain();
    QPointer<PelangganPageState> self(this);
    co_await _muat();
    if (!self)
        co_return;
    // Only rows of the first page of results are searched; the requested vehicle id is passed on
    // to _pilihPelanggan.
    for (const PelangganRuvo& p : _plg)
        if (p.id == minta->id) {
            co_await _pilihPelanggan(p, minta->kendaraanId);
            co_return;
        }
    // When the customer is not on that page, an error flash names them, and the search result
    // stays listed.
    _kilasan->kilas(QStringLiteral("Pelanggan \"%1\" tidak ditemukan.").arg(minta->nama), true, 5000);
}
