/*
 * Holds the work-order board's state: the sorted page of rows, the selected work order's full
 * record, stage counts, mechanics, the intake form flag and the status line. muat fetches a page
 * through the paged list and then starts muatDetail for the selection; tab and mechanic filters go
 * back to the first page and reload. Writes run through two PelaksanaAksi runners, one for stage
 * and mechanic actions and booking completion and one for line ticks, each told how to read back
 * whether a write with an uncertain result is stored. Requests from other screens arrive through
 * shared wo_api values that are cleared once taken.
 */
#include "screens/wo/wo_page_state.h"

#include "data/ubah_item_wo.h"
#include "services/api_klien.h"
#include "services/booking_api.h"
#include "services/cetak_wo_layanan.h"
#include "services/estimasi_api.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

std::optional<QString> WoPageState::kodeTab(const QString& tab)
{
    if (tab == QLatin1String("Menunggu"))
        return QStringLiteral("queue");
    if (tab == QLatin1String("Dikerjakan"))
        return QStringLiteral("work");
    if (tab == QLatin1String("Tunggu Part"))
        return QStringLiteral("hold");
    if (tab == QLatin1String("Selesai"))
        return QStringLiteral("ready");
    // Any other tab, such as the Aktif tab that _woDiminta and _tampilkanBaru pick, has no stage
    // code, so muat sends no stage filter.
    return std::nullopt;
}

WoPageState::WoPageState(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi(
          {.muatUlang = [this] { return muat(true); }, .muatUlangSaatGagal = true, .tanya = _opsi.tanya}, this)),
      _pelaksanaCentang(new PelaksanaAksi(
          {.muatUlang = [this] { return muat(true); }, .muatUlangSaatGagal = true, .tanya = _opsi.tanya}, this)),
      _timerSegar(new QTimer(this)), _daftar(new DaftarBaris<WoRuvo>({.halamanMaks = halamanTampilMaks,
                                                                      .halamanMuatMaks = halamanMaks,
                                                                      .tundaCari = _opsi.tundaCari,
                                                                      .kategori = catatan::woPapan},
                                                                     this)),
      _detail(this,
              {.saatGagal = SaatGagal::simpan,
               .kategori = catatan::woPapan,
               .apa = "detail WO",
               .berubah = [this] { Q_EMIT pilihanBerubah(); }})
{
    // Every stage starts at zero so tabs and the right-hand status read zeros before the first
    // load answers.
    for (const char* k : {"queue", "work", "hold", "ready"})
        _jumlahTahap.insert(QString::fromLatin1(k), 0);
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &WoPageState::keadaanBerubah);
    _timerSegar->setInterval(_opsi.segarBerkala);
    connect(_timerSegar, &QTimer::timeout, this, &WoPageState::_segarTimer);
    // The list asks for a load through perluMuat when its paging or search calls for one.
    connect(_daftar, &DaftarBerhalaman::perluMuat, this, [this] { muat(); });
}

WoPageState::~WoPageState()
{
    // The status line is disposed explicitly before QObject destroys the children.
    _kilasan->dispose();
}

void WoPageState::mulai()
{
    // A work order another screen asked for before the board started is taken and cleared first,
    // so the first load already keeps it selected; later requests come through _woDiminta.
    if (const std::optional<qint64> id = wo_api::woUntukDipilih().nilai()) {
        wo_api::woUntukDipilih().atur(std::nullopt);
        _daftar->pilih(id);
    }
    connect(&wo_api::woUntukDipilih(), &NilaiDasar::berubah, this, &WoPageState::_woDiminta);
    muat();
    _muatMekanik();
    connect(&wo_api::woBaruDariBooking(), &NilaiDasar::berubah, this, &WoPageState::woBaruDariBooking);
    // The periodic refresh starts only after the first load and the mechanic load have been asked
    // for.
    _timerSegar->start();
}

