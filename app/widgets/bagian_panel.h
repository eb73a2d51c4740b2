#pragma once
// Parts of the detail panels' scrolling bodies: a section title with a line
// above it, a label-and-amount row of a totals box, and a column that a
// pool of rows fills (widgets/pool_baris.h).
#include "widgets/kit.h"
#include "widgets/kit_fwd.h"

#include <QString>

namespace bagian_panel {

// A section's title text: small, bold, grey, spaced out ("PEMBAYARAN").
Teks* teksJudul(const QString& teks);
// A section title with an optional element at its right end and a line above.
QWidget* judul(Teks* teks, QWidget* kanan = nullptr);
// A label and its amount, added to `tata`; returns the amount (and, into
// `labelKeluar`, the label). The row is the amount's parent widget.
Teks* barisNilai(QVBoxLayout* tata, const QString& label, const kit::Gaya& gayaNilai,
                 Teks** labelKeluar = nullptr);
// A column for pooled rows, made into `w`: the rows go before its last
// (empty) item.
QVBoxLayout* wadah(QWidget*& w, int jarak);

} // namespace bagian_panel
