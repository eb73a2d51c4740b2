#pragma once
// The service history's list panel: the header, the day headers and rows
// (ModelRiwayatServis painted by DelegasiRiwayatServis), the loading and
// empty texts and the legend beside the pager; the rest is PanelDaftar.
#include "screens/shell/panel_daftar.h"
#include "widgets/delegasi_hari.h"

class ModelRiwayatServis;
class RiwayatServisPageState;

class DelegasiRiwayatServis : public DelegasiHari {
    Q_OBJECT
public:
    explicit DelegasiRiwayatServis(QObject* parent = nullptr);

protected:
    void lukisBaris(QPainter& p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarRiwayatServis : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarRiwayatServis(RiwayatServisPageState* s, QWidget* parent = nullptr);
    ModelRiwayatServis* model() const;
};
