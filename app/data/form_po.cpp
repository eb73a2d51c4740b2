/*
 * Computes purchase-order totals and turns a loaded draft into an editable FormPo. hitung is the
 * one arithmetic path: FormPo::hitung feeds it the lines, lewatBatas, bolehDraf and galat judge
 * its result, and totalDraf runs a draft through dari and hitung. Picked parts enter through
 * masukkan and the low-stock suggestion through saran, both sizing new lines with barisDari.
 * aturPemasok keeps the payment method in step with the supplier's terms.
 */
#include "data/form_po.h"

#include "utils/bulat.h"
#include "utils/format.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace form_po {

Hitungan hitung(const QList<std::pair<qint64, qint64>>& baris, double diskonPersen, double pajakPersen,
                qint64 ongkir)
{
    Hitungan h;
    for (const auto& [qty, harga] : baris)
        h.subtotal = bulat::tambah(h.subtotal, bulat::kali(qty, harga));
    // Only the discount is held to 0…100 here; the tax percent is used as given.
    const double p = std::clamp(diskonPersen, 0.0, 100.0);
    h.diskon = bulat::utuh(static_cast<double>(h.subtotal) * p / 100);
    const qint64 sisa = bulat::kurang(h.subtotal, h.diskon);
    h.pajak = bulat::utuh(static_cast<double>(sisa) * pajakPersen / 100);
    h.total = bulat::tambah(bulat::tambah(sisa, h.pajak), ongkir);
    return h;
}

qint64 totalDraf(const DetailPo& po)
{
    // The arrival does not count towards the total.
    return FormPo::dari(po, QDateTime()).hitung().total;
}

QString angkaPersen(double v)
{
    return format::persenTeks(v).chopped(1);
}

const QStringList& metodeBayar()
{
    static const QStringList daftar{QStringLiteral("Tunai"), QStringLiteral("Transfer Bank"),
                                    QStringLiteral("Cek"), QStringLiteral("Tempo")};
    return daftar;
}

const QList<std::pair<int, QString>>& pilihanEta()
{
    static const QList<std::pair<int, QString>> daftar{{1, QStringLiteral("Besok")},
                                                       {2, QStringLiteral("2 hari")},
                                                       {3, QStringLiteral("3 hari")},
                                                       {7, QStringLiteral("1 minggu")},
                                                       {14, QStringLiteral("2 minggu")}};
    return daftar;
}

namespace {

qint64 jepit(qint64 qty)
{
    // Keeps every new line between 1 and qtyMaks, so a part already stocked above its target still
    // gets one.
    return std::clamp<qint64>(qty, 1, qtyMaks);
}

BarisFormPo barisDari(const BarangBeli& b, qint64 qty)
{
    // Priced at the part's hargaBaru, with the stock and minimum kept for display.
    return {b.id, b.nama, b.sku, b.satuan, jepit(qty), b.hargaBaru(), b.stok, b.stokMin};
}

} // namespace

Saran saran(const QList<BarangBeli>& barang)
{
    QList<std::pair<QString, QList<BarangBeli>>> kelompok;
    // Groups keep the order in which their first part appears, and a part with no last supplier
    // falls in the "" group.
    for (const BarangBeli& b : barang) {
        const QString nama = b.pemasokTerakhir.value_or(QString());
        auto it =
            std::find_if(kelompok.begin(), kelompok.end(), [&](const auto& k) { return k.first == nama; });
        if (it == kelompok.end())
            kelompok.append({nama, {b}});
        else
            it->second.append(b);
    }
    Saran s;
    const std::pair<QString, QList<BarangBeli>>* terbesar = nullptr;
    for (const auto& k : kelompok)
        if (!terbesar || k.second.size() > terbesar->second.size())
            terbesar = &k;
    if (!terbesar)
        return s;
    s.pemasok = terbesar->first;
    for (const BarangBeli& b : terbesar->second)
        s.baris.append(barisDari(b, std::max(bulat::kurang(bulat::kali(3, b.stokMin), b.stok), b.stokMin)));
    return s;
}

} // namespace form_po

