#pragma once
// The stock-opname page.
#include "screens/shell/halaman_sementara.h"

class OpnamePage : public HalamanSementara {
    Q_OBJECT
public:
    explicit OpnamePage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::opname, fokus, parent) {}
};
