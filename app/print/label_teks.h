#pragma once
// The texts of a label: laid out for the painter's device in dots, lines
// 1.05 times the size apart, cut with "…" past their last line.
//
//   TeksLabel t = label_cetak::teksLabel(p, nama, Qt::AlignHCenter, 0.4 * h, w - 2 * m, {.maksBaris = 2});
//   t.lukis(p, QPointF((w - t.lebar()) / 2, y));
#include <QColor>
#include <QPointF>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

// How a text is set.
struct GayaTeksLabel {
    int berat = 700;
    QString keluarga = QStringLiteral("IBM Plex Sans");
    double jarakHuruf = 0;
    int maksBaris = 1;
    QColor warna = Qt::black;
};

// One laid-out text: its lines aligned within the longest one.
class TeksLabel {
public:
    TeksLabel(QPainter& p, const QString& teks, Qt::Alignment rata, double ukuran, double lebarMaks,
              const GayaTeksLabel& gaya);
    ~TeksLabel();
    TeksLabel(TeksLabel&&) noexcept;
    TeksLabel& operator=(TeksLabel&&) noexcept;

    double lebar() const { return _lebar; }
    double tinggi() const { return _tinggi; }
    double ukuran() const { return _ukuran; }
    // Paints with the block's top-left corner at `kiriAtas`.
    void lukis(QPainter& p, QPointF kiriAtas) const;

private:
    std::unique_ptr<QTextLayout> _tata;
    QColor _warna;
    double _lebar = 0;
    double _tinggi = 0;
    double _ukuran = 0;
    int _baris = 0;
};

namespace label_cetak {

// A text in at most `maksBaris` lines within the width.
TeksLabel teksLabel(QPainter& p, const QString& teks, Qt::Alignment rata, double ukuran, double lebarMaks,
                const GayaTeksLabel& gaya = {});

// One line of IBM Plex Sans (extra-bold unless said) that shrinks by 1 from
// `ukuran` while it is wider than `lebarMaks` and larger than 6.
TeksLabel teksMuatLabel(QPainter& p, const QString& teks, double ukuran, double lebarMaks, int berat = 800,
                    QColor warna = Qt::black);

} // namespace label_cetak
