/*
 * Builds fixed receipt data for the layout tests. part and jasa make single lines; nota gives a
 * short cash note, and lengkap gives one that fills every optional field, with totals that add up.
 * atur swaps in the print settings of one kind for a test. DataStruk is registered so that it can
 * serve as a data-driven test column.
 */
#pragma once
// Sample notes and estimates for the layout tests, and the print settings
// of one kind set for a test.
#include "data/struk.h"
#include "services/pengaturan_cetak.h"

#include <QMetaType>

#include <functional>

namespace struk_uji {

inline BarisStruk part(const QString& nama, double qty, qint64 harga)
{
    // The line total is qty times harga, truncated to a whole amount: 0.5 × 25000 gives 12500, and
    // 1.5 × 333 gives 499.
    return BarisStruk{nama, false, qty, harga, static_cast<qint64>(qty * harga), std::nullopt};
}

inline BarisStruk jasa(const QString& nama, qint64 jumlah)
{
    // A service line is always one unit, and both its price and its total are jumlah.
    return BarisStruk{nama, true, 1, jumlah, jumlah, std::nullopt};
}

// A cash note for two parts, paid with 150.000.
inline DataStruk nota()
{
    DataStruk d;
    d.namaToko = QStringLiteral("Bengkel Maju");
    d.alamatToko = QStringLiteral("Jl. Merdeka 10, Bandung");
    d.teleponToko = QStringLiteral("022-123456");
    d.noNota = QStringLiteral("NS-0001");
    d.waktu = QDateTime(QDate(2025, 5, 5), QTime(9, 7));
    d.kasir = QStringLiteral("Rina");
    d.pelanggan = QStringLiteral("Budi");
    d.baris = {part(QStringLiteral("Oli Mesin"), 2, 50000), part(QStringLiteral("Busi"), 1, 25000)};
    // 2 × 50000 plus 25000 makes 125000; paying 150000 leaves 25000 back.
    d.subtotalPart = 125000;
    d.total = 125000;
    d.dibayar = 150000;
    d.kembali = 25000;
    return d;
}

// A note with everything a receipt can show: services and parts, line and
// note discounts, tax, a deposit, a mixed payment and a long name.
inline DataStruk lengkap()
{
    DataStruk d;
    d.namaToko = QStringLiteral("Bengkel Maju Jaya");
    d.alamatToko = QStringLiteral("Jl. Sudirman No. 10, Bandung");
    d.teleponToko = QStringLiteral("022-123456");
    d.npwp = QStringLiteral("01.234.567.8-901.000");
    // The middle footer line holds only spaces.
    d.footer = QStringLiteral("Terima kasih atas kunjungan Anda\n  \nGaransi servis 7 hari");
    d.noNota = QStringLiteral("INV-2505-0001");
    d.kodeWo = QStringLiteral("WO-0042");
    d.waktu = QDateTime(QDate(2025, 5, 5), QTime(9, 7));
    d.kasir = QStringLiteral("Ani");
    d.pelanggan = QStringLiteral("Budi Santoso");
    d.tipePelanggan = QStringLiteral("Member");
    d.unit = QStringLiteral("Honda Vario 125 · D 1234 AB");
    d.plat = QStringLiteral("D 1234 AB");
    d.km = 12500;
    d.baris = {
        BarisStruk{QStringLiteral("Servis besar injeksi dan pembersihan throttle body"), true, 1, 150000, 135000,
                   QStringLiteral("Diskon 10%")},
        BarisStruk{QStringLiteral("Oli Mesin Federal Ultratec 10W-30 0,8 L"), false, 2, 55000, 110000, std::nullopt},
        BarisStruk{QStringLiteral("Ganti oli"), true, 1, 25000, 25000, std::nullopt},
        BarisStruk{QStringLiteral("Kampas rem"), false, 1, 45000, 40000, QStringLiteral("Diskon Rp 5.000")},
    };
    // These are line totals after their own discounts: jasa is 135000 + 25000 = 160000, and parts
    // are 110000 + 40000 = 150000.
    d.subtotalJasa = 160000;
    d.subtotalPart = 150000;
    d.diskonOtomatis = 10000;
    d.diskonManual = 15000;
    d.alasanDiskon = QStringLiteral("Langganan");
    d.cakupanDiskon = QStringLiteral("jasa");
    // 160000 + 150000 − 10000 − 15000 = 285000, and 11% of that is 31350, so the total is 316350.
    d.ppn = 31350;
    d.persenPpn = 11;
    d.total = 316350;
    d.uangMuka = 50000;
    d.metode = MetodeBayar::tunai;
    d.dibayar = 200000;
    // The two payments add up to 266350, which is the total less the 50000 deposit.
    d.bayarCampuran = {BayarCampuranStruk{200000, QStringLiteral("Tunai")},
                       BayarCampuranStruk{66350, QStringLiteral("QRIS (BCA)")}};
    d.catatanServis = {QStringLiteral("Ganti kampas rem depan dalam 1.000 km lagi"), QStringLiteral("Cek tekanan ban")};
    return d;
}

// The settings of one kind changed for a test.
inline void atur(JenisCetak jenis, const std::function<void(PengaturanCetak&)>& ubah)
{
    // The kind starts from its defaults, not from its current settings, so earlier changes to that
    // kind are dropped; the other kinds in the map stay as they were.
    auto peta = pengaturan_cetak::pengaturanCetak().nilai();
    PengaturanCetak a = PengaturanCetak::bawaan(jenis);
    ubah(a);
    peta[jenis] = a;
    pengaturan_cetak::pengaturanCetak().atur(peta);
}

} // namespace struk_uji

Q_DECLARE_METATYPE(DataStruk)
