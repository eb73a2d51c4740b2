#pragma once
// The running cash session (shift) and what its closing summary shows.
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
