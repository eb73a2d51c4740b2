#pragma once
// The refund dialog without its widgets: the payment refunded (at first
// the first refundable one), the amount (empty: all that is refundable),
// the accounts the money goes back into with the chosen one (the first
// cash account, else the first), the reason, the refusal or failure text,
// and the request that records the refund.
#include "data/pembelian.h"
#include "screens/pembelian/po/kirim_koreksi_state.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class IsiKembalikanPoState : public QObject {
    Q_OBJECT
public:
    // `kirim`: how the request goes (kirim_koreksi_po); empty: straight.
    explicit IsiKembalikanPoState(DetailPo po, kirim_koreksi_po::Kirim kirim = {}, QObject* parent = nullptr);

    const DetailPo& po() const { return _po; }
    // The payments that can be refunded, in the order's order.
    const QList<BayarPo>& bisa() const { return _bisa; }
    std::optional<qint64> pilihId() const { return _pilihId; }
    // The payment being refunded; null when none can be.
    const BayarPo* p() const;
    qint64 dapatKembali() const;
    // The amount as typed, grouped; "" for the whole refundable amount.
    const QString& jumlah() const { return _jumlah; }
    // What the amount field shows.
    QString jumlahTampil() const;
    // None while loading; empty when there is none or the load failed.
    const std::optional<QList<AkunDana>>& akun() const { return _akun; }
    std::optional<qint64> akunId() const { return _akunId; }
    const QString& alasan() const { return _alasan; }
    const QString& galat() const { return _galat; }
    bool sibuk() const { return _sibuk; }
    // The refund was recorded.
    bool tercatat() const { return _tercatat; }

    QCoro::Task<void> muatAkun();
    // Another payment: the amount goes back to its whole refundable amount.
    void aturPilih(qint64 id);
    void aturJumlah(const QString& teks);
    void aturAkun(qint64 id);
    void aturAlasan(const QString& teks);
    // Checks, then sends; true when the dialog closes: once the refund is
    // recorded (tercatat()) or its answer was lost.
    QCoro::Task<bool> simpan();

Q_SIGNALS:
    void berubah();

private:
    DetailPo _po;
    kirim_koreksi_po::Kirim _kirim;
    QList<BayarPo> _bisa;
    std::optional<qint64> _pilihId;
    std::optional<QList<AkunDana>> _akun;
    std::optional<qint64> _akunId;
    QString _jumlah;
    QString _alasan;
    QString _galat;
    bool _sibuk = false;
    bool _tercatat = false;
};
