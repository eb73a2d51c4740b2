#pragma once
// Small pieces shared by the columns of the printer settings page: its
// colours, the swap of a scrolling column's content that keeps the scroll
// position, and a fixed-width text line.
#include "widgets/kit.h"
#include "widgets/kit_fwd.h"

#include "theme/warna_tetap.h"

#include <QColor>

namespace warna_printer {
inline const QColor hijau = QColor::fromRgba(warna::hijau636);
inline const QColor kuning = QColor::fromRgba(warna::jingga510);
inline const QColor kuningTua = QColor::fromRgba(warna::jingga670);
inline const QColor garis = QColor::fromRgba(warna::abu95);
inline const QColor latarKolom = QColor::fromRgba(warna::abu25);
inline const QColor latarPratinjau = QColor::fromRgba(warna::abu75);
inline const QColor kertasDm = QColor::fromRgba(warna::pasir30);
inline const QColor lubang = QColor::fromRgba(warna::abu150);
inline const QColor tinta = QColor::fromRgba(warna::teks);
inline const QColor abu = QColor::fromRgba(warna::sekunder);
inline const QColor pitaKelompok = QColor::fromRgba(warna::pasir70);
} // namespace warna_printer

namespace bantu_printer {

// Puts baru in place of the area's content (deleted later: it may be the
// sender of the change) and keeps the vertical scroll position.
void gantiIsi(QScrollArea* area, QWidget* baru);
// A scroll area without a frame over a plain ground.
QScrollArea* areaGulir(QWidget* parent);
// A 1 px line, vertical or horizontal.
QWidget* garis(bool tegak, QColor warna = warna_printer::garis);

} // namespace bantu_printer
