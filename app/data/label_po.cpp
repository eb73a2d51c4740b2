#include "data/label_po.h"

#include "theme/warna.h"
#include "utils/format.h"

#include <algorithm>

namespace label_po {

namespace {

constexpr QRgb abuJt = warna::sekunder;

QColor c(QRgb v)
{
    return QColor::fromRgba(v);
}

} // namespace

QString labelStatus(const QString& kode)
{
    if (kode == QLatin1String("draft"))
        return QStringLiteral("Draft");
    if (kode == QLatin1String("pending"))
        return QStringLiteral("Dipesan");
    if (kode == QLatin1String("partial"))
        return QStringLiteral("Sebagian");
    if (kode == QLatin1String("received"))
        return QStringLiteral("Selesai");
    if (kode == QLatin1String("cancelled"))
        return QStringLiteral("Batal");
    return QStringLiteral("—");
}

std::pair<QColor, QColor> warnaStatus(const QString& kode)
{
    if (kode == QLatin1String("pending"))
        return {c(0xFFE6EEFB), c(0xFF2A5BB8)};
    if (kode == QLatin1String("partial"))
        return {c(0xFFFBF0D6), c(warna::peringatan)};
    if (kode == QLatin1String("received"))
        return {c(0xFFDCF3E6), c(warna::sukses)};
    if (kode == QLatin1String("cancelled"))
        return {c(0xFFE6E8EC), c(label_po::redup)};
    return {c(0xFFEEF0F3), c(0xFF3A3F47)};
}

qint64 selisihHari(const QDateTime& tanggal, const QDateTime& kini)
{
    return tanggal.toLocalTime().date().daysTo(kini.toLocalTime().date());
}

Label tiba(const PoRuvo& r, const QDateTime& kini)
{
    const std::optional<QDateTime> t = r.etaTanggal();
    if (!t || r.status == QLatin1String("received") || r.status == QLatin1String("cancelled"))
        return {QStringLiteral("—"), label_po::redup};
    if (r.status == QLatin1String("draft"))
        return {pembelian::tglRingkas(t, kini), label_po::redup};
    const qint64 d = selisihHari(*t, kini);
    if (d > 0)
        return {QStringLiteral("telat %1h").arg(d), warna::galat};
    if (d == 0)
        return {QStringLiteral("hari ini"), warna::peringatan};
    return {pembelian::tglRingkas(t, kini), label_po::redup};
}

std::optional<Label> jt(const std::optional<QDateTime>& tanggal, const QDateTime& kini)
{
    if (!tanggal)
        return std::nullopt;
    const qint64 d = selisihHari(*tanggal, kini);
    if (d > 0)
        return Label{QStringLiteral("JT lewat %1 hr").arg(d), warna::galat};
    if (d == 0)
        return Label{QStringLiteral("JT hari ini"), warna::peringatan};
    return Label{QStringLiteral("JT ") + pembelian::tglRingkas(tanggal, kini),
                 d >= -7 ? warna::peringatan : abuJt};
}

QList<Log> log(const DetailPo& d)
{
    QList<Log> hasil;
    hasil.append({d.dibuat, QStringLiteral("PO dibuat"), d.oleh});
    for (const TerimaPo& t : d.penerimaan) {
        Log l{t.waktu, QString(), QString()};
        if (t.status == QLatin1String("void")) {
            l.teks = QStringLiteral("Penerimaan dibatalkan ") + t.kode;
            l.merah = true;
        } else if (t.status == QLatin1String("draft")) {
            l.teks = QStringLiteral("Draf penerimaan ") + t.kode + QStringLiteral(" (belum diposting)");
        } else {
            l.teks = QStringLiteral("Penerimaan ") + t.kode;
        }
        hasil.append(l);
    }
    for (const BayarPo& b : d.pembayaran) {
        const QString akun = b.akun.isEmpty() ? QString() : b.akun + u' ';
        const QString teks = b.kembali
            ? QStringLiteral("Uang kembali ") + akun + QStringLiteral("Rp ") + format::angka(-b.jumlah)
            : QStringLiteral("Pembayaran ") + akun + QStringLiteral("Rp ") + format::angka(b.jumlah);
        Log l{b.waktu(), teks, b.oleh};
        l.tanpaJam = true;
        hasil.append(l);
    }
    if (d.status == QLatin1String("cancelled")) {
        Log l{std::nullopt, QStringLiteral("PO dibatalkan"), QString()};
        l.merah = true;
        hasil.append(l);
    }
    std::stable_sort(hasil.begin(), hasil.end(), [](const Log& a, const Log& b) {
        if (!a.waktu || !b.waktu)
            return a.waktu.has_value() && !b.waktu.has_value();
        return *a.waktu < *b.waktu;
    });
    return hasil;
}

QString teksWaktu(const Log& l)
{
    if (!l.waktu)
        return QStringLiteral("—");
    if (l.tanpaJam)
        return pembelian::tglRingkas(l.waktu);
    return pembelian::tglRingkas(l.waktu) + u' ' + pembelian::jamTeks(l.waktu);
}

} // namespace label_po
