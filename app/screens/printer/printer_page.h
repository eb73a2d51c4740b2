#pragma once
// The print-settings page.
#include "screens/shell/halaman_sementara.h"

class PrinterPage : public HalamanSementara {
public:
    explicit PrinterPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::pengaturan, fokus, parent) {}
};
