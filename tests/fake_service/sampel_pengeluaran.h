#pragma once
// The expenses of the sample service (state:
// sampel.bagian<fake::DataPengeluaran>()): the categories and 41 expenses
// over the last 40 days (modul_pengeluaran), some made by the system.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace fake {

struct KeluarSampel {
    int id = 0;
    int kategoriId = 0;
    std::optional<int> akunId; // none: made by the system
    qint64 jumlah = 0;
    QDate tanggal;
    QString keterangan;
    QString oleh;
    QDateTime dicatat;
    std::optional<int> mutasiId; // its movement in the ledger
};

struct DataPengeluaran {
    QList<std::pair<int, QString>> kategori;
    QList<KeluarSampel> keluar;
    int idBerikut = 1;
};

} // namespace fake
