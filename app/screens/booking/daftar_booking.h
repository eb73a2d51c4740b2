#pragma once
// The booking page's list panel: the column header, the rows (ModelDaftar
// painted by DelegasiBooking), the loading and empty texts; the rest is
// PanelDaftar.
#include "data/booking.h"
#include "screens/shell/panel_daftar.h"

#include <QStyledItemDelegate>

class BookingPageState;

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
    ModelDaftar<BookingRuvo>* model() const;
};
