/*
 * Holds the sales history's filters, loaded page and selection, and runs the voiding of a note.
 * Filter setters go through _ganti, which returns to the first page, announces the change and
 * calls muat. muat fetches one page with the filters turned into API codes, narrows Lunas and
 * Piutang locally, and hands the rows to DaftarNota while keeping the raw page in _nota for
 * lookups and the receivable sum. Voiding runs through PelaksanaAksi; after a lost answer the note
 * is pinned and, if it is off the page, fetched by code into _notaSemat. mulai must be called once
 * after construction.
 */
#include "screens/riwayat/riwayat_page_state.h"

#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/riwayat_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace {

QDate hariIni()
{
    // Local calendar date of jam::sekarang(), so ranges follow the machine's time zone.
    return jam::sekarang().toLocalTime().date();
}

} // namespace

const QStringList& RiwayatPageState::tabStatus()
{
    // This order is the one tabBerikut walks through and the one the tab strip shows.
    static const QStringList tab{QStringLiteral("Semua"), QStringLiteral("Lunas"), QStringLiteral("Piutang"),
                                 QStringLiteral("Batal")};
    return tab;
}

const QList<RiwayatPageState::Periode>& RiwayatPageState::daftarPeriode()
{
    // awal and akhir count days back from today, and an awal of -1 means the first of the month;
    // on day D, "7 hari" spans D-6 to D and "Kemarin" spans D-1 to D-1.
    static const QList<Periode> periode{{QStringLiteral("Hari ini"), 0, 0},
                                        {QStringLiteral("Kemarin"), 1, 1},
                                        {QStringLiteral("7 hari"), 6, 0},
                                        {QStringLiteral("Bulan ini"), -1, 0},
                                        {QStringLiteral("30 hari"), 29, 0}};
    return periode;
}

const QList<std::pair<QString, std::optional<QString>>>& RiwayatPageState::daftarMetode()
{
    // The labels are what the UI and _metode hold; the second value is the code sent to the API,
    // and Semua has none, so no method filter is sent for it.
    static const QList<std::pair<QString, std::optional<QString>>> metode{
        {QStringLiteral("Semua"), std::nullopt},
        {QStringLiteral("Tunai"), QStringLiteral("cash")},
        {QStringLiteral("QRIS"), QStringLiteral("qris")},
        {QStringLiteral("Transfer"), QStringLiteral("transfer")},
        {QStringLiteral("Debit"), QStringLiteral("card")},
        {QStringLiteral("Tempo"), QStringLiteral("tempo")}};
    return metode;
}

std::pair<QDate, QDate> RiwayatPageState::rentangPeriode(const QString& label, QDate hari)
{
    for (const Periode& p : daftarPeriode())
        if (p.label == label) {
            // For "Bulan ini" on the 17th, the range runs from the 1st of that month to the 17th.
            const QDate awal = p.awal < 0 ? QDate(hari.year(), hari.month(), 1) : hari.addDays(-p.awal);
            return {awal, hari.addDays(-p.akhir)};
        }
    // An unknown label falls through to a range of today alone.
    return {hari, hari};
}

QString RiwayatPageState::teksRentang(std::pair<QDate, QDate> r)
{
    // A one-day range shows a single date instead of the same date twice.
    if (r.first == r.second)
        return format::tglPendek(r.first);
    return format::tglPendek(r.first) + QStringLiteral(" – ") + format::tglPendek(r.second);
}

QList<NotaRiwayat> RiwayatPageState::saring(const QList<NotaRiwayat>& nota, const QString& status)
{
    // Lunas and Piutang both reach the API as status paid, so they are told apart here by
    // labelStatus(), compared with the tab name in upper case; the other tabs are already filtered
    // by the server.
    if (status != QLatin1String("Lunas") && status != QLatin1String("Piutang"))
        return nota;
    const QString label = status.toUpper();
    QList<NotaRiwayat> out;
    for (const NotaRiwayat& n : nota)
        if (n.labelStatus() == label)
            out.append(n);
    return out;
}

RiwayatPageState::RiwayatPageState(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(opsi), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi(
          {.muatUlang = [this] { return muat(true); }, .muatUlangSaatGagal = true, .tanya = _opsi.tanya},
          this)),
      _daftar(new DaftarNota(
          {.halamanMaks = 999, .halamanMuatMaks = 9999, .tundaCari = _opsi.tundaCari, .kategori = catatan::riwayat},
          this))
{
    // Loads the list asks for itself, such as page changes and searches, land here.
    connect(_daftar, &DaftarBerhalaman::perluMuat, this, [this] { muat(); });
    // Changes to the busy and sending flags are passed on as pilihanBerubah.
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &RiwayatPageState::pilihanBerubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &RiwayatPageState::pilihanBerubah);
}

bool RiwayatPageState::sibuk() const
{
    return _pelaksana->sibuk();
}

