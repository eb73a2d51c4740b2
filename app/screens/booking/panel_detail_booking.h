#pragma once
// The booking page's right-hand panel while no form is open: the selected
// booking's code, status, day and time, vehicle and customer, complaint and
// note, and for a scheduled booking its status buttons, the reschedule, the
// two-click cancel and the hand-over to a new work order.
#include "data/booking.h"

#include <QWidget>

class BookingPageState;
class QVBoxLayout;

class PanelDetailBooking : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailBooking(BookingPageState* s, QWidget* parent = nullptr);
    void segarkan();

private:
    QWidget* _bangun(const BookingRuvo& b);
    QWidget* _tombol(const BookingRuvo& b);

    BookingPageState* _s;
    QVBoxLayout* _tata;
    QWidget* _isi = nullptr;
};
