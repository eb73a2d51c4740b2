#pragma once
// The mixed-payment dialog: the amount left split over up to five rows,
// each with its own method and what that method needs. The rows must add
// up exactly before they can be applied; the dialog works on copies and
// sends nothing.
#include "data/kasir.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>

#include <optional>

namespace dialog_campuran {

struct Masukan {
    bool adaPelanggan = false;
    std::optional<QList<BarisBayar>> baris;  // applied before; none the first time
    QList<AkunBank> akun{};
    QList<MesinEdc> mesin{};
    QList<MetodeBayar> metode{};  // the shop's enabled methods, in order
    qint64 jumlah = 0;          // the amount left after the deposit
};

// The applied rows, or none when closed without applying.
QCoro::Task<std::optional<QList<BarisBayar>>> tampilkanDialogCampuran(QWidget* konteks, Masukan m);

} // namespace dialog_campuran
