#pragma once
// The stock page.
#include "screens/shell/halaman_sementara.h"

class StokPage : public HalamanSementara {
public:
    explicit StokPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::stok, fokus, parent) {}
};
