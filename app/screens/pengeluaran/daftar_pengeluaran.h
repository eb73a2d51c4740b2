#pragma once
// The expenses page's list panel: the header, the rows (ModelDaftar painted
// by DelegasiPengeluaran), the loading and empty texts, the footer with the
// count and the filter's sum above the pager; the rest is PanelDaftar.
#include "data/pengeluaran.h"
#include "screens/shell/panel_daftar.h"
#include "widgets/kit_fwd.h"
#include "widgets/kolom_tumbuh.h"

class PengeluaranPageState;

namespace tampilan_pengeluaran {

// "Otomatis sistem" for a system-made expense, else its account's name.
QString dibayarDari(const PengeluaranRuvo& p);

} // namespace tampilan_pengeluaran

class DelegasiPengeluaran : public DelegasiKolomTumbuh {
    Q_OBJECT
public:
    explicit DelegasiPengeluaran(QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarPengeluaran : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarPengeluaran(PengeluaranPageState* s, QWidget* parent = nullptr);
    ModelDaftar<PengeluaranRuvo>* model() const;

private:
    void _segarkanKaki();

    PengeluaranPageState* _s;
    Teks* _jumlah = nullptr;
    Teks* _total = nullptr;
};
