/*
 * Builds, checks and sends the lines of the item editor for a work order or an estimate. A
 * record's saved lines open through the dariWo and dariEstimasi converters. Each line gets a
 * serial number and keeps its opening quantity and discount beside the live ones, and berubah and
 * aturDiskon compare against those opening values. permintaan turns the lines into
 * BarisUbahItemWo, whose json writes each request line. After a save whose answer was lost,
 * sebagaiTersimpan and samaIsi compare the lines sent with the record read again. diskon_baris
 * parses, previews and checks the line-discount dialog's field.
 */
#include "data/ubah_item_wo.h"

#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/frt.h"

#include <algorithm>
#include <cmath>

// A line with no catalog id is marked manual. A saved one sends only its item_id. A new one sends
// its name and price, plus cost for a part or commission with its type for a service, when set.
// Discount fields go only when kirimDiskon is set; a value of 0 or less sends a null type and 0,
// so a cleared discount is still sent.
Json BarisUbahItemWo::json() const
{
    Json o = Json::object();
    if (!katalogId) {
        o["manual"] = true;
        if (idBaris) {
            o["item_id"] = *idBaris;
        } else {
            o["name"] = json::keStd(nama.value_or(QString()));
            o["price"] = harga;
            if (!jasa && modal)
                o["cost"] = *modal;
            if (jasa && komisi) {
                o["commission"] = *komisi;
                o["commission_type"] = json::keStd(komisiTipe);
            }
        }
    }
    o["type"] = jasa ? "jasa" : "part";
    if (katalogId)
        o["id"] = *katalogId;
    o["qty"] = kasir::jsonQty(qty);
    if (kirimDiskon) {
        const bool ada = nilaiDiskon > 0;
        o["discount_type"] = ada && tipeDiskon ? Json(json::keStd(*tipeDiskon)) : Json();
        o["discount_value"] = ada ? Json(nilaiDiskon) : Json(0);
    }
    return o;
}

double BarisEditorItem::qtyBawah() const
{
    if (selesai)
        return qtyAwal;
    return frt::qtyMin(jasa);
}

qint64 BarisEditorItem::kotor() const
{
    return frt::totalBaris(harga, qty);
}

// A type other than "persen" is treated as a rupiah amount. For example, a gross of 15,000 with
// "persen" 2.5 takes off 375 and leaves 14,625. A rupiah discount above the gross is clamped to 0.
qint64 BarisEditorItem::nilaiBersih() const
{
    const qint64 g = kotor();
    if (!tipeDiskon || nilaiDiskon <= 0)
        return g;
    const double potong = *tipeDiskon == QLatin1String("persen") ? g * nilaiDiskon / 100 : nilaiDiskon;
    return std::clamp<qint64>(g - bulat::utuh(potong), 0, g);
}

SumberUbahItem SumberUbahItem::dariWo(const WoRuvo& wo)
{
    return {false, wo.id, wo.kode, wo.plat, wo.kendaraan, wo.jenisKendaraan, ubah_item::dariWo(wo)};
}

SumberUbahItem SumberUbahItem::dariEstimasi(const EstimasiRuvo& e)
{
    return {true, e.id, e.kode, e.plat, e.kendaraan, e.jenisKendaraan, ubah_item::dariEstimasi(e)};
}

