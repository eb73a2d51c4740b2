#pragma once
// Recurring blocks of the monospace documents printed on receipt and A5
// paper (vouchers, delivery notes): centred text, label/value fields and
// signature places.
#include "data/atur_cetak.h"

#include <QString>
#include <QStringList>

namespace susun_teks {

// The text wrapped at `kolom`, each line centred (nothing added on the right).
QStringList tengah(const QString& teks, int kolom);
// The head of a document: the shop name in upper case, with the address
// switch its address and phone (those not blank), each centred; then the
// title centred between two rules.
QStringList kop(const QString& namaToko, const QString& alamat, const QString& telepon, const QString& judul,
                int kolom, const IsiDokumen& isi);
// "Label       : value": the label padded to 12, the value ("-" when empty)
// wrapped in the rest and indented under itself; with less than 8 columns
// left the label stands alone and the value wraps at the full width.
QStringList isian(const QString& label, const QString& nilai, int kolom);
// The head, then the value wrapped in the rest of the line and indented
// under itself; with less than 8 columns left the head (trimmed) stands
// alone and the value wraps at the full width.
QStringList gantung(const QString& kepala, const QString& nilai, int kolom);
// Signature places. Below 60 columns stacked: per label "Label:", two blank
// lines, a bracket of 28 dots and a blank line; from 60 columns side by side
// in columns of kolom / 3 with brackets of kolom / 3 - 6 dots.
QStringList ttd(const QStringList& label, int kolom);

} // namespace susun_teks
