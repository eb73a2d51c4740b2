#pragma once
// The estimates page.
#include "screens/shell/halaman_sementara.h"

class EstimasiPage : public HalamanSementara {
public:
    explicit EstimasiPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::estimasi, fokus, parent) {}
};
