#pragma once
// The delivery note of a stock transfer: its date and summary texts, and
// the note as monospace text lines for receipt and A5 paper.
#include "data/atur_cetak.h"
#include "data/transfer_stok.h"

#include <QStringList>

namespace cetak_surat_jalan {

// "-" without a time, else "5 Mei 2025 09:07".
QString waktuSuratJalan(const std::optional<QDateTime>& waktu);
// "3 jenis / 12 unit".
QString ringkasan(const DetailTransferStok& t);

// The note in `kolom` columns; no line is wider than `kolom`.
QStringList susunSuratJalan(const DetailTransferStok& t, const QString& alamat, int kolom,
                            const QString& namaToko, const QString& telepon, const IsiDokumen& isi);

} // namespace cetak_surat_jalan
