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

QCoro::Task<bool> PelaksanaAksi::_bolehKirim(const Langkah& langkah)
{
    if (!langkah.tanpaId || _takPasti != langkah.tanpaId->kiriman)
        co_return true;
    if (!_opsi.tanya) {
        qCWarning(catatan::aksi)
            << "aksi: kiriman dengan hasil tak pasti tidak dikirim ulang tanpa pertanyaan";
        co_return false;
    }
    const QString pesan =
        QStringLiteral("%1 mungkin sudah tersimpan saat koneksi terputus tadi. Kirim lagi hanya "
                       "bila data yang tampil menunjukkan belum tersimpan.")
            .arg(langkah.tanpaId->kiriman);
    auto tanya = _opsi.tanya(QStringLiteral("Kirim ulang?"), pesan, QStringLiteral("Kirim Lagi"));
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
        _takPasti = langkah.tanpaId->kiriman;
        ApiException e(0, QStringLiteral("tak_pasti"),
                       QStringLiteral("%1 mungkin sudah tersimpan: koneksi terputus sebelum server menjawab. "
                                      "Periksa dulu sebelum mengirim lagi agar tidak ganda.")
                           .arg(langkah.tanpaId->kiriman));
        e.takPasti = true;
        gagal = std::make_exception_ptr(e);
    } else if (!gagal && langkah.tanpaId && _takPasti == langkah.tanpaId->kiriman) {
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
