#pragma once
// The cashier page.
#include "screens/shell/halaman_sementara.h"

class KasirPage : public HalamanSementara {
public:
    explicit KasirPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::kasir, fokus, parent) {}
};
