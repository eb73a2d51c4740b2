#pragma once
// The expenses page.
#include "screens/shell/halaman_sementara.h"

class PengeluaranPage : public HalamanSementara {
public:
    explicit PengeluaranPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::pengeluaran, fokus, parent) {}
};
