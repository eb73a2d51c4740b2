#pragma once
// A note line that is not in the catalog, as typed in the manual-item
// dialog: checked and made into a manual line (no stock, no automatic
// discount).
#include "data/kasir.h"

#include <QString>

#include <optional>

namespace kasir {

struct IsianItemManual {
    bool jasa = true;
    QString nama;
    QString jumlah = QStringLiteral("1");  // as typed
    qint64 harga = 0;   // per unit; per FRT for a service
    qint64 modal = 0;   // purchase price per unit of a part
    qint64 komisi = 0;  // the mechanic's commission of a service
    bool komisiPersen = false;
};

// The line, or the message why it cannot be added.
struct HasilItemManual {
    std::optional<BarisNota> baris;
    QString galat;
};
HasilItemManual barisManual(const IsianItemManual& isi, bool bolehKomisi);

} // namespace kasir
