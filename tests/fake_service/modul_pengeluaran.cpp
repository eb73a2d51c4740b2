// The expense endpoints: the paged list by period, category and search
// with the figures of the whole filter and the user's permission flags, the
// accounts an expense may be paid from (the cash drawer and one bank
// account of the cash and bank sample, with their balances), the
// categories, saving a new or changed expense and deleting one. A save
// above the account's balance answers 409 "low_balance" unless
// "confirm_low_balance" is true. A saved expense moves money out of its
// account in the ledger; a deleted one gives it back. System-made expenses
// (no account) stand for purchase payments and the like and cannot be
// changed here.
#include "auth.h"
#include "sampel_kas_bank.h"
#include "sampel_kasir.h"
#include "sampel_pengeluaran.h"

#include "data/baca_json.h"
#include "utils/format.h"
#include "utils/jam.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace fake {

namespace {

// Converts to std::string for the Json builder; used for every text field in this file.
std::string sModulPengeluaran(const QString& t)
{
    return json::keStd(t);
}

// The accounts an expense may be paid from.
const QList<int> akunKeluar{1, 4};

// Linear search over the categories. An unknown id gives an empty string, which
// simpanModulPengeluaran takes as "category not found".
QString namaKategori(const DataPengeluaran& d, int id)
{
    for (const auto& [k, nama] : d.kategori)
        if (k == id)
            return nama;
    return {};
}

// A system-made expense has no akunId and gets a null account, as does one whose account is not in
// the ledger. expense_date is a plain ISO date, while created_at is a UTC timestamp.
Json rekamJson(const DataPengeluaran& d, const DataKasBank& kb, const KeluarSampel& k)
{
    const AkunKasSampel* a = k.akunId ? kb.cariAkun(*k.akunId) : nullptr;
    return {{"id", k.id},
            {"amount", k.jumlah},
            {"expense_date", sModulPengeluaran(k.tanggal.toString(Qt::ISODate))},
            {"category", {{"id", k.kategoriId}, {"name", sModulPengeluaran(namaKategori(d, k.kategoriId))}}},
            {"description", sModulPengeluaran(k.keterangan)},
            {"created_by", sModulPengeluaran(k.oleh)},
            {"account", a ? Json{{"id", a->id}, {"name", sModulPengeluaran(a->nama)}} : Json()},
            {"created_at", sModulPengeluaran(k.dicatat.toUTC().toString(Qt::ISODate))}};
}

// An absent or unparseable date leaves that end of the period open. A category id of 0 (absent or
// not a number) means every category. The search looks at the description only and ignores case.
Balasan halamanModulPengeluaran(DataPengeluaran& d, DataKasBank& kb, const Permintaan& p, const PenggunaSampel& u)
{
    const QString q = p.param(QStringLiteral("q")).trimmed();
    const QDate dari = QDate::fromString(p.param(QStringLiteral("date_from")), Qt::ISODate);
    const QDate sampai = QDate::fromString(p.param(QStringLiteral("date_to")), Qt::ISODate);
    const int kategori = p.param(QStringLiteral("category_id")).toInt();
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    // The size is clamped to 1..200, so a request without page_size gets one row per page.
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 200);
    QList<const KeluarSampel*> cocok;
    for (const KeluarSampel& k : d.keluar) {
        if ((dari.isValid() && k.tanggal < dari) || (sampai.isValid() && k.tanggal > sampai))
            continue;
        if (kategori && k.kategoriId != kategori)
            continue;
        if (!q.isEmpty() && !k.keterangan.contains(q, Qt::CaseInsensitive))
            continue;
        cocok.append(&k);
    }
    // Newest first.
    std::stable_sort(cocok.begin(), cocok.end(), [](const KeluarSampel* a, const KeluarSampel* b) {
        // Expenses on the same day are ordered by the higher id first.
        return a->tanggal != b->tanggal ? a->tanggal > b->tanggal : a->id > b->id;
    });
    // The amount and the average cover the whole filter, not only the returned page.
    qint64 jumlah = 0;
    for (const KeluarSampel* k : cocok)
        jumlah += k->jumlah;
    Json rows = Json::array();
    // Page 2 of size 20 takes indices 20 to 39. A page past the end gives an empty rows array with
    // the totals still filled.
    for (qsizetype i = qsizetype(hal - 1) * ukuran; i < cocok.size() && i < qsizetype(hal) * ukuran; ++i)
        rows.push_back(rekamJson(d, kb, *cocok[i]));
    const qint64 n = cocok.size();
    // Rounded to the nearest rupiah: three expenses totalling 100000 average 33333. No match gives
    // 0 instead of a division by zero.
    const qint64 rataRata = n ? std::llround(double(jumlah) / double(n)) : 0;
    // kpi.total repeats total, and the can flags tell the client which actions this user's
    // permissions allow.
    return Balasan::data({{"rows", rows},
                          {"total", n},
                          {"kpi", {{"total", n}, {"amount", jumlah}, {"average", rataRata}}},
                          {"can",
                           {{"create", Auth::boleh(u, "pengeluaran.create")},
                            {"update", Auth::boleh(u, "pengeluaran.update")},
                            {"delete", Auth::boleh(u, "pengeluaran.delete")}}}});
}

