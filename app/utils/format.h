#pragma once
// The texts of amounts, percentages, dates, clock times and shift names, in
// the shop's (Indonesian) conventions: "." groups thousands, "," is the
// decimal mark, amounts read "Rp 12.500". Receipts, messages and lists rely
// on these exact texts.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <concepts>
#include <optional>

namespace format {

// Digits of a whole number grouped by three with "."; a leading "-" for a
// negative. Every grouped number of the system goes through it.
QString ribuan(qint64 n);
// The same without the sign: the grouped digits of |n|.
QString ribuanMutlak(qint64 n);
// A text of plain digits grouped by three from the right: "1234" gives "1.234".
QString kelompokkan(const QString& digit);
// Decimal text left-filled with "0" to at least two characters.
QString duaDigit(int n);

// Rounded to whole (halves away from zero) and grouped; none counts as 0.
QString angka(double v);
QString angka(std::optional<double> v);
template <std::integral T>
QString angka(T v) { return ribuan(static_cast<qint64>(v)); }

// "Rp " and angka().
QString rp(double v);
QString rp(std::optional<double> v);
template <std::integral T>
QString rp(T v) { return QStringLiteral("Rp ") + angka(v); }

// 10 gives "10%", 12.5 gives "12,5%".
QString persenTeks(double v);
// Always one decimal: 7 gives "7,0%".
QString persen1(double v);
// Short amounts for tiles: "1,25 M", "1,0 jt", "2 rb".
QString ringkas(double v);
// The decimal digits 0-9 of a text, everything else dropped.
QString hanyaDigit(const QString& teks);
// The digits of a text read as a whole number; 0 when none or too large.
qint64 digit(const QString& teks);

// "08:05": hour and minute of the 24-hour clock, two digits each, of the
// date-time's own time (nothing converted).
QString jamMenit(const QDateTime& waktu);
// The local time now as "HH:mm".
QString jamSekarang();
// The top-bar clock: "Sen, 03 Mar 2025  14.05.09".
QString jamBarAtas(const QDateTime& waktu);
// "Jan" .. "Des" for the months 1 .. 12.
QString namaBulanPendek(int bulan);
// "13 Des": the day without a leading zero and the month's abbreviation.
QString tglPendek(QDate tanggal);
// "Senin, 6 Jan 2025": the weekday, the day without a leading zero, the
// month's abbreviation and the full year.
QString tglPanjang(QDate tanggal);
// "5 Mar 25": tglPendek and the year modulo 100, unpadded ("20 Nov 7").
QString tglPendekTahun(QDate tanggal);
// "5 Mar", with " 25" when the year differs from the reference's (else
// this year's); "—" for none.
QString tglRingkas(const std::optional<QDateTime>& waktu, std::optional<QDateTime> acuan = std::nullopt);
// "2025-03-05" from the date's own fields, nothing converted.
QString isoTanggal(const QDateTime& waktu);
QString isoTanggal(QDate tanggal);
// "09:05"; "" for none.
QString jamTeks(const std::optional<QDateTime>& waktu);
// "Jatuh tempo 5 Mar 2025".
QString jatuhTempoTeks(QDate tanggal);
// Today's local date plus a number of days.
QDate jatuhTempoDari(int hari);
// Weekday with Sunday 0 .. Saturday 6 (local time).
int hariKe(const QDateTime& waktu);

// True when the text, leading blanks removed, starts with "shift" in any case.
bool sudahBerlabelShift(const QString& teks);
// "Pagi" gives "Shift Pagi"; texts that already say "shift" stay as they are.
QString labelShift(const QString& teks);

// The trimmed text; empty for a null text and for a lone "-" or "—".
QString tanpaStrip(const QString& teks);
// The text, or "—" where it is empty or missing.
QString atauStrip(const QString& teks);
QString atauStrip(const std::optional<QString>& teks);

} // namespace format