FormPo FormPo::dari(const DetailPo& d, const QDateTime& kini)
{
    FormPo f;
    f.id = d.id;
    f.kode = d.kode;
    if (d.idPemasok)
        f.pemasok = PemasokRuvo{*d.idPemasok, d.namaPemasok, d.teleponPemasok.value_or(QString()), QString()};
    // Days from local today to the saved arrival date, held to 1…36500. Without a date, or with an
    // invalid kini, the default of 2 stays.
    if (const auto eta = d.etaTanggal(); eta && kini.isValid())
        f.etaHari = int(std::clamp<qint64>(kini.toLocalTime().date().daysTo(eta->date()), 1, 36500));
    // A method the form does not offer falls back to "Tunai".
    f.metode = d.metode && form_po::metodeBayar().contains(*d.metode) ? *d.metode : QStringLiteral("Tunai");
    f.diskon = d.diskonPersen == 0 ? QString() : form_po::angkaPersen(d.diskonPersen);
    f.catatan = d.catatan;
    f.ongkir = d.ongkir;
    f.pajak = d.pajakPersen;
    for (const BarisPo& b : d.baris)
        f.baris.append({b.idPart, b.nama, b.sku, b.satuan, b.qty, b.hargaBeli, std::nullopt, std::nullopt});
    return f;
}

QString FormPo::tanggalEta(const QDateTime& kini) const
{
    return format::isoTanggal(kini.toLocalTime().addSecs(qint64(etaHari) * 24 * 3600));
}

double FormPo::diskonPersen() const
{
    bool ok = false;
    // A comma is read as the decimal mark, so "2,5" gives 2.5; text that is no number, and inf or
    // nan, count as 0.
    const double v = QString(diskon).replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

bool FormPo::diskonSalah() const
{
    const double p = diskonPersen();
    return p < 0 || p > 100;
}

QString FormPo::galat() const
{
    // Named first: a draft is refused for it too, supplier or not.
    if (lewatBatas())
        return QString::fromUtf8(bulat::pesanLewatUang);
    if (!pemasok)
        return QStringLiteral("Pilih supplier dulu");
    if (baris.isEmpty())
        return QStringLiteral("Tambahkan minimal 1 barang");
    // Past this point lewatBatas is false, so a refused draft is down to a zero quantity or a
    // discount out of range, and a zero quantity is named first.
    if (!bolehDraf())
        return std::any_of(baris.begin(), baris.end(), [](const BarisFormPo& b) { return b.qty < 1; })
            ? QStringLiteral("Jumlah barang tidak boleh 0")
            : QStringLiteral("Diskon harus antara 0 dan 100%");
    return QString();
}

bool FormPo::lewatBatas() const
{
    for (const BarisFormPo& b : baris)
        if (bulat::lewatUang(bulat::kali(b.qty, b.hargaBeli)))
            return true;
    const form_po::Hitungan h = hitung();
    return bulat::lewatUang(h.subtotal) || bulat::lewatUang(h.total);
}

bool FormPo::bolehDraf() const
{
    return !diskonSalah() && !lewatBatas() &&
        std::none_of(baris.begin(), baris.end(), [](const BarisFormPo& b) { return b.qty < 1; });
}

form_po::Hitungan FormPo::hitung() const
{
    QList<std::pair<qint64, qint64>> isi;
    for (const BarisFormPo& b : baris)
        isi.append({b.qty, b.hargaBeli});
    return form_po::hitung(isi, diskonPersen(), pajak, ongkir);
}

void FormPo::masukkan(const BarangBeli& b)
{
    for (BarisFormPo& x : baris)
        if (x.partId == b.id) {
            x.qty = bulat::tambah(x.qty, 1);
            return;
        }
    // A new line targets twice the minimum: min 4 with stock 1 gives 7, and with stock 10 gives
    // −2, which the clamp lifts to 1.
    baris.append(form_po::barisDari(b, bulat::kurang(bulat::kali(2, b.stokMin), b.stok)));
}

void FormPo::aturPemasok(const PemasokRuvo& p)
{
    pemasok = p;
    // Any digit 1–9 in the terms, as in "30 hari", means credit, but a "0" alone does not; methods
    // other than "Tempo" are left as chosen.
    if (std::any_of(p.termin.begin(), p.termin.end(), [](QChar ch) { return ch >= u'1' && ch <= u'9'; }))
        metode = QStringLiteral("Tempo");
    else if (metode == QLatin1String("Tempo"))
        metode = QStringLiteral("Tunai");
}
