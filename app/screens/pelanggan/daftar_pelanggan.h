#pragma once
// The customers page's two list panels, one per mode: the customers and the
// vehicles, each with its column header, its rows (ModelDaftar painted by
// its delegate), the loading and empty texts and what a click selects; the
// rest is PanelDaftar. The page shows the one of the state's mode.
#include "data/pelanggan.h"
#include "screens/shell/panel_daftar.h"

#include <QStyledItemDelegate>

class PelangganPageState;

class DelegasiPelanggan : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DelegasiKendaraan : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarPelanggan : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarPelanggan(PelangganPageState* s, QWidget* parent = nullptr);
    ModelDaftar<PelangganRuvo>* model() const;
};

class DaftarKendaraan : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarKendaraan(PelangganPageState* s, QWidget* parent = nullptr);
    ModelDaftar<KendaraanRuvo>* model() const;
};
