#pragma once
// What a note or an estimate says on dot-matrix paper, in the same words
// whether it goes out as ESC/P text or as a dot-matrix PDF: the data pairs,
// the item groups with their cell texts, the totals and payment rows, the
// text beside them and the footer lines. Amounts are grouped without "Rp".
#include "data/struk.h"
#include "data/atur_cetak.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace isi_nota_dm {

using Pasangan = QPair<QString, QString>;

struct Item {
    QString no;  // "01", "02", ...
    QString nama;
    QString qty;  // empty for a service
    QString harga;
    QString jumlah;
    std::optional<QString> labelDiskon;
};

struct Grup {
    QString nama;  // empty when the note has only this group
    QList<Item> item;
};

// "ESTIMASI BIAYA" or "NOTA SERVIS".
QString judul(bool estimasi);
// The data pairs under the heading, in order.
QList<Pasangan> pasanganData(const DataStruk& d, const PengaturanCetak& atur, bool estimasi);
// Whether the vehicle stands on a line of its own under the data pairs.
bool kendaraanSendiri(const DataStruk& d, const PengaturanCetak& atur);
// Services first, then parts and materials; numbered across both.
QList<Grup> grup(const DataStruk& d);
// The rows above the total: subtotals, discounts, tax.
QList<Pasangan> barisTotal(const DataStruk& d, bool estimasi);
// The payment rows of a note; none for an estimate.
QList<Pasangan> barisBayar(const DataStruk& d, bool estimasi);
// The amount in words, after the disclaimer on an estimate.
QString teksKiri(const DataStruk& d, bool estimasi);
// The shop's footer lines and the number line.
QStringList barisKaki(const DataStruk& d);
// The first signature caption (without comma).
QString labelTtdPelanggan(bool estimasi);

} // namespace isi_nota_dm
