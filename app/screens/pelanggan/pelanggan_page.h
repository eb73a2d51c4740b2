#pragma once
// The customers page.
#include "screens/shell/halaman_sementara.h"

class PelangganPage : public HalamanSementara {
public:
    explicit PelangganPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::pelanggan, fokus, parent) {}
};
