#pragma once
// The line-discount dialog of the item editor: a percentage or a rupiah
// amount for one line, previewed, checked against the line's value, or the
// discount removed. It talks to no service.
#include "data/ubah_item_wo.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace dialog_diskon_baris {

// The chosen discount (value 0 and no kind: none), or none when dismissed
// (Esc, a click outside, "Batal").
QCoro::Task<std::optional<diskon_baris::Diskon>> tampilkanDialogDiskonBaris(QWidget* konteks, QString nama,
                                                                            qint64 nilaiBaris,
                                                                            std::optional<QString> tipeAwal,
                                                                            double nilaiAwal);

} // namespace dialog_diskon_baris
