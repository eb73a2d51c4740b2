// The purchase-order endpoints: the list by status, search and page with
// its indicators, one order with its lines, payments, receipts and what the
// user may do with it now, the accounts that pay it, a payment (refused
// once for a low balance unless confirmed), cancelling an order and
// deleting a draft. Dates are relative to today so that late, due and
// arriving orders show as such; more orders can be generated for timing the
// page (OpsiSampel::poTambahan). Also the account that may only record
// direct purchases.
#include "auth.h"
#include "sampel_pemasok.h"
#include "sampel_po.h"
#include "sampel_stok.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace fake {

namespace {

// Converts Qt text to the std::string the Json fields take, so every string field in the replies
// below goes through here.
std::string sModulPembelian(const QString& t)
{
    return json::keStd(t);
}

// Qt::ISODate gives a date as yyyy-MM-dd, the form the date fields of the replies and the stored
// payment dates use.
QString isoModulPembelian(QDate d)
{
    return d.toString(Qt::ISODate);
}

// The given day at quarter past the given hour; po passes 9 + id % 7, so an order with id 12 gets
// 14:15, and hours always stay within 9 to 15.
QDateTime jamDi(QDate d, int jam)
{
    return QDateTime(d, QTime(jam, 15));
}

// A line of a part of the stock sample: its id, name, code and unit as the
// stock sample has them.
BarisPoSampel barisDariStok(const DataStok& stok, const PartStokSampel& part, qint64 qty, qint64 harga)
{
    // The unit name comes from the stock sample's unit list by the part's unit id; it stays empty
    // when no unit matches, and a later match would overwrite an earlier one.
    QString satuan;
    for (const RefSampel& r : stok.satuan)
        if (r.id == part.satuanId)
            satuan = r.nama;
    return {part.id, part.nama, part.sku, satuan, qty, 0, harga};
}

// The parts the sample orders buy, by their codes in the stock sample, at
// these purchase prices.
struct BarangBeli {
    // Looked up against PartStokSampel::sku in the stock sample, not by part id.
    const char* sku;
    // Purchase price per unit written into the line as its ordered price.
    qint64 harga;
};
// BarisContoh takes an index into this table, and the sample code keeps it within 0..5 with i % 6.
const BarangBeli barang[] = {
    {"OLI-AX7-1L", 52000},   {"KMP-VARIO-DP", 85000},  {"BUSI-CPR9", 95000},
    {"FLT-UDR-BEAT", 48000}, {"BAN-IRC-8090", 265000}, {"AKI-GTZ5S", 310000},
};

// The lines of the sample orders: the i-th part of `barang`.
class BarisContoh {
public:
    // Keeps a reference, so the stock data must outlive this object; in isiSampelModulPembelian it
    // is a local used only during seeding.
    explicit BarisContoh(const DataStok& stok) : _stok(stok) {}

