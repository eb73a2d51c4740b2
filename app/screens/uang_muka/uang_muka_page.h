#pragma once
// The customer-deposit page.
#include "screens/shell/halaman_sementara.h"

class UangMukaPage : public HalamanSementara {
    Q_OBJECT
public:
    explicit UangMukaPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::uangMuka, fokus, parent) {}
};