bool RiwayatPageState::mengirim() const
{
    return _pelaksana->mengirim();
}

RiwayatPageState::~RiwayatPageState()
{
    _kilasan->dispose();
}

void RiwayatPageState::mulai()
{
    // Both coroutines start at once and neither is awaited, so the page load and the references
    // run side by side.
    muat();
    muatRef();
}

void RiwayatPageState::segarSaatTampil()
{
    muat(true);
}

std::pair<QDate, QDate> RiwayatPageState::rentang() const
{
    // Recomputed from today on each call, so on a page left open the range moves to the next day
    // at midnight with no change of state.
    return rentangPeriode(_periode, hariIni());
}

const NotaRiwayat* RiwayatPageState::kini() const
{
    // Checks the list's current row first, then the pinned note, which gives its fetched copy only
    // when the id matches and null while that copy is missing; otherwise it gives the first row,
    // or null on an empty page.
    if (const NotaRiwayat* n = _daftar->kini())
        return n;
    if (const std::optional<qint64> id = _daftar->idTersemat())
        return _notaSemat && _notaSemat->id == *id ? &*_notaSemat : nullptr;
    return _daftar->baris().isEmpty() ? nullptr : &_daftar->baris().first();
}

std::optional<NotaRiwayat> RiwayatPageState::nota(qint64 id) const
{
    // _nota is the raw page before the Lunas/Piutang narrowing, so notes hidden by the tab are
    // still found.
    for (const NotaRiwayat& n : _nota)
        if (n.id == id)
            return n;
    if (_notaSemat && _notaSemat->id == id)
        return _notaSemat;
    return std::nullopt;
}

void RiwayatPageState::_semat(qint64 id)
{
    // Pinning the same id again keeps the fetched copy; a different id drops it, so kini() never
    // returns another note's copy.
    if (_daftar->idTersemat() != id)
        _notaSemat.reset();
    _daftar->sematkan(id);
}

QCoro::Task<void> RiwayatPageState::_muatSemat(qint64 id, QString kode)
{
    // Stops when the pin has moved on, and drops the copy when a reload has put the note back on
    // the page.
    if (_daftar->idTersemat() != id)
        co_return;
    if (_daftar->barisDari(id) >= 0) {
        _notaSemat.reset();
        co_return;
    }
    const QPointer<RiwayatPageState> ada(this);
    std::optional<NotaRiwayat> ketemu;
    try {
        const auto [dari, sampai] = rentang();
        // Searches the current range by the note's code, taking the first 20 hits, and keeps only
        // the row with the exact id.
        riwayat_api::OpsiRiwayat o{.dari = dari, .sampai = sampai, .halaman = 1, .ukuran = 20, .kata = kode};
        const HalamanRiwayat h = co_await riwayat_api::muatHalamanRiwayat(std::move(o));
        for (const NotaRiwayat& n : h.baris)
            if (n.id == id)
                ketemu = n;
    } catch (...) {
        // A failed search is only logged, and any old copy stays.
        qCWarning(catatan::riwayat) << "nota" << kode << "tidak termuat ulang:"
                                    << galat_halaman::teks(std::current_exception());
    }
    // The state may have been destroyed, or the pin changed, while this was awaiting.
    if (!ada || _daftar->idTersemat() != id)
        co_return;
    if (ketemu)
        _notaSemat = std::move(ketemu);
    // Emitted even when nothing was found, so listeners read kini() again.
    Q_EMIT pilihanBerubah();
}

QString RiwayatPageState::keadaanNota(qint64 id) const
{
    const std::optional<NotaRiwayat> n = nota(id);
    if (!n)
        return {};
    // Produces the code, " sekarang " and the status label, then adds ", sisa piutang" with the
    // amount for an unvoided note owing at least 1, and ", 2 retur" for two returns; an unknown id
    // gives an empty string.
    QString t = n->kode + QStringLiteral(" sekarang ") + n->labelStatus();
    if (!n->batal && n->sisaPiutang >= 1)
        t += QStringLiteral(", sisa piutang ") + format::rp(n->sisaPiutang);
    if (!n->retur.isEmpty())
        t += QStringLiteral(", %1 retur").arg(n->retur.size());
    return t + QLatin1Char('.');
}

QString RiwayatPageState::jumlahTab(const QString& tab) const
{
    // Semua and Batal come from the server's summary; Lunas and Piutang have no summary figure, so
    // the active one shows the list's row count and the other shows nothing.
    if (tab == QLatin1String("Semua"))
        return format::angka(_ringkasan.total);
    if (tab == QLatin1String("Batal"))
        return format::angka(_ringkasan.batal);
    return tab == _status ? format::angka(_daftar->jumlahBaris()) : QString();
}

