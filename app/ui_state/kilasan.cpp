/*
 * Keeps one status line for a page and emits berubah on every change to it. kilas shows a message
 * and arms a single-shot timer that blanks it; the timer is made on the first kilas and reused.
 * tahan shows an error with no timer and starts following the page's direct-child lists. lepas, or
 * a pick of a different record, clears a held message.
 */
#include "ui_state/kilasan.h"

#include "services/galat_halaman.h"
#include "theme/warna.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/pelaksana_aksi.h"

#include <QTimer>

Kilasan::Kilasan(QObject* halaman) : QObject(halaman) {}

void Kilasan::kilas(const QString& pesan, bool galat, int ms)
{
    // Stopping a running timer keeps an earlier fade from blanking this new message. Clearing
    // _ditahan means later list picks no longer clear it.
    dispose();
    _ditahan = false;
    _atur(galat ? tandaGalat + pesan : pesan);
    if (!_pewaktu) {
        _pewaktu = new QTimer(this);
        _pewaktu->setSingleShot(true);
        connect(_pewaktu, &QTimer::timeout, this, [this] { _atur(QString()); });
    }
    _pewaktu->start(ms);
}

void Kilasan::tahan(const QString& pesan)
{
    // With the timer stopped the held message never fades; only a newer message, lepas or a pick
    // clears it.
    dispose();
    _ditahan = true;
    _ikutiDaftar();
    _atur(tandaGalat + pesan);
}

void Kilasan::kilasGagal(std::exception_ptr gagal, int ms)
{
    kilasGagal(galat_halaman::teks(gagal), gagal, ms);
}

void Kilasan::kilasGagal(const QString& pesan, std::exception_ptr gagal, int ms)
{
    // An answer that may have been stored is held; any other failure fades after ms.
    if (PelaksanaAksi::hasilTakPasti(gagal))
        tahan(pesan);
    else
        kilas(pesan, true, ms);
}

void Kilasan::lepas()
{
    if (!_ditahan)
        return;
    _ditahan = false;
    _atur(QString());
}

void Kilasan::_ikutiDaftar()
{
    _pilihanSaatTahan.clear();
    if (!parent())
        return;
    // Only direct children are followed. The snapshot is rebuilt on each tahan, but a list is
    // connected only once, since the _daftar check skips lists already joined.
    const auto semua = parent()->findChildren<DaftarBerhalaman*>(QString(), Qt::FindDirectChildrenOnly);
    for (DaftarBerhalaman* d : semua) {
        _pilihanSaatTahan.append({d, d->idTerpilih()});
        if (_daftar.contains(d))
            continue;
        _daftar.append(d);
        connect(d, &DaftarBerhalaman::dipilihPengguna, this, [this, d](qint64 id) { _dipilih(d, id); });
    }
}

void Kilasan::_dipilih(const DaftarBerhalaman* daftar, qint64 id)
{
    if (!_ditahan)
        return;
    // The record the message is about, picked again, keeps it.
    for (const auto& [d, terpilih] : std::as_const(_pilihanSaatTahan))
        if (d == daftar && terpilih == id)
            return;
    // For example, a list had id 7 selected when the message was held: picking 7 again keeps it,
    // picking 8 clears it.
    lepas();
}

// Null when no timer was ever made, or once it has fired or been stopped.
QTimer* Kilasan::pewaktu() const { return _pewaktu && _pewaktu->isActive() ? _pewaktu : nullptr; }

void Kilasan::dispose()
{
    if (_pewaktu)
        _pewaktu->stop();
}

void Kilasan::_atur(const QString& pesan)
{
    _pesan = pesan;
    Q_EMIT berubah();
}

bool Kilasan::adalahGalat(const QString& pesan) { return pesan.startsWith(tandaGalat); }

QString Kilasan::teksTampil(const QString& pesan)
{
    if (pesan.isEmpty())
        return QString();
    // mid(1) drops the one-character tandaGalat mark.
    if (adalahGalat(pesan))
        return pesan.mid(1);
    return QStringLiteral("\u2713 ") + pesan;
}

QColor Kilasan::warnaTampil(const QString& pesan)
{
    return QColor::fromRgba(adalahGalat(pesan) ? warna::galat : warna::sukses);
}
