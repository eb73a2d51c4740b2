#pragma once
// Raw printer access: one spool job of raw bytes, the two senders of the
// system's spooler, and the ESC/POS bytes of thermal text. The print
// pipeline reaches the senders through the printing platform
// (PlatformCetak), which tests replace.
#include "services/pengaturan_cetak.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace printer_mentah {

// The senders: (printer name, bytes) → none when sent, else the error text.
// Documents (dot-matrix text, thermal text, raw labels).
QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString printer, QByteArray data);
// The cut and drawer commands that follow PDF copies on thermal printers.
QCoro::Task<std::optional<QString>> kirimMentahPrinter(QString printer, QByteArray data);

// One raw spool job; never throws. Empty bytes answer none at once.
QCoro::Task<std::optional<QString>> kirimRaw(QString printer, QByteArray data, QString namaJob, QString tujuan);

// The ESC/POS job of thermal text, every copy included.
QByteArray byteThermal(const QStringList& baris, const PengaturanCetak& atur, JenisCetak jenis);
// The drawer pulse and cut that follow one copy on a thermal printer.
QByteArray perintahTambahan(const PengaturanCetak& atur, JenisCetak jenis, bool salinanPertama);

} // namespace printer_mentah