QList<WoRuvo> WoPageState::_urutkan(QList<WoRuvo> d) const
{
    // The comparison yields -1, 0 or 1 and is multiplied by _arahUrut, so 1 sorts ascending and -1
    // descending: totals 100 and 200 with -1 give 1, so 200 comes first. stable_sort keeps the
    // service's order among equal keys.
    const bool menurutTotal = _urutan == QLatin1String("total");
    std::stable_sort(d.begin(), d.end(), [&](const WoRuvo& a, const WoRuvo& b) {
        const int banding =
            menurutTotal ? (a.total() < b.total() ? -1 : a.total() > b.total()) : a.kode.compare(b.kode);
        return banding * _arahUrut < 0;
    });
    return d;
}

std::optional<qint64> WoPageState::_mekId() const
{
    // Semua, or a name no longer in the mechanic list, sends no mechanic filter.
    if (_namaMekanik == QLatin1String("Semua"))
        return std::nullopt;
    for (const MekanikRuvo& m : _mekanik)
        if (m.nama == _namaMekanik)
            return m.id;
    return std::nullopt;
}

std::optional<WoRuvo> WoPageState::terpilih() const
{
    // Prefers the full detail record when it is for the selected id; the list row stands in while
    // the detail loads or after it was cleared.
    const std::optional<qint64> pilihan = _daftar->idTerpilih();
    if (!pilihan)
        return std::nullopt;
    if (detail() && detail()->id == *pilihan)
        return detail();
    if (const WoRuvo* w = _daftar->kini())
        return *w;
    return std::nullopt;
}

QCoro::Task<void> WoPageState::muat(bool diam)
{
    // The request reads page, search, size, tab and mechanic when the list calls it, so each load
    // uses the filters current at that moment.
    const auto minta = [this] {
        return wo_api::muatHalamanWo(_daftar->halaman() + 1, _daftar->teksCari(), _daftar->ukuran(),
                                     kodeTab(_tabAktif), _mekId());
    };
    std::optional<HalamanWoRuvo> hasil = co_await _daftar->muatHalaman(minta, diam);
    // No result changes nothing: rows, counts, selection and detail stay as they were.
    if (!hasil)
        co_return;
    // _data keeps the service's order; _urutkan sorts a copy, so aturUrut can re-sort later
    // without a request.
    _data = std::move(hasil->rows);
    _jumlahTahap = std::move(hasil->jumlah);
    const std::optional<qint64> lama = _daftar->idTerpilih();
    // A new selection is the service's first row, whatever the order shown.
    const std::optional<qint64> pertama = _data.isEmpty() ? std::nullopt : std::optional(_data.first().id);
    _daftar->isi(_urutkan(_data), hasil->total, true, pertama);
    const bool masihAda = lama && _daftar->idTerpilih() == lama;
    // When the earlier selection did not survive the refill, or there was none, the old detail is
    // dropped.
    if (!masihAda)
        _detail.kosongkan();
    Q_EMIT daftarBerubah();
    // A kept selection whose full record is in shows nothing new.
    if (!masihAda || !detail())
        Q_EMIT pilihanBerubah();
    // Not awaited: the selected record follows on its own.
    muatDetail();
}

QCoro::Task<void> WoPageState::muatDetail()
{
    // With nothing selected, as on an empty page, no detail is requested.
    if (!_daftar->idTerpilih())
        co_return;
    const qint64 id = *_daftar->idTerpilih();
    co_await _detail.muat(id, wo_api::muatDetailWo(id));
}

QCoro::Task<void> WoPageState::_muatMekanik()
{
    QPointer<WoPageState> diri(this);
    try {
        QList<MekanikRuvo> daftar = co_await wo_api::muatMekanik();
        // The state may be destroyed during the await; the list is then dropped.
        if (!diri)
            co_return;
        _mekanik = std::move(daftar);
        Q_EMIT mekanikBerubah();
    } catch (const std::exception& e) {
        // A failed load only logs; the mechanic list stays as it was and no signal is sent.
        qCWarning(catatan::woPapan) << "daftar mekanik tidak termuat:" << e.what();
    }
}

void WoPageState::segarSaatTampil()
{
    muat(true);
}

bool WoPageState::sibuk() const
{
    return _pelaksana->sibuk();
}

