/*
 * Parses the service's report replies into report records and works out report periods. Each
 * dariJson first requires an object, then reads members through the kas_bank readers and laporan's
 * own riilDari and utuhOpsionalDari. List members go through daftar, which requires every element
 * to be an object. Dates that must be present are parsed by tanggalWajib, which raises GalatBaca
 * when one is not a date. RentangLap turns a period code into inclusive start and end dates
 * counted from the local today, and gives the equally long period just before it.
 */
#include "data/laporan.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "data/pembelian.h"
#include "utils/jam.h"
#include "utils/telepon.h"

#include <QHash>

#include <cmath>

using kas_bank::utuhDari;
using kas_bank::teksDari;
using kas_bank::anggota;
using laporan::riilDari;
using laporan::utuhOpsionalDari;

namespace laporan {

QString labelMetodeBayar(const QString& kode)
{
    // The table is a function-local static, built once on first call. Both card and debit map to
    // the same label.
    static const QHash<QString, QString> label{
        {QStringLiteral("cash"), QStringLiteral("Tunai")},
        {QStringLiteral("qris"), QStringLiteral("QRIS")},
        {QStringLiteral("transfer"), QStringLiteral("Transfer")},
        {QStringLiteral("card"), QStringLiteral("Kartu")},
        {QStringLiteral("debit"), QStringLiteral("Kartu")},
        {QStringLiteral("tempo"), QStringLiteral("Tempo")},
        {QStringLiteral("deposit"), QStringLiteral("Uang muka")},
    };
    if (kode.isEmpty())
        return QStringLiteral("—");
    if (const auto it = label.constFind(kode); it != label.cend())
        return *it;
    // An unknown code is shown with its first letter in upper case: "ewallet" becomes "Ewallet".
    return kode.at(0).toUpper() + kode.mid(1);
}

std::optional<qint64> utuhOpsionalDari(const Json& v)
{
    return pembelian::utuhOpsionalDari(v);
}

double riilDari(const Json& v)
{
    // Numbers are read directly. Anything else goes through its text form, and a failed parse or a
    // non-finite result such as inf gives 0.
    if (v.is_number())
        return v.get<double>();
    bool ok = false;
    const double d = baca::bentukTeks(v).toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

} // namespace laporan

namespace {

// A list member whose elements must be objects, each read by `baca`;
// empty when absent or null.
template <typename T> QList<T> daftar(const Json& j, const char* kunci, T (*bacaSatu)(const Json&))
{
    QList<T> hasil;
    // Each element must be an object; otherwise wajibObjek raises, naming the list key.
    for (const Json& e : baca::daftarAtauKosong(j, kunci))
        hasil << bacaSatu(baca::wajibObjek(e, kunci));
    return hasil;
}

std::optional<double> riilN(const Json& v)
{
    // Null becomes none so that a missing delta or hour count stays apart from 0; any other value
    // goes through riilDari.
    return v.is_null() ? std::nullopt : std::optional<double>(riilDari(v));
}

// The value's text form read as an ISO date; GalatBaca when it is none.
QDate tanggalWajib(const Json& v, const char* apa)
{
    // Only the date part of the parsed ISO time is kept.
    const auto w = kas_bank::waktuIso(baca::bentukTeks(v));
    if (!w)
        throw GalatBaca(QStringLiteral("%1 bukan tanggal").arg(QLatin1String(apa)));
    return w->date();
}

KpiLap kpiLap(const Json& j)
{
    return {teksDari(anggota(j, "key")), teksDari(anggota(j, "label")), teksDari(anggota(j, "sub")), riilDari(anggota(j, "value")),
            riilN(anggota(j, "delta_pct"))};
}

HariOmzet hariLap(const Json& j)
{
    return {tanggalWajib(anggota(j, "date"), "daily.date"), utuhDari(anggota(j, "revenue"))};
}

BagianLap bagianLap(const Json& j)
{
    return {teksDari(anggota(j, "label")), utuhDari(anggota(j, "value")), riilDari(anggota(j, "pct"))};
}

BayarLap bayarLap(const Json& j)
{
    return {teksDari(anggota(j, "method")), utuhDari(anggota(j, "value")), utuhDari(anggota(j, "count"))};
}

ItemTop itemTopLap(const Json& j)
{
    return {teksDari(anggota(j, "name")), teksDari(anggota(j, "type")), riilDari(anggota(j, "qty")), utuhDari(anggota(j, "value"))};
}

CatatanLap catatanLap(const Json& j)
{
    return {teksDari(anggota(j, "tone")), teksDari(anggota(j, "title")), teksDari(anggota(j, "body"))};
}

ItemJual itemJualLap(const Json& j)
{
    return {teksDari(anggota(j, "name")), teksDari(anggota(j, "type")), kas_bank::teksOpsionalDari(anggota(j, "category")),
            riilDari(anggota(j, "qty")), utuhDari(anggota(j, "revenue"))};
}

QPair<QString, qint64> bebanLabaRugi(const Json& j)
{
    return {teksDari(anggota(j, "name")), utuhDari(anggota(j, "total"))};
}

} // namespace

RentangLap RentangLap::untuk(const QString& kode)
{
    // Today is the local date of jam::sekarang, so near midnight the period follows the machine's
    // time zone.
    return untuk(kode, jam::sekarang().toLocalTime().date());
}

RentangLap RentangLap::untuk(const QString& kode, QDate hariIni)
{
    // week is the last seven days including today: on 10 March it runs from 4 to 10 March.
    if (kode == QLatin1String("week"))
        return {kode, hariIni.addDays(-6), hariIni};
    if (kode == QLatin1String("month"))
        return {kode, QDate(hariIni.year(), hariIni.month(), 1), hariIni};
    // lastmonth starts from the first of the current month, so on 15 March it gives all of
    // February whatever the month's length.
    if (kode == QLatin1String("lastmonth")) {
        const QDate awalIni(hariIni.year(), hariIni.month(), 1);
        return {kode, awalIni.addMonths(-1), awalIni.addDays(-1)};
    }
    // Any unrecognised code becomes today, with the code set to "today".
    return {QStringLiteral("today"), hariIni, hariIni};
}

qint64 RentangLap::hari() const
{
    // Both ends count, so a single-day period gives 1.
    return dari.daysTo(sampai) + 1;
}

RentangLap RentangLap::sebelumnya() const
{
    // 1 to 7 March (7 days) gives 22 to 28 February. For a month this is the same number of days
    // back, not the previous calendar month.
    const QDate akhir = dari.addDays(-1);
    return {kode, akhir.addDays(-(hari() - 1)), akhir};
}

QString RentangLap::bulan() const
{
    // The year is padded to four digits and the month to two, both taken from the first day.
    return QStringLiteral("%1-%2")
        .arg(dari.year(), 4, 10, QLatin1Char('0'))
        .arg(dari.month(), 2, 10, QLatin1Char('0'));
}

RingkasanLap RingkasanLap::dariJson(const Json& j)
{
    // The reply must be an object with a period whose from and to parse as dates. The dates are
    // only checked and are not kept.
    baca::wajibObjek(j, "ringkasan laporan");
    const Json* periode = baca::objek(j, "period");
    if (!periode)
        throw GalatBaca(QStringLiteral("ringkasan laporan tanpa period"));
    tanggalWajib(anggota(*periode, "from"), "period.from");
    tanggalWajib(anggota(*periode, "to"), "period.to");

    RingkasanLap r;
    r.kpi = daftar(j, "kpis", &kpiLap);
    r.harian = daftar(j, "daily", &hariLap);
    r.rataHarian = utuhDari(anggota(j, "avg_daily"));
    r.komposisi = daftar(j, "mix", &bagianLap);
    r.bayar = daftar(j, "pays", &bayarLap);
    r.topItem = daftar(j, "top_items", &itemTopLap);
    r.catatan = daftar(j, "notes", &catatanLap);
    r.beban = utuhOpsionalDari(anggota(j, "opex"));
    // Cash in and out are set only when cash is an object; otherwise both stay none.
    if (const Json& kas = anggota(j, "cash"); kas.is_object()) {
        r.kasMasuk = utuhDari(anggota(kas, "in"));
        r.kasKeluar = utuhDari(anggota(kas, "out"));
    }
    return r;
}

RincianItemLap RincianItemLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "penjualan per item");
    RincianItemLap r;
    r.item = daftar(j, "items", &itemJualLap);
    r.jumlahItem = utuhDari(anggota(j, "items_total"));
    // Each entry of totals, keyed by kind, is appended in the reply's order. A value that is not
    // an object raises.
    for (const auto& [jenis, nilai] : baca::objekAtauKosong(j, "totals").items()) {
        const Json& t = baca::wajibObjek(nilai, "totals");
        r.totalJenis << QPair<QString, TotalJenis>(
            json::keQ(jenis),
            TotalJenis{utuhDari(anggota(t, "items")), utuhDari(anggota(t, "revenue")), riilDari(anggota(t, "qty"))});
    }
    r.terpotong = baca::bendera(j, "truncated");
    return r;
}

