#pragma once
// Stock transfers between branches as the service sends them: the list with
// its counters, one transfer with its lines, the parts that may be sent, the
// destination branches, and the new-transfer form with its checks.
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The state of a transfer: sent, received or cancelled.
class StatusTransfer {
public:
    enum Nilai { sent, received, cancelled };
    constexpr StatusTransfer(Nilai n = sent) : _n(n) {}
    constexpr operator Nilai() const { return _n; }
    // The wire code: "sent", "received", "cancelled".
    QString kode() const;
    // "Dikirim", "Diterima", "Dibatalkan".
    QString label() const;
    // The status with exactly that code; any other text gives sent.
    static StatusTransfer dariKode(const QString& kode);

private:
    Nilai _n;
};

// One line of a transfer.
struct BarisTransfer {
    qint64 qty = 0;
    QString sku;
    QString nama;

    static BarisTransfer dariJson(const Json& j);
    bool operator==(const BarisTransfer&) const = default;
};

// One transfer with its lines.
struct DetailTransferStok {
    qint64 id = 0;
    QString kode;
    QString dariCabang;
    QString keCabang;
    StatusTransfer status;
    std::optional<QString> dibuatOleh;
    std::optional<QDateTime> dibuat;
    std::optional<QDateTime> diterima;
    QList<BarisTransfer> baris;
    bool bisaTerima = false;
    bool bisaBatal = false;

    // Missing members never fail; GalatBaca when "items" is neither null nor
    // a list of objects.
    static DetailTransferStok dariJson(const Json& j);
    // The sum of the lines' quantities.
    qint64 totalQty() const;
};

// One transfer in the list.
struct TransferStokRuvo {
    qint64 id = 0;
    qint64 jumlahItem = 0;
    QString kode;
    QString dariCabang;
    QString keCabang;
    StatusTransfer status;
    bool keluar = false;
    std::optional<QDateTime> dibuat;

    static TransferStokRuvo dariJson(const Json& j);
};

// The answer of the list request: its rows and the four counters.
struct HalamanTransferStok {
    QList<TransferStokRuvo> baris;
    qint64 total = 0;
    qint64 menungguDiterima = 0;
    qint64 dalamPengiriman = 0;
    qint64 diterimaBulanIni = 0;

    // GalatBaca when the reply is no object, "rows" is neither null nor a
    // list of objects, or "kpi" is neither null nor an object.
    static HalamanTransferStok dariJson(const Json& j);
};

// A part that may be sent, with its free stock at the active branch.
struct PartTransfer {
    qint64 id = 0;
    qint64 tersedia = 0;
    QString sku;
    QString nama;
    std::optional<QString> satuan;

    static PartTransfer dariJson(const Json& j);
    bool operator==(const PartTransfer&) const = default;
};

// A branch the active branch may send to.
struct CabangTujuan {
    qint64 id = 0;
    QString nama;

    // GalatBaca when "id" is no number.
    static CabangTujuan dariJson(const Json& j);
    bool operator==(const CabangTujuan&) const = default;
};

// One line of a new transfer: the part as the search found it (its free
// stock is the line's limit) and the quantity to send.
struct BarisFormTransfer {
    PartTransfer part;
    qint64 qty = 1;
};

// The new-transfer form: the destination and the lines in the order added.
struct FormTransfer {
    std::optional<qint64> tujuan;
    QList<BarisFormTransfer> baris;

    // The sum of the lines' quantities.
    qint64 total() const;
    // A new line of 1, or one more on the part's line while below its free
    // stock.
    void tambah(const PartTransfer& part);
    // What is missing or wrong, each once, in a fixed order; empty when the
    // form may be sent.
    QStringList kurang() const;
    // The line's quantity exceeds its part's free stock.
    static bool lebih(const BarisFormTransfer& b) { return b.qty > b.part.tersedia; }
};
