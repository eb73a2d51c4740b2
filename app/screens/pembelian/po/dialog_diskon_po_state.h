#pragma once
// The supplier-discount dialog without its widgets: the amount (grouped as
// shown), the reason, the refusal or failure text, and the request that
// records the discount against the order's debt.
#include "data/pembelian.h"
#include "screens/pembelian/po/kirim_koreksi_state.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

class IsiDiskonPoState : public QObject {
    Q_OBJECT
public:
    // `kirim`: how the request goes (kirim_koreksi_po); empty: straight.
    explicit IsiDiskonPoState(DetailPo po, kirim_koreksi_po::Kirim kirim = {}, QObject* parent = nullptr);

    const DetailPo& po() const { return _po; }
    const QString& jumlah() const { return _jumlah; }
    const QString& alasan() const { return _alasan; }
    const QString& galat() const { return _galat; }
    bool sibuk() const { return _sibuk; }
    // The discount was recorded.
    bool tercatat() const { return _tercatat; }

    // Regrouped at once: an emptied field reads 0.
    void aturJumlah(const QString& teks);
    // Kept without a redraw.
    void aturAlasan(const QString& teks);
    // Checks, then sends; true when the dialog closes: once the discount is
    // recorded (tercatat()) or its answer was lost. False for a refusal or
    // failure (the text in galat()) and while one runs.
    QCoro::Task<bool> simpan();

Q_SIGNALS:
    void berubah();

private:
    DetailPo _po;
    kirim_koreksi_po::Kirim _kirim;
    QString _jumlah;
    QString _alasan;
    QString _galat;
    bool _sibuk = false;
    bool _tercatat = false;
};
