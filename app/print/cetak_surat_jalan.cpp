/*
 * Lays out a stock transfer's delivery note as monospace lines: header, number, date and branches,
 * one block per item, a TOTAL line, the sender when staff names are on, and signatures.
 * barisBarang and barisTotal fit the item and total lines to the paper.
 */
#include "print/cetak_surat_jalan.h"

#include "print/struk_teks.h"
#include "print/susun_teks.h"

namespace cetak_surat_jalan {

QString waktuSuratJalan(const std::optional<QDateTime>& waktu)
{
    return waktu ? struk::tanggalWaktuWeb(*waktu) : QStringLiteral("-");
}

QString ringkasan(const DetailTransferStok& t)
{
    // Three item lines holding 12 units give "3 jenis / 12 unit".
    return QStringLiteral("%1 jenis / %2 unit").arg(t.baris.size()).arg(t.totalQty());
}

namespace {

QStringList barisBarang(const BarisTransfer& b, int kolom)
{
    const QString q = QStringLiteral("x") + QString::number(b.qty);
    // At 32 columns quantity 12 gives "x12" and 28 columns for the name; its last line is padded
    // to 29, so the quantity ends at column 32. With under 8 columns left, the name takes the full
    // width and the quantity gets a right-aligned line of its own.
    const int ruang = kolom - static_cast<int>(q.size()) - 1;
    QStringList out;
    if (ruang >= 8) {
        out = struk::bungkusTeks(b.nama, ruang);
        out.last() = out.last().leftJustified(kolom - q.size()) + q;
    } else {
        out = struk::bungkusTeks(b.nama, kolom);
        out << q.rightJustified(kolom);
    }
    if (!b.sku.isEmpty())
        out << susun_teks::gantung(QStringLiteral("  "), b.sku, kolom);
    return out;
}

// "TOTAL" and the summary on one line when both fit with a blank between;
// else "TOTAL" alone and the summary right-aligned below, wrapped when it is
// wider than the paper.
QStringList barisTotal(const QString& ringkas, int kolom)
{
    const QString label = QStringLiteral("TOTAL");
    // At 32 columns "TOTAL" and a 17-character summary fit, so TOTAL is padded to 15 columns
    // before the summary.
    if (label.size() + 1 + ringkas.size() <= kolom)
        return {label.leftJustified(kolom - ringkas.size()) + ringkas};
    return QStringList{label} << struk::bungkusKanan(ringkas, kolom);
}

} // namespace

QStringList susunSuratJalan(const DetailTransferStok& t, const QString& alamat, int kolom,
                            const QString& namaToko, const QString& telepon, const IsiDokumen& isi)
{
    using susun_teks::isian;
    using susun_teks::tengah;
    const QString garis(kolom, QLatin1Char('-'));
    const QString ganda(kolom, QLatin1Char('='));

    QStringList b =
        susun_teks::kop(namaToko, alamat, telepon, QStringLiteral("SURAT JALAN TRANSFER"), kolom, isi);
    b << isian(QStringLiteral("No."), t.kode, kolom)
      << isian(QStringLiteral("Tanggal"), waktuSuratJalan(t.dibuat), kolom)
      << isian(QStringLiteral("Dari cabang"), t.dariCabang, kolom)
      << isian(QStringLiteral("Ke cabang"), t.keCabang, kolom);
    b << garis;
    for (const BarisTransfer& barang : t.baris)
        b << barisBarang(barang, kolom);
    b << ganda << barisTotal(ringkasan(t), kolom) << ganda;
    // A missing or blank creator leaves out the sender line.
    const QString pengirim = t.dibuatOleh.value_or(QString()).trimmed();
    if (isi.staf && !pengirim.isEmpty())
        b << isian(QStringLiteral("Dikirim oleh"), pengirim, kolom);
    b << QString();
    if (isi.ttd)
        b << susun_teks::ttd(
            {QStringLiteral("Pengirim"), QStringLiteral("Pembawa"), QStringLiteral("Penerima")}, kolom);
    b << tengah(QStringLiteral("Dicetak dari OvraPOS"), kolom);
    return b;
}

} // namespace cetak_surat_jalan