    // i must be a valid index into barang; diterima and hargaTerima default to zero, which gives a
    // line with nothing received yet.
    BarisPoSampel operator()(int i, qint64 qty, qint64 diterima = 0, qint64 hargaTerima = 0) const
    {
        const QString sku = QString::fromLatin1(barang[i].sku);
        const auto part = std::find_if(_stok.part.cbegin(), _stok.part.cend(),
                                       [&sku](const PartStokSampel& p) { return p.sku == sku; });
        // A code the stock sample lacks makes a line of no part (the
        // purchasing page's test of the sample finds it).
        BarisPoSampel b = part != _stok.part.cend() ? barisDariStok(_stok, *part, qty, barang[i].harga)
                                                    : BarisPoSampel{0, sku, sku, {}, qty, 0, barang[i].harga};
        // Set after the line is built, so the received quantity and price always come from the
        // caller, whichever branch made the line.
        b.diterima = diterima;
        b.hargaTerima = hargaTerima;
        return b;
    }

private:
    // Only read; the stock sample is never changed from here.
    const DataStok& _stok;
};

// Takes the next order id from d.idBerikut, so the order in which orders are built fixes their
// ids. idPemasok is 1-based into pemasok and 0 leaves the supplier unset; hariLalu says how many
// days ago the order was created.
PoSampel po(DataPo& d, const char* status, int idPemasok, int hariLalu, QList<BarisPoSampel> isi)
{
    const QDate hari = QDate::currentDate();
    PoSampel p;
    // Post-increment: the order gets the current counter and the counter moves on for the next
    // call.
    p.id = d.idBerikut++;
    // The code joins the current year and month (yyMM) with the id padded to four digits, so id 7
    // ends in "-0007".
    p.kode = QStringLiteral("PO-%1-%2")
                 .arg(hari.toString(QStringLiteral("yyMM")))
                 .arg(p.id, 4, 10, QLatin1Char('0'));
    p.status = QString::fromLatin1(status);
    if (idPemasok > 0) {
        // Only valid for ids from 1 up to the size of pemasok; the sample uses 1 to 4.
        const Pemasok& ps = pemasok[idPemasok - 1];
        p.idPemasok = ps.id;
        p.pemasok = QString::fromUtf8(ps.nama);
        p.telepon = QString::fromUtf8(ps.telepon);
    }
    p.oleh = QStringLiteral("Budi Santoso");
    p.dibuat = jamDi(hari.addDays(-hariLalu), 9 + p.id % 7);
    p.metode = QStringLiteral("Tunai");
    p.cabang = QStringLiteral("Bengkel Maju Jaya Pusat");
    // Default tax percent for seeded orders; simpan overwrites it from the request body.
    p.pajak = 11;
    p.baris = std::move(isi);
    return p;
}

// Builds the generated orders first, so they take the lowest ids, then the seven fixed examples.
// Generated order i gets status i % 5, supplier 1 + i % 4 and an age of 40 + i / 20 days. For
// example, i = 7 gives "partial", supplier 4, 40 days, lines of part 1 with qty 4 and part 4 with
// qty 1.
void isiSampelModulPembelian(DataPo& d, const DataStok& stok, int tambahan)
{
    const BarisContoh barisModulPembelian(stok);
    const QDate hari = QDate::currentDate();
    QList<PoSampel> buatan;
    // The order of these statuses sets which one each generated order gets, since they cycle every
    // five.
    static const char* const status[] = {"received", "pending", "partial", "draft", "cancelled"};
    for (int i = 0; i < tambahan; ++i) {
        PoSampel p =
            po(d, status[i % 5], 1 + i % 4, 40 + i / 20, {barisModulPembelian(i % 6, 2 + i % 5), barisModulPembelian((i + 3) % 6, 1)});
        // Three days after creation, so every generated order, being 40 or more days old, is
        // already past its arrival date.
        p.eta = p.dibuat.date().addDays(3);
        // Received orders get everything received; partial ones get half, by integer division, so
        // for i = 7 the quantities 4 and 1 become 2 and 0.
        if (p.status == QLatin1String("received") || p.status == QLatin1String("partial")) {
            for (auto& b : p.baris)
                b.diterima = p.status == QLatin1String("received") ? b.qty : b.qty / 2;
        }
        // Only fully received generated orders get a payment, of the whole total, dated five days
        // after creation and taking its id from d.idBayar.
        if (p.status == QLatin1String("received"))
            p.bayar.append({d.idBayar++,
                            p.totalAkhir(),
                            isoModulPembelian(p.dibuat.date().addDays(5)),
                            QStringLiteral("Kas Toko"),
                            QStringLiteral("Budi Santoso"),
                            {},
                            false,
                            false});
        // Prepending reverses the generation order, so the last generated order ends up first in
        // buatan.
        buatan.prepend(p);
    }

    // The examples are appended oldest first and reversed before joining, so in the final list the
    // supplier-less draft comes first and every example comes before the generated orders.
    QList<PoSampel> contoh;
    // A received order, paid off.
    PoSampel selesai = po(d, "received", 1, 12, {barisModulPembelian(0, 24, 24), barisModulPembelian(3, 10, 10)});
    selesai.eta = hari;
    selesai.bayar.append({d.idBayar++,
                          selesai.totalAkhir(),
                          isoModulPembelian(hari.addDays(-8)),
                          QStringLiteral("BCA Operasional"),
                          QStringLiteral("Budi Santoso"),
                          {},
                          false,
                          false});
    // A receipt has a code, a status ("posted" or "void") and a time; jsonDetailModulPembelian
    // returns them as receipts.
    selesai.terima.append({QStringLiteral("GR-0001"), QStringLiteral("posted"), jamDi(hari.addDays(-9), 14)});
    contoh.append(selesai);
    // A cancelled order.
    PoSampel batal = po(d, "cancelled", 4, 10, {barisModulPembelian(4, 8)});
    batal.eta = hari.addDays(-6);
    contoh.append(batal);
    // Partly received with another price than ordered, partly paid, a
    // refund, a supplier discount and a voided receipt; due in a week.
    PoSampel sebagian =
        po(d, "partial", 2, 6, {barisModulPembelian(1, 20, 12, 87000), barisModulPembelian(2, 30, 30), barisModulPembelian(5, 4, 0), barisModulPembelian(0, 10, 4)});
    sebagian.metode = QStringLiteral("Tempo");
    sebagian.termin = 30;
    sebagian.diskon = 5;
    sebagian.ongkir = 75000;
    sebagian.eta = hari.addDays(-2);
    // Seven days from today, which halamanModulPembelian counts as due soon while anything is
    // still owed.
    sebagian.jatuhTempo = hari.addDays(7);
    sebagian.catatan = QStringLiteral("Sisa aki menyusul minggu depan.");
    sebagian.permintaan = QStringLiteral("PR-0007");
    sebagian.terima.append({QStringLiteral("GR-0002"), QStringLiteral("void"), jamDi(hari.addDays(-4), 10)});
    sebagian.terima.append(
        {QStringLiteral("GR-0003"), QStringLiteral("posted"), jamDi(hari.addDays(-3), 11)});
    sebagian.bayar.append({d.idBayar++,
                           2000000,
                           isoModulPembelian(hari.addDays(-3)),
                           QStringLiteral("BCA Operasional"),
                           QStringLiteral("Budi Santoso"),
                           {},
                           false,
                           false});
    // Marks 50000 of the 2000000 payment as refunded; the negative payment appended next records
    // that refund, with the seventh field set.
    sebagian.bayar.last().dikembalikan = 50000;
    sebagian.bayar.append({d.idBayar++, -50000, isoModulPembelian(hari.addDays(-2)), QStringLiteral("Kas Toko"),
                           QStringLiteral("Budi Santoso"), QStringLiteral("Barang cacat"), true, false});
    // No account and the last flag set: this entry is the supplier discount, returned with
    // is_discount true.
    sebagian.bayar.append({d.idBayar++, 100000, isoModulPembelian(hari.addDays(-1)), QString(),
                           QStringLiteral("Budi Santoso"), QStringLiteral("Diskon supplier"), false, true});
    contoh.append(sebagian);
    // Ordered, late, on terms already overdue.
    PoSampel telat = po(d, "pending", 3, 5, {barisModulPembelian(0, 12), barisModulPembelian(2, 6)});
    telat.metode = QStringLiteral("Tempo");
    telat.eta = hari.addDays(-2);
    // A due date of yesterday puts this order into the overdue total and count of the list's
    // indicators, as long as anything is still owed on it.
    telat.jatuhTempo = hari.addDays(-1);
    contoh.append(telat);
    // Ordered, arriving today.
    PoSampel hariIni = po(d, "pending", 1, 2, {barisModulPembelian(3, 15), barisModulPembelian(1, 6)});
    hariIni.metode = QStringLiteral("Transfer Bank");
    hariIni.eta = hari;
    contoh.append(hariIni);
    // A draft without a supplier, and one with.
    PoSampel draf = po(d, "draft", 2, 1, {barisModulPembelian(5, 3), barisModulPembelian(4, 4)});
    // Discount is a percent and may be fractional, as here with 2.5.
    draf.diskon = 2.5;
    draf.ongkir = 40000;
    draf.eta = hari.addDays(2);
    contoh.append(draf);
    // Supplier id 0 leaves the supplier unset, and an age of 0 makes this the newest example.
    contoh.append(po(d, "draft", 0, 0, {barisModulPembelian(2, 10)}));
    std::reverse(contoh.begin(), contoh.end());
    // Replaces any orders already in the list with the examples followed by the generated orders.
    d.daftar = contoh + buatan;
}

// Builds one row of the list page. payment_status stays null unless the order is active; then it
// is "lunas" when nothing is outstanding, "sebagian" when something has been paid, and "belum"
// otherwise. due_date is given only for active orders that have one.
Json jsonBarisModulPembelian(const PoSampel& p)
{
    Json j{{"id", p.id},
           {"code", sModulPembelian(p.kode)},
           {"status", sModulPembelian(p.status)},
           {"supplier", sModulPembelian(p.pemasok)},
           {"by", sModulPembelian(p.oleh)},
           {"created_at", sModulPembelian(p.dibuat.toString(Qt::ISODate))},
           {"eta_date", p.eta ? Json(sModulPembelian(isoModulPembelian(*p.eta))) : Json()},
           {"payment_status", Json()},
           {"item_count", p.baris.size()},
           {"grand_total", p.totalAkhir()},
           {"outstanding", p.sisa()},
           {"due_date", p.jatuhTempo && p.aktif() ? Json(sModulPembelian(isoModulPembelian(*p.jatuhTempo))) : Json()}};
    if (p.aktif())
        j["payment_status"] = p.sisa() == 0 ? "lunas" : p.dibayar() > 0 ? "sebagian" : "belum";
    return j;
}

// Builds the detail reply with lines, payments, receipts and the action flags. The flags follow
// the status checks the handlers make: cancel only from pending, edit and delete only for drafts.
// can_refund needs at least one payment with a refundable amount above zero.
Json jsonDetailModulPembelian(const PoSampel& p)
{
    const bool draf = p.status == QLatin1String("draft");
    Json items = Json::array();
    for (const auto& b : p.baris)
        items.push_back(Json{{"part_id", b.partId},
                             {"qty", b.qty},
                             {"received_qty", b.diterima},
                             {"cost_price", b.hargaBaris()},
                             {"line_total", b.qty * b.hargaBaris()},
                             {"remaining", b.qty - b.diterima},
                             {"name", sModulPembelian(b.nama)},
                             {"sku", sModulPembelian(b.sku)},
                             {"unit", sModulPembelian(b.satuan)}});
    Json bayar = Json::array();
    bool bisaKembali = false;
    for (const auto& b : p.bayar) {
        const qint64 dapat = b.dapatKembali();
        // Set by any payment that can still be refunded; used for can_refund below.
        bisaKembali = bisaKembali || dapat > 0;
        bayar.push_back(Json{{"id", b.id},
                             {"amount", b.jumlah},
                             {"refundable", dapat},
                             {"paid_at", sModulPembelian(b.tanggal)},
                             {"account", sModulPembelian(b.akun)},
                             {"by", sModulPembelian(b.oleh)},
                             {"reason", sModulPembelian(b.alasan)},
                             {"is_refund", b.kembali},
                             {"is_discount", b.diskon}});
    }
    Json terima = Json::array();
    for (const auto& t : p.terima)
        terima.push_back(Json{
            {"code", sModulPembelian(t.kode)}, {"status", sModulPembelian(t.status)}, {"received_at", sModulPembelian(t.waktu.toString(Qt::ISODate))}});
    Json j{{"id", p.id},
           {"code", sModulPembelian(p.kode)},
           {"status", sModulPembelian(p.status)},
           {"supplier",
            p.idPemasok ? Json{{"id", *p.idPemasok},
                               {"name", sModulPembelian(p.pemasok)},
                               {"phone", p.telepon.isEmpty() ? Json() : Json(sModulPembelian(p.telepon))}}
                        : Json()},
           {"note", sModulPembelian(p.catatan)},
           {"branch", sModulPembelian(p.cabang)},
           {"by", sModulPembelian(p.oleh)},
           {"payment_method", sModulPembelian(p.metode)},
           {"eta_date", p.eta ? Json(sModulPembelian(isoModulPembelian(*p.eta))) : Json()},
           {"source_pr", p.permintaan.isEmpty() ? Json() : Json{{"code", sModulPembelian(p.permintaan)}}},
           {"created_at", sModulPembelian(p.dibuat.toString(Qt::ISODate))},
           {"discount_percent", p.diskon},
           {"tax_percent", p.pajak},
           {"shipping_cost", p.ongkir},
           {"ordered_value", p.nilaiPesan()},
           {"total_value", p.nilaiTotal()},
           {"grand_total", p.totalAkhir()},
           {"outstanding", p.sisa()},
           {"due_date", p.jatuhTempo && p.aktif() ? Json(sModulPembelian(isoModulPembelian(*p.jatuhTempo))) : Json()},
           {"terms_days", p.termin ? Json(*p.termin) : Json()},
           {"can_pay", p.aktif() && p.sisa() > 0},
           {"can_receive", p.status == QLatin1String("pending") || p.status == QLatin1String("partial")},
           {"can_edit", draf},
           {"can_delete_draft", draf},
           {"can_cancel", p.status == QLatin1String("pending")},
           {"can_refund", p.aktif() && bisaKembali},
           {"can_discount", p.aktif() && p.sisa() > 0},
           {"items", items},
           {"payments", bayar},
           {"receipts", terima}};
    return j;
}

// Serves the list: page_size defaults to 25 and is clamped to 1..100, page is at least 1. The
// indicators are counted over every order before the status and search filters, so they do not
// change with the filter; total counts only the matching orders.
Balasan halamanModulPembelian(DataPo& d, const Permintaan& p)
{
    const QString status = p.param(QStringLiteral("status"));
    const QString q = p.param(QStringLiteral("q")).trimmed().toLower();
    const int ukuran = std::clamp(
        p.adaParam(QStringLiteral("page_size")) ? p.param(QStringLiteral("page_size")).toInt() : 25, 1, 100);
    const int hal =
        std::max(1, p.adaParam(QStringLiteral("page")) ? p.param(QStringLiteral("page")).toInt() : 1);
    const QDate hari = QDate::currentDate();
    Json rows = Json::array();
    qint64 cocok = 0, hutang = 0, lewat = 0, jumlahLewat = 0, segera = 0;
    // The order of these entries matters: per[1] and per[3] are read below as the pending and
    // received counts. A status not listed here is not counted.
    QList<std::pair<QString, qint64>> per{{QStringLiteral("draft"), 0},
                                          {QStringLiteral("pending"), 0},
                                          {QStringLiteral("partial"), 0},
                                          {QStringLiteral("received"), 0},
                                          {QStringLiteral("cancelled"), 0}};
    for (const PoSampel& po : d.daftar) {
        for (auto& [k, n] : per)
            if (k == po.status)
                ++n;
        hutang += po.sisa();
        // An order with something owed and a due date before today is overdue; otherwise a due
        // date from today up to seven days ahead counts as due soon, as with the partly received
        // example due in seven days.
        if (po.sisa() > 0 && po.jatuhTempo && *po.jatuhTempo < hari) {
            lewat += po.sisa();
            ++jumlahLewat;
        } else if (po.sisa() > 0 && po.jatuhTempo && hari.daysTo(*po.jatuhTempo) <= 7) {
            ++segera;
        }
        if (!status.isEmpty() && status != po.status)
            continue;
        // Search is case-insensitive and matches a part of either the order code or the supplier
        // name.
        if (!q.isEmpty() && !po.kode.toLower().contains(q) && !po.pemasok.toLower().contains(q))
            continue;
        // Only matches in this page's window become rows: with page 2 and size 25 the matches
        // numbered 25 to 49 are returned, while cocok keeps counting every match for total.
        if (cocok >= qint64(hal - 1) * ukuran && cocok < qint64(hal) * ukuran)
            rows.push_back(jsonBarisModulPembelian(po));
        ++cocok;
    }
    Json perStatus = Json::object();
    for (const auto& [k, n] : per)
        perStatus[sModulPembelian(k)] = n;
    return Balasan::data({{"rows", rows},
                          {"total", cocok},
                          {"kpi",
                           {{"total", d.daftar.size()},
                            {"pending", per[1].second},
                            {"received", per[3].second},
                            {"unpaid_total", hutang},
                            {"overdue_total", lewat},
                            {"overdue_count", jumlahLewat},
                            {"due_soon_count", segera},
                            {"by_status", perStatus}}}});
}

PoSampel* cariModulPembelian(DataPo& d, const Permintaan& p)
{
    // The id comes from the {id} part of the route; text that is not a number gives 0 from toInt.
    return d.cari(p.argumen.value(QStringLiteral("id")).toInt());
}

Balasan tidakAdaModulPembelian()
{
    return poTidakAda();
}

Balasan salahStatus()
{
    // Reply 422 with invalid_status when the order's status does not allow the action asked for.
    return Balasan::galat(422, QStringLiteral("invalid_status"),
                          QStringLiteral("Status PO tidak mengizinkan aksi ini."));
}

// Checks in this order: the order exists, amount and account_id are integers, the order is active
// and the amount is between 1 and what is outstanding, the account exists, then the balance. A low
// balance gives 409 unless confirm_low_balance is true; with it, a balance of 500000 paying 800000
// drops to -300000.
Balasan bayar(DataPo& d, const Permintaan& p, PenggunaSampel& u)
{
    PoSampel* po = cariModulPembelian(d, p);
    if (!po)
        return tidakAdaModulPembelian();
    const Json b = p.json();
    if (!b.is_object() || !b.value("amount", Json()).is_number_integer() ||
        !b.value("account_id", Json()).is_number_integer())
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Nominal dan akun wajib diisi."));
    const qint64 jumlah = b["amount"].get<qint64>();
    if (!po->aktif() || jumlah < 1 || jumlah > po->sisa())
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Nominal melebihi sisa hutang."));
    auto akun = std::find_if(d.akun.begin(), d.akun.end(),
                             [&](const Akun& a) { return a.id == b["account_id"].get<int>(); });
    if (akun == d.akun.end())
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Akun tidak ditemukan."));
    if (akun->saldo < jumlah && !b.value("confirm_low_balance", false))
        return Balasan::galat(409, QStringLiteral("low_balance"),
                              QStringLiteral("Saldo %1 tidak cukup untuk pembayaran ini.").arg(akun->nama));
    akun->saldo -= jumlah;
    // The payment records the account's name and the user's name; paid_at is taken as sent, and is
    // empty when the body has none.
    po->bayar.append({d.idBayar++,
                      jumlah,
                      QString::fromStdString(b.value("paid_at", std::string())),
                      akun->nama,
                      u.nama,
                      {},
                      false,
                      false});
    return Balasan::data(Json::object());
}

// The last part of the path picks the action, so one handler serves both the cancel and
// delete-draft routes; any other last part replies as if the order were missing.
Balasan aksiModulPembelian(DataPo& d, const Permintaan& p)
{
    PoSampel* po = cariModulPembelian(d, p);
    if (!po)
        return tidakAdaModulPembelian();
    const QString nama = QString::fromUtf8(p.jalur).section(u'/', -1);
    if (nama == QLatin1String("cancel")) {
        if (po->status != QLatin1String("pending"))
            return salahStatus();
        po->status = QStringLiteral("cancelled");
        return Balasan::data(Json::object());
    }
    if (nama == QLatin1String("delete-draft")) {
        if (po->status != QLatin1String("draft"))
            return salahStatus();
        // The id is copied first because po points into d.daftar, which removeIf changes.
        d.daftar.removeIf([id = po->id](const PoSampel& x) { return x.id == id; });
        return Balasan::data(Json::object());
    }
    return tidakAdaModulPembelian();
}

// A new order or a changed draft from the form's body: the supplier by
// id, the lines with the stock sample's names; "status": "draft" keeps a new
// one a draft and "submit": true sends a draft, else a new one is ordered.
Balasan simpan(DataPo& d, Sampel& sampel, const Permintaan& p, PenggunaSampel& u, PoSampel* ada)
{
    // Every line must name a part the stock sample knows; one unknown part fails the whole request
    // before anything changes.
    const Json b = p.json();
    if (!b.is_object() || !b.value("lines", Json()).is_array())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Data PO tidak lengkap."));
    if (ada && ada->status != QLatin1String("draft"))
        return salahStatus();
    const DataStok& stok = sampel.bagian<DataStok>();
    QList<BarisPoSampel> isi;
    for (const Json& x : b["lines"]) {
        const PartStokSampel* part = stok.cariPart(x.value("part_id", 0));
        if (!part)
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Barang tidak dikenal."));
        isi.append(barisDariStok(stok, *part, x.value("qty", qint64(0)), x.value("cost_price", qint64(0))));
    }
    // For an edit only "submit": true sends the draft; for a new order anything but "status":
    // "draft" orders it at once.
    const bool kirim = ada ? b.value("submit", false) : b.value("status", std::string()) != "draft";
    if (kirim && (isi.isEmpty() || !b.contains("supplier_id")))
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Supplier dan minimal 1 barang wajib diisi."));
    // A new order goes through po() only after all checks have passed, so a refused request uses
    // up no id. An edit starts from a copy of the existing order, so its id, code, creation time,
    // payments and receipts stay.
    PoSampel baru = ada ? *ada : po(d, "draft", 0, 0, {});
    // The supplier is cleared first and set only when supplier_id matches a known supplier, so an
    // unknown id leaves the order without one.
    baru.idPemasok.reset();
    baru.pemasok.clear();
    baru.telepon.clear();
    for (const Pemasok& x : pemasok)
        if (b.contains("supplier_id") && x.id == b["supplier_id"].get<int>()) {
            baru.idPemasok = x.id;
            baru.pemasok = QString::fromUtf8(x.nama);
            baru.telepon = QString::fromUtf8(x.telepon);
        }
    if (!ada)
        baru.oleh = u.nama;
    // Fields missing from the body fall back to defaults rather than keeping old values: no
    // arrival date, "Tunai", and zero discount, tax, shipping and note.
    const QString eta = QString::fromStdString(b.value("eta_date", std::string()));
    baru.eta = eta.isEmpty() ? std::nullopt : std::optional<QDate>(QDate::fromString(eta, Qt::ISODate));
    baru.metode = QString::fromStdString(b.value("payment_method", std::string("Tunai")));
    baru.diskon = b.value("discount_percent", 0.0);
    baru.pajak = b.value("tax_percent", 0.0);
    baru.ongkir = b.value("shipping_cost", qint64(0));
    baru.catatan = QString::fromStdString(b.value("note", std::string()));
    baru.baris = isi;
    baru.status = kirim ? QStringLiteral("pending") : QStringLiteral("draft");
    if (ada) {
        *ada = baru;
        return Balasan::data(Json{{"id", baru.id}});
    }
    // New orders go to the front of the list and get 201 with their id and code; edits reply with
    // the id only.
    d.daftar.prepend(baru);
    return Balasan::data(Json{{"id", baru.id}, {"code", sModulPembelian(baru.kode)}}, 201);
}

// Seeds the data when the module is set up, then registers the routes. The handlers keep
// references to d and sampel, so both must outlive the server. Create, update, payment and cancel
// carry permission names, and delete-draft has its own.
void pasangModulPembelian(FakeServer& server, Sampel& sampel)
{
    DataPo& d = sampel.bagian<DataPo>();
    isiSampelModulPembelian(d, sampel.bagian<DataStok>(), sampel.opsi.poTambahan);
    Auth::rute(server, sampel, "GET", "/purchase-orders",
               [&d](const Permintaan& p, PenggunaSampel&) { return halamanModulPembelian(d, p); });
    Auth::rute(server, sampel, "GET", "/purchase-orders/accounts", [&d](const Permintaan&, PenggunaSampel&) {
        Json rows = Json::array();
        for (const Akun& a : d.akun)
            rows.push_back(
                Json{{"id", a.id}, {"type", sModulPembelian(a.jenis)}, {"name", sModulPembelian(a.nama)}, {"balance", a.saldo}});
        return Balasan::data(rows);
    });
    Auth::rute(
        server, sampel, "POST", "/purchase-orders", "purchase-order.create",
        [&d, &sampel](const Permintaan& p, PenggunaSampel& u) { return simpan(d, sampel, p, u, nullptr); });
    Auth::rute(server, sampel, "PUT", "/purchase-orders/{id}", "purchase-order.update",
               [&d, &sampel](const Permintaan& p, PenggunaSampel& u) {
                   PoSampel* po = cariModulPembelian(d, p);
                   return po ? simpan(d, sampel, p, u, po) : tidakAdaModulPembelian();
               });
    Auth::rute(server, sampel, "GET", "/purchase-orders/{id}", [&d](const Permintaan& p, PenggunaSampel&) {
        const PoSampel* po = cariModulPembelian(d, p);
        return po ? Balasan::data(jsonDetailModulPembelian(*po)) : tidakAdaModulPembelian();
    });
    Auth::rute(server, sampel, "POST", "/purchase-orders/{id}/payments", "purchase-order.update",
               [&d](const Permintaan& p, PenggunaSampel& u) { return bayar(d, p, u); });
    // Both action routes go to the same handler, which tells them apart by the last part of the
    // path.
    for (const auto& [jalur, izin] :
         {std::pair{"/purchase-orders/{id}/cancel", "purchase-order.update"},
          std::pair{"/purchase-orders/{id}/delete-draft", "purchase-order.delete"}})
        Auth::rute(server, sampel, "POST", jalur, izin,
                   [&d](const Permintaan& p, PenggunaSampel&) { return aksiModulPembelian(d, p); });

    auto& pengguna = sampel.bagian<DataPengguna>();
    // The user is added only if no user with that username exists yet, so running setup again
    // makes no duplicate; it is given only the pembelian-langsung.read permission.
    if (!pengguna.cari(QStringLiteral("belanja"))) {
        PenggunaSampel b;
        b.id = 41;
        b.username = QStringLiteral("belanja");
        b.telepon = QStringLiteral("081200000041");
        b.password = QStringLiteral("belanja123");
        b.nama = QStringLiteral("Sari Wulandari");
        b.peran = QStringLiteral("Staf Belanja");
        b.idKaryawan = 41;
        b.izin << QStringLiteral("pembelian-langsung.read");
        b.namaCabang = QStringLiteral("Bengkel Maju Jaya Pusat");
        pengguna.daftar.push_back(b);
        tambahCatatanSampel(
            QStringLiteral("Akun belanja langsung saja (tanpa Purchase Order): belanja / belanja123"));
    }
    // The count of seven matches the fixed examples built in isiSampelModulPembelian.
    tambahCatatanSampel(
        QStringLiteral("Pembelian: 7 PO contoh (draft, dipesan, sebagian diterima, selesai, batal)"));
}

// A namespace-scope object that hands the name "pembelian" and this module's setup function to
// DaftarModul.
const DaftarModul daftarModulPembelian("pembelian", &pasangModulPembelian);

} // namespace

} // namespace fake
