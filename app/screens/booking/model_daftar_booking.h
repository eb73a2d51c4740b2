#pragma once
// The booking page's rows as a list model over the page state, in the
// service's order; replaced as a whole on every load. Also the status
// colours shared by the row badge and the detail badge.
#include "data/booking.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>

#include <utility>

class BookingPageState;

namespace tampilan_booking {

// Fill and text colour of a status badge.
std::pair<QColor, QColor> warnaStatus(StatusBooking s);

} // namespace tampilan_booking

class ModelDaftarBooking : public QAbstractListModel {
    Q_OBJECT
public:
    enum Peran { PeranId = Qt::UserRole + 1, PeranDipilih };

    explicit ModelDaftarBooking(BookingPageState* state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the code; PeranId: the id; PeranDipilih: selected while no form is open.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const BookingRuvo& booking(int baris) const { return _baris.at(baris); }
    // The row of a booking, or -1.
    int barisDari(qint64 id) const;

private:
    void _segarkan();
    void _pilihanBerubah();

    BookingPageState* _state;
    QList<BookingRuvo> _baris;
};
