// The customer-deposit endpoints: the paged list by state with the branch's
// figures and the user's permission flags, receiving a deposit (for a work
// order, a customer or a walk-in payer; cash, transfer or QRIS with the
// bank's charge) and refunding a held one. The deposits are the cashier's
// (DataKasir::deposit), so that "/deposits/available" offers a deposit taken
// here and a sale that uses one up shows it as used.
#include "auth.h"
#include "sampel_kasir.h"

#include "data/baca_json.h"
#include "data/nota_kasir.h"
#include "utils/bulat.h"
#include "utils/jam.h"

#include <algorithm>

namespace fake {

namespace {

std::string sModulUangMuka(const QString& t)
{
    return json::keStd(t);
}

const Json* akun(const DataKasir& d, std::optional<int> id)
{
    if (!id)
        return nullptr;
    for (const Json& b : d.refBayar["banks"])
        if (b.value("id", 0) == *id)
            return &b;
    return nullptr;
}

// A deposit's state is worked out from its fields, not stored: any refund reason makes it
// "refunded", otherwise a remainder of zero or less makes it "applied" and anything left makes it
// "active". E.g. sisa 40000 with no reason gives "active", sisa 0 gives "applied".
QString statusDp(const DepositSampel& dp)
{
    if (dp.alasanKembali)
        return QStringLiteral("refunded");
    return dp.sisa <= 0 ? QStringLiteral("applied") : QStringLiteral("active");
}

// The amount received. A deposit whose jumlah is still 0 falls back to its remainder, so a record
// that only has sisa set still reports its size.
qint64 jumlahDp(const DepositSampel& dp)
{
    return dp.jumlah > 0 ? dp.jumlah : dp.sisa;
}

// Empty text becomes JSON null rather than "", so optional fields read as absent to the client.
Json opsional(const QString& t)
{
    return t.isEmpty() ? Json() : Json(sModulUangMuka(t));
}

// Builds one deposit's API record. The customer comes from the deposit itself or, failing that,
// from its work order. The display name prefers the walk-in payer's name over that customer's
// name.
Json rekamJsonModulUangMuka(const DataKasir& d, const DepositSampel& dp)
{
    const WoSampel* wo = dp.woId ? cariId(d.antrean, *dp.woId) : nullptr;
    // When the deposit has no customer id, the work order's customer is used, and 0 is passed when
    // neither exists.
    const PelangganSampel* c = d.cariPelanggan(dp.pelangganId ? dp.pelangganId : (wo ? wo->pelangganId : 0));
    const QString nama = !dp.namaPenitip.isEmpty() ? dp.namaPenitip : (c ? c->nama : QString());
    const Json* a = akun(d, dp.akunId);
    // The receiving account is shown as "bank · account number", or null when the deposit has no
    // account or its id matches no bank entry.
    const QString namaAkun =
        a ? json::keQ(a->value("bank", "") + " · " + a->value("account_no", "")) : QString();
    // mdr_reversed is true only for a refunded deposit that carried a QRIS charge. received_at is
    // sent as UTC in ISO form.
    return {
        {"id", dp.id},
        {"code", sModulUangMuka(dp.kode)},
        {"amount", jumlahDp(dp)},
        {"mdr_fee", dp.potonganMdr},
        {"mdr_percent", dp.persenMdr ? Json(*dp.persenMdr) : Json()},
        {"mdr_reversed", dp.alasanKembali && dp.potonganMdr > 0},
        {"method", sModulUangMuka(dp.metode)},
        {"status", sModulUangMuka(statusDp(dp))},
        {"wo_id", dp.woId ? Json(*dp.woId) : Json()},
        {"wo_code", wo ? Json(sModulUangMuka(wo->kode)) : Json()},
        {"plate", wo ? Json(sModulUangMuka(wo->plat)) : Json()},
        {"customer_id", dp.pelangganId ? Json(dp.pelangganId) : Json()},
        {"display_name", opsional(nama)},
        {"account", opsional(namaAkun)},
        {"note", opsional(dp.catatan)},
        {"received_by", opsional(dp.oleh)},
        {"received_at", dp.diterima.isValid() ? Json(sModulUangMuka(dp.diterima.toUTC().toString(Qt::ISODate))) : Json()},
        {"sale_code", opsional(dp.kodeNota)},
        {"refund_reason", dp.alasanKembali ? Json(sModulUangMuka(*dp.alasanKembali)) : Json()}};
}

// The figures under "kpi" are summed over every deposit before the status and text filters run, so
// they stay the same whatever the user filters. "total" counts only the matching rows across all
// pages.
Balasan halamanModulUangMuka(DataKasir& d, const Permintaan& p, const PenggunaSampel& u)
{
    const QString st = p.param(QStringLiteral("status"));
    const QString q = p.param(QStringLiteral("q")).trimmed();
    // A missing or non-numeric page reads as 0 through toInt and becomes 1. A missing page_size
    // reads as 0 and is clamped up to 1, and anything above 200 is cut to 200.
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 200);
    qint64 dipegangN = 0, dipegang = 0, diterima = 0, dikembalikan = 0;
    QList<Json> cocok;
    // Newest first.
    QList<const DepositSampel*> urut;
    for (const DepositSampel& dp : d.deposit)
        urut.append(&dp);
    // Deposits received at the same moment are ordered by the higher id first.
    std::stable_sort(urut.begin(), urut.end(), [](const DepositSampel* a, const DepositSampel* b) {
        return a->diterima != b->diterima ? a->diterima > b->diterima : a->id > b->id;
    });
    for (const DepositSampel* dp : urut) {
        const QString status = statusDp(*dp);
        const qint64 n = jumlahDp(*dp);
        // received_total counts every deposit, including refunded and used ones.
        diterima += n;
        if (status == QLatin1String("active")) {
            ++dipegangN;
            dipegang += dp->sisa; // what is still held of it
        } else if (status == QLatin1String("refunded")) {
            // Refunded deposits add their full received amount, not their remainder, which is 0
            // after a refund.
            dikembalikan += n;
        }
        // A status filter other than the three states matches nothing.
        if (!st.isEmpty() && st != status)
            continue;
        const Json r = rekamJsonModulUangMuka(d, *dp);
        QString teks;
        // The search text joins the code, work-order code, plate and display name with spaces. q
        // matches as a case-insensitive substring of that text.
        for (const char* k : {"code", "wo_code", "plate", "display_name"})
            teks += baca::teksAtau(r, k) + u' ';
        if (q.isEmpty() || teks.contains(q, Qt::CaseInsensitive))
            cocok.append(r);
    }
    Json rows = Json::array();
    // Slices one page from the matches: page 3 with size 20 takes indexes 40 to 59. A page past
    // the end gives empty rows.
    for (qsizetype i = qsizetype(hal - 1) * ukuran; i < cocok.size() && i < qsizetype(hal) * ukuran; ++i)
        rows.push_back(cocok[i]);
    // The "can" flags use the same permission names that the create and refund routes below
    // require.
    return Balasan::data(
        {{"rows", rows},
         {"total", cocok.size()},
         {"kpi",
          {{"active_count", dipegangN},
           {"active_total", dipegang},
           {"received_total", diterima},
           {"refunded_total", dikembalikan}}},
         {"can", {{"create", Auth::boleh(u, "kasir.create")}, {"refund", Auth::boleh(u, "kasir.update")}}}});
}

// Every business-rule rejection in this module is HTTP 422, with a machine code and a user-facing
// message.
Balasan tolakModulUangMuka(const char* code, const QString& pesan)
{
    return Balasan::galat(422, QString::fromLatin1(code), pesan);
}

// The work order's estimated bill. Each line adds price × qty, rounded to a whole amount, minus
// that line's discount. A missing qty counts as 1, and a missing price or discount counts as 0.
// E.g. price 45000, qty 2, discount 5000 gives 85000.
qint64 tagihanWo(const WoSampel& w)
{
    qint64 t = 0;
    for (const Json& i : w.items)
        t += bulat::utuh(i.value("price", 0.0) * i.value("qty", 1.0)) - i.value("discount", 0LL);
    return t;
}

// Checks run in this order: amount, method, account, target (work order, customer or walk-in
// payer), then the QRIS charge. The deposit is appended only after all of them pass.
Balasan terimaModulUangMuka(DataKasir& d, const Permintaan& p, const PenggunaSampel& u)
{
    const Json b = p.json();
    if (!b.is_object())
        return tolakModulUangMuka("invalid_body", QStringLiteral("Data uang muka tidak valid."));
    // GalatBaca raised while reading the body is turned into an "invalid_body" rejection at the
    // end of this function.
    try {
        DepositSampel dp;
        dp.jumlah = baca::dibulatkan(b, "amount");
        if (dp.jumlah < 1)
            return tolakModulUangMuka("validation_error", QStringLiteral("Jumlah uang muka harus lebih dari 0."));
        dp.metode = baca::teksAtau(b, "method", QStringLiteral("cash"));
        if (dp.metode != QLatin1String("cash") && dp.metode != QLatin1String("transfer") &&
            dp.metode != QLatin1String("qris"))
            return tolakModulUangMuka("validation_error", QStringLiteral("Metode tidak dikenal."));
        // Transfer and QRIS need an account that exists among the banks. For cash, any account id
        // that is sent is ignored and akunId stays unset.
        const auto idAkun = baca::utuhAtauTiada(b, "bank_account_id");
        const Json* a = idAkun ? akun(d, static_cast<int>(*idAkun)) : nullptr;
        if (dp.metode != QLatin1String("cash") && !a)
            return tolakModulUangMuka("validation_error", QStringLiteral("Rekening penerima wajib dipilih."));
        if (dp.metode != QLatin1String("cash"))
            dp.akunId = static_cast<int>(*idAkun);
        // wo_id takes precedence over customer_id, which takes precedence over payer_name.
        if (const auto woId = baca::utuhAtauTiada(b, "wo_id")) {
            const WoSampel* w = cariId(d.antrean, static_cast<int>(*woId));
            if (!w)
                return tolakModulUangMuka("validation_error", QStringLiteral("Work order tidak ditemukan."));
            // The deposits already taken for this work order, excluding refunded ones but
            // including used ones, plus the new amount must not exceed the bill. E.g. with a bill
            // of 300000 and 200000 already taken, a new 150000 is rejected and 100000 is accepted.
            qint64 sudah = 0;
            for (const DepositSampel& x : d.deposit)
                if (x.woId == w->id && !x.alasanKembali)
                    sudah += jumlahDp(x);
            if (sudah + dp.jumlah > tagihanWo(*w))
                return tolakModulUangMuka("deposit_exceeds_bill",
                             QStringLiteral("Total uang muka WO melebihi perkiraan tagihan WO (%1).")
                                 .arg(QStringLiteral("Rp ") + kasir::ribuanTitik(tagihanWo(*w))));
            dp.woId = w->id;
            // The deposit takes the work order's customer, so the work order's customer is shown
            // on the deposit.
            dp.pelangganId = w->pelangganId;
        } else if (const auto idPel = baca::utuhAtauTiada(b, "customer_id")) {
            if (!d.cariPelanggan(static_cast<int>(*idPel)))
                return tolakModulUangMuka("validation_error", QStringLiteral("Pelanggan tidak ditemukan."));
            dp.pelangganId = static_cast<int>(*idPel);
        } else {
            dp.namaPenitip = baca::teksAtau(b, "payer_name").trimmed();
            if (dp.namaPenitip.isEmpty())
                return tolakModulUangMuka("validation_error",
                             QStringLiteral("Pilih work order, pelanggan, atau isi nama penitip."));
        }
        // A mdr_percent in the body overrides the account's rate. Otherwise the account's QRIS
        // rate applies only at or above its minimum amount, and below that minimum the charge is
        // 0%. Here a is not null, because qris already required an account.
        if (dp.metode == QLatin1String("qris")) {
            double persen = 0;
            if (baca::anggota(b, "mdr_percent"))
                persen = baca::riil(b, "mdr_percent");
            else if (dp.jumlah >= a->value("qris_mdr_min_amount", 0LL))
                persen = a->value("qris_mdr_percent", 0.0);
            if (persen < 0 || persen > 10)
                return tolakModulUangMuka("validation_error", QStringLiteral("Potongan QRIS harus 0–10%."));
            dp.persenMdr = persen;
            // The charge is amount × percent / 100, rounded. E.g. 200000 at 0.7% gives 1400.
            dp.potonganMdr = bulat::utuh(static_cast<double>(dp.jumlah) * persen / 100.0);
        }
        dp.catatan = baca::teksAtau(b, "note").trimmed();
        // The new id is one past the highest existing id, or 1 when there are none. The code is
        // "DP-", the year and month of receipt, "-", then the id zero-padded to three digits, so
        // id 12 ends in "-012".
        int id = 1;
        for (const DepositSampel& x : d.deposit)
            id = std::max(id, x.id + 1);
        dp.id = id;
        dp.diterima = jam::sekarang();
        dp.kode = QStringLiteral("DP-%1-%2")
                      .arg(dp.diterima.toString(QStringLiteral("yyMM")))
                      .arg(id, 3, 10, QLatin1Char('0'));
        // A new deposit is fully held: its remainder equals its amount.
        dp.sisa = dp.jumlah;
        dp.oleh = u.nama;
        // The deposit is stored in the cashier's shared deposit list, which the list endpoint
        // above reads.
        d.deposit.append(dp);
        return Balasan::data(rekamJsonModulUangMuka(d, dp));
    } catch (const GalatBaca&) {
        return tolakModulUangMuka("invalid_body", QStringLiteral("Data uang muka tidak valid."));
    }
}

// A refund applies only to an active deposit and needs a reason that is a non-empty string after
// trimming. A missing deposit gives 404.
Balasan kembalikan(DataKasir& d, const Permintaan& p, const PenggunaSampel&)
{
    DepositSampel* dp = cariId(d.deposit, p.argumen.value(QStringLiteral("id")).toInt());
    if (!dp)
        return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Uang muka tidak ditemukan."));
    if (statusDp(*dp) != QLatin1String("active"))
        return tolakModulUangMuka("status_salah", QStringLiteral("Uang muka ini sudah tidak dipegang."));
    const Json b = p.json();
    // A reason that is missing or is not a string is treated as empty and rejected.
    const QString alasan = b.is_object() && b.value("reason", Json()).is_string()
        ? json::keQ(b["reason"].get<std::string>()).trimmed()
        : QString();
    if (alasan.isEmpty())
        return tolakModulUangMuka("validation_error", QStringLiteral("Alasan wajib diisi."));
    // The received amount is pinned before the remainder is zeroed. Otherwise jumlahDp would fall
    // back to the zeroed remainder and report 0.
    if (dp->jumlah == 0)
        dp->jumlah = dp->sisa;
    // Setting the reason makes the deposit "refunded". The zero remainder keeps it out of the held
    // figures.
    dp->sisa = 0;
    dp->alasanKembali = alasan;
    return Balasan::data(rekamJsonModulUangMuka(d, *dp));
}

// Builds a fully held sample deposit, received hariLalu days before today at jam:10 local time.
DepositSampel contoh(int id, const char* kode, int pelanggan, std::optional<int> wo, qint64 jumlah,
                     const char* metode, std::optional<int> akunId, int hariLalu, int jam)
{
    DepositSampel dp;
    dp.id = id;
    dp.kode = QString::fromUtf8(kode);
    dp.pelangganId = pelanggan;
    dp.woId = wo;
    dp.sisa = jumlah;
    dp.jumlah = jumlah;
    dp.metode = QString::fromLatin1(metode);
    dp.akunId = akunId;
    dp.oleh = QStringLiteral("Rina Lestari");
    dp.diterima = QDateTime(jam::sekarang().toLocalTime().date().addDays(-hariLalu), QTime(jam, 10));
    return dp;
}

// Applies a QRIS percent and its rounded charge, using the same formula as receiving a deposit.
void qris(DepositSampel& dp, double persen)
{
    dp.persenMdr = persen;
    dp.potonganMdr = bulat::utuh(static_cast<double>(dp.jumlah) * persen / 100.0);
}

// The cashier's three held deposits get their receipt details; deposits in
// every other state join them. New held ones go to walk-in payers and a work
// order not yet ready, so the cashier's own samples keep their deposits.
void isiSampelModulUangMuka(DataKasir& d)
{
    // The deposits already present get their amount set from their remainder. Each one's receipt
    // time is spread by id: id 1 is three days ago at 10:05, and id 3 is one day ago at 12:05.
    for (DepositSampel& dp : d.deposit) {
        dp.jumlah = dp.sisa;
        dp.oleh = QStringLiteral("Rina Lestari");
        dp.diterima =
            QDateTime(jam::sekarang().toLocalTime().date().addDays(-4 + dp.id), QTime(9 + dp.id, 5));
    }
    // Deposit 2 becomes a transfer to account 1.
    if (DepositSampel* dp = cariId(d.deposit, 2)) {
        dp->metode = QStringLiteral("transfer");
        dp->akunId = 1;
        dp->catatan = QStringLiteral("DP tune up, sisa dibayar saat ambil");
    }
    // contoh's arguments are id, code, customer (0 for none), work order, amount, method, account,
    // days ago and hour.
    DepositSampel penitip = contoh(4, "DP-2412-004", 0, std::nullopt, 200000, "qris", 2, 0, 8);
    penitip.namaPenitip = QStringLiteral("Pak Harun (Arunika putih)");
    qris(penitip, 0.7);
    DepositSampel nmax = contoh(5, "DP-2412-005", 0, 2, 100000, "cash", std::nullopt, 1, 14);
    nmax.oleh = QStringLiteral("Agus Setiawan");
    DepositSampel terpakai = contoh(6, "DP-2411-021", 5, std::nullopt, 300000, "transfer", 3, 9, 11);
    // A zero remainder with no refund reason reads as "applied". Adding a reason, as for the next
    // two deposits, reads as "refunded".
    terpakai.sisa = 0;
    terpakai.kodeNota = QStringLiteral("INV/2411/0187");
    DepositSampel dibalik = contoh(7, "DP-2411-019", 4, std::nullopt, 400000, "qris", 1, 12, 15);
    qris(dibalik, 0.7);
    dibalik.sisa = 0;
    dibalik.alasanKembali = QStringLiteral("Batal servis, unit dijual");
    DepositSampel salah = contoh(8, "DP-2411-015", 0, std::nullopt, 75000, "cash", std::nullopt, 15, 10);
    salah.namaPenitip = QStringLiteral("Ibu Sekar (motor matik biru)");
    salah.sisa = 0;
    salah.alasanKembali = QStringLiteral("Salah input nominal");
    DepositSampel lunas = contoh(9, "DP-2411-012", 1, std::nullopt, 120000, "cash", std::nullopt, 20, 13);
    lunas.sisa = 0;
    lunas.kodeNota = QStringLiteral("INV/2411/0150");
    lunas.catatan = QStringLiteral("Titip untuk ganti ban");
    // Together these cover every state: held, applied with a sale code, and refunded with and
    // without a QRIS charge.
    d.deposit << penitip << nmax << terpakai << dibalik << salah << lunas;
}

// `n` more cash deposits held for five walk-in payers, received one a
// minute up to now, after the sample's own (OpsiSampel::dpTambahan).
void tambahDp(DataKasir& d, int n)
{
    // Generated ids continue after the highest id already present, including the sample deposits.
    int id = 1;
    for (const DepositSampel& x : d.deposit)
        id = std::max(id, x.id + 1);
    const QDateTime kini = jam::sekarang().toLocalTime();
    for (int i = 0; i < n; ++i, ++id) {
        DepositSampel dp;
        dp.id = id;
        // Deposit i is received n − i minutes before now. With n = 3, they are 3, 2 and 1 minutes
        // ago, so the last one generated is the newest.
        dp.diterima = kini.addSecs(-60 * qint64(n - i));
        dp.kode = QStringLiteral("DP-%1-%2")
                      .arg(dp.diterima.toString(QStringLiteral("yyMM")))
                      .arg(id, 3, 10, QLatin1Char('0'));
        // Payer names cycle through five. The amount is 50000 plus 1000 per step and wraps every
        // 100 steps: i = 0 gives 50000, and i = 105 gives 55000.
        dp.namaPenitip = QStringLiteral("Penitip %1").arg(1 + i % 5);
        dp.jumlah = dp.sisa = 50000 + 1000 * (i % 100);
        dp.oleh = QStringLiteral("Rina Lestari");
        d.deposit.append(dp);
    }
}

// The sample deposits are filled in before the extra ones, so the generated deposits get ids after
// them.
void pasangModulUangMuka(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataKasir>();
    isiSampelModulUangMuka(d);
    tambahDp(d, sampel.opsi.dpTambahan);
    // Each handler is wrapped into a route on the shared cashier data, with an optional permission
    // name. No permission name is passed for the list.
    const auto r = [&](const QByteArray& method, const QByteArray& pola,
                       Balasan (*f)(DataKasir&, const Permintaan&, const PenggunaSampel&),
                       const char* izin = nullptr) {
        Auth::rute(server, sampel, method, pola, izin,
                   [&d, f](const Permintaan& p, PenggunaSampel& u) { return f(d, p, u); });
    };
    r("GET", "/deposits", &halamanModulUangMuka);
    r("POST", "/deposits", &terimaModulUangMuka, "kasir.create");
    r("POST", "/deposits/{id}/refund", &kembalikan, "kasir.update");
    tambahCatatanSampel(
        QStringLiteral("Uang Muka: contoh dipegang, terpakai dan dikembalikan; QRIS Mandiri 0,7% "
                       "(DP-2412-004), uang muka tunai pelanggan muncul di Kasir"));
}

const DaftarModul daftarModulUangMuka("uang_muka", &pasangModulUangMuka);

} // namespace

} // namespace fake
