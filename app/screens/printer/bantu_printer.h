#pragma once
// Small pieces shared by the columns of the printer settings page: its
// colours, the swap of a scrolling column's content that keeps the scroll
// position, and a fixed-width text line.
#include "widgets/kit.h"

#include <QColor>

class QScrollArea;
class QWidget;

namespace warna_printer {
inline const QColor hijau = QColor::fromRgba(0xFF22995A);
inline const QColor kuning = QColor::fromRgba(0xFFD9A520);
inline const QColor kuningTua = QColor::fromRgba(0xFFA86A00);
inline const QColor garis = QColor::fromRgba(0xFFE3E6EA);
inline const QColor latarKolom = QColor::fromRgba(0xFFF7F8FA);
inline const QColor latarPratinjau = QColor::fromRgba(0xFFE9EBEE);
inline const QColor kertasDm = QColor::fromRgba(0xFFFBFAF3);
inline const QColor lubang = QColor::fromRgba(0xFFD5D8DD);
inline const QColor tinta = QColor::fromRgba(0xFF1C1E22);
inline const QColor abu = QColor::fromRgba(0xFF6B717B);
inline const QColor pitaKelompok = QColor::fromRgba(0xFFF1EEE9);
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
