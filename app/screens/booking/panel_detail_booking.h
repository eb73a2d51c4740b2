#pragma once
// The booking page's right-hand panel while no form is open: the selected
// booking's code, status, day and time, vehicle and customer, complaint and
// note, and for a scheduled booking its status buttons, the reschedule, the
// two-click cancel and the hand-over to a new work order. Its widgets are
// made once and show each booking in place.
#include "data/booking.h"
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class BookingPageState;

class PanelDetailBooking : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailBooking(BookingPageState* s, QWidget* parent = nullptr);
    void segarkan();

private:
    // Runs an action on the booking shown at the click.
    std::function<void()> _padaKini(std::function<void(const BookingRuvo&)> aksi) const;
    QWidget* _buatAtas();
    QWidget* _buatTeks();
    QWidget* _buatTombol();
    void _segarkanTombol();

    BookingPageState* _s;
    Kosong* _kosong = nullptr;
    QWidget* _isi = nullptr;
    Teks* _kode = nullptr;
    Lencana* _lencana = nullptr;
    Teks* _waktu = nullptr;
    QList<SelInfo*> _info;
    Teks* _keluhan = nullptr;
    QWidget* _judulCatatan = nullptr;
    Teks* _catatan = nullptr;
    // A work order of the booking may already be stored (a lost save).
    Teks* _woMungkin = nullptr;
    QWidget* _tombol = nullptr;
    QList<Tbl*> _tombolStatus;
    Tbl* _batal = nullptr;
    std::optional<qint64> _idTampil;
};
