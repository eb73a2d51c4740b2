/*
 * Implements the paged list's state without widgets: page arithmetic from the total and the page
 * size, a search delayed by a single-shot timer that fires perluMuat, and a selection that can be
 * pinned through reloads. With halamanSendiri a change of page or size only changes which held
 * rows show; otherwise it asks the page's state for a load through perluMuat. The load itself runs
 * in _muatan, which shares this object's request counter, loading flag and error text, and _terisi
 * takes each answer in.
 */
#include "ui_state/daftar_berhalaman.h"

#include "services/layanan.h"
#include "utils/catatan.h"

#include <QTimer>

#include <algorithm>

// _muatan holds references to _nomor, _memuat and _galat; those members are declared before it, so
// they are built first. Without a category of its own it logs to catatan::daftar.
DaftarBerhalaman::DaftarBerhalaman(Opsi opsi, QObject* parent)
    : QObject(parent), _opsi(std::move(opsi)), _timerCari(new QTimer(this)),
      _muatan({_nomor, _memuat, _galat}, _opsi.kategori ? _opsi.kategori : catatan::daftar,
              [this] { Q_EMIT keadaanBerubah(); }, _opsi.tanpaJawaban)
{
    _timerCari->setSingleShot(true);
    _timerCari->setInterval(_opsi.tundaCari);
    connect(_timerCari, &QTimer::timeout, this, &DaftarBerhalaman::perluMuat);
}

DaftarBerhalaman::~DaftarBerhalaman()
{
    _timerCari->stop();
}

int DaftarBerhalaman::halamanTampil() const
{
    // The asked page may lie past the pages the total gives (the total shrank), so the pager shows
    // it clamped to the last one.
    return std::clamp(_halaman, 0, jumlahHalaman() - 1);
}

int DaftarBerhalaman::jumlahHalaman() const
{
    return muat_halaman::jumlahHalaman(_total, _ukuran, _opsi.halamanMaks);
}

QString DaftarBerhalaman::teksPaginasi() const
{
    const int n = _barisHalaman();
    if (n == 0 || _total <= 0)
        return _opsi.teksNol;
    // Computed as qint64 so that page times size cannot overflow; page 1, size 25, two rows, total
    // 27 gives "26–27 dari 27".
    const qint64 awal = qint64(halamanTampil()) * _ukuran;
    return QStringLiteral("%1–%2 dari %3").arg(awal + 1).arg(std::min(awal + n, _total)).arg(_total);
}

int DaftarBerhalaman::awalTampil() const
{
    // Capped at the rows held, so the slice of shown rows never starts past the end.
    return _opsi.halamanSendiri ? std::min(halamanTampil() * _ukuran, jumlahBaris()) : 0;
}

int DaftarBerhalaman::jumlahTampil() const
{
    const int sisa = jumlahBaris() - awalTampil();
    return _opsi.halamanSendiri ? std::min(sisa, _ukuran) : sisa;
}

int DaftarBerhalaman::barisDari(qint64 id) const
{
    for (int i = 0; i < jumlahBaris(); ++i)
        if (idBaris(i) == id)
            return i;
    return -1;
}

std::optional<qint64> DaftarBerhalaman::idGerak(int langkah) const
{
    const int n = jumlahBaris();
    if (n == 0)
        return std::nullopt;
    // With no selection barisTerpilih is -1, so a step of +1 lands on row 0 and a step of -1 is
    // clamped to row 0.
    return idBaris(std::clamp(barisTerpilih() + langkah, 0, n - 1));
}

void DaftarBerhalaman::aturCari(const QString& teks)
{
    if (teks == _cari)
        return;
    _cari = teks;
    _halaman = 0;
    // Each new text restarts the single-shot timer, so typing on postpones the load until the
    // delay passes with no change.
    _timerCari->start();
}

void DaftarBerhalaman::gantiCari(const QString& teks)
{
    _cari = teks;
    _halaman = 0;
    _timerCari->stop();
}

void DaftarBerhalaman::aturHalaman(int halaman)
{
    if (_opsi.halamanSendiri) {
        // Only the pages there are; the page shown again shows nothing new.
        const int baru = std::clamp(halaman, 0, jumlahHalaman() - 1);
        if (baru == _halaman)
            return;
        _halaman = baru;
    } else {
        // Loaded pages are only capped at a load limit here, because the total of a page not yet
        // loaded is unknown; the same page again still loads.
        _halaman = std::clamp(halaman, 0, _opsi.halamanMuatMaks.value_or(muat_halaman::halamanMaks) - 1);
    }
    _halamanBerganti();
}

void DaftarBerhalaman::aturUkuran(int ukuran)
{
    _ukuran = std::max(1, ukuran);
    _halaman = 0;
    _halamanBerganti();
}

void DaftarBerhalaman::_halamanBerganti()
{
    if (_opsi.halamanSendiri)
        Q_EMIT barisBerubah();
    Q_EMIT keadaanBerubah();
    if (!_opsi.halamanSendiri)
        Q_EMIT perluMuat();
}

void DaftarBerhalaman::geserHalaman(int langkah)
{
    aturHalaman(std::clamp(halamanTampil() + langkah, 0, jumlahHalaman() - 1));
}

void DaftarBerhalaman::pilih(std::optional<qint64> id)
{
    // The pin ends only when another id or none is selected; selecting the pinned id again keeps
    // it.
    if (_semat && id != _semat)
        _semat.reset();
    const bool berganti = _pilihan != id;
    _pilihan = id;
    if (berganti)
        Q_EMIT pilihanBerubah();
    // Told even when the id was already selected, as long as a user's input is running.
    if (id && OlehPengguna::aktif())
        Q_EMIT dipilihPengguna(*id);
}

void DaftarBerhalaman::sematkan(qint64 id)
{
    pilih(id);
    // Set after pilih, since pilih would clear a pin that differs from the new id.
    _semat = id;
}

void DaftarBerhalaman::tandaiPilihan(bool tandai)
{
    if (_tandaiPilihan == tandai)
        return;
    _tandaiPilihan = tandai;
    Q_EMIT pilihanBerubah();
}

bool DaftarBerhalaman::adaKlien()
{
    return layanan::klien() != nullptr;
}

bool DaftarBerhalaman::mundurKeAkhir(qint64 total)
{
    if (!_opsi.halamanMuatMaks)
        return false;
    const std::optional<int> akhir = muat_halaman::halamanTerakhirBila(_halaman, total, _ukuran, *_opsi.halamanMuatMaks);
    if (!akhir)
        return false;
    _halaman = *akhir;
    return true;
}

void DaftarBerhalaman::_terisi(qint64 total, bool bolehPertama, std::optional<qint64> pertama)
{
    _total = total;
    // A held search shows its first page on every answer.
    if (_opsi.halamanSendiri)
        _halaman = 0;
    _muatan.selesai();
    const bool cariBaru = _cari != _cariTermuat;
    _cariTermuat = _cari;
    // A new search text lets go of the kept selection only with cariMelepas.
    const bool tetap = _opsi.pilihanTetap && !(_opsi.cariMelepas && cariBaru);
    std::optional<qint64> pilihan;
    if (_pilihan && (tetap || _pilihan == _semat || barisDari(*_pilihan) >= 0))
        pilihan = _pilihan;
    else if (bolehPertama && jumlahBaris() > 0)
        pilihan = pertama ? pertama : idBaris(0);
    const bool berganti = pilihan != _pilihan;
    _pilihan = pilihan;
    Q_EMIT barisBerubah();
    Q_EMIT keadaanBerubah();
    if (berganti)
        Q_EMIT pilihanBerubah();
}
