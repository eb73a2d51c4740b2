// The direct-purchase endpoints: the list by period, status, purpose and
// search with its counters, one purchase with its lines and proofs,
// creating and changing a draft, posting it (refused for a low balance of
// the paying account unless confirmed), deleting a draft, adding proofs as
// multipart uploads and removing them, and the units and accounts the form
// offers. Purchases of every status, purpose and fund source, dated
// relative to today; more can be generated for timing the view
// (OpsiSampel::belanjaTambahan).
#include "auth.h"
#include "sampel_belanja.h"
#include "sampel_stok.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace fake {

namespace {

// Shorthand for turning Qt text into the standard string that the JSON values take.
std::string s(const QString& t)
{
    return json::keStd(t);
}

// A catalog line takes the part's own name and unit.
void dariKatalog(const DataStok& stok, BarisBelanjaSampel& x)
{
    // Starts from a placeholder name built from the part id, so an id missing from the catalog
    // still gives a readable name. A match replaces name, unit id and unit name, and the loop runs
    // to the end, so the last matching part and unit win.
    x.nama = QStringLiteral("Sparepart #%1").arg(*x.partId);
    for (const PartStokSampel& part : stok.part) {
        if (part.id != *x.partId)
            continue;
        x.nama = part.nama;
        x.satuanId = part.satuanId;
        for (const RefSampel& r : stok.satuan)
            if (r.id == part.satuanId)
                x.satuan = r.nama;
    }
}

// A sample line of the stock sample's part of that code, with its id,
// name and unit, so that a draft sent back keeps its parts.
BarisBelanjaSampel katalog(const DataStok& stok, const char* sku, qint64 qty, qint64 harga)
{
    // The SKU serves as the line name until a catalog part with that SKU is found. With none
    // found, the line keeps that name, no part id and an empty unit, and is still not flagged
    // manual.
    BarisBelanjaSampel x{std::nullopt, std::nullopt, QString::fromLatin1(sku), QString(), qty, harga, false};
    for (const PartStokSampel& part : stok.part)
        if (part.sku == QLatin1String(sku))
            x.partId = part.id;
    if (x.partId)
        dariKatalog(stok, x);
    return x;
}

// A free-text line: no part id, the given unit id and unit name, and flagged manual.
BarisBelanjaSampel manual(const char* nama, int satuanId, const char* satuan, qint64 qty, qint64 harga)
{
    return {std::nullopt, satuanId, QString::fromUtf8(nama), QString::fromUtf8(satuan), qty, harga, true};
}

// "BL-", then the purchase date as a two-digit year and month, then the id zero-padded to four
// digits. Id 7 ends in "-0007", while id 12345 is written whole.
QString kode(const BelanjaSampel& b)
{
    return QStringLiteral("BL-%1-%2")
        .arg(b.waktu.date().toString(QStringLiteral("yyMM")))
        .arg(b.id, 4, 10, QLatin1Char('0'));
}

// Starts a sample purchase with the next id, dated hariLalu days before today at jam:20, paid from
// account 12 under a fixed buyer name. Status, purpose and lines are left to the caller.
BelanjaSampel belanja(DataBelanja& d, int hariLalu, int jam, const char* toko)
{
    BelanjaSampel b;
    b.id = d.idBerikut++;
    b.waktu = QDateTime(QDate::currentDate().addDays(-hariLalu), QTime(jam, 20));
    b.kode = kode(b);
    b.toko = QString::fromUtf8(toko);
    b.oleh = QStringLiteral("Budi Santoso");
    b.akunId = 12;
    return b;
}

// Each attachment takes the next attachment id, and every sample proof claims a size of 420000
// bytes.
LampiranBelanjaSampel lampiran(DataBelanja& d, const char* nama)
{
    return {d.idLampiran++, QString::fromUtf8(nama), 420000};
}

// Generated purchases are built first and the six hand-made ones after, so the generated ids are
// lower. Both groups end up newest first, with the hand-made ones ahead of the generated ones in
// the list.
void isiSampel(DataBelanja& d, const DataStok& katalogStok, int tambahan)
{
    QList<BelanjaSampel> buatan;
    static const char* const toko[] = {"Toko Sparepart Sinar", "SPBU 34-12301", "Warung Bu Tini",
                                       "Toko Bangunan Jaya", "Bengkel Cat Prima"};
    static const char* const keperluan[] = {"stok", "operasional", "wo"};
    static const char* const dibeli[] = {"OLI-AX7-1L",   "KMP-VARIO-DP", "BUSI-CPR9",
                                         "FLT-UDR-BEAT", "BAN-IRC-8090", "AKI-GTZ5S"};
    // Generated purchase i is 40 + i/25 days old at hour 8 + i%10; for example, i = 27 lands 41
    // days back at 15:20. Status and purpose share the i % 3 cycle, so every generated draft is
    // for stock, and every operasional or wo one is posted.
    for (int i = 0; i < tambahan; ++i) {
        BelanjaSampel b = belanja(d, 40 + i / 25, 8 + i % 10, toko[i % 5]);
        b.status = i % 3 == 0 ? QStringLiteral("draft") : QStringLiteral("posted");
        b.keperluan = QString::fromLatin1(keperluan[i % 3]);
        // Each generated purchase carries one catalog line, cycling through six SKUs with qty 1 to
        // 4, and one manual tape line.
        b.baris = {katalog(katalogStok, dibeli[i % 6], 1 + i % 4, 52000),
                   manual("Lakban hitam", 1, "pcs", 2, 8000)};
        // Prepending reverses creation order, so the highest generated id comes first.
        buatan.prepend(b);
    }

    QList<BelanjaSampel> contoh;
    // Posted for stock, paid from the till, with two proofs.
    BelanjaSampel stok = belanja(d, 6, 10, "Toko Sparepart Sinar");
    stok.status = QStringLiteral("posted");
    stok.noNota = QStringLiteral("SN-88123");
    stok.ongkir = 15000;
    stok.baris = {katalog(katalogStok, "OLI-AX7-1L", 6, 52000),
                  katalog(katalogStok, "FLT-UDR-BEAT", 2, 48000)};
    stok.lampiran = {lampiran(d, "nota-sinar.jpg"), lampiran(d, "nota-sinar-2.pdf")};
    contoh.append(stok);
    // Posted, operational, paid out of pocket and approved for reimbursement.
    BelanjaSampel talangan = belanja(d, 5, 13, "SPBU 34-12301");
    talangan.status = QStringLiteral("posted");
    talangan.keperluan = QStringLiteral("operasional");
    talangan.sumber = QStringLiteral("pribadi");
    talangan.oleh.clear();
    talangan.akunId.reset();
    talangan.pencairan = QStringLiteral("approved");
    talangan.baris = {manual("Bensin mobil derek", 2, "liter", 10, 10000)};
    talangan.lampiran = {lampiran(d, "struk-spbu.jpg")};
    contoh.append(talangan);
    // Posted for a work order, by transfer, rounded down, no proofs.
    BelanjaSampel wo = belanja(d, 4, 11, "Bengkel Cat Prima");
    wo.status = QStringLiteral("posted");
    wo.keperluan = QStringLiteral("wo");
    wo.sumber = QStringLiteral("transfer");
    wo.akunId = 13;
    wo.pembulatan = -300;
    wo.baris = {manual("Cat semprot hitam doff", 1, "pcs", 3, 35100)};
    contoh.append(wo);
    // A draft for a work order: no changing in the form.
    BelanjaSampel drafWo = belanja(d, 2, 9, "Toko Bangunan Jaya");
    drafWo.keperluan = QStringLiteral("wo");
    drafWo.baris = {manual("Selang 3/8 inci", 5, "meter", 4, 12000)};
    contoh.append(drafWo);
    // A draft by transfer without proofs.
    BelanjaSampel drafOps = belanja(d, 1, 15, "Warung Bu Tini");
    drafOps.keperluan = QStringLiteral("operasional");
    drafOps.sumber = QStringLiteral("transfer");
    drafOps.akunId = 13;
    drafOps.catatan = QStringLiteral("Makan siang tim saat lembur.");
    drafOps.baris = {manual("Nasi kotak", 1, "pcs", 8, 25000)};
    contoh.append(drafOps);
    // A draft for stock from the small till, which cannot cover it: posting
    // asks about the balance.
    BelanjaSampel drafStok = belanja(d, 0, 8, "Toko Sparepart Sinar");
    drafStok.akunId = 11;
    drafStok.noNota = QStringLiteral("SN-88190");
    drafStok.ongkir = 10000;
    drafStok.baris = {katalog(katalogStok, "KMP-VARIO-DP", 2, 85000),
                      katalog(katalogStok, "BUSI-CPR9", 1, 95000),
                      manual("Baut M8 stainless", 1, "pcs", 10, 2500)};
    drafStok.lampiran = {lampiran(d, "nota-sinar-maret.jpg")};
    contoh.append(drafStok);
    // The examples were appended oldest first; reversing puts today's draft at the front.
    std::reverse(contoh.begin(), contoh.end());
    d.daftar = contoh + buatan;
}

// The summary row used by the list; the detail view builds on it.
Json jsonBaris(const BelanjaSampel& b)
{
    return Json{{"id", b.id},
                {"code", s(b.kode)},
                {"status", s(b.status)},
                {"purpose", s(b.keperluan)},
                {"store_name", s(b.toko)},
                {"by", s(b.oleh)},
                {"purchased_at", s(b.waktu.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
                {"item_count", b.baris.size()},
                {"total", b.total()}};
}

// Null when the purchase has no account id or no account has that id.
const AkunBelanjaSampel* akunDari(const DataBelanja& d, std::optional<int> id)
{
    for (const AkunBelanjaSampel& a : d.akun)
        if (id && a.id == *id)
            return &a;
    return nullptr;
}

Json jsonDetail(const DataBelanja& d, const BelanjaSampel& b)
{
    Json items = Json::array();
    for (const BarisBelanjaSampel& l : b.baris)
        items.push_back(Json{{"part_id", l.partId ? Json(*l.partId) : Json()},
                             {"unit_id", l.satuanId ? Json(*l.satuanId) : Json()},
                             {"name", s(l.nama)},
                             {"unit", s(l.satuan)},
                             {"qty", l.qty},
                             {"cost_price", l.harga},
                             {"manual", l.manual}});
    Json lampiran = Json::array();
    for (const LampiranBelanjaSampel& l : b.lampiran)
        lampiran.push_back(Json{{"id", l.id}, {"name", s(l.nama)}});
    const AkunBelanjaSampel* akun = akunDari(d, b.akunId);
    Json j = jsonBaris(b);
    // The detail drops by and item_count. The buyer returns as purchased_by, and update() adds the
    // remaining fields while keeping total from the row.
    j.erase("by");
    j.erase("item_count");
    j.update(Json{{"receipt_no", s(b.noNota)},
                  {"fund_source", s(b.sumber)},
                  {"note", s(b.catatan)},
                  {"purchased_by", s(b.oleh)},
                  {"account_id", b.akunId ? Json(*b.akunId) : Json()},
                  {"account", akun ? Json(s(akun->nama)) : Json()},
                  {"disbursement_status", b.pencairan.isEmpty() ? Json() : Json(s(b.pencairan))},
                  {"shipping_cost", b.ongkir},
                  {"rounding_amount", b.pembulatan},
                  {"subtotal", b.subtotal()},
                  {"items", items},
                  {"attachments", lampiran}});
    return j;
}

// Every filter is optional: an empty status or purpose is ignored, and so are unreadable dates.
// Dates are inclusive at both ends, and q matches lowercase substrings of code, store or buyer.
bool cocok(const BelanjaSampel& b, const Permintaan& p)
{
    const QString status = p.param(QStringLiteral("status"));
    const QString keperluan = p.param(QStringLiteral("purpose"));
    const QString q = p.param(QStringLiteral("q")).trimmed().toLower();
    const QDate dari = QDate::fromString(p.param(QStringLiteral("date_from")), Qt::ISODate);
    const QDate sampai = QDate::fromString(p.param(QStringLiteral("date_to")), Qt::ISODate);
    if (!status.isEmpty() && status != b.status)
        return false;
    if (!keperluan.isEmpty() && keperluan != b.keperluan)
        return false;
    if (dari.isValid() && b.waktu.date() < dari)
        return false;
    if (sampai.isValid() && b.waktu.date() > sampai)
        return false;
    return q.isEmpty() || b.kode.toLower().contains(q) || b.toko.toLower().contains(q) ||
        b.oleh.toLower().contains(q);
}

Balasan halaman(const DataBelanja& d, const Permintaan& p)
{
    // Page size defaults to 25 and is kept within 1..100; page defaults to 1 and never goes below
    // it. An unreadable value reads as 0, which gives size 1 or page 1.
    const int ukuran = std::clamp(
        p.adaParam(QStringLiteral("page_size")) ? p.param(QStringLiteral("page_size")).toInt() : 25, 1, 100);
    const int hal =
        std::max(1, p.adaParam(QStringLiteral("page")) ? p.param(QStringLiteral("page")).toInt() : 1);
    Json rows = Json::array();
    // The counters cover every match, not just the page. total and kpi.total are the match count,
    // draft and posted split it, and value sums total() over the non-draft matches only.
    qint64 n = 0, draf = 0, posted = 0, nilai = 0;
    for (const BelanjaSampel& b : d.daftar) {
        if (!cocok(b, p))
            continue;
        if (b.status == QLatin1String("draft")) {
            ++draf;
        } else {
            ++posted;
            nilai += b.total();
        }
        // Match n goes on the page when it falls in [(page-1)*size, page*size); for example, page
        // 3 of size 25 takes matches 50 to 74. The qint64 products keep large page numbers from
        // overflowing int.
        if (n >= qint64(hal - 1) * ukuran && n < qint64(hal) * ukuran)
            rows.push_back(jsonBaris(b));
        ++n;
    }
    return Balasan::data({{"rows", rows},
                          {"total", n},
                          {"kpi", {{"total", n}, {"draft", draf}, {"posted", posted}, {"value", nilai}}}});
}

// Looks the purchase up by the "id" path argument; an unreadable id reads as 0.
BelanjaSampel* cari(DataBelanja& d, const Permintaan& p)
{
    const int id = p.argumen.value(QStringLiteral("id")).toInt();
    for (BelanjaSampel& b : d.daftar)
        if (b.id == id)
            return &b;
    return nullptr;
}

Balasan tidakAda()
{
    return Balasan::galat(404, QStringLiteral("not_found"),
                          QStringLiteral("Catatan belanja tidak ditemukan."));
}

Balasan bukanDraf()
{
    return Balasan::galat(422, QStringLiteral("invalid_status"),
                          QStringLiteral("Belanja yang sudah diposting tidak bisa diubah."));
}

Balasan tidakSah(const char* pesan)
{
    return Balasan::galat(422, QStringLiteral("validation_error"), QString::fromUtf8(pesan));
}

// Reads a create or update body into b; an answer when it is refused.
std::optional<Balasan> isiDari(const DataBelanja& d, const DataStok& stok, BelanjaSampel& b, const Json& j)
{
    // Every check runs before b is touched, so a refused body leaves b as it was.
    if (!j.is_object() || !j.value("items", Json()).is_array())
        return tidakSah("Data belanja tidak lengkap.");
    const QString toko = QString::fromStdString(j.value("store_name", std::string()));
    if (toko.trimmed().isEmpty())
        return tidakSah("Nama toko / penjual wajib diisi.");
    QList<BarisBelanjaSampel> baris;
    for (const Json& l : j["items"]) {
        if (!l.is_object() || !l.value("qty", Json()).is_number_integer() ||
            !l.value("cost_price", Json()).is_number_integer())
            return tidakSah("Jumlah dan harga wajib diisi.");
        BarisBelanjaSampel x;
        // An integer part_id makes a catalog line whose name and unit come from the stock catalog,
        // and unit_id is then ignored. Otherwise the line is manual with manual_name, and its unit
        // name comes from this module's own unit list when unit_id matches.
        if (l.contains("part_id") && l["part_id"].is_number_integer()) {
            x.partId = l["part_id"].get<int>();
        } else {
            x.nama = QString::fromStdString(l.value("manual_name", std::string()));
            x.manual = true;
        }
        if (x.partId) {
            dariKatalog(stok, x);
        } else if (l.contains("unit_id") && l["unit_id"].is_number_integer()) {
            x.satuanId = l["unit_id"].get<int>();
            for (const auto& [id, nama] : d.satuan)
                if (id == *x.satuanId)
                    x.satuan = nama;
        }
        x.qty = l["qty"].get<qint64>();
        x.harga = l["cost_price"].get<qint64>();
        // Quantity and price must be at least 1; a zero or negative value on any line refuses the
        // whole body.
        if (x.qty < 1 || x.harga < 1)
            return tidakSah("Jumlah dan harga wajib diisi.");
        baris.append(x);
    }
    if (baris.isEmpty())
        return tidakSah("Tambahkan minimal 1 barang.");
    // Absent fields take defaults instead of the old values: purpose "stok", fund source "kas", no
    // account, zero shipping and rounding, and the current time when purchased_at is missing or
    // not "yyyy-MM-dd HH:mm:ss". Id, code, status, buyer and attachments are never set here, so an
    // update keeps them.
    b.toko = toko.trimmed();
    b.keperluan = QString::fromStdString(j.value("purpose", std::string("stok")));
    b.noNota = QString::fromStdString(j.value("receipt_no", std::string()));
    b.sumber = QString::fromStdString(j.value("fund_source", std::string("kas")));
    b.catatan = QString::fromStdString(j.value("note", std::string()));
    b.akunId = j.value("account_id", Json()).is_number_integer() ? std::optional(j["account_id"].get<int>())
                                                                 : std::nullopt;
    b.ongkir = j.value("shipping_cost", Json(0)).is_number_integer() ? j["shipping_cost"].get<qint64>() : 0;
    b.pembulatan =
        j.value("rounding_amount", Json(0)).is_number_integer() ? j["rounding_amount"].get<qint64>() : 0;
    const QDateTime w = QDateTime::fromString(QString::fromStdString(j.value("purchased_at", std::string())),
                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    b.waktu = w.isValid() ? w : QDateTime::currentDateTime();
    b.baris = baris;
    return std::nullopt;
}

// Posting works only on drafts. For any fund source but "pribadi", an account is required and
// total() is deducted from its balance. A balance below total() gives 409 unless
// confirm_low_balance is true: balance 200000 against total 300000 answers 409, or with
// confirmation leaves -100000. A "pribadi" purchase touches no account, and its disbursement
// becomes "pending".
Balasan posting(DataBelanja& d, const Permintaan& p)
{
    BelanjaSampel* b = cari(d, p);
    if (!b)
        return tidakAda();
    if (b->status != QLatin1String("draft"))
        return bukanDraf();
    // The body must be a JSON object even when it carries no confirmation, such as {}.
    const Json j = p.json();
    if (!j.is_object())
        return tidakSah("Badan permintaan harus objek JSON.");
    // akunDari returns a const pointer; the cast lets the balance be changed in d, which this
    // function holds non-const.
    auto* akun = const_cast<AkunBelanjaSampel*>(akunDari(d, b->akunId));
    if (b->sumber != QLatin1String("pribadi")) {
        if (!akun)
            return tidakSah("Pilih akun sumber dana.");
        if (akun->saldo < b->total() && !j.value("confirm_low_balance", false))
            return Balasan::galat(409, QStringLiteral("low_balance"),
                                  QStringLiteral("Saldo %1 tinggal Rp %2, kurang untuk belanja ini.")
                                      .arg(akun->nama, QLocale(QLocale::Indonesian).toString(akun->saldo)));
        akun->saldo -= b->total();
    } else {
        b->pencairan = QStringLiteral("pending");
    }
    b->status = QStringLiteral("posted");
    return Balasan::data(Json::object());
}

// The file name and content of the multipart field "file"; none when the
// body holds no such field.
std::optional<std::pair<QString, qint64>> berkasDari(const Permintaan& p)
{
    // Reads the boundary after "boundary=" (9 characters), drops surrounding quotes, and walks the
    // parts delimited by "--" plus the boundary. Only the filename and the byte count of the part
    // body come back, never the bytes themselves.
    const QByteArray tipe = p.nilaiHeader("Content-Type");
    const int b = tipe.indexOf("boundary=");
    if (!tipe.startsWith("multipart/form-data") || b < 0)
        return std::nullopt;
    QByteArray batas = tipe.mid(b + 9);
    if (batas.startsWith('"'))
        batas = batas.mid(1, batas.indexOf('"', 1) - 1);
    const QByteArray pemisah = "--" + batas;
    qsizetype awal = p.badan.indexOf(pemisah);
    while (awal >= 0) {
        // Headers start after the delimiter and its CRLF and end at the first blank line. The body
        // runs up to the CRLF before the next delimiter: a blank line at 100 puts the body at 104,
        // and a delimiter CRLF at 1104 gives 1000 bytes.
        const qsizetype kepalaAwal = awal + pemisah.size() + 2;
        const qsizetype kepalaAkhir = p.badan.indexOf("\r\n\r\n", kepalaAwal);
        const qsizetype berikut = p.badan.indexOf("\r\n" + pemisah, kepalaAwal);
        // A part lacking a header end or a following delimiter, such as the closing
        // "--boundary--", ends the search with no file.
        if (kepalaAkhir < 0 || berikut < 0)
            return std::nullopt;
        const QByteArray kepala = p.badan.mid(kepalaAwal, kepalaAkhir - kepalaAwal);
        if (kepala.contains("name=\"file\"")) {
            const qsizetype f = kepala.indexOf("filename=\"");
            QString nama;
            // Without filename= the name stays empty, which unggah refuses.
            if (f >= 0) {
                const qsizetype mulai = f + 10;
                nama = QString::fromUtf8(kepala.mid(mulai, kepala.indexOf('"', mulai) - mulai));
            }
            return std::pair{nama, berikut - (kepalaAkhir + 4)};
        }
        // Skips the CRLF so the next pass starts on the next delimiter.
        awal = berikut + 2;
    }
    return std::nullopt;
}

// Attachments can be added only to drafts. The limit 5242880 is 5 × 1024 × 1024 bytes, and the new
// attachment's id, taken from idLampiran, is returned.
Balasan unggah(DataBelanja& d, const Permintaan& p)
{
    BelanjaSampel* b = cari(d, p);
    if (!b)
        return tidakAda();
    if (b->status != QLatin1String("draft"))
        return bukanDraf();
    const auto berkas = berkasDari(p);
    if (!berkas || berkas->first.isEmpty())
        return tidakSah("Berkas bukti tidak ada.");
    if (berkas->second > 5242880)
        return tidakSah("Ukuran berkas maksimal 5 MB.");
    b->lampiran.append({d.idLampiran++, berkas->first, berkas->second});
    return Balasan::data(Json{{"id", b->lampiran.last().id}});
}

void pasangModulBelanja(FakeServer& server, Sampel& sampel)
{
    DataBelanja& d = sampel.bagian<DataBelanja>();
    const DataStok& stok = sampel.bagian<DataStok>();
    // isiSampel looks parts up in DataStok. Where that sample holds no part for a SKU, the sample
    // line keeps the SKU as its name and gets no part id.
    isiSampel(d, sampel.bagian<DataStok>(), sampel.opsi.belanjaTambahan);
    // Reads require only a signed-in user, while each write names a permission that Auth::boleh
    // checks.
    Auth::rute(server, sampel, "GET", "/direct-purchases",
               [&d](const Permintaan& p, PenggunaSampel&) { return halaman(d, p); });
    Auth::rute(server, sampel, "GET", "/direct-purchases/units", [&d](const Permintaan&, PenggunaSampel&) {
        Json rows = Json::array();
        for (const auto& [id, nama] : d.satuan)
            rows.push_back(Json{{"id", id}, {"name", s(nama)}});
        return Balasan::data(rows);
    });
    Auth::rute(server, sampel, "GET", "/direct-purchases/accounts", [&d](const Permintaan&, PenggunaSampel&) {
        Json rows = Json::array();
        for (const AkunBelanjaSampel& a : d.akun)
            rows.push_back(
                Json{{"id", a.id}, {"type", s(a.jenis)}, {"name", s(a.nama)}, {"balance", a.saldo}});
        return Balasan::data(rows);
    });
    Auth::rute(server, sampel, "GET", "/direct-purchases/{id}", [&d](const Permintaan& p, PenggunaSampel&) {
        const BelanjaSampel* b = cari(d, p);
        return b ? Balasan::data(jsonDetail(d, *b)) : tidakAda();
    });
    Auth::rute(server, sampel, "POST", "/direct-purchases", "pembelian-langsung.create", [&d, &stok](const Permintaan& p, PenggunaSampel& u) {
        // A new purchase gets its id, then a code from the date that isiDari set, and the
        // signed-in user's name as buyer. It is prepended, so it heads the list.
        BelanjaSampel b;
        if (auto tolak = isiDari(d, stok, b, p.json()))
            return *tolak;
        b.id = d.idBerikut++;
        b.kode = kode(b);
        b.oleh = u.nama;
        d.daftar.prepend(b);
        return Balasan::data(Json{{"id", b.id}}, 201);
    });
    Auth::rute(server, sampel, "PUT", "/direct-purchases/{id}", "pembelian-langsung.update", [&d, &stok](const Permintaan& p, PenggunaSampel&) {
        BelanjaSampel* b = cari(d, p);
        if (!b)
            return tidakAda();
        if (b->status != QLatin1String("draft"))
            return bukanDraf();
        // Fills a copy and writes it back only on success, so a refused update leaves the stored
        // draft unchanged. The code is not rebuilt even when the date changes.
        BelanjaSampel baru = *b;
        if (auto tolak = isiDari(d, stok, baru, p.json()))
            return *tolak;
        *b = baru;
        return Balasan::data(Json{{"id", b->id}});
    });
    Auth::rute(server, sampel, "POST", "/direct-purchases/{id}/post", "pembelian-langsung.update",
               [&d](const Permintaan& p, PenggunaSampel&) { return posting(d, p); });
    Auth::rute(server, sampel, "POST", "/direct-purchases/{id}/delete-draft", "pembelian-langsung.delete",
               [&d](const Permintaan& p, PenggunaSampel&) {
                   BelanjaSampel* b = cari(d, p);
                   if (!b)
                       return tidakAda();
                   if (b->status != QLatin1String("draft"))
                       return bukanDraf();
                   // Removes the draft from the list by id, since b points into that list.
                   d.daftar.removeIf([id = b->id](const BelanjaSampel& x) { return x.id == id; });
                   return Balasan::data(Json::object());
               });
    Auth::rute(server, sampel, "POST", "/direct-purchases/{id}/attachments", "pembelian-langsung.update",
               [&d](const Permintaan& p, PenggunaSampel&) { return unggah(d, p); });
    Auth::rute(server, sampel, "POST", "/direct-purchases/{id}/attachments/{lampiran}/remove",
               "pembelian-langsung.update",
               [&d](const Permintaan& p, PenggunaSampel&) {
                   BelanjaSampel* b = cari(d, p);
                   if (!b)
                       return tidakAda();
                   if (b->status != QLatin1String("draft"))
                       return bukanDraf();
                   // An unreadable attachment id reads as 0, and a draft with no attachment of
                   // that id answers 404.
                   const int id = p.argumen.value(QStringLiteral("lampiran")).toInt();
                   if (!b->lampiran.removeIf([id](const LampiranBelanjaSampel& l) { return l.id == id; }))
                       return tidakAda();
                   return Balasan::data(Json::object());
               });
    tambahCatatanSampel(QStringLiteral(
        "Belanja langsung: 6 catatan contoh (draf & diposting; stok, operasional, work order; kas, transfer, "
        "talangan)"));
}

// Hands pasangModulBelanja to DaftarModul under "belanja" during static initialisation.
const DaftarModul daftarModulBelanja("belanja", &pasangModulBelanja);

} // namespace

} // namespace fake
