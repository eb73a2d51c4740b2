#pragma once
// A layout that places its items left to right and wraps to a new row when
// the width runs out (the tabs of a panel that has more of them than fit).
#include <QLayout>

#include <vector>

class TataAlir : public QLayout {
public:
    explicit TataAlir(int jarakH = 6, int jarakV = 6, QWidget* parent = nullptr);
    ~TataAlir() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(_item.size()); }
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    int tata(const QRect& r, bool terapkan) const;

    int _jarakH, _jarakV;
    std::vector<QLayoutItem*> _item;
};
