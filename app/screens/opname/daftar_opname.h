#pragma once
// The opname page's list panel: the header, the session rows (ModelDaftar
// painted by DelegasiOpname), the loading and empty texts, the count of
// sessions beside the pager; the rest is PanelDaftar. A click opens the
// session.
#include "data/opname.h"
#include "screens/shell/panel_daftar.h"
#include "widgets/kit_fwd.h"

#include <QStyledItemDelegate>

class OpnamePageState;

class DelegasiOpname : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarOpname : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarOpname(OpnamePageState* s, QWidget* parent = nullptr);
    ModelDaftar<SesiOpnameRuvo>* model() const;

private:
    Teks* _jumlah;
};
