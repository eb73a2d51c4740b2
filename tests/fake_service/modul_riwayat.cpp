// The sales history of the sample service: GET "/sales" (paged, with the
// period, search, method and status filters and the period's counters), a
// void, a payment on a note's receivable and a return. The sales recorded
// at the cashier join the list as notes.
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_riwayat.h"
#include "sampel_sesi.h"

#include "data/baca_json.h"
#include "utils/bulat.h"
#include "utils/jam.h"

#include <algorithm>

namespace fake {
namespace {

// Converts to std::string for the Json builder.
std::string sModulRiwayat(const QString& t)
{
    return json::keStd(t);
}
// Timestamps are written in UTC ISO form.
std::string isoModulRiwayat(const QDateTime& w)
{
    return sModulRiwayat(w.toUTC().toString(Qt::ISODate));
}
// A missing created_at parses to an invalid QDateTime.
QDateTime waktuModulRiwayat(const Json& n)
{
    return QDateTime::fromString(json::keQ(n.value("created_at", "")), Qt::ISODate);
}

// Matches the row's bank_account_id against the "banks" list of the cashier's payment references.
// No id or no match gives null.
Json bankDari(const DataKasir& d, const Json& baris)
{
    const Json* id = baca::anggota(baris, "bank_account_id");
    for (const Json& b : d.refBayar.value("banks", Json::array()))
        if (id && b["id"] == *id)
            return {{"bank", b["bank"]}, {"account_no", b["account_no"]}};
    return nullptr;
}

// Builds one payment row for the history, with the method defaulting to "cash". Cash rows carry
// tendered (defaulting to the amount) and change. QRIS and transfer rows carry the bank, card rows
// a fixed EDC label and the last four digits, and tempo rows a due date.
Json bayarDari(const DataKasir& d, const Json& baris, qint64 jumlah, qint64 kembali, const QDateTime& w)
{
    Json o{{"method", baris.value("method", "cash")}, {"amount", jumlah}};
    const std::string m = o["method"].get<std::string>();
    if (m == "cash") {
        o["tendered"] = baris.value("tendered", jumlah);
        o["change"] = kembali;
    } else if (m == "qris" || m == "transfer") {
        o["bank"] = bankDari(d, baris);
    } else if (m == "card") {
        o["edc"] = {{"label", "EDC"}};
        o["card_last4"] = baris.value("card_last4", "");
    } else if (m == "tempo") {
        // The due date is the sale's date plus tempo_days, 30 by default. A sale on the 1st with
        // tempo_days 14 is due on the 15th.
        o["tempo_due_date"] = sModulRiwayat(w.date().addDays(baris.value("tempo_days", 30)).toString(Qt::ISODate));
    }
    return o;
}

// A sale of the cashier as the history lists it. The tax and the discounts
// are worked back from the total: the list shows them, nothing sums them.
Json notaDariKasir(const DataKasir& d, double persenPpn, const DataKasir::JualTercatat& j)
{
    // badan is the request the cashier received and jawaban is its answer. The id, code, total and
    // change come from the answer; everything else comes from the body.
    const Json& b = j.badan;
    const qint64 id = j.jawaban["id"].get<qint64>();
    const qint64 total = j.jawaban["total"].get<qint64>();
    Json n{{"id", id},
           {"code", j.jawaban["code"]},
           {"created_at", isoModulRiwayat(j.waktu)},
           {"status", "paid"},
           {"cashier", sModulRiwayat(j.kasir)}};
    std::optional<int> pelangganId;
    Json items = Json::array();
    // A sale paying a work order takes its vehicle, customer and items from the queue entry as
    // stored.
    if (const auto woId = baca::utuhAtauTiada(b, "wo_id")) {
        const WoSampel* w = cariId(d.antrean, int(*woId));
        n["wo_code"] = sModulRiwayat(w->kode);
        n["plate_number"] = sModulRiwayat(w->plat);
        n["vehicle"] = sModulRiwayat(w->kendaraan);
        if (w->odometer)
            n["odometer"] = *w->odometer;
        pelangganId = w->pelangganId;
        items = w->items;
        n["service_notes"] = j.jawaban.value("service_notes", Json::array());
    } else {
        if (const auto c = baca::utuhAtauTiada(b, "customer_id"))
            pelangganId = int(*c);
        const bool mobil = baca::samaDengan(b, "vehicle_kind", "mobil");
        // A free sale builds its items from its lines. A manual line has no catalogue item and
        // keeps the name it was sent with.
        for (const Json& l : baca::daftarAtauKosong(b, "lines")) {
            const ItemSampel* it =
                baca::bendera(l, "manual") ? nullptr : d.cariItem(int(baca::utuh(l, "id")));
            const qint64 harga = d.hargaAwalBaris(l, mobil);
            const double qty = baca::riil(l, "qty", 1);
            qint64 diskon = 0;
            // A percent discount is taken of price times qty: price 50000, qty 2 and 10 percent
            // give 10000. Any other type takes discount_value as a sum.
            if (const auto tipe = baca::teksAtauTiada(l, "discount_type"))
                diskon = *tipe == QLatin1String("persen")
                    ? bulat::utuh(harga * qty * baca::riil(l, "discount_value") / 100)
                    : baca::dibulatkan(l, "discount_value");
            items.push_back({{"type", l.value("type", "part")},
                             {"name", it ? sModulRiwayat(it->nama) : l.value("name", "")},
                             {"price", harga},
                             {"qty", qty},
                             {"discount", diskon}});
        }
    }
    // Customer fields are filled only when the id is known to the cashier data.
    if (pelangganId)
        if (const PelangganSampel* c = d.cariPelanggan(*pelangganId)) {
            n["customer"] = sModulRiwayat(c->nama);
            n["customer_phone"] = sModulRiwayat(c->telepon);
            n["customer_tier"] = sModulRiwayat(c->tier);
        }
    qint64 subJasa = 0, subPart = 0;
    // Item ids are the sale id times 100 plus the index, so item 2 of sale 57 is 5702; returns
    // match sale_item_id against these. Service items ("jasa") add to subtotal_jasa, and every
    // other type adds to subtotal_part.
    for (size_t i = 0; i < items.size(); ++i) {
        Json& it = items[i];
        it["id"] = id * 100 + qint64(i);
        const qint64 bersih =
            bulat::utuh(it.value("price", 0.0) * it.value("qty", 1.0)) - it.value("discount", qint64(0));
        (it.value("type", "") == "jasa" ? subJasa : subPart) += bersih;
    }
    // The pre-tax base is worked back from the total: a total of 111000 at 11 percent gives 100000
    // and a tax of 11000. Subtotals of 105000 then show a manual discount of 5000; a base above
    // the subtotals shows 0.
    const qint64 dasar = bulat::utuh(total * 100.0 / (100 + persenPpn));
    n["items"] = items;
    n["subtotal_jasa"] = subJasa;
    n["subtotal_part"] = subPart;
    n["manual_discount"] = std::max<qint64>(0, subJasa + subPart - dasar);
    n["tax_percent"] = persenPpn;
    n["tax"] = total - dasar;
    n["total"] = total;

    const Json* dp = baca::objek(b, "deposit");
    // The deposit used is capped at the total.
    const qint64 pakaiDp = dp ? std::min(baca::dibulatkan(*dp, "amount"), total) : 0;
    Json bayar = Json::array();
    qint64 piutang = 0;
    const qint64 kembali = j.jawaban.value("change", qint64(0));
    // A single payment covers the total less the deposit and carries the change; a payment made
    // wholly from the deposit adds no row. Split payments keep their own amounts and no change.
    if (const Json* p = baca::objek(b, "payment")) {
        if (!baca::samaDengan(*p, "method", "deposit"))
            bayar.push_back(bayarDari(d, *p, total - pakaiDp, kembali, j.waktu));
    } else {
        for (const Json& row : baca::daftarAtauKosong(b, "payments"))
            bayar.push_back(bayarDari(d, row, baca::dibulatkan(row, "amount"), 0, j.waktu));
    }
    // The receivable is the sum of the tempo rows.
    for (const Json& row : bayar)
        if (row["method"] == "tempo")
            piutang += row["amount"].get<qint64>();
    n["payments"] = bayar;
    n["deposit_amount"] = pakaiDp;
    n["receivable_outstanding"] = piutang;
    return n;
}

// jualDiambil counts the cashier sales already taken in, so each call appends only the newer ones
// and a sale is never listed twice.
void ambilPenjualanKasir(DataRiwayat& r, const DataKasir& d, double persenPpn)
{
    for (; r.jualDiambil < d.jualTercatat.size(); ++r.jualDiambil)
        r.nota.append(notaDariKasir(d, persenPpn, d.jualTercatat.at(r.jualDiambil)));
}

// Case-insensitive substring match on code, customer or plate. A field that is missing or not a
// string is skipped, and an empty query matches every note.
bool cocokKata(const Json& n, const QString& q)
{
    if (q.isEmpty())
        return true;
    for (const char* k : {"code", "customer", "plate_number"})
        if (const Json* v = baca::anggota(n, k);
            v && v->is_string() && json::keQ(v->get<std::string>()).contains(q, Qt::CaseInsensitive))
            return true;
    return false;
}

// A note with mixed payments matches each of its methods.
bool adaMetode(const Json& n, const QString& m)
{
    for (const Json& b : n.value("payments", Json::array()))
        if (json::keQ(b.value("method", "")) == m)
            return true;
    return false;
}

// The date, search and method filters decide which notes count. The status filter is applied after
// the counters, so the summary stays the same whichever status is shown.
Balasan daftarModulRiwayat(DataRiwayat& r, const Permintaan& p, const PenggunaSampel&)
{
    const QDate dari = QDate::fromString(p.param(QStringLiteral("date_from")), Qt::ISODate);
    const QDate sampai = QDate::fromString(p.param(QStringLiteral("date_to")), Qt::ISODate);
    const QString q = p.param(QStringLiteral("q")).trimmed();
    const QString metode = p.param(QStringLiteral("method"));
    const QString status = p.param(QStringLiteral("status"));
    QList<const Json*> cocok;
    Json ringkas{{"total", 0}, {"paid", 0}, {"void", 0}, {"revenue", 0}};
    for (const Json& n : r.nota) {
        // Notes are compared by their local calendar day.
        const QDate hari = waktuModulRiwayat(n).toLocalTime().date();
        if ((dari.isValid() && hari < dari) || (sampai.isValid() && hari > sampai) || !cocokKata(n, q) ||
            (!metode.isEmpty() && !adaMetode(n, metode)))
            continue;
        const bool batal = n.value("status", "") == "void";
        ringkas["total"] = ringkas["total"].get<int>() + 1;
        ringkas[batal ? "void" : "paid"] = ringkas[batal ? "void" : "paid"].get<int>() + 1;
        // Revenue counts only notes that are not void.
        if (!batal)
            ringkas["revenue"] = ringkas["revenue"].get<qint64>() + n["total"].get<qint64>();
        if ((status == QLatin1String("paid") && batal) || (status == QLatin1String("void") && !batal))
            continue;
        cocok.append(&n);
    }
    // Newest first; notes with the same time keep their stored order.
    std::stable_sort(cocok.begin(), cocok.end(),
                     [](const Json* a, const Json* b) { return waktuModulRiwayat(*a) > waktuModulRiwayat(*b); });
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    // Clamped to 1..500, so a request without page_size gets one note per page.
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 500);
    Json rows = Json::array();
    for (qsizetype i = qsizetype(hal - 1) * ukuran;
         i < std::min<qsizetype>(cocok.size(), qsizetype(hal) * ukuran); ++i)
        rows.push_back(*cocok[i]);
    // total is the count after the status filter, unlike summary.total.
    return Balasan::data({{"rows", rows}, {"total", cocok.size()}, {"summary", ringkas}});
}

// Reads the {id} path part as a 64-bit number and scans the notes for it; returns null when none
// matches.
Json* cariNota(DataRiwayat& r, const Permintaan& p)
{
    const qint64 id = p.argumen.value(QStringLiteral("id")).toLongLong();
    for (Json& n : r.nota)
        if (n["id"].get<qint64>() == id)
            return &n;
    return nullptr;
}

Balasan tidakAdaModulRiwayat()
{
    return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Nota tidak ditemukan."));
}

// Checks in order that the note exists, a reason is given, the note is not already void and it has
// no returns. A void note owes nothing, so its receivable goes to 0.
Balasan batalkanModulRiwayat(DataRiwayat& r, const Permintaan& p, const PenggunaSampel& u)
{
    Json* n = cariNota(r, p);
    if (!n)
        return tidakAdaModulRiwayat();
    const QString alasan = baca::teksAtau(p.json(), "reason").trimmed();
    if (alasan.isEmpty())
        return Balasan::galat(422, QStringLiteral("reason_required"),
                              QStringLiteral("Alasan pembatalan wajib diisi."));
    if ((*n)["status"] == "void")
        return Balasan::galat(422, QStringLiteral("already_void"), QStringLiteral("Nota sudah dibatalkan."));
    if (!n->value("returns", Json::array()).empty())
        return Balasan::galat(422, QStringLiteral("has_returns"),
                              QStringLiteral("Nota yang sudah pernah diretur tidak bisa dibatalkan."));
    (*n)["status"] = "void";
    (*n)["void"] = {{"reason", sModulRiwayat(alasan)}, {"by", sModulRiwayat(u.nama)}, {"at", isoModulRiwayat(jam::sekarang())}};
    (*n)["receivable_outstanding"] = 0;
    return Balasan::data(Json::object());
}

Balasan terimaModulRiwayat(DataRiwayat& r, const Permintaan& p, const PenggunaSampel& u)
{
    Json* n = cariNota(r, p);
    if (!n)
        return tidakAdaModulRiwayat();
    const Json b = p.json();
    // A body that is not an object reads as an amount of 0, which is refused as invalid after the
    // receivable check.
    const qint64 jumlah = b.is_object() ? baca::dibulatkan(b, "amount") : 0;
    const qint64 sisa = n->value("receivable_outstanding", qint64(0));
    if ((*n)["status"] == "void" || sisa < 1)
        return Balasan::galat(422, QStringLiteral("no_receivable"),
                              QStringLiteral("Nota ini tidak punya piutang."));
    // With 300000 outstanding, any amount from 1 to 300000 is accepted; paying 100000 leaves
    // 200000.
    if (jumlah < 1 || jumlah > sisa)
        return Balasan::galat(422, QStringLiteral("invalid_amount"),
                              QStringLiteral("Jumlah pembayaran tidak valid."));
    // Only the presence of account_id is checked; the installment names the account "Akun #<id>".
    if (!b.contains("account_id"))
        return Balasan::galat(422, QStringLiteral("account_required"),
                              QStringLiteral("Akun tujuan wajib dipilih."));
    Json& cicilan = (*n)["receivable_payments"];
    if (!cicilan.is_array())
        cicilan = Json::array();
    cicilan.push_back({{"paid_at", isoModulRiwayat(jam::sekarang())},
                       {"amount", jumlah},
                       {"account", sModulRiwayat(QStringLiteral("Akun #%1").arg(baca::utuh(b, "account_id")))},
                       {"by", sModulRiwayat(u.nama)}});
    (*n)["receivable_outstanding"] = sisa - jumlah;
    return Balasan::data(Json::object());
}

// Each returned entry is matched to a note item by its id. Entries naming no item are skipped, and
// a request left with none is refused.
Balasan retur(DataRiwayat& r, const Permintaan& p, const PenggunaSampel& u)
{
    Json* n = cariNota(r, p);
    if (!n)
        return tidakAdaModulRiwayat();
    const Json b = p.json();
    if (!b.is_object() || (*n)["status"] == "void")
        return Balasan::galat(422, QStringLiteral("invalid_return"), QStringLiteral("Retur tidak valid."));
    Json barisRetur = Json::array();
    qint64 nilai = 0;
    const Json& items = (*n)["items"];
    for (const Json& e : baca::daftarAtauKosong(b, "returned_items")) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i]["id"] != e.value("sale_item_id", Json()))
                continue;
            const double qty = e.value("qty", 0.0);
            barisRetur.push_back({{"item_index", i}, {"qty", e["qty"]}});
            // The value is the item's price times the returned qty, without its discount: 2 of an
            // item at 25000 are worth 50000.
            nilai += bulat::utuh(items[i].value("price", 0.0) * qty);
        }
    }
    if (barisRetur.empty())
        return Balasan::galat(422, QStringLiteral("invalid_return"),
                              QStringLiteral("Pilih item yang diretur."));
    // Return codes count up across all notes: "RT-0001", "RT-0002" and so on.
    const QString kode = QStringLiteral("RT-%1").arg(r.idReturBerikut++, 4, 10, QLatin1Char('0'));
    Json& daftarRetur = (*n)["returns"];
    if (!daftarRetur.is_array())
        daftarRetur = Json::array();
    daftarRetur.push_back({{"code", sModulRiwayat(kode)},
                           {"created_at", isoModulRiwayat(jam::sekarang())},
                           {"by", sModulRiwayat(u.nama)},
                           {"reason", b.value("reason", "")},
                           {"items", barisRetur}});
    // A return on a credit note lowers the receivable first.
    const qint64 sisa = n->value("receivable_outstanding", qint64(0));
    if (sisa > 0) {
        // Only as much as is owed is taken off. A receivable of 200000 and a return worth 250000
        // leave 0 and record an installment of 200000 with no account. A note with nothing owed
        // gets no installment.
        const qint64 kurang = std::min(sisa, nilai);
        (*n)["receivable_outstanding"] = sisa - kurang;
        Json& cicilan = (*n)["receivable_payments"];
        if (!cicilan.is_array())
            cicilan = Json::array();
        cicilan.push_back(
            {{"paid_at", isoModulRiwayat(jam::sekarang())}, {"amount", kurang}, {"account", nullptr}, {"by", sModulRiwayat(u.nama)}});
    }
    return Balasan::data({{"code", sModulRiwayat(kode)}});
}

