// The customers page's lists: loads, the mode, filters, search and paging,
// key figures and tab counts, moving the selection, a new customer and
// opening a customer another page asked for.
#include "screens/pelanggan/pelanggan_page_state.h"

#include "data/akses.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/pelanggan_api.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"
#include "utils/format.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace {

// The filter value that means no filter; it is the first choice of both modes, and muat takes an
// answer's key figures only while `_saring` equals it.
const QString semua = QStringLiteral("Semua");

} // namespace

// Vehicle mode offers two choices and customer mode four. In vehicle mode muat reads only "Jatuh
// tempo"; "Piutang" and "Nonaktif" are customer-only.
QStringList PelangganPageState::pilihanSaring(Mode mode)
{
    if (mode == Mode::kendaraan)
        return {semua, QStringLiteral("Jatuh tempo")};
    return {semua, QStringLiteral("Jatuh tempo"), QStringLiteral("Piutang"), QStringLiteral("Nonaktif")};
}

// The runner reloads quietly, with muat(true), after its actions. Both lists share the search
// delay and log category. A history change marks the rows again and emits detailBerubah.
PelangganPageState::PelangganPageState(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi({.muatUlang = [this] { return muat(true); }, .tanya = _opsi.tanyaUlang}, this)),
      _daftarPlg(new DaftarBaris<PelangganRuvo>(
          {.tundaCari = _opsi.tundaCari, .kategori = catatan::pelanggan}, this)),
      _daftarKend(new DaftarBaris<KendaraanRuvo>(
          {.tundaCari = _opsi.tundaCari, .kategori = catatan::pelanggan}, this)),
      _riwayat(this,
               {.saatGagal = SaatGagal::simpan,
                .kategori = catatan::pelanggan,
                .apa = "riwayat servis pelanggan",
                .berubah = [this] { _kabarDetail(); }})
{
    // Changes to the runner's busy and sending flags are reported as detail changes, so the panel
    // reads the save state again.
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &PelangganPageState::detailBerubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &PelangganPageState::detailBerubah);
    // Both lists are the runner's (its parent's children): a row is the key
    // its record's writes are kept under.
    _daftarPlg->aturRekaman([](const PelangganRuvo& p) { return KunciRekaman::hp(p.telepon); });
    // Vehicle rows are keyed by plate, the same key kunciKendaraan gives, just as customer rows
    // are keyed by phone above.
    _daftarKend->aturRekaman([](const KendaraanRuvo& k) { return kunciKendaraan(k.plat); });
    // The hidden list's paging (a page size taken over) loads nothing.
    for (DaftarBerhalaman* d :
         {static_cast<DaftarBerhalaman*>(_daftarPlg), static_cast<DaftarBerhalaman*>(_daftarKend)})
        connect(d, &DaftarBerhalaman::perluMuat, this, [this, d] {
            // Example: in _keMode the hidden list takes a new page size before `_mode` changes, so
            // its perluMuat finds d != daftar() and loads nothing. The caller loads afterwards.
            if (d == daftar())
                muat();
        });
}

PelangganPageState::~PelangganPageState()
{
    _kilasan->dispose();
}

void PelangganPageState::mulai()
{
    // The three loads are started without being awaited, so they run side by side; each checks the
    // page is still alive after its awaits.
    _muatTipe();
    muat();
    _muatKpiLain();
    // Requests made while the page lives arrive through this value's change signal.
    connect(&pelanggan_api::pelangganUntukDibuka(), &NilaiDasar::berubah, this, [this] { _bukaDiminta(); });
    // A request made before the page existed.
    QTimer::singleShot(0, this, [this] { _bukaDiminta(); });
}

DaftarBerhalaman* PelangganPageState::daftar() const
{
    if (_mode == Mode::kendaraan)
        return _daftarKend;
    return _daftarPlg;
}

DaftarBerhalaman* PelangganPageState::_daftarLain() const
{
    if (_mode == Mode::kendaraan)
        return _daftarPlg;
    return _daftarKend;
}

qint64 PelangganPageState::jumlahTabPelanggan() const
{
    // In its own mode the tab shows the list's filtered total. Otherwise it shows the unfiltered
    // key-figure total, or the last total while that is 0. Example: in vehicle mode with
    // `_kpiPlg.total` 120, the customer tab shows 120.
    if (_mode == Mode::pelanggan || _kpiPlg.total == 0)
        return _totalPlg;
    return _kpiPlg.total;
}

