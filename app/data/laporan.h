#pragma once
// The report records as the service's report replies carry them, the report
// period, the two number readers of the reports and the payment-method label
// that the reports and the cash-session documents share.
#include "utils/json.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace laporan {

// "cash" gives "Tunai", "qris" "QRIS", "card" and "debit" "Kartu", ...; an
// empty code "—"; any other code itself with its first letter in upper case.
QString labelMetodeBayar(const QString& kode);

// None for null, else kas_bank::utuhDari of the value.
std::optional<qint64> utuhOpsionalDari(const Json& v);
// A number's value; any other value (null too) its text form read as a real
// with a decimal point ("12.5"), 0 when that fails.
double riilDari(const Json& v);

} // namespace laporan

// A report period, both ends included.
struct RentangLap {
    QString kode; // "today", "week", "month" or "lastmonth"
    QDate dari;
    QDate sampai;

    // The period of a code as of today (local date); an unknown code gives
    // today alone with the code "today".
    static RentangLap untuk(const QString& kode);
    static RentangLap untuk(const QString& kode, QDate hariIni);
    // Days in the period, both ends counted.
    qint64 hari() const;
    // As many days, ending the day before the first; the same code.
    RentangLap sebelumnya() const;
    // The month of the first day: "2025-03".
    QString bulan() const;

    bool operator==(const RentangLap&) const = default;
};

struct KpiLap {
    QString kunci;
    QString label;
    QString sub;
    double nilai = 0;
    std::optional<double> deltaPersen;
};

struct HariOmzet {
    QDate tanggal;
    qint64 omzet = 0;
};

struct BagianLap {
    QString label;
    qint64 nilai = 0;
    double persen = 0;
};

struct BayarLap {
    QString metode;
    qint64 nilai = 0;
    qint64 jumlah = 0;
};

struct ItemTop {
    QString nama;
    QString jenis; // "jasa" or "part"
    double qty = 0;
    qint64 nilai = 0;
};

struct CatatanLap {
    QString nada; // "good", "bad" or another tone
    QString judul;
    QString isi;
};

// GET "/reports/summary". Fails (GalatBaca) without a "period" object whose
// "from" and "to" are dates, on a day without a date and on a list member
// that is no object.
struct RingkasanLap {
    QList<KpiLap> kpi;
    QList<HariOmzet> harian;
    qint64 rataHarian = 0;
    QList<BagianLap> komposisi;
    QList<BayarLap> bayar;
    QList<ItemTop> topItem;
    QList<CatatanLap> catatan;
    std::optional<qint64> beban;
    std::optional<qint64> kasMasuk; // none when the reply has no "cash"
    std::optional<qint64> kasKeluar;

    static RingkasanLap dariJson(const Json& j);
};

struct ItemJual {
    QString nama;
    QString jenis;
    std::optional<QString> kategori;
    double qty = 0;
    qint64 omzet = 0;
};

struct TotalJenis {
    qint64 item = 0;
    qint64 omzet = 0;
    double qty = 0;
};

// GET "/reports/item-sales".
struct RincianItemLap {
    QList<ItemJual> item;
    qint64 jumlahItem = 0; // items in the whole period; the list may be cut
    QList<QPair<QString, TotalJenis>> totalJenis; // per kind, in reply order
    bool terpotong = false;

    static RincianItemLap dariJson(const Json& j);
};

// One mechanic's month and the month before.
struct MekanikLap {
    QString nama;
    bool aktif = true;
    qint64 wo = 0;
    qint64 jasa = 0;
    qint64 part = 0;
    std::optional<qint64> komisi{};
    std::optional<double> persenKomisi{};
    std::optional<double> jamKerja{};
    std::optional<qint64> jasaPerJam{};
    qint64 woLalu = 0;
    qint64 jasaLalu = 0;

    static MekanikLap dariJson(const Json& j);
};

// GET "/reports/mechanic-performance" of one month.
struct KinerjaMekanikLap {
    bool bisaKomisi = false;
    qint64 jasa = 0;
    qint64 wo = 0;
    qint64 jasaLalu = 0;
    qint64 woLalu = 0;
    std::optional<qint64> komisi;
    std::optional<qint64> komisiLalu;
    qint64 jasaTanpaMekanik = 0;
    qint64 woTanpaMekanik = 0;
    QList<MekanikLap> mekanik;

    static KinerjaMekanikLap dariJson(const Json& j);
};

// GET "/reports/income-statement" of one range.
struct LabaRugiLap {
    qint64 pendapatan = 0;
    qint64 hpp = 0;
    qint64 labaKotor = 0;
    qint64 totalBeban = 0;
    qint64 labaBersih = 0;
    double marginKotor = 0;
    double marginBersih = 0;
    QList<QPair<QString, qint64>> beban; // expense name and total, in reply order

    static LabaRugiLap dariJson(const Json& j);
};

namespace laporan {

// The age bucket of a receivable's bucket code: "1-30" 1, "31-60" 2,
// "61-90" and "90+" 3, "macet" 4 (bad debt), any other code 0 (not yet due).
int emberUmur(const QString& kode);

} // namespace laporan

// One open receivable of the aging report; also what a payment reminder
// tells.
struct PiutangLap {
    QString sumber{}; // the kind of receivable as the service names it
    QString ref{};
    QString pihak{};
    QString ember{}; // age bucket code
    std::optional<QString> telepon{}; // none for no phone or a placeholder
    std::optional<QDateTime> tanggal{};
    std::optional<QDateTime> jatuhTempo{};
    qint64 total = 0;
    qint64 dibayar = 0;
    qint64 sisa = 0;
    qint64 hariLewat = 0; // days past the due date, as the service counts them

    static PiutangLap dariJson(const Json& j);
};

// GET "/reports/ap-ar-aging": every open receivable of the branch, the
// largest first; the rows may be fewer than the service holds.
struct UmurPiutangLap {
    qint64 total = 0; // outstanding over all open receivables
    qint64 jumlahBaris = 0; // open receivables on the service
    QList<PiutangLap> baris;

    static UmurPiutangLap dariJson(const Json& j);
};

// One cash session of the cash-session report.
struct SesiKas {
    qint64 kasAwal = 0;
    QString karyawan;
    QString status; // "open" while it runs
    std::optional<QDateTime> tanggalKerja;
    std::optional<QDateTime> disetor; // none while the cash is not deposited
    std::optional<qint64> kasTutup;
    std::optional<qint64> kasDiharapkan;
    std::optional<qint64> selisih; // counted minus expected

    static SesiKas dariJson(const Json& j);
};

// GET "/reports/cash-sessions": the first 50 sessions of a period and the
// period's figures.
struct KasSetoranLap {
    QList<SesiKas> baris;
    qint64 total = 0; // sessions in the period on the service
    qint64 sesi = 0;
    qint64 totalSetoran = 0;
    qint64 totalSelisih = 0;
    qint64 bermasalah = 0;

    static KasSetoranLap dariJson(const Json& j);
};
