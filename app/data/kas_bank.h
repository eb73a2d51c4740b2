#pragma once
// The lenient JSON readers that the money, purchasing, report and stock
// transfer records share: they never fail, a missing member counts as null.
// Also the records of the cash and bank accounts: the ledger of one account
// and the transfers between accounts.
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kas_bank {

// Text: "" for null; otherwise the value's text form ("12", "12.5", "true").
QString teksDari(const Json& v);
// Whole number: a JSON number rounded half away from zero; any other value's
// text form parsed as a whole number (blanks around, one sign, decimal
// digits or 0x and hex digits), else 0.
qint64 utuhDari(const Json& v);
// Optional text: none for null and for an empty text form.
std::optional<QString> teksOpsionalDari(const Json& v);
// A figure of a reply: a JSON number as utuhDari reads it; any other value, a
// text of digits too, 0.
qint64 angka(const Json& v);
// A member's figure, as above: 0 when absent (or `obj` is no object).
qint64 angka(const Json& obj, const char* kunci);

// The member of an object, or a null value when absent (or `obj` is no object).
const Json& anggota(const Json& obj, const char* kunci);

// An ISO 8601 date or date-time as waktu_iso::urai reads it, the first
// blank standing for "T" (blanks around ignored). Without a zone it is a
// local time, with "Z" or an offset an instant; a date alone is local
// midnight. None when unreadable.
std::optional<QDateTime> waktuIso(const QString& teks);
// waktuIso of the value's text form, converted to local time.
std::optional<QDateTime> waktuLokal(const Json& v);

} // namespace kas_bank

// One money pocket of the shop: the cash drawer or a bank account.
struct AkunKas {
    qint64 id = 0;
    bool tunai = false; // "type" is "cash"
    QString nama;
    std::optional<QString> cabang; // the branch that owns it
    std::optional<qint64> saldo; // none when the service sent none

    static AkunKas dariJson(const Json& j);
};

// One movement of the ledger's account.
struct MutasiKas {
    qint64 jumlah = 0;
    qint64 saldo = 0; // the account's running balance after it
    QDateTime waktu; // local; now when the service sent none
    bool masuk = false; // money into the account ("direction" is "in")
    QString keterangan;
    QString jenis; // the service's name of the kind of movement
    std::optional<QString> cabang;

    static MutasiKas dariJson(const Json& j);
};

// The ledger's figures for the period and filter.
struct RingkasMutasi {
    qint64 saldoAwal = 0;
    qint64 masuk = 0;
    qint64 keluar = 0;
    qint64 saldoAkhir = 0;
};

// One ledger load.
struct HasilMutasi {
    QList<MutasiKas> baris;
    RingkasMutasi ringkas;
    qint64 totalBaris = 0; // movements that match, also when fewer came
    bool terpotong = false; // the service sent only the newest rows
};

// One transfer between two accounts; "void" marks a cancelled one.
struct TransferRuvo {
    qint64 id = 0;
    qint64 jumlah = 0;
    qint64 biayaAdmin = 0;
    QString status; // "posted" or "void"
    QString dariLabel;
    QString keLabel;
    QDateTime tanggal; // as the service wrote it (no conversion); now when unreadable
    std::optional<QString> catatan;
    std::optional<QString> oleh;
    std::optional<QString> alasanBatal;
    std::optional<QString> batalOleh;
    std::optional<QDateTime> dicatat; // local
    std::optional<QDateTime> batalPada; // local
    bool dariTunai = false;
    bool keTunai = false;

    bool batal() const { return status == QLatin1String("void"); }

    // GalatBaca when the row, "from", "to" or "void" is neither null nor an
    // object; other members never fail.
    static TransferRuvo dariJson(const Json& j);
};

// One transfer-list load.
struct HalamanTransfer {
    QList<TransferRuvo> baris;
    qint64 total = 0;
    qint64 jumlahBulanIni = 0;
    qint64 nilaiBulanIni = 0;
    qint64 biayaBulanIni = 0;
    qint64 jumlahBatal = 0;
    bool bisaKelola = false; // the user may create and cancel transfers
};