// Every validation failure in this file answers 422 "validation_error".
Balasan tolakModulPengeluaran(const QString& pesan)
{
    return Balasan::galat(422, QStringLiteral("validation_error"), pesan);
}

// Takes the expense's money out of its account's ledger, or gives it back.
void lepasMutasi(DataKasBank& kb, KeluarSampel& k)
{
    // With a known ledger entry, the entry is simply removed. Without one, a reversing entry for
    // the same amount is booked now, labelled "Batal pengeluaran". The seeded and extra expenses
    // carry no ledger entry id, so they take the second path.
    if (k.mutasiId) {
        kb.mutasi.removeIf([id = *k.mutasiId](const MutasiSampel& m) { return m.id == id; });
    } else if (k.akunId) {
        kb.catat(*k.akunId, jam::sekarang().toLocalTime(), true, k.jumlah,
                 QStringLiteral("Batal pengeluaran: ") + k.keterangan, QStringLiteral("Pengeluaran"));
    }
    // Cleared so the expense no longer points at an entry that may be gone.
    k.mutasiId.reset();
}

// Books the money leaving the account at noon on the expense date, and needs akunId to be set. The
// new entry's id is read back as the ledger counter minus one, so this must come directly after
// kb.catat.
void catatMutasi(DataKasBank& kb, KeluarSampel& k)
{
    kb.catat(*k.akunId, QDateTime(k.tanggal, QTime(12, 0)), false, k.jumlah, k.keterangan,
             QStringLiteral("Pengeluaran"));
    k.mutasiId = kb.idMutasiBerikut - 1;
}

// Serves both POST and PUT: an id in the path means an edit of that expense, and no id means a new
// one.
Balasan simpanModulPengeluaran(DataPengeluaran& d, DataKasBank& kb, const Permintaan& p, const PenggunaSampel& u)
{
    KeluarSampel* lama = nullptr;
    if (p.argumen.contains(QStringLiteral("id"))) {
        lama = cariId(d.keluar, p.argumen.value(QStringLiteral("id")).toInt());
        if (!lama)
            return Balasan::galat(404, QStringLiteral("not_found"),
                                  QStringLiteral("Pengeluaran tidak ditemukan."));
        // System-made expenses have no account and cannot be edited here.
        if (!lama->akunId)
            return tolakModulPengeluaran(QStringLiteral("Pengeluaran otomatis tidak bisa diubah."));
    }
    const Json b = p.json();
    if (!b.is_object())
        return tolakModulPengeluaran(QStringLiteral("Data pengeluaran tidak valid."));
    try {
        // Works on a copy, so a rejected edit leaves the stored expense as it was. An edit keeps
        // the old expense's id, creator and recording time.
        KeluarSampel k = lama ? *lama : KeluarSampel{};
        // A missing or mistyped member raises GalatBaca, which is caught at the end and answered
        // as invalid data.
        k.kategoriId = int(baca::utuh(b, "category_id"));
        const int akun = int(baca::utuh(b, "account_id"));
        k.jumlah = baca::dibulatkan(b, "amount");
        k.keterangan = baca::teksAtau(b, "description").trimmed();
        k.tanggal = QDate::fromString(baca::teksAtau(b, "expense_date"), Qt::ISODate);
        if (namaKategori(d, k.kategoriId).isEmpty())
            return tolakModulPengeluaran(QStringLiteral("Kategori tidak ditemukan."));
        // The account must be one of akunKeluar and must exist in the ledger.
        if (!akunKeluar.contains(akun) || !kb.cariAkun(akun))
            return tolakModulPengeluaran(QStringLiteral("Akun tidak ditemukan."));
        if (k.jumlah < 1)
            return tolakModulPengeluaran(QStringLiteral("Jumlah harus lebih dari 0."));
        if (k.keterangan.isEmpty())
            return tolakModulPengeluaran(QStringLiteral("Keterangan wajib diisi."));
        if (!k.tanggal.isValid())
            return tolakModulPengeluaran(QStringLiteral("Tanggal tidak valid."));
        // When an edit stays on the same account, the old amount is added back, since it is about
        // to be released. With a balance of 100000 and an old expense of 80000, a new amount of
        // 150000 passes against 180000.
        qint64 saldo = kb.saldo(akun);
        if (lama && lama->akunId == akun && lama->mutasiId)
            saldo += lama->jumlah;
        // Without confirm_low_balance, the client gets 409 "low_balance" with both sums formatted
        // as rupiah, and can resend with the flag to save anyway.
        if (saldo < k.jumlah && !b.value("confirm_low_balance", false))
            return Balasan::galat(
                409, QStringLiteral("low_balance"),
                QStringLiteral("Saldo %1 hanya %2, kurang dari %3. Tetap catat pengeluaran ini?")
                    .arg(kb.cariAkun(akun)->nama, format::rp(saldo), format::rp(k.jumlah)));
        // Set on the copy only after every check has passed.
        k.akunId = akun;
        // An edit releases the old ledger entry before booking the new one, then overwrites the
        // stored expense with the copy.
        if (lama) {
            lepasMutasi(kb, *lama);
            catatMutasi(kb, k);
            *lama = k;
            return Balasan::data({{"id", k.id}});
        }
        // A new expense takes the next id, the user's name and the current time.
        k.id = d.idBerikut++;
        k.oleh = u.nama;
        k.dicatat = jam::sekarang();
        catatMutasi(kb, k);
        d.keluar.append(k);
        return Balasan::data({{"id", k.id}});
    } catch (const GalatBaca&) {
        return tolakModulPengeluaran(QStringLiteral("Data pengeluaran tidak valid."));
    }
}

