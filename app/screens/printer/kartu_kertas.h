#pragma once
// The two small painters of the printer settings page: the paper icon of
// the paper cards (a sheet, or a continuous form with perforated sides) and
// the strip of sprocket holes beside the dot-matrix preview; and the paper
// card itself.
#include "data/aturan_printer.h"
#include "widgets/sorot.h"

#include <QColor>
#include <QSizeF>

class QPainter;

struct IkonKertas {
    QColor warna;
    bool dm = false;

    void paint(QPainter& p, QSizeF ukuran) const;
    bool shouldRepaint(const IkonKertas& lama) const { return lama.warna != warna || lama.dm != dm; }
};

struct LubangKertas {
    void paint(QPainter& p, QSizeF ukuran) const;
};

// A widget that paints one of the painters over its whole area.
class GambarIkonKertas : public QWidget {
    Q_OBJECT
public:
    GambarIkonKertas(IkonKertas ikon, QSize ukuran, QWidget* parent = nullptr);
    const IkonKertas& ikon() const { return _ikon; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    IkonKertas _ikon;
};

class StripLubang : public QWidget {
    Q_OBJECT
public:
    explicit StripLubang(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

// One paper card: the icon standing in a 46 px box, the label and the note.
// Selected: accent border and fill; a card the chosen printer does not list
// is drawn faded but stays clickable.
class KartuKertas : public Sorot {
    Q_OBJECT
public:
    KartuKertas(const printer_page::PilihanKertas& kertas, bool dipilih, bool didukung, Aksi saatTekan,
                QWidget* parent = nullptr);
    bool dipilih() const { return _dipilih; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool _dipilih;
};
