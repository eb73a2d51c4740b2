/*
 * Holds the estimate page's data and actions. A paged list (DaftarBaris) is loaded through
 * estimasi_api under the status filter, the selection's full record sits in a MuatRincian, a
 * Kilasan flashes messages, and a PelaksanaAksi runs the decisions. muat fetches a page and then
 * starts the selected row's record. pilih, aturTab and the new-estimate listener clear the held
 * record before loading, so another id's record is never shown. Decisions are built by _langkah so
 * PelaksanaAksi can recognise a stored result after a lost answer. mulai is called when the page
 * opens; it takes a pending new estimate and connects the listener.
 */
#include "screens/estimasi/estimasi_page_state.h"

#include "data/pesan_wa.h"
#include "data/ubah_item_wo.h"
#include "services/dokumen_dm.h"
#include "services/estimasi_api.h"
#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "services/pembuka_wa.h"
#include "services/wo_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_bengkel.h"
#include "utils/catatan.h"
#include "utils/wa.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <memory>

const QList<std::pair<QString, std::optional<StatusEstimasi>>>& EstimasiPageState::tabs()
{
    // Built on the first call and reused after that. The order is the order of the tab labels, and
    // the last entry sets no filter, which reaches muatHalamanEstimasi as nullopt.
    static const QList<std::pair<QString, std::optional<StatusEstimasi>>> daftar{
        {QStringLiteral("Menunggu"), StatusEstimasi::menunggu},
        {QStringLiteral("Disetujui"), StatusEstimasi::disetujui},
        {QStringLiteral("Jadi WO"), StatusEstimasi::jadiWo},
        {QStringLiteral("Ditolak"), StatusEstimasi::ditolak},
        {QStringLiteral("Dibatalkan"), StatusEstimasi::dibatalkan},
        {QStringLiteral("Semua"), std::nullopt}};
    return daftar;
}

// Members are built in declaration order, so _opsi is moved in before _pelaksana copies its tanya
// and _daftar reads its tundaCari. The reload hook reloads silently (muat(true)), and the detail's
// berubah becomes pilihanBerubah, so panels repaint whenever the record starts, finishes or fails
// loading.
EstimasiPageState::EstimasiPageState(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi({.muatUlang = [this] { return muat(true); }, .tanya = _opsi.tanya}, this)),
      _daftar(new DaftarBaris<EstimasiRuvo>({.halamanMaks = muat_halaman::halamanMaks,
                                             .teksNol = QStringLiteral("0–0 dari 0"),
                                             .tundaCari = _opsi.tundaCari,
                                             .kategori = catatan::estimasi},
                                            this)),
      _detail(this,
              {.saatGagal = SaatGagal::simpan,
               .kategori = catatan::estimasi,
               .apa = "rincian estimasi",
               .berubah = [this] { Q_EMIT pilihanBerubah(); }})
{
    // Busy changes reach the panels as keadaanBerubah; the detail panel uses it to disable the
    // approve and convert buttons while an action runs.
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &EstimasiPageState::keadaanBerubah);
    // A page or search change in the list asks for a load; unlike the reloads after actions, this
    // one is not silent.
    connect(_daftar, &DaftarBerhalaman::perluMuat, this, [this] { muat(); });
}

EstimasiPageState::~EstimasiPageState()
{
    // Kilasan is a child of this object, but dispose runs here, before the QObject destructor
    // deletes the children.
    _kilasan->dispose();
}

void EstimasiPageState::mulai()
{
    // A new estimate saved before the page started waits in estimasiBaru. It is selected and the
    // value is cleared, so it is taken only once.
    auto& baru = estimasi_api::estimasiBaru();
    if (const std::optional<qint64> id = baru.nilai()) {
        _daftar->pilih(id);
        baru.atur(std::nullopt);
    }
    muat();
    // Connected only after the first load has started; later hand-overs go to _saatEstimasiBaru.
    connect(&baru, &NilaiDasar::berubah, this, &EstimasiPageState::_saatEstimasiBaru);
}

std::optional<EstimasiRuvo> EstimasiPageState::kini() const
{
    // The loaded full record wins when it belongs to the selection, because a list row may lack
    // the lines. Otherwise the list's current row is used, and none when neither exists.
    const std::optional<qint64> pilihan = _daftar->idTerpilih();
    if (!pilihan)
        return std::nullopt;
    if (detail() && detail()->id == *pilihan)
        return detail();
    if (const EstimasiRuvo* e = _daftar->kini())
        return *e;
    return std::nullopt;
}

