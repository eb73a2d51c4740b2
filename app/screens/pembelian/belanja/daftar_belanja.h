#pragma once
// The direct-purchase view's list panel: the column header, the rows
// (ModelDaftar painted by DelegasiBelanja), the loading and empty texts,
// and beside the pager the count with the posted amount of the list's
// answer; the rest is PanelDaftar.
#include "data/belanja.h"
#include "screens/shell/panel_daftar.h"
#include "widgets/kit_fwd.h"
#include "widgets/kolom_tumbuh.h"

class BelanjaViewState;

class DelegasiBelanja : public DelegasiKolomTumbuh {
    Q_OBJECT
public:
    explicit DelegasiBelanja(QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarBelanja : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarBelanja(BelanjaViewState* s, QWidget* parent = nullptr);
    ModelDaftar<BelanjaRuvo>* model() const;
    // "12 catatan" and "Diposting Rp …".
    Teks* jumlah() const { return _jumlah; }
    Teks* nilai() const { return _nilai; }

private:
    void _segarkanRingkasan();

    BelanjaViewState* _s;
    Teks* _jumlah;
    Teks* _nilai;
};