void WoPageState::_segarTimer()
{
    // Skipped while the intake form is open or a board action runs; the next timeout tries again.
    if (_formTerbuka || sibuk())
        return;
    muat(true);
}

void WoPageState::aturTab(const QString& tab)
{
    _tabAktif = tab;
    // A new tab goes back to the first page, then loads with the busy indicator rather than
    // quietly.
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    muat();
}

void WoPageState::aturMekanik(const QString& nama)
{
    _namaMekanik = nama;
    // Same as aturTab: first page, then a full load with the new mechanic id from _mekId.
    _daftar->keHalamanPertama();
    Q_EMIT keadaanBerubah();
    muat();
}

void WoPageState::aturUrut(const QString& kunci)
{
    // The same key flips direction; a new key starts descending for total and ascending for
    // anything else. Pressing total twice goes -1, then 1. Only the last loaded rows are
    // re-sorted; nothing is requested.
    if (_urutan == kunci)
        _arahUrut = -_arahUrut;
    else
        _arahUrut = kunci == QLatin1String("total") ? -1 : 1;
    _urutan = kunci;
    _daftar->ubahBaris([this](QList<WoRuvo>& baris) { baris = _urutkan(_data); });
    Q_EMIT keadaanBerubah();
}

void WoPageState::aturKlaimSiap(std::optional<qint64> id)
{
    _klaim = id;
    Q_EMIT keadaanBerubah();
}

void WoPageState::pilih(qint64 id)
{
    // Told to the list also when the row is selected already: a click on
    // it is the user's pick all the same.
    const bool sama = _daftar->idTerpilih() == id;
    _daftar->pilih(id);
    if (sama)
        return;
    // Only a different row clears the detail and the draft note and loads the new record.
    _detail.kosongkan();
    _catatan.clear();
    Q_EMIT pilihanBerubah();
    muatDetail();
}

void WoPageState::aturTeksCatatan(const QString& teks)
{
    if (_catatan == teks)
        return;
    _catatan = teks;
    Q_EMIT catatanBerubah();
}

void WoPageState::balikCentang(qint64 idWo, qint64 idBaris)
{
    // Flipping twice restores a line, which is how a refused tick is taken back; the detail, the
    // raw rows and the list's sorted copy are all flipped so the three agree.
    const auto balik = [&](WoRuvo& wo) {
        if (wo.id != idWo)
            return;
        for (ItemWoRuvo& i : wo.item)
            if (i.id == idBaris)
                i.selesai = !i.selesai;
    };
    _detail.ubah(balik);
    for (WoRuvo& wo : _data)
        balik(wo);
    _daftar->ubahBaris([&](QList<WoRuvo>& baris) {
        for (WoRuvo& wo : baris)
            balik(wo);
    });
    // A detail answer still on its way was read before this tick and would
    // take it back; the reload after the tick brings the record instead.
    _detail.batalkan();
    Q_EMIT daftarBerubah();
    Q_EMIT pilihanBerubah();
}

void WoPageState::gerak(int delta)
{
    // When the list gives no id for the move, the selection stays.
    if (const std::optional<qint64> id = _daftar->idGerak(delta))
        pilih(*id);
}

std::optional<WoRuvo> WoPageState::_tampil(qint64 id) const
{
    // Same preference as terpilih, but for any id: the detail, then the loaded rows, else none.
    if (detail() && detail()->id == id)
        return detail();
    for (const WoRuvo& w : _data)
        if (w.id == id)
            return w;
    return std::nullopt;
}

QString WoPageState::keadaan(qint64 id, bool mekanik) const
{
    // The write's words name the work order: its code is not said again.
    const std::optional<WoRuvo> wo = _tampil(id);
    if (!wo)
        return {};
    QString teks = QStringLiteral("WO itu sekarang ") + wo->tahapWo().label();
    if (mekanik)
        teks += wo->mekanikNama ? QStringLiteral(", dikerjakan ") + *wo->mekanikNama
                                : QStringLiteral(", tanpa mekanik");
    return teks + QLatin1Char('.');
}

