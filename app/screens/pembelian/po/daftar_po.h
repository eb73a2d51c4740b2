#pragma once
// The purchase-order view's list panel: the column header, the rows
// (ModelDaftar painted by DelegasiPo), the loading and empty texts, and
// beside the pager the count with this page's value; the rest is
// PanelDaftar.
#include "data/pembelian.h"
#include "screens/shell/panel_daftar.h"
#include "widgets/kit_fwd.h"
#include "widgets/kolom_tumbuh.h"

class PoViewState;

class DelegasiPo : public DelegasiKolomTumbuh {
    Q_OBJECT
public:
    explicit DelegasiPo(const PoViewState* s, QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    const PoViewState* _s;
};

class DaftarPo : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarPo(PoViewState* s, QWidget* parent = nullptr);
    ModelDaftar<PoRuvo>* model() const;
    // "12 PO · Nilai halaman ini Rp …"
    Teks* ringkasan() const { return _ringkasan; }

private:
    void _segarkanRingkasan();

    PoViewState* _s;
    Teks* _ringkasan;
};
