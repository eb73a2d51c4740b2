#pragma once
// The cashier's records: catalog items, note lines, the work-order queue,
// customers, packages, note discounts and totals, held notes, the shop, the
// payment references and deposits, mixed-payment rows and the sale outcome.
// Readers turn one JSON object of the service into one record and fail with
// GalatBaca as utils/baca_json.h says.
#include "data/ringkas_wo.h"
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

enum class MetodeBayar { tunai, qris, kartu, transfer, tempo };
enum class ModeDiskon { persen, rupiah };
enum class CakupanDiskon { semua, jasa, part, tarifBeda };

// "MetodeBayar.tunai", "ModeDiskon.rupiah", "CakupanDiskon.jasa".
QString teksEnum(MetodeBayar m);
QString teksEnum(ModeDiskon m);
QString teksEnum(CakupanDiskon c);

struct TingkatGrosir {
    qint64 minQty = 0;  // smallest quantity for which the tier applies
    double persen = 0;  // its discount percent
    bool operator==(const TingkatGrosir&) const = default;
};

struct DiskonOtomatis {
    bool persen = true;   // false: a rupiah amount for the whole line
    double nilai = 0;
    bool grosir = false;  // comes from a wholesale tier
    bool operator==(const DiskonOtomatis&) const = default;
};

struct ItemKatalog {
    qint64 id = 0;  // 0 for a manual item
    bool jasa = false;
    QString kode;
    QString nama;
    QString grup;
    qint64 harga = 0;
    std::optional<qint64> stok;  // none: stock is not tracked
    qint64 dipesan = 0;
    bool konsinyasi = false;
    bool paket = false;
    qint64 jumlahItem = 0;
    std::optional<qint64> hargaDaftar;
    bool adaInfoTingkat = false;
    std::optional<QString> tipeDd;  // "persen" or "nominal"
    double nilaiDd = 0;
    QList<TingkatGrosir> tingkat;

    // Stock less reserved, within 0 .. 2^30; none when stock is not tracked.
    std::optional<qint64> tersedia() const;

    static ItemKatalog dariJson(const Json& j);
};

struct KategoriKatalog {
    std::optional<qint64> id;
    QString nama;
    std::optional<QString> jenis;  // none ("Semua"), "jasa", "paket" or "part"
};

// Named arguments of a new note line.
struct OpsiBarisNota {
    std::optional<qint64> diskonTetap{};
    std::optional<qint64> komisi{};
    QString komisiTipe = QStringLiteral("nominal");
    bool manual = false;
    std::optional<qint64> modal{};
    std::optional<qint64> paketId{};
    std::optional<QString> paketNama{};
    bool terkunci = false;
};

struct BarisNota {
    ItemKatalog item;
    double qty = 1;
    std::optional<qint64> diskonTetap;
    bool terkunci = false;
    bool manual = false;
    std::optional<qint64> modal;
    std::optional<qint64> komisi;
    QString komisiTipe = QStringLiteral("nominal");
    std::optional<qint64> paketId;
    std::optional<QString> paketNama;
    std::optional<QString> tipeDiskon;  // "persen" or "nominal"
    double nilaiDiskon = 0;
    bool otomatis = false;
    bool dariGrosir = false;
    bool otomatisDibuang = false;

    // Starts without a discount and takes the item's automatic discount.
    BarisNota(ItemKatalog item, double qty, OpsiBarisNota opsi = {});

    // The line may carry the item's automatic (default or wholesale) discount.
    bool layakOtomatis() const;
    // Brings the discount fields in step with the automatic discount.
    void sinkronDd();

    qint64 hargaSatuan() const;
    qint64 kotor() const;
    qint64 diskon() const;
    std::optional<QString> labelDiskon() const;
};

struct WoAntrean : RingkasWo {
    std::optional<qint64> pelangganId;
    QString tipePelanggan;
    qint64 persenDiskon = 0;
    QString telepon;
    std::optional<qint64> odometer;
    QString mekanik;
    bool mobil = false;
    QList<BarisNota> baris;

    bool siapBayar() const { return tahap == QLatin1String("ready"); }

    static WoAntrean dariJson(const Json& j);
};

struct Pelanggan {
    qint64 id = 0;
    QString nama;
    QString telepon;
    QString tipe = QStringLiteral("Umum");
    qint64 persenDiskon = 0;

    static Pelanggan dariJson(const Json& j);
};

struct KomponenPaket {
    bool jasa = false;
    qint64 id = 0;
    QString nama;
    double qty = 1;
    qint64 harga = 0;
    qint64 diskon = 0;
    std::optional<qint64> stok;
    qint64 dipesan = 0;

    static KomponenPaket dariJson(const Json& j);
};

struct DetailPaket {
    qint64 id = 0;
    QString nama;
    bool diAtasNormal = false;
    QList<KomponenPaket> komponen;

    static DetailPaket dariJson(const Json& j);
};

