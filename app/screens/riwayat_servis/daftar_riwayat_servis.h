#pragma once
// The service history's list panel: the header, the day headers and rows
// (ModelRiwayatServis painted by DelegasiRiwayatServis), the empty, loading
// and error texts, and the pager.
#include "screens/shell/panel_daftar.h"

#include <QStyledItemDelegate>

class ModelRiwayatServis;
class RiwayatServisPageState;

class DelegasiRiwayatServis : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarRiwayatServis : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarRiwayatServis(RiwayatServisPageState* s, QWidget* parent = nullptr);
    ModelRiwayatServis* model() const { return _model; }

private:
    void _segarkan();
    void _pilihanBerubah();

    RiwayatServisPageState* _s;
    ModelRiwayatServis* _model;
    QWidget* _titik;
};