std::optional<QString> EstimasiPageState::alasanTanpaRincian(const EstimasiRuvo& e) const
{
    // An estimate with lines needs no reason. Without lines, the load state speaks only for the
    // selected estimate: gagal gives the error and termuat means it truly has no items. Anything
    // else, still loading or not the selection, gives teksMemuatRincian.
    if (!e.item.isEmpty())
        return std::nullopt;
    const bool milikPilihan = _daftar->idTerpilih() == e.id;
    if (milikPilihan && rincian() == Rincian::gagal)
        return QStringLiteral("Rincian estimasi gagal dimuat: ") + galatRincian();
    if (milikPilihan && rincian() == Rincian::termuat)
        return QStringLiteral("Estimasi ini belum punya item.");
    return teksMemuatRincian;
}

EstimasiPageState::Rincian EstimasiPageState::rincian() const
{
    // The error is checked first, so a failed refresh reads as gagal even while an older record is
    // still held.
    if (_detail.galat())
        return Rincian::gagal;
    return _detail.rekaman() ? Rincian::termuat : Rincian::memuat;
}

bool EstimasiPageState::bolehModal() const
{
    // Modal data is allowed only when a pengguna provider exists, a user is returned, and the
    // user's izin contains payroll.read.
    const std::optional<PenggunaContoh> u = _opsi.pengguna ? _opsi.pengguna() : std::nullopt;
    return u && u->izin.contains(QStringLiteral("payroll.read"));
}

QCoro::Task<void> EstimasiPageState::muat(bool diam)
{
    // The request's page is the list's zero-based halaman() plus one, so halaman 0 asks for page
    // 1, along with the search text, the tab filter and the page size.
    const auto minta = [this] {
        return estimasi_api::muatHalamanEstimasi(_daftar->halaman() + 1, _daftar->teksCari(), _filter,
                                                 _daftar->ukuran());
    };
    std::optional<HalamanEstimasi> hasil = co_await _daftar->muatHalaman(minta, diam);
    // When muatHalaman gives none, nothing below runs: the counters, rows and record stay as they
    // were.
    if (!hasil)
        co_return;
    _kpi = hasil->ringkasan;
    // The selection is read before and after isi because filling the rows can change it. When it
    // changed or is gone, the old record is dropped so kini falls back to the row.
    const std::optional<qint64> lama = _daftar->idTerpilih();
    _daftar->isi(std::move(hasil->baris), hasil->total);
    const std::optional<qint64> pilihan = _daftar->idTerpilih();
    if (!pilihan || pilihan != lama)
        _detail.kosongkan();
    Q_EMIT daftarBerubah();
    Q_EMIT pilihanBerubah();
    // The record is requested again even when the same id stays selected, so it follows the fresh
    // rows. The request is started here, not awaited.
    if (pilihan)
        _muatDetail(*pilihan);
}

QCoro::Task<void> EstimasiPageState::_muatDetail(qint64 id)
{
    co_await _detail.muat(id, estimasi_api::muatDetailEstimasi(id));
}

void EstimasiPageState::segarSaatTampil()
{
    // A silent reload each time the page is shown again.
    muat(true);
}

QCoro::Task<void> EstimasiPageState::muatDenganRincian()
{
    // Unlike muat, which only starts the record's load, this awaits it too. The QPointer stops the
    // second step when the state was destroyed during the list load.
    QPointer<EstimasiPageState> diri(this);
    co_await muat(true);
    if (diri && _daftar->idTerpilih())
        co_await _muatDetail(*_daftar->idTerpilih());
}

std::optional<SumberUbahItem> EstimasiPageState::itemTersimpan(qint64 id) const
{
    // Only the loaded full record of that id is used, never a list row.
    if (!detail() || detail()->id != id)
        return std::nullopt;
    return SumberUbahItem::dariEstimasi(*detail());
}

void EstimasiPageState::aturTab(std::optional<StatusEstimasi> status)
{
    // A tab switch goes to the first page with no selection and no record. Both signals fire
    // before the load, so the panels clear at once.
    _filter = status;
    _daftar->keHalamanPertama();
    _daftar->pilih(std::nullopt);
    _detail.kosongkan();
    Q_EMIT keadaanBerubah();
    Q_EMIT pilihanBerubah();
    muat();
}

