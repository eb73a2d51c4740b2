#pragma once
// The work-order board's list panel: the header with its two sortable
// columns, the rows (ModelDaftarWo painted by DelegasiWo), the empty,
// loading and error texts, and the pager.
#include "screens/shell/panel_daftar.h"

#include <QStyledItemDelegate>

class ModelDaftarWo;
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
    ModelDaftarWo* model() const { return _model; }
    // The pager's info text ("1–25 dari 40", "0 dari 0").
    QString teksPaginasi() const;

private:
    void _segarkan();
    void _pilihanBerubah();

    WoPageState* _s;
    ModelDaftarWo* _model;
    QString _urutTampil; // the sort the header shows
};