MekanikLap MekanikLap::dariJson(const Json& j)
{
    // A missing prev is read as an empty object, so last month's figures are taken from nothing
    // rather than failing.
    const Json& lalu = baca::objekAtauKosong(j, "prev");
    MekanikLap m;
    m.nama = teksDari(anggota(j, "name"));
    // Only an explicit false marks a mechanic inactive. An absent key or any other value leaves it
    // active.
    m.aktif = anggota(j, "is_active") != Json(false);
    m.wo = utuhDari(anggota(j, "wo"));
    m.jasa = utuhDari(anggota(j, "jasa"));
    m.part = utuhDari(anggota(j, "part"));
    m.komisi = utuhOpsionalDari(anggota(j, "commission"));
    m.persenKomisi = riilN(anggota(j, "commission_pct"));
    m.jamKerja = riilN(anggota(j, "work_hours"));
    m.jasaPerJam = utuhOpsionalDari(anggota(j, "jasa_per_hour"));
    m.woLalu = utuhDari(anggota(lalu, "wo"));
    m.jasaLalu = utuhDari(anggota(lalu, "jasa"));
    return m;
}

KinerjaMekanikLap KinerjaMekanikLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "kinerja mekanik");
    // Missing total, prev_total or unassigned groups are read as empty objects instead of failing.
    const Json& total = baca::objekAtauKosong(j, "total");
    const Json& lalu = baca::objekAtauKosong(j, "prev_total");
    const Json& tanpa = baca::objekAtauKosong(j, "unassigned");
    KinerjaMekanikLap k;
    k.bisaKomisi = baca::bendera(j, "can_commission");
    k.jasa = utuhDari(anggota(total, "jasa"));
    k.wo = utuhDari(anggota(total, "wo"));
    k.jasaLalu = utuhDari(anggota(lalu, "jasa"));
    k.woLalu = utuhDari(anggota(lalu, "wo"));
    k.komisi = utuhOpsionalDari(anggota(total, "commission"));
    k.komisiLalu = utuhOpsionalDari(anggota(lalu, "commission"));
    k.jasaTanpaMekanik = utuhDari(anggota(tanpa, "jasa"));
    k.woTanpaMekanik = utuhDari(anggota(tanpa, "wo"));
    k.mekanik = daftar(j, "mechanics", &MekanikLap::dariJson);
    return k;
}

