#pragma once
// The work-order board's list panel: the header with its two sortable
// columns, the rows (ModelDaftar painted by DelegasiWo), the loading and
// empty texts; the rest is PanelDaftar.
#include "data/work_order.h"
#include "screens/shell/panel_daftar.h"

#include <QStyledItemDelegate>

class WoPageState;

class DelegasiWo : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarWo : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarWo(WoPageState* s, QWidget* parent = nullptr);
    ModelDaftar<WoRuvo>* model() const;
    // The pager's info text ("1–25 dari 40", "0 dari 0").
    QString teksPaginasi() const;

private:
    void _segarkanKepala();

    WoPageState* _s;
    QString _urutTampil; // the sort the header shows
};
