#pragma once
// The texts of the login screen, its clock panel and its cash-shift step.
#include <QDateTime>
#include <QString>

#include <optional>

namespace login_screen {

// A saved account's last login: "Hari ini 08:15", "Kemarin 17:02", "03/12 09:30".
QString waktuTerakhir(const QDateTime& waktu, const QDateTime& sekarang);
// Key hint under the saved-account list: "↑↓ atau 1 lalu Enter", "↑↓ atau 1–5 lalu Enter".
QString petunjukDaftar(int jumlah);
// The label of a quick amount: "500 rb", "1 jt".
QString labelChip(qint64 nominal);
// How the counted opening cash compares with the last closing cash:
// "Sesuai", "−Rp 200.000 kurang", "+Rp 250.000 lebih".
QString teksSelisih(qint64 selisih);
// "Ditutup 13/12/26 21:05", or "Ditutup" without a time.
QString teksDitutup(const std::optional<QDateTime>& waktu);
// The hand-over message after the shift was opened.
QString pesanShiftDibuka(const QString& namaShift, qint64 nominal);

// The clock panel: "08.05" and "Senin, 14 Desember 2026".
QString jamPanel(const QDateTime& waktu);
QString tanggalPanel(const QDate& tanggal);

} // namespace login_screen
