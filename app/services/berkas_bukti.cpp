#include "services/berkas_bukti.h"

#include "utils/latar.h"

#include <QFile>
#include <QFileInfo>

namespace berkas_bukti {

QString namaBerkas(const QString& jalur)
{
    const qsizetype i = std::max(jalur.lastIndexOf(u'/'), jalur.lastIndexOf(u'\\'));
    return i < 0 ? jalur : jalur.mid(i + 1);
}

Berkas baca(const QString& jalur)
{
    // A pipe or a device would hold the reader (or never end): only a
    // regular file is opened, and only when its size is within the limit.
    const QFileInfo info(jalur);
    if (!info.exists() || !info.isFile())
        throw GagalBaca("bukan berkas biasa");
    if (info.size() > batas)
        throw TerlaluBesar();
    QFile f(jalur);
    if (!f.open(QIODevice::ReadOnly))
        throw GagalBaca("berkas tidak bisa dibuka");
    // A file that grew since it was looked at: one byte past the limit tells.
    QByteArray isi = f.read(batas + 1);
    if (isi.size() > batas)
        throw TerlaluBesar();
    if (f.error() != QFileDevice::NoError)
        throw GagalBaca("berkas tidak bisa dibaca");
    return {namaBerkas(jalur), std::move(isi)};
}

QCoro::Task<Berkas> bacaLatar(QString jalur)
{
    QFuture<Berkas> hasil = latar::jalankan([jalur] { return baca(jalur); });
    co_return co_await hasil;
}

} // namespace berkas_bukti
