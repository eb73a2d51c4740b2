#pragma once
// Work orders as the board, its dialogs and the work-order documents read
// them: one reader serves both a row of the board's list and the full record
// of one work order; whatever a list row leaves out takes its default.
// Readers fail with GalatBaca on a member of the wrong kind.
#include "data/dasar_kendaraan.h"
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// A work-order stage: its wire code and the label shown.
class TahapWoRuvo {
public:
    static const TahapWoRuvo queue, work, hold, ready, done, cancelled;

    // "work", "hold", "ready", "done" and "cancelled" give their stages;
    // anything else (none included) the queue.
    static const TahapWoRuvo& dari(const std::optional<QString>& kode);

    QString kode() const { return QString::fromLatin1(_kode); }
    QString label() const { return QString::fromUtf8(_label); }
    // Stages are shared constants compared by identity.
    bool operator==(const TahapWoRuvo& lain) const { return this == &lain; }

private:
    constexpr TahapWoRuvo(const char* kode, const char* label) : _kode(kode), _label(label) {}
    const char* _kode;
    const char* _label;
};

struct ItemWoRuvo {
    qint64 id = 0; // the work-order line's own id
    QString nama;
    bool jasa = false;
    double qty = 1;
    qint64 harga = 0; // unit price
    qint64 diskon = 0; // line discount in rupiah as the service computed it
    bool selesai = false;
    std::optional<qint64> katalogId;
    std::optional<qint64> paketId;
    std::optional<QString> tipeDiskon; // "persen" or "nominal" as entered
    double nilaiDiskon = 0;

    // Price × quantity (halves away from zero) less the line discount.
    qint64 jumlah() const;

    static ItemWoRuvo dariJson(const Json& j);
};

struct CatatanWoRuvo {
    QString teks;
    QString oleh = QStringLiteral("-");
    QDateTime waktu; // local time
    bool manual = false; // written by a person

    static CatatanWoRuvo dariJson(const Json& j);
};

struct WoRuvo {
    qint64 id = 0;
    QString kode;
    const TahapWoRuvo* tahap = &TahapWoRuvo::queue;
    QString plat;
    QString kendaraan;
    QString pelanggan;
    QString hpPelanggan; // cleaned for display
    std::optional<qint64> odometer;
    std::optional<qint64> mekanikId;
    std::optional<QString> mekanikNama;
    std::optional<QString> bay;
    QDateTime masuk; // check-in, local time
    QString keluhan;
    std::optional<QString> alasanTunggu;
    bool garansi = false;
    std::optional<QString> garansiRef;
    std::optional<QString> garansiAlasan;
    bool garansiSelesai = false;
    std::optional<qint64> garansiBiaya;
    QString warna;
    std::optional<QString> eta;
    std::optional<QString> dibuatOleh;
    std::optional<QString> jenisKendaraan; // "mobil" or "motor"
    QStringList gejala;
    QList<ItemWoRuvo> item;
    QList<CatatanWoRuvo> catatan;

    const TahapWoRuvo& tahapWo() const { return *tahap; }
    // The part lines and the service lines, each in line order.
    QList<ItemWoRuvo> part() const;
    QList<ItemWoRuvo> pekerjaan() const;
    // Sum of the line amounts; only the service's line discounts count.
    qint64 total() const;
    // Service lines marked done, and "done/all" of the service lines.
    int jasaSelesai() const;
    QString progres() const;

    static WoRuvo dariJson(const Json& j);
};

// One page of the board's list.
struct HalamanWoRuvo {
    QList<WoRuvo> rows;
    qint64 total = 0; // matching work orders over all pages
    // Exactly "queue", "work", "hold" and "ready".
    QMap<QString, qint64> jumlah;

    static HalamanWoRuvo dariJson(const Json& j);
};

// A registered vehicle found by the plate lookup.
struct KendaraanDitemukan : DasarKendaraan {
    qint64 id = 0;
    std::optional<qint64> pemilikId;
    QString namaPemilik;
    QString hpPemilik; // as stored, not trimmed

    static KendaraanDitemukan dariJson(const Json& j);
};

// A mechanic of the branch.
struct MekanikRuvo {
    qint64 id = 0;
    QString nama;
    QString ketersediaan = QStringLiteral("free"); // "free", "busy", "hold", …
    std::optional<QString> catatan;

    static MekanikRuvo dariJson(const Json& j);
};

// A customer tier offered for a new customer ("discount_percent" is not kept).
struct TipePelangganRuvo {
    qint64 id = 0;
    QString nama;

    static TipePelangganRuvo dariJson(const Json& j);
    bool operator==(const TipePelangganRuvo&) const = default;
};

// The check-lists printed on the A4 work order.
struct ChecklistCetak {
    QStringList kondisi;
    QStringList pemeriksaan;
};

namespace work_order {

// An ISO 8601 date-time (date, optionally "T" or a blank and a time with an
// optional fraction and "Z" or offset) in local time; none when the text has
// another form. A time without a zone is taken as local time.
std::optional<QDateTime> bacaWaktuIso(const QString& teks);

// The promised finish time as shown: a dashed ISO date-time as
// "dd/MM/yyyy HH:mm" in local time, any other text trimmed as it is; none for
// a value that is no text or is blank.
std::optional<QString> targetDariJson(const Json& v);

} // namespace work_order
