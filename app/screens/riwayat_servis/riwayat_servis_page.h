#pragma once
// The service-history page.
#include "screens/shell/halaman_sementara.h"

class RiwayatServisPage : public HalamanSementara {
public:
    explicit RiwayatServisPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::riwayatServis, fokus, parent) {}
};
