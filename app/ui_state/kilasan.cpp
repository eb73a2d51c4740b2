#include "ui_state/kilasan.h"

#include "theme/warna.h"

#include <QTimer>

Kilasan::Kilasan(QObject* halaman) : QObject(halaman) {}

void Kilasan::kilas(const QString& pesan, bool galat, int ms)
{
    dispose();
    _atur(galat ? tandaGalat + pesan : pesan);
    if (!_pewaktu) {
        _pewaktu = new QTimer(this);
        _pewaktu->setSingleShot(true);
        connect(_pewaktu, &QTimer::timeout, this, [this] { _atur(QString()); });
    }
    _pewaktu->start(ms);
}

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
    if (adalahGalat(pesan))
        return pesan.mid(1);
    return QStringLiteral("\u2713 ") + pesan;
}

QColor Kilasan::warnaTampil(const QString& pesan)
{
    return QColor::fromRgba(adalahGalat(pesan) ? warna::galat : warna::sukses);
}
