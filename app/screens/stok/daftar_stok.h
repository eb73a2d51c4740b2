#pragma once
// The stock page's three list panels (parts, services, packages): each the
// shared list panel with its column header, its painted rows, the loading
// and empty texts, and a click that selects. Rows are 26 high, their texts
// on one line; a row of an inactive record is drawn at 45 %.
#include "screens/shell/panel_daftar.h"

#include <QStyledItemDelegate>

class StokPageState;

// The rows of one tab: a painter per row type, rows of one height; a text
// cut in a cell shows its whole text as the tooltip (tip_sel).
class DelegasiStok : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Lukis = void (*)(QPainter&, const QStyleOptionViewItem&, const QModelIndex&);
    explicit DelegasiStok(Lukis lukis, QObject* parent = nullptr) : QStyledItemDelegate(parent), _lukis(lukis) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    Lukis _lukis;
};

class DaftarStok : public PanelDaftar {
    Q_OBJECT
public:
    static DaftarStok* part(StokPageState* s);
    static DaftarStok* jasa(StokPageState* s);
    static DaftarStok* paket(StokPageState* s);

private:
    using PanelDaftar::PanelDaftar;
    static DaftarStok* buat(StokPageState* s, DaftarBerhalaman* daftar, ModelDaftarDasar* model,
                            QWidget* kepala, QAbstractItemDelegate* delegasi, const QString& nama);
};
