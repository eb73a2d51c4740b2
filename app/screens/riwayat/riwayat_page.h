#pragma once
// The sales-history page.
#include "screens/shell/halaman_sementara.h"

class RiwayatPage : public HalamanSementara {
    Q_OBJECT
public:
    explicit RiwayatPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::riwayat, fokus, parent) {}
};