qint64 PelangganPageState::jumlahTabKendaraan() const
{
    if (_mode == Mode::kendaraan || _kpiKend.total == 0)
        return _totalKend;
    return _kpiKend.total;
}

bool PelangganPageState::boleh(const QString& izin) const
{
    // Without a user callback, or with no user logged in, every permission is refused.
    const auto u = _opsi.pengguna ? _opsi.pengguna() : std::nullopt;
    return u && akses::aksesDiizinkan(*u, {izin});
}

void PelangganPageState::bukaMenu(Menu m) const
{
    // Without the callback, nothing opens.
    if (_opsi.bukaMenu)
        _opsi.bukaMenu(m);
}

// ---- loading ------------------------------------------------------------------

QCoro::Task<void> PelangganPageState::muat(bool diam)
{
    // Without a client, both lists are told so and nothing is requested.
    if (!layanan::klien()) {
        _daftarPlg->tanpaKlien();
        _daftarKend->tanpaKlien();
        co_return;
    }
    // The key figures are taken only from answers over the whole master data.
    const bool tanpaSaring = _saring == semua && daftar()->teksCari().isEmpty();
    if (_mode == Mode::pelanggan) {
        // A tier filter also keeps the figures from being taken, as they would cover only that
        // tier.
        const bool kpi = tanpaSaring && !_tipeId;
        pelanggan_api::OpsiPelanggan o;
        o.kata = _daftarPlg->teksCari();
        o.tipeId = _tipeId;
        // Only "Nonaktif" asks for inactive customers; every other filter asks for "semua".
        o.status =
            _saring == QLatin1String("Nonaktif") ? QStringLiteral("nonaktif") : QStringLiteral("semua");
        o.jatuhTempo = _saring == QLatin1String("Jatuh tempo");
        o.berpiutang = _saring == QLatin1String("Piutang");
        o.urut = o.berpiutang ? QStringLiteral("piutang") : QStringLiteral("terbaru");
        // The list counts pages from 0 and the service from 1, so list page 0 is requested as page
        // 1.
        o.halaman = _daftarPlg->halaman() + 1;
        auto permintaan = pelanggan_api::muatPelanggan(_daftarPlg->ukuran(), std::move(o));
        std::optional<HalamanPelanggan> h = co_await _daftarPlg->muat(std::move(permintaan), diam);
        // With no answer, nothing held changes.
        if (!h)
            co_return;
        _totalPlg = h->total;
        if (kpi)
            _kpiPlg = KpiMaster::dariJson(&h->kpi);
        _daftarPlg->isi(std::move(h->baris), h->total, false);
        // The shown customer's kept row is refreshed when the new page holds it. Otherwise the old
        // copy stays, so barisTerpilih still finds a customer filtered off the list.
        if (_barisPlg)
            if (const PelangganRuvo* p = _barisPelanggan(_barisPlg->id))
                _barisPlg = *p;
        // Marking comes after isi, so the new rows show the selection.
        _tandai();
        Q_EMIT keadaanBerubah();
        // The first customer shows until one is chosen.
        if (!_plgId && !_baru && !_daftarPlg->baris().isEmpty())
            pilihPelanggan(_daftarPlg->baris().first());
        co_return;
    }
    // In vehicle mode a type filter (`_jenis`) keeps the figures from being taken, as a tier does
    // for customers.
    const bool kpi = tanpaSaring && !_jenis;
    pelanggan_api::OpsiKendaraan o;
    o.kata = _daftarKend->teksCari();
    o.jenis = _jenis;
    o.jatuhTempo = _saring == QLatin1String("Jatuh tempo");
    o.halaman = _daftarKend->halaman() + 1;
    auto permintaan = pelanggan_api::muatKendaraan(_daftarKend->ukuran(), std::move(o));
    std::optional<HalamanKendaraan> h = co_await _daftarKend->muat(std::move(permintaan), diam);
    if (!h)
        co_return;
    _totalKend = h->total;
    if (kpi)
        _kpiKend = KpiMaster::dariJson(&h->kpi);
    _daftarKend->isi(std::move(h->baris), h->total, false);
    // Unlike customers, no vehicle is selected automatically after a load.
    _tandai();
    Q_EMIT keadaanBerubah();
}

