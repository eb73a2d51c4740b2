#pragma once
// A list's rows of one fixed height (a row with a taller fixed height of
// its own keeps it), stacked top to bottom at the full
// width. Laying the rows out asks nothing of them but their width hints
// (cached by Qt), and a row is never squeezed while the list's box has not
// yet grown to a new row: adding a row to a long list moves nothing.
#include "widgets/tata_butir.h"

class TumpukBaris : public TataButir {
    Q_OBJECT
public:
    explicit TumpukBaris(int tinggiBaris, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& r) override;
    // Puts these widgets' rows in this order, ahead of any others; rows
    // already in place keep their widgets, the ones between only move.
    void urutkan(const std::vector<QWidget*>& urutan);

private:
    QSize ukuran(QSize (QLayoutItem::*hint)() const) const;
    int tinggiDari(QLayoutItem* it) const;

    int _tinggi;
};
