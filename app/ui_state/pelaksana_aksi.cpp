#include "ui_state/pelaksana_aksi.h"

#include "services/api_klien.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/saldo_kurang.h"
#include "ui_state/tanya_tak_pasti.h"
#include "utils/catatan.h"

#include <QPointer>

PelaksanaAksi::PelaksanaAksi(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)),
      _ingatan(_opsi.ingatan ? _opsi.ingatan : new IngatanTakPasti(this)), _asal(IngatanTakPasti::asalBaru())
{}

PelaksanaAksi::~PelaksanaAksi()
{
    // The spot its known-stored changes guarded is gone with it.
    if (_ingatan)
        _ingatan->lepasDiketahui(_asal);
}

void PelaksanaAksi::_aturSibuk(bool sibuk)
{
    if (_sibuk == sibuk)
        return;
    _sibuk = sibuk;
    Q_EMIT sibukBerubah();
}

namespace {

// Runs one awaited step after the request; a step that fails is logged and
// does not keep the guard closed. False when it failed.
QCoro::Task<bool> langkahAman(PelaksanaAksi::Tugas tugas, const char* nama)
{
    if (!tugas)
        co_return true;
    try {
        co_await tugas();
        co_return true;
    } catch (...) {
        qCWarning(catatan::aksi) << "aksi:" << nama << "gagal:" << catatan::sebab(std::current_exception());
    }
    co_return false;
}

// What a look-up of a new record read, or none when it failed.
QCoro::Task<std::optional<temuan_baru::Bacaan>> cariAman(temuan_baru::Cari cari,
                                                         std::optional<temuan_baru::Bacaan> sebelum)
{
    try {
        auto tugas = cari(std::move(sebelum));
        co_return co_await std::move(tugas);
    } catch (...) {
        qCWarning(catatan::aksi) << "aksi: pencarian rekaman baru gagal:"
                                 << catatan::sebab(std::current_exception());
    }
    co_return std::nullopt;
}

// A refusal of the service (a right, a rule): the write was judged.
bool ditolak(const std::optional<ApiException>& a)
{
    return a && !a->takPasti && a->status >= 400 && a->status < 500 && a->status != 401 && a->status != 408 &&
           a->status != 429;
}

// The service client's failure a request ended with, if it was one.
std::optional<ApiException> galatApi(std::exception_ptr e)
{
    if (!e)
        return std::nullopt;
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        return a;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

bool PelaksanaAksi::hasilTakPasti(std::exception_ptr e)
{
    const std::optional<ApiException> a = galatApi(e);
    return a && a->takPasti;
}

std::optional<QString> PelaksanaAksi::takPasti() const
{
    const QStringList semua = semuaTakPasti();
    if (semua.isEmpty())
        return std::nullopt;
    return semua.constLast();
}

QStringList PelaksanaAksi::semuaTakPasti() const
{
    QStringList semua;
    for (const IngatanTakPasti::Catatan& c : _ingatan->semua())
        if (c.pelaksana == _asal)
            semua << c.kiriman;
    return semua;
}

bool PelaksanaAksi::adaTakPasti(const KunciRekaman& rekaman) const
{
    return _ingatan->ada(rekaman);
}

void PelaksanaAksi::dipilih(const KunciRekaman& rekaman)
{
    if (rekaman.kosong())
        return;
    if (_jagaLain && (_jagaLain->kunci.isEmpty() || rekaman != _jagaLain->kunci.constFirst()))
        _jagaLain.reset();
    // The user left the records of its known-stored changes.
    _ingatan->lepasDiketahui(_asal, {rekaman});
}

void PelaksanaAksi::ikatDaftar(DaftarBerhalaman* daftar)
{
    if (!daftar || _daftar.contains(daftar))
        return;
    _daftar.append(daftar);
    connect(daftar, &DaftarBerhalaman::dipilihPengguna, this,
            [this, daftar](qint64 id) { dipilih(daftar->rekamanDari(id)); });
}

void PelaksanaAksi::_ikatOtomatis()
{
    if (!parent())
        return;
    const auto semua = parent()->findChildren<DaftarBerhalaman*>(QString(), Qt::FindDirectChildrenOnly);
    for (DaftarBerhalaman* d : semua)
        ikatDaftar(d);
}

namespace {

QString namaRekaman(const PelaksanaAksi::TanpaId& t)
{
    if (!t.nama.isEmpty())
        return t.nama;
    return t.kunci.isEmpty() ? QString() : t.kunci.constFirst().nilai();
}

} // namespace

IngatanTakPasti::Tulisan PelaksanaAksi::_tulisan(const TanpaId& t) const
{
    if (t.jenis.isEmpty())
        qCWarning(catatan::aksi) << "aksi: kiriman tanpa jenis:" << t.kiriman;
    QList<KunciRekaman> kunci = t.kunci;
    kunci.removeIf([](const KunciRekaman& k) { return k.kosong(); });
    return {.jenis = t.jenis.isEmpty() ? t.kiriman : t.jenis,
            .baru = t.baru,
            .kiriman = t.kiriman,
            .sidik = t.sidik,
            .kunci = std::move(kunci),
            .asal = t.asal != 0 ? t.asal : _asal,
            .jenisBaru = t.jenisBaru,
            .kunciBaru = t.kunciBaru};
}

const IngatanTakPasti::Catatan* PelaksanaAksi::_hilangTerakhir() const
{
    return _jagaLain ? _ingatan->cariSama(*_jagaLain) : nullptr;
}

bool PelaksanaAksi::_rekamanLain(const TanpaId& t) const
{
    // Only a change of an existing record: the list may have moved its
    // selection under the press; a new record's form holds no selection.
    if (!_jagaLain || _jagaLain->kunci.isEmpty() || t.kunci.isEmpty() || t.baru)
        return false;
    const IngatanTakPasti::Tulisan w = _tulisan(t);
    return w.jenis == _jagaLain->jenis && !w.kunci.isEmpty() && w.kunci.constFirst() != _jagaLain->kunci.constFirst() &&
           _hilangTerakhir();
}

void PelaksanaAksi::_sematkan(const TanpaId& t,
                              const QList<std::pair<QPointer<DaftarBerhalaman>, qint64>>& saatTekan)
{
    if (t.semat) {
        t.semat();
        return;
    }
    if (t.kunci.isEmpty() || t.kunci.constFirst().kosong())
        return;
    for (const auto& [daftar, id] : saatTekan)
        if (daftar && daftar->rekamanDari(id) == t.kunci.constFirst())
            daftar->sematkan(id);
}

QCoro::Task<PelaksanaAksi::Izin> PelaksanaAksi::_bolehKirim(const Langkah& langkah)
{
    if (!langkah.tanpaId)
        co_return Izin{.kirim = true};
    // Another window of the app may have kept a write meanwhile.
    _ingatan->muatUlang();
    const TanpaId& t = *langkah.tanpaId;
    const IngatanTakPasti::Tulisan w = _tulisan(t);
    const IngatanTakPasti::Catatan* tersentuh = _ingatan->cari(w);
    const bool lain = !tersentuh && _rekamanLain(t);
    if (!tersentuh && !lain)
        co_return Izin{.kirim = true};
    // The user said yes to this before its form opened.
    if (tersentuh && _ingatan->ambilSetuju(w.asal, tersentuh->id))
        co_return Izin{.kirim = true, .disetujui = true, .idHilang = tersentuh->id};
    if (!_opsi.tanya) {
        qCWarning(catatan::aksi)
            << "aksi: kiriman dengan hasil tak pasti tidak dikirim ulang tanpa pertanyaan";
        co_return Izin{};
    }
    // The write whose answer was lost: the one this write repeats or that
    // could be its record, else the one of the last drop (whose record the
    // screen showed). Copied: the question may outlive the memory's entry.
    const IngatanTakPasti::Catatan asal = tersentuh ? *tersentuh : *_hilangTerakhir();
    // The very same write as the memory compares it (its keys with the
    // branch they were sent at).
    tanya_tak_pasti::Kini kini{.kiriman = t.kiriman,
                               .nama = namaRekaman(t),
                               .sama = tersentuh && _ingatan->cariSama(w) == tersentuh,
                               .lain = lain};
    // The lost record's state as the screen shows it now when this write is
    // of its kind on that very record (the state says the same thing), else
    // as the reload after the drop showed it.
    if (tersentuh && t.keadaan && !w.kunci.isEmpty() && !asal.baru && w.jenis == asal.jenis &&
        _ingatan->pada(w.kunci.constFirst()).contains(tersentuh))
        kini.keadaan = t.keadaan().trimmed();
    const tanya_tak_pasti::Pertanyaan p = tanya_tak_pasti::susun(asal, kini);
    // The answer may come after the runner is gone (its page closed while
    // the question was open): then nothing of it is touched.
    const QPointer<PelaksanaAksi> diri(this);
    auto tanya = _opsi.tanya(p.judul, p.pesan, p.tombol);
    const bool ya = co_await std::move(tanya);
    if (!diri)
        co_return Izin{};
    if (ya && lain)
        _jagaLain.reset();
    // A write known stored asks once: the user has seen what was stored.
    if (!asal.belumJelas() && asal.idPermintaan.isEmpty())
        _ingatan->periksa(asal.id);
    co_return Izin{.kirim = ya, .disetujui = ya && tersentuh, .idHilang = asal.id, .sama = kini.sama};
}

QCoro::Task<bool> PelaksanaAksi::tanyaDulu(TanpaId t)
{
    if (_sibuk)
        co_return false;
    _aturSibuk(true);
    QPointer<PelaksanaAksi> diri(this);
    const quint64 asalForm = t.asal;
    const Langkah langkah{.tanpaId = std::move(t)};
    auto boleh = _bolehKirim(langkah);
    const Izin izin = co_await std::move(boleh);
    if (!diri)
        co_return false;
    if (izin.disetujui)
        _ingatan->setujui(asalForm, izin.idHilang);
    _aturSibuk(false);
    co_return izin.kirim;
}

namespace {

// Records a lost write or settles what a completed one settles: the memory
// outlives the runner (a page closed or a user logged out meanwhile).
struct Kenangan {
    QPointer<IngatanTakPasti> ingatan;
    IngatanTakPasti::Tulisan tulisan;
    std::optional<IngatanTakPasti::Lingkup> lingkup;
    QString nama;
    quint64 pelaksana = 0;

    void hilang(bool habisWaktu) const
    {
        if (!ingatan)
            return;
        IngatanTakPasti::Catatan c;
        static_cast<IngatanTakPasti::Tulisan&>(c) = tulisan;
        c.nama = nama;
        c.habisWaktu = habisWaktu;
        c.pelaksana = pelaksana;
        ingatan->catat(std::move(c), lingkup);
    }
    void selesai(bool disetujui) const
    {
        if (ingatan && ingatan->lingkup() == lingkup)
            ingatan->selesai(tulisan, disetujui);
    }
};

} // namespace

QCoro::Task<bool> PelaksanaAksi::jalankan(Langkah langkah)
{
    if (_sibuk || !langkah.kirim)
        co_return false;
    _aturSibuk(true);
    QPointer<PelaksanaAksi> diri(this);
    // What the bound lists had selected at the press: the record a lost
    // write touched is kept selected there.
    _ikatOtomatis();
    QList<std::pair<QPointer<DaftarBerhalaman>, qint64>> saatTekan;
    for (const QPointer<DaftarBerhalaman>& d : std::as_const(_daftar))
        if (d && d->idTerpilih())
            saatTekan.append({d, *d->idTerpilih()});
    auto boleh = _bolehKirim(langkah);
    const Izin izin = co_await std::move(boleh);
    if (!diri)
        co_return false;
    if (!izin.kirim) {
        _aturSibuk(false);
        co_return false;
    }
    std::optional<Kenangan> kenangan;
    if (langkah.tanpaId)
        kenangan = Kenangan{.ingatan = _ingatan,
                            .tulisan = _tulisan(*langkah.tanpaId),
                            .lingkup = _ingatan->lingkup(),
                            .nama = namaRekaman(*langkah.tanpaId),
                            .pelaksana = _asal};
    std::exception_ptr gagal;
    _mengirim = true;
    Q_EMIT mengirimBerubah();
    // A new record: what could be it before the send, so that a record
    // stored before is never taken for it.
    std::optional<temuan_baru::Bacaan> sebelum;
    if (langkah.tanpaId && langkah.tanpaId->cariTemuan) {
        auto cari = cariAman(langkah.tanpaId->cariTemuan, std::nullopt);
        sebelum = co_await std::move(cari);
        if (!diri)
            co_return false;
    }
    // On its way: named if the user leaves meanwhile.
    const QPointer<IngatanTakPasti> ingatan(_ingatan);
    const quint64 dikirim = langkah.tanpaId ? _ingatan->mulaiKirim(langkah.tanpaId->kiriman) : 0;
    try {
        co_await langkah.kirim();
    } catch (...) {
        gagal = std::current_exception();
    }
    if (ingatan && dikirim)
        ingatan->akhirKirim(dikirim);
    const std::optional<ApiException> galat = galatApi(gagal);
    const bool takPasti = kenangan && galat && galat->takPasti;
    const bool habisWaktu = takPasti && galat->habisWaktu;
    if (takPasti)
        kenangan->hilang(habisWaktu);
    else if (!gagal && kenangan)
        kenangan->selesai(izin.disetujui);
    else if (kenangan && izin.sama && ingatan && (ditolak(galat) || saldo_kurang::ditolak(gagal)))
        // Sent again and refused (also a posting the service refused for
        // the account's balance, not forced past it): the service judged
        // it; the refusal's line says why.
        ingatan->periksa(izin.idHilang);
    if (!diri)
        co_return !gagal;
    _mengirim = false;
    Q_EMIT mengirimBerubah();
    if (takPasti) {
        if (!kenangan->tulisan.baru)
            _jagaLain = kenangan->tulisan;
        ApiException e(0, QStringLiteral("tak_pasti"),
                       QStringLiteral("%1 mungkin sudah tersimpan: %2 "
                                      "Periksa dulu sebelum mengirim lagi agar tidak ganda.")
                           .arg(langkah.tanpaId->kiriman, tanya_tak_pasti::sebab(habisWaktu)));
        e.takPasti = true;
        e.terkirim = true;
        e.habisWaktu = habisWaktu;
        gagal = std::make_exception_ptr(e);
    } else if (!gagal && kenangan && !_hilangTerakhir()) {
        _jagaLain.reset();
    }
    if (takPasti)
        _sematkan(*langkah.tanpaId, saatTekan);
    if (langkah.hasil)
        langkah.hasil(gagal);
    // Whether the reloads after a drop went through: only then can they
    // tell what became of it.
    bool dimuat = true;
    if (!gagal || takPasti || _opsi.muatUlangSaatGagal) {
        Tugas muat = _opsi.muatUlang;
        dimuat = co_await langkahAman(std::move(muat), "muat ulang");
        if (!diri)
            co_return !gagal;
    }
    if ((!gagal || takPasti) && langkah.tanpaId) {
        Tugas muat = std::move(langkah.tanpaId->muatTersentuh);
        dimuat = co_await langkahAman(std::move(muat), "muat yang tersentuh") && dimuat;
        if (!diri)
            co_return !gagal;
    }
    // The verdict of the reload, and the lost record as it showed it, kept
    // for the doors and for the questions that come when the screen has
    // moved on.
    if (takPasti) {
        const TanpaId& t = *langkah.tanpaId;
        std::optional<IngatanTakPasti::Temuan> temuan;
        // A first read that was cut tells no record apart: no second one.
        if (t.cariTemuan && sebelum && sebelum->utuh && dimuat) {
            auto cari = cariAman(t.cariTemuan, sebelum);
            const std::optional<temuan_baru::Bacaan> sesudah = co_await std::move(cari);
            if (!diri)
                co_return false;
            if (sesudah)
                temuan = temuan_baru::baru(*sebelum, *sesudah);
        }
        const bool tersimpan = dimuat && (temuan || (t.berlaku && t.berlaku()));
        _ingatan->aturPutusan(kenangan->tulisan,
                              tersimpan ? IngatanTakPasti::Putusan::tersimpan
                                        : IngatanTakPasti::Putusan::belumJelas,
                              t.keadaan ? t.keadaan().trimmed() : QString(), temuan);
        if (tersimpan && t.saatTersimpan) {
            t.saatTersimpan(temuan);
            if (!diri)
                co_return false;
        }
    }
    if (!gagal) {
        Tugas sesudah = std::move(langkah.sesudah);
        co_await langkahAman(std::move(sesudah), "sesudah");
        if (!diri)
            co_return true;
    }
    _aturSibuk(false);
    co_return !gagal;
}