LabaRugiLap LabaRugiLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "laba rugi");
    LabaRugiLap l;
    l.pendapatan = utuhDari(anggota(j, "revenue"));
    l.hpp = utuhDari(anggota(j, "cogs"));
    l.labaKotor = utuhDari(anggota(j, "gross_profit"));
    l.totalBeban = utuhDari(anggota(j, "opex_total"));
    l.labaBersih = utuhDari(anggota(j, "net_profit"));
    l.marginKotor = riilDari(anggota(j, "gross_margin_pct"));
    l.marginBersih = riilDari(anggota(j, "net_margin_pct"));
    l.beban = daftar(j, "opex", &bebanLabaRugi);
    return l;
}

int laporan::emberUmur(const QString& kode)
{
    // 61-90 and 90+ share bucket 3, and any unknown code gives 0.
    if (kode == QLatin1String("1-30"))
        return 1;
    if (kode == QLatin1String("31-60"))
        return 2;
    if (kode == QLatin1String("61-90") || kode == QLatin1String("90+"))
        return 3;
    if (kode == QLatin1String("macet"))
        return 4;
    return 0;
}

PiutangLap PiutangLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "piutang");
    PiutangLap p;
    p.sumber = teksDari(anggota(j, "source_label"));
    p.ref = teksDari(anggota(j, "ref"));
    p.pihak = teksDari(anggota(j, "counterparty"));
    p.ember = teksDari(anggota(j, "bucket"));
    // The phone is kept only when hpTampil yields a non-empty display form; otherwise telepon
    // stays none.
    if (const QString hp = telepon::hpTampil(baca::teksAtauKosong(j, "phone")); !hp.isEmpty())
        p.telepon = hp;
    p.tanggal = pembelian::waktuDari(anggota(j, "date"));
    p.jatuhTempo = pembelian::waktuDari(anggota(j, "due_date"));
    p.total = utuhDari(anggota(j, "total"));
    p.dibayar = utuhDari(anggota(j, "paid"));
    p.sisa = utuhDari(anggota(j, "outstanding"));
    p.hariLewat = utuhDari(anggota(j, "days_overdue"));
    return p;
}