struct DiskonNota {
    ModeDiskon mode = ModeDiskon::persen;
    qint64 nilai = 0;
    CakupanDiskon cakupan = CakupanDiskon::semua;
    std::optional<qint64> alasanId;
    std::optional<QString> alasanLabel;
    std::optional<QString> kodeVoucher;
    ModeDiskon modePart = ModeDiskon::persen;
    qint64 nilaiPart = 0;
    qint64 minBelanja = 0;
    qint64 minBelanjaPart = 0;

    // "Voucher KODE", "10%" or "Rp 50000".
    QString label() const;
    bool operator==(const DiskonNota&) const = default;
};

struct TotalNota {
    qint64 jasa = 0;
    qint64 part = 0;
    qint64 diskonPelanggan = 0;
    qint64 diskonNota = 0;
    qint64 diskonNotaJasa = 0;
    qint64 diskonNotaPart = 0;
    qint64 ppn = 0;
    qint64 total = 0;

    qint64 subtotal() const;
    bool operator==(const TotalNota&) const = default;
};

struct RingkasanDraft {
    qint64 id = 0;
    std::optional<QString> label;
    std::optional<QString> labelPelanggan;
    std::optional<QString> kodeWo;
    qint64 jumlahItem = 0;
    qint64 total = 0;
    QDateTime diubah;  // local time
    std::optional<QString> namaPegawai;

    QString judul() const;

    static RingkasanDraft dariJson(const Json& j);
};

// A held note as loaded for resuming; its getters read the cart.
struct DraftKasir {
    Json cart = Json::object();

    std::optional<QString> pelangganLabel() const;
    std::optional<qint64> pelangganId() const;
    QList<Json> items() const;
    bool mobil() const;
    bool dariWo() const;
    std::optional<DiskonNota> diskon() const;
};

struct TokoKasir {
    QString nama;
    QString alamat;
    QString telepon;
    QString npwp;
    QString footer;
    double persenPpn = 0;
    std::map<MetodeBayar, bool> metode;
    std::optional<qint64> akunKasId;
    bool bengkelMobil = false;

    // A method without an entry counts as enabled.
    bool metodeAktif(MetodeBayar m) const;

    static TokoKasir dariJson(const Json& j);
};

struct AkunBank {
    qint64 id = 0;
    QString bank;
    QString noRekening;
    double persenMdrQris = 0;
    qint64 minMdrQris = 0;

    // "BCA · 1234567890", or the bank alone.
    QString label() const;

    static AkunBank dariJson(const Json& j);
};

struct MesinEdc {
    qint64 id = 0;
    QString label = QStringLiteral("EDC");
    double mdrDebit = 0;
    double mdrKredit = 0;
    double mdrDebitLain = 0;
    double mdrKreditLain = 0;

    static MesinEdc dariJson(const Json& j);
};

struct UangMuka {
    qint64 id = 0;
    qint64 jumlah = 0;  // amount still available

    static UangMuka dariJson(const Json& j);
};

struct BarisBayar {
    MetodeBayar metode = MetodeBayar::tunai;
    qint64 jumlah = 0;
    std::optional<AkunBank> bank;
    std::optional<MesinEdc> edc;
    QString digitKartu;
    QString kodeApproval;
    bool kredit = false;
    qint64 hariTempo = 30;
    bool bankLain = false;
    std::optional<QString> teksPotongan;  // none: the default fee applies
    std::optional<qint64> diterima;

    // The fee percent in force for the row.
    double potonganBerlaku() const;
    // The typed fee cannot be read or lies outside 0 .. 10.
    bool potonganSalah() const;
};

struct HasilBayar {
    qint64 id = 0;
    QString kode;
    qint64 total = 0;
    qint64 kembalian = 0;
    QStringList catatanServis;

    static HasilBayar dariJson(const Json& j);
};

namespace kasir {

// A work order's item as a locked line with its fixed discount.
BarisNota barisDariWo(const Json& j);

// The default bank-fee percent of a payment.
struct OpsiPersenBayar {
    std::optional<AkunBank> bank{};
    bool bankLain = false;
    std::optional<MesinEdc> edc{};
    bool kredit = false;
};
double persenBawaanBayar(qint64 jumlah, MetodeBayar metode, const OpsiPersenBayar& opsi = {});
// 1.5 → "1,5", 2 → "2", 0.75 → "0,75"; empty for 0 or less.
QString teksPersenIsian(double persen);
// "1,5" → 1.5; none when the text is no number.
std::optional<double> bacaPersenIsian(const QString& teks);

// A quantity on the wire: a whole number when it has no fraction (2), else a real (1.5).
Json jsonQty(double qty);

// Wire code of a payment method: "cash", "qris", "card", "transfer", "tempo".
QString kodeMetode(MetodeBayar m);

// The largest number the due-days field takes: three digits, so that a term
// past a year is typed and refused with its line (1 to 365 days), never a
// number of days no date can follow.
inline constexpr qint64 hariTempoMaks = 999;

} // namespace kasir