void pasangModulRiwayat(FakeServer& server, Sampel& sampel)
{
    auto& r = sampel.bagian<DataRiwayat>();
    // The notes are seeded when the routes are registered.
    r.isi();
    // Each request first takes in the sales recorded at the cashier since.
    const auto rute = [&](const char* method, const char* pola,
                          Balasan (*jawab)(DataRiwayat&, const Permintaan&, const PenggunaSampel&),
                          const char* izin = nullptr) {
        // The cashier data and the shop settings are looked up once here and held by reference.
        // The tax percent is read on each request, and is 0 when unset.
        auto& d = sampel.bagian<DataKasir>();
        const Json& toko = sampel.bagian<DataSesi>().toko;
        Auth::rute(server, sampel, method, pola, izin,
                   [&r, &d, &toko, jawab](const Permintaan& p, PenggunaSampel& u) {
                       ambilPenjualanKasir(r, d, toko.value("tax_percent", 0.0));
                       return jawab(r, p, u);
                   });
    };
    // The list passes no permission name.
    rute("GET", "/sales", &daftarModulRiwayat);
    // A void and a return change a sale (the cashier's update right); a
    // payment on a receivable is money taken in, as at the cashier.
    rute("POST", "/sales/{id}/void", &batalkanModulRiwayat, "kasir.update");
    rute("POST", "/receivables/{id}/payments", &terimaModulRiwayat, "kasir.create");
    rute("POST", "/sales/{id}/returns", &retur, "kasir.update");
    tambahCatatanSampel(
        QStringLiteral("Riwayat transaksi: sebulan nota sampai hari ini (lunas, piutang, batal, retur; "
                       "tunai, QRIS, kartu, transfer, tempo, campuran, uang muka) dan penjualan kasir"));
}

// Registered under "riwayat".
const DaftarModul daftarModulModulRiwayat("riwayat", &pasangModulRiwayat);

} // namespace
} // namespace fake