// System-made expenses are refused. The ledger entry is released before removal, and the id is
// copied first because k points into the list that removeIf changes.
Balasan hapus(DataPengeluaran& d, DataKasBank& kb, const Permintaan& p, const PenggunaSampel&)
{
    KeluarSampel* k = cariId(d.keluar, p.argumen.value(QStringLiteral("id")).toInt());
    if (!k)
        return Balasan::galat(404, QStringLiteral("not_found"),
                              QStringLiteral("Pengeluaran tidak ditemukan."));
    if (!k->akunId)
        return tolakModulPengeluaran(QStringLiteral("Pengeluaran otomatis tidak bisa dihapus."));
    lepasMutasi(kb, *k);
    const int id = k->id;
    d.keluar.removeIf([id](const KeluarSampel& x) { return x.id == id; });
    return Balasan::data({{"deleted", true}});
}

// 41 expenses over the last 40 days, three of them today and a few made by
// the system; the next one gets id 42.
void isiSampelModulPengeluaran(DataPengeluaran& d)
{
    // Category ids follow this order starting from 1, so 6 is wages and 7 is stock purchases.
    const QStringList kategori{QStringLiteral("Operasional"),    QStringLiteral("Listrik & Air"),
                               QStringLiteral("Konsumsi"),       QStringLiteral("Transportasi"),
                               QStringLiteral("Perawatan Alat"), QStringLiteral("Gaji & Upah"),
                               QStringLiteral("Pembelian Stok"), QStringLiteral("Lain-lain")};
    for (int i = 0; i < kategori.size(); ++i)
        d.kategori.append({i + 1, kategori[i]});
    struct Contoh {
        int kategori;
        const char* teks;
        qint64 jumlah;
    };
    const QList<Contoh> contoh{
        {1, "Bensin motor operasional", 50000},
        {3, "Makan siang mekanik lembur", 85000},
        {4, "Ongkos kirim sparepart dari distributor", 35000},
        {5, "Servis kompresor angin bengkel", 275000},
        {2, "Token listrik bengkel", 500000},
        {1, "Fotokopi nota dan kertas struk printer kasir", 42500},
        {8, "Iuran kebersihan dan keamanan lingkungan bulanan", 60000},
        {3, "Air galon dan kopi untuk ruang tunggu pelanggan", 48000},
    };
    const QDate hariIni = jam::sekarang().toLocalTime().date();
    // Indices 0 to 2 are dated today, and from 3 on each goes back one more day, so i = 40 is 38
    // days ago.
    for (int i = 0; i < 41; ++i) {
        KeluarSampel k;
        k.id = d.idBerikut++;
        k.tanggal = hariIni.addDays(i < 3 ? 0 : -(i - 2));
        // Recording times fall between 08:05 and 16:54.
        k.dicatat = QDateTime(k.tanggal, QTime(8 + i % 9, 5 + (i * 7) % 50));
        // Indices 4, 13, 22, 31 and 40 are system-made with no account. The odd ones (13 and 31)
        // are purchase payments of 1850000 naming PO-2603-23 and PO-2603-41; the even ones are
        // wages of 2400000.
        if (i % 9 == 4) {
            k.kategoriId = i % 2 ? 7 : 6;
            k.jumlah = i % 2 ? 1850000 : 2400000;
            k.keterangan = i % 2 ? QStringLiteral("Pembayaran PO-2603-%1 ke PT Sumber Oli").arg(10 + i)
                                 : QStringLiteral("Gaji mingguan mekanik");
            k.oleh = QStringLiteral("Sistem");
        } else {
            // The other expenses cycle through the eight examples, adding 2500 times i mod 4 to
            // the amount. They are paid from account 4 when i mod 3 is 2, otherwise from account
            // 1.
            const Contoh& c = contoh[i % contoh.size()];
            k.kategoriId = c.kategori;
            k.jumlah = c.jumlah + 2500 * (i % 4);
            k.keterangan = QString::fromUtf8(c.teks);
            k.akunId = i % 3 == 2 ? 4 : 1;
            k.oleh = i % 2 ? QStringLiteral("Rina Lestari") : QStringLiteral("Budi Santoso");
        }
        d.keluar.append(k);
    }
}

