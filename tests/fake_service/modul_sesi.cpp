// The session side of the sample service: the user's profile, the shop, the
// profit signal and opening a cash session at login.
#include "auth.h"
#include "sampel_sesi.h"

#include "utils/jam.h"

#include <QDateTime>

#include <cmath>

namespace fake {

// While a session is open, the closing fields are null. Expected cash and difference appear only
// once closing cash is set, and status follows the same test.
Json SesiKasSampel::json() const
{
    Json o{{"id", id}, {"cashier_name", json::keStd(namaKasir)}, {"opening_cash", kasAwal},
        {"opened_at", json::keStd(dibuka)}, {"sale_count", jumlahNota}};
    o["closing_cash"] = kasPenutupan ? Json(*kasPenutupan) : Json();
    o["expected_cash"] = kasPenutupan ? Json(kasDiharapkan()) : Json();
    // Counted cash is rounded before the expected amount is subtracted.
    o["difference"] = kasPenutupan ? Json(std::llround(*kasPenutupan) - kasDiharapkan()) : Json();
    o["closed_at"] = ditutup.isEmpty() ? Json() : Json(json::keStd(ditutup));
    o["note"] = catatan.isEmpty() ? Json() : Json(json::keStd(catatan));
    o["status"] = kasPenutupan ? "closed" : "open";
    return o;
}

DataSesi::DataSesi()
{
    toko = Json{
        {"id", 1},
        {"name", "Bengkel Maju Jaya Motor"},
        {"address", "Jl. Raya Bogor No. 27, Cimanggis, Depok"},
        {"phone", "021-8770 1234"},
        {"branch_name", "Bengkel Maju Jaya Pusat"},
        {"branch_address", "Jl. Raya Bogor No. 27, Cimanggis, Depok"},
        {"branch_phone", "021-8770 1234"},
        {"npwp", "01.234.567.8-412.000"},
        {"receipt_footer", "Terima kasih atas kepercayaan Anda. Garansi servis 7 hari."},
        {"tax_percent", 11},
        {"cash_account_id", 1},
        {"workshop_category", "motor"},
        {"methods", {{"cash", true}, {"qris", true}, {"card", true}, {"transfer", true}, {"tempo", false}}},
    };
    // Two closed sessions of the cashier (user 2) on earlier days.
    sesiKas.push_back({idBerikut++, 2, 1, QStringLiteral("Rina Lestari"), 300000,
        QStringLiteral("2026-03-01T01:02:00Z"), 1725500, QStringLiteral("2026-03-01T09:05:00Z"), 21,
        Json{{"cash", 1440500}, {"qris", 385000}}, Json{{"cash_out", 15000}}});
    // In the first session, 300000 + 1440500 − 15000 gives 1725500, exactly its count. This one
    // has no cash flows, so 300000 + 1850000 gives 2150000 expected against 2148000 counted, a
    // difference of −2000.
    sesiKas.push_back({idBerikut++, 2, 1, QStringLiteral("Rina Lestari"), 300000,
        QStringLiteral("2026-03-02T01:00:00Z"), 2148000, QStringLiteral("2026-03-02T09:10:00Z"), 26,
        Json{{"cash", 1850000}, {"transfer", 250000}}, Json::object(), QStringLiteral("Kembalian kurang Rp 2.000.")});
    // Added last, so these sessions get higher ids than the two above.
    tambahSesiKasir2(*this);
}

namespace {

// The current time from jam::sekarang, in UTC ISO form.
QString sekarangIso() { return jam::sekarang().toUTC().toString(Qt::ISODate); }

// Lists only the caller's closed sessions. The stored list is walked backwards, so later-added
// sessions come first. page_size defaults to 25, with a minimum of 1 and no upper bound.
Balasan riwayatModulSesi(DataSesi& d, const Permintaan& p, const PenggunaSampel& u)
{
    const int halaman = std::max(1, p.param(QStringLiteral("page")).toInt());
    const int ukuran = p.adaParam(QStringLiteral("page_size")) ? std::max(1, p.param(QStringLiteral("page_size")).toInt()) : 25;
    std::vector<const SesiKasSampel*> milik;
    for (auto it = d.sesiKas.rbegin(); it != d.sesiKas.rend(); ++it) {
        if (it->idPengguna == u.id && it->kasPenutupan)
            milik.push_back(&*it);
    }
    Json rows = Json::array();
    // Starts at (page − 1) × size and stops after size rows or at the end. The 30 closed sessions
    // of user 3 at size 25 leave 5 rows for page 2.
    for (size_t i = size_t(halaman - 1) * size_t(ukuran); i < milik.size() && rows.size() < size_t(ukuran); ++i)
        rows.push_back(milik[i]->json());
    qint64 cocok = 0, selisih = 0;
    // The KPI covers all the caller's closed sessions, not just this page. For user 3 that is 24
    // exact counts and a total difference of −15000.
    for (const SesiKasSampel* s : milik) {
        const qint64 beda = std::llround(*s->kasPenutupan) - s->kasDiharapkan();
        cocok += beda == 0;
        selisih += beda;
    }
    const Json kpi{{"total_sesi", milik.size()}, {"sesi_cocok", cocok}, {"total_selisih", selisih}};
    return Balasan::data(Json{{"rows", rows}, {"total", milik.size()}, {"page", halaman}, {"page_size", ukuran},
        {"kpi", kpi}});
}

Balasan buka(DataSesi& d, const Permintaan& p, PenggunaSampel& u)
{
    const Json badan = p.json();
    const Json kas = badan.is_object() ? badan.value("opening_cash", Json()) : Json();
    // The value must be a JSON integer of at least 0, so 100.0 fails. This check runs before the
    // open-session check, so a bad body gives 422 even while a session is open.
    if (!kas.is_number_integer() || kas.get<qint64>() < 0)
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Kas awal harus berupa angka bulat."));
    if (u.sesiKasBerjalan)
        return Balasan::galat(409, QStringLiteral("cash_session_open"), QStringLiteral("Shift kas Anda masih terbuka."));
    // The new session is open, with no closing cash and an empty closing time. The flag set below
    // is what tutup clears.
    SesiKasSampel s{d.idBerikut++, u.id, u.idCabang, u.nama, kas.get<qint64>(), sekarangIso(), std::nullopt, QString()};
    d.sesiKas.push_back(s);
    u.sesiKasBerjalan = true;
    return Balasan::data(s.json(), 201);
}

void pasangModulSesi(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataSesi>();
    Auth::rute(server, sampel, "GET", "/me", [](const Permintaan&, PenggunaSampel& u) { return Balasan::data(u.profil()); });
    Auth::rute(server, sampel, "GET", "/shop", [&d](const Permintaan&, PenggunaSampel&) { return Balasan::data(d.toko); });
    Auth::rute(server, sampel, "GET", "/settings/theme-profit-signal", [&d](const Permintaan&, PenggunaSampel&) {
        return Balasan::data(Json{{"is_profit", d.untung}});
    });
    Auth::rute(server, sampel, "GET", "/cash-sessions",
        [&d](const Permintaan& p, PenggunaSampel& u) { return riwayatModulSesi(d, p, u); });
    // The open route also carries "tutup-shift.create", one of the two permissions the close route
    // checks.
    Auth::rute(server, sampel, "POST", "/cash-sessions/open", "tutup-shift.create",
               [&d](const Permintaan& p, PenggunaSampel& u) { return buka(d, p, u); });
}

const DaftarModul daftarModulSesi("sesi", &pasangModulSesi);

} // namespace
} // namespace fake
