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
    if (!_takPasti)
        return std::nullopt;
    return _takPasti->kiriman;
}

bool PelaksanaAksi::_menyentuhTakPasti(const TanpaId& t) const
{
    if (!_takPasti)
        return false;
    return t.kiriman == _takPasti->kiriman || (!t.rekaman.isEmpty() && t.rekaman == _takPasti->rekaman);
}

QCoro::Task<bool> PelaksanaAksi::_bolehKirim(const Langkah& langkah)
{
    if (!langkah.tanpaId || !_menyentuhTakPasti(*langkah.tanpaId))
        co_return true;
    if (!_opsi.tanya) {
        qCWarning(catatan::aksi)
            << "aksi: kiriman dengan hasil tak pasti tidak dikirim ulang tanpa pertanyaan";
        co_return false;
    }
    const bool sama = langkah.tanpaId->kiriman == _takPasti->kiriman;
    // What the screen shows now, from the write being sent (its record as
    // the page reloaded it) or else from the one whose answer was lost.
    const auto& keadaan = langkah.tanpaId->keadaan ? langkah.tanpaId->keadaan : _takPasti->keadaan;
    QString pesan = QStringLiteral("%1 mungkin sudah tersimpan saat koneksi terputus tadi.").arg(_takPasti->kiriman);
    if (keadaan) {
        const QString kini = keadaan().trimmed();
        if (!kini.isEmpty())
            pesan += QLatin1Char(' ') + kini;
    }
    pesan += sama ? QStringLiteral(" Kirim lagi hanya bila data yang tampil menunjukkan belum tersimpan.")
                  : QStringLiteral(" Kirim %1 hanya bila data yang tampil memang memerlukannya.")
                        .arg(langkah.tanpaId->kiriman);
    auto tanya = sama ? _opsi.tanya(QStringLiteral("Kirim ulang?"), pesan, QStringLiteral("Kirim Lagi"))
                      : _opsi.tanya(QStringLiteral("Periksa dulu"), pesan, QStringLiteral("Tetap Kirim"));
    const bool ya = co_await std::move(tanya);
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
        _takPasti = TakPasti{langkah.tanpaId->kiriman, langkah.tanpaId->rekaman, langkah.tanpaId->keadaan};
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
    } else if (!gagal && langkah.tanpaId && _menyentuhTakPasti(*langkah.tanpaId)) {
        _takPasti.reset();
    }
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
