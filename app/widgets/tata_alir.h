#pragma once
// A layout that places its items left to right and wraps to a new row when
// the width runs out (the tabs of a panel that has more of them than fit).
#include "widgets/tata_butir.h"

class TataAlir : public TataButir {
    Q_OBJECT
public:
    explicit TataAlir(int jarakH = 6, int jarakV = 6, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    int tata(const QRect& r, bool terapkan) const;

    int _jarakH, _jarakV;
};
