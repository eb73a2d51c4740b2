// The receipt and the estimate as monospace text lines.
#include "print/struk_teks.h"

#include "utils/format.h"
#include "utils/frt.h"

namespace struk {
namespace {

// A shorthand for format::rp inside this layout.
QString rp(qint64 n) { return format::rp(n); }

// The layout's lines for one paper width.
class Susun {
public:
    // Susun collects the receipt lines in order, and each wrap and rule uses the paper width given
    // here.
    explicit Susun(int kolom) : _kolom(kolom) {}

    void garis() { _baris << QString(_kolom, QLatin1Char('-')); }
    void garisGanda() { _baris << QString(_kolom, QLatin1Char('=')); }
    void tengah(const QString& teks)
    {
        for (const QString& b : bungkusTeks(teks, _kolom))
            _baris << QString((_kolom - static_cast<int>(b.size())) / 2, QLatin1Char(' ')) + b;
    }
    void kolomNilai(const QString& label, const QString& nilai) { _baris << kolomBungkus(label, nilai, _kolom); }
    // A width of 0 or less wraps at the full paper width.
    void bungkus(const QString& teks, int lebar = 0) { _baris << bungkusTeks(teks, lebar > 0 ? lebar : _kolom); }
    void polos(const QString& teks) { _baris << teks; }
    int kolom() const { return _kolom; }
    QStringList hasil() const { return _baris; }

private:
    int _kolom;
    QStringList _baris;
};

void barisItem(Susun& s, const BarisStruk& b)
{
    // A service line puts its name and amount on one row, with no "qty x price". A goods line
    // prints its name, then any discount label, then "qty x price" beside the amount.
    if (b.jasa) {
        s.kolomNilai(b.nama, rp(b.jumlah));
        if (b.labelDiskon)
            s.bungkus(*b.labelDiskon);
        return;
    }
    s.bungkus(b.nama);
    if (b.labelDiskon)
        s.bungkus(*b.labelDiskon);
    s.kolomNilai(frt::qtyTeks(b.qty) + QStringLiteral(" x ") + rp(b.harga), rp(b.jumlah));
}

void kaki(Susun& s, const QString& footer)
{
    // The footer is split at line breaks, each part is trimmed, and blank parts are dropped.
    for (const QString& bagian : footer.split(QLatin1Char('\n'))) {
        const QString t = bagian.trimmed();
        if (!t.isEmpty())
            s.bungkus(t);
    }
}

void pembayaran(Susun& s, const DataStruk& d)
{
    if (d.lunasUangMuka) {
        // Shows the down payment when it is at least 1, and otherwise the total.
        s.kolomNilai(QStringLiteral("Dibayar uang muka"), rp(d.uangMuka >= 1 ? d.uangMuka : d.total));
    } else if (!d.bayarCampuran.isEmpty()) {
        // A split payment lists each part, and the change prints only when it is positive. Cash
        // always prints both paid and change, even at 0. Any other method prints its label, with
        // detail in brackets, and the total minus the down payment.
        for (const auto& b : d.bayarCampuran)
            s.kolomNilai(b.label, rp(b.jumlah));
        if (d.kembali > 0)
            s.kolomNilai(QStringLiteral("Kembali"), rp(d.kembali));
    } else if (d.metode == MetodeBayar::tunai) {
        s.kolomNilai(QStringLiteral("Tunai"), rp(d.dibayar));
        s.kolomNilai(QStringLiteral("Kembali"), rp(d.kembali));
    } else {
        QString label = labelMetode(d.metode);
        if (!d.detailMetode.isEmpty())
            label += QStringLiteral(" (") + d.detailMetode + QLatin1Char(')');
        s.kolomNilai(label, rp(d.total - d.uangMuka));
    }
}

} // namespace

QStringList susunStruk(const DataStruk& d, const IsiDokumen& isi, int kolom, bool lebar, bool estimasi)
{
    Susun s(kolom);

    s.tengah(d.namaToko.toUpper());
    if (isi.alamat && !d.alamatToko.trimmed().isEmpty())
        s.tengah(d.alamatToko);
    QStringList kontak;
    if (isi.alamat && !d.teleponToko.trimmed().isEmpty())
        kontak << d.teleponToko.trimmed();
    if (isi.npwp && !d.npwp.trimmed().isEmpty())
        kontak << QStringLiteral("NPWP ") + d.npwp.trimmed();
    if (!kontak.isEmpty())
        s.tengah(kontak.join(QStringLiteral(" · ")));
    s.garis();
    if (estimasi) {
        s.tengah(QStringLiteral("ESTIMASI BIAYA"));
        s.garis();
        if (!d.noNota.isEmpty())
            s.kolomNilai(QStringLiteral("No. estimasi"), d.noNota);
    } else {
        s.kolomNilai(QStringLiteral("Nota"), d.noNota);
    }
    if (d.kodeWo)
        s.kolomNilai(QStringLiteral("Work order"), *d.kodeWo);
    s.kolomNilai(QStringLiteral("Tanggal"), tanggalWaktuWeb(d.waktu));
    if (isi.staf)
        s.kolomNilai(QStringLiteral("Kasir"), d.kasir);
    // The customer type is trimmed once and used both beside the customer name and in the
    // automatic-discount label.
    const QString tipe = d.tipePelanggan.value_or(QString()).trimmed();
    QString pelanggan = d.namaPelanggan();
    if (!tipe.isEmpty())
        pelanggan += QStringLiteral(" · ") + tipe;
    s.kolomNilai(QStringLiteral("Pelanggan"), pelanggan);
    if (isi.kendaraan && !d.unit.value_or(QString()).trimmed().isEmpty())
        s.kolomNilai(QStringLiteral("Unit"), d.unitDenganKm());
    s.garis();

    QList<BarisStruk> jasa;
    QList<BarisStruk> part;
    // Lines are split into services and goods, keeping their order. Group headings appear only
    // when both kinds are present.
    for (const auto& b : d.baris)
        (b.jasa ? jasa : part) << b;
    const bool judulKelompok = !jasa.isEmpty() && !part.isEmpty();
    if (!jasa.isEmpty()) {
        if (judulKelompok)
            s.polos(QStringLiteral("JASA SERVIS"));
        for (const auto& b : jasa)
            barisItem(s, b);
    }
    if (!part.isEmpty()) {
        if (judulKelompok)
            s.polos(QStringLiteral("SPAREPART & BAHAN"));
        for (const auto& b : part)
            barisItem(s, b);
    }
    s.garis();

    s.kolomNilai(QStringLiteral("Jasa servis"), rp(d.subtotalJasa));
    s.kolomNilai(QStringLiteral("Sparepart & bahan"), rp(d.subtotalPart));
    if (d.diskonOtomatis > 0) {
        QString label = QStringLiteral("Diskon otomatis");
        if (!tipe.isEmpty())
            label += QStringLiteral(" (") + tipe + QLatin1Char(')');
        s.kolomNilai(label, QLatin1Char('-') + rp(d.diskonOtomatis));
    }
    for (const auto& [label, jumlah] : d.barisDiskonManual())
        s.kolomNilai(label, QLatin1Char('-') + rp(jumlah));
    if (!d.sembunyikanPpn(estimasi))
        s.kolomNilai(QStringLiteral("PPN ") + format::persenTeks(d.persenPpn), rp(d.ppn));
    s.garisGanda();
    s.kolomNilai(QStringLiteral("TOTAL"), rp(d.total));
    // The amount in words is added only on the wide layout.
    if (lebar)
        s.bungkus(formatTerbilang(d.total));
    s.garisGanda();

    // An estimate ends after the disclaimer and footer. It has no down payment, payment rows,
    // service notes or trailing note number.
    if (estimasi) {
        s.bungkus(QStringLiteral("Estimasi ini bukan nota dan bukan bukti pembayaran. Harga dan jumlah dapat "
                                 "berubah mengikuti pekerjaan."));
        s.garis();
        kaki(s, d.footer);
        return s.hasil();
    }

    if (d.uangMuka > 0)
        s.kolomNilai(QStringLiteral("Uang Muka"), QLatin1Char('-') + rp(d.uangMuka));
    pembayaran(s, d);
    s.garis();
    if (!d.catatanServis.isEmpty()) {
        s.polos(QStringLiteral("CATATAN SERVIS"));
        for (const QString& catatan : d.catatanServis) {
            // Notes wrap two columns short, leaving room for the "• " on the first line and a
            // two-space indent on the rest.
            const QStringList b = bungkusTeks(catatan, kolom - 2);
            for (int i = 0; i < b.size(); ++i)
                s.polos((i == 0 ? QStringLiteral("• ") : QStringLiteral("  ")) + b.at(i));
        }
        s.garis();
    }
    kaki(s, d.footer);
    // A blank line, then the note number centred at the foot.
    s.polos(QString());
    s.tengah(d.noNota);
    return s.hasil();
}

QStringList kolomBungkus(const QString& label, const QString& nilai, int kolom)
{
    // ruang is the space left of the value. A label fits on the same line when it leaves at least
    // one space gap. For example, in 32 columns with a 10-character value, ruang is 22, and labels
    // up to 21 characters share the line.
    const int ruang = kolom - static_cast<int>(nilai.size());
    if (label.size() <= ruang - 1)
        return {label.leftJustified(ruang) + nilai};
    // A label breaks between its words, never inside one: when a word does
    // not fit beside the value, the label takes its own lines.
    qsizetype kataTerpanjang = 0;
    for (const QString& kata : label.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        kataTerpanjang = std::max(kataTerpanjang, kata.size());
    // When fewer than 8 columns remain, or a word cannot fit beside the value, the label wraps at
    // the full width and the value follows on right-aligned lines. A value wider than kolom makes
    // ruang negative and also takes this path.
    if (ruang - 1 < 8 || kataTerpanjang > ruang - 1)
        return bungkusTeks(label, kolom) << bungkusKanan(nilai, kolom);
    QStringList b = bungkusTeks(label, ruang - 1);
    // The label wraps one short of ruang, and the value is joined to its last line.
    b.last() = b.last().leftJustified(ruang) + nilai;
    return b;
}

} // namespace struk
