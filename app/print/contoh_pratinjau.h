#pragma once
// The sample documents of the print previews, one per document kind of the
// printer page, and the rules that fit a sample to a kind's working copy:
// the header fields and total rows left by the content switches, the table
// rows, the footer text and the names of the copies.
#include "data/aturan_printer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pratinjau {

struct Info {
    QString label;
    QString nilai;
    QString tag; // "", "staff" or "vehicle"
};

struct Catatan {
    QString label;
    QString teks;
};

struct Item {
    QString nama;
    double qty = 1;
    std::optional<qint64> harga;
};

struct Kelompok {
    QString judul;
    QList<Item> item;
};

struct Total {
    QString label;
    QString nilai;
    bool tebal = false;
    bool pajak = false;
};

struct Isi {
    QString judulThermal; // empty: no title line on the roll
    QString judul;
    QString nomor;
    QList<Info> info;
    QList<Catatan> catatan;
    QList<Kelompok> kelompok;
    QList<Total> total;
    QStringList ttd;
};

// The sample shop printed on every sheet.
struct Toko {
    QString nama;
    QString alamat;
    QString wa;
    QString npwp;
};
const Toko& toko();

// The sample of a kind's key (struk, wo, est, po, kk, sj); the estimate's
// for an unknown key.
const Isi& isiContoh(const QString& kunci);
// The names of the kind's copies, one per copy the page allows (three).
QStringList labelSalinan(const QString& kunci);

struct Saringan {
    QList<QPair<QString, QString>> info;
    QList<Total> total;
};
// The sample's header fields and total rows as the switches leave them.
Saringan saring(const QString& kunci, const printer_page::Atur& atur);

struct BarisDatar {
    QString no;
    QString teks;
    QString qty;
    QString harga;
    QString jumlah;
    bool kelompok = false;
};
// The table rows: a group row before each group when there are several.
QList<BarisDatar> barisDatar(const QString& kunci);

// struk and est: the shop's footer when not blank, else "Terima kasih.";
// other kinds: empty.
QString footerPratinjau(const QString& kunci, const std::optional<QString>& footerServer);

// The value of the first bold row as a whole number; 0 without one.
qint64 totalBesar(const QList<Total>& total);

} // namespace pratinjau
