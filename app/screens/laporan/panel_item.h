#pragma once
// "Penjualan per Item": the items of one kind (services or parts) with the
// most revenue or quantity first, their share of the kind's revenue, and
// the kind's totals over the whole period.
#include "data/laporan.h"
#include "screens/laporan/model_lap.h"
#include "widgets/kit_fwd.h"

#include <QWidget>

class CatatKecil;
class LaporanPageState;
class TabelLap;

class PanelItem : public QWidget {
    Q_OBJECT
public:
    explicit PanelItem(LaporanPageState* s, QWidget* parent = nullptr);
    // The cells of an item's line; the kind's revenue gives its share.
    static BarisSel sel(const ItemJual& i, qint64 omzetJenis);

    TabelLap* tabel() const { return _tabel; }
    SaringLap* saring() const { return _saring; }
    QWidget* segmen() const { return _segmen; }
    QWidget* kepalaUrut(const QString& urut) const;
    QString teksTotal() const;
    CatatKecil* catatan() const { return _catatan; }

private:
    void _segarkan();
    void _segarkanTampilan();
    std::vector<struct Unsur> _judul();

    LaporanPageState* _s;
    ModelLap<ItemJual>* _model;
    SaringLap* _saring;
    QWidget* _segmen;
    Teks* _info;
    TabelLap* _tabel;
    Teks* _totalLabel;
    Teks* _totalQty;
    Teks* _totalOmzet;
    CatatKecil* _catatan;
};
