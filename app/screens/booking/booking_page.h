#pragma once
// The booking page: the status tabs with their counts and two figures, the
// search, the date range and the new-booking button, the list with its pager
// on the left and the selected booking's detail (or the booking form) on the
// right, and the status bar. The page lays out its parts and maps the keys;
// what it holds and does is BookingPageState.
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <chrono>

class BarTab;
class BookingPageState;
class DaftarBooking;
class PanelDetailBooking;
class PanelFormBooking;

class BookingPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
        std::chrono::milliseconds tundaPlat{300};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit BookingPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    BookingPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    BookingPageState* state() const { return _s; }
    DaftarBooking* daftar() const { return _daftar; }
    PanelDetailBooking* detail() const { return _detail; }
    PanelFormBooking* form() const { return _form; }

private:
    void _segarkanTab();
    Segmen<QString>* _segmenRentang();
    void _segarkanAtas();
    void _segarkanKanan();

    BookingPageState* _s;
    Segmen<QString>* _rentang = nullptr;
    BarTab* _tab = nullptr;
    DaftarBooking* _daftar = nullptr;
    DetailAtauForm* _kanan = nullptr;
    PanelDetailBooking* _detail = nullptr;
    PanelFormBooking* _form = nullptr;
};
