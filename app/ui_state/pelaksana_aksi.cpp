#include "ui_state/pelaksana_aksi.h"

#include "services/api_klien.h"
#include "utils/catatan.h"

#include <QPointer>

PelaksanaAksi::PelaksanaAksi(Opsi opsi, QObject* parent) : QObject(parent), _opsi(std::move(opsi)) {}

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

std::optional<QString> PelaksanaAksi::takPasti() const
{
    if (_takPasti.isEmpty())
        return std::nullopt;
    return _takPasti.constLast().kiriman;
}

QStringList PelaksanaAksi::semuaTakPasti() const
{
    QStringList semua;
    for (const TakPasti& t : _takPasti)
        semua << t.kiriman;
    return semua;
}

void PelaksanaAksi::dipilih(const QString& rekaman)
{
    if (_jagaLain && !rekaman.isEmpty() && rekaman != *_jagaLain)
        _jagaLain.reset();
}

const PelaksanaAksi::TakPasti* PelaksanaAksi::_tersentuh(const TanpaId& t) const
{
    for (const TakPasti& p : _takPasti)
        if (p.kiriman == t.kiriman)
            return &p;
    if (t.rekaman.isEmpty())
        return nullptr;
    for (auto p = _takPasti.crbegin(); p != _takPasti.crend(); ++p)
        if (p->rekaman == t.rekaman)
            return &*p;
    return nullptr;
}

bool PelaksanaAksi::_rekamanLain(const TanpaId& t) const
{
    return _jagaLain && !t.rekaman.isEmpty() && t.rekaman != *_jagaLain;
}

QCoro::Task<bool> PelaksanaAksi::_bolehKirim(const Langkah& langkah)
{
    if (!langkah.tanpaId)
        co_return true;
    const TanpaId& t = *langkah.tanpaId;
    const TakPasti* tersentuh = _tersentuh(t);
    const bool lain = !tersentuh && _rekamanLain(t);
    if (!tersentuh && !lain)
        co_return true;
    if (!_opsi.tanya) {
        qCWarning(catatan::aksi)
            << "aksi: kiriman dengan hasil tak pasti tidak dikirim ulang tanpa pertanyaan";
        co_return false;
    }
    // The write whose answer was lost: the one this write repeats or whose
    // record it touches, else the last one (whose record the screen showed).
    const TakPasti asal = tersentuh ? *tersentuh : _takPasti.constLast();
    const bool sama = t.kiriman == asal.kiriman;
    // What the screen shows now, from the write being sent (its record as
    // the page reloaded it) or else from the one whose answer was lost.
    const auto& keadaan = (t.keadaan && !lain) ? t.keadaan : asal.keadaan;
    QString pesan = QStringLiteral("%1 mungkin sudah tersimpan saat koneksi terputus tadi.").arg(asal.kiriman);
    if (keadaan) {
        const QString kini = keadaan().trimmed();
        if (!kini.isEmpty())
            pesan += QLatin1Char(' ') + kini;
    }
    if (sama)
        pesan += QStringLiteral(" Kirim lagi hanya bila data yang tampil menunjukkan belum tersimpan.");
    else if (lain)
        pesan += QStringLiteral(" %1 untuk %2, bukan %3: kirim hanya bila memang %2 yang dimaksud.")
                     .arg(t.kiriman, t.rekaman, asal.rekaman.isEmpty() ? asal.kiriman : asal.rekaman);
    else
        pesan += QStringLiteral(" Kirim %1 hanya bila data yang tampil memang memerlukannya.").arg(t.kiriman);
    auto tanya = sama ? _opsi.tanya(QStringLiteral("Kirim ulang?"), pesan, QStringLiteral("Kirim Lagi"))
                      : _opsi.tanya(QStringLiteral("Periksa dulu"), pesan, QStringLiteral("Tetap Kirim"));
    const bool ya = co_await std::move(tanya);
    if (ya && lain)
        _jagaLain.reset();
    co_return ya;
}

QCoro::Task<bool> PelaksanaAksi::jalankan(Langkah langkah)
{
    if (_sibuk || !langkah.kirim)
        co_return false;
    _aturSibuk(true);
    QPointer<PelaksanaAksi> diri(this);
    auto boleh = _bolehKirim(langkah);
    const bool kirim = co_await std::move(boleh);
    if (!diri)
        co_return false;
    if (!kirim) {
        _aturSibuk(false);
        co_return false;
    }
    std::exception_ptr gagal;
    try {
        co_await langkah.kirim();
    } catch (...) {
        gagal = std::current_exception();
    }
    if (!diri)
        co_return !gagal;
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
        _takPasti.removeIf([&t](const TakPasti& p) { return p.kiriman == t.kiriman; });
        _takPasti.append(TakPasti{t.kiriman, t.rekaman, t.keadaan});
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
        _takPasti.removeIf([&t](const TakPasti& p) {
            return p.kiriman == t.kiriman || (!t.rekaman.isEmpty() && p.rekaman == t.rekaman);
        });
        if (_takPasti.isEmpty())
            _jagaLain.reset();
    }
    if (takPasti && langkah.tanpaId->semat)
        langkah.tanpaId->semat();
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
    if (!gagal) {
        Tugas sesudah = std::move(langkah.sesudah);
        co_await langkahAman(std::move(sesudah), "sesudah");
        if (!diri)
            co_return true;
    }
    _aturSibuk(false);
    co_return !gagal;
}
