#pragma once
// The booking page's list panel: the column header, the rows
// (ModelDaftarBooking painted by DelegasiBooking), the loading, error and
// empty texts, and the pager.
#include "screens/shell/panel_daftar.h"

#include <QStyledItemDelegate>

class BookingPageState;
class ModelDaftarBooking;

class DelegasiBooking : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegasiBooking(BookingPageState* s, QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    BookingPageState* _s;
};

class DaftarBooking : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarBooking(BookingPageState* s, QWidget* parent = nullptr);
    ModelDaftarBooking* model() const { return _model; }

private:
    void _segarkan();
    void _pilihanBerubah();

    BookingPageState* _s;
    ModelDaftarBooking* _model;
};
