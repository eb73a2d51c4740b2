/*
 * Produces the words of a note or an estimate for the dot-matrix layouts as plain strings and
 * label/value pairs, with no layout. Each function reads only the DataStruk and, where given, the
 * print settings. The text builder in dokumen_dm_teks.cpp calls them in page order.
 */
#include "print/isi_nota_dm.h"

#include "print/struk_teks.h"
#include "utils/format.h"
#include "utils/frt.h"

namespace isi_nota_dm {

namespace {

// An absent optional gives an empty string.
QString rapi(const std::optional<QString>& s) { return s ? s->trimmed() : QString(); }

// Deductions print as "-" followed by the grouped amount.
QString kurang(qint64 v) { return QLatin1Char('-') + format::angka(v); }

} // namespace

QString judul(bool estimasi)
{
    return estimasi ? QStringLiteral("ESTIMASI BIAYA") : QStringLiteral("NOTA SERVIS");
}

bool kendaraanSendiri(const DataStruk& d, const PengaturanCetak& atur)
{
    // This differs from the KENDARAAN condition in pasanganData only in dmPenuh, so the vehicle
    // lands in exactly one of the two places.
    return atur.dmPenuh && atur.isi.kendaraan && !rapi(d.unit).isEmpty();
}

QList<Pasangan> pasanganData(const DataStruk& d, const PengaturanCetak& atur, bool estimasi)
{
    QList<Pasangan> p;
    // A note always shows its number, even an empty one; an estimate shows it only when it is set.
    if (!estimasi)
        p << Pasangan{QStringLiteral("NO. NOTA"), d.noNota};
    else if (!d.noNota.isEmpty())
        p << Pasangan{QStringLiteral("NO. ESTIMASI"), d.noNota};
    p << Pasangan{QStringLiteral("TANGGAL"), struk::tanggalWaktuWeb(d.waktu)};
    QString pelanggan = d.namaPelanggan();
    // A customer type is appended as "name / type".
    if (const QString tipe = rapi(d.tipePelanggan); !tipe.isEmpty())
        pelanggan += QStringLiteral(" / ") + tipe;
    p << Pasangan{QStringLiteral("PELANGGAN"), pelanggan};
    if (atur.isi.staf)
        p << Pasangan{QStringLiteral("KASIR"), d.kasir};
    if (d.kodeWo)
        p << Pasangan{QStringLiteral("WORK ORDER"), *d.kodeWo};
    if (!atur.dmPenuh && atur.isi.kendaraan && !rapi(d.unit).isEmpty())
        p << Pasangan{QStringLiteral("KENDARAAN"), d.unitDenganKm()};
    return p;
}

QList<Grup> grup(const DataStruk& d)
{
    Grup jasa{QStringLiteral("JASA SERVIS"), {}};
    Grup part{QStringLiteral("SPAREPART & BAHAN"), {}};
    for (const BarisStruk& b : d.baris) {
        Item i;
        i.nama = b.nama;
        i.qty = b.jasa ? QString() : frt::qtyTeks(b.qty);
        // A service row shows its line total as its price, since it has no quantity.
        i.harga = format::angka(b.jasa ? b.jumlah : b.harga);
        i.jumlah = format::angka(b.jumlah);
        i.labelDiskon = b.labelDiskon;
        (b.jasa ? jasa : part).item.push_back(i);
    }
    QList<Grup> hasil;
    for (Grup* g : {&jasa, &part})
        if (!g->item.isEmpty())
            hasil.push_back(*g);
    // When only one group has items, its name is cleared so that no heading is printed.
    if (hasil.size() == 1)
        hasil.first().nama.clear();
    // Numbering runs after empty groups are dropped, so it has no gaps.
    int no = 0;
    for (Grup& g : hasil)
        for (Item& i : g.item)
            i.no = QString::number(++no).rightJustified(2, QLatin1Char('0'));
    return hasil;
}

QList<Pasangan> barisTotal(const DataStruk& d, bool estimasi)
{
    QList<Pasangan> r{{QStringLiteral("JASA SERVIS"), format::angka(d.subtotalJasa)},
                      {QStringLiteral("SPAREPART & BAHAN"), format::angka(d.subtotalPart)}};
    if (d.diskonOtomatis > 0) {
        QString label = QStringLiteral("DISKON OTOMATIS");
        if (const QString tipe = rapi(d.tipePelanggan); !tipe.isEmpty())
            label += QStringLiteral(" (") + tipe + QLatin1Char(')');
        r << Pasangan{label, kurang(d.diskonOtomatis)};
    }
    for (const auto& [label, jumlah] : d.barisDiskonManual())
        r << Pasangan{label.toUpper(), kurang(jumlah)};
    if (!d.sembunyikanPpn(estimasi))
        r << Pasangan{QStringLiteral("PPN ") + format::persenTeks(d.persenPpn), format::angka(d.ppn)};
    return r;
}

QList<Pasangan> barisBayar(const DataStruk& d, bool estimasi)
{
    if (estimasi)
        return {};
    QList<Pasangan> r;
    if (d.uangMuka > 0)
        r << Pasangan{QStringLiteral("UANG MUKA"), kurang(d.uangMuka)};
    // A settled down payment shows the down payment, or the total when the down payment is below
    // 1.
    if (d.lunasUangMuka) {
        r << Pasangan{QStringLiteral("DIBAYAR UANG MUKA"), format::angka(d.uangMuka < 1 ? d.total : d.uangMuka)};
    } else if (!d.bayarCampuran.isEmpty()) {
        // Mixed payments list each part under its own label, with change only when it is positive.
        for (const BayarCampuranStruk& b : d.bayarCampuran)
            r << Pasangan{b.label.toUpper(), format::angka(b.jumlah)};
        if (d.kembali > 0)
            r << Pasangan{QStringLiteral("KEMBALI"), format::angka(d.kembali)};
    } else if (d.metode == MetodeBayar::tunai) {
        r << Pasangan{QStringLiteral("TUNAI"), format::angka(d.dibayar)}
          << Pasangan{QStringLiteral("KEMBALI"), format::angka(d.kembali)};
    } else {
        QString label = struk::labelMetode(d.metode);
        if (!d.detailMetode.isEmpty())
            label += QStringLiteral(" (") + d.detailMetode + QLatin1Char(')');
        // Any other method shows the total minus the down payment: a total of 500000 with 200000
        // down shows 300000.
        r << Pasangan{label.toUpper(), format::angka(d.total - d.uangMuka)};
    }
    return r;
}

QString teksKiri(const DataStruk& d, bool estimasi)
{
    const QString kata = struk::formatTerbilang(d.total);
    if (!estimasi)
        return kata;
    // On an estimate, the disclaimer comes before the amount in words, on its own line.
    return QStringLiteral("Estimasi ini bukan nota dan bukan bukti pembayaran. "
                          "Harga dan jumlah dapat berubah mengikuti pekerjaan.\n")
        + kata;
}

QStringList barisKaki(const DataStruk& d)
{
    QStringList r;
    // Footer lines are trimmed, and blank ones are dropped.
    for (const QString& s : d.footer.split(QLatin1Char('\n')))
        if (const QString t = s.trimmed(); !t.isEmpty())
            r << t;
    // The number line is added only when a number exists.
    if (!d.noNota.isEmpty())
        r << d.noNota + QStringLiteral(" · OvraPOS");
    return r;
}

QString labelTtdPelanggan(bool estimasi)
{
    return estimasi ? QStringLiteral("Disetujui pelanggan") : QStringLiteral("Pelanggan");
}

} // namespace isi_nota_dm