void PelangganPageState::segarSaatTampil()
{
    muat(true);
}

QCoro::Task<void> PelangganPageState::_muatTipe()
{
    // Taken before the await, so the code can tell whether the page was destroyed while the
    // request ran.
    QPointer<PelangganPageState> diri(this);
    try {
        QList<TipePelangganMaster> tipe = co_await pelanggan_api::muatTipeMaster();
        if (!diri)
            co_return;
        _tipe = std::move(tipe);
        // A form opened before the tiers arrived still has tier 0; it gets the first tier, the
        // same default tambahBaru uses.
        if (_form && _form->tipeId == 0 && !_tipe.isEmpty())
            _form->tipeId = _tipe.first().id;
        Q_EMIT keadaanBerubah();
        _kabarDetail();
    } catch (...) {
        // A failure is only logged; the tiers held stay as they were, empty on the first load.
        qCWarning(catatan::pelanggan)
            << "tipe pelanggan tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
}

QCoro::Task<void> PelangganPageState::_muatKpiLain()
{
    QPointer<PelangganPageState> diri(this);
    try {
        // Two unfiltered loads with size 10. The mode is read only after both answers, so only the
        // list hidden at that moment takes its figures and total; the other answer is dropped.
        HalamanKendaraan kend = co_await pelanggan_api::muatKendaraan(10);
        if (!diri)
            co_return;
        HalamanPelanggan plg = co_await pelanggan_api::muatPelanggan(10);
        if (!diri)
            co_return;
        if (_mode == Mode::pelanggan) {
            _kpiKend = KpiMaster::dariJson(&kend.kpi);
            _totalKend = kend.total;
        } else {
            _kpiPlg = KpiMaster::dariJson(&plg.kpi);
            _totalPlg = plg.total;
        }
        Q_EMIT keadaanBerubah();
    } catch (...) {
        qCWarning(catatan::pelanggan)
            << "angka daftar lain tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
}

// ---- mode, filters, search and paging ----------------------------------------------

void PelangganPageState::_ganti(const std::function<void()>& f)
{
    // The change comes first, so the reset page and the load below read the new filter.
    f();
    // The old page number may lie beyond the filtered result, so the list starts again at its
    // first page.
    daftar()->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    muat();
}

void PelangganPageState::aturMode(Mode mode)
{
    // Choosing the shown mode changes nothing and does not reload.
    if (mode == _mode)
        return;
    _keMode(mode);
    // The filter goes back to "Semua" because the two modes offer different choices; tier and type
    // filters are kept.
    _saring = semua;
    Q_EMIT keadaanBerubah();
    muat();
    // Once the mode has changed, the list that was just left is the hidden one, and its figures
    // are refreshed.
    _muatKpiLain();
}

void PelangganPageState::_keMode(Mode mode)
{
    // The other list (which holds the search text already) takes the page
    // size and starts at its first page.
    DaftarBerhalaman* baru = _daftarLain();
    // Example: customers at 50 rows and vehicles at 25; the vehicle list is set to 50 before it
    // shows.
    if (baru->ukuran() != daftar()->ukuran())
        baru->aturUkuran(daftar()->ukuran());
    baru->keHalamanPertama();
    // The mode is set last, so paging signals raised above still see the old list as the shown
    // one.
    _mode = mode;
}

void PelangganPageState::gantiMode()
{
    aturMode(_mode == Mode::pelanggan ? Mode::kendaraan : Mode::pelanggan);
}

void PelangganPageState::aturCari(const QString& teks)
{
    // Both lists hold the text; only the shown one loads.
    _daftarLain()->gantiCari(teks);
    daftar()->aturCari(teks);
}

void PelangganPageState::aturSaring(const QString& saring)
{
    // Capturing by reference holds because _ganti calls the lambda before returning.
    _ganti([&] { _saring = saring; });
}

void PelangganPageState::aturTipe(std::optional<qint64> tipeId)
{
    _ganti([&] { _tipeId = tipeId; });
}

void PelangganPageState::aturJenis(std::optional<QString> jenis)
{
    _ganti([&] { _jenis = std::move(jenis); });
}

void PelangganPageState::geserHalaman(int langkah)
{
    // Only the shown list moves; the hidden list keeps its page.
    daftar()->geserHalaman(langkah);
}

// ---- selection ------------------------------------------------------------------

void PelangganPageState::gerak(int langkah)
{
    if (_mode == Mode::pelanggan) {
        // idGerak gives the id to move to and barisDari its row index. The selection's returned
        // task is not awaited.
        if (const std::optional<qint64> id = _daftarPlg->idGerak(langkah))
            pilihPelanggan(_daftarPlg->baris().at(_daftarPlg->barisDari(*id)));
        return;
    }
    if (const std::optional<qint64> id = _daftarKend->idGerak(langkah))
        pilihKendaraan(_daftarKend->baris().at(_daftarKend->barisDari(*id)));
}

void PelangganPageState::_tandai()
{
    // While a new customer is entered, no customer row shows selected.
    _daftarPlg->pilih(_baru ? std::nullopt : _plgId);
    _daftarKend->pilih(_kendKey);
}

void PelangganPageState::_kabarDetail()
{
    // Rows are marked before the signal, so listeners see the marking and the detail agree.
    _tandai();
    Q_EMIT detailBerubah();
}

void PelangganPageState::tambahBaru()
{
    if (!boleh(QStringLiteral("pelanggan.create"))) {
        _kilasan->kilas(QStringLiteral("Akun ini tidak punya izin menambah pelanggan."), true);
        return;
    }
    // The vehicle buffer is made before the form, and its key becomes the selected vehicle.
    const FormKend k = _kendBaru();
    _baru = true;
    // The new form gets its own origin, which its saves are sent under.
    _asalForm = IngatanTakPasti::asalBaru();
    _tampilGalat = false;
    _plgId.reset();
    _kendKey = k.kunci;
    _asli.reset();
    // A new customer has no history, so the previous one's is dropped.
    _riwayat.kosongkan();
    FormPlg f;
    // The tier is 0 while tiers are not yet loaded; _muatTipe fills it in when they arrive.
    f.tipeId = _tipe.isEmpty() ? 0 : _tipe.first().id;
    f.kendaraan.append(k);
    _form = std::move(f);
    _kabarDetail();
}

QCoro::Task<void> PelangganPageState::_bukaDiminta()
{
    auto& nilai = pelanggan_api::pelangganUntukDibuka();
    // The request is read and cleared before any await, so a later call (the change signal or the
    // deferred call from mulai) finds none and returns.
    const std::optional<pelanggan_api::PermintaanBuka> minta = nilai();
    if (!minta)
        co_return;
    nilai.atur(std::nullopt);
    // The search uses the phone's digits, or the name when the phone gives none.
    const QString digit = format::hanyaDigit(minta->hp);
    const bool dariKendaraan = _mode == Mode::kendaraan;
    // The switch is made without its loads; muat below loads the customer list.
    if (dariKendaraan)
        _keMode(Mode::pelanggan);
    // Filter and tier are cleared so that they cannot hide the customer; the vehicle type filter
    // is left as it is.
    _saring = semua;
    _tipeId.reset();
    // Both lists take the text, back to their first page, without waiting.
    const QString cari = digit.isEmpty() ? minta->nama : digit;
    _daftarPlg->gantiCari(cari);
    _daftarKend->gantiCari(cari);
    Q_EMIT keadaanBerubah();
    // The vehicle list is hidden now, so its figures are refreshed.
    if (dariKendaraan)
        _muatKpiLain();
    QPointer<PelangganPageState> diri(this);
    // The rows must be in before the look-up. If nothing was selected, this load may select the
    // first row, which the match below then replaces.
    co_await muat();
    if (!diri)
        co_return;
    if (const PelangganRuvo* p = _barisPelanggan(minta->id)) {
        co_await pilihPelanggan(*p, minta->kendaraanId);
        co_return;
    }
    // The customer is not among the loaded rows: the name is shown in a message that stays for
    // 5000 ms.
    _kilasan->kilas(QStringLiteral("Pelanggan \"%1\" tidak ditemukan.").arg(minta->nama), true, 5000);
}
