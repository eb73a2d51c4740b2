// POST "/sales" and the held notes ("/drafts") of the sample service. A sale
// is priced again from the catalog and its total worked out here, apart from
// the app's own note arithmetic (so that a wrong total of the app shows); a
// changed total answers 409 "total_changed". A repeated client request id
// answers the first successful answer again and records nothing.
#include "auth.h"
#include "modul_kasir.h"
#include "sampel_kasir.h"
#include "sampel_sesi.h"

#include "data/kasir.h"
#include "data/nota_kasir.h"
#include "services/kasir_api.h"
#include "data/baca_json.h"
#include "utils/bulat.h"
#include "utils/jam.h"

#include <cmath>

namespace fake {
namespace {

// A refused sale: answered as the service's failure.
struct Tolak {
    // HTTP status to answer with, such as 422 for a refused body or 409 when the total moved.
    int status;
    const char* code;
    QString pesan;
};

// Every refusal in this file goes through here; jual catches the Tolak and turns it into the error
// answer, so a helper can stop a sale from any depth without returning a flag.
[[noreturn]] void tolak(int status, const char* code, const QString& pesan) { throw Tolak{status, code, pesan}; }

QString rupiahModulKasirJual(qint64 n) { return QStringLiteral("Rp ") + kasir::ribuanTitik(n); }

// The note's lines as the service prices them.
struct NotaJual {
    QList<BarisNota> baris;
    std::optional<int> pelangganId;
    qint64 persenPelanggan = 0;
    bool mobil = false;
};

// A note's sums as the service works them out.
struct JumlahLayanan {
    qint64 jasa = 0;
    qint64 part = 0;
    qint64 total = 0;
};

// The package's discount for one component, scaled by how much of it the line takes. For example,
// a package entry with discount 10000 for qty 2 gives 5000 to a line of qty 1. Refuses an unknown
// package, or an item that is not in it.
qint64 diskonKomponen(const DataKasir& d, int paketId, int itemId, double qty, bool mobil)
{
    const PaketSampel* pk = d.cariPaket(paketId);
    if (!pk)
        tolak(422, "package_not_found", QStringLiteral("Paket #%1 tidak ditemukan.").arg(paketId));
    for (const Json& k : d.detailPaket(*pk, mobil)["items"]) {
        if (k["id"] == itemId)
            return bulat::utuh(k["discount"].get<double>() * qty / k["qty"].get<double>());
    }
    tolak(422, "package_item", QStringLiteral("Item #%1 bukan isi paket #%2.").arg(itemId).arg(paketId));
}

BarisNota barisJual(const DataKasir& d, const Json& l, const NotaJual& n)
{
    // Any type other than "jasa" is treated as a part.
    const bool jasa = baca::samaDengan(l, "type", "jasa");
    const double qty = baca::riil(l, "qty", 1);
    // Quantity must lie in (0, 9999]; a NaN also fails the first test. Service lines may be
    // fractional, but part quantities must be whole.
    if (!(qty > 0) || qty > 9999)
        tolak(422, "invalid_qty", QStringLiteral("Jumlah item tidak valid."));
    if (!jasa && qty != std::trunc(qty))
        tolak(422, "invalid_qty", QStringLiteral("Jumlah part harus bilangan bulat."));
    // A manual line takes its name, price, commission and cost from the request and is never
    // matched against the catalog.
    if (baca::bendera(l, "manual")) {
        ItemKatalog k;
        k.jasa = jasa;
        k.nama = baca::teksAtau(l, "name");
        k.grup = QStringLiteral("Manual");
        k.harga = baca::dibulatkan(l, "price");
        return BarisNota(k, qty, {.komisi = baca::dibulatkanAtauTiada(l, "commission"), .manual = true,
                                     .modal = baca::dibulatkanAtauTiada(l, "cost")});
    }
    const int id = static_cast<int>(baca::utuhWajib(l, "id"));
    const ItemSampel* it = d.cariItem(id);
    // The id must exist and be of the same kind, so a service id sent as a part is refused too.
    if (!it || it->jasa != jasa)
        tolak(422, "item_not_found", QStringLiteral("Item #%1 tidak ada di katalog.").arg(id));
    const ItemKatalog k = ItemKatalog::dariJson(d.itemJson(*it, n.mobil, n.pelangganId, true));
    // A package component gets the package's fixed discount and is locked, and any discount_type
    // on the line is ignored.
    if (const auto paket = baca::utuhAtauTiada(l, "package_id")) {
        const qint64 diskon = diskonKomponen(d, static_cast<int>(*paket), id, qty, n.mobil);
        return BarisNota(k, qty, {.diskonTetap = diskon, .paketId = *paket, .terkunci = true});
    }
    BarisNota b(k, qty);
    b.tipeDiskon = baca::teksAtauTiada(l, "discount_type");
    b.nilaiDiskon = b.tipeDiskon ? baca::riil(l, "discount_value") : 0;
    return b;
}

// Builds the note either from a work order or from the request's lines, then looks up the
// customer's rate. The customer check runs on both paths, so a work order whose customer is gone
// is refused as well.
NotaJual notaDari(DataKasir& d, const Json& b)
{
    NotaJual n;
    if (const auto woId = baca::utuhAtauTiada(b, "wo_id")) {
        const WoSampel* w = d.cariWo(static_cast<int>(*woId));
        // Only a work order at stage "ready" can be paid, and its stored items replace any lines
        // in the request.
        if (!w || w->tahap != QLatin1String("ready"))
            tolak(422, "wo_not_ready", QStringLiteral("Work order belum siap dibayar."));
        n.mobil = w->mobil;
        n.pelangganId = w->pelangganId;
        for (const Json& item : w->items)
            n.baris.append(kasir::barisDariWo(item));
    } else {
        n.mobil = baca::samaDengan(b, "vehicle_kind", "mobil");
        if (const auto c = baca::utuhAtauTiada(b, "customer_id"))
            n.pelangganId = static_cast<int>(*c);
        for (const Json& l : baca::daftarAtauKosong(b, "lines"))
            n.baris.append(barisJual(d, baca::wajibObjek(l, "data"), n));
        if (n.baris.isEmpty())
            tolak(422, "empty_note", QStringLiteral("Nota belum berisi item."));
    }
    if (n.pelangganId) {
        const PelangganSampel* c = d.cariPelanggan(*n.pelangganId);
        if (!c)
            tolak(422, "customer_not_found", QStringLiteral("Pelanggan tidak ditemukan."));
        n.persenPelanggan = c->persenDiskon;
    }
    return n;
}

// A voucher code takes precedence over a manual discount. The voucher's minimum is checked against
// the total before any discount, which is `awal`. Its base is services plus parts for scope
// "semua", otherwise services alone. Vouchers of kind tarifBeda skip this check because jumlahNota
// applies their two minimums on its own.
std::optional<DiskonNota> diskonDari(DataKasir& d, const Json& b, const JumlahLayanan& awal)
{
    if (const auto kode = baca::teksAtauTiada(b, "voucher_code")) {
        // The code is trimmed and upper-cased before the lookup, so " abc " and "ABC" find the
        // same voucher.
        const std::string k = json::keStd(kode->trimmed().toUpper());
        if (!d.voucher.contains(k) || d.voucher[k].value("expired", false))
            tolak(422, "voucher_invalid", QStringLiteral("Voucher tidak berlaku."));
        DiskonNota v = kasir_api::bacaVoucher(d.voucher[k], *kode);
        const qint64 dasar = v.cakupan == CakupanDiskon::semua ? awal.jasa + awal.part : awal.jasa;
        if (v.cakupan != CakupanDiskon::tarifBeda && dasar < v.minBelanja)
            tolak(422, "voucher_min_purchase", QStringLiteral("Belanja belum mencapai minimal voucher."));
        return v;
    }
    const Json* m = baca::objek(b, "discount");
    if (!m)
        return std::nullopt;
    DiskonNota dn;
    // A manual discount defaults to a rupiah amount across the whole subtotal when mode or scope
    // is anything other than the recognised words.
    dn.mode = baca::samaDengan(*m, "mode", "persen") ? ModeDiskon::persen : ModeDiskon::rupiah;
    dn.nilai = baca::dibulatkan(*m, "value");
    dn.cakupan = baca::samaDengan(*m, "scope", "jasa") ? CakupanDiskon::jasa
        : baca::samaDengan(*m, "scope", "part")        ? CakupanDiskon::part
                                                       : CakupanDiskon::semua;
    return dn;
}

// The code of the sale with this id.
QString kodeJual(int id) { return QStringLiteral("INV/2412/%1").arg(id, 4, 10, QLatin1Char('0')); }

// Amount of the deposits used; checks that the chosen deposits hold it.
qint64 depositDipakai(DataKasir& d, const Json& b)
{
    const Json* dp = baca::objek(b, "deposit");
    if (!dp)
        return 0;
    const qint64 jumlah = baca::dibulatkan(*dp, "amount");
    // Sums the remaining balances of the listed deposits. The amount may be taken from them
    // together, not from each one alone.
    qint64 saldo = 0;
    for (const Json& id : baca::daftarAtauKosong(*dp, "ids")) {
        const DepositSampel* s = cariId(d.deposit, static_cast<int>(baca::utuhNilai(id)));
        if (!s)
            tolak(422, "deposit_not_found", QStringLiteral("Uang muka tidak ditemukan."));
        saldo += s->sisa;
    }
    if (jumlah > saldo)
        tolak(422, "deposit_insufficient", QStringLiteral("Saldo uang muka tidak cukup (%1).").arg(rupiahModulKasirJual(saldo)));
    return jumlah;
}

// The change to give; refuses a payment that does not settle `sisa`.
qint64 periksaBayar(const Json& b, const Json& toko, qint64 sisa, bool adaPelanggan)
{
    // Checks one payment for `jumlah` and returns the change it gives. Only cash gives change;
    // other methods must be enabled, known, and "tempo" also needs a customer.
    const auto satu = [&](const Json& p, qint64 jumlah) -> qint64 {
        const QString metode = baca::teksAtau(p, "method");
        if (metode == QLatin1String("cash")) {
            const qint64 diterima = baca::dibulatkan(p, "tendered");
            if (diterima < jumlah)
                tolak(422, "cash_short", QStringLiteral("Uang diterima kurang dari %1.").arg(rupiahModulKasirJual(jumlah)));
            return diterima - jumlah;
        }
        // A method the shop switched off is refused.
        const Json* aktif = baca::objek(toko, "methods");
        // A method missing from the shop's "methods" map counts as enabled, because the default
        // passed here is true.
        if (aktif && aktif->value(json::keStd(metode), true) == false)
            tolak(422, "method_disabled", QStringLiteral("Metode bayar ini tidak aktif di toko."));
        if (metode == QLatin1String("tempo") && !adaPelanggan)
            tolak(422, "tempo_needs_customer", QStringLiteral("Pembayaran tempo memerlukan pelanggan."));
        if (!QStringList{QStringLiteral("qris"), QStringLiteral("card"), QStringLiteral("transfer"), QStringLiteral("tempo")}
                 .contains(metode))
            tolak(422, "invalid_method", QStringLiteral("Metode bayar tidak dikenal."));
        return 0;
    };
    if (const Json* p = baca::objek(b, "payment")) {
        // Paying by deposit alone is accepted only when the deposit already covers the whole
        // total.
        if (baca::samaDengan(*p, "method", "deposit")) {
            if (sisa > 0)
                tolak(422, "deposit_insufficient", QStringLiteral("Uang muka tidak menutup total."));
            return 0;
        }
        return satu(*p, sisa);
    }
    qint64 jumlah = 0;
    qint64 kembali = 0;
    // Split payments: each row's amount is checked on its own, cash rows add to the change, and
    // the amounts must add up to exactly `sisa`. For example, with 100000 due, 60000 by qris and
    // 40000 cash with 50000 tendered gives 10000 change.
    for (const Json& row : baca::daftarAtauKosong(b, "payments")) {
        const qint64 a = baca::dibulatkan(baca::wajibObjek(row, "data"), "amount");
        jumlah += a;
        kembali += satu(row, a);
    }
    if (jumlah != sisa)
        tolak(422, "payment_mismatch", QStringLiteral("Jumlah pembayaran tidak sama dengan %1.").arg(rupiahModulKasirJual(sisa)));
    return kembali;
}

// The service's own arithmetic of a sale's total: whole rupiah, halves
// rounded away from zero, written apart from the app's note rules.
qint64 bulatLayanan(long double x) { return static_cast<qint64>(x < 0 ? -std::floor(-x + 0.5L) : std::floor(x + 0.5L)); }

// One line's amount after its own discount, from the request and the catalog.
qint64 bersihBaris(const DataKasir& d, const Json& l, bool mobil)
{
    const double qty = baca::riil(l, "qty", 1);
    const qint64 harga = d.hargaAwalBaris(l, mobil);
    // Gross is price times qty, rounded once; for example, 12500 × 1.5 = 18750.
    const qint64 kotor = bulatLayanan(static_cast<long double>(harga) * qty);
    qint64 potong = 0;
    if (const auto paket = baca::utuhAtauTiada(l, "package_id")) {
        potong = diskonKomponen(d, static_cast<int>(*paket), static_cast<int>(baca::utuhWajib(l, "id")), qty, mobil);
    } else if (const auto tipe = baca::teksAtauTiada(l, "discount_type")) {
        const double nilai = baca::riil(l, "discount_value");
        // A percentage is capped at 100 and a rupiah amount is used as given. Both are then
        // clamped to [0, gross], so a line never goes below zero from its own discount.
        potong = *tipe == QLatin1String("persen") ? bulatLayanan(kotor * static_cast<long double>(std::min(nilai, 100.0)) / 100)
                                                  : bulatLayanan(nilai);
        potong = std::clamp<qint64>(potong, 0, std::max<qint64>(kotor, 0));
    }
    return kotor - potong;
}

// Adds up net services and parts, then takes off the customer's rate on the subtotal and the note
// discount, and adds tax on what is left. For example, subtotal 200000, customer 5% (10000), note
// discount 20000 and tax 11% give base 170000 plus 18700, so the total is 188700.
JumlahLayanan jumlahNota(DataKasir& d, const Json& b, const NotaJual& n, const std::optional<DiskonNota>& diskon,
    double persenPpn)
{
    JumlahLayanan j;
    if (const auto woId = baca::utuhAtauTiada(b, "wo_id")) {
        // Relies on notaDari having already refused an unknown or unready work order. Each item is
        // its price times qty, rounded, minus its rounded stored discount.
        for (const Json& item : d.cariWo(static_cast<int>(*woId))->items) {
            const qint64 bersih = bulatLayanan(static_cast<long double>(item.value("price", Json(0)).get<double>())
                                      * item.value("qty", Json(1)).get<double>())
                - bulatLayanan(item.value("discount", Json(0)).get<double>());
            (item.value("type", "") == "jasa" ? j.jasa : j.part) += bersih;
        }
    } else {
        for (const Json& l : baca::daftarAtauKosong(b, "lines"))
            (baca::samaDengan(l, "type", "jasa") ? j.jasa : j.part) += bersihBaris(d, l, n.mobil);
    }
    const qint64 subtotal = j.jasa + j.part;
    const qint64 pelanggan = bulatLayanan(static_cast<long double>(subtotal) * n.persenPelanggan / 100);
    qint64 nota = 0;
    if (diskon) {
        // A rate off a base, or an amount no larger than it.
        const auto potong = [](qint64 dasar, ModeDiskon mode, qint64 nilai) {
            // For example, 10% of 150000 is 15000, while a rupiah amount of 200000 on a base of
            // 150000 takes only 150000.
            return mode == ModeDiskon::persen ? bulatLayanan(static_cast<long double>(dasar) * nilai / 100) : std::min(nilai, dasar);
        };
        if (diskon->cakupan == CakupanDiskon::tarifBeda) {
            // Separate rates: services and parts each get their own discount, only when that side
            // reaches its own minimum and its value is at least 1.
            if (j.jasa >= 1 && j.jasa >= diskon->minBelanja && diskon->nilai >= 1)
                nota += potong(j.jasa, diskon->mode, diskon->nilai);
            if (j.part >= 1 && j.part >= diskon->minBelanjaPart && diskon->nilaiPart >= 1)
                nota += potong(j.part, diskon->modePart, diskon->nilaiPart);
        } else if (diskon->nilai >= 1) {
            const qint64 dasar = diskon->cakupan == CakupanDiskon::jasa ? j.jasa
                : diskon->cakupan == CakupanDiskon::part                ? j.part
                                                                        : subtotal;
            nota = potong(dasar, diskon->mode, diskon->nilai);
        }
    }
    // The tax base never goes negative, even when the discounts exceed the subtotal.
    const qint64 dasarPajak = std::max<qint64>(subtotal - pelanggan - nota, 0);
    j.total = dasarPajak + bulatLayanan(static_cast<long double>(dasarPajak) * persenPpn / 100);
    return j;
}

// Validates the whole sale first, then books it. Every refusal comes before the booking section,
// so a refused sale changes no stock, deposit, work order or draft.
Balasan catatJual(DataKasir& d, const Json& toko, const Json& b, const QString& kasir)
{
    const double ppn = baca::riil(toko, "tax_percent");
    const NotaJual n = notaDari(d, b);
    std::optional<int> draftId;
    if (const auto id = baca::utuhAtauTiada(b, "draft_id"))
        draftId = static_cast<int>(*id);
    // Manual lines and items without stock tracking are skipped. The stock available is the item's
    // stock minus what d.ditahan reports for it, given the draft being paid.
    for (const BarisNota& l : n.baris) {
        const ItemSampel* it = l.manual ? nullptr : d.cariItem(static_cast<int>(l.item.id));
        if (!it || !it->stok)
            continue;
        const qint64 sisa = *it->stok - d.ditahan(it->id, draftId);
        if (bulat::utuh(l.qty) > sisa)
            tolak(422, "stock_short", QStringLiteral("Stok %1 tidak cukup (sisa %2).").arg(it->nama).arg(std::max<qint64>(sisa, 0)));
    }
    // Runs twice: first without discount, to give diskonDari the base it needs for a voucher's
    // minimum, then with the chosen discount.
    const JumlahLayanan awal = jumlahNota(d, b, n, std::nullopt, ppn);
    const JumlahLayanan t = jumlahNota(d, b, n, diskonDari(d, b, awal), ppn);
    // A missing expected_total reads as -1, which cannot match any total that is not negative. The
    // app must therefore send the total it showed, and it gets 409 with the service's figure when
    // the two differ.
    if (baca::dibulatkan(b, "expected_total", -1) != t.total)
        tolak(409, "total_changed", QStringLiteral("Total nota berubah menjadi %1. Periksa ulang nota.").arg(rupiahModulKasirJual(t.total)));
    // A deposit larger than the total is cut down to the total, so the amount still to pay is
    // never negative.
    qint64 dp = std::min(depositDipakai(d, b), t.total);
    const qint64 kembalian = periksaBayar(b, toko, t.total - dp, n.pelangganId.has_value());

    // Book it: stock, deposits, the work order and the held note.
    for (const BarisNota& l : n.baris) {
        ItemSampel* it = l.manual ? nullptr : d.cariItem(static_cast<int>(l.item.id));
        if (it && it->stok)
            *it->stok -= bulat::utuh(l.qty);
    }
    if (const Json* dpJson = baca::objek(b, "deposit")) {
        for (const Json& id : baca::daftarAtauKosong(*dpJson, "ids")) {
            DepositSampel* s = cariId(d.deposit, static_cast<int>(baca::utuhNilai(id)));
            // Draws the deposit from the listed deposits in order. For example, 60000 taken from
            // balances 30000 and 50000 leaves 0 and 20000. A deposit that is used up gets this
            // sale's code, which is read from idJualBerikut before it is incremented below.
            const qint64 pakai = std::min(s->sisa, dp);
            s->sisa -= pakai;
            dp -= pakai;
            if (s->sisa <= 0)
                s->kodeNota = kodeJual(d.idJualBerikut);
        }
    }
    Json catatan = Json::array();
    if (const auto woId = baca::utuhAtauTiada(b, "wo_id")) {
        WoSampel* w = d.cariWo(static_cast<int>(*woId));
        w->tahap = QStringLiteral("done");
        if (w->odometer)
            catatan.push_back(json::keStd(QStringLiteral("Servis berikutnya pada %1 km atau 2 bulan lagi.")
                                              .arg(kasir::ribuanTitik(*w->odometer + 2000))));
    }
    // Paying a held note removes it, so it no longer shows in GET /drafts.
    if (draftId)
        d.draft.removeIf([&](const DraftSampel& s) { return s.id == *draftId; });
    const int id = d.idJualBerikut++;
    d.penjualan.append(b);
    const Json jawaban{{"id", id},
                       {"code", json::keStd(kodeJual(id))},
                       {"total", t.total},
                       {"change", kembalian},
                       {"service_notes", catatan}};
    // Keeps the request, the answer, the time and the cashier's name for the sale.
    d.jualTercatat.append({b, jawaban, jam::sekarang(), kasir});
    return Balasan::data(jawaban);
}

// Replays the stored answer for a repeated client_request_id. Only successful sales are stored,
// because refusals return from the catch before the insert. With putuskanJawabanJual set, the
// caller gets a dropped connection even though the sale was recorded, and later retries do the
// same.
Balasan jual(DataKasir& d, const Json& toko, const Permintaan& p, const QString& kasir)
{
    const Json b = p.json();
    const QString idPermintaan = baca::teksAtau(b, "client_request_id");
    if (!idPermintaan.isEmpty() && d.jawabanSale.contains(idPermintaan))
        return d.putuskanJawabanJual ? Balasan::terputus() : d.jawabanSale.value(idPermintaan);
    try {
        baca::wajibObjek(b, "data");
        const Balasan hasil = catatJual(d, toko, b, kasir);
        if (!idPermintaan.isEmpty())
            d.jawabanSale.insert(idPermintaan, hasil);
        if (d.putuskanJawabanJual)
            return Balasan::terputus();
        return hasil;
    } catch (const Tolak& t) {
        return Balasan::galat(t.status, QString::fromLatin1(t.code), t.pesan);
    } catch (const std::exception&) {
        return Balasan::galat(422, QStringLiteral("invalid_body"), QStringLiteral("Data penjualan tidak valid."));
    }
}

// One row of the held-note list. An empty label and any missing cart fields become null, and
// item_count is the length of the cart's "items".
Json ringkasan(const DraftSampel& s)
{
    const Json* wo = baca::objek(s.cart, "woInfo");
    return {{"id", s.id}, {"label", s.label.isEmpty() ? Json() : Json(json::keStd(s.label))},
        {"customer_label", s.cart.value("customerLabel", Json())},
        {"wo_code", wo ? wo->value("code", Json()) : Json()},
        {"item_count", s.cart.value("items", Json::array()).size()}, {"total", s.total},
        {"updated_at", json::keStd(s.diubah.toUTC().toString(Qt::ISODate))}, {"employee_name", json::keStd(s.pegawai)}};
}

Balasan simpanDraft(DataKasir& d, const Permintaan& p, const QString& pegawai)
{
    const Json b = p.json();
    if (!b.is_object() || !b.value("cart", Json()).is_object())
        return Balasan::galat(422, QStringLiteral("invalid_body"), QStringLiteral("Isi nota tidak valid."));
    DraftSampel* s = nullptr;
    // A numeric id updates that draft or answers 404. Without one, a new draft takes the next id.
    // The pointer from last() is used only before the list changes again.
    if (b.contains("id") && b["id"].is_number()) {
        s = d.cariDraft(b["id"].get<int>());
        if (!s)
            return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Nota tersimpan tidak ditemukan."));
    } else {
        d.draft.append(DraftSampel{d.idDraftBerikut++, {}, 0, {}, {}, {}});
        s = &d.draft.last();
    }
    // Every save overwrites label, total, cart, employee and time; a non-string label clears the
    // label and a non-numeric total becomes 0.
    s->label = b["label"].is_string() ? json::keQ(b["label"].get<std::string>()) : QString();
    s->total = b.value("total", Json(0)).is_number() ? bulat::utuh(b["total"].get<double>()) : 0;
    s->cart = b["cart"];
    s->pegawai = pegawai;
    s->diubah = jam::sekarang();
    return Balasan::data({{"id", s->id}});
}

void pasangModulKasirJual(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataKasir>();
    const Json& toko = sampel.bagian<DataSesi>().toko;
    Auth::rute(server, sampel, "POST", "/sales", "kasir.create",
               [&d, &toko](const Permintaan& p, PenggunaSampel& u) { return jual(d, toko, p, u.nama); });
    Auth::rute(server, sampel, "GET", "/drafts", [&d](const Permintaan&, PenggunaSampel&) {
        Json out = Json::array();
        // Walks the list backwards, so drafts added or created later come first.
        for (qsizetype i = d.draft.size() - 1; i >= 0; --i)
            out.push_back(ringkasan(d.draft.at(i)));
        return Balasan::data(out);
    });
    Auth::rute(server, sampel, "GET", "/drafts/{id}", [&d](const Permintaan& p, PenggunaSampel&) {
        const DraftSampel* s = d.cariDraft(p.argumen.value(QStringLiteral("id")).toInt());
        if (!s)
            return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Nota tersimpan tidak ditemukan."));
        return Balasan::data({{"id", s->id}, {"label", s->label.isEmpty() ? Json() : Json(json::keStd(s->label))},
            {"cart", s->cart}});
    });
    Auth::rute(server, sampel, "POST", "/drafts", "kasir.create",
               [&d](const Permintaan& p, PenggunaSampel& u) { return simpanDraft(d, p, u.nama); });
    Auth::rute(server, sampel, "DELETE", "/drafts/{id}", "kasir.create",
               [&d](const Permintaan& p, PenggunaSampel&) {
                   const int id = p.argumen.value(QStringLiteral("id")).toInt();
                   // Deleting an unknown id answers 404 instead of succeeding silently.
                   if (!d.cariDraft(id))
                       return Balasan::galat(404, QStringLiteral("not_found"),
                                             QStringLiteral("Nota tersimpan tidak ditemukan."));
                   d.draft.removeIf([id](const DraftSampel& s) { return s.id == id; });
                   return Balasan::data(Json());
               });
}

} // namespace

void pasangJualKasir(FakeServer& server, Sampel& sampel) { pasangModulKasirJual(server, sampel); }

} // namespace fake
