// The stock-transfer endpoints: the list of the user's branch (outgoing and
// incoming, by direction, status and code) with its counters, one transfer
// with its lines and what the branch may do with it, sending (the stock goes
// down at once, within the free stock), receiving, cancelling (the stock
// comes back), the destination branches and the parts with free stock. The
// branches are the sample shop's; more transfers can be generated for timing
// the page (OpsiSampel::transferTambahan).
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_stok.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace fake {

namespace {

struct CabangTs {
    int id;
    const char* nama;
};
// The fixed branch table. Ids 1 to 3 are the only branches a transfer can name.
const CabangTs cabang[] = {{1, "Bengkel Maju Jaya Pusat"}, {2, "Cabang Depok"}, {3, "Cabang Bekasi"}};

// One transfer line: a part id and its quantity.
struct BarisTs {
    int partId;
    qint64 qty;
};

// In this module status takes "sent", "received" or "cancelled", and diterima is set only on
// receipt.
struct TransferSampel {
    int id = 0;
    QString kode;
    int dari = 1;
    int ke = 2;
    QString status = QStringLiteral("sent");
    QString oleh;
    QDateTime dibuat;
    std::optional<QDateTime> diterima;
    QList<BarisTs> baris;
};

// idBerikut hands out ids in creation order and is shared by generated, hand-written and newly
// sent transfers.
struct DataTransfer {
    QList<TransferSampel> daftar; // newest first
    int idBerikut = 1;
};

struct KonteksModulTransferStok {
    DataTransfer& d;
    DataStok& s;
    DataKasir& k;
};

std::string sModulTransferStok(const QString& t) { return json::keStd(t); }

// The empty string returned for an unknown id doubles as the "no such branch" signal used by
// kirim.
const char* namaCabang(int id)
{
    for (const CabangTs& c : cabang)
        if (c.id == id)
            return c.nama;
    return "";
}

// Sample times count back in days from a fixed reference day, at minute 20 of the given hour, with
// a UTC+7 offset.
QDateTime waktuModulTransferStok(int hariLalu, int jam)
{
    return QDateTime(QDate(2024, 12, 14).addDays(-hariLalu), QTime(jam, 20), QTimeZone(7 * 3600));
}

TransferSampel transfer(DataTransfer& d, int hariLalu, int dari, int ke, const char* status, const char* oleh,
                        QList<BarisTs> baris)
{
    TransferSampel t;
    t.id = d.idBerikut++;
    // The code is a fixed prefix plus the id padded to four digits, e.g. id 7 ends in 0007.
    t.kode = QStringLiteral("TS-2412-%1").arg(t.id, 4, 10, QLatin1Char('0'));
    t.dari = dari;
    t.ke = ke;
    t.status = QString::fromLatin1(status);
    t.oleh = QString::fromLatin1(oleh);
    // The hour is 9 plus the id modulo 8, so id 7 is stamped 16:20 and id 8 is stamped 9:20.
    t.dibuat = waktuModulTransferStok(hariLalu, 9 + t.id % 8);
    // A received sample gets a receipt time six hours after its creation.
    if (t.status == QLatin1String("received"))
        t.diterima = t.dibuat.addSecs(6 * 3600);
    t.baris = std::move(baris);
    return t;
}

void isiSampelModulTransferStok(DataTransfer& d, int tambahan)
{
    QList<TransferSampel> buatan;
    // Generated transfers are made first, so they take ids 1 to tambahan and the hand-written
    // samples get the ids after them.
    for (int i = 0; i < tambahan; ++i) {
        // Status cycles by i through received, sent and cancelled. Even i sends from branch 2 to
        // branch 1 and odd i from 1 to 3, with one line of part 1+i%12 and quantity 1+i%4. For
        // example, i=4 gives a sent transfer from 2 to 1 with part 5, quantity 1.
        const char* st = i % 3 == 0 ? "received" : i % 3 == 1 ? "sent" : "cancelled";
        // Prepending keeps the highest id first. These transfers date 30 or more days back, ten
        // per day.
        buatan.prepend(transfer(d, 30 + i / 10, i % 2 ? 1 : 2 + i % 2, i % 2 ? 2 + i % 2 : 1, st, "Rina",
                                {{1 + i % 12, 1 + i % 4}}));
    }
    QList<TransferSampel> contoh{
        transfer(d, 9, 1, 3, "received", "Budi Santoso", {{3, 2}, {7, 1}}),
        transfer(d, 6, 2, 1, "cancelled", "Dewi", {{2, 5}}),
        transfer(d, 3, 1, 2, "sent", "Budi Santoso", {{1, 4}, {6, 6}}),
        transfer(d, 1, 2, 1, "sent", "Dewi", {{4, 3}, {8, 5}, {12, 4}}),
        transfer(d, 0, 3, 2, "sent", "Agus", {{5, 1}}),
    };
    // Reversing puts the newest sample first. The samples are newer than every generated transfer,
    // so placing them in front keeps the whole list newest first.
    std::reverse(contoh.begin(), contoh.end());
    d.daftar = contoh + buatan;
}

int cabangAktif(const PenggunaSampel& u) { return u.idCabang; }

Json barisModulTransferStok(const TransferSampel& t, int aktif)
{
    return Json{{"id", t.id},
                {"code", sModulTransferStok(t.kode)},
                {"from_branch", namaCabang(t.dari)},
                {"to_branch", namaCabang(t.ke)},
                {"status", sModulTransferStok(t.status)},
                {"direction", t.dari == aktif ? "keluar" : "masuk"},
                {"item_count", t.baris.size()},
                {"created_at", sModulTransferStok(t.dibuat.toString(Qt::ISODate))}};
}

Json detailModulTransferStok(const TransferSampel& t, int aktif, const KonteksModulTransferStok& c)
{
    Json j = barisModulTransferStok(t, aktif);
    // A blank creator shows as JSON null.
    j["created_by"] = t.oleh.isEmpty() ? Json() : Json(sModulTransferStok(t.oleh));
    j["received_at"] = t.diterima ? Json(sModulTransferStok(t.diterima->toString(Qt::ISODate))) : Json();
    Json items = Json::array();
    for (const BarisTs& b : t.baris) {
        const PartStokSampel* p = c.s.cariPart(b.partId);
        items.push_back(Json{{"part_id", b.partId},
                             {"qty", b.qty},
                             {"sku", p ? sModulTransferStok(p->sku) : ""},
                             {"name", p ? sModulTransferStok(p->nama) : ""}});
    }
    j["items"] = items;
    const bool dikirim = t.status == QLatin1String("sent");
    // Only a sent transfer allows an action: the destination branch may receive it and the source
    // branch may cancel it.
    j["can_receive"] = dikirim && t.ke == aktif;
    j["can_cancel"] = dikirim && t.dari == aktif;
    return j;
}

Balasan halamanModulTransferStok(KonteksModulTransferStok c, const Permintaan& p, PenggunaSampel& u)
{
    const int aktif = cabangAktif(u);
    const QString arah = p.param(QStringLiteral("direction"));
    const QString status = p.param(QStringLiteral("status"));
    const QString q = p.param(QStringLiteral("q")).trimmed().toLower();
    // An absent page_size defaults to 25, and any given value is clamped to 1..100.
    const int ukuran = std::clamp(p.adaParam(QStringLiteral("page_size")) ? p.param(QStringLiteral("page_size")).toInt() : 25, 1, 100);
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    Json rows = Json::array();
    qint64 total = 0, menunggu = 0, dikirim = 0, diterima = 0, cocok = 0;
    // The counters cover every transfer touching the active branch and are taken before the
    // direction, status and code filters. waiting_receive counts incoming sent transfers, sent
    // counts outgoing sent ones, and received_month counts every incoming received one.
    for (const TransferSampel& t : c.d.daftar) {
        if (t.dari != aktif && t.ke != aktif)
            continue;
        const bool keluar = t.dari == aktif;
        ++total;
        if (t.status == QLatin1String("sent"))
            (keluar ? dikirim : menunggu) += 1;
        if (t.status == QLatin1String("received") && !keluar)
            ++diterima;
        if (!arah.isEmpty() && arah != (keluar ? QLatin1String("keluar") : QLatin1String("masuk")))
            continue;
        if (!status.isEmpty() && status != t.status)
            continue;
        // The search is a case-insensitive substring test on the transfer code only.
        if (!q.isEmpty() && !t.kode.toLower().contains(q))
            continue;
        // Matches are counted in list order, and only those inside the page window are emitted.
        // Page 2 of size 25 keeps matches 25 to 49, while total reports every match.
        if (cocok >= qint64(hal - 1) * ukuran && cocok < qint64(hal) * ukuran)
            rows.push_back(barisModulTransferStok(t, aktif));
        ++cocok;
    }
    return Balasan::data({{"rows", rows},
                          {"total", cocok},
                          {"kpi", {{"total", total}, {"waiting_receive", menunggu}, {"sent", dikirim},
                                   {"received_month", diterima}}}});
}

TransferSampel* cariModulTransferStok(DataTransfer& d, const Permintaan& p)
{
    const int id = p.argumen.value(QStringLiteral("id")).toInt();
    for (TransferSampel& t : d.daftar)
        if (t.id == id)
            return &t;
    return nullptr;
}

Balasan tidakAdaModulTransferStok() { return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Transfer tidak ditemukan.")); }

Balasan kirim(KonteksModulTransferStok c, const Permintaan& p, PenggunaSampel& u)
{
    const Json b = p.json();
    const int aktif = cabangAktif(u);
    // The destination must be a JSON integer, so a string id such as "2" is refused.
    if (!b.is_object() || !b.value("to_branch_id", Json()).is_number_integer())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Cabang tujuan wajib diisi."));
    const int ke = b["to_branch_id"].get<int>();
    // Sending to the active branch itself, or to an id outside the branch table, is refused.
    if (ke == aktif || !*namaCabang(ke))
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Cabang tujuan tidak valid."));
    if (!b.contains("lines") || !b["lines"].is_array() || b["lines"].empty())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Minimal 1 barang."));
    QList<BarisTs> baris;
    for (const Json& l : b["lines"]) {
        PartStokSampel* part = c.s.cariPart(l.value("part_id", 0));
        const qint64 qty = l.value("qty", 0LL);
        if (!part || qty < 1)
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Barang tidak valid."));
        // Every line is checked against free stock before any stock changes, so a refused line
        // leaves all stock untouched.
        if (qty > c.s.tersediaDi(*part, c.k))
            return Balasan::galat(422, QStringLiteral("stok_kurang"),
                                  QStringLiteral("Stok tersedia %1 tidak cukup.").arg(part->nama));
        baris.append({part->id, qty});
    }
    // Stock goes down at send time; receiving or cancelling later adds it back.
    for (const BarisTs& l : baris)
        c.s.ubahStok(*c.s.cariPart(l.partId), c.k, -l.qty);
    // transfer() consumes the next id and code. The creator and creation time are then replaced
    // with the caller's name and the current time.
    TransferSampel t = transfer(c.d, 0, aktif, ke, "sent", "", baris);
    t.oleh = u.nama;
    t.dibuat = QDateTime::currentDateTime();
    // Prepending keeps the list newest first.
    c.d.daftar.prepend(t);
    return Balasan::data({{"id", t.id}, {"transfer_code", sModulTransferStok(t.kode)}});
}

Balasan aksiModulTransferStok(KonteksModulTransferStok c, const Permintaan& p, PenggunaSampel& u)
{
    TransferSampel* t = cariModulTransferStok(c.d, p);
    if (!t)
        return tidakAdaModulTransferStok();
    const QString nama = p.argumen.value(QStringLiteral("aksi"));
    const int aktif = cabangAktif(u);
    // An action applies only while the transfer is still "sent", so a second receive, or a cancel
    // after receipt, gets 422.
    if (t->status != QLatin1String("sent"))
        return Balasan::galat(422, QStringLiteral("status_salah"), QStringLiteral("Transfer sudah selesai."));
    if (nama == QLatin1String("receive") && t->ke == aktif) {
        t->status = QStringLiteral("received");
        t->diterima = QDateTime::currentDateTime();
        // Lines whose part can no longer be found are skipped.
        for (const BarisTs& l : t->baris)
            if (PartStokSampel* part = c.s.cariPart(l.partId))
                c.s.ubahStok(*part, c.k, l.qty);
        return Balasan::data(Json::object());
    }
    if (nama == QLatin1String("cancel") && t->dari == aktif) {
        t->status = QStringLiteral("cancelled");
        for (const BarisTs& l : t->baris)
            if (PartStokSampel* part = c.s.cariPart(l.partId))
                c.s.ubahStok(*part, c.k, l.qty);
        return Balasan::data(Json::object());
    }
    // An unknown action name, or a known one from the wrong branch, gets 403.
    return Balasan::galat(403, QStringLiteral("forbidden"), QStringLiteral("Cabang ini tidak bisa melakukan aksi tersebut."));
}

Balasan pilihanModulTransferStok(KonteksModulTransferStok c, const Permintaan& p)
{
    const QString q = p.param(QStringLiteral("q")).trimmed().toLower();
    Json rows = Json::array();
    for (const PartStokSampel& part : c.s.part) {
        const qint64 bebas = c.s.tersediaDi(part, c.k);
        // Only active parts with at least one free unit are offered.
        if (!part.aktif || bebas < 1)
            continue;
        if (!q.isEmpty() && !part.nama.toLower().contains(q) && !part.sku.toLower().contains(q))
            continue;
        QString satuan;
        // The unit name comes from the last unit whose id matches; with no match the unit is JSON
        // null.
        for (const RefSampel& r : c.s.satuan)
            if (r.id == part.satuanId)
                satuan = r.nama;
        rows.push_back(Json{{"id", part.id}, {"free", bebas}, {"sku", sModulTransferStok(part.sku)}, {"name", sModulTransferStok(part.nama)},
                            {"unit", satuan.isEmpty() ? Json() : Json(sModulTransferStok(satuan))}});
        // The list stops at 30 rows.
        if (rows.size() >= 30)
            break;
    }
    return Balasan::data(rows);
}

void pasangModulTransferStok(FakeServer& server, Sampel& sampel)
{
    const KonteksModulTransferStok c{sampel.bagian<DataTransfer>(), sampel.bagian<DataStok>(), sampel.bagian<DataKasir>()};
    isiSampelModulTransferStok(c.d, sampel.opsi.transferTambahan);
    // The long sample: every line of the largest count.
    if (sampel.opsi.nilaiPanjang)
        for (TransferSampel& t : c.d.daftar)
            for (BarisTs& b : t.baris)
                b.qty = 999'999;
    // Each route gets its own copy of the context, and the copies share the data through their
    // references.
    const auto r = [&](const QByteArray& method, const QByteArray& pola,
                       Balasan (*f)(KonteksModulTransferStok, const Permintaan&, PenggunaSampel&)) {
        Auth::rute(server, sampel, method, pola, [c, f](const Permintaan& p, PenggunaSampel& u) { return f(c, p, u); });
    };
    const auto tulis = [&](const QByteArray& pola, const char* izin,
                           Balasan (*f)(KonteksModulTransferStok, const Permintaan&, PenggunaSampel&)) {
        // Write routes pass the permission name to Auth::rute instead of checking it in the
        // handler.
        Auth::rute(server, sampel, "POST", pola, izin,
                   [c, f](const Permintaan& p, PenggunaSampel& u) { return f(c, p, u); });
    };
    r("GET", "/stock-transfers", &halamanModulTransferStok);
    // The branch choices are every table branch except the caller's active one.
    r("GET", "/stock-transfers/branches", [](KonteksModulTransferStok, const Permintaan&, PenggunaSampel& u) {
        Json rows = Json::array();
        for (const CabangTs& cb : cabang)
            if (cb.id != cabangAktif(u))
                rows.push_back(Json{{"id", cb.id}, {"name", cb.nama}});
        return Balasan::data(rows);
    });
    r("GET", "/stock-transfers/pickable-parts",
      [](KonteksModulTransferStok c, const Permintaan& p, PenggunaSampel&) { return pilihanModulTransferStok(c, p); });
    r("GET", "/stock-transfers/{id}", [](KonteksModulTransferStok c, const Permintaan& p, PenggunaSampel& u) {
        const TransferSampel* t = cariModulTransferStok(c.d, p);
        return t ? Balasan::data(detailModulTransferStok(*t, cabangAktif(u), c)) : tidakAdaModulTransferStok();
    });
    tulis("/stock-transfers", "transfer-stok.create", &kirim);
    tulis("/stock-transfers/{id}/{aksi}", "transfer-stok.update", &aksiModulTransferStok);
    tambahCatatanSampel(QStringLiteral("Transfer stok: kiriman masuk dari Cabang Depok menunggu diterima (TS-2412-…)"));
}

// Registers the setup function under the module name "transfer_stok".
const DaftarModul daftarModulTransferStok("transfer_stok", &pasangModulTransferStok);

} // namespace

} // namespace fake