// `n` more of today's expenses paid from the cash drawer, after the
// sample's own (OpsiSampel::pengeluaranTambahan); the ledger does not book
// them.
void tambahPengeluaran(DataPengeluaran& d, int n)
{
    const QDateTime kini = jam::sekarang().toLocalTime();
    for (int i = 0; i < n; ++i) {
        KeluarSampel k;
        k.id = d.idBerikut++;
        // Categories cycle from 1 through all of them. Amounts run from 10000 to 34500 in steps of
        // 500 and repeat every 50.
        k.kategoriId = 1 + i % int(d.kategori.size());
        k.akunId = 1;
        k.jumlah = 10000 + 500 * (i % 50);
        k.tanggal = kini.date();
        k.dicatat = kini;
        k.keterangan = QStringLiteral("Pengeluaran harian %1").arg(i + 1);
        k.oleh = QStringLiteral("Rina Lestari");
        d.keluar.append(k);
    }
}

void pasangModulPengeluaran(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataPengeluaran>();
    auto& kb = sampel.bagian<DataKasBank>();
    // The ledger is filled before the expenses are seeded, and the extra expenses come after the
    // seeded ones, so their ids follow on.
    kb.isi();
    isiSampelModulPengeluaran(d);
    tambahPengeluaran(d, sampel.opsi.pengeluaranTambahan);
    // Binds each handler to the expense and ledger data. Routes given no permission name pass
    // nullptr to Auth::rute.
    const auto r = [&](const QByteArray& method, const QByteArray& pola,
                       Balasan (*f)(DataPengeluaran&, DataKasBank&, const Permintaan&, const PenggunaSampel&),
                       const char* izin = nullptr) {
        Auth::rute(server, sampel, method, pola, izin,
                   [&d, &kb, f](const Permintaan& p, PenggunaSampel& u) { return f(d, kb, p, u); });
    };
    // The list passes no permission name; its can flags carry the per-action rights instead.
    r("GET", "/expenses", &halamanModulPengeluaran);
    r("POST", "/expenses", &simpanModulPengeluaran, "pengeluaran.create");
    r("PUT", "/expenses/{id}", &simpanModulPengeluaran, "pengeluaran.update");
    r("DELETE", "/expenses/{id}", &hapus, "pengeluaran.delete");
    // Listed in akunKeluar order, leaving out any id the ledger does not have.
    Auth::rute(server, sampel, "GET", "/expenses/accounts", [&kb](const Permintaan&, PenggunaSampel&) {
        Json daftar = Json::array();
        for (int id : akunKeluar)
            if (const AkunKasSampel* a = kb.cariAkun(id))
                daftar.push_back(kb.akunJson(*a));
        return Balasan::data(daftar);
    });
    Auth::rute(server, sampel, "GET", "/expense-categories", [&d](const Permintaan&, PenggunaSampel&) {
        Json daftar = Json::array();
        for (const auto& [id, nama] : d.kategori)
            daftar.push_back({{"id", id}, {"name", sModulPengeluaran(nama)}});
        return Balasan::data(daftar);
    });
    tambahCatatanSampel(QStringLiteral("Pengeluaran: 41 contoh (3 hari ini, beberapa otomatis sistem); "
                                       "melebihi saldo Kas Laci meminta konfirmasi"));
}

const DaftarModul daftarModulPengeluaran("pengeluaran", &pasangModulPengeluaran);

} // namespace

} // namespace fake
