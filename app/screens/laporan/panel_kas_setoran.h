#pragma once
// "Kas & Setoran": the period's cash sessions — four figures, then one line
// per session with its opening, expected and counted cash, difference,
// deposit and state.
#include "data/laporan.h"
#include "screens/laporan/model_lap.h"
#include "screens/laporan/panel_kpi_tabel.h"

class PanelKasSetoran : public PanelKpiTabel {
    Q_OBJECT
public:
    explicit PanelKasSetoran(LaporanPageState* s, QWidget* parent = nullptr);
    // The cells of one session's line.
    static BarisSel sel(const SesiKas& k);

protected:
    void segarkan() override;

private:
    ModelLap<SesiKas>* _model;
};
