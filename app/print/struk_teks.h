#pragma once
// Small texts shared by the receipt and the note layouts: word wrap, the
// amount in Indonesian words, the short date and time (payment-method labels
// are with the receipt record, data/struk.h).
#include "data/atur_cetak.h"
#include "data/kasir.h"
#include "data/struk.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace struk {

// The receipt (or, with estimasi, the estimate) as monospace lines for
// `kolom` columns with the given content switches; `lebar` adds the amount
// in words under the total.
QStringList susunStruk(const DataStruk& data, const IsiDokumen& isi, int kolom, bool lebar, bool estimasi = false);
// One row: the label on the left, the value right-aligned in `kolom` columns.
// A value too wide to share a line with its label stands on the lines under
// it, wrapped at `kolom` when it is wider than that.
QStringList kolomBungkus(const QString& label, const QString& nilai, int kolom);

// Word wrap at `lebar` columns (at least 1); always at least one line.
QStringList bungkusTeks(const QString& teks, int lebar);
// Word wrap at `lebar` columns, every line right-aligned to `lebar`.
QStringList bungkusKanan(const QString& teks, int lebar);
// The number in Indonesian words, lower case; "" for 0.
QString terbilang(qint64 n);
// "Terbilang: Seratus lima puluh ribu rupiah"; 0 reads "Nol".
QString formatTerbilang(qint64 n);
// "5 Mei 2025 09:07".
QString tanggalWaktuWeb(const QDateTime& waktu);

} // namespace struk
