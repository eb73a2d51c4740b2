#pragma once
// The cash and bank accounts of the sample service (state:
// sampel.bagian<fake::DataKasBank>()): the cash drawer and three bank
// accounts with a month of movements up to the day the sample starts, and
// the transfers between them. Tests may change them.
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace fake {

struct AkunKasSampel {
    int id = 0;
    bool tunai = false;
    QString nama;
    QString cabang;
    qint64 saldoAwal = 0; // before the first movement
};

struct MutasiSampel {
    int id = 0;
    int akunId = 0;
    QDateTime waktu;
    bool masuk = false;
    qint64 jumlah = 0;
    QString keterangan;
    QString jenis;
    std::optional<int> transferId;
};

struct TransferSampel {
    int id = 0;
    int dariId = 0;
    int keId = 0;
    qint64 jumlah = 0;
    qint64 biaya = 0;
    QDate tanggal;
    QString catatan;
    QString oleh;
    QDateTime dicatat;
    bool batal = false;
    QString alasanBatal;
    QString batalOleh;
    QDateTime batalPada;
};

struct DataKasBank {
    QList<AkunKasSampel> akun;
    QList<MutasiSampel> mutasi; // oldest first
    QList<TransferSampel> transfer;
    int idMutasiBerikut = 1;
    int idTransferBerikut = 1;

    // Fills the sample month when there is no account yet.
    void isi();
    const AkunKasSampel* cariAkun(int id) const;
    // The account's balance after every movement so far.
    qint64 saldo(int akunId) const;
    void catat(int akunId, const QDateTime& waktu, bool masuk, qint64 jumlah, const QString& keterangan,
               const QString& jenis, std::optional<int> transferId = std::nullopt);
    Json akunJson(const AkunKasSampel& a) const;
    // Cancels a transfer: its amount and its admin fee go back.
    void batalkanTransfer(TransferSampel& t, const QString& alasan, const QString& oleh,
                          const QDateTime& pada);
};

} // namespace fake
