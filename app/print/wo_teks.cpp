/*
 * Lays out a work order as monospace lines for a given column count. Local lambdas all append to
 * the one output list. tengah centres wrapped text. kolom sets a label and value on one line, or
 * puts the value indented below. daftar puts a tick box before each wrapped item. Sections come in
 * a fixed order: letterhead, data, complaint, jobs, parts and optional signatures. The content
 * switches drop the address, vehicle, mechanic and signature parts.
 */
#include "print/wo_teks.h"

#include "print/struk_teks.h"
#include "utils/format.h"
#include "utils/frt.h"

namespace cetak_wo {

QStringList susunWoTeks(const WoRuvo& wo, const QString& alamatToko, int k, const QString& namaToko,
                        const QString& teleponToko, const PengaturanCetak& atur)
{
    // Widths below 8 are raised to 8, which keeps the k - 4 and k - 2 wrap widths positive.
    k = std::max(k, 8);
    const IsiDokumen& isi = atur.isi;
    QStringList out;
    const auto spasi = [](qsizetype n) { return QString(std::max<qsizetype>(n, 0), QLatin1Char(' ')); };
    const auto tengah = [&](const QString& teks) {
        for (const QString& b : struk::bungkusTeks(teks, k))
            out << spasi((k - b.size()) / 2) + b;
    };
    const auto kolom = [&](const QString& label, const QString& nilai) {
        const QString v = nilai.isEmpty() ? QStringLiteral("-") : nilai;
        // Label and value share a line when at least one space fits between them. At k = 32, "No.
        // WO" (6) and a 10-character code leave 16 spaces. Otherwise the value wraps two columns
        // narrower and is indented by two.
        if (label.size() + v.size() <= k - 1) {
            out << label + spasi(k - label.size() - v.size()) + v;
            return;
        }
        out << label;
        for (const QString& b : struk::bungkusTeks(v, k - 2))
            out << QStringLiteral("  ") + b;
    };
    const auto daftar = [&](const QString& teks, bool centang) {
        // Items wrap at k - 4, leaving room for the four-character box, and their further lines
        // are indented by four.
        const QStringList b = struk::bungkusTeks(teks, k - 4);
        out << (centang ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + b.first();
        for (qsizetype i = 1; i < b.size(); ++i)
            out << QStringLiteral("    ") + b.at(i);
    };
    const QString garis(k, QLatin1Char('-'));

    // A blank shop name is skipped; unlike the address and phone, it needs no switch.
    if (!namaToko.trimmed().isEmpty())
        tengah(namaToko.toUpper());
    if (isi.alamat) {
        if (!alamatToko.trimmed().isEmpty())
            tengah(alamatToko);
        if (!teleponToko.trimmed().isEmpty())
            tengah(teleponToko);
    }
    tengah(QStringLiteral("PERINTAH KERJA"));
    out << garis;

    kolom(QStringLiteral("No. WO"), wo.kode);
    kolom(QStringLiteral("Masuk"), struk::tanggalWaktuWeb(wo.masuk));
    if (isi.kendaraan) {
        kolom(QStringLiteral("No. Polisi"), wo.plat);
        kolom(QStringLiteral("Kendaraan"), wo.kendaraan);
        if (wo.odometer)
            kolom(QStringLiteral("Kilometer"), format::angka(*wo.odometer));
    }
    kolom(QStringLiteral("Pelanggan"), wo.pelanggan);
    if (!wo.hpPelanggan.isEmpty())
        kolom(QStringLiteral("Telepon"), wo.hpPelanggan);
    if (isi.staf)
        kolom(QStringLiteral("Mekanik"), wo.mekanikNama.value_or(QString()));

    out << garis << QStringLiteral("KELUHAN");
    out << struk::bungkusTeks(wo.keluhan.isEmpty() ? QStringLiteral("-") : wo.keluhan, k);

    out << garis << QStringLiteral("PEKERJAAN");
    const QList<ItemWoRuvo> jasa = wo.pekerjaan();
    // An empty section prints "-", so its heading never stands bare.
    if (jasa.isEmpty())
        out << QStringLiteral("-");
    for (const ItemWoRuvo& i : jasa)
        daftar(i.nama, i.selesai);

    out << garis << QStringLiteral("SPAREPART");
    const QList<ItemWoRuvo> part = wo.part();
    if (part.isEmpty())
        out << QStringLiteral("-");
    for (const ItemWoRuvo& i : part)
        daftar(frt::qtyTeks(i.qty) + QStringLiteral(" x ") + i.nama, false);
    out << garis;

    if (isi.ttd) {
        // The two signature lines split the width left after a four-space gap: at k = 32 each is
        // 14 underscores.
        const int c = (k - 4) / 2;
        out << QString() << QString() << QStringLiteral("Pelanggan").leftJustified(c) + spasi(4) + QStringLiteral("Mekanik")
            << QString() << QString() << QString(c, QLatin1Char('_')) + spasi(4) + QString(c, QLatin1Char('_'));
    }
    return out;
}

} // namespace cetak_wo
