#pragma once
// The transfer tab's list: the header, the first 25 transfers of the status
// filter (ModelDaftar painted by DelegasiTransferKas; a cancelled one
// faded, its amount struck through), the texts in their place, no pager.
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/shell/panel_daftar.h"
#include "widgets/kolom_tumbuh.h"

class DelegasiTransferKas : public DelegasiKolomTumbuh {
    Q_OBJECT
public:
    explicit DelegasiTransferKas(QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarTransferKas : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarTransferKas(KasBankPageState* s, QWidget* parent = nullptr);
    ModelDaftar<TransferRuvo>* model() const;
};
