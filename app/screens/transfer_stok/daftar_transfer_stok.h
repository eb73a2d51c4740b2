#pragma once
// The stock-transfer page's list panel: the header, the transfer rows
// (ModelDaftar painted by DelegasiTransferStok), the loading, error and
// empty texts; no pager (the list is always the first 25). Also the status
// badge's colours shared with the detail.
#include "data/transfer_stok.h"
#include "screens/shell/panel_daftar.h"

#include <QColor>
#include <QStyledItemDelegate>

#include <utility>

class TransferStokPageState;

namespace tampilan_transfer {

// Fill and text colour of a status badge: amber sent, green received, grey cancelled.
std::pair<QColor, QColor> warnaStatus(StatusTransfer s);

} // namespace tampilan_transfer

class DelegasiTransferStok : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarTransferStok : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarTransferStok(TransferStokPageState* s, QWidget* parent = nullptr);
    ModelDaftar<TransferStokRuvo>* model() const;
};