void EstimasiPageState::pilih(qint64 id)
{
    _daftar->pilih(id);
    // The record is cleared before the new load, so rincian() reads memuat rather than the
    // previous estimate's state. The panel's Muat ulang link retries through this path.
    _detail.kosongkan();
    Q_EMIT pilihanBerubah();
    _muatDetail(id);
}

void EstimasiPageState::gerak(int arah)
{
    // idGerak gives the id the move in direction arah lands on. Landing on the id already selected
    // does nothing, so the record is not reloaded.
    const std::optional<qint64> tujuan = _daftar->idGerak(arah);
    if (tujuan && tujuan != _daftar->idTerpilih())
        pilih(*tujuan);
}

bool EstimasiPageState::sibuk() const
{
    return _pelaksana->sibuk();
}

std::optional<EstimasiRuvo> EstimasiPageState::_tersimpan(qint64 id) const
{
    // The held full record is preferred over the row; rows are searched only on the page now held.
    if (detail() && detail()->id == id)
        return detail();
    for (const EstimasiRuvo& baris : _daftar->baris())
        if (baris.id == id)
            return baris;
    return std::nullopt;
}

PelaksanaAksi::Langkah EstimasiPageState::_langkah(const EstimasiRuvo& e, QString kiriman, QString jenis,
                                                   StatusEstimasi jadi, Permintaan permintaan,
                                                   std::function<void(std::exception_ptr)> hasil)
{
    // The estimate's own record as the reload holds it; nothing when the
    // page holds it no more. The write's words name its code already.
    const auto keadaan = [this, id = e.id] {
        const std::optional<EstimasiRuvo> k = _tersimpan(id);
        if (!k)
            return QString();
        return QStringLiteral("Estimasi itu sekarang ") + k->status.label() + u'.';
    };
    // The record or its row in the status asked for: what the page held
    // before the press never is.
    const auto berlaku = [this, id = e.id, jadi] {
        // The record counts only when it is the same estimate. Otherwise the row on this page
        // decides, and -1 from barisDari means it is not there.
        std::optional<EstimasiRuvo> k = detail() && detail()->id == id ? detail() : std::nullopt;
        if (k && k->status == jadi)
            return true;
        const int i = _daftar->barisDari(id);
        return i >= 0 && _daftar->baris().at(i).status == jadi;
    };
    // kunci ties a lost answer to the estimate's code. keadaan, berlaku and muatTersentuh look the
    // estimate up again by id each time they are called, because the held rows change between the
    // press and the check.
    return {.kirim = std::move(permintaan),
            .hasil = std::move(hasil),
            .tanpaId = PelaksanaAksi::TanpaId{
                .kiriman = std::move(kiriman),
                .jenis = std::move(jenis),
                .kunci = {KunciRekaman::kode(e.kode)},
                .keadaan = keadaan,
                .berlaku = berlaku,
                .muatTersentuh = [this, id = e.id] { return _muatSetelahTakPasti(id); }}};
}

QCoro::Task<void> EstimasiPageState::_muatSetelahTakPasti(qint64 id)
{
    // After a completed decision the page's reload brings the selection's
    // record; after a lost answer the question names the status, so the
    // record is awaited while it is still the one shown.
    if (_pelaksana->takPasti() && _daftar->idTerpilih() == id)
        co_await _muatDetail(id);
}

QCoro::Task<bool> EstimasiPageState::_jalankan(const EstimasiRuvo& e, QString kiriman, StatusEstimasi jadi,
                                               Permintaan permintaan, QString teksSukses)
{
    // The success text is copied into the callback. A null exception_ptr means success and flashes
    // that text; a failure is flashed for 6 s.
    const auto hasil = [this, teksSukses](std::exception_ptr gagal) {
        if (gagal)
            _kilasan->kilasGagal(gagal, 6000);
        else
            _kilasan->kilas(teksSukses);
    };
    // Named before awaiting: GCC 12 destroys a braced temporary of an
    // awaited expression twice.
    PelaksanaAksi::Langkah langkah =
        _langkah(e, std::move(kiriman), jenis_tulisan::statusEstimasi, jadi, std::move(permintaan), hasil);
    co_return co_await _pelaksana->jalankan(std::move(langkah));
}

