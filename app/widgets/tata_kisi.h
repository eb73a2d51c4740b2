#pragma once
// Buttons in rows of equal columns: as many columns (up to a most) as the
// widest item leaves room for, the items spread evenly over the rows (four
// items in three columns' room as two rows of two), so that no label is cut
// when the width runs short.
#include "widgets/tata_butir.h"

class TataKisi : public TataButir {
    Q_OBJECT
public:
    TataKisi(int maksKolom, int jarak, QWidget* parent = nullptr);

    // The columns at this width.
    int kolomUntuk(int lebar) const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    std::vector<QLayoutItem*> tampil() const;
    int tata(const QRect& r, bool terapkan) const;

    int _maks, _jarak;
};