std::optional<SumberUbahItem> WoPageState::itemTersimpan(qint64 id) const
{
    // None unless the loaded detail is this work order's; list rows are not used for stored lines.
    if (!detail() || detail()->id != id)
        return std::nullopt;
    return SumberUbahItem::dariWo(*detail());
}

QCoro::Task<bool> WoPageState::aksi(const WoRuvo& wo, QString kiriman, QString jenis, Berlaku berlaku,
                                    Aksi kirim, QString teksSukses, Aksi sesudah,
                                    std::function<void()> saatTersimpan)
{
    // Failures flash for 5.5 seconds; success shows the caller's text.
    const auto hasil = [this, teksSukses](std::exception_ptr gagal) {
        if (gagal)
            _kilasan->kilasGagal(gagal, 5500);
        else
            _kilasan->kilas(teksSukses);
    };
    // The work order's own record as the reload holds it (kept selected
    // by the board's list when a stage step takes it off the tab shown).
    const auto keadaanWo = [this, id = wo.id, mekanik = jenis == jenis_tulisan::mekanikWo] {
        return keadaan(id, mekanik);
    };
    // Read from the record as reloaded (else its row): what it held at the
    // press never shows the change, so a reload that failed tells nothing.
    const auto diterapkan = [this, id = wo.id, berlaku = std::move(berlaku)] {
        const std::optional<WoRuvo> kini = _tampil(id);
        return kini && berlaku && berlaku(*kini);
    };
    // The runner's finding is passed in but dropped, since the caller's callback takes no
    // argument.
    std::function<void(const std::optional<IngatanTakPasti::Temuan>&)> tersimpan;
    if (saatTersimpan)
        tersimpan = [saatTersimpan = std::move(saatTersimpan)](const auto&) { saatTersimpan(); };
    // Keyed on the work order's code; muatDetail is the reload the runner calls for the touched
    // record.
    PelaksanaAksi::Langkah langkah{
        .kirim = std::move(kirim),
        .hasil = hasil,
        .sesudah = std::move(sesudah),
        .tanpaId = PelaksanaAksi::TanpaId{.kiriman = std::move(kiriman),
                                          .jenis = std::move(jenis),
                                          .kunci = {KunciRekaman::kode(wo.kode)},
                                          .keadaan = keadaanWo,
                                          .berlaku = diterapkan,
                                          .saatTersimpan = std::move(tersimpan),
                                          .muatTersentuh = [this] { return muatDetail(); }}};
    // True when the runner reports the write done.
    co_return co_await _pelaksana->jalankan(std::move(langkah));
}

namespace {

// The mechanic of "Mulai Kerja": whether its answer was lost is kept, so
// that the start is not sent after it and the line says so.
QCoro::Task<void> tugaskanLaluCatat(qint64 id, qint64 mekanikId, std::shared_ptr<bool> putus)
{
    // takPasti marks an answer that never came; any ApiException sets the flag and is rethrown so
    // the runner still sees the failure. Other exceptions leave the flag false.
    try {
        co_await wo_api::tugaskanMekanikWo(id, mekanikId);
    } catch (const ApiException& e) {
        *putus = e.takPasti;
        throw;
    }
}

} // namespace

