#pragma once
// The stock page.
#include "screens/shell/halaman_sementara.h"

class StokPage : public HalamanSementara {
    Q_OBJECT
public:
    explicit StokPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::stok, fokus, parent) {}
};