qint64 RiwayatPageState::piutangHalaman() const
{
    qint64 n = 0;
    // Sums the raw page, leaving out voided notes, whichever tab narrows the list.
    for (const NotaRiwayat& r : _nota)
        if (!r.batal)
            n += r.sisaPiutang;
    return n;
}

double RiwayatPageState::rataRataNota() const
{
    // Divides the turnover by the count of paid notes: 1,500,000 over 3 gives 500,000, and zero
    // notes gives 0 instead of a division.
    return _ringkasan.lunas == 0 ? 0.0 : double(_ringkasan.omzet) / double(_ringkasan.lunas);
}

qint64 RiwayatPageState::totalTampil() const
{
    qint64 n = 0;
    // Unlike piutangHalaman, this sums the rows the list shows, after the tab's narrowing.
    for (const NotaRiwayat& r : _daftar->baris())
        if (!r.batal)
            n += r.total;
    return n;
}

std::optional<QString> RiwayatPageState::_kodeMetode() const
{
    // The Piutang tab asks for tempo whatever method is chosen; Semua or an unknown label sends no
    // method.
    if (_status == QLatin1String("Piutang"))
        return QStringLiteral("tempo");
    for (const auto& [label, kode] : daftarMetode())
        if (label == _metode)
            return kode;
    return std::nullopt;
}

std::optional<QString> RiwayatPageState::_kodeStatus() const
{
    // Lunas and Piutang both ask for paid notes, and saring splits them afterwards; Semua sends no
    // status.
    if (_status == QLatin1String("Lunas") || _status == QLatin1String("Piutang"))
        return QStringLiteral("paid");
    if (_status == QLatin1String("Batal"))
        return QStringLiteral("void");
    return std::nullopt;
}

QCoro::Task<void> RiwayatPageState::muat(bool diam)
{
    // The request is built when the list calls it, so it uses the filters of that moment; the API
    // gets the list's page index plus one.
    const auto minta = [this] {
        const auto [dari, sampai] = rentang();
        riwayat_api::OpsiRiwayat o{.dari = dari,
                                   .sampai = sampai,
                                   .halaman = _daftar->halaman() + 1,
                                   .ukuran = _daftar->ukuran(),
                                   .kata = _daftar->teksCari(),
                                   .metode = _kodeMetode(),
                                   .status = _kodeStatus()};
        return riwayat_api::muatHalamanRiwayat(std::move(o));
    };
    std::optional<HalamanRiwayat> h = co_await _daftar->muatHalaman(minta, diam);
    // When muatHalaman gives no page, the previous rows and the selection stay as they were.
    if (!h)
        co_return;
    _nota = std::move(h->baris);
    _ringkasan = h->ringkasan;
    QList<NotaRiwayat> tampil = saring(_nota, _status);
    const std::optional<qint64> lama = _daftar->idTerpilih();
    // The selection is kept only if its note is still among the shown rows; with no selection,
    // tetap is false.
    const bool tetap = lama &&
        std::any_of(tampil.cbegin(), tampil.cend(), [&](const NotaRiwayat& n) { return n.id == *lama; });
    // The void box closes on a note the reload shows void already (voided
    // here under a lost answer, or elsewhere).
    const bool batalKini = tetap && std::any_of(tampil.cbegin(), tampil.cend(), [&](const NotaRiwayat& n) {
                               return n.id == *lama && n.batal;
                           });
    const bool tutupBatal = _bukaBatal && (!tetap || batalKini);
    if (tutupBatal)
        _bukaBatal = false;
    // The page count is set from the raw rows, while isi receives the narrowed rows together with
    // the server's total.
    _daftar->aturJumlahHalaman(int(_nota.size()));
    _daftar->isi(std::move(tampil), h->total);
    Q_EMIT daftarBerubah();
    // pilihanBerubah is sent only when the selection was lost or the void box closed; a reload
    // that keeps both sends daftarBerubah alone.
    if (!tetap || tutupBatal)
        Q_EMIT pilihanBerubah();
}

QCoro::Task<void> RiwayatPageState::muatRef()
{
    const QPointer<RiwayatPageState> ada(this);
    // Each part is fetched until it succeeds once, so a later call retries only what failed, and a
    // failure on the bank accounts does not stop the store load.
    if (!_adaRef) {
        try {
            kasir_api::RefBayar ref = co_await kasir_api::muatRefBayar();
            if (!ada)
                co_return;
            _akunBank = std::move(ref.bank);
            _adaRef = true;
            // The first bank account becomes the receiving account unless one is already chosen.
            if (!_akunTerima && !_akunBank.isEmpty())
                _akunTerima = _akunBank.first().id;
            Q_EMIT refBerubah();
        } catch (...) {
            if (!ada)
                co_return;
            qCWarning(catatan::riwayat)
                << "rekening tidak termuat:" << galat_halaman::teks(std::current_exception());
        }
    }
    if (!_toko) {
        try {
            TokoKasir toko = co_await kasir_api::muatTokoKasir();
            if (!ada)
                co_return;
            _toko = std::move(toko);
            // The store's error text stays in _galatToko until a load succeeds.
            _galatToko.clear();
            Q_EMIT refBerubah();
        } catch (...) {
            if (!ada)
                co_return;
            _galatToko = galat_halaman::teks(std::current_exception());
            qCWarning(catatan::riwayat) << "data toko tidak termuat:" << _galatToko;
        }
    }
}

