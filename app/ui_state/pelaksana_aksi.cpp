#include "ui_state/pelaksana_aksi.h"

#include "services/api_klien.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/tanya_tak_pasti.h"
#include "utils/catatan.h"

#include <QPointer>

PelaksanaAksi::PelaksanaAksi(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)),
      _ingatan(_opsi.ingatan ? _opsi.ingatan : new IngatanTakPasti(this)), _asal(IngatanTakPasti::asalBaru())
{}

void PelaksanaAksi::_aturSibuk(bool sibuk)
{
    if (_sibuk == sibuk)
        return;
    _sibuk = sibuk;
    Q_EMIT sibukBerubah();
}

namespace {

// Runs one awaited step after the request; a step that fails is logged and
// does not keep the guard closed.
QCoro::Task<void> langkahAman(PelaksanaAksi::Tugas tugas, const char* nama)
{
    if (!tugas)
        co_return;
    try {
        co_await tugas();
    } catch (...) {
        qCWarning(catatan::aksi) << "aksi:" << nama << "gagal:" << catatan::sebab(std::current_exception());
    }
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
    if (_jagaLain && !rekaman.kosong() && (_jagaLain->kunci.isEmpty() || rekaman != _jagaLain->kunci.constFirst()))
        _jagaLain.reset();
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
    const TanpaId& t = *langkah.tanpaId;
    const IngatanTakPasti::Tulisan w = _tulisan(t);
    const IngatanTakPasti::Catatan* tersentuh = _ingatan->cari(w);
    const bool lain = !tersentuh && _rekamanLain(t);
    if (!tersentuh && !lain)
        co_return Izin{.kirim = true};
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
    co_return Izin{.kirim = ya, .disetujui = ya && tersentuh};
}

QCoro::Task<bool> PelaksanaAksi::tanyaDulu(TanpaId t)
{
    if (_sibuk)
        co_return false;
    _aturSibuk(true);
    QPointer<PelaksanaAksi> diri(this);
    const Langkah langkah{.tanpaId = std::move(t)};
    auto boleh = _bolehKirim(langkah);
    const Izin izin = co_await std::move(boleh);
    if (!diri)
        co_return false;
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
    try {
        co_await langkah.kirim();
    } catch (...) {
        gagal = std::current_exception();
    }
    const bool takPasti = kenangan && hasilTakPasti(gagal);
    const bool habisWaktu = takPasti && galatApi(gagal)->habisWaktu;
    if (takPasti)
        kenangan->hilang(habisWaktu);
    else if (!gagal && kenangan)
        kenangan->selesai(izin.disetujui);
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
    if (!gagal || takPasti || _opsi.muatUlangSaatGagal) {
        Tugas muat = _opsi.muatUlang;
        co_await langkahAman(std::move(muat), "muat ulang");
        if (!diri)
            co_return !gagal;
    }
    if ((!gagal || takPasti) && langkah.tanpaId) {
        Tugas muat = std::move(langkah.tanpaId->muatTersentuh);
        co_await langkahAman(std::move(muat), "muat yang tersentuh");
        if (!diri)
            co_return !gagal;
    }
    // The lost record as the reload shows it, kept for the questions that
    // come when the screen has moved on.
    if (takPasti && (langkah.tanpaId->keadaan || langkah.tanpaId->temuan))
        _ingatan->aturKeadaan(kenangan->tulisan,
                              langkah.tanpaId->keadaan ? langkah.tanpaId->keadaan().trimmed() : QString(),
                              langkah.tanpaId->temuan ? langkah.tanpaId->temuan() : std::nullopt);
    if (!gagal) {
        Tugas sesudah = std::move(langkah.sesudah);
        co_await langkahAman(std::move(sesudah), "sesudah");
        if (!diri)
            co_return true;
    }
    _aturSibuk(false);
    co_return !gagal;
}
