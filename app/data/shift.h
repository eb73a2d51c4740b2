#pragma once
// The cash sessions (shifts): the running one, the closed ones of the
// history, and what the summary of a closed one prints.
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The running cash session as GET "/cash-sessions/current" sends it.
struct ShiftBerjalan {
    qint64 kasAwal = 0;
    qint64 jumlahNota = 0;
    std::optional<QDateTime> dibuka; // local time
    QList<QPair<QString, qint64>> perMetode; // sales per method code, in reply order
    qint64 pengeluaranTunai = 0;
    qint64 returTunai = 0;
    qint64 setoranTarikTunai = 0;
    qint64 kasBon = 0;
    qint64 uangMukaTunai = 0;
    qint64 cicilanPiutangTunai = 0;
    qint64 penerimaanGratisTunai = 0;

    // Amounts are numbers rounded (anything else 0); never fails on members.
    static ShiftBerjalan dariJson(const Json& j);
    // The "cash" entry of the sales per method.
    qint64 penjualanTunai() const;
    // All sales of the session.
    qint64 omzet() const;
    // The cash that should be in the drawer.
    qint64 kasDiharapkan() const;
};

// One closed session of the history. Amounts are numbers rounded, ids and
// counts 0 when no number; fails (GalatBaca) when "closing_cash",
// "expected_cash", "difference" or "note" holds a value of another kind.
struct ShiftSelesai {
    qint64 id = 0;
    qint64 kasAwal = 0;
    qint64 jumlahNota = 0;
    std::optional<qint64> kasTutup;
    std::optional<qint64> kasDiharapkan;
    std::optional<qint64> selisih; // counted minus expected, as the service computed it
    std::optional<QDateTime> dibuka; // local time
    std::optional<QDateTime> ditutup; // local time
    std::optional<QString> catatan; // trimmed; none when blank

    static ShiftSelesai dariJson(const Json& j);
};

// One page of the user's closed sessions, with the totals over all of them.
struct HalamanRiwayatShift {
    QList<ShiftSelesai> baris;
    qint64 total = 0; // closed sessions over all pages
    qint64 halaman = 0;
    qint64 ukuranHalaman = 0;
    qint64 totalSesi = 0;
    qint64 sesiCocok = 0; // sessions counted exactly
    qint64 totalSelisih = 0;

    // `diminta` stands in for a missing page number. Fails (GalatBaca) on a
    // reply that is no object, a "kpi" that is no object and "rows" that is
    // no list of objects.
    static HalamanRiwayatShift dariJson(const Json& j, qint64 diminta);
    // Whether pages after this one exist.
    bool adaBerikut() const;
};

// Counted notes and coins: denomination in rupiah to count.
using PecahanHitung = QList<QPair<qint64, int>>;

// Counted denominations, the largest first.
PecahanHitung pecahanUrut(PecahanHitung pecahan);

// What the summary of a closed shift prints.
struct RingkasanShift {
    QString alamatToko;
    QString catatan; // the closing note as typed
    QDateTime ditutup; // when the service accepted the closing
    qint64 kasFisik = 0; // the counted cash sent as closing cash
    QString namaKasir;
    QString namaToko;
    PecahanHitung pecahan; // only counts above 0
    ShiftBerjalan shift;
    QString teleponToko;
};
