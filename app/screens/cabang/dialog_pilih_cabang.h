#pragma once
// The chooser of the active branch.
#include "data/cabang.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <optional>

namespace dialog_pilih_cabang {

// Loads the branches, lets the user choose one and switches to it; the new
// list after a switch, none when the dialog was closed without one.
QCoro::Task<std::optional<DaftarCabang>> tampilkanPilihCabang(QWidget* konteks);

// The dialog's text for a failed load or switch.
QString pesanGalat(std::exception_ptr e);

} // namespace dialog_pilih_cabang
