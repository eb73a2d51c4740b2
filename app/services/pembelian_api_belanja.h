#pragma once
// The direct-purchase requests of the purchasing service module: the list
// with its counters, one purchase, saving a draft, posting it (asked again
// with "confirm_low_balance" once the user agrees), deleting a draft, its
// proofs, and the units and accounts the form offers.
#include "data/belanja.h"
#include "utils/format.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace pembelian_api {

// The filters of one list request; dates as format::isoTanggal writes them.
struct SaringBelanja {
    std::optional<QString> dari;
    std::optional<QString> sampai;
    int halaman = 1; // from 1
    int ukuran = 25;
    QString kata{};
    std::optional<QString> status{};
    std::optional<QString> keperluan{};
};

// The values a draft is saved with.
struct IsiBelanja {
    std::optional<qint64> akunId;
    QList<BarisKirimBelanja> baris;
    QString catatan;
    QString keperluan;
    QString noNota;
    qint64 ongkir = 0;
    qint64 pembulatan = 0;
    QString sumber;
    QString toko;
    QString waktu; // "YYYY-MM-DD HH:MM:SS", local
};

// "/direct-purchases?page=…&page_size=…" with the trimmed search, status,
// purpose and dates when given.
QString jalurHalamanBelanja(const SaringBelanja& s);
// The body of a create or update: texts trimmed, "account_id" null for
// money out of pocket.
Json badanBelanja(const IsiBelanja& isi);
// The posting's body: {} first, {"confirm_low_balance": true} once confirmed.
Json badanPostingBelanja(bool lanjutkanSaldoKurang);

QCoro::Task<HalamanBelanja> muatHalamanBelanja(SaringBelanja s);
QCoro::Task<DetailBelanja> muatDetailBelanja(qint64 id);
// The new draft's id.
QCoro::Task<qint64> buatBelanja(IsiBelanja isi);
QCoro::Task<void> ubahBelanja(qint64 id, IsiBelanja isi);
QCoro::Task<void> postingBelanja(qint64 id, bool lanjutkanSaldoKurang = false);
QCoro::Task<void> hapusDrafBelanja(qint64 id);
// A proof as multipart form data, field "file".
QCoro::Task<void> unggahLampiranBelanja(qint64 id, QString nama, QByteArray isi);
QCoro::Task<void> hapusLampiranBelanja(qint64 id, qint64 idLampiran);
QCoro::Task<QList<SatuanRuvo>> muatSatuanBelanja();
QCoro::Task<QList<AkunDana>> muatAkunBelanja();
// The parts the form may buy: "/direct-purchases/parts?" with the trimmed
// search as "q" when it is not empty.
QString jalurBarangBelanja(const QString& kata);
QCoro::Task<QList<BarangBeli>> cariBarangBelanja(QString kata);

} // namespace pembelian_api
