#pragma once
// The texts and figures the report panels show, worked out from the report
// records: changes against a previous figure, clock times, the period's
// text, bar heights and shares, merged expense lines and the aging buckets.
#include "data/laporan.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace laporan_page {

// The colour a figure's text takes.
enum class Nada { biasa, abu, samar, hijau, merah, amber };

struct Delta {
    QString teks;
    Nada nada = Nada::abu;
    bool operator==(const Delta&) const = default;
};

// The change of `kini` against `lalu`: "—" in grey when `lalu` is 0, else
// "+12,5%" in green or "-3,0%" in red (the base taken by its absolute value).
Delta hitungDelta(double kini, double lalu);
// "09:05" of a local time.
QString jamLaporan(const QDateTime& waktu);
// The same change for a cost line: green and red swapped, "—" green.
Delta deltaBiaya(double kini, double lalu);

// "1 Mar – 10 Mar", or one day when both ends are the same day.
QString teksRentang(const RentangLap& r, const QDateTime& acuan);
// "Hari ini", "7 hari", "Bulan ini", "Bulan lalu".
QString labelPeriode(const QString& kode);

// Sales summary.
// A KPI's value: "Rp …" for the keys "omzet" and "laba", plain grouped
// digits otherwise.
QString nilaiKpi(const QString& kunci, double nilai);
// A KPI's change: "—" grey for none, else "+12,5%" green / "-3,0%" red.
Delta deltaKpi(std::optional<double> persen);
// A day's bar height in a chart 189 px tall over the scale (never 0 when
// there was revenue: at least 2 px).
double tinggiBatang(qint64 omzet, qint64 skala);
// The label under a day's bar among n days: "Sen 3" for up to 10 days,
// the day of the month for up to 20, and only the odd days from 21 on.
QString labelHari(QDate tanggal, int n);
// "Min" … "Sab" of a date.
QString namaHariPendek(QDate tanggal);
// A payment method's bar fill, 0 … 1: the amount over the largest one,
// the largest counting as 1 when every amount is 0.
double porsiBayar(qint64 nilai, qint64 terbesar);
// A category's share of the stacked bar: max(1, thousands).
qint64 bobotKomposisi(qint64 nilai);
// "12.5%": one decimal with a decimal point.
QString persenTitik(double v);

// Item sales.
// Contribution of an item to its kind's revenue, in percent (0 when the
// kind has none).
double kontribusi(qint64 omzet, qint64 omzetJenis);
// The kind's totals, zeros when the reply has none.
TotalJenis totalJenis(const RincianItemLap& r, const QString& jenis);
// "Menampilkan 1.000 item teratas dari 1523; …".
QString catatanTerpotong(qint64 jumlahItem);

// Mechanics.
// The mechanics worth a line: work or service revenue this month, or work
// last month.
QList<MekanikLap> mekanikTampil(const KinerjaMekanikLap& k);
// "—" for none or 0, else "12,5".
QString teksJamKerja(std::optional<double> jam);
// "—", "10%" or "7,5%".
QString teksPersenKomisi(std::optional<double> persen);

// Income statement.
struct BarisBeban {
    QString nama;
    qint64 kini = 0;
    qint64 lalu = 0;
};
// The period's expense names in order, then the previous period's other
// names; amounts summed per name.
QList<BarisBeban> barisBeban(const LabaRugiLap& kini, const LabaRugiLap& lalu);
// A cost: "−6.000.000" (U+2212), "0" without a sign.
QString angkaBiaya(qint64 v);

// Receivable aging.
inline constexpr int emberMacet = 4;
// "Belum jatuh tempo", "1–30 hr", "31–60 hr", "> 60 hr", "Macet (tak dihitung)".
QString labelEmber(int ember);
// The badge: "Belum JT", the label, or "Macet".
QString lencanaEmber(int ember);
// Whole days from the date to today, or none without a date.
std::optional<qint64> umurHari(const std::optional<QDateTime>& tanggal, QDate hariIni);
// The "Total piutang" count: the service's count less the loaded bad debts.
qint64 jumlahTagihan(const UmurPiutangLap& u);
// Outstanding over the rows of a bucket (all buckets: none).
qint64 sisaEmber(const UmurPiutangLap& u, int ember);
// The footer sum over the rows shown: bad debts only when their bucket is
// the one selected.
qint64 sisaKaki(const UmurPiutangLap& u, std::optional<int> ember);
// Rows shown under a bucket (all: none).
qint64 jumlahEmber(const UmurPiutangLap& u, std::optional<int> ember);

// Cash sessions.
// "+Rp 12.000", "Rp 0", "Rp -3.000".
QString teksTotalSelisih(qint64 v);
// "—", "0", "-5.000", "+7.500" and their colours.
Delta teksSelisih(std::optional<qint64> v);

} // namespace laporan_page
