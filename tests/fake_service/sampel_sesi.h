#pragma once
// The shop, its profit signal and the cash sessions of the sample service
// (state: sampel.bagian<fake::DataSesi>()). Tests may change them before a
// request to play another shop.
#include "utils/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace fake {

struct SesiKasSampel {
    int id = 0;
    int idPengguna = 0;
    int idCabang = 1;
    QString namaKasir;
    qint64 kasAwal = 0;
    QString dibuka;                     // ISO 8601 UTC
    std::optional<double> kasPenutupan;  // none while the session runs
    QString ditutup;                    // ISO 8601 UTC; empty while it runs
    int jumlahNota = 0;
    Json perMetode = Json::object();     // "by_method": sales per payment method
    Json arusKas = Json::object();       // "cash_out", "cash_return", ... as GET "/cash-sessions/current" sends them
    QString catatan{};                   // the closing note

    // The cash the drawer should hold: opening cash, cash sales and the
    // cash movements.
    qint64 kasDiharapkan() const;
    // A row of the history ("expected_cash" and "difference" once closed).
    Json json() const;
    // The running session as GET "/cash-sessions/current" sends it.
    Json jsonBerjalan() const;
};

struct DataSesi {
    DataSesi();  // the sample shop and its past cash sessions
    Json toko;             // the "data" of GET "/shop"
    bool untung = true;    // "is_profit" of the profit signal
    std::vector<SesiKasSampel> sesiKas;  // oldest first
    int idBerikut = 1;

    // The running session of a user, or null.
    SesiKasSampel* berjalan(int idPengguna);
};

// The afternoon cashier's (user 3) 30 closed sessions and running session.
void tambahSesiKasir2(DataSesi& d);

} // namespace fake
