#pragma once
// Expenses as the service sends them.
#include "utils/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One expense. Without an account it was recorded by the system itself.
struct PengeluaranRuvo {
    qint64 id = 0;
    qint64 jumlah = 0;
    qint64 kategoriId = 0;
    QDateTime tanggal; // as the service wrote it; now when unreadable
    QString kategori;
    QString keterangan;
    QString oleh;
    std::optional<qint64> akunId;
    std::optional<QString> akun;
    std::optional<QDateTime> dicatat; // local time

    // GalatBaca when the row, "category" or "account" is neither null nor an
    // object; other members never fail.
    static PengeluaranRuvo dariJson(const Json& j);
};
