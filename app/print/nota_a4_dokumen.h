#pragma once
// Pieces shared by the A4 office documents (cash-out voucher, delivery
// note, purchase order): the letterhead row, the ink rule under it, the
// signature area and the print line at the foot.
#include "print/pdf/elemen.h"
#include "data/atur_cetak.h"

#include <QPair>

namespace nota_a4 {

// Address and phone, the blank ones left out, joined by " · "; empty
// without the address switch.
QString kontakToko(const QString& alamat, const QString& telepon, const IsiDokumen& isi);
// Logo box (with the logo switch), shop name and contact line on the left;
// the title and the document's subtitle aligned right.
pdf::Elemen kopDokumen(const QString& namaToko, const QString& kontak, const QString& judul,
                        const QString& subjudul, const IsiDokumen& isi);
// 13.5 points, an ink rule 1.5 high, 12 points.
QList<pdf::Elemen> garisKop();
// Equal signature columns 13.5 apart: caption, room to sign `ruang` points
// high, a rule and the name in bold.
pdf::Elemen barisTtd(const QList<QPair<QString, QString>>& kolom, double ruang);
// The area under a thin grey rule; empty content leaves only the rule.
pdf::Elemen areaTtd(pdf::Elemen isi);
// "<kode> · dicetak dari OvraPOS · <now>" in small grey.
pdf::Elemen barisDicetak(const QString& kode);

} // namespace nota_a4
