#pragma once
// The stock-transfer page.
#include "screens/shell/halaman_sementara.h"

class TransferStokPage : public HalamanSementara {
    Q_OBJECT
public:
    explicit TransferStokPage(FokusHalaman* fokus, QWidget* parent = nullptr)
        : HalamanSementara(Menu::transferStok, fokus, parent) {}
};
