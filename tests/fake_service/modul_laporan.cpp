// The four reports of the reports page: the sales summary of a period code,
// the sales per item and the income statement of a date range, and the
// mechanics' month. The figures are made up from each day's date, so a
// period always gives the same numbers and a longer period larger ones.
#include "auth.h"

#include "data/laporan.h"
#include "utils/jam.h"

#include <QDate>

#include <array>

namespace fake {
namespace {

std::string sModulLaporan(const QString& t)
{
    return json::keStd(t);
}

// A day's net revenue: a working day between 2 and 3.5 million, Sundays
// less than half of that, nothing after today.
qint64 omzetHari(QDate d, QDate hariIni)
{
    if (d > hariIni)
        return 0;
    // Mixes year, month and day into a fixed value for the date, so the same day always yields the
    // same figure.
    const qint64 acak = (qint64(d.year()) * 372 + d.month() * 31 + d.day()) * 7919 % 1500;
    const qint64 n = (2000 + acak) * 1000;
    return d.dayOfWeek() == 7 ? n * 2 / 5 : n;
}

qint64 omzetRentang(QDate dari, QDate sampai, QDate hariIni)
{
    qint64 t = 0;
    for (QDate d = dari; d <= sampai; d = d.addDays(1))
        t += omzetHari(d, hariIni);
    return t;
}

// A share of an amount in whole rupiah.
qint64 bagian(qint64 n, int perseribu)
{
    // Per-mille share, truncated; for example, 1,000,000 at 380 gives 380000.
    return n * perseribu / 1000;
}

// Change in percent with one decimal, truncated toward zero; for example, kini 110 and lalu 100
// give 100 per mille, which is 10.0. It is null when there is nothing to compare against.
Json delta(qint64 kini, qint64 lalu)
{
    if (lalu == 0)
        return Json();
    return double((kini - lalu) * 1000 / lalu) / 10;
}

QDate hariIni()
{
    return jam::sekarang().toLocalTime().date();
}

// A missing or unreadable ISO date gives nullopt.
std::optional<QDate> tanggal(const Permintaan& p, const char* nama)
{
    const QDate d = QDate::fromString(p.param(QString::fromLatin1(nama)), Qt::ISODate);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

struct Item {
    const char* nama;
    const char* jenis;
    const char* kategori;
    int perseribu; // share of the period's revenue
    qint64 harga;
};

const std::array<Item, 14> itemModulLaporan{{
    {"Servis Ringan", "jasa", "Servis berkala", 95, 65000},
    {"Servis Besar", "jasa", "Servis berkala", 80, 185000},
    {"Ganti Oli", "jasa", "Servis berkala", 40, 15000},
    {"Setel Karburator", "jasa", "Mesin", 35, 50000},
    {"Bongkar CVT", "jasa", "Mesin", 30, 120000},
    {"Tambal Ban Tubeless", "jasa", nullptr, 10, 20000},
    {"Oli Mesin 10W-30 1L", "part", "Oli & pelumas", 160, 58000},
    {"Kampas Rem Depan", "part", "Rem", 75, 45000},
    {"Busi Iridium", "part", "Kelistrikan", 60, 95000},
    {"Ban Luar 80/90-17", "part", "Ban", 120, 235000},
    {"V-Belt", "part", "CVT", 70, 140000},
    {"Filter Udara", "part", "Mesin", 45, 55000},
    {"Aki Kering 5Ah", "part", "Kelistrikan", 90, 265000},
    {"Lampu LED H4", "part", nullptr, 25, 85000},
}};

Json ringkasanModulLaporan(const Permintaan& p)
{
    const QDate kini = hariIni();
    const RentangLap r = RentangLap::untuk(p.param(QStringLiteral("range")), kini);
    const RentangLap lalu = r.sebelumnya();
    const qint64 t = omzetRentang(r.dari, r.sampai, kini);
    const qint64 tLalu = omzetRentang(lalu.dari, lalu.sampai, kini);
    // The number of notes is revenue divided by 185000, truncated. The "WO selesai" figure below
    // is three fifths of that.
    const qint64 nota = t / 185000;
    const qint64 notaLalu = tLalu / 185000;

    Json harian = Json::array();
    // One entry per day of the range, with future days reported as 0.
    for (QDate d = r.dari; d <= r.sampai; d = d.addDays(1))
        harian.push_back({{"date", sModulLaporan(d.toString(Qt::ISODate))}, {"revenue", omzetHari(d, kini)}});
    const QString vs = QStringLiteral("vs %1 hari sebelumnya").arg(r.hari());
    const Json kpi = Json::array({
        {{"key", "omzet"},
         {"label", "Omzet bersih"},
         {"sub", sModulLaporan(vs)},
         {"value", t},
         {"delta_pct", delta(t, tLalu)}},
        {{"key", "laba"},
         {"label", "Laba kotor"},
         {"sub", sModulLaporan(vs)},
         {"value", bagian(t, 380)},
         {"delta_pct", delta(bagian(t, 380), bagian(tLalu, 380))}},
        {{"key", "nota"},
         {"label", "Jumlah nota"},
         {"sub", sModulLaporan(vs)},
         {"value", nota},
         {"delta_pct", delta(nota, notaLalu)}},
        {{"key", "wo"},
         {"label", "WO selesai"},
         {"sub", "belum ada pembanding"},
         {"value", nota * 3 / 5},
         {"delta_pct", nullptr}},
    });
    const Json campuran = Json::array({
        {{"label", "Jasa servis"}, {"value", bagian(t, 290)}, {"pct", 29.0}},
        {{"label", "Sparepart"}, {"value", bagian(t, 480)}, {"pct", 48.0}},
        {{"label", "Oli & pelumas"}, {"value", bagian(t, 160)}, {"pct", 16.0}},
        {{"label", "Lain-lain"}, {"value", bagian(t, 70)}, {"pct", 7.0}},
    });
    Json bayar = Json::array();
    // The five payment shares add up to 1000 per mille, and both amount and count are split by the
    // same share.
    for (const auto& [metode, perseribu] : std::array<std::pair<const char*, int>, 5>{
             {{"cash", 540}, {"qris", 230}, {"transfer", 130}, {"card", 70}, {"tempo", 30}}})
        bayar.push_back({{"method", metode},
                         {"value", bagian(t, perseribu)},
                         {"count", bagian(nota, perseribu)},
                         {"pct", perseribu / 10.0}});
    Json top = Json::array();
    for (const Item& i : itemModulLaporan) {
        const qint64 nilai = bagian(t, i.perseribu);
        top.push_back({{"name", i.nama},
                       {"type", i.jenis},
                       {"qty", double(nilai / i.harga)},
                       {"value", nilai},
                       {"margin_pct", 30}});
    }
    const Json catatan = Json::array({
        {{"tone", "good"},
         {"kicker", "Omzet"},
         {"title", "Servis berkala paling laris"},
         {"body", "Servis ringan dan ganti oli menyumbang hampir sepertiga omzet jasa."}},
        {{"tone", "bad"},
         {"kicker", "Stok"},
         {"title", "Ban 80/90-17 hampir habis"},
         {"body", "Sisa stok cukup untuk sekitar 4 hari penjualan."}},
        {{"tone", "info"},
         {"kicker", "Kas"},
         {"title", "QRIS terus naik"},
         {"body", "Pembayaran QRIS kini hampir seperempat dari semua pembayaran."}},
    });
    return Json{{"period",
                 {{"range", sModulLaporan(r.kode)},
                  {"from", sModulLaporan(r.dari.toString(Qt::ISODate))},
                  {"to", sModulLaporan(r.sampai.toString(Qt::ISODate))}}},
                {"kpis", kpi},
                {"daily", harian},
                {"avg_daily", t / r.hari()},
                {"mix", campuran},
                {"pays", bayar},
                {"top_items", top},
                {"notes", catatan},
                {"opex", bagian(t, 90)},
                {"cash", {{"in", bagian(t, 540)}, {"out", bagian(t, 210)}}}};
}

Json itemJual(QDate dari, QDate sampai)
{
    const qint64 t = omzetRentang(dari, sampai, hariIni());
    Json daftarModulLaporan = Json::array();
    Json totals = Json::object();
    for (const Item& i : itemModulLaporan) {
        const qint64 nilai = bagian(t, i.perseribu);
        const double qty = double(nilai / i.harga);
        daftarModulLaporan.push_back({{"name", i.nama},
                          {"type", i.jenis},
                          {"category", i.kategori ? Json(i.kategori) : Json()},
                          {"qty", qty},
                          {"revenue", nilai}});
        // Per-type totals are created the first time a type appears, then count items and add up
        // revenue and quantity.
        Json& k = totals[i.jenis];
        if (k.is_null())
            k = {{"items", 0}, {"revenue", 0}, {"qty", 0.0}};
        k["items"] = k["items"].get<int>() + 1;
        k["revenue"] = k["revenue"].get<qint64>() + nilai;
        k["qty"] = k["qty"].get<double>() + qty;
    }
    return Json{{"items", daftarModulLaporan}, {"items_total", itemModulLaporan.size()}, {"totals", totals}, {"truncated", false}};
}

// The month comes as "yyyy-MM". An unreadable month starts the span at today instead, and the span
// then runs one month less a day. Service revenue is 290 per mille of each day's figure for this
// span and for the month before it.
Json kinerjaMekanik(const QString& bulan, bool bolehKomisi)
{
    const QDate awal = QDate::fromString(bulan + QStringLiteral("-01"), Qt::ISODate);
    const QDate mulai = awal.isValid() ? awal : hariIni();
    const QDate akhir = mulai.addMonths(1).addDays(-1);
    const qint64 jasa = bagian(omzetRentang(mulai, akhir, hariIni()), 290);
    const qint64 jasaLalu = bagian(omzetRentang(mulai.addMonths(-1), mulai.addDays(-1), hariIni()), 290);
    struct Mekanik {
        int id;
        const char* nama;
        bool aktif;
        int perseribu;
        double jam;
    };
    // The active shares add up to 950 per mille, which is the total below. The "unassigned" 50 per
    // mille completes the whole.
    const std::array<Mekanik, 4> mekanik{{{91, "Joko Susilo", true, 420, 96.5},
                                          {92, "Dedi Kurniawan", true, 330, 81.0},
                                          {93, "Wahyu Hidayat", true, 200, 52.5},
                                          {94, "Slamet Riyadi", false, 0, 0}}};
    Json daftarModulLaporan = Json::array();
    qint64 woTotal = 0, komisiTotal = 0;
    for (const Mekanik& m : mekanik) {
        // The inactive mechanic has share 0, so his current figures are all zero. His previous
        // work-order count still gets 6 added.
        const qint64 j = bagian(jasa, m.perseribu);
        const qint64 wo = j / 160000;
        // Commission is 10% of the mechanic's services, matching commission_pct.
        const qint64 komisi = bagian(j, 100);
        woTotal += wo;
        komisiTotal += komisi;
        Json o{{"id", m.id},
               {"name", m.nama},
               {"is_active", m.aktif},
               {"wo", wo},
               {"jasa", j},
               {"part", bagian(j, 1400)},
               {"work_hours", m.jam > 0 ? Json(m.jam) : Json()},
               {"jasa_per_hour", m.jam > 0 ? Json(qint64(j / m.jam)) : Json()},
               {"prev",
                {{"wo", bagian(jasaLalu, m.perseribu) / 160000 + (m.aktif ? 0 : 6)},
                 {"jasa", bagian(jasaLalu, m.perseribu)}}}};
        o["commission"] = bolehKomisi ? Json(komisi) : Json();
        o["commission_pct"] = bolehKomisi ? Json(10) : Json();
        daftarModulLaporan.push_back(o);
    }
    Json total{
        {"jasa", bagian(jasa, 950)}, {"wo", woTotal}, {"part", bagian(jasa, 1330)}, {"revenue_per_wo", 0}};
    Json lalu{{"jasa", bagian(jasaLalu, 950)}, {"wo", bagian(jasaLalu, 950) / 160000}};
    if (bolehKomisi) {
        total["commission"] = komisiTotal;
        lalu["commission"] = bagian(bagian(jasaLalu, 950), 100);
    }
    return Json{{"month", sModulLaporan(mulai.toString(QStringLiteral("yyyy-MM")))},
                {"can_commission", bolehKomisi},
                {"total", total},
                {"prev_total", lalu},
                {"unassigned", {{"jasa", bagian(jasa, 50)}, {"wo", 3}}},
                {"mechanics", daftarModulLaporan}};
}

Json labaRugi(QDate dari, QDate sampai)
{
    const qint64 t = omzetRentang(dari, sampai, hariIni());
    // The range includes both ends, so one day gives hari = 1. Wages, utilities and rent are
    // charged per day, and a range of 7 days or more adds one flat equipment cost.
    const qint64 hari = dari.daysTo(sampai) + 1;
    const qint64 hpp = bagian(t, 620);
    Json beban = Json::array({{{"name", "Gaji karyawan"}, {"total", 450000 * hari}},
                              {{"name", "Listrik & air"}, {"total", 38000 * hari}},
                              {{"name", "Sewa tempat"}, {"total", 100000 * hari}}});
    if (hari >= 7)
        beban.push_back({{"name", "Perawatan alat"}, {"total", 250000}});
    qint64 totalBeban = 0;
    for (const Json& b : beban)
        totalBeban += b["total"].get<qint64>();
    const qint64 kotor = t - hpp;
    const qint64 bersih = kotor - totalBeban;
    // Margin as a percent with one decimal, truncated; a period with no revenue gives 0.0 instead
    // of dividing by zero.
    const auto persen = [t](qint64 n) { return t == 0 ? 0.0 : double(n * 1000 / t) / 10; };
    return Json{{"revenue", t},
                {"cogs", hpp},
                {"gross_profit", kotor},
                {"opex_total", totalBeban},
                {"net_profit", bersih},
                {"gross_margin_pct", persen(kotor)},
                {"net_margin_pct", persen(bersih)},
                {"opex", beban}};
}

// Both dates are required, and date_from may not come after date_to; an equal pair gives a one-day
// report.
Balasan rentang(const Permintaan& p, Json (*susun)(QDate, QDate))
{
    const auto dari = tanggal(p, "date_from");
    const auto sampai = tanggal(p, "date_to");
    if (!dari || !sampai || *dari > *sampai)
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Rentang tanggal tidak valid."));
    return Balasan::data(susun(*dari, *sampai));
}

void pasangModulLaporan(FakeServer& server, Sampel& sampel)
{
    Auth::rute(server, sampel, "GET", "/reports/summary",
               [](const Permintaan& p, PenggunaSampel&) { return Balasan::data(ringkasanModulLaporan(p)); });
    Auth::rute(server, sampel, "GET", "/reports/item-sales",
               [](const Permintaan& p, PenggunaSampel&) { return rentang(p, &itemJual); });
    Auth::rute(server, sampel, "GET", "/reports/income-statement",
               [](const Permintaan& p, PenggunaSampel&) { return rentang(p, &labaRugi); });
    // Commission amounts only for the owner, who has no employee record.
    Auth::rute(server, sampel, "GET", "/reports/mechanic-performance",
               [](const Permintaan& p, PenggunaSampel& u) {
                   return Balasan::data(kinerjaMekanik(p.param(QStringLiteral("month")), !u.idKaryawan));
               });
}

const DaftarModul daftarModulLaporan("laporan", &pasangModulLaporan);

} // namespace
} // namespace fake
