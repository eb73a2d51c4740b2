#pragma once
// Past sale notes as the sales history receives them: the note with its
// lines, payments, receivable payments and returns, one page of notes with
// the period's counters, and the receipt record of a reprint.
#include "data/kasir.h"
#include "data/struk.h"
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One line of a note.
struct ItemRiwayat {
    qint64 id = 0; // the sale item's id
    QString nama;
    bool jasa = false; // a service line; else a part
    double qty = 1;
    qint64 harga = 0; // unit price
    qint64 diskon = 0; // the line's discount in rupiah
    std::optional<QString> tipeDiskon; // "persen" for a percentage
    double nilaiDiskon = 0; // the percent or amount as entered

    // "Diskon 10% −Rp 15.000", "Diskon −Rp 5.000"; none without a discount.
    std::optional<QString> labelDiskon() const;
    // Price × quantity to the whole rupiah, less the line's discount.
    qint64 jumlah() const;

    static ItemRiwayat dariJson(const Json& j);
};

// One payment row of a note; the deposit used is a row of its own.
struct BayarRiwayat {
    QString metode = QStringLiteral("cash"); // "cash", "qris", "card", "transfer", "tempo" or "deposit"
    qint64 jumlah = 0;
    std::optional<qint64> diterima; // cash handed over
    std::optional<qint64> kembali; // change given
    QString detail; // bank and account, or card machine and last digits
    std::optional<QDateTime> jatuhTempo; // as the service wrote it

    // "Tunai", "QRIS", "Debit/Kredit", "Transfer", "Tempo", "Uang muka".
    QString label() const;

    static BayarRiwayat dariJson(const Json& j);
};

// A payment received later on the note's receivable.
struct CicilanRiwayat {
    QDateTime waktu; // local
    qint64 jumlah = 0;
    std::optional<QString> akun; // none: the receivable was lowered by a return
    std::optional<QString> oleh;

    static CicilanRiwayat dariJson(const Json& j);
};

// A return already recorded on the note.
struct ReturRiwayat {
    struct Item {
        int indeks = 0; // position of the returned line in the note's lines
        double qty = 0;
    };
    QString kode;
    QDateTime waktu; // local
    QString oleh = QStringLiteral("-");
    QString alasan;
    QList<Item> item;

    static ReturRiwayat dariJson(const Json& j);
};

struct NotaRiwayat : PotonganNota {
    qint64 id = 0;
    QString kode;
    QDateTime waktu; // local
    bool batal = false;
    QString kasir = QStringLiteral("-");
    QString pelanggan; // "Umum (walk-in)" for a walk-in customer
    std::optional<QString> telepon;
    std::optional<QString> kodeWo;
    std::optional<QString> plat;
    std::optional<QString> kendaraan;
    std::optional<qint64> odometer;
    std::optional<QString> tipePelanggan;
    QList<ItemRiwayat> item;
    double persenPpn = 0;
    qint64 ppn = 0;
    qint64 total = 0;
    QList<BayarRiwayat> pembayaran;
    qint64 uangMuka = 0;
    qint64 sisaPiutang = 0; // receivable still open
    std::optional<QString> alasanBatal;
    std::optional<QString> batalOleh;
    std::optional<QDateTime> waktuBatal;
    QList<ReturRiwayat> retur;
    QList<CicilanRiwayat> cicilan;
    QStringList catatanServis;

    // What the customer paid at the sale by cash, QRIS, card or transfer.
    qint64 dibayar() const;
    // Sold on credit terms.
    bool tempo() const;
    // Billed a work order.
    bool dariWo() const;
    // The payment labels, the credit row left out unless it is the only one.
    QStringList metodeRingkas() const;
    // "BATAL", "LUNAS" or "PIUTANG".
    QString labelStatus() const;
    // The list's method text: "Tempo", "Tempo · DP Tunai+QRIS", "Tunai + QRIS".
    QString teksMetode() const;

    // The receipt record of a reprint; the shop's details stay empty
    // without a shop record.
    DataStruk keStruk(const std::optional<TokoKasir>& toko) const;

    // GalatBaca when the note does not fit: no numeric "id", a member of the
    // wrong kind.
    static NotaRiwayat dariJson(const Json& j);
};

// The period's counters under the filters.
struct RingkasanRiwayat {
    qint64 total = 0;
    qint64 lunas = 0;
    qint64 batal = 0;
    qint64 omzet = 0;

    static RingkasanRiwayat dariJson(const Json& j);
};

// One page of notes.
struct HalamanRiwayat {
    QList<NotaRiwayat> baris;
    qint64 total = 0; // notes that match on the service, all pages
    RingkasanRiwayat ringkasan;

    // GalatBaca without a "rows" list.
    static HalamanRiwayat dariJson(const Json& j);
};
