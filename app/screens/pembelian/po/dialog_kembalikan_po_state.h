#pragma once
// The refund dialog without its widgets: the payment refunded (at first
// the first refundable one), the amount (empty: all that is refundable),
// the accounts the money goes back into with the chosen one (the first
// cash account, else the first), the reason, the refusal or failure text,
// and the request that records the refund.
#include "screens/pembelian/po/isi_koreksi_po_state.h"

#include <QList>

#include <optional>

class IsiKembalikanPoState : public IsiKoreksiPoState {
    Q_OBJECT
public:
    // `kirim`: how the request goes (kirim_koreksi_po); empty: through the dialog's own runner.
    explicit IsiKembalikanPoState(DetailPo po, kirim_koreksi_po::Kirim kirim = {}, QObject* parent = nullptr);

    // The payments that can be refunded, in the order's order.
    const QList<BayarPo>& bisa() const { return _bisa; }
    std::optional<qint64> pilihId() const { return _pilihId; }
    // The payment being refunded; null when none can be.
    const BayarPo* p() const;
    qint64 dapatKembali() const;
    // What the amount field shows: jumlah() as typed, grouped; when empty
    // the whole refundable amount.
    QString jumlahTampil() const;
    // None while loading; empty when there is none or the load failed.
    const std::optional<QList<AkunDana>>& akun() const { return _akun; }
    std::optional<qint64> akunId() const { return _akunId; }

    QCoro::Task<void> muatAkun();
    // Another payment: the amount goes back to its whole refundable amount.
    void aturPilih(qint64 id);
    void aturAkun(qint64 id);
    // Checks, then sends; true when the dialog closes: once the refund is
    // recorded (tercatat()) or its answer was lost.
    QCoro::Task<bool> simpan();

private:
    QList<BayarPo> _bisa;
    std::optional<qint64> _pilihId;
    std::optional<QList<AkunDana>> _akun;
    std::optional<qint64> _akunId;
};