namespace {

// Each wrapper awaits one API call so it fits Permintaan. Parameters are taken by value, so they
// live in the coroutine frame after the calling closure is gone.
QCoro::Task<void> mintaSetujui(qint64 id) { co_await estimasi_api::setujuiEstimasi(id); }
QCoro::Task<void> mintaTolak(qint64 id, QString alasan) { co_await estimasi_api::tolakEstimasi(id, alasan); }
QCoro::Task<void> mintaBatalkan(qint64 id) { co_await estimasi_api::batalkanEstimasi(id); }
// The created work order is written through the shared pointer that jadikanWo's success callback
// also holds, so the flash can name the new work order's code.
QCoro::Task<void> mintaJadikanWo(qint64 id, std::shared_ptr<HasilBuat> wo)
{
    *wo = co_await estimasi_api::jadikanWoEstimasi(id);
}

} // namespace

QCoro::Task<void> EstimasiPageState::setujui(EstimasiRuvo e)
{
    // The request holds only the id. kiriman names the send for the lost-answer question, and teks
    // is flashed on success.
    Permintaan kerja = [id = e.id] { return mintaSetujui(id); };
    QString teks = e.kode + QStringLiteral(" ditandai disetujui pelanggan");
    QString kiriman = QStringLiteral("Persetujuan ") + e.kode;
    co_await _jalankan(e, std::move(kiriman), StatusEstimasi::disetujui, std::move(kerja), std::move(teks));
}

QCoro::Task<void> EstimasiPageState::tolak(EstimasiRuvo e, QString alasan)
{
    // Named before awaiting: GCC 12 destroys a lambda or braced temporary of an
    // awaited expression twice, and this closure holds a QString.
    Permintaan kerja = [id = e.id, alasan] { return mintaTolak(id, alasan); };
    QString teks = e.kode + QStringLiteral(" ditandai ditolak");
    QString kiriman = QStringLiteral("Penolakan ") + e.kode;
    co_await _jalankan(e, std::move(kiriman), StatusEstimasi::ditolak, std::move(kerja), std::move(teks));
}

QCoro::Task<void> EstimasiPageState::batalkan(EstimasiRuvo e)
{
    Permintaan kerja = [id = e.id] { return mintaBatalkan(id); };
    QString teks = e.kode + QStringLiteral(" dibatalkan");
    QString kiriman = QStringLiteral("Pembatalan ") + e.kode;
    co_await _jalankan(e, std::move(kiriman), StatusEstimasi::dibatalkan, std::move(kerja), std::move(teks));
}

QCoro::Task<void> EstimasiPageState::jadikanWo(EstimasiRuvo e)
{
    // Shared between the request, which fills it, and the success callback, which reads its kode;
    // it is also read after the step to hand the id over.
    auto wo = std::make_shared<HasilBuat>();
    const auto hasil = [this, kode = e.kode, wo](std::exception_ptr gagal) {
        if (gagal)
            _kilasan->kilasGagal(gagal, 7000);
        else
            _kilasan->kilas(kode + QStringLiteral(" dijadikan ") + wo->kode, false, 5000);
    };
    // Built like the other decisions and then extended below; it is named before awaiting for the
    // same reason given in _jalankan.
    PelaksanaAksi::Langkah langkah = _langkah(
        e, QStringLiteral("Jadikan WO ") + e.kode, jenis_tulisan::jadikanWo, StatusEstimasi::jadiWo,
        [id = e.id, wo] { return mintaJadikanWo(id, wo); }, hasil);
    // It makes a work order for the estimate's vehicle: a new one for that
    // plate (F4, a booking's) asks after a lost answer, as the intake's does,
    // and the work order of that plate that appeared after the send is the
    // one it made.
    langkah.tanpaId->jenisBaru = jenis_tulisan::woBaru;
    langkah.tanpaId->kunciBaru = {KunciRekaman::plat(e.plat)};
    langkah.tanpaId->cariTemuan = temuan_bengkel::wo(e.plat);
    QPointer<EstimasiPageState> diri(this);
    // Stops when the step was refused or failed, or when the state was destroyed while it ran, so
    // only a successful convert hands the work order over.
    if (!co_await _pelaksana->jalankan(std::move(langkah)) || !diri)
        co_return;
    // The board takes the hand-over when it opens (or at once when it exists).
    wo_api::woUntukDipilih().atur(wo->id);
    // Without a bukaMenu callback, the hand-over is still set and waits for the board.
    if (_opsi.bukaMenu)
        _opsi.bukaMenu(Menu::workOrder);
}

