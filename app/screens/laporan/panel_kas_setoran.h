#pragma once
// "Kas & Setoran": the period's cash sessions — four figures, then one line
// per session with its opening, expected and counted cash, difference,
// deposit and state.
#include "data/laporan.h"
#include "screens/laporan/model_lap.h"

#include <QWidget>

class CatatKecil;
class KartuKpi;
class LaporanPageState;
class TabelLap;

class PanelKasSetoran : public QWidget {
    Q_OBJECT
public:
    explicit PanelKasSetoran(LaporanPageState* s, QWidget* parent = nullptr);
    // The cells of one session's line.
    static BarisSel sel(const SesiKas& k);

    KartuKpi* kpi(int i) const { return _kpi[i]; }
    TabelLap* tabel() const { return _tabel; }
    CatatKecil* catatan() const { return _catatan; }

private:
    void _segarkan();

    LaporanPageState* _s;
    KartuKpi* _kpi[4];
    ModelLap<SesiKas>* _model;
    TabelLap* _tabel;
    CatatKecil* _catatan;
};
