#pragma once
// The customer master data on the service: customer and vehicle lists, a
// customer's or a vehicle's past services, the tiers, saving customers and
// vehicles and switching a customer active or inactive. Each list request
// has a pure path builder beside its coroutine. Failures reach the caller
// as ApiException (the service) or GalatBaca (a reply of the wrong shape).
#include "data/pelanggan.h"
#include "utils/json.h"
#include "utils/nilai.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class ApiKlien;

namespace pelanggan_api {

struct OpsiPelanggan {
    QString kata{};
    std::optional<qint64> tipeId{};
    QString status = QStringLiteral("semua");
    bool jatuhTempo = false;
    bool berpiutang = false;
    QString urut = QStringLiteral("terbaru");
    int halaman = 1;
};

struct OpsiKendaraan {
    QString kata{};
    std::optional<QString> jenis{};
    bool jatuhTempo = false;
    std::optional<qint64> pelangganId{};
    int halaman = 1;
};

struct OpsiSimpanPelanggan {
    std::optional<qint64> id{};  // none: a new customer
    QString jenis = QStringLiteral("individu");
    QString alamat{};
    QString catatan{};
};

struct DataKendaraan : DasarKendaraan {
    std::optional<qint64> id;  // none: a new vehicle
    qint64 pelangganId = 0;
    QString catatan;
};

QString jalurPelanggan(int ukuran, const OpsiPelanggan& o);
QString jalurKendaraan(int ukuran, const OpsiKendaraan& o);
QString jalurRiwayatServis(std::optional<qint64> pelangganId, std::optional<qint64> kendaraanId, int ukuran);
Json badanPelanggan(const QString& telepon, const QString& nama, qint64 tipeId, const OpsiSimpanPelanggan& o);
Json badanKendaraan(const DataKendaraan& k);
// The id of a saved vehicle when the reply names one.
std::optional<qint64> idDariBalasan(const Json& data);

// The shared client of the session.
ApiKlien* klien();

QCoro::Task<HalamanPelanggan> muatPelanggan(int ukuran, OpsiPelanggan opsi = {});
QCoro::Task<HalamanKendaraan> muatKendaraan(int ukuran, OpsiKendaraan opsi = {});
// The customer with this id among those the text finds: pages of 10 are
// read in turn until the id turns up or the pages end; none when it never
// does.
QCoro::Task<std::optional<PelangganRuvo>> cariPelangganMenurutId(QString kata, qint64 id);
QCoro::Task<QList<RiwayatServisRuvo>> muatRiwayatServis(std::optional<qint64> pelangganId,
    std::optional<qint64> kendaraanId = std::nullopt, int ukuran = 10);
// The customer's id: the given one for an update, the reply's for a new one.
QCoro::Task<qint64> simpanPelanggan(QString telepon, QString nama, qint64 tipeId, OpsiSimpanPelanggan opsi = {});
// The reply's data.
QCoro::Task<Json> simpanKendaraan(DataKendaraan k);
QCoro::Task<void> hapusKendaraan(qint64 id);
// The customer's new state after the service switched it.
QCoro::Task<bool> ubahStatusPelanggan(qint64 id);
QCoro::Task<QList<TipePelangganMaster>> muatTipeMaster();

// A customer another page asks the customers page to open.
struct PermintaanBuka {
    QString hp;
    qint64 id = 0;
    std::optional<qint64> kendaraanId;
    QString nama;
    bool operator==(const PermintaanBuka&) const = default;
};

Nilai<std::optional<PermintaanBuka>>& pelangganUntukDibuka();

} // namespace pelanggan_api
