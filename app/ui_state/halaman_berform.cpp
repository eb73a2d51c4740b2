/*
 * Gives a list page with a record form the parts it shares: the flash line, an action runner whose
 * reload is the page's own load run silently, and the save flags. The runner's busy and sending
 * changes are passed on as keadaanBerubah and isiFormBerubah. A save is opened by _mulaiSimpan
 * and, only when that returns true, run by _jalankanSimpan.
 */
#include "ui_state/halaman_berform.h"

#include "ui_state/kilasan.h"

#include <QPointer>

#include <utility>

HalamanBerform::HalamanBerform(std::function<QCoro::Task<void>(bool)> muat, PelaksanaAksi::Tanya tanya,
                               QObject* parent)
    : QObject(parent), _kilasan(new Kilasan(this)),
      _pelaksana(new PelaksanaAksi({.muatUlang = [this] { return _muat(true); }, .tanya = std::move(tanya)}, this)),
      _muat(std::move(muat))
{
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &HalamanBerform::keadaanBerubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &HalamanBerform::isiFormBerubah);
}

HalamanBerform::~HalamanBerform()
{
    _kilasan->dispose();
}

DaftarBerhalaman::Opsi HalamanBerform::_opsiDaftar(std::chrono::milliseconds tundaCari,
                                                   const QLoggingCategory& (*kategori)())
{
    return {.halamanMaks = muat_halaman::halamanMaks,
            .teksNol = QStringLiteral("0–0 dari 0"),
            .tundaCari = tundaCari,
            .kategori = kategori};
}

void HalamanBerform::_ikutiDaftar(DaftarBerhalaman* daftar, bool pilihan)
{
    _daftarIkut = daftar;
    // A load the list asks for is a visible one (`diam` false).
    connect(daftar, &DaftarBerhalaman::perluMuat, this, [this] { _muat(false); });
    if (pilihan)
        connect(daftar, &DaftarBerhalaman::pilihanBerubah, this, &HalamanBerform::pilihanBerubah);
}

void HalamanBerform::_kabarForm(bool terbuka)
{
    // A form opened is the user acting on a record or leaving for a new one:
    // the line of a lost answer held for the last one goes.
    if (terbuka)
        _kilasan->lepas();
    if (_daftarIkut)
        _daftarIkut->tandaiPilihan(!terbuka);
    Q_EMIT formBerubah();
}

bool HalamanBerform::_mulaiSimpan(bool adaForm, bool lengkap)
{
    if (!adaForm || _menyimpan || _pelaksana->sibuk())
        return false;
    if (!lengkap) {
        _tampilKurang = true;
        Q_EMIT isiFormBerubah();
        return false;
    }
    _menyimpan = true;
    Q_EMIT isiFormBerubah();
    return true;
}

QCoro::Task<void> HalamanBerform::_jalankanSimpan(PelaksanaAksi::Langkah langkah)
{
    // The page may be destroyed while the step is awaited; the guard keeps the flag untouched
    // then.
    const QPointer<HalamanBerform> diri(this);
    co_await _pelaksana->jalankan(std::move(langkah));
    // Declined to send again: nothing went.
    if (diri && _menyimpan) {
        _menyimpan = false;
        Q_EMIT isiFormBerubah();
    }
}
