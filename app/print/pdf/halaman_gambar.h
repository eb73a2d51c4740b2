#pragma once
// A PDF whose every page is one picture filling it: the pages of labels.
// Each picture is held once however many pages show it, in grey, without
// loss and without smoothing; the page size is written exactly (Qt's own
// writer rounds it to whole points, a visible error on a 40 × 30 mm label).
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>

namespace pdf {

// Pages of `ukuran` points; page i shows gambar[halaman[i]].
QByteArray halamanGambar(const QList<QImage>& gambar, const QList<int>& halaman, QSizeF ukuran);

} // namespace pdf
