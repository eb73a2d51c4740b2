#pragma once
// The cash-and-bank page.
#include "screens/shell/halaman_sementara.h"

class KasBankPage : public HalamanSementara {
    Q_OBJECT
public:
    explicit KasBankPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::kasBank, fokus, parent) {}
};
