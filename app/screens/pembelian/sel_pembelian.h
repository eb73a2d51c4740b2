#pragma once
// The small table cells of the purchasing page that the order's detail, its
// form and the goods receipt share: a table header of small grey titles, a
// part's name over its code line, and a percent written the Indonesian way.
#include "data/form_po.h"
#include "widgets/grid.h"
#include "widgets/kit_fwd.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace pembelian_page {

// The titles laid out by the columns with a gap of 6: light grey, small,
// semi-bold and spaced; the first left-aligned, the others right-aligned.
QWidget* kepalaKecil(const std::vector<Kol>& kolom, const QStringList& judul);
// A part's name over its meta line (monospace, in that colour), each on one
// line cut with an ellipsis and shown whole in its tooltip when cut (set
// their texts with Teks::aturTeks). The name is child "nama", the meta "meta"; beside the meta,
// a figure (its stock) is child "metaAngka", hidden until used: a line too
// short for both takes from each alike.
QWidget* namaMeta(const QString& nama, const QString& meta, const QColor& warna);
// A small section title: faint, semi-bold and spaced.
Teks* judulKecil(const QString& teks, Qt::Alignment rata = Qt::AlignLeft);

} // namespace pembelian_page
