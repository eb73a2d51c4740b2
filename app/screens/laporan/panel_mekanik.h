#pragma once
// "Kinerja Mekanik": the month's work orders, service revenue, commission
// and work without a mechanic, then one line per mechanic who worked this
// month or the month before.
#include "data/laporan.h"
#include "screens/laporan/model_lap.h"
#include "screens/laporan/panel_kpi_tabel.h"

class PanelMekanik : public PanelKpiTabel {
    Q_OBJECT
public:
    explicit PanelMekanik(LaporanPageState* s, QWidget* parent = nullptr);
    static BarisSel sel(const MekanikLap& m);

protected:
    void segarkan() override;

private:
    ModelLap<MekanikLap>* _model;
};
