#pragma once
// The work-order board.
#include "screens/shell/halaman_sementara.h"

class WoPage : public HalamanSementara {
public:
    explicit WoPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::workOrder, fokus, parent) {}
};
