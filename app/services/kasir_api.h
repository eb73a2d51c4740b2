#pragma once
// The cashier's requests to the service: catalog, packages, customers,
// payment references, deposits, discount reasons, vouchers, the work-order
// queue, the shop, the sale and held notes. Each request has a pure path
// builder (and reply reader where the reply is more than one record), used by
// a thin coroutine that goes through the shared client. Failures reach the
// caller as ApiException (the service) or GalatBaca (a reply of the wrong
// shape).
#include "data/bayar_nota.h"
#include "data/kasir.h"
#include "data/kasir_aturan.h"
#include "utils/json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <map>
#include <optional>

class ApiKlien;

namespace kasir_api {

// ---- Reads ---------------------------------------------------------------

struct OpsiKatalog {
    QString q{};
    bool populer = false;
    std::optional<QString> jenis{};  // "jasa" or "part"
    std::optional<qint64> kategoriId{};
    bool mobil = false;
    std::optional<qint64> pelangganId{};
};

struct RefBayar {
    QList<AkunBank> bank;
    QList<MesinEdc> edc;
};

struct AlasanDiskon {
    qint64 id = 0;
    QString label;
};

// Item id → the item's price object ("price", "list_price",
// "default_discount", "tiers") for the chosen customer.
using InfoHarga = std::map<qint64, Json>;

QString jalurKatalog(const OpsiKatalog& opsi);
QString jalurPindai(const QString& kode, bool mobil, std::optional<qint64> pelangganId);
QString jalurPaket(bool mobil, const QString& q);
QString jalurDetailPaket(qint64 paketId, bool mobil);
QString jalurInfoHarga(const QList<qint64>& ids, std::optional<qint64> pelangganId);
QString jalurCariPelanggan(const QString& q);
QString jalurUangMuka(std::optional<qint64> pelangganId, std::optional<qint64> woId);
// The code is trimmed and upper-cased.
QString jalurVoucher(const QString& kode, qint64 subtotalJasa, qint64 subtotalPart);

// The three fixed tabs, then the service's part categories.
QList<KategoriKatalog> bacaKategori(const Json& data);
// Packages with a price above 0, as items.
QList<ItemKatalog> bacaPaket(const Json& data);
InfoHarga bacaInfoHarga(const Json& data);
RefBayar bacaRefBayar(const Json& data);
QList<UangMuka> bacaUangMuka(const Json& data);
QList<AlasanDiskon> bacaAlasanDiskon(const Json& data);
// `kode` is the code as passed by the caller (used when the reply has none).
DiskonNota bacaVoucher(const Json& data, const QString& kode);

// The shared client of the session.
ApiKlien* klien();

QCoro::Task<QList<ItemKatalog>> muatKatalog(OpsiKatalog opsi = {});
// None when the service does not know the code (404).
QCoro::Task<std::optional<ItemKatalog>> pindaiKatalog(QString kode, bool mobil, std::optional<qint64> pelangganId);
QCoro::Task<QList<KategoriKatalog>> muatKategori();
QCoro::Task<QList<ItemKatalog>> muatPaket(bool mobil, QString q);
QCoro::Task<DetailPaket> muatDetailPaket(qint64 paketId, bool mobil);
// No request for an empty id list.
QCoro::Task<InfoHarga> muatInfoHarga(QList<qint64> ids, std::optional<qint64> pelangganId);
QCoro::Task<QList<Pelanggan>> cariPelanggan(QString q);
QCoro::Task<RefBayar> muatRefBayar();
QCoro::Task<QList<UangMuka>> muatUangMuka(std::optional<qint64> pelangganId, std::optional<qint64> woId);
QCoro::Task<QList<AlasanDiskon>> muatAlasanDiskon();
QCoro::Task<DiskonNota> validasiVoucher(QString kode, qint64 subtotalJasa, qint64 subtotalPart);
QCoro::Task<QList<WoAntrean>> muatAntreanWo();
QCoro::Task<TokoKasir> muatTokoKasir();

// ---- The sale ------------------------------------------------------------

// What the pay action knows of the note and its payment.
struct MasukanBayar {
    std::optional<AkunBank> bank{};
    bool bankLain = false;
    QList<BarisNota> baris;
    std::optional<QList<BarisBayar>> campuran{};
    std::optional<DiskonNota> diskon{};
    qint64 diterima = 0;
    std::optional<qint64> woId{};
    QList<qint64> idDp;
    qint64 jumlahDp = 0;
    qint64 total = 0;
    std::optional<double> persenPotongan{};
    std::optional<Pelanggan> pelanggan{};
    bool mobil = false;
    MetodeBayar metode = MetodeBayar::tunai;
    QString digitKartu;
    bool kredit = false;
    QString kodeApproval;
    std::optional<QString> idPermintaan{};
    qint64 hariTempo = 30;
    std::optional<MesinEdc> edc{};
    std::optional<qint64> idDraf{};
};

// A new client request id: 12 secure random bytes as 24 lower-case hex digits.
QString idPermintaanBaru();

// The client request id of the note being paid: made by the first attempt,
// kept across failed and repeated attempts, dropped by any change of the note
// so that the next attempt makes a new one.
class IdPermintaanNota {
public:
    // The kept id, made now when there is none.
    QString ambil();
    // The kept id, if any.
    const std::optional<QString>& nilai() const { return _id; }
    // The note changed (or a new transaction starts).
    void lepas() { _id.reset(); }

private:
    std::optional<QString> _id;
};

// The sale's input from the note, its totals and the payment chosen.
MasukanBayar masukanBayar(const NotaKasir& n, const TotalNota& t, const RingkasBayar& r, const QList<UangMuka>& dp,
    const PilihanBayar& p, QString idPermintaan);
Json susunBadanBayar(const MasukanBayar& m);
Json jsonBaris(const BarisNota& b);
Json jsonBarisBayar(const BarisBayar& b);

// POST "/sales".
QCoro::Task<HasilBayar> bayarKasir(Json badan);

// ---- Held notes ----------------------------------------------------------

// {"id" (when given), "label": null, "total", "cart"}
Json susunBadanDraft(const Json& cart, std::optional<qint64> id, qint64 total);
// The reply of one held note: its "label" text or absent, its "cart" an object.
DraftKasir bacaDraft(const Json& data);

QCoro::Task<QList<RingkasanDraft>> daftarDraft();
QCoro::Task<DraftKasir> muatDraft(qint64 id);
// The held note's id (new, or the one given).
QCoro::Task<qint64> simpanDraft(Json cart, std::optional<qint64> id, qint64 total);
QCoro::Task<void> hapusDraft(qint64 id);

} // namespace kasir_api
