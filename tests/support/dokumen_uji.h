#pragma once
// Sample records for the office-document tests: an expense, a stock
// transfer, a closed shift and a purchase order, with a small shop.
#include "data/pembelian.h"
#include "data/pengeluaran.h"
#include "data/shift.h"
#include "data/transfer_stok.h"
#include "print/dm_teks.h"

#include <QCoreApplication>
#include <QDir>

namespace dokumen_uji {

inline const QString toko = QStringLiteral("Bengkel Maju");
inline const QString alamat = QStringLiteral("Jl. Merdeka 10, Bandung");
inline const QString telepon = QStringLiteral("022-123456");

// Expense 7: 150.000 for electricity from the shop's cash.
inline PengeluaranRuvo pengeluaran()
{
    PengeluaranRuvo p;
    p.id = 7;
    p.jumlah = 150000;
    p.tanggal = QDateTime(QDate(2025, 5, 5), QTime(9, 7));
    p.kategori = QStringLiteral("Listrik");
    p.keterangan = QStringLiteral("Token listrik bulan Mei");
    p.oleh = QStringLiteral("Rina");
    p.akunId = 1;
    p.akun = QStringLiteral("Kas Toko");
    p.dicatat = QDateTime(QDate(2025, 5, 5), QTime(9, 10));
    return p;
}

// A transfer of two parts, 5 units, from Pusat to Depok.
inline DetailTransferStok transfer()
{
    DetailTransferStok t;
    t.kode = QStringLiteral("TS-2505-0003");
    t.dariCabang = QStringLiteral("Pusat");
    t.keCabang = QStringLiteral("Depok");
    t.dibuatOleh = QStringLiteral("Rina");
    t.dibuat = QDateTime(QDate(2025, 5, 5), QTime(9, 7));
    t.baris = {BarisTransfer{2, QStringLiteral("OLI-10W30"), QStringLiteral("Oli Mesin 10W-30")},
               BarisTransfer{3, QString(), QStringLiteral("Busi")}};
    return t;
}

// A shift opened with 200.000 that sold 150.000 cash and 50.000 QRIS and
// paid 30.000 out; counted exactly.
inline RingkasanShift ringkasanShift()
{
    RingkasanShift r;
    r.alamatToko = alamat;
    r.namaToko = toko;
    r.teleponToko = telepon;
    r.namaKasir = QStringLiteral("Rina");
    r.ditutup = QDateTime(QDate(2025, 5, 5), QTime(17, 0));
    r.shift.kasAwal = 200000;
    r.shift.jumlahNota = 12;
    r.shift.dibuka = QDateTime(QDate(2025, 5, 5), QTime(8, 0));
    r.shift.perMetode = {
        {QStringLiteral("cash"), 150000}, {QStringLiteral("qris"), 50000}, {QStringLiteral("card"), 0}};
    r.shift.pengeluaranTunai = 30000;
    r.kasFisik = r.shift.kasDiharapkan();
    return r;
}

inline BarisPo barisPo(const QString& nama, qint64 qty, qint64 harga)
{
    BarisPo b;
    b.nama = nama;
    b.sku = QStringLiteral("SKU-") + nama.left(3).toUpper();
    b.qty = qty;
    b.satuan = QStringLiteral("pcs");
    b.hargaBeli = harga;
    b.totalBaris = qty * harga;
    return b;
}

// An order of 1.000.000 with 10 % discount and 11 % tax.
inline DetailPo po()
{
    DetailPo d;
    d.kode = QStringLiteral("PO-2505-0001");
    d.namaPemasok = QStringLiteral("CV Sumber Makmur");
    d.teleponPemasok = QStringLiteral("0811-222-333");
    d.cabang = QStringLiteral("Pusat");
    d.oleh = QStringLiteral("Budi");
    d.metode = QStringLiteral("Transfer");
    d.dibuat = QDateTime(QDate(2025, 5, 5), QTime(9, 7));
    d.diskonPersen = 10;
    d.pajakPersen = 11;
    d.baris = {barisPo(QStringLiteral("Oli Mesin"), 10, 50000),
               barisPo(QStringLiteral("Kampas Rem"), 10, 50000)};
    return d;
}

// The printed text of dot-matrix lines, one string per line.
inline QStringList teks(const QList<BarisDm>& daftar)
{
    QStringList out;
    for (const BarisDm& b : daftar) {
        QString s;
        for (const PotongDm& p : b.potong)
            s += p.teks;
        out << s;
    }
    return out;
}

// The first line that starts with the text, or an empty text.
inline QString baris(const QStringList& b, const QString& awal)
{
    for (const QString& s : b)
        if (s.startsWith(awal))
            return s;
    return {};
}

} // namespace dokumen_uji

namespace dokumen_uji {

// Saves a picture (a rendered page) for review in tangkapan/ beside the test.
template <typename Gambar> inline bool simpanTangkapan(const Gambar& gambar, const QString& nama)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.mkpath(QStringLiteral("tangkapan"));
    return gambar.save(folder.filePath(QStringLiteral("tangkapan/") + nama + QStringLiteral(".png")));
}

} // namespace dokumen_uji
