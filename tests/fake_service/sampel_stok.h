#pragma once
// Sample data of the stock and catalog endpoints: spare parts with cost,
// minimum stock, brand and shelf (the cashier's parts under their own ids,
// so that sales and held notes show in their stock, and parts the cashier
// does not sell), services with tariffs and commissions, service packages,
// units and categories. State: sampel.bagian<DataStok>().
#include "fake_server.h"
#include "sampel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace fake {

struct DataKasir;

struct GerakSampel {
    QString tipe; // "masuk", "keluar", "penyesuaian"
    qint64 qty = 0;
    QString catatan;
    QDateTime waktu;
};

struct PartStokSampel {
    int id = 0;
    QString sku;
    QString nama;
    QString merek;
    QString barcode;
    QString rak;
    int kategoriId = 0;
    int satuanId = 1;
    qint64 stok = 0; // parts the cashier sells keep their stock there
    qint64 stokMin = 0;
    qint64 hargaModal = 0;
    qint64 hargaJual = 0;
    bool konsinyasi = false;
    bool aktif = true;
    QList<GerakSampel> gerak; // newest first
};

struct JasaStokSampel {
    int id = 0;
    QString kode;
    QString nama;
    int kategoriId = 0;
    qint64 hargaMobil = 0;
    qint64 hargaMotor = 0;
    QString komisiTipe = QStringLiteral("persen");
    double komisiNilai = 0;
    bool aktif = true;
};

struct IsiPaketSampel {
    bool jasa = false;
    int refId = 0;
    double qty = 1;
    std::optional<qint64> ovMobil;
    std::optional<qint64> ovMotor;
};

struct PaketStokSampel {
    int id = 0;
    QString kode;
    QString nama;
    qint64 hargaMobil = 0; // the head office's tariffs
    qint64 hargaMotor = 0;
    std::optional<qint64> cabangMobil; // the branch's own, when set
    std::optional<qint64> cabangMotor;
    QString catatan;
    bool aktif = true;
    QList<IsiPaketSampel> isi;
    bool bisaUbah = true; // made by the head office or this branch
};

struct RefSampel {
    int id = 0;
    QString nama;
};

struct DataStok {
    DataStok();

    QList<PartStokSampel> part;
    QList<JasaStokSampel> jasa;
    QList<PaketStokSampel> paket;
    QList<RefSampel> kategoriPart;
    QList<RefSampel> kategoriJasa;
    QList<RefSampel> satuan;
    int idPartBerikut = 1000;
    int idJasaBerikut = 1000;
    int idPaketBerikut = 1000;

    // Adds generated parts (for timing the stock page); once per sample.
    void tambahPartBuatan(int jumlah);

    PartStokSampel* cariPart(int id);
    const PartStokSampel* cariPart(int id) const;
    JasaStokSampel* cariJasa(int id);
    const JasaStokSampel* cariJasa(int id) const;
    PaketStokSampel* cariPaket(int id);
    QString namaKategoriPart(int id) const;
    QString namaKategoriJasa(int id) const;

    // Stock on hand, and what is free of held notes, as the cashier's
    // records have it for the parts it sells.
    qint64 stokDi(const PartStokSampel& p, const DataKasir& k) const;
    qint64 tersediaDi(const PartStokSampel& p, const DataKasir& k) const;
    // Changes the stock on hand where it is kept.
    void ubahStok(PartStokSampel& p, DataKasir& k, qint64 delta);

    Json partJson(const PartStokSampel& p, const DataKasir& k) const;
    Json jasaJson(const JasaStokSampel& s) const;
    // A list row ("items" a count) or the detail ("items" the components).
    Json paketJson(const PaketStokSampel& p, bool rinci) const;
};

} // namespace fake
