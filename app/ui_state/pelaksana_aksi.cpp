#include "ui_state/pelaksana_aksi.h"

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

QCoro::Task<bool> PelaksanaAksi::jalankan(Langkah langkah)
{
    if (_sibuk || !langkah.kirim)
        co_return false;
    _aturSibuk(true);
    QPointer<PelaksanaAksi> diri(this);
    std::exception_ptr gagal;
    try {
        co_await langkah.kirim();
    } catch (...) {
        gagal = std::current_exception();
    }
    if (!diri)
        co_return !gagal;
    if (langkah.hasil)
        langkah.hasil(gagal);
    if (!gagal || _opsi.muatUlangSaatGagal) {
        Tugas muat = _opsi.muatUlang;
        co_await langkahAman(std::move(muat), "muat ulang");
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