QCoro::Task<void> WoPageState::mulai(WoRuvo wo)
{
    // The start a lost mechanic left unsent: the user has seen that mechanic
    // stored and was told to press here; the start goes without a question
    // about the mechanic (a later lost write on the work order still asks).
    if (_mulaiTertunda && _mulaiTertunda->idWo == wo.id && !sibuk()) {
        const QString kirimanMekanik = std::exchange(_mulaiTertunda, std::nullopt)->kirimanMekanik;
        IngatanTakPasti* ingatan = _pelaksana->ingatan();
        const IngatanTakPasti::Tulisan mulai{.jenis = jenis_tulisan::tahapWo,
                                             .kiriman = QStringLiteral("Mulai Kerja ") + wo.kode,
                                             .kunci = {KunciRekaman::kode(wo.kode)},
                                             .asal = _pelaksana->asal()};
        const IngatanTakPasti::Catatan* hilang = ingatan->cari(mulai);
        if (hilang && hilang->kiriman == kirimanMekanik && !hilang->belumJelas())
            ingatan->setujui(_pelaksana->asal(), hilang->id);
    }
    // The runner counts Mulai Kerja applied when the reloaded record stands at the work stage.
    Aksi tugas = [id = wo.id]() { return wo_api::majuTahapWo(id); };
    const QString sukses = wo.kode + QStringLiteral(" mulai dikerjakan");
    const QString kiriman = QStringLiteral("Mulai Kerja ") + wo.kode;
    Berlaku dikerjakan = [](const WoRuvo& w) { return w.tahapWo() == TahapWoRuvo::work; };
    co_await aksi(wo, kiriman, jenis_tulisan::tahapWo, std::move(dikerjakan), std::move(tugas), sukses);
}

QCoro::Task<void> WoPageState::mulaiDenganMekanik(WoRuvo wo, MekanikRuvo mekanik)
{
    // A press while a board action runs is ignored.
    if (sibuk())
        co_return;
    // Flags set by the request and by the runner while the action runs, read only after the await.
    auto putus = std::make_shared<bool>(false);
    auto tersimpan = std::make_shared<bool>(false);
    Aksi tugas = [id = wo.id, mid = mekanik.id, putus] { return tugaskanLaluCatat(id, mid, putus); };
    const QString sukses = wo.kode + QStringLiteral(" dikerjakan ") + mekanik.nama;
    const QString kiriman = QStringLiteral("Mekanik ") + wo.kode + QStringLiteral(" (") + mekanik.nama + u')';
    Berlaku ditugaskan = [mid = mekanik.id](const WoRuvo& w) { return w.mekanikId == mid; };
    // Named before the await: this compiler destroys a lambda temporary of
    // an awaited call twice.
    std::function<void()> saatTersimpan = [tersimpan] { *tersimpan = true; };
    const QPointer<WoPageState> diri(this);
    auto langkah = aksi(wo, kiriman, jenis_tulisan::mekanikWo, std::move(ditugaskan), std::move(tugas), sukses,
                        Aksi(), std::move(saatTersimpan));
    const bool ok = co_await std::move(langkah);
    if (!diri)
        co_return;
    if (ok) {
        // The mechanic is stored: the start follows on the work order as
        // it now is.
        WoRuvo kini = _tampil(wo.id).value_or(wo);
        kini.mekanikId = mekanik.id;
        co_await mulai(std::move(kini));
        co_return;
    }
    // A refusal was already flashed by aksi's result handler; only an uncertain answer needs the
    // extra text.
    if (!*putus)
        co_return;
    // The start was not sent: said after the line of the lost mechanic,
    // with the press that sends it once the reload shows the mechanic.
    QString garis = _kilasan->pesan();
    // When the current line is an error line its first character is removed before the text is
    // added and held.
    if (Kilasan::adalahGalat(garis))
        garis.remove(0, 1);
    // The pending start is offered only when the reload found the mechanic stored; otherwise the
    // text just says the start was not sent.
    if (*tersimpan) {
        _mulaiTertunda = MulaiTertunda{wo.id, kiriman};
        garis += QStringLiteral(" Mulai Kerja belum dikirim: tekan Mulai Kerja untuk mengirimnya.");
    } else {
        garis += QStringLiteral(" Mulai Kerja belum dikirim.");
    }
    _kilasan->tahan(garis);
}

namespace {

// The tick shows at once; the request follows.
QCoro::Task<void> kirimCentang(QPointer<WoPageState> s, qint64 idWo, qint64 idBaris)
{
    // The tick is flipped only while the state lives, but the request is sent either way.
    if (s)
        s->balikCentang(idWo, idBaris);
    co_await wo_api::centangItemWo(idWo, idBaris);
}

} // namespace

QCoro::Task<void> WoPageState::centang(const WoRuvo& wo, const ItemWoRuvo& baris)
{
    // The target is the opposite of the line's current tick.
    return _centang(wo.id, wo.kode, baris.id, baris.nama, !baris.selesai);
}