void RiwayatPageState::_ganti()
{
    // Every filter change goes back to the first page before reloading.
    _daftar->keHalamanPertama();
    Q_EMIT saringBerubah();
    muat();
}

void RiwayatPageState::aturStatus(const QString& status)
{
    _status = status;
    _ganti();
}

void RiwayatPageState::aturPeriode(const QString& periode)
{
    _periode = periode;
    _ganti();
}

void RiwayatPageState::aturMetode(const QString& metode)
{
    _metode = metode;
    _ganti();
}

void RiwayatPageState::tabBerikut()
{
    const QStringList& tab = tabStatus();
    // Wraps from Batal to Semua; a status not in the list gives index -1, which also leads to
    // Semua.
    aturStatus(tab.at((tab.indexOf(_status) + 1) % tab.size()));
}

void RiwayatPageState::pilih(qint64 id)
{
    // Only the user's picks come here (a click, an arrow key); the runner
    // hears of them from the list.
    _jumlahTerima.clear();
    _alasanBatal.clear();
    _bukaBatal = false;
    _daftar->pilih(id);
    Q_EMIT pilihanBerubah();
}

void RiwayatPageState::gerak(int langkah)
{
    // When idGerak gives no id, the selection stays as it is.
    if (const std::optional<qint64> id = _daftar->idGerak(langkah))
        pilih(*id);
}

void RiwayatPageState::geserHalaman(int langkah)
{
    _daftar->geserHalaman(langkah);
}

void RiwayatPageState::bukaKotakBatal()
{
    // Each opening starts with an empty reason.
    _bukaBatal = true;
    _alasanBatal.clear();
    Q_EMIT pilihanBerubah();
}

void RiwayatPageState::tutupKotakBatal()
{
    _bukaBatal = false;
    Q_EMIT pilihanBerubah();
}

void RiwayatPageState::aturAlasanBatal(const QString& alasan)
{
    // The same text sends no signal.
    if (alasan == _alasanBatal)
        return;
    _alasanBatal = alasan;
    Q_EMIT pilihanBerubah();
}

namespace {

QCoro::Task<void> mintaBatalNota(qint64 id, QString alasan)
{
    // id and alasan are by-value coroutine parameters held in the frame, so they outlive the
    // lambda that called this.
    co_await riwayat_api::voidNota(id, alasan);
}

} // namespace

QCoro::Task<void> RiwayatPageState::batalkanNota(NotaRiwayat n)
{
    const QString alasan = _alasanBatal.trimmed();
    // A blank reason, or an action already running, makes this do nothing.
    if (alasan.isEmpty() || sibuk())
        co_return;
    // Named before awaiting: GCC 12 destroys a lambda or braced temporary of
    // an awaited expression twice.
    const QString kode = n.kode;
    PelaksanaAksi::Langkah langkah{
        .kirim = [id = n.id, alasan] { return mintaBatalNota(id, alasan); },
        .hasil =
            [this, kode = n.kode](std::exception_ptr gagal) {
                // On failure the error flashes for 6000 ms and the box stays open with its reason.
                if (gagal) {
                    _kilasan->kilasGagal(gagal, 6000);
                    return;
                }
                // Success closes the box, and the runner's reload then shows the note as void.
                _bukaBatal = false;
                _kilasan->kilas(kode + QStringLiteral(" dibatalkan"));
                Q_EMIT pilihanBerubah();
            },
        // Without a request id: after a lost answer the reload shows whether
        // the note is void (and closes the box when it is).
        .tanpaId =
            PelaksanaAksi::TanpaId{.kiriman = QStringLiteral("Pembatalan ") + kode,
                                   .jenis = jenis_tulisan::notaBatal,
                                   .kunci = {KunciRekaman::kode(kode)},
                                   .keadaan = [this, id = n.id] { return keadaanNota(id); },
                                   // The reloaded note shows it void.
                                   .berlaku =
                                       [this, id = n.id] {
                                           const std::optional<NotaRiwayat> kini = nota(id);
                                           return kini && kini->batal;
                                       },
                                   .muatTersentuh = [this, id = n.id, kode] { return _muatSemat(id, kode); },
                                   .semat = [this, id = n.id] { _semat(id); }},
    };
    // n was taken by value, so the note's data stays valid across this await.
    co_await _pelaksana->jalankan(std::move(langkah));
}