UmurPiutangLap UmurPiutangLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "umur piutang");
    UmurPiutangLap u;
    // The total is read from inside kpi, but the row count from the top level.
    u.total = utuhDari(anggota(baca::objekAtauKosong(j, "kpi"), "total"));
    u.jumlahBaris = utuhDari(anggota(j, "rows_total"));
    u.baris = daftar(j, "rows", &PiutangLap::dariJson);
    return u;
}

SesiKas SesiKas::dariJson(const Json& j)
{
    baca::wajibObjek(j, "sesi kas");
    SesiKas s;
    s.kasAwal = utuhDari(anggota(j, "opening_cash"));
    s.karyawan = teksDari(anggota(j, "employee"));
    s.status = teksDari(anggota(j, "status"));
    s.tanggalKerja = pembelian::waktuDari(anggota(j, "work_date"));
    s.disetor = pembelian::waktuDari(anggota(j, "deposited_at"));
    s.kasTutup = utuhOpsionalDari(anggota(j, "closing_cash"));
    s.kasDiharapkan = utuhOpsionalDari(anggota(j, "expected_cash"));
    s.selisih = utuhOpsionalDari(anggota(j, "difference"));
    return s;
}

KasSetoranLap KasSetoranLap::dariJson(const Json& j)
{
    baca::wajibObjek(j, "kas & setoran");
    const Json& kpi = baca::objekAtauKosong(j, "kpi");
    KasSetoranLap k;
    // Each row is required to be an object twice: once by daftar and again by SesiKas::dariJson.
    k.baris = daftar(j, "rows", &SesiKas::dariJson);
    k.total = utuhDari(anggota(j, "total"));
    k.sesi = utuhDari(anggota(kpi, "sessions"));
    k.totalSetoran = utuhDari(anggota(kpi, "total_deposit"));
    k.totalSelisih = utuhDari(anggota(kpi, "total_difference"));
    k.bermasalah = utuhDari(anggota(kpi, "problem"));
    return k;
}
