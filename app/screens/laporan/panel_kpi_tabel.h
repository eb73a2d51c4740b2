#pragma once
// The frame of a report panel made of four KPI cards over one table card
// with a small note under the table ("Kas & Setoran", "Kinerja Mekanik"):
// built once, refreshed in place when its report's data arrives.
#include "screens/laporan/tabel_lap.h"

#include <QWidget>

class CatatKecil;
class KartuKpi;
class LaporanPageState;
class QAbstractItemModel;

class PanelKpiTabel : public QWidget {
    Q_OBJECT
public:
    KartuKpi* kpi(int i) const { return _kpi[i]; }
    TabelLap* tabel() const { return _tabel; }
    CatatKecil* catatan() const { return _catatan; }

protected:
    // `kunci`: the report whose data refreshes the panel.
    PanelKpiTabel(LaporanPageState* s, const QString& kunci, QWidget* parent);
    // Lays out the cards and the table over `model`, the note named
    // `namaCatatan` under it.
    void susun(TabelLap::Param tabel, QAbstractItemModel* model, const QString& namaCatatan);
    // Shows the report's data.
    virtual void segarkan() = 0;

    LaporanPageState* const _s;

private:
    KartuKpi* _kpi[4] = {};
    TabelLap* _tabel = nullptr;
    CatatKecil* _catatan = nullptr;
};
