// The cash and bank accounts of the sample service: the ledger of one
// account (GET "/reports/cash-ledger" with period, direction and search),
// the transfers between accounts with their accounts, a new transfer and
// its cancellation. A transfer or cancellation that would overdraw an
// account answers 409 "low_balance" unless "confirm_low_balance" is true.
#include "auth.h"
#include "sampel_kas_bank.h"
#include "sampel_kasir.h"

#include "utils/format.h"
#include "utils/jam.h"

#include <QTime>

#include <algorithm>

namespace fake {

namespace {

// QString to std::string for Json fields.
std::string sModulKasBank(const QString& t)
{
    return json::keStd(t);
}
// Converts to UTC before formatting, so a local 17:10 at UTC+7 is written as 10:10 with a Z
// suffix.
std::string iso(const QDateTime& w)
{
    return sModulKasBank(w.toUTC().toString(Qt::ISODate));
}
// Rupiah text used only in the low-balance message.
QString rupiah(qint64 n)
{
    return format::rp(n);
}

} // namespace

const AkunKasSampel* DataKasBank::cariAkun(int id) const
{
    return cariId(akun, id);
}

// No balance is stored: each call starts from saldoAwal and adds or subtracts every mutation of
// the account. An unknown id starts at 0. For example, 2,500,000 opening plus a 150,000 sale minus
// a 58,000 expense gives 2,592,000.
qint64 DataKasBank::saldo(int akunId) const
{
    const AkunKasSampel* a = cariAkun(akunId);
    qint64 n = a ? a->saldoAwal : 0;
    for (const MutasiSampel& m : mutasi)
        if (m.akunId == akunId)
            n += m.masuk ? m.jumlah : -m.jumlah;
    return n;
}

// Keeps mutasi sorted by waktu because mutasi() builds its running balance in list order.
// upper_bound places the new entry after any entry with the same time, so entries booked together
// keep their order. Ids come from idMutasiBerikut and follow insertion, not time.
void DataKasBank::catat(int akunId, const QDateTime& waktu, bool masuk, qint64 jumlah,
                        const QString& keterangan, const QString& jenis, std::optional<int> transferId)
{
    MutasiSampel m{idMutasiBerikut++, akunId, waktu, masuk, jumlah, keterangan, jenis, transferId};
    const auto setelah =
        std::upper_bound(mutasi.begin(), mutasi.end(), waktu,
                         [](const QDateTime& w, const MutasiSampel& x) { return w < x.waktu; });
    mutasi.insert(setelah, m);
}

// Balance is recomputed through saldo on every call.
Json DataKasBank::akunJson(const AkunKasSampel& a) const
{
    return {{"id", a.id},
            {"type", a.tunai ? "cash" : "bank"},
            {"name", sModulKasBank(a.nama)},
            {"branch", sModulKasBank(a.cabang)},
            {"balance", saldo(a.id)}};
}

// Reverses a transfer by booking new entries rather than deleting the old ones: money leaves keId,
// returns to dariId, and any fee is refunded. For 2,000,000 with a 2,500 fee, the destination gets
// −2,000,000 and the source gets +2,000,000 and +2,500. Balance and repeat checks are the caller's
// job.
void DataKasBank::batalkanTransfer(TransferSampel& t, const QString& alasan, const QString& oleh,
                                   const QDateTime& pada)
{
    t.batal = true;
    t.alasanBatal = alasan;
    t.batalOleh = oleh;
    t.batalPada = pada;
    const QString ket = QStringLiteral("Batal transfer #%1").arg(t.id);
    catat(t.keId, pada, false, t.jumlah, ket, QStringLiteral("Transfer"), t.id);
    catat(t.dariId, pada, true, t.jumlah, ket, QStringLiteral("Transfer"), t.id);
    if (t.biaya > 0)
        catat(t.dariId, pada, true, t.biaya, QStringLiteral("Batal biaya admin transfer #%1").arg(t.id),
              QStringLiteral("Biaya"), t.id);
}

// Fills only an empty sample, so calling it again keeps the data added by requests. Account ids
// are 1, 4, 5 and 6.
void DataKasBank::isi()
{
    if (!akun.isEmpty())
        return;
    const QString cabang = QStringLiteral("Bengkel Maju Jaya Pusat");
    akun = {{1, true, QStringLiteral("Kas Laci"), cabang, 2500000},
            {4, false, QStringLiteral("BCA 1234567890"), cabang, 35000000},
            {5, false, QStringLiteral("Mandiri 1370012345678"), cabang, 12000000},
            {6, false, QStringLiteral("BRI 002101000123305"), cabang, 5000000}};
    // Dates are relative to today, so the ledger always spans the last 30 days ending today.
    const QDate hariIni = jam::sekarang().toLocalTime().date();
    for (int lalu = 29; lalu >= 0; --lalu) {
        const QDate h = hariIni.addDays(-lalu);
        const auto pada = [&](int jam, int menit) { return QDateTime(h, QTime(jam, menit)); };
        // Three cash sales a day at 9, 12 and 15 o'clock. For lalu 29 and k 0: minute 15 + 29 % 30
        // = 44, amount 150000 + 35000 × (29 % 9 = 2) = 220000.
        for (int k = 0; k < 3; ++k)
            catat(1, pada(9 + 3 * k, 15 + lalu % 30), true, 150000 + 35000 * ((lalu + k) % 9),
                  QStringLiteral("Penjualan tunai"), QStringLiteral("Penjualan"));
        // One QRIS sale into account 4 at 11:05, from 420000 (lalu 0) in steps of 17000.
        catat(4, pada(11, 5), true, 420000 + 17000 * (lalu % 11), QStringLiteral("Penjualan QRIS"),
              QStringLiteral("Penjualan"));
        // Every third day an expense of 58000 × (1 + lalu % 4); lalu 3 gives 232000.
        if (lalu % 3 == 0)
            catat(1, pada(13, 40), false, 58000 * (1 + lalu % 4), QStringLiteral("Beli oli eceran"),
                  QStringLiteral("Pengeluaran"));
        // Receivables into account 5 on days 27, 22, 17, 12, 7 and 2 ago.
        if (lalu % 5 == 2)
            catat(5, pada(10, 20), true, 1250000, QStringLiteral("Pelunasan piutang CV Sinar Motor"),
                  QStringLiteral("Piutang"));
        // Purchases out of account 5 on days 24, 14 and 4 ago.
        if (lalu % 10 == 4)
            catat(5, pada(15, 0), false, 3400000, QStringLiteral("Pembayaran PO-2603-0012 ke PT Sumber Oli"),
                  QStringLiteral("Pembelian"));
        if (lalu == 20)
            catat(1, pada(16, 0), false, 450000, QStringLiteral("Listrik dan air"),
                  QStringLiteral("Pengeluaran"));
    }
    // Weekly cash deposits to the bank, one with a fee, one cancelled.
    for (int lalu : {26, 19, 12, 5}) {
        const QDate h = hariIni.addDays(-lalu);
        TransferSampel t;
        t.id = idTransferBerikut++;
        t.dariId = 1;
        // The day-12 deposit goes to account 5 with a 2,500 fee; the others go to account 4 with
        // none.
        t.keId = lalu == 12 ? 5 : 4;
        t.jumlah = 2000000;
        t.biaya = lalu == 12 ? 2500 : 0;
        t.tanggal = h;
        t.catatan = QStringLiteral("Setor tunai mingguan");
        t.oleh = QStringLiteral("Budi Santoso");
        t.dicatat = QDateTime(h, QTime(17, 10));
        // Out, fee, then in, all at the same dicatat time; catat keeps that order in the ledger.
        catat(t.dariId, t.dicatat, false, t.jumlah, QStringLiteral("Transfer ke ") + cariAkun(t.keId)->nama,
              QStringLiteral("Transfer"), t.id);
        if (t.biaya > 0)
            catat(t.dariId, t.dicatat, false, t.biaya, QStringLiteral("Biaya admin transfer"),
                  QStringLiteral("Biaya"), t.id);
        catat(t.keId, t.dicatat, true, t.jumlah, QStringLiteral("Transfer dari ") + cariAkun(t.dariId)->nama,
              QStringLiteral("Transfer"), t.id);
        // The day-19 deposit is voided 900 seconds (15 minutes) later. It is appended afterwards,
        // so it is stored with its void fields set.
        if (lalu == 19)
            batalkanTransfer(t, QStringLiteral("Salah pilih rekening"), QStringLiteral("Budi Santoso"),
                             t.dicatat.addSecs(900));
        transfer.append(t);
    }
}

namespace {

// The message gives the account's current balance and the amount it would need.
Balasan tolakSaldo(const DataKasBank& d, int akunId, qint64 perlu)
{
    const AkunKasSampel* a = d.cariAkun(akunId);
    return Balasan::galat(
        409, QStringLiteral("low_balance"),
        QStringLiteral("Saldo %1 %2, kurang dari %3.").arg(a->nama, rupiah(d.saldo(akunId)), rupiah(perlu)));
}

// Without account_id the reply lists the accounts with zero KPIs and no rows.
Balasan mutasi(const DataKasBank& d, const Permintaan& p)
{
    Json akun = Json::array();
    for (const AkunKasSampel& a : d.akun)
        akun.push_back(d.akunJson(a));
    Json hasil{{"kpi", {{"opening", 0}, {"in", 0}, {"out", 0}, {"closing", 0}}},
               {"accounts", akun},
               {"rows", Json::array()},
               {"rows_total", 0},
               {"truncated", false}};
    if (!p.adaParam(QStringLiteral("account_id")))
        return Balasan::data(hasil);
    const AkunKasSampel* a = d.cariAkun(p.param(QStringLiteral("account_id")).toInt());
    if (!a)
        return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Akun tidak ditemukan."));
    const QDate dari = QDate::fromString(p.param(QStringLiteral("date_from")), Qt::ISODate);
    const QDate sampai = QDate::fromString(p.param(QStringLiteral("date_to")), Qt::ISODate);
    const QString arah = p.param(QStringLiteral("direction"));
    const QString q = p.param(QStringLiteral("q")).trimmed();
    // saldo runs through every entry of the account from saldoAwal. Because mutasi is time-sorted,
    // each row's balance is the balance right after that entry.
    qint64 saldo = a->saldoAwal, awal = a->saldoAwal, akhir = a->saldoAwal, masuk = 0, keluar = 0;
    Json rows = Json::array();
    for (const MutasiSampel& m : d.mutasi) {
        if (m.akunId != a->id)
            continue;
        saldo += m.masuk ? m.jumlah : -m.jumlah;
        const QDate h = m.waktu.date();
        // Entries before date_from only move the opening balance. akhir moves with it, so a period
        // with no entries closes at its opening.
        if (dari.isValid() && h < dari) {
            awal = akhir = saldo;
            continue;
        }
        // Entries after date_to are skipped, and akhir stays at the last entry inside the period.
        if (sampai.isValid() && h > sampai)
            continue;
        // akhir is set before the direction and search filters, so closing reflects every entry in
        // the period while in and out total only the rows that pass the filters.
        akhir = saldo;
        if ((arah == QLatin1String("in") && !m.masuk) || (arah == QLatin1String("out") && m.masuk) ||
            (!q.isEmpty() && !m.keterangan.contains(q, Qt::CaseInsensitive)))
            continue;
        (m.masuk ? masuk : keluar) += m.jumlah;
        // Inserting at the front makes the rows newest first.
        rows.insert(rows.begin(),
                    Json{{"id", m.id},
                         {"at", iso(m.waktu)},
                         {"direction", m.masuk ? "in" : "out"},
                         {"amount", m.jumlah},
                         {"balance", saldo},
                         {"description", sModulKasBank(m.keterangan)},
                         {"type_label", sModulKasBank(m.jenis)},
                         {"branch", sModulKasBank(a->cabang)}});
    }
    // At most 200 rows are sent. rows_total, truncated and the KPIs count every matching row, and
    // truncation keeps the 200 newest.
    constexpr size_t batas = 200;
    hasil["kpi"] = {{"opening", awal}, {"in", masuk}, {"out", keluar}, {"closing", akhir}};
    hasil["rows_total"] = rows.size();
    hasil["truncated"] = rows.size() > batas;
    if (rows.size() > batas)
        rows.erase(rows.begin() + batas, rows.end());
    hasil["rows"] = rows;
    return Balasan::data(hasil);
}

// An unknown account id gives an empty label and type "bank".
Json transferJson(const DataKasBank& d, const TransferSampel& t)
{
    const auto sisi = [&](int id) {
        const AkunKasSampel* a = d.cariAkun(id);
        return Json{
            {"id", id}, {"label", sModulKasBank(a ? a->nama : QString())}, {"type", a && a->tunai ? "cash" : "bank"}};
    };
    Json o{{"id", t.id},
           {"amount", t.jumlah},
           {"admin_fee", t.biaya},
           {"status", t.batal ? "void" : "posted"},
           {"from", sisi(t.dariId)},
           {"to", sisi(t.keId)},
           {"date", sModulKasBank(t.tanggal.toString(Qt::ISODate))},
           {"note", t.catatan.isEmpty() ? Json() : Json(sModulKasBank(t.catatan))},
           {"by", sModulKasBank(t.oleh)},
           {"created_at", iso(t.dicatat)}};
    // The void block is present only on cancelled transfers.
    if (t.batal)
        o["void"] = {{"reason", sModulKasBank(t.alasanBatal)}, {"by", sModulKasBank(t.batalOleh)}, {"at", iso(t.batalPada)}};
    return o;
}

// The KPIs cover every transfer, whatever the status filter. Cancelled ones count only in
// void_count, and the month totals use the transfer date within the current local month.
Balasan daftarTransfer(const DataKasBank& d, const Permintaan& p, const PenggunaSampel& u)
{
    const QString status = p.param(QStringLiteral("status"));
    const QDate kini = jam::sekarang().toLocalTime().date();
    QList<const TransferSampel*> cocok;
    qint64 jumlahBulan = 0, nilaiBulan = 0, biayaBulan = 0, batal = 0;
    for (const TransferSampel& t : d.transfer) {
        if (t.batal)
            ++batal;
        else if (t.tanggal.year() == kini.year() && t.tanggal.month() == kini.month()) {
            ++jumlahBulan;
            nilaiBulan += t.jumlah;
            biayaBulan += t.biaya;
        }
        // A status other than "void" or "posted", or none, keeps every transfer.
        if ((status == QLatin1String("void") && !t.batal) || (status == QLatin1String("posted") && t.batal))
            continue;
        cocok.append(&t);
    }
    // Newest first: by when each was recorded.
    std::stable_sort(cocok.begin(), cocok.end(), [](auto* a, auto* b) {
        // Ties on dicatat fall back to the higher id first.
        return a->dicatat != b->dicatat ? a->dicatat > b->dicatat : a->id > b->id;
    });
    // page is at least 1 and page_size is held to 1..100, so a missing page_size gives one row.
    // page 3 with size 20 takes indices 40 to 59; a page past the end is empty.
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 100);
    Json rows = Json::array();
    for (qsizetype i = qsizetype(hal - 1) * ukuran;
         i < std::min<qsizetype>(cocok.size(), qsizetype(hal) * ukuran); ++i)
        rows.push_back(transferJson(d, *cocok[i]));
    const bool kelola = Auth::boleh(u, "kas-bank.update");
    return Balasan::data({{"rows", rows},
                          {"total", cocok.size()},
                          {"kpi",
                           {{"month_count", jumlahBulan},
                            {"month_amount", nilaiBulan},
                            {"month_fee", biayaBulan},
                            {"void_count", batal}}},
                          {"can_manage", kelola}});
}

// Checks run in order: object body, two distinct existing accounts, positive amount with a
// non-negative fee and a valid date, then balance. The balance test includes the fee: with
// 1,000,000 available, 990,000 plus a 15,000 fee needs 1,005,000 and gets 409 unless
// confirm_low_balance is true.
Balasan buatModulKasBank(DataKasBank& d, const Permintaan& p, const PenggunaSampel& u)
{
    const Json b = p.json();
    if (!b.is_object())
        return Balasan::galat(422, QStringLiteral("invalid_body"),
                              QStringLiteral("Data transfer tidak valid."));
    // Missing keys fall back to 0 or an empty date, which then fail the checks below.
    const int dari = int(b.value("from_account_id", 0));
    const int ke = int(b.value("to_account_id", 0));
    const qint64 jumlah = b.value("amount", qint64(0));
    const qint64 biaya = b.value("admin_fee", qint64(0));
    const QDate tanggal = QDate::fromString(json::keQ(b.value("transfer_date", "")), Qt::ISODate);
    if (!d.cariAkun(dari) || !d.cariAkun(ke) || dari == ke)
        return Balasan::galat(422, QStringLiteral("invalid_account"),
                              QStringLiteral("Pilih dua akun yang berbeda."));
    if (jumlah < 1 || biaya < 0 || !tanggal.isValid())
        return Balasan::galat(422, QStringLiteral("invalid_amount"),
                              QStringLiteral("Jumlah atau tanggal transfer tidak valid."));
    if (d.saldo(dari) < jumlah + biaya && !b.value("confirm_low_balance", false))
        return tolakSaldo(d, dari, jumlah + biaya);
    const QDateTime kini = jam::sekarang().toLocalTime();
    TransferSampel t;
    t.id = d.idTransferBerikut++;
    t.dariId = dari;
    t.keId = ke;
    t.jumlah = jumlah;
    t.biaya = biaya;
    t.tanggal = tanggal;
    t.catatan = json::keQ(b.value("note", ""));
    t.oleh = u.nama;
    // Recorded now, whatever day it is for; the ledger books it on that day.
    t.dicatat = kini;
    // Combines the chosen date with the current time. catat then places a backdated transfer on
    // its own day in the ledger.
    const QDateTime pada(tanggal, kini.time());
    d.catat(dari, pada, false, jumlah, QStringLiteral("Transfer ke ") + d.cariAkun(ke)->nama,
            QStringLiteral("Transfer"), t.id);
    if (biaya > 0)
        d.catat(dari, pada, false, biaya, QStringLiteral("Biaya admin transfer"), QStringLiteral("Biaya"),
                t.id);
    d.catat(ke, pada, true, jumlah, QStringLiteral("Transfer dari ") + d.cariAkun(dari)->nama,
            QStringLiteral("Transfer"), t.id);
    d.transfer.append(t);
    return Balasan::data({{"id", t.id}});
}

// Checks run in order: the transfer exists, a reason is given, the transfer is not already void,
// then the destination balance.
Balasan batalkan(DataKasBank& d, const Permintaan& p, const PenggunaSampel& u)
{
    TransferSampel* t = cariId(d.transfer, p.argumen.value(QStringLiteral("id")).toInt());
    if (!t)
        return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Transfer tidak ditemukan."));
    const Json b = p.json();
    // A body that is not an object counts as having no reason and gets 422.
    const QString alasan = b.is_object() ? json::keQ(b.value("reason", "")).trimmed() : QString();
    if (alasan.isEmpty())
        return Balasan::galat(422, QStringLiteral("reason_required"),
                              QStringLiteral("Alasan pembatalan wajib diisi."));
    if (t->batal)
        return Balasan::galat(422, QStringLiteral("already_void"),
                              QStringLiteral("Transfer sudah dibatalkan."));
    // Only the destination is checked, and only for the amount, since the fee refund goes back to
    // the source.
    if (d.saldo(t->keId) < t->jumlah && !b.value("confirm_low_balance", false))
        return tolakSaldo(d, t->keId, t->jumlah);
    d.batalkanTransfer(*t, alasan, u.nama, jam::sekarang().toLocalTime());
    return Balasan::data(Json::object());
}

// `n` more cash deposits to the bank, recorded one a minute up to now,
// after the sample's own (OpsiSampel::transferKasTambahan); the ledger does
// not book them.
void tambahTransfer(DataKasBank& d, int n)
{
    const QDateTime kini = jam::sekarang().toLocalTime();
    for (int i = 0; i < n; ++i) {
        TransferSampel t;
        t.id = d.idTransferBerikut++;
        t.dariId = 1;
        // Alternates between accounts 4 and 5.
        t.keId = 4 + i % 2;
        // Amounts cycle every 40 transfers: 100000, 105000 and so on up to 295000.
        t.jumlah = 100000 + 5000 * (i % 40);
        // Transfer i is recorded n − i minutes before now, so the last one is one minute ago.
        t.dicatat = kini.addSecs(-60 * qint64(n - i));
        t.tanggal = t.dicatat.date();
        t.catatan = QStringLiteral("Setor tunai");
        t.oleh = QStringLiteral("Budi Santoso");
        d.transfer.append(t);
    }
}

void pasangModulKasBank(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataKasBank>();
    // isi runs first, so the extra transfers take ids after the sample's own.
    d.isi();
    tambahTransfer(d, sampel.opsi.transferKasTambahan);
    Auth::rute(server, sampel, "GET", "/reports/cash-ledger",
               [&d](const Permintaan& p, PenggunaSampel&) { return mutasi(d, p); });
    Auth::rute(server, sampel, "GET", "/account-transfers",
               [&d](const Permintaan& p, PenggunaSampel& u) { return daftarTransfer(d, p, u); });
    Auth::rute(server, sampel, "GET", "/account-transfers/accounts",
               [&d](const Permintaan&, PenggunaSampel&) {
                   Json out = Json::array();
                   for (const AkunKasSampel& a : d.akun)
                       out.push_back(d.akunJson(a));
                   return Balasan::data(out);
               });
    // Only the two POST routes pass kas-bank.update to Auth::rute; the GET routes pass no
    // permission.
    Auth::rute(server, sampel, "POST", "/account-transfers", "kas-bank.update",
               [&d](const Permintaan& p, PenggunaSampel& u) { return buatModulKasBank(d, p, u); });
    Auth::rute(server, sampel, "POST", "/account-transfers/{id}/void", "kas-bank.update",
               [&d](const Permintaan& p, PenggunaSampel& u) { return batalkan(d, p, u); });
    tambahCatatanSampel(QStringLiteral(
        "Kas & bank: Kas Laci, BCA, Mandiri dan BRI dengan mutasi sebulan dan transfer mingguan"));
}

// Registers the module under the name "kas_bank".
const DaftarModul daftarModulModulKasBank("kas_bank", &pasangModulKasBank);

} // namespace
} // namespace fake
