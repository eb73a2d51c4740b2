#pragma once
// The estimate page's list panel: the header, the rows (ModelDaftar painted
// by DelegasiEstimasi), the loading and empty texts; the rest is PanelDaftar. Also the status badge's text and colours shared with the detail.
#include "data/estimasi.h"
#include "screens/shell/panel_daftar.h"
#include "widgets/kolom_tumbuh.h"

#include <QColor>

#include <utility>

class EstimasiPageState;

namespace tampilan_estimasi {

// "Kedaluwarsa" for an expired estimate, else its status label.
QString labelStatus(const EstimasiRuvo& e);
// Fill and text colour of the status badge (an expired one is red).
std::pair<QColor, QColor> warnaStatus(const EstimasiRuvo& e);

} // namespace tampilan_estimasi

class DelegasiEstimasi : public DelegasiKolomTumbuh {
    Q_OBJECT
public:
    explicit DelegasiEstimasi(QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarEstimasi : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarEstimasi(EstimasiPageState* s, QWidget* parent = nullptr);
    ModelDaftar<EstimasiRuvo>* model() const;
};
