#pragma once
// The cash-out voucher's number and date texts, and the voucher as
// monospace text lines for receipt and A5 paper.
#include "data/atur_cetak.h"
#include "data/pengeluaran.h"

#include <QStringList>

namespace cetak_kas_keluar {

// "KK-" and the id padded to at least 4 digits: KK-0012, KK-12345.
QString kodeKasKeluar(qint64 id);
// "5 Mei 2025": the day of the date, without the time.
QString tanggalBukti(const QDateTime& tanggal);
// The account paid from, or "Otomatis sistem" for a system-made expense.
QString dibayarDari(const PengeluaranRuvo& p);

// The voucher in `kolom` columns; `terbilang` adds the amount in words.
QStringList susunBuktiKasKeluar(const PengeluaranRuvo& p, const QString& alamat, int kolom,
                                const QString& namaToko, const QString& telepon, bool terbilang,
                                const IsiDokumen& isi);

} // namespace cetak_kas_keluar
