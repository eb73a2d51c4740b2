#pragma once
// Sample data of the cashier endpoints: the catalog of a motorcycle and car
// workshop (parts with stock, services per FRT unit, packages, wholesale
// tiers), customers, deposits, vouchers, payment references, the work-order
// queue, held notes and the sales recorded. State: sampel.bagian<DataKasir>().
#include "fake_server.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace fake {

struct ItemSampel {
    int id = 0;
    bool jasa = false;
    QString kode;
    QString barcode;
    QString nama;
    QString grup;
    QString jenis;  // "motor", "mobil" or "semua"
    qint64 harga = 0;
    std::optional<qint64> hargaMobil;  // services priced apart for cars
    std::optional<qint64> hargaDaftar;
    Json diskonBawaan;  // null or {"type", "value"}
    Json tingkat = Json::array();
    std::optional<qint64> stok;
    bool konsinyasi = false;
    int kategoriId = 0;
    int populer = 0;
};

struct PaketSampel {
    int id = 0;
    QString kode;
    QString nama;
    QString jenis;
    qint64 harga = 0;
    QList<std::pair<int, double>> isi;  // item id, quantity
};

struct PelangganSampel {
    int id = 0;
    QString nama;
    QString telepon;
    QString tier;
    int persenDiskon = 0;
};

struct DepositSampel {
    int id = 0;
    QString kode;
    int pelangganId = 0;  // 0: a walk-in payer
    std::optional<int> woId;
    qint64 sisa = 0;  // still available to a sale
    // What the deposits page reads (modul_uang_muka).
    qint64 jumlah = 0;  // as received; 0: the same as sisa
    QString metode = QStringLiteral("cash");
    std::optional<int> akunId{};
    qint64 potonganMdr = 0;
    std::optional<double> persenMdr{};
    QString namaPenitip{};
    QString catatan{};
    QString oleh{};
    QDateTime diterima{};
    QString kodeNota{};  // the sale that used it up
    std::optional<QString> alasanKembali{};  // set once refunded
};

struct WoSampel {
    int id = 0;
    QString kode;
    QString tahap;
    QString plat;
    QString kendaraan;
    int pelangganId = 0;
    bool mobil = false;
    std::optional<int> odometer;
    QString mekanik;
    Json items = Json::array();
};

struct DraftSampel {
    int id = 0;
    QString label;
    qint64 total = 0;
    Json cart = Json::object();
    QDateTime diubah;
    QString pegawai;
};

// The element of a list with this id, or nullptr.
template <typename Daftar>
auto cariId(Daftar& daftar, int id) -> decltype(&*daftar.begin())
{
    for (auto& x : daftar)
        if (x.id == id)
            return &x;
    return nullptr;
}

struct DataKasir {
    DataKasir();

    QList<ItemSampel> item;
    QList<PaketSampel> paket;
    QList<PelangganSampel> pelanggan;
    QList<DepositSampel> deposit;
    QList<WoSampel> antrean;
    QList<DraftSampel> draft;
    Json kategori = Json::array();
    Json alasanDiskon = Json::array();
    Json voucher = Json::object();  // code → voucher reply (plus "expired")
    Json refBayar = Json::object();

    int idDraftBerikut = 1;
    int idJualBerikut = 1;
    QList<Json> penjualan;                 // bodies of the recorded sales
    // The recorded sales as the sales history lists them: the body, the
    // answer, when and by whom.
    struct JualTercatat {
        Json badan;
        Json jawaban;
        QDateTime waktu;
        QString kasir;
    };
    QList<JualTercatat> jualTercatat;
    QHash<QString, Balasan> jawabanSale;   // client request id → first successful answer
    bool putuskanJawabanJual = false;      // sales are booked, their answers lost on the way

    ItemSampel* cariItem(int id) { return cariId(item, id); }
    const ItemSampel* cariItem(int id) const { return cariId(item, id); }
    const PelangganSampel* cariPelanggan(int id) const { return cariId(pelanggan, id); }
    WoSampel* cariWo(int id) { return cariId(antrean, id); }
    DraftSampel* cariDraft(int id) { return cariId(draft, id); }
    const PaketSampel* cariPaket(int id) const { return cariId(paket, id); }

    // Parts held by held notes (all, or all but one).
    qint64 ditahan(int itemId, std::optional<int> kecualiDraft = std::nullopt) const;
    // The item as the catalog sends it for a vehicle kind and customer.
    Json itemJson(const ItemSampel& it, bool mobil, std::optional<int> pelangganId, bool denganTingkat) const;
    // Price of an item for a vehicle kind.
    static qint64 hargaUntuk(const ItemSampel& it, bool mobil);
    // The price a sold line starts from, before its own discount: a manual
    // line's own, the list price where the catalog discount was applied
    // ("dd") outside a package, else the catalog price.
    qint64 hargaAwalBaris(const Json& baris, bool mobil) const;
    // Package detail: components with their share of the saving.
    Json detailPaket(const PaketSampel& p, bool mobil) const;
    Json woJson(const WoSampel& w) const;
};

} // namespace fake
