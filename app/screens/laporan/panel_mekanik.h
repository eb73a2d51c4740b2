#pragma once
// "Kinerja Mekanik": the month's work orders, service revenue, commission
// and work without a mechanic, then one line per mechanic who worked this
// month or the month before.
#include "data/laporan.h"
#include "screens/laporan/model_lap.h"

#include <QWidget>

class CatatKecil;
class KartuKpi;
class LaporanPageState;
class TabelLap;

class PanelMekanik : public QWidget {
    Q_OBJECT
public:
    explicit PanelMekanik(LaporanPageState* s, QWidget* parent = nullptr);
    static BarisSel sel(const MekanikLap& m);

    KartuKpi* kpi(int i) const { return _kpi[i]; }
    TabelLap* tabel() const { return _tabel; }
    CatatKecil* catatan() const { return _catatan; }

private:
    void _segarkan();

    LaporanPageState* _s;
    KartuKpi* _kpi[4];
    ModelLap<MekanikLap>* _model;
    TabelLap* _tabel;
    CatatKecil* _catatan;
};
