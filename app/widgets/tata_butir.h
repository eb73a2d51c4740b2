#pragma once
// The item list the kit's own layouts keep: adding, counting, reading and
// taking items; the layouts themselves only place them.
#include <QLayout>

#include <vector>

class TataButir : public QLayout {
    Q_OBJECT
public:
    using QLayout::QLayout;
    ~TataButir() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(_item.size()); }
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;

protected:
    std::vector<QLayoutItem*> _item;
};
