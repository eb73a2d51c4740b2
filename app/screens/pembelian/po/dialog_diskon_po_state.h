#pragma once
// The supplier-discount dialog without its widgets: the amount (grouped as
// shown), the reason, the refusal or failure text, and the request that
// records the discount against the order's debt.
#include "screens/pembelian/po/isi_koreksi_po_state.h"

class IsiDiskonPoState : public IsiKoreksiPoState {
    Q_OBJECT
public:
    // `kirim`: how the request goes (kirim_koreksi_po); empty: through the dialog's own runner.
    explicit IsiDiskonPoState(DetailPo po, kirim_koreksi_po::Kirim kirim = {}, QObject* parent = nullptr);

    // Checks, then sends; true when the dialog closes: once the discount is
    // recorded (tercatat()) or its answer was lost. False for a refusal or
    // failure (the text in galat()) and while one runs.
    QCoro::Task<bool> simpan();
};
