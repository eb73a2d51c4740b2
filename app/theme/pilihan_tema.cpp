/*
 * Maps each theme choice to its stored name, shown label and accent colour through one static
 * table that is indexed by the enum's numeric value. dariNama goes the other way by scanning
 * semua() for a matching stored name.
 */
#include "theme/pilihan_tema.h"

namespace pilihan_tema {

namespace {

struct Info {
    const char* nama;
    const char* label;
    QRgb aksen;
};

const Info& info(PilihanTema p)
{
    // Rows must stay in the enum's declaration order, because info indexes the table with the cast
    // enum value. The otomatis row carries the same green as hijau.
    static const Info tabel[] = {
        {"merah", "Merah", 0xFFD8323A},
        {"hijau", "Hijau", 0xFF16A34A},
        {"oranye", "Oranye", 0xFFEA580C},
        {"biru", "Biru", 0xFF2563EB},
        {"ungu", "Ungu", 0xFF7C3AED},
        {"otomatis", "Otomatis", 0xFF16A34A},
    };
    return tabel[static_cast<int>(p)];
}

} // namespace

const std::array<PilihanTema, 6>& semua()
{
    static const std::array<PilihanTema, 6> s{PilihanTema::merah, PilihanTema::hijau, PilihanTema::oranye,
                                              PilihanTema::biru, PilihanTema::ungu, PilihanTema::otomatis};
    return s;
}

QString nama(PilihanTema p) { return QString::fromLatin1(info(p).nama); }

QString label(PilihanTema p) { return QString::fromLatin1(info(p).label); }

QColor aksen(PilihanTema p) { return QColor::fromRgba(info(p).aksen); }

std::optional<PilihanTema> dariNama(const QString& n)
{
    // Linear, case-sensitive match against stored names only, so a label such as "Merah" or any
    // unknown text gives none.
    for (PilihanTema p : semua())
        if (nama(p) == n)
            return p;
    return std::nullopt;
}

} // namespace pilihan_tema
