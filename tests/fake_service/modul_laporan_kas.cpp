// The two finance reports of the reports page that do not hang on the
// sales figures: today's open receivables by age and the cashiers' cash
// sessions of a date range. The sessions are made up from each day's date,
// two per working day, the latest first; only the first page is answered.
#include "auth.h"

#include "utils/jam.h"

#include <QDate>
#include <QDateTime>

#include <array>

namespace fake {
namespace {

// Builds two report payloads from fixed data and today's local date, and registers them as two GET
// routes through Auth::rute. The receivables report dates every row back from today by its age, so
// the figures read the same relative to any day the tests run. The cash-session report makes
// sessions per day with sesi, walking the range from its end back to its start. It sums the key
// figures over every session it made before cutting the rows down to the page size.
QDate hariIniModulLaporanKas()
{
    return jam::sekarang().toLocalTime().date();
}

std::string isoModulLaporanKas(QDate d)
{
    return d.toString(Qt::ISODate).toStdString();
}

// One receivable row; ember is sent as the bucket label exactly as written and is not worked out
// from umur.
struct Piutang {
    const char* sumber;
    const char* ref;
    const char* pihak;
    const char* ember;
    const char* telepon; // nullptr: none
    int umur;            // days since the note
    int tempo;           // days of credit; -1: no due date
    qint64 total;
    qint64 dibayar;
};

// The fixed receivable rows, returned in this order; a null telepon is sent as a JSON null phone.
const std::array<Piutang, 12> piutang{{
    {"Nota tempo", "INV-2603-0112", "CV Maju Motor", "90+", "0812-3456-7001", 130, 30, 4850000, 1000000},
    {"Nota tempo", "INV-2603-0087", "Bengkel Sinar Jaya", "61-90", "0813-2211-4455", 95, 30, 2150000, 0},
    {"Piutang lain", "PL-0021", "PT Armada Kirim", "macet", "TMP0042", 300, 30, 3200000, 500000},
    {"Nota tempo", "INV-2603-0140", "Hendra Wijaya", "31-60", "0857-1100-2233", 70, 30, 1275000, 275000},
    {"Nota tempo", "INV-2603-0151", "Toko Sumber Rejeki", "31-60", nullptr, 62, 30, 980000, 0},
    {"Nota tempo", "INV-2603-0170", "Andi Saputra", "1-30", "0812-9988-7766", 45, 30, 650000, 150000},
    {"Nota tempo", "INV-2603-0182", "CV Maju Motor", "1-30", "0812-3456-7001", 38, 30, 1890000, 0},
    {"Nota tempo", "INV-2603-0195", "Rina Kartika", "belum", "0878-5544-3322", 10, 30, 420000, 0},
    {"Kas bon", "KB-0007", "Dodi (mekanik)", "belum", nullptr, 12, -1, 500000, 200000},
    {"Nota tempo", "INV-2603-0201", "Bengkel Sinar Jaya", "belum", "0813-2211-4455", 5, 30, 760000, 0},
    {"Kas bon", "KB-0009", "Sari (kasir)", "belum", nullptr, 3, -1, 300000, 0},
    {"Nota tempo", "INV-2603-0213", "Yusuf Hidayat", "belum", "0821-3344-5566", 1, 14, 315000, 0},
}};

Json umurPiutang()
{
    const QDate hari = hariIniModulLaporanKas();
    Json baris = Json::array();
    qint64 total = 0, lewat = 0;
    for (const Piutang& p : piutang) {
        // The note date is today minus the age, so a row with umur 130 always reads as 130 days
        // old.
        const QDate tgl = hari.addDays(-p.umur);
        const qint64 sisa = p.total - p.dibayar;
        // Rows without a due date are never overdue; otherwise this is the days past the credit
        // term, floored at zero: umur 130 with tempo 30 gives 100, umur 1 with tempo 14 gives 0.
        const qint64 hariLewat = p.tempo < 0 ? 0 : std::max<qint64>(0, p.umur - p.tempo);
        total += sisa;
        // The overdue figure sums only the outstanding amount of overdue rows, e.g. 4850000 −
        // 1000000 = 3850000 for the first row.
        if (hariLewat > 0)
            lewat += sisa;
        baris.push_back({{"source_label", p.sumber},
                         {"ref", p.ref},
                         {"counterparty", p.pihak},
                         {"bucket", p.ember},
                         {"phone", p.telepon ? Json(p.telepon) : Json()},
                         {"date", isoModulLaporanKas(tgl) + "T09:30:00+07:00"},
                         {"due_date", p.tempo < 0 ? Json() : Json(isoModulLaporanKas(tgl.addDays(p.tempo)))},
                         {"total", p.total},
                         {"paid", p.dibayar},
                         {"outstanding", sisa},
                         {"days_overdue", hariLewat}});
    }
    // Every row is always returned, so rows_total equals the length of rows.
    return Json{{"kpi", {{"total", total}, {"overdue", lewat}}},
                {"rows_total", qint64(baris.size())},
                {"rows", baris}};
}

// A session of a day: the morning one (0) or the afternoon one (1).
Json sesi(QDate d, int ke, bool berjalan)
{
    static const char* const kasir[] = {"Sari Wulandari", "Bima Prasetyo"};
    // A repeatable pseudo-random value in 0..96 taken from the date and the session, so the same
    // day always yields the same amounts.
    const qint64 acak = (qint64(d.year()) * 372 + d.month() * 31 + d.day() + ke * 17) * 7919 % 97;
    const qint64 awal = 500000;
    // Expected cash is the opening cash plus a day-dependent amount: acak 0 gives 1700000, acak 96
    // gives 3140000.
    const qint64 diharapkan = awal + (1200 + acak * 15) * 1000;
    // The test for 11 runs first, so acak 0 or 22 gives −5000, acak 13 gives 7500, and most values
    // give no difference.
    const qint64 selisih = acak % 11 == 0 ? -5000 : acak % 13 == 0 ? 7500 : 0;
    // Twice the Julian day plus the session number keeps ids unique across days, with the
    // afternoon id one above the morning id.
    Json s{{"id", d.toJulianDay() * 2 + ke},
           {"branch", "Pusat"},
           {"employee", kasir[ke]},
           {"status", berjalan ? "open" : "closed"},
           {"work_date", isoModulLaporanKas(d)},
           {"opened_at", isoModulLaporanKas(d) + (ke == 0 ? "T08:00:00+07:00" : "T14:00:00+07:00")},
           {"opening_cash", awal}};
    // An open session has only its expected cash; closing, difference and deposit stay null, so
    // the totals below skip it.
    if (berjalan) {
        s["closed_at"] = Json();
        s["closing_cash"] = Json();
        s["expected_cash"] = diharapkan;
        s["difference"] = Json();
        s["deposited_at"] = Json();
    } else {
        s["closed_at"] = isoModulLaporanKas(d) + (ke == 0 ? "T14:00:00+07:00" : "T21:00:00+07:00");
        s["closing_cash"] = diharapkan + selisih;
        s["expected_cash"] = diharapkan;
        s["difference"] = selisih;
        s["deposited_at"] = isoModulLaporanKas(d) + (ke == 0 ? "T14:20:00+07:00" : "T21:15:00+07:00");
    }
    return s;
}

Balasan kasSetoran(const Permintaan& p)
{
    const QDate dari = QDate::fromString(p.param(QStringLiteral("date_from")), Qt::ISODate);
    const QDate sampai = QDate::fromString(p.param(QStringLiteral("date_to")), Qt::ISODate);
    if (!dari.isValid() || !sampai.isValid() || dari > sampai)
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Rentang tanggal tidak valid."));
    // A missing or non-numeric page_size reads as 0 and is clamped to 1.
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 200);
    const QDate hari = hariIniModulLaporanKas();
    Json semua = Json::array();
    // Starts from the earlier of date_to and today, so future days yield no sessions and a range
    // wholly after today gives an empty list.
    for (QDate d = std::min(sampai, hari); d >= dari; d = d.addDays(-1)) {
        // Sundays have no sessions.
        if (d.dayOfWeek() == 7)
            continue;
        // Afternoon before morning keeps the list latest first; only today's afternoon session is
        // open.
        for (int ke = 1; ke >= 0; --ke)
            semua.push_back(sesi(d, ke, d == hari && ke == 1));
    }
    qint64 setoran = 0, selisih = 0, masalah = 0;
    for (const Json& s : semua) {
        // Only closed sessions carry a deposit time, so the open one adds nothing to
        // total_deposit.
        if (!s["deposited_at"].is_null())
            setoran += s["closing_cash"].get<qint64>();
        // A session counts as a problem when its difference is non-zero; open sessions have a null
        // difference and are left out.
        if (s["difference"].is_number()) {
            selisih += s["difference"].get<qint64>();
            if (s["difference"].get<qint64>() != 0)
                ++masalah;
        }
    }
    Json baris = Json::array();
    // The key figures above cover every session, but the rows are only the first page; no page
    // parameter is read.
    for (size_t i = 0; i < semua.size() && i < size_t(ukuran); ++i)
        baris.push_back(semua[i]);
    return Balasan::data(Json{{"rows", baris},
                              {"total", qint64(semua.size())},
                              {"kpi",
                               {{"sessions", qint64(semua.size())},
                                {"total_deposit", setoran},
                                {"total_difference", selisih},
                                {"problem", masalah}}}});
}

void pasangModulLaporanKas(FakeServer& server, Sampel& sampel)
{
    // Neither handler reads the user argument it is handed.
    Auth::rute(server, sampel, "GET", "/reports/ap-ar-aging",
               [](const Permintaan&, PenggunaSampel&) { return Balasan::data(umurPiutang()); });
    Auth::rute(server, sampel, "GET", "/reports/cash-sessions",
               [](const Permintaan& p, PenggunaSampel&) { return kasSetoran(p); });
}

// A namespace-scope object, built during static initialization with the module name and its setup
// function.
const DaftarModul daftarModulLaporanKas("laporan_kas", &pasangModulLaporanKas);

} // namespace
} // namespace fake
