#pragma once
// The booking page's list panel: the column header, the rows
// (ModelDaftarBooking painted by DelegasiBooking), the loading, error and
// empty texts, and the pager.
#include <QStyledItemDelegate>
#include <QWidget>

class BookingPageState;
class ModelDaftarBooking;
class Paginasi;
class QListView;
class QStackedLayout;
class Teks;

class DelegasiBooking : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegasiBooking(BookingPageState* s, QObject* parent = nullptr);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    BookingPageState* _s;
};

class DaftarBooking : public QWidget {
    Q_OBJECT
public:
    explicit DaftarBooking(BookingPageState* s, QWidget* parent = nullptr);
    QListView* tampilan() const { return _tampilan; }
    ModelDaftarBooking* model() const { return _model; }
    Paginasi* paginasi() const { return _paginasi; }
    // The text shown in place of the rows ("" while rows show).
    QString teksKosong() const;

private:
    void _segarkan();
    void _pilihanBerubah();

    BookingPageState* _s;
    QStackedLayout* _tumpuk;
    Teks* _kosong;
    QListView* _tampilan;
    ModelDaftarBooking* _model;
    Paginasi* _paginasi;
};
