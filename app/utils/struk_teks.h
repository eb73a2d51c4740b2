#pragma once
// Small texts shared by the receipt and the note layouts: word wrap, the
// amount in Indonesian words, the short date and time, payment-method labels.
#include "data/kasir.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace struk {

// Word wrap at `lebar` columns (at least 1); always at least one line.
QStringList bungkusTeks(const QString& teks, int lebar);
// The number in Indonesian words, lower case; "" for 0.
QString terbilang(qint64 n);
// "Terbilang: Seratus lima puluh ribu rupiah"; 0 reads "Nol".
QString formatTerbilang(qint64 n);
// "5 Mei 2025 09:07".
QString tanggalWaktuWeb(const QDateTime& waktu);
// "Tunai", "QRIS", "Kartu Debit/Kredit", "Transfer Bank", "Tempo/Piutang".
QString labelMetode(MetodeBayar metode);

} // namespace struk
