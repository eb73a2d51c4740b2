#pragma once
// The purchasing page.
#include "screens/shell/halaman_sementara.h"

class PembelianPage : public HalamanSementara {
    Q_OBJECT
public:
    explicit PembelianPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::pembelian, fokus, parent) {}
};
