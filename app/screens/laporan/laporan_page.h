#pragma once
// The reports page.
#include "screens/shell/halaman_sementara.h"

class LaporanPage : public HalamanSementara {
    Q_OBJECT
public:
    explicit LaporanPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::laporan, fokus, parent) {}
};