QCoro::Task<void> WoPageState::_bacaBaris(qint64 idWo, qint64 idBaris,
                                          std::shared_ptr<std::optional<bool>> selesai)
{
    // Read here, not from the record shown: that one shows the tick flipped
    // ahead of the answer.
    const QPointer<WoPageState> diri(this);
    const WoRuvo wo = co_await wo_api::muatDetailWo(idWo);
    if (!diri)
        co_return;
    // A line missing from the record leaves *selesai empty, so the berlaku check in _centang
    // fails.
    for (const ItemWoRuvo& i : wo.item)
        if (i.id == idBaris)
            *selesai = i.selesai;
    // Only a shown detail for this work order is replaced; its pending load is cancelled first so
    // it cannot overwrite the fresh record.
    if (!detail() || detail()->id != idWo)
        co_return;
    _detail.batalkan();
    _detail.ubah([&wo](WoRuvo& kini) { kini = wo; });
    Q_EMIT pilihanBerubah();
}

QCoro::Task<void> WoPageState::_centang(qint64 idWo, QString kodeWo, qint64 idBaris, QString namaBaris,
                                        bool jadiSelesai)
{
    const auto hasil = [this, idWo, idBaris](std::exception_ptr gagal) {
        if (!gagal)
            return;
        const QString teks = galat_halaman::teks(gagal);
        qCWarning(catatan::woAksi) << "centang WO" << idWo << "baris" << idBaris << "gagal:" << teks;
        _kilasan->kilasGagal(teks, gagal, 5500);
        // A refused tick is taken back; one that may be stored shows as the
        // reload finds it.
        if (!PelaksanaAksi::hasilTakPasti(gagal))
            balikCentang(idWo, idBaris);
    };
    const auto keadaanBaris = [this, idWo, idBaris, nama = namaBaris] {
        // Read only from the detail; with another work order shown the state text is empty.
        const std::optional<WoRuvo> kini = detail() && detail()->id == idWo ? detail() : std::nullopt;
        if (kini)
            for (const ItemWoRuvo& i : kini->item)
                if (i.id == idBaris)
                    return nama + (i.selesai ? QStringLiteral(" sekarang tercentang selesai.")
                                             : QStringLiteral(" sekarang belum tercentang."));
        return QString();
    };
    // The way it goes, as the line showed at the press: the other way is
    // another write.
    const QString kiriman = (jadiSelesai ? QStringLiteral("Centang ") : QStringLiteral("Hapus centang ")) +
        namaBaris + QStringLiteral(" (") + kodeWo + u')';
    // Filled by _bacaBaris; the write counts as applied only when the read tick equals the
    // intended one, e.g. ticking to done needs true, and an unread or missing line never matches.
    auto tersimpan = std::make_shared<std::optional<bool>>();
    PelaksanaAksi::Langkah langkah{
        .kirim = [s = QPointer<WoPageState>(this), idWo, idBaris] { return kirimCentang(s, idWo, idBaris); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = kiriman,
            .jenis = jenis_tulisan::centangWo,
            .kunci = {KunciRekaman::kode(QString::number(idBaris), QStringLiteral("baris-wo"))},
            .nama = namaBaris,
            .keadaan = keadaanBaris,
            .berlaku = [tersimpan, jadiSelesai] { return *tersimpan == jadiSelesai; },
            .muatTersentuh = [this, idWo, idBaris,
                              tersimpan] { return _bacaBaris(idWo, idBaris, tersimpan); }}};
    // Runs on the tick runner, so ticks never make sibuk() true.
    co_await _pelaksanaCentang->jalankan(std::move(langkah));
}

QCoro::Task<void> WoPageState::catatanTerkirim()
{
    // The draft is cleared first, then the detail reloads to show the sent note.
    aturTeksCatatan(QString());
    co_await muatDetail();
}

