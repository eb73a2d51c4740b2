/*
 * Gives the print-setting value types their stored names, labels, column counts and fixed lists,
 * and builds setting records. Each semua() lists its enum in declaration order, and dariNama walks
 * that list comparing nama(). salin overlays an Ubah on a copy, and bawaan sets the defaults of
 * each kind. The atur_cetak texts are chosen by the platform the build targets.
 */
#include "data/atur_cetak.h"

QString JenisCetak::nama() const
{
    switch (_n) {
    case struk: return QStringLiteral("struk");
    case wo: return QStringLiteral("wo");
    case estimasi: return QStringLiteral("estimasi");
    case po: return QStringLiteral("po");
    case kasKeluar: return QStringLiteral("kasKeluar");
    case suratJalan: return QStringLiteral("suratJalan");
    }
    // Reached only when _n holds a value outside the enum; the caller then gets an empty string.
    return {};
}

const std::array<JenisCetak, 6>& JenisCetak::semua()
{
    static const std::array<JenisCetak, 6> s{struk, wo, estimasi, po, kasKeluar, suratJalan};
    return s;
}

QString KertasCetak::nama() const
{
    switch (_n) {
    case mm58: return QStringLiteral("mm58");
    case mm80: return QStringLiteral("mm80");
    case dm: return QStringLiteral("dm");
    case a5: return QStringLiteral("a5");
    case a4: return QStringLiteral("a4");
    }
    return {};
}

QString KertasCetak::label() const
{
    switch (_n) {
    case mm58: return QStringLiteral("Thermal 58 mm");
    case mm80: return QStringLiteral("Thermal 80 mm");
    case dm: return QStringLiteral("Dot matrix 9,5\"");
    case a5: return QStringLiteral("A5");
    case a4: return QStringLiteral("A4");
    }
    return {};
}

int KertasCetak::kolom() const
{
    switch (_n) {
    case mm58: return 32;
    case mm80: return 48;
    case dm: return 80;
    case a5: return 70;
    case a4: return 90;
    }
    return 0;
}

const std::array<KertasCetak, 5>& KertasCetak::semua()
{
    static const std::array<KertasCetak, 5> s{mm58, mm80, dm, a5, a4};
    return s;
}

std::optional<KertasCetak> KertasCetak::dariNama(const QString& nama)
{
    // Linear search over the five papers with an exact, case-sensitive comparison, so "MM58" gives
    // none.
    for (KertasCetak k : semua())
        if (k.nama() == nama)
            return k;
    return std::nullopt;
}

PengaturanCetak PengaturanCetak::salin(const Ubah& u) const
{
    PengaturanCetak p = *this;
    // Only the fields the Ubah sets are copied over; dmPenuh, margin, isi, potong, laci and
    // teksLangsung keep this record's values.
    if (u.kertas)
        p.kertas = *u.kertas;
    if (u.otomatis)
        p.otomatis = *u.otomatis;
    if (u.printer)
        p.printer = *u.printer;
    if (u.salinan)
        p.salinan = *u.salinan;
    return p;
}

PengaturanCetak PengaturanCetak::bawaan(JenisCetak jenis)
{
    PengaturanCetak p;
    // Only the receipt kind differs from the member defaults: 58 mm thermal paper, printed
    // automatically. Every other kind gets A4, no automatic print and one copy.
    if (jenis == JenisCetak::struk) {
        p.kertas = KertasCetak::mm58;
        p.otomatis = true;
    }
    return p;
}

namespace atur_cetak {

QString namaDialog()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows");
#else
    return QStringLiteral("sistem");
#endif
}

QString jenisPrinter()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows");
#else
    return QStringLiteral("CUPS");
#endif
}

} // namespace atur_cetak
