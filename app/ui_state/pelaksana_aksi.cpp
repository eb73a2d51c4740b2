#include "ui_state/pelaksana_aksi.h"

#include "services/api_klien.h"
#include "ui_state/daftar_berhalaman.h"
#include "utils/catatan.h"

#include <QPointer>

PelaksanaAksi::PelaksanaAksi(Opsi opsi, QObject* parent) : QObject(parent), _opsi(std::move(opsi))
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

} // namespace

bool PelaksanaAksi::hasilTakPasti(std::exception_ptr e)
{
    if (!e)
        return false;
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        return a.takPasti;
    } catch (...) {
    }
    return false;
}

IngatanTakPasti* PelaksanaAksi::ingatan() const
{
    // Looked up at each use: the runner may be placed under the shell after
    // it was made.
    if (IngatanTakPasti* sesi = IngatanTakPasti::dari(this))
        return sesi;
    return const_cast<IngatanTakPasti*>(&_sendiri);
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
    for (const IngatanTakPasti::Catatan& c : ingatan()->semua())
        if (c.pengirim == this)
            semua << c.kiriman;
    return semua;
}

bool PelaksanaAksi::adaTakPasti(const QString& rekaman) const
{
    return ingatan()->ada(rekaman);
}

void PelaksanaAksi::dipilih(const QString& rekaman)
{
    if (_jagaLain && !rekaman.isEmpty() && rekaman != *_jagaLain)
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

QStringList kunciRekaman(const PelaksanaAksi::TanpaId& t)
{
    QStringList k{t.rekaman};
    k += t.juga;
    k.removeAll(QString());
    return k;
}

QString namaRekaman(const PelaksanaAksi::TanpaId& t)
{
    return t.nama.isEmpty() ? t.rekaman : t.nama;
}

} // namespace

const IngatanTakPasti::Catatan* PelaksanaAksi::_hilangTerakhir() const
{
    if (!_jagaLain)
        return nullptr;
    const QList<IngatanTakPasti::Catatan>& semua = ingatan()->semua();
    for (auto c = semua.crbegin(); c != semua.crend(); ++c)
        if (c->pengirim == this && c->rekaman.contains(*_jagaLain))
            return &*c;
    return nullptr;
}

bool PelaksanaAksi::_rekamanLain(const TanpaId& t) const
{
    return _jagaLain && !t.rekaman.isEmpty() && t.rekaman != *_jagaLain && _hilangTerakhir();
}

void PelaksanaAksi::_sematkan(const TanpaId& t,
                              const QList<std::pair<QPointer<DaftarBerhalaman>, qint64>>& saatTekan)
{
    if (t.semat) {
        t.semat();
        return;
    }
    if (t.rekaman.isEmpty())
        return;
    for (const auto& [daftar, id] : saatTekan)
        if (daftar && daftar->rekamanDari(id) == t.rekaman)
            daftar->sematkan(id);
}

QCoro::Task<bool> PelaksanaAksi::_bolehKirim(const Langkah& langkah)
{
    if (!langkah.tanpaId)
        co_return true;
    const TanpaId& t = *langkah.tanpaId;
    const IngatanTakPasti::Catatan* tersentuh = ingatan()->cari(this, t.kiriman, kunciRekaman(t));
    const bool lain = !tersentuh && _rekamanLain(t);
    if (!tersentuh && !lain)
        co_return true;
    if (!_opsi.tanya) {
        qCWarning(catatan::aksi)
            << "aksi: kiriman dengan hasil tak pasti tidak dikirim ulang tanpa pertanyaan";
        co_return false;
    }
    // The write whose answer was lost: the one this write repeats or whose
    // record it touches, else the one of the last drop (whose record the
    // screen showed). Copied: the question may outlive the memory's entry.
    const IngatanTakPasti::Catatan asal = tersentuh ? *tersentuh : *_hilangTerakhir();
    // "Kirim ulang?" only for the very same write: the same words on another
    // record are another write.
    const bool sama = tersentuh && t.kiriman == asal.kiriman;
    // The lost record's state: as the screen shows it now when this write
    // is on that very record, else as the reload after the drop showed it.
    QString kini = asal.keadaan;
    if (tersentuh && t.keadaan && !t.rekaman.isEmpty() && asal.rekaman.contains(t.rekaman))
        kini = t.keadaan().trimmed();
    QString pesan =
        QStringLiteral("%1 mungkin sudah tersimpan saat koneksi terputus tadi.").arg(asal.kiriman);
    if (!kini.isEmpty())
        pesan += QLatin1Char(' ') + kini;
    if (sama)
        pesan += QStringLiteral(" Kirim lagi hanya bila data yang tampil menunjukkan belum tersimpan.");
    else if (lain)
        pesan += QStringLiteral(" %1 untuk %2, bukan %3: kirim hanya bila memang %2 yang dimaksud.")
                     .arg(t.kiriman, namaRekaman(t), asal.nama.isEmpty() ? asal.kiriman : asal.nama);
    else
        pesan += QStringLiteral(" Kirim %1 hanya bila data yang tampil memang memerlukannya.").arg(t.kiriman);
    auto tanya = sama ? _opsi.tanya(QStringLiteral("Kirim ulang?"), pesan, QStringLiteral("Kirim Lagi"))
                      : _opsi.tanya(QStringLiteral("Periksa dulu"), pesan, QStringLiteral("Tetap Kirim"));
    const bool ya = co_await std::move(tanya);
    if (ya && lain)
        _jagaLain.reset();
    co_return ya;
}

