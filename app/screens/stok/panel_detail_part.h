#pragma once
// The Sparepart tab's detail panel: the selected part (or a new one) with
// its header, stock figures, the manual stock adjustment, the data form
// under the head-office lock, its last movements and the form's footer.
// Built once and set in place from the page state, so fields keep their
// focus and cursor while typed into.
#include "screens/stok/panel_form_stok.h"
#include "widgets/kit_fwd.h"

#include <QList>

class BarisGerak;
class SelAngka;

class PanelDetailPart : public PanelFormStok {
    Q_OBJECT
public:
    explicit PanelDetailPart(StokPageState* s, QWidget* parent = nullptr);
    // A new part starts at its name.
    void fokusNama();

private:
    QWidget* _bangunStok();
    QWidget* _bangunAdj();
    QWidget* _bangunData();
    QWidget* _bangunGerak();
    void _segarkanForm();
    void _segarkanStok();
    void _segarkanAdj();
    void _segarkanGerak();
    void _geserModeAdj(int langkah);
    // Left and Right on the category or unit field: the option before or after.
    void _geserRef(bool kategori, int langkah);

    QWidget* _blokStok = nullptr;
    SelAngka* _selStok = nullptr;
    SelAngka* _selNilai = nullptr;
    SelAngka* _selStatus = nullptr;
    QWidget* _blokAdj = nullptr;
    Segmen<QString>* _modeAdj = nullptr;
    Isian* _qtyAdj = nullptr;
    Isian* _catatanAdj = nullptr;
    Tbl* _terapkan = nullptr;
    Teks* _petunjukAdj = nullptr;
    Teks* _catatanStok = nullptr;

    Isian* _nama = nullptr;
    Pilih<qint64>* _kategori = nullptr;
    Pilih<qint64>* _satuan = nullptr;
    Isian* _merek = nullptr;
    Isian* _barcode = nullptr;
    Isian* _hargaModal = nullptr;
    Isian* _hargaJual = nullptr;
    Teks* _margin = nullptr;
    Isian* _stokMin = nullptr;
    Isian* _rak = nullptr;
    QWidget* _kolomStokAwal = nullptr;
    Isian* _stokAwal = nullptr;

    QWidget* _blokGerak = nullptr;
    QVBoxLayout* _tataGerak = nullptr;
    Teks* _tanpaGerak = nullptr;
    QList<BarisGerak*> _gerak;
};
