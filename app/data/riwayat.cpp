/*
 * Reads the sales-history reply into notes with their lines, payment rows, later receivable
 * payments and returns, and derives the list's status and method texts and the receipt record for
 * a reprint. HalamanRiwayat::dariJson parses each row through NotaRiwayat::dariJson, which
 * delegates lines, payments, returns and receivable payments to their own dariJson. A positive
 * deposit amount becomes an extra payment row with method "deposit". dibayar, teksMetode,
 * metodeRingkas and keStruk each filter that row in their own way. The walk-in name is shared
 * between parsing and keStruk, which uses it to leave the receipt's customer empty.
 */
#include "data/riwayat.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "utils/telepon.h"

namespace {

// Stored by NotaRiwayat::dariJson for an absent or blank customer and compared against in keStruk,
// so both sides must use this exact text.
const QString walkIn = QStringLiteral("Umum (walk-in)");

// A time member in local time; now when absent or unreadable.
QDateTime waktuAtauKini(const Json& j, const char* kunci)
{
    return kas_bank::waktuLokal(kas_bank::anggota(j, kunci)).value_or(jam::sekarang().toLocalTime());
}

// Any code not listed here, including "deposit" and "cash", falls to cash on the receipt.
MetodeBayar metodeStruk(const QString& m)
{
    if (m == QLatin1String("qris"))
        return MetodeBayar::qris;
    if (m == QLatin1String("card"))
        return MetodeBayar::kartu;
    if (m == QLatin1String("transfer"))
        return MetodeBayar::transfer;
    if (m == QLatin1String("tempo"))
        return MetodeBayar::tempo;
    return MetodeBayar::tunai;
}

// The receipt's detail of a payment row: the due date of a credit row, else
// the row's own detail.
QString detailStruk(const BayarRiwayat& b)
{
    // A credit row without a due date gives empty text, so keStruk adds no brackets for it.
    if (b.metode == QLatin1String("tempo"))
        return b.jatuhTempo ? format::jatuhTempoTeks(b.jatuhTempo->date()) : QString();
    return b.detail;
}

// Matches the row that NotaRiwayat::dariJson appends for the deposit amount rather than a method
// the service sends.
bool deposit(const BayarRiwayat& b)
{
    return b.metode == QLatin1String("deposit");
}

} // namespace

std::optional<QString> ItemRiwayat::labelDiskon() const
{
    return struk::labelDiskon(diskon, tipeDiskon, nilaiDiskon);
}

qint64 ItemRiwayat::jumlah() const
{
    // The product is taken in double so fractional quantities work, made whole, then reduced by
    // the discount; e.g. 15000 × 1.5 = 22500, less 2500 gives 20000.
    return bulat::kurang(bulat::utuh(static_cast<double>(harga) * qty), diskon);
}

ItemRiwayat ItemRiwayat::dariJson(const Json& j)
{
    baca::wajibObjek(j, "items");
    ItemRiwayat it;
    it.id = baca::utuhWajib(j, "id");
    it.nama = baca::teksAtauKosong(j, "name");
    it.jasa = baca::samaDengan(j, "type", "jasa");
    // A line without "qty" counts as one unit, matching the field's default.
    it.qty = baca::riil(j, "qty", 1);
    it.harga = baca::utuh(j, "price");
    it.diskon = baca::utuh(j, "discount");
    it.tipeDiskon = baca::teks(j, "discount_type");
    it.nilaiDiskon = baca::riil(j, "discount_value");
    return it;
}

QString BayarRiwayat::label() const
{
    // Codes not listed, the default "cash" among them, read "Tunai".
    if (metode == QLatin1String("qris"))
        return QStringLiteral("QRIS");
    if (metode == QLatin1String("card"))
        return QStringLiteral("Debit/Kredit");
    if (metode == QLatin1String("transfer"))
        return QStringLiteral("Transfer");
    if (metode == QLatin1String("tempo"))
        return QStringLiteral("Tempo");
    if (metode == QLatin1String("deposit"))
        return QStringLiteral("Uang muka");
    return QStringLiteral("Tunai");
}

