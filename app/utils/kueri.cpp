/*
 * Builds query strings. enkode encodes one text, Pembangun appends encoded key=value pairs joined
 * by "&", and dengan puts the finished query after a path.
 */
#include "utils/kueri.h"

namespace kueri {

QString enkode(const QString& teks)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    const QByteArray utf8 = teks.toUtf8();
    QString out;
    // The reserve covers the worst case of three characters per byte.
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
            || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.append(QLatin1Char(static_cast<char>(c)));
        } else if (c == ' ') {
            out.append(QLatin1Char('+'));
        } else {
            out.append(QLatin1Char('%'));
            out.append(QLatin1Char(hexDigits[c >> 4]));
            out.append(QLatin1Char(hexDigits[c & 0xF]));
        }
    }
    return out;
}

QString jalurId(const QString& akar, qint64 id)
{
    return akar + u'/' + QString::number(id);
}

QString susun(std::initializer_list<std::pair<QString, QString>> pasangan)
{
    Pembangun p;
    for (const auto& [k, v] : pasangan)
        p.tambah(k, v);
    return p.teks();
}

Pembangun& Pembangun::tambah(const QString& kunci, const QString& nilai)
{
    // The separator goes before every pair but the first.
    if (!_teks.isEmpty())
        _teks.append(QLatin1Char('&'));
    _teks.append(enkode(kunci));
    _teks.append(QLatin1Char('='));
    _teks.append(enkode(nilai));
    return *this;
}

Pembangun& Pembangun::tambah(const QString& kunci, qint64 nilai)
{
    return tambah(kunci, QString::number(nilai));
}

Pembangun& Pembangun::tambahBila(const QString& kunci, const QString& nilai)
{
    return nilai.isEmpty() ? *this : tambah(kunci, nilai);
}

Pembangun& Pembangun::tambahHalaman(const QString& cari, qint64 halaman, qint64 ukuran)
{
    // A blank search adds no "q"; page and page_size are always written.
    tambahBila(QStringLiteral("q"), cari.trimmed());
    tambah(QStringLiteral("page"), halaman);
    return tambah(QStringLiteral("page_size"), ukuran);
}

QString Pembangun::dengan(const QString& path) const
{
    // For example, "/items" with "page=2" gives "/items?page=2".
    return _teks.isEmpty() ? path : path + QLatin1Char('?') + _teks;
}

} // namespace kueri
