// The cash-session side of the sample service beyond the login: the running
// session, closing it with the counted cash, and the sample sessions of the
// afternoon cashier (user 3) whose history fills more than one page.
#include "auth.h"
#include "sampel_sesi.h"

#include "utils/jam.h"

#include <QDateTime>

#include <array>
#include <cmath>

namespace fake {

// Opening cash, plus cash-method takings, plus cash inflows, minus cash outflows. Non-cash methods
// and missing keys add nothing. For user 3's running session, 500000 + 1235000 + 200000 + 150000 −
// 75000 − 50000 gives 1960000.
qint64 SesiKasSampel::kasDiharapkan() const
{
    const auto kas = [this](const char* k) { return arusKas.value(k, Json(0)).get<qint64>(); };
    return kasAwal + perMetode.value("cash", Json(0)).get<qint64>() + kas("cash_deposit") + kas("cash_free") +
        kas("cash_receivable") - kas("cash_out") - kas("cash_return") - kas("cash_transfer") -
        kas("cash_advance");
}

// All seven flow keys are always present, with 0 for those the session lacks.
Json SesiKasSampel::jsonBerjalan() const
{
    Json o{{"id", id},
           {"opening_cash", kasAwal},
           {"sale_count", jumlahNota},
           {"opened_at", json::keStd(dibuka)},
           {"by_method", perMetode}};
    for (const char* k : {"cash_out", "cash_return", "cash_transfer", "cash_advance", "cash_deposit",
                          "cash_receivable", "cash_free"})
        o[k] = arusKas.value(k, Json(0));
    return o;
}

// Returns the first session of the user without closing cash, or null if there is none.
SesiKasSampel* DataSesi::berjalan(int idPengguna)
{
    for (SesiKasSampel& s : sesiKas)
        if (s.idPengguna == idPengguna && !s.kasPenutupan)
            return &s;
    return nullptr;
}

// Adds thirty closed sessions for user 3 on consecutive days, then one running session.
void tambahSesiKasir2(DataSesi& d)
{
    const QString nama = QStringLiteral("Agus Setiawan");
    // Differences of the closed sessions, oldest first: most counted
    // exactly, together 15.000 short.
    std::array<qint64, 30> selisih{};
    // Six entries are non-zero. Together they sum to −15000, and the other 24 sessions count
    // exactly.
    selisih[2] = -2000;
    selisih[5] = 1000;
    selisih[9] = -10000;
    selisih[14] = 500;
    selisih[20] = -3000;
    selisih[27] = -1500;
    const QDate awal(2026, 2, 1);
    for (int i = 0; i < 30; ++i) {
        const QDate hari = awal.addDays(i);
        // For i = 1, 137 % 23 = 22, so cash takings are 900000 + 550000 = 1450000.
        const qint64 tunai = 900000 + (i * 137 % 23) * 25000;
        // Transfer takings appear every third day and cash_out every fourth. Sale counts run from
        // 12 to 20.
        SesiKasSampel s{d.idBerikut++,
                        3,
                        1,
                        nama,
                        500000,
                        QDateTime(hari, QTime(6, 0), Qt::UTC).toString(Qt::ISODate),
                        std::nullopt,
                        QDateTime(hari, QTime(14, 5 + i % 40), Qt::UTC).toString(Qt::ISODate),
                        12 + i % 9,
                        Json{{"cash", tunai}, {"qris", 150000 + i * 5000}, {"transfer", i % 3 ? 0 : 250000}},
                        Json{{"cash_out", i % 4 ? 0 : 35000}}};
        // Closing cash is the expected amount plus the planned difference, so json() reports
        // exactly that entry as the difference.
        s.kasPenutupan = double(s.kasDiharapkan() + selisih[size_t(i)]);
        // The two notes go on the sessions with the differences −10000 (i = 9) and −3000 (i = 20).
        if (i == 9)
            s.catatan = QStringLiteral("Uang kembalian pelanggan kurang, sudah dilaporkan ke SPV.");
        if (i == 20)
            s.catatan = QStringLiteral("selisih receh");
        d.sesiKas.push_back(s);
    }
    // The session running now, opened at the start of the afternoon shift.
    const QDateTime buka = jam::sekarang().toUTC().addSecs(-3 * 3600);
    d.sesiKas.push_back({d.idBerikut++, 3, 1, nama, 500000, buka.toString(Qt::ISODate), std::nullopt,
                         QString(), 14,
                         Json{{"cash", 1235000}, {"qris", 420000}, {"transfer", 350000}, {"card", 0}},
                         Json{{"cash_out", 75000},
                              {"cash_advance", 50000},
                              {"cash_deposit", 200000},
                              {"cash_receivable", 150000}}});
}

namespace {

Balasan berjalan(DataSesi& d, const PenggunaSampel& u)
{
    const SesiKasSampel* s = d.berjalan(u.id);
    // Returns null data when the user has no running session.
    return Balasan::data(s ? s->jsonBerjalan() : Json());
}

Balasan tutup(DataSesi& d, const Permintaan& p, PenggunaSampel& u)
{
    const Json badan = p.json();
    const Json kas = badan.is_object() ? badan.value("closing_cash", Json()) : Json();
    const Json catatan = badan.is_object() ? badan.value("note", Json()) : Json();
    // The checks run in order: closing_cash must be a JSON integer of at least 0, the note must be
    // absent, null or a string, and only then must a running session exist (409).
    if (!kas.is_number_integer() || kas.get<qint64>() < 0)
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Kas penutupan harus berupa angka bulat."));
    if (!catatan.is_null() && !catatan.is_string())
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Catatan harus berupa teks."));
    SesiKasSampel* s = d.berjalan(u.id);
    if (!s)
        return Balasan::galat(409, QStringLiteral("no_open_session"),
                              QStringLiteral("Tidak ada shift kas yang sedang berjalan."));
    // Closing the running session of user 3 with 1950000 against 1960000 expected reports a
    // difference of −10000.
    s->kasPenutupan = double(kas.get<qint64>());
    s->ditutup = jam::sekarang().toUTC().toString(Qt::ISODate);
    s->catatan = catatan.is_string() ? json::keQ(catatan.get<std::string>()) : QString();
    // Clearing the flag lets buka open a new session for this user.
    u.sesiKasBerjalan = false;
    return Balasan::data(s->json());
}

void pasangModulShift(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataSesi>();
    Auth::rute(server, sampel, "GET", "/cash-sessions/current",
               [&d](const Permintaan&, PenggunaSampel& u) { return berjalan(d, u); });
    // Whoever is offered "Tutup shift…" may close: a cash-session closer or
    // a cashier.
    Auth::rute(server, sampel, "POST", "/cash-sessions/close", [&d](const Permintaan& p, PenggunaSampel& u) {
        // Either permission is enough. Without both, the request gets Auth::tolakIzin.
        if (!Auth::boleh(u, "tutup-shift.create") && !Auth::boleh(u, "kasir.create"))
            return Auth::tolakIzin();
        return tutup(d, p, u);
    });
}

const DaftarModul daftarModulShift("shift", &pasangModulShift);

} // namespace
} // namespace fake