QCoro::Task<bool> PelaksanaAksi::tanyaDulu(TanpaId t)
{
    if (_sibuk)
        co_return false;
    _aturSibuk(true);
    QPointer<PelaksanaAksi> diri(this);
    const Langkah langkah{.tanpaId = std::move(t)};
    auto boleh = _bolehKirim(langkah);
    const bool ya = co_await std::move(boleh);
    if (!diri)
        co_return false;
    _aturSibuk(false);
    co_return ya;
}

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
    const bool kirim = co_await std::move(boleh);
    if (!diri)
        co_return false;
    if (!kirim) {
        _aturSibuk(false);
        co_return false;
    }
    std::exception_ptr gagal;
    _mengirim = true;
    Q_EMIT mengirimBerubah();
    try {
        co_await langkah.kirim();
    } catch (...) {
        gagal = std::current_exception();
    }
    if (!diri)
        co_return !gagal;
    _mengirim = false;
    Q_EMIT mengirimBerubah();
    const bool takPasti = langkah.tanpaId && hasilTakPasti(gagal);
    if (takPasti) {
        bool habisWaktu = false;
        try {
            std::rethrow_exception(gagal);
        } catch (const ApiException& a) {
            habisWaktu = a.habisWaktu;
        } catch (...) {
        }
        const TanpaId& t = *langkah.tanpaId;
        ingatan()->catat({.kiriman = t.kiriman,
                          .rekaman = kunciRekaman(t),
                          .nama = namaRekaman(t),
                          .keadaan = {},
                          .pengirim = this});
        if (!t.rekaman.isEmpty())
            _jagaLain = t.rekaman;
        const QString sebab = habisWaktu ? QStringLiteral("server tidak menjawab tepat waktu.")
                                         : QStringLiteral("koneksi terputus sebelum server menjawab.");
        ApiException e(0, QStringLiteral("tak_pasti"),
                       QStringLiteral("%1 mungkin sudah tersimpan: %2 "
                                      "Periksa dulu sebelum mengirim lagi agar tidak ganda.")
                           .arg(langkah.tanpaId->kiriman, sebab));
        e.takPasti = true;
        e.terkirim = true;
        e.habisWaktu = habisWaktu;
        gagal = std::make_exception_ptr(e);
    } else if (!gagal && langkah.tanpaId) {
        // Completed: it resolves what it repeats and what was lost on its
        // record.
        const TanpaId& t = *langkah.tanpaId;
        ingatan()->selesai(this, t.kiriman, kunciRekaman(t));
        if (!_hilangTerakhir())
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
    if (takPasti && langkah.tanpaId->keadaan)
        ingatan()->aturKeadaan(this, langkah.tanpaId->kiriman, langkah.tanpaId->keadaan().trimmed());
    if (!gagal) {
        Tugas sesudah = std::move(langkah.sesudah);
        co_await langkahAman(std::move(sesudah), "sesudah");
        if (!diri)
            co_return true;
    }
    _aturSibuk(false);
    co_return !gagal;
}
