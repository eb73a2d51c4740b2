#pragma once
// A list's rows of one fixed height, stacked top to bottom at the full
// width. Laying the rows out asks nothing of them but their width hints
// (cached by Qt), and a row is never squeezed while the list's box has not
// yet grown to a new row: adding a row to a long list moves nothing.
#include <QLayout>

#include <vector>

class TumpukBaris : public QLayout {
public:
    explicit TumpukBaris(int tinggiBaris, QWidget* parent = nullptr);
    ~TumpukBaris() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(_item.size()); }
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& r) override;

private:
    QSize ukuran(QSize (QLayoutItem::*hint)() const) const;

    int _tinggi;
    std::vector<QLayoutItem*> _item;
};
