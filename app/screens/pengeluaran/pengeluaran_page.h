#pragma once
// The expenses page.
#include "screens/shell/halaman_sementara.h"

class PengeluaranPage : public HalamanSementara {
    Q_OBJECT
public:
    explicit PengeluaranPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::pengeluaran, fokus, parent) {}
};
