#pragma once
// The pieces the purchase order's small money dialogs (supplier discount,
// refund) share: title, grey description, the rupiah amount field, the red
// message line, the footer, and opening the box over the window (Esc
// closes it unless a request runs, the barrier never does).
#include "widgets/isian.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QString>

#include <functional>

namespace isi_dialog_po {

Teks* judul(const QString& teks);
Paragraf* keterangan(const QString& teks);
// Digits only, right-aligned, monospace bold, "Rp" before it; Enter runs
// saatKirim when given.
Isian* isianRupiah(AksiTeks saatUbah, AksiTeks saatKirim = {});
// Its parameters for a redraw showing teks.
Isian::Param paramRupiah(const QString& teks, AksiTeks saatUbah, AksiTeks saatKirim = {});
// Hidden while empty.
Paragraf* teksGalat();
void aturGalat(Paragraf* p, const QString& teks);
// The two buttons at the right.
QWidget* kaki(Tbl* batal, Tbl* simpan);
// Shows isi in a box `lebar` wide; true only when it answered true.
QCoro::Task<bool> buka(QWidget* konteks, QWidget* isi, int lebar, std::function<bool()> bolehTutup);

} // namespace isi_dialog_po