namespace ubah_item {

// A function-local static counter, so serials keep rising across every editor opened in the run
// and are never reset.
int urutBerikut()
{
    static int n = 0;
    return n++;
}

namespace {

// A saved line as the editor opens it: its quantity is also where it started.
BarisEditorItem barisEditorTersimpan(bool jasa, const QString& nama, qint64 harga, double qty,
                                     std::optional<qint64> id, std::optional<qint64> katalogId,
                                     std::optional<qint64> paketId)
{
    BarisEditorItem b;
    b.jasa = jasa;
    b.katalogId = katalogId;
    b.id = id;
    b.nama = nama;
    b.harga = harga;
    b.paketId = paketId;
    // Setting both together lets berubah see the line as unchanged, and lets qtyBawah hold a
    // finished line at this quantity.
    b.qty = b.qtyAwal = qty;
    b.urut = urutBerikut();
    return b;
}

} // namespace

QList<BarisEditorItem> dariWo(const WoRuvo& wo)
{
    QList<BarisEditorItem> out;
    for (const ItemWoRuvo& i : wo.item) {
        BarisEditorItem b =
            barisEditorTersimpan(i.jasa, i.nama, i.harga, i.qty, i.id, i.katalogId, i.paketId);
        // Unlike estimate lines, a work-order line brings its finished flag and its discount. The
        // discount is copied into both the live and the opening fields, so aturDiskon can tell a
        // change from a return to the opening discount.
        b.selesai = i.selesai;
        b.tipeDiskon = b.tipeDiskonAwal = i.tipeDiskon;
        b.nilaiDiskon = b.nilaiDiskonAwal = i.nilaiDiskon;
        out.append(b);
    }
    return out;
}

QList<BarisEditorItem> dariEstimasi(const EstimasiRuvo& e)
{
    QList<BarisEditorItem> out;
    for (const ItemEstimasi& i : e.item)
        out.append(barisEditorTersimpan(i.jasa, i.nama, i.harga, i.qty, i.id, i.idKatalog, i.idPaket));
    return out;
}

bool berubah(const QList<BarisEditorItem>& baris, const WoRuvo& wo)
{
    return berubah(baris, wo.item.size());
}

bool berubah(const QList<BarisEditorItem>& baris, qsizetype jumlahAwal)
{
    // Removing one line and adding another keeps the count the same, but the added line has no id,
    // so it still counts as a change below.
    if (baris.size() != jumlahAwal)
        return true;
    return std::any_of(baris.cbegin(), baris.cend(), [](const BarisEditorItem& b) {
        return !b.id || b.qty != b.qtyAwal || b.diskonBerubah;
    });
}

void ubahQty(BarisEditorItem& b, double diminta)
{
    // Clamped before rounding, so a finished line cannot go below its opening quantity.
    b.qty = frt::bulatQty(b.jasa, std::clamp(diminta, b.qtyBawah(), b.qtyAtas()));
}

std::optional<double> bacaQtyKetik(bool jasa, const QString& teks, bool estimasi)
{
    if (jasa)
        return frt::parseFrt(teks);
    // For a work order, the trimmed text must be all digits or the result is none, so "12a" is
    // rejected. For an estimate, the other characters are first dropped by format::hanyaDigit. "0"
    // passes as 0, and values are capped at 1,000,000 here.
    const QString t = estimasi ? format::hanyaDigit(teks) : teks.trimmed();
    if (t.isEmpty() || !std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return static_cast<double>(std::min<qint64>(format::digit(t), 1000000));
}

void tambahKatalog(QList<BarisEditorItem>& baris, const ItemKatalog& item, bool estimasi)
{
    for (BarisEditorItem& b : baris) {
        // Only a line with the same catalog id and the same kind matches, so a manual line (no
        // catalog id) never takes a repeated pick.
        if (b.katalogId == item.id && b.jasa == item.jasa) {
            const double tambah = estimasi ? b.langkah() : 1;
            // For an estimate the step is langkah(), so 0.1 for a service. The lower bound is
            // qtyMin, not qtyBawah.
            b.qty = frt::bulatQty(b.jasa, std::clamp(b.qty + tambah, frt::qtyMin(b.jasa), b.qtyAtas()));
            return;
        }
    }
    BarisEditorItem b;
    b.jasa = item.jasa;
    b.katalogId = item.id;
    b.nama = item.nama;
    b.harga = item.harga;
    b.qty = 1;
    // Free stock is the stock less the reserved count, taken only for a work order and only when
    // the catalog knows the stock.
    if (item.stok && !estimasi)
        b.stokBebas = *item.stok - item.dipesan;
    b.urut = urutBerikut();
    baris.append(b);
}

void tambahManual(QList<BarisEditorItem>& baris, const BarisNota& manual)
{
    // With no catalog id and no line id, permintaan sends this line's name, and json sends its
    // price, cost and commission.
    BarisEditorItem b;
    b.jasa = manual.item.jasa;
    b.nama = manual.item.nama;
    b.harga = manual.item.harga;
    b.qty = manual.qty;
    b.modal = manual.modal;
    b.komisi = manual.komisi;
    b.komisiTipe = manual.komisiTipe;
    b.urut = urutBerikut();
    baris.append(b);
}

void aturDiskon(BarisEditorItem& b, std::optional<QString> tipe, double nilai)
{
    b.tipeDiskon = std::move(tipe);
    b.nilaiDiskon = nilai;
    // The discount counts as unchanged when the type equals the opening type and the value is
    // within 0.001 of it. For example, opening "persen" 10, set to "persen" 10.0004, is no change,
    // and no discount fields are sent.
    b.diskonBerubah = !(b.tipeDiskon == b.tipeDiskonAwal && std::abs(nilai - b.nilaiDiskonAwal) <= 0.001);
}

QString teksDiskon(const BarisEditorItem& b)
{
    if (!b.tipeDiskon || b.nilaiDiskon <= 0)
        return QStringLiteral("Diskon");
    if (*b.tipeDiskon == QLatin1String("persen"))
        return format::persenTeks(b.nilaiDiskon);
    return u'-' + format::rp(bulat::utuh(b.nilaiDiskon));
}

QString catatanBaris(const BarisEditorItem& b, bool estimasi)
{
    QStringList c;
    if (!b.katalogId)
        c << QStringLiteral("Item manual");
    if (b.paketId)
        c << QStringLiteral("Komponen paket");
    if (b.selesai)
        c << QStringLiteral("Sudah selesai — tidak bisa dihapus/dikurangi");
    // For an estimate, the "Baru" note also says where the price comes from: the catalog or the
    // typed price.
    if (!b.id && estimasi)
        c << (b.katalogId ? QStringLiteral("Baru · harga katalog saat ini") : QStringLiteral("Baru · harga ketikan"));
    else if (!b.id)
        c << QStringLiteral("Baru");
    if (catatanMemperingatkan(b))
        c << QStringLiteral("Melebihi stok bebas (") + QString::number(*b.stokBebas) + u')';
    return c.join(QStringLiteral(" · "));
}

bool catatanMemperingatkan(const BarisEditorItem& b)
{
    // Only a part with known free stock can warn. Saved lines and estimate lines have no
    // stokBebas, so they never warn.
    return !b.jasa && b.stokBebas && *b.stokBebas < b.qty;
}

QList<BarisUbahItemWo> permintaan(const QList<BarisEditorItem>& baris)
{
    QList<BarisUbahItemWo> out;
    for (const BarisEditorItem& b : baris) {
        BarisUbahItemWo r;
        r.jasa = b.jasa;
        r.katalogId = b.katalogId;
        r.idBaris = b.id;
        r.qty = b.qty;
        // All discount fields are copied, but json writes them only when this flag is set.
        r.kirimDiskon = b.diskonBerubah;
        r.tipeDiskon = b.tipeDiskon;
        r.nilaiDiskon = b.nilaiDiskon;
        // The name is carried only for a line with neither catalog id nor line id. Price, cost and
        // commission are always copied, but json drops them for every other line.
        if (!b.katalogId && !b.id)
            r.nama = b.nama;
        r.harga = b.harga;
        r.modal = b.modal;
        r.komisi = b.komisi;
        r.komisiTipe = b.komisiTipe;
        out.append(r);
    }
    return out;
}

std::optional<QString> diskonLewatBaris(const QList<BarisEditorItem>& baris)
{
    for (const BarisEditorItem& b : baris)
        if (b.tipeDiskon == QLatin1String("nominal") && bulat::utuh(b.nilaiDiskon) > b.kotor())
            return QStringLiteral(
                       "Diskon %1 melebihi nilai barisnya (%2). Kurangi diskonnya atau naikkan jumlahnya.")
                .arg(b.nama, format::rp(b.kotor()));
    return std::nullopt;
}

QString teksIsi(const SumberUbahItem& sumber)
{
    // The save's words name the record's code already.
    const QString itu = sumber.estimasi ? QStringLiteral("Estimasi itu") : QStringLiteral("WO itu");
    if (sumber.baris.isEmpty())
        return itu + QStringLiteral(" sekarang tanpa item.");
    QStringList isi;
    for (const BarisEditorItem& b : sumber.baris)
        isi << b.nama + QStringLiteral(" ×") + frt::qtyTeks(b.qty);
    return itu + QStringLiteral(" sekarang berisi ") + isi.join(QStringLiteral(", ")) + u'.';
}

namespace {

// The same quantity and discount: what the line was sent with is stored.
bool nilaiSama(const BarisEditorItem& a, const BarisEditorItem& b)
{
    // A type with a value of 0 counts as no discount. Quantities and values match within 0.001.
    const bool diskonA = a.tipeDiskon && a.nilaiDiskon > 0;
    const bool diskonB = b.tipeDiskon && b.nilaiDiskon > 0;
    return a.jasa == b.jasa && std::abs(a.qty - b.qty) < 0.001 && diskonA == diskonB &&
        (!diskonA || (a.tipeDiskon == b.tipeDiskon && std::abs(a.nilaiDiskon - b.nilaiDiskon) < 0.001));
}

} // namespace

std::optional<QList<BarisEditorItem>> sebagaiTersimpan(const QList<BarisEditorItem>& dikirim,
                                                       const QList<BarisEditorItem>& tersimpan)
{
    // Equal counts, plus each stored line being claimed at most once, mean that a full match uses
    // every stored line.
    if (dikirim.size() != tersimpan.size())
        return std::nullopt;
    QList<qint64> idDikirim;
    for (const BarisEditorItem& b : dikirim)
        if (b.id)
            idDikirim.append(*b.id);
    // Marks claimed stored lines, so two sent lines of the same item cannot both take one stored
    // line.
    QList<bool> dipakai(tersimpan.size(), false);
    QList<BarisEditorItem> out;
    for (const BarisEditorItem& b : dikirim) {
        qsizetype j = -1;
        // Greedy: each sent line takes the first unclaimed stored line that has an id, equal
        // values and the same identity below.
        for (qsizetype i = 0; i < tersimpan.size() && j < 0; ++i) {
            const BarisEditorItem& s = tersimpan[i];
            if (dipakai[i] || !s.id || !nilaiSama(b, s))
                continue;
            // A line kept is found by its id; an added one is a stored line
            // that was not sent, of the same item (or typed name).
            const bool sama = b.id ? s.id == b.id
                                   : !idDikirim.contains(*s.id) && s.katalogId == b.katalogId &&
                    (b.katalogId || s.nama == b.nama);
            if (sama)
                j = i;
        }
        if (j < 0)
            return std::nullopt;
        dipakai[j] = true;
        // The result carries the stored line's id and its values as the opening ones; only the
        // serial comes from the sent line.
        BarisEditorItem x = tersimpan[j];
        x.urut = b.urut;
        out.append(x);
    }
    return out;
}

namespace {

// One line as both sides name it, whatever its line id.
QString sidikBaris(const BarisEditorItem& b)
{
    // Leaves out the line id. Catalog lines are keyed by "#" and the catalog id, manual ones by
    // name and price, then the quantity text. A discount type adds its value to two decimals, even
    // when the value is 0.
    QString s = b.jasa ? QStringLiteral("jasa") : QStringLiteral("part");
    s += b.katalogId ? QStringLiteral("#") + QString::number(*b.katalogId)
                     : QStringLiteral(":") + b.nama + u':' + QString::number(b.harga);
    s += u'x' + frt::qtyTeks(b.qty);
    if (b.tipeDiskon)
        s += u'-' + *b.tipeDiskon + u':' + QString::number(b.nilaiDiskon, 'f', 2);
    return s;
}

QStringList sidikIsi(const QList<BarisEditorItem>& baris)
{
    QStringList s;
    for (const BarisEditorItem& b : baris)
        s << sidikBaris(b);
    // Sorting makes the comparison ignore order. Duplicates are kept, so two equal lines must
    // appear twice on both sides.
    s.sort();
    return s;
}

} // namespace

bool samaIsi(const QList<BarisEditorItem>& dikirim, const QList<BarisEditorItem>& tersimpan)
{
    return sidikIsi(dikirim) == sidikIsi(tersimpan);
}

} // namespace ubah_item

namespace diskon_baris {

QString teksAwal(double nilaiAwal)
{
    // chopped(1) drops the last character of format::persenTeks's text, the percent sign in the
    // "2,5%" form. The field then opens with a decimal comma for both kinds of discount.
    return nilaiAwal > 0 ? format::persenTeks(nilaiAwal).chopped(1) : QString();
}

bool karakterBoleh(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u',';
}

std::optional<double> angka(const QString& teks)
{
    const QString t = teks.trimmed().replace(u',', u'.');
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

qint64 potongan(const QString& tipe, const QString& teks, qint64 nilaiBaris)
{
    const double v = angka(teks).value_or(0);
    // Unreadable text counts as 0. For example, "persen" 2.5 on 15,000 takes off 375.
    return bulat::utuh(tipe == QLatin1String("persen") ? v * nilaiBaris / 100 : v);
}

QString pratinjau(const QString& tipe, const QString& teks, qint64 nilaiBaris)
{
    if (angka(teks).value_or(0) <= 0)
        return QStringLiteral("Kosong / 0 = tanpa diskon.");
    const qint64 p = potongan(tipe, teks, nilaiBaris);
    return QStringLiteral("Potongan ") + format::rp(p) + QStringLiteral(" → baris menjadi ") +
        format::rp(std::max<qint64>(0, nilaiBaris - p));
}

Hasil terapkan(const QString& tipe, const QString& teks, qint64 nilaiBaris)
{
    // The checks run in order: a number of 0 or more, then "persen" at most 100, then "nominal" at
    // most the line value. A value of 0 gives a Diskon with no type, which removes the discount.
    const std::optional<double> v = angka(teks);
    if (!v || *v < 0)
        return {std::nullopt, QStringLiteral("Isian angka tidak valid.")};
    if (tipe == QLatin1String("persen") && *v > 100)
        return {std::nullopt, QStringLiteral("Diskon persen maksimal 100.")};
    if (tipe == QLatin1String("nominal") && *v > nilaiBaris)
        return {std::nullopt,
                QStringLiteral("Diskon tidak boleh melebihi nilai baris (") + format::rp(nilaiBaris) +
                    QStringLiteral(").")};
    return {Diskon{*v, *v > 0 ? std::optional<QString>(tipe) : std::nullopt}, QString()};
}

} // namespace diskon_baris