BayarRiwayat BayarRiwayat::dariJson(const Json& j)
{
    baca::wajibObjek(j, "payments");
    BayarRiwayat b;
    // A row without a method is treated as cash, the same as the field's default.
    b.metode = baca::teksAtauKosong(j, "method", QStringLiteral("cash"));
    b.jumlah = baca::utuh(j, "amount");
    b.diterima = baca::utuhAtauTiada(j, "tendered");
    b.kembali = baca::utuhAtauTiada(j, "change");
    // Bank name and account number are joined with a space and trimmed, so a row with only one of
    // the two carries no stray space.
    if (b.metode == QLatin1String("qris") || b.metode == QLatin1String("transfer")) {
        if (const Json* bank = baca::objek(j, "bank"))
            b.detail =
                (baca::teksAtauKosong(*bank, "bank") + u' ' + baca::teksAtauKosong(*bank, "account_no"))
                    .trimmed();
    } else if (b.metode == QLatin1String("card")) {
        const Json* edc = baca::objek(j, "edc");
        QString d = edc ? baca::teksAtauKosong(*edc, "label") : QString();
        // Two bullets and the last digits follow the machine label only when digits are present.
        // Trimming leaves "••" plus the digits alone when there is no machine label.
        if (const auto digit = baca::teks(j, "card_last4"); digit && !digit->isEmpty())
            d += QStringLiteral(" \u2022\u2022") + *digit;
        b.detail = d.trimmed();
    }
    // The due date is read for every method, not only credit, and a null member leaves it unset.
    const Json& tempo = kas_bank::anggota(j, "tempo_due_date");
    if (!tempo.is_null())
        b.jatuhTempo = kas_bank::waktuIso(kas_bank::teksDari(tempo));
    return b;
}

CicilanRiwayat CicilanRiwayat::dariJson(const Json& j)
{
    baca::wajibObjek(j, "receivable_payments");
    CicilanRiwayat c;
    c.waktu = waktuAtauKini(j, "paid_at");
    c.jumlah = baca::utuh(j, "amount");
    c.akun = baca::teks(j, "account");
    c.oleh = baca::teks(j, "by");
    return c;
}

ReturRiwayat ReturRiwayat::dariJson(const Json& j)
{
    baca::wajibObjek(j, "returns");
    ReturRiwayat r;
    r.kode = baca::teksAtauKosong(j, "code");
    r.waktu = waktuAtauKini(j, "created_at");
    r.oleh = baca::teksAtauKosong(j, "by", QStringLiteral("-"));
    r.alasan = baca::teksAtauKosong(j, "reason");
    for (const Json& e : baca::daftarAtauKosong(j, "items")) {
        baca::wajibObjek(e, "returns.items");
        r.item.append({static_cast<int>(baca::utuh(e, "item_index")), baca::riil(e, "qty")});
    }
    return r;
}

qint64 NotaRiwayat::dibayar() const
{
    // Credit rows are owed, not paid, and deposit rows were paid earlier, so both are skipped;
    // e.g. cash 100000, tempo 400000 and deposit 50000 give 100000.
    qint64 n = 0;
    for (const BayarRiwayat& b : pembayaran)
        if (b.metode != QLatin1String("tempo") && !deposit(b))
            n = bulat::tambah(n, b.jumlah);
    return n;
}

bool NotaRiwayat::tempo() const
{
    for (const BayarRiwayat& b : pembayaran)
        if (b.metode == QLatin1String("tempo"))
            return true;
    return false;
}

bool NotaRiwayat::dariWo() const
{
    return kodeWo && !kodeWo->isEmpty();
}

QStringList NotaRiwayat::metodeRingkas() const
{
    // A lone credit row is kept so the list is never empty for a note with a payment. The deposit
    // row stays in and reads "Uang muka".
    QStringList out;
    for (const BayarRiwayat& b : pembayaran)
        if (b.metode != QLatin1String("tempo") || pembayaran.size() == 1)
            out.append(b.label());
    return out;
}

QString NotaRiwayat::labelStatus() const
{
    if (batal)
        return QStringLiteral("BATAL");
    // A void note reads BATAL whatever is outstanding; otherwise anything below 1, zero or
    // negative included, reads LUNAS.
    return sisaPiutang < 1 ? QStringLiteral("LUNAS") : QStringLiteral("PIUTANG");
}

