#pragma once
// Sample notes and estimates for the layout tests, and the print settings
// of one kind set for a test.
#include "data/struk.h"
#include "services/pengaturan_cetak.h"

#include <functional>

namespace struk_uji {

inline BarisStruk part(const QString& nama, double qty, qint64 harga)
{
    return BarisStruk{nama, false, qty, harga, static_cast<qint64>(qty * harga), std::nullopt};
}

inline BarisStruk jasa(const QString& nama, qint64 jumlah)
{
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
    d.subtotalPart = 125000;
    d.total = 125000;
    d.dibayar = 150000;
    d.kembali = 25000;
    return d;
}

// The settings of one kind changed for a test.
inline void atur(JenisCetak jenis, const std::function<void(PengaturanCetak&)>& ubah)
{
    auto peta = pengaturan_cetak::pengaturanCetak().nilai();
    PengaturanCetak a = PengaturanCetak::bawaan(jenis);
    ubah(a);
    peta[jenis] = a;
    pengaturan_cetak::pengaturanCetak().atur(peta);
}

} // namespace struk_uji
