#pragma once
// The catalog as the stock service sends it: spare parts with their stock,
// services, service packages with their components, a part's stock detail
// with its movements, units and categories, and one page of list rows.
// Readers fail with GalatBaca when a present member has another JSON kind
// than the one named; absent or null members take the defaults below.
#include "data/halaman_master.h"
#include "utils/bulat.h"
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A spare part as "/stock" lists it.
struct PartRuvo {
    qint64 id = 0;
    QString sku;
    QString nama;
    QString merek;
    std::optional<qint64> kategoriId;
    QString kategori; // "—" when absent
    std::optional<qint64> satuanId;
    QString barcode;
    QString rak; // "shelf", else "shelf_location"
    qint64 stok = 0; // on hand
    qint64 stokMin = 0;
    qint64 tersedia = 0; // free: on hand less what open documents hold
    qint64 hargaModal = 0; // cost price (HPP)
    qint64 hargaJual = 0;
    bool konsinyasi = false;
    bool aktif = true;

    static PartRuvo dariJson(const Json& j);
    bool operator==(const PartRuvo&) const = default;
};

// A service of the catalog.
struct JasaRuvo {
    qint64 id = 0;
    QString kode;
    QString nama;
    std::optional<qint64> kategoriId;
    QString kategori;
    qint64 hargaMobil = 0;
    qint64 hargaMotor = 0;
    QString komisiTipe; // "persen", or "nominal" for rupiah
    double komisiNilai = 0;
    bool aktif = true;

    static JasaRuvo dariJson(const Json& j);
    // "Rp 15000" for a rupiah commission (no grouping), else "10%" or "2.5%".
    QString labelKomisi() const;
    bool operator==(const JasaRuvo&) const = default;
};

// One component of a service package.
struct IsiPaketRuvo {
    bool jasa = false;
    QString nama;
    std::optional<QString> kode;
    double qty = 1;
    std::optional<qint64> refId; // the service's or part's id
    std::optional<qint64> ovMobil; // price overrides inside the package
    std::optional<qint64> ovMotor;
    std::optional<qint64> hargaMobil; // the component's own prices
    std::optional<qint64> hargaMotor;

    static IsiPaketRuvo dariJson(const Json& j);
    bool operator==(const IsiPaketRuvo&) const = default;
};

// A service package.
struct PaketRuvo {
    qint64 id = 0;
    QString kode;
    QString nama;
    qint64 hargaMobil = 0; // the tariff in force at the active branch
    qint64 hargaMotor = 0;
    std::optional<qint64> hargaUtamaMobil; // the head office's; set by the detail only
    std::optional<qint64> hargaUtamaMotor;
    bool tarifCabang = false; // the branch has a tariff of its own
    std::optional<QString> catatan;
    bool aktif = true;
    qint64 jumlahItem = 0;
    qint64 terblokir = 0; // blocked components
    bool bisaUbah = false;
    QList<IsiPaketRuvo> isi;

    static PaketRuvo dariJson(const Json& j);
    bool operator==(const PaketRuvo&) const = default;
};

// One stock movement of a part.
struct GerakStokRuvo {
    QString tipe; // "masuk", "keluar", or a correction
    qint64 qty = 0; // signed
    QString catatan;
    std::optional<QDateTime> waktu; // local

    static GerakStokRuvo dariJson(const Json& j);
    bool operator==(const GerakStokRuvo&) const = default;
};

// A part with what open documents hold and its last movements.
struct DetailPartRuvo {
    PartRuvo part;
    qint64 tertahan = 0;
    QList<GerakStokRuvo> gerak;

    static DetailPartRuvo dariJson(const Json& j);
};

// A unit or a category.
struct RefRuvo {
    qint64 id = 0;
    QString nama;

    static RefRuvo dariJson(const Json& j);
    bool operator==(const RefRuvo&) const = default;
};

// One page of list rows with the matching total and the reply's key figures
// (parts: "active", "value", "critical", "empty"; packages: "active",
// "inactive"; services send none that are read).
template <typename T> using HalamanStokRuvo = HalamanMasterRuvo<T>;

// A package component as the package editor sends it.
struct BarisIsiPaket {
    bool jasa = false;
    qint64 refId = 0;
    double qty = 1;
    std::optional<qint64> ovMobil;
    std::optional<qint64> ovMotor;

    // "item_type", "service_id" or "part_id", "qty", "price_car_override",
    // "price_moto_override" (null when none).
    Json keJson() const;
};

namespace stok {

// The largest stock figure: a part's stock is kept within 0 … 999 999, and a
// count or part quantity typed in a field stops there.
inline constexpr qint64 jumlahMaks = bulat::jumlahMaks;

// The package of the detail reply with what only the list row knows (the
// branch's tariffs, the override flag, active and blocked) and the reply's
// own tariffs as the head office's.
PaketRuvo gabungRincianPaket(const PaketRuvo& baris, const Json& balasan);

// A record of the catalog in a sentence: its kind word ("paket") and its
// name, or the name alone when it starts with that word, so that no
// sentence says "paket Paket Ganti Oli Mobil".
QString sebut(const QString& jenis, const QString& nama);
// A new one: "Barang baru Busi Iridium", "Paket Uji baru".
QString sebutBaru(const QString& jenis, const QString& nama);

} // namespace stok