void WoPageState::bukaBaru(std::optional<wo_api::BookingUntukWo> dariBooking)
{
    // The booking, if any, stays until temuanForm or woTersimpan takes it; a plain new form sets
    // none.
    _booking = std::move(dariBooking);
    _formTerbuka = true;
    Q_EMIT formBerubah();
}

void WoPageState::tutupForm()
{
    // Closing twice emits once.
    if (!_formTerbuka)
        return;
    _formTerbuka = false;
    Q_EMIT formBerubah();
}

void WoPageState::woBaruDariBooking()
{
    auto& nilai = wo_api::woBaruDariBooking();
    const std::optional<wo_api::BookingUntukWo> booking = nilai.nilai();
    if (!booking)
        return;
    // Cleared before opening, so a later change signal or the page's first-frame call does not
    // open the same booking twice.
    nilai.atur(std::nullopt);
    bukaBaru(booking);
}

void WoPageState::_woDiminta()
{
    const std::optional<qint64> id = wo_api::woUntukDipilih().nilai();
    if (!id)
        return;
    wo_api::woUntukDipilih().atur(std::nullopt);
    // Filters reset so the requested row can appear: Aktif sends no stage, Semua no mechanic, and
    // the search is emptied.
    _tabAktif = QStringLiteral("Aktif");
    _namaMekanik = QStringLiteral("Semua");
    _daftar->gantiCari(QString());
    _daftar->pilih(id);
    _detail.kosongkan();
    Q_EMIT keadaanBerubah();
    Q_EMIT pilihanBerubah();
    muat();
}

void WoPageState::_tampilkanBaru(qint64 id)
{
    // Like _woDiminta, but also closes the form and clears the draft note; it does not load, so
    // callers do.
    _formTerbuka = false;
    _tabAktif = QStringLiteral("Aktif");
    _namaMekanik = QStringLiteral("Semua");
    _daftar->gantiCari(QString());
    _daftar->pilih(id);
    _detail.kosongkan();
    _catatan.clear();
    Q_EMIT formBerubah();
    Q_EMIT keadaanBerubah();
    Q_EMIT pilihanBerubah();
}

void WoPageState::temuanForm(HasilBuat hasil, bool estimasi, const QString& garis)
{
    const std::optional<wo_api::BookingUntukWo> booking = std::exchange(_booking, std::nullopt);
    if (estimasi) {
        // Selected on the estimate page when it opens; the board stays.
        tutupForm();
        // The estimate page reads this shared value when it opens.
        estimasi_api::estimasiBaru().atur(hasil.id);
        _kilasan->tahan(garis);
        return;
    }
    _tampilkanBaru(hasil.id);
    QString teks = garis;
    if (booking) {
        const QString kode =
            booking->kode.isEmpty() ? QStringLiteral("Booking ") + booking->plat : booking->kode;
        teks += u' ' + kode + QStringLiteral(" belum tertandai Selesai: tandai dari layar Booking.");
    }
    _kilasan->tahan(teks);
    muat();
}

QCoro::Task<void> WoPageState::woTersimpan(HasilBuat hasil, bool cetak)
{
    const std::optional<wo_api::BookingUntukWo> booking = std::exchange(_booking, std::nullopt);
    _tampilkanBaru(hasil.id);
    _kilasan->kilas(hasil.kode + QStringLiteral(" dibuat"));
    QPointer<WoPageState> diri(this);
    // Awaited so the new row is loaded before the booking and print steps.
    co_await muat();
    // The booking the work order came from is done now; what went wrong
    // stays said over the print's outcome.
    QString galatBooking;
    if (diri && booking)
        galatBooking = co_await _selesaikanBooking(*booking);
    // Printed when asked for or when the work-order settings print by
    // themselves; the print goes on even if the board was left meanwhile.
    const std::optional<HasilCetak> dicetak = co_await cetak_wo_layanan::cetakWoBaruBilaPerlu(hasil.id, cetak);
    // Nothing more is said when the state is gone, no print happened, or the booking failed but
    // the print went well, so the booking's error stays. Otherwise a booking error and a failed
    // print show together as an error for 9 seconds; a print alone uses the default length.
    if (!diri || !dicetak || (!galatBooking.isEmpty() && dicetak->ok))
        co_return;
    _kilasan->kilas(galatBooking.isEmpty() ? dicetak->pesan : galatBooking + u' ' + dicetak->pesan,
                    !dicetak->ok, galatBooking.isEmpty() ? Kilasan::msBawaan : 9000);
}

