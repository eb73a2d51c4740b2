#pragma once
// The deposits page's list panel: the header, the rows (ModelDaftar painted
// by DelegasiDp), the loading and empty texts and the count beside the
// pager; the rest is PanelDaftar. Also the status badge's colours, which the
// detail shares.
#include "data/uang_muka.h"
#include "screens/shell/panel_daftar.h"
#include "widgets/kit_fwd.h"
#include "widgets/kolom_tumbuh.h"

#include <QColor>

#include <utility>

class UangMukaPageState;

namespace tampilan_dp {

// Fill and text colour of a state's badge: blue held, green used, grey refunded.
std::pair<QColor, QColor> warnaStatus(StatusDp status);

} // namespace tampilan_dp

class DelegasiDp : public DelegasiKolomTumbuh {
    Q_OBJECT
public:
    explicit DelegasiDp(QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarUangMuka : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarUangMuka(UangMukaPageState* s, QWidget* parent = nullptr);
    ModelDaftar<DpRuvo>* model() const;

private:
    DaftarUangMuka(UangMukaPageState* s, Teks* jumlah, QWidget* parent);

    UangMukaPageState* _s;
    Teks* _jumlah;
};
