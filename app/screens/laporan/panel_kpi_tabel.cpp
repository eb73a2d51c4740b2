/*
 * Frame shared by the KPI-and-table panels. The constructor subscribes to the state's dataBerubah
 * signal and calls the virtual segarkan when its key matches. susun builds a row of four cards
 * over a table card with a named note. A subclass must call susun before its first segarkan,
 * because kpi(), tabel() and catatan() are null until then.
 */
#include "screens/laporan/panel_kpi_tabel.h"

#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/laporan_page_state.h"
#include "widgets/bantu_panel.h"

#include <QVBoxLayout>

PanelKpiTabel::PanelKpiTabel(LaporanPageState* s, const QString& kunci, QWidget* parent)
    : QWidget(parent), _s(s)
{
    // kunci is captured by value so the panel's own key stays with the connection.
    connect(_s, &LaporanPageState::dataBerubah, this, [this, kunci](const QString& k) {
        if (k == kunci)
            segarkan();
    });
}

void PanelKpiTabel::susun(TabelLap::Param tabel, QAbstractItemModel* model, const QString& namaCatatan)
{
    auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
    std::vector<QWidget*> kartu;
    // Looping by reference fills the _kpi array itself, so kpi(0) to kpi(3) return these cards.
    for (KartuKpi*& k : _kpi) {
        k = new KartuKpi({});
        kartu.push_back(k);
    }
    l->addWidget(bantu_lap::barisKpi(kartu));
    auto* kartuTabel = new KartuLap({0, 0, 0, 0});
    _tabel = new TabelLap(std::move(tabel), model);
    kartuTabel->tata()->addWidget(_tabel);
    _catatan = new CatatKecil;
    _catatan->setObjectName(namaCatatan);
    kartuTabel->tata()->addWidget(_catatan);
    l->addWidget(kartuTabel);
}