QString NotaRiwayat::teksMetode() const
{
    // The non-credit labels, deposit included, are gathered first. With a credit row, e.g. cash
    // plus deposit, this gives "Tempo · DP Tunai+Uang muka".
    QStringList lain;
    for (const BayarRiwayat& b : pembayaran)
        if (b.metode != QLatin1String("tempo"))
            lain.append(b.label());
    if (!tempo())
        return lain.join(QStringLiteral(" + "));
    return lain.isEmpty() ? QStringLiteral("Tempo") : QStringLiteral("Tempo \u00b7 DP ") + lain.join(u'+');
}

DataStruk NotaRiwayat::keStruk(const std::optional<TokoKasir>& toko) const
{
    // One pass picks the first cash row, which supplies the tendered and change amounts. It also
    // picks the first non-deposit row, which sets the receipt's method and detail, and every
    // non-deposit row for the mixed-payment list.
    const BayarRiwayat* tunai = nullptr;
    const BayarRiwayat* utama = nullptr;
    QList<const BayarRiwayat*> dihitung;
    for (const BayarRiwayat& b : pembayaran) {
        if (!tunai && b.metode == QLatin1String("cash"))
            tunai = &b;
        if (!deposit(b)) {
            if (!utama)
                utama = &b;
            dihitung.append(&b);
        }
    }

    DataStruk d;
    d.isiToko(toko);
    d.noNota = kode;
    d.kodeWo = kodeWo;
    d.waktu = waktu;
    d.kasir = kasir;
    // The walk-in placeholder is left off the receipt.
    if (pelanggan != walkIn)
        d.pelanggan = pelanggan;
    d.tipePelanggan = tipePelanggan;
    QStringList unit;
    // Vehicle and plate are joined with " · ", skipping absent or empty ones; a note with only a
    // plate shows the plate alone.
    for (const auto& t : {kendaraan, plat})
        if (t && !t->isEmpty())
            unit.append(*t);
    if (!unit.isEmpty())
        d.unit = unit.join(QStringLiteral(" \u00b7 "));
    d.plat = plat;
    d.km = odometer;
    for (const ItemRiwayat& it : item)
        d.baris.append({it.nama, it.jasa, it.qty, it.harga, it.jumlah(), it.labelDiskon()});
    // This assigns every discount field of the note into the receipt's own PotonganNota part at
    // once. The blank voucher check must come after, or the copy would restore it.
    static_cast<PotonganNota&>(d) = *this;
    if (d.kodeVoucher && d.kodeVoucher->isEmpty())
        d.kodeVoucher.reset();
    d.ppn = ppn;
    d.persenPpn = persenPpn;
    d.total = total;
    d.uangMuka = uangMuka;
    // A note whose rows are all deposit, or that has none, prints as cash.
    d.metode = utama ? metodeStruk(utama->metode) : MetodeBayar::tunai;
    // This is true only when payment rows exist and all of them are deposit, that is, the deposit
    // settled the note.
    d.lunasUangMuka = !pembayaran.isEmpty() && dihitung.isEmpty();
    // When no tendered amount was recorded, the cash row's own amount stands for what was handed
    // over. Without a cash row, both paid and change are 0.
    d.dibayar = tunai ? tunai->diterima.value_or(tunai->jumlah) : 0;
    d.kembali = tunai ? tunai->kembali.value_or(0) : 0;
    d.detailMetode = utama ? detailStruk(*utama) : QString();
    // A breakdown is built only when two or more non-deposit rows exist. Each entry is the
    // method's receipt label with its detail in brackets when there is one.
    if (dihitung.size() >= 2) {
        for (const BayarRiwayat* b : dihitung) {
            const QString detail = detailStruk(*b);
            QString label = struk::labelMetode(metodeStruk(b->metode));
            if (!detail.isEmpty())
                label += QStringLiteral(" (") + detail + u')';
            d.bayarCampuran.append({b->jumlah, label});
        }
    }
    d.catatanServis = catatanServis;
    return d;
}