namespace {

QCoro::Task<std::optional<TokoKasir>> tokoAtauTiada()
{
    // A failure to load the shop data is logged and turned into none, so printing and WhatsApp go
    // on without the shop's details.
    try {
        co_return co_await kasir_api::muatTokoKasir();
    } catch (...) {
        qCWarning(catatan::estimasi) << "data toko tidak termuat:"
                                     << galat_halaman::teks(std::current_exception());
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<void> EstimasiPageState::cetak(EstimasiRuvo e)
{
    // Printing needs the lines. Without them the reason is flashed with the error flag and nothing
    // is sent.
    if (const std::optional<QString> alasan = alasanTanpaRincian(e)) {
        _kilasan->kilas(*alasan, true);
        co_return;
    }
    _kilasan->kilas(QStringLiteral("Mengirim estimasi ke printer…"));
    // Checked only at the end: after the state is destroyed the print still runs, but its result
    // is not flashed.
    QPointer<EstimasiPageState> diri(this);
    const std::optional<TokoKasir> toko = co_await tokoAtauTiada();
    // penggunaAktif() gives a callable that is called at once; with no active user the receipt
    // gets an empty name.
    const std::optional<PenggunaContoh> aktif = layanan::penggunaAktif()();
    DataStruk struk = e.keStruk(toko, aktif ? aktif->namaTampil() : QString());
    const HasilCetak hasil = co_await dokumen_dm::cetakSesuaiKertas(std::move(struk), JenisCetak::estimasi,
                                                                   QStringLiteral("Estimasi ") + e.kode, true);
    if (diri)
        _kilasan->kilas(hasil.pesan, !hasil.ok, 5000);
}

QCoro::Task<void> EstimasiPageState::kirimWa(EstimasiRuvo e)
{
    if (const std::optional<QString> alasan = alasanTanpaRincian(e)) {
        _kilasan->kilas(*alasan, true);
        co_return;
    }
    QPointer<EstimasiPageState> diri(this);
    const std::optional<TokoKasir> toko = co_await tokoAtauTiada();
    // Stops when the state is gone or no pembuka was given; nothing opens and nothing is flashed.
    if (!diri || !_opsi.pembuka)
        co_return;
    const QString pesan = wa::susunPesanWaEstimasi(e, toko ? toko->nama : QString());
    // A missing phone number is passed as an empty string. Whatever text bukaWa returns is flashed
    // without the error flag for 6 s.
    const QString hasil = co_await wa::bukaWa(*_opsi.pembuka, e.telepon.value_or(QString()), pesan);
    if (diri)
        _kilasan->kilas(hasil, false, 6000);
}

void EstimasiPageState::itemDiperbarui(const EstimasiRuvo& e)
{
    _kilasan->kilas(QStringLiteral("Item ") + e.kode + QStringLiteral(" diperbarui"));
    // A silent reload after the editor saved; when the estimate is selected, muat also requests
    // its record again, so it shows the new lines.
    muat(true);
}

void EstimasiPageState::estimasiDibuat(const HasilBuat& hasil, const QString& garisPutus)
{
    // The success flash appears only for a normal save; after a lost answer, the held line appears
    // instead.
    if (garisPutus.isEmpty())
        _kilasan->kilas(QStringLiteral("Estimasi ") + hasil.kode + QStringLiteral(" tersimpan"), false, 5000);
    // Setting estimasiBaru reaches _saatEstimasiBaru once mulai has connected it, and that
    // listener selects and loads the estimate.
    estimasi_api::estimasiBaru().atur(hasil.id);
    // Found stored after a lost answer: the form's line stays said beside
    // the estimate it found.
    if (!garisPutus.isEmpty())
        _kilasan->tahan(garisPutus);
}

void EstimasiPageState::_saatEstimasiBaru()
{
    auto& baru = estimasi_api::estimasiBaru();
    const std::optional<qint64> id = baru.nilai();
    // An empty value does nothing.
    if (!id)
        return;
    // A new estimate is shown under the Menunggu tab on the first page, whatever tab was open. The
    // hand-over is cleared so it is handled once.
    _filter = StatusEstimasi::menunggu;
    _daftar->keHalamanPertama();
    _daftar->pilih(id);
    _detail.kosongkan();
    baru.atur(std::nullopt);
    Q_EMIT keadaanBerubah();
    Q_EMIT pilihanBerubah();
    muat(true);
}
