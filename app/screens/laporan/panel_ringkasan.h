#pragma once
// "Ringkasan Penjualan": the service's KPIs and the daily average; the
// daily revenue chart beside the categories, expenses and cash, and the
// payment methods; the five best services and parts beside the notes.
#include "data/laporan.h"
#include "widgets/kit_fwd.h"

#include <QWidget>

class GrafikHarian;
class LaporanPageState;

class PanelRingkasan : public QWidget {
    Q_OBJECT
public:
    explicit PanelRingkasan(LaporanPageState* s, QWidget* parent = nullptr);
    GrafikHarian* grafik() const { return _grafik; }

private:
    void _segarkan();
    QWidget* _barisKpi(const RingkasanLap& r);
    QWidget* _kartuKanan(const RingkasanLap& r);
    QWidget* _barisTop(const RingkasanLap& r);
    QWidget* _kartuTop(const RingkasanLap& r, const QString& jenis, const QString& judul);

    LaporanPageState* _s;
    QVBoxLayout* _tata;
    QHBoxLayout* _baris2 = nullptr;
    QWidget* _kpi = nullptr;
    QWidget* _kanan = nullptr;
    QWidget* _top = nullptr;
    GrafikHarian* _grafik;
    Teks* _totalHarian;
};