NotaRiwayat NotaRiwayat::dariJson(const Json& j)
{
    baca::wajibObjek(j, "rows");
    NotaRiwayat n;
    n.id = baca::utuhWajib(j, "id");
    n.kode = baca::teksAtauKosong(j, "code");
    n.waktu = waktuAtauKini(j, "created_at");
    n.batal = baca::samaDengan(j, "status", "void");
    n.kasir = baca::teksAtauKosong(j, "cashier", QStringLiteral("-"));
    const auto nama = baca::teksAtauTiada(j, "customer");
    // A name that is blank after trimming counts as walk-in, but a name with text is kept
    // untrimmed.
    n.pelanggan = nama && !nama->trimmed().isEmpty() ? *nama : walkIn;
    // The phone is stored only when hpTampil returns text for it.
    if (const QString hp = telepon::hpTampil(baca::teksAtauKosong(j, "customer_phone")); !hp.isEmpty())
        n.telepon = hp;
    n.kodeWo = baca::teks(j, "wo_code");
    n.plat = baca::teksRapi(j, "plate_number");
    n.kendaraan = baca::teksRapi(j, "vehicle");
    n.odometer = baca::utuhAtauTiada(j, "odometer");
    n.tipePelanggan = baca::teksRapi(j, "customer_tier");
    n.item = baca::rekamanAnggota<ItemRiwayat>(j, "items");
    n.subtotalJasa = baca::utuh(j, "subtotal_jasa");
    n.subtotalPart = baca::utuh(j, "subtotal_part");
    n.diskonOtomatis = baca::utuh(j, "auto_discount");
    n.diskonManual = baca::utuh(j, "manual_discount");
    n.alasanDiskon = baca::teks(j, "discount_reason");
    n.kodeVoucher = baca::teks(j, "voucher_code");
    n.cakupanDiskon = baca::teksAtauKosong(j, "discount_scope", QStringLiteral("all"));
    n.diskonJasa = baca::utuh(j, "discount_jasa");
    n.diskonPart = baca::utuh(j, "discount_part");
    n.persenPpn = baca::riil(j, "tax_percent");
    n.ppn = baca::utuh(j, "tax");
    n.total = baca::utuh(j, "total");

    // Replies without a "payments" list can carry one "payment" object, which becomes the only
    // row.
    n.pembayaran = baca::rekamanAnggota<BayarRiwayat>(j, "payments");
    if (n.pembayaran.isEmpty())
        if (const Json* satu = baca::objek(j, "payment"))
            n.pembayaran.append(BayarRiwayat::dariJson(*satu));
    n.uangMuka = baca::utuh(j, "deposit_amount");
    // The deposit is appended after the real rows with only method and amount set. keStruk
    // therefore still picks a real row as its main one when one exists.
    if (n.uangMuka > 0) {
        BayarRiwayat dp;
        dp.metode = QStringLiteral("deposit");
        dp.jumlah = n.uangMuka;
        n.pembayaran.append(dp);
    }
    n.sisaPiutang = baca::utuh(j, "receivable_outstanding");
    // The void details come from the "void" object, independently of "status", which alone sets
    // batal.
    if (const Json* batal = baca::objek(j, "void")) {
        n.alasanBatal = baca::teks(*batal, "reason");
        n.batalOleh = baca::teks(*batal, "by");
        n.waktuBatal = kas_bank::waktuLokal(kas_bank::anggota(*batal, "at"));
    }
    n.retur = baca::rekamanAnggota<ReturRiwayat>(j, "returns");
    n.cicilan = baca::rekamanAnggota<CicilanRiwayat>(j, "receivable_payments");
    n.catatanServis = baca::daftarTeks(j, "service_notes");
    return n;
}

RingkasanRiwayat RingkasanRiwayat::dariJson(const Json& j)
{
    RingkasanRiwayat r;
    r.total = baca::utuh(j, "total");
    r.lunas = baca::utuh(j, "paid");
    r.batal = baca::utuh(j, "void");
    r.omzet = baca::utuh(j, "revenue");
    return r;
}

HalamanRiwayat HalamanRiwayat::dariJson(const Json& j)
{
    baca::wajibObjek(j, "sales");
    const Json* rows = baca::daftar(j, "rows");
    // A page without a "rows" list is rejected outright rather than read as empty.
    if (!rows)
        throw GalatBaca(QStringLiteral("rows"));
    HalamanRiwayat h;
    h.baris = baca::daftarRekaman<NotaRiwayat>(*rows);
    h.total = baca::utuh(j, "total");
    h.ringkasan = RingkasanRiwayat::dariJson(baca::objekAtauKosong(j, "summary"));
    return h;
}
