/*
 * Turns report figures into the texts, colours and sizes the report panels show, with each
 * function standing alone and keeping no state between calls. Change figures become a text and a
 * tone in a Delta: cost lines reuse the plain change with its colours swapped, and cash-session
 * differences get their own tones. Chart helpers scale bars and shares into fixed ranges. Aging
 * helpers group receivable rows by the bucket laporan::emberUmur gives each one, so counts, sums
 * and labels agree on the same grouping.
 */
#include "data/laporan_tampil.h"

#include "data/pembelian.h"
#include "utils/format.h"

#include <algorithm>
#include <cmath>

namespace laporan_page {

Delta hitungDelta(double kini, double lalu)
{
    // A zero base has no meaningful percentage, so no division is attempted and a neutral dash is
    // shown.
    if (lalu == 0)
        return {QStringLiteral("—"), Nada::abu};
    // Dividing by the base's absolute value makes the sign follow kini − lalu even when the base
    // is negative: kini 110, lalu 100 gives 10; kini 90, lalu −100 gives 190.
    const double x = (kini - lalu) / std::abs(lalu) * 100;
    if (x >= 0)
        return {QLatin1Char('+') + format::persen1(x), Nada::hijau};
    return {format::persen1(x), Nada::merah};
}

QString jamLaporan(const QDateTime& waktu)
{
    return format::jamMenit(waktu);
}

Delta deltaBiaya(double kini, double lalu)
{
    Delta d = hitungDelta(kini, lalu);
    // Any tone other than green becomes green, so the grey dash of a zero base turns green here
    // too.
    d.nada = d.nada == Nada::hijau ? Nada::merah : Nada::hijau;
    return d;
}

QString teksRentang(const RentangLap& r, const QDateTime& acuan)
{
    const QString dari = format::tglRingkas(r.dari.startOfDay(), acuan);
    // A single-day range shows just one date.
    if (r.dari == r.sampai)
        return dari;
    return dari + QStringLiteral(" – ") + format::tglRingkas(r.sampai.startOfDay(), acuan);
}

QString labelPeriode(const QString& kode)
{
    if (kode == QLatin1String("week"))
        return QStringLiteral("7 hari");
    if (kode == QLatin1String("month"))
        return QStringLiteral("Bulan ini");
    if (kode == QLatin1String("lastmonth"))
        return QStringLiteral("Bulan lalu");
    // Every code not listed, including unknown ones, falls back to today.
    return QStringLiteral("Hari ini");
}

QString nilaiKpi(const QString& kunci, double nilai)
{
    if (kunci == QLatin1String("omzet") || kunci == QLatin1String("laba"))
        return format::rp(nilai);
    return format::angka(nilai);
}

Delta deltaKpi(std::optional<double> persen)
{
    if (!persen)
        return {QStringLiteral("—"), Nada::abu};
    // Zero counts as growth and shows "+" in green.
    if (*persen >= 0)
        return {QLatin1Char('+') + format::persen1(*persen), Nada::hijau};
    return {format::persen1(*persen), Nada::merah};
}

double tinggiBatang(qint64 omzet, qint64 skala)
{
    // A non-positive scale is treated as 1 so the division stays finite.
    const double s = skala > 0 ? double(skala) : 1.0;
    // Revenue equal to the scale fills all 189 px; revenue 500 on a scale of 1,000,000 computes to
    // about 0.09 px and is raised to 2 so the day still shows a bar.
    return std::max(omzet > 0 ? 2.0 : 0.0, double(omzet) * 189 / s);
}

QString namaHariPendek(QDate tanggal)
{
    static const char* const nama[] = {"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};
    // dayOfWeek runs 1 (Monday) to 7 (Sunday), so % 7 sends Sunday to index 0, "Min", and Monday
    // to 1, "Sen".
    return QString::fromLatin1(nama[tanggal.dayOfWeek() % 7]);
}

QString labelHari(QDate tanggal, int n)
{
    if (n <= 10)
        return namaHariPendek(tanggal) + QLatin1Char(' ') + QString::number(tanggal.day());
    if (n <= 20 || tanggal.day() % 2 == 1)
        return QString::number(tanggal.day());
    // Even days stay unlabelled from 21 days on, so the narrow bars don't crowd their labels.
    return QString();
}

double porsiBayar(qint64 nilai, qint64 terbesar)
{
    const double b = terbesar > 0 ? double(terbesar) : 1.0;
    // Nilai 30 against a largest 120 fills 0.25; negative amounts clamp to 0.
    return std::clamp(double(nilai) / b, 0.0, 1.0);
}

qint64 bobotKomposisi(qint64 nilai)
{
    // Integer division drops the remainder: 2,500 weighs 2, and anything under 2,000, zero or
    // negative included, weighs 1, so every category keeps a visible slice.
    return std::max<qint64>(1, nilai / 1000);
}

QString persenTitik(double v)
{
    // NaN or infinity, as from a division by zero upstream, shows as "0.0%".
    if (!std::isfinite(v))
        v = 0;
    return QString::number(v, 'f', 1) + QLatin1Char('%');
}

double kontribusi(qint64 omzet, qint64 omzetJenis)
{
    // Omzet 250 of a kind total 1,000 gives 25.
    return omzetJenis == 0 ? 0.0 : double(omzet) / double(omzetJenis) * 100;
}

TotalJenis totalJenis(const RincianItemLap& r, const QString& jenis)
{
    // The first entry whose key matches wins; the search is linear.
    for (const auto& [k, t] : r.totalJenis)
        if (k == jenis)
            return t;
    return {};
}

QString catatanTerpotong(qint64 jumlahItem)
{
    // The "1.000" is fixed text and does not change with jumlahItem.
    return QStringLiteral("Menampilkan 1.000 item teratas dari ") + QString::number(jumlahItem)
        + QStringLiteral("; total di atas mencakup semua item.");
}

QList<MekanikLap> mekanikTampil(const KinerjaMekanikLap& k)
{
    QList<MekanikLap> hasil;
    // Kept mechanics stay in their original order.
    for (const MekanikLap& m : k.mekanik)
        if (m.wo > 0 || m.jasa > 0 || m.woLalu > 0)
            hasil << m;
    return hasil;
}

QString teksJamKerja(std::optional<double> jam)
{
    if (!jam || *jam == 0)
        return QStringLiteral("—");
    // One decimal, rounded, with a decimal comma: 12.46 gives "12,5".
    return QString::number(*jam, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString teksPersenKomisi(std::optional<double> persen)
{
    if (!persen)
        return QStringLiteral("—");
    // Whole values drop the decimal (10 gives "10%"), others keep one (7.5 gives "7,5%").
    const QString t = *persen == std::round(*persen) ? QString::number(*persen, 'f', 0)
                                                     : QString::number(*persen, 'f', 1);
    return QString(t).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('%');
}

QList<BarisBeban> barisBeban(const LabaRugiLap& kini, const LabaRugiLap& lalu)
{
    QList<BarisBeban> hasil;
    // Returns a reference into hasil, appending a zero row on first sight of a name, so rows keep
    // first-appearance order and repeated names merge. The search is linear, so cost grows with
    // the square of the line count.
    auto cari = [&hasil](const QString& nama) -> BarisBeban& {
        for (BarisBeban& b : hasil)
            if (b.nama == nama)
                return b;
        hasil << BarisBeban{nama, 0, 0};
        return hasil.last();
    };
    for (const auto& [nama, n] : kini.beban)
        cari(nama).kini += n;
    for (const auto& [nama, n] : lalu.beban)
        cari(nama).lalu += n;
    return hasil;
}

QString angkaBiaya(qint64 v)
{
    // The minus sign is prepended to the value as given.
    return v == 0 ? QStringLiteral("0") : QChar(0x2212) + format::angka(v);
}

QString labelEmber(int ember)
{
    switch (ember) {
    case 1: return QStringLiteral("1–30 hr");
    case 2: return QStringLiteral("31–60 hr");
    case 3: return QStringLiteral("> 60 hr");
    case 4: return QStringLiteral("Macet (tak dihitung)");
    // Bucket 0 and any value outside 1–4 read as not yet due.
    default: return QStringLiteral("Belum jatuh tempo");
    }
}

QString lencanaEmber(int ember)
{
    if (ember == 0)
        return QStringLiteral("Belum JT");
    if (ember == emberMacet)
        return QStringLiteral("Macet");
    // Only buckets 1–3 reach here; other unlisted values get labelEmber's not-yet-due text.
    return labelEmber(ember);
}

std::optional<qint64> umurHari(const std::optional<QDateTime>& tanggal, QDate hariIni)
{
    if (!tanggal)
        return std::nullopt;
    // Positive when the date lies before today's midnight; a date after it gives a negative age.
    const qint64 ms = tanggal->msecsTo(hariIni.startOfDay());
    return ms / 86'400'000; // truncated towards zero
}

qint64 jumlahTagihan(const UmurPiutangLap& u)
{
    // Counts only rows loaded in u.baris as bad debt, subtracted from the reply's total row count.
    return u.jumlahBaris - jumlahEmber(u, emberMacet);
}

qint64 sisaEmber(const UmurPiutangLap& u, int ember)
{
    qint64 n = 0;
    for (const PiutangLap& p : u.baris)
        if (laporan::emberUmur(p.ember) == ember)
            n += p.sisa;
    return n;
}

qint64 sisaKaki(const UmurPiutangLap& u, std::optional<int> ember)
{
    qint64 n = 0;
    for (const PiutangLap& p : u.baris) {
        const int e = laporan::emberUmur(p.ember);
        // With no bucket chosen every row except bad debt is summed; with a bucket chosen only
        // that bucket's rows, bad debt included when it is the choice.
        if (ember ? e == *ember : e != emberMacet)
            n += p.sisa;
    }
    return n;
}

qint64 jumlahEmber(const UmurPiutangLap& u, std::optional<int> ember)
{
    if (!ember)
        return u.baris.size();
    return std::count_if(u.baris.begin(), u.baris.end(),
        [e = *ember](const PiutangLap& p) { return laporan::emberUmur(p.ember) == e; });
}

QString teksTotalSelisih(qint64 v)
{
    // Zero and negatives get no "+"; the sign of a negative comes from format::rp.
    return v > 0 ? QLatin1Char('+') + format::rp(v) : format::rp(v);
}

Delta teksSelisih(std::optional<qint64> v)
{
    if (!v)
        return {QStringLiteral("—"), Nada::samar};
    if (*v == 0)
        return {QStringLiteral("0"), Nada::samar};
    if (*v < 0)
        return {format::angka(*v), Nada::merah};
    // A surplus shows amber rather than green, apart from the red of a shortfall.
    return {QLatin1Char('+') + format::angka(*v), Nada::amber};
}

} // namespace laporan_page
