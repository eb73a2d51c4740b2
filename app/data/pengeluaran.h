#pragma once
// Expenses as the service sends them: one expense, the accounts an expense
// may be paid from, the categories and one list page; the form of a new or
// changed expense with what it still misses; and the period table of the
// expenses page.
#include "utils/json.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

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

// An account an expense may be paid from.
struct AkunKeluar {
    qint64 id = 0;
    bool tunai = false; // the cash drawer ("type" is "cash")
    QString nama;
    std::optional<qint64> saldo; // none when the service sent none

    // "Kas Laci · saldo Rp 1.500.000", or the name alone without a balance.
    QString label() const;
    // GalatBaca when the value is no object.
    static AkunKeluar dariJson(const Json& j);
};

// An expense category.
struct KategoriBiaya {
    qint64 id = 0;
    QString nama; // a name of another kind in its text form ("null" when absent)

    // GalatBaca when the value is no object or "id" is missing or no number.
    static KategoriBiaya dariJson(const Json& j);
};

// One list load: the page's rows, the service's figures of the whole filter
// and what the user may do.
struct HalamanPengeluaran {
    QList<PengeluaranRuvo> baris;
    qint64 total = 0; // expenses that match, for paging
    qint64 kpiCatatan = 0;
    qint64 kpiTotal = 0;
    qint64 kpiRataRata = 0;
    // All true when "can" is absent or empty; else each only for the JSON value true.
    bool bisaBuat = true;
    bool bisaUbah = true;
    bool bisaHapus = true;

    // GalatBaca when the reply is no object, "rows", "kpi" or "can" has the
    // wrong kind, or a row fails; nothing partial is returned.
    static HalamanPengeluaran dariJson(const Json& j);
};

// The open form of a new (no id) or changed expense.
struct FormKeluar {
    std::optional<qint64> id;
    QDate tanggal;
    std::optional<qint64> kategoriId;
    std::optional<qint64> akunId;
    qint64 jumlah = 0;
    QString keterangan;

    // A new expense today, paid from the default account.
    static FormKeluar baru(const QList<AkunKeluar>& akun, QDate hariIni);
    // The expense as it is, its date without the time.
    static FormKeluar dari(const PengeluaranRuvo& p);
    // "Kategori", "Akun", "Jumlah", "Keterangan": those missing, in this order.
    QStringList kurang() const;
};

namespace pengeluaran {

// The first cash account, else the first account, else none.
std::optional<qint64> akunBawaan(const QList<AkunKeluar>& akun);
// The account of an id among the loaded ones, or null.
const AkunKeluar* cariAkun(const QList<AkunKeluar>& akun, std::optional<qint64> id);

// The period labels in order: "Hari ini", "7 hari", "Bulan ini", "Bulan lalu", "Semua".
const QStringList& periode();
// The dates a period stands for on a day (none where it has none; "Semua"
// and an unknown label have none).
using Rentang = std::pair<std::optional<QDate>, std::optional<QDate>>;
Rentang rentang(const QString& label, QDate hariIni);
// False when the date lies before the period's first day or after its last.
bool dalamRentang(const Rentang& r, QDate tanggal);

} // namespace pengeluaran