QCoro::Task<QString> WoPageState::_selesaikanBooking(wo_api::BookingUntukWo booking)
{
    const QString kode = booking.kode.isEmpty() ? QStringLiteral("Booking ") + booking.plat : booking.kode;
    // Shared by the result handler, the request and the read-back, which all outlive this frame.
    auto pesan = std::make_shared<QString>();
    auto terkirim = std::make_shared<bool>(false);
    auto tercatat = std::make_shared<bool>(false);
    const auto hasil = [this, kode, pesan](std::exception_ptr gagal) {
        if (!gagal)
            return;
        // A lost answer names what may be stored; a refusal what stays open.
        *pesan = PelaksanaAksi::hasilTakPasti(gagal)
            ? galat_halaman::teks(gagal)
            : kode + QStringLiteral(" belum tertandai Selesai: ") + galat_halaman::teks(gagal);
        _kilasan->kilasGagal(*pesan, gagal, 9000);
    };
    PelaksanaAksi::Langkah langkah{
        .kirim =
            [id = booking.id, terkirim] {
                *terkirim = true;
                return booking_api::ubahStatusBooking(id, StatusBooking::selesai);
            },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = QStringLiteral("Selesai ") + kode,
            .jenis = jenis_tulisan::statusBooking,
            .kunci = {booking.kode.isEmpty()
                          ? KunciRekaman::kode(QString::number(booking.id), QStringLiteral("booking"))
                          : KunciRekaman::kode(booking.kode)},
            .nama = kode,
            .berlaku = [tercatat] { return *tercatat; },
            .muatTersentuh = [this, id = booking.id, kode, pesan,
                              tercatat] { return _bacaBooking(id, kode, pesan, tercatat); }}};
    QPointer<WoPageState> diri(this);
    const bool selesai = co_await _pelaksana->jalankan(std::move(langkah));
    // Success returns an empty string, meaning nothing to add.
    if (!diri || selesai)
        co_return QString();
    // When the request never went out the runner gave no text, so this line says the booking stays
    // open.
    if (!*terkirim) {
        *pesan = kode + QStringLiteral(" belum tertandai Selesai: tandai dari layar Booking.");
        _kilasan->kilas(*pesan, true, 9000);
    }
    co_return *pesan;
}

QCoro::Task<void> WoPageState::_bacaBooking(qint64 id, QString kode, std::shared_ptr<QString> pesan,
                                            std::shared_ptr<bool> selesai)
{
    // Only a lost answer leaves the booking's state to be read again.
    if (pesan->isEmpty())
        co_return;
    QPointer<WoPageState> diri(this);
    std::optional<BookingRuvo> b;
    try {
        b = co_await booking_api::muatBooking(id, kode);
    } catch (...) {
        qCWarning(catatan::woPapan) << "booking" << kode
                                    << "tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
    if (!diri)
        co_return;
    *selesai = b && b->status == StatusBooking::selesai;
    // The line names the booking already ("Selesai BK-2412-0003 …").
    if (b)
        *pesan += QStringLiteral(" Booking itu sekarang ") + status_booking::label(b->status) + u'.';
    else
        *pesan += QStringLiteral(" Periksa booking itu di layar Booking.");
    _kilasan->tahan(*pesan);
}

void WoPageState::estimasiTersimpan(HasilBuat hasil)
{
    tutupForm();
    _kilasan->kilas(QStringLiteral("Estimasi ") + hasil.kode + QStringLiteral(" tersimpan"), false, 5000);
    estimasi_api::estimasiBaru().atur(hasil.id);
    // The estimate menu opens only when the owner gave a callback.
    if (_opsi.bukaMenu)
        _opsi.bukaMenu(Menu::estimasi);
}
