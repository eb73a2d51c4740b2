#pragma once
// The bookings page.
#include "screens/shell/halaman_sementara.h"

class BookingPage : public HalamanSementara {
public:
    explicit BookingPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::booking, fokus, parent) {}
};
