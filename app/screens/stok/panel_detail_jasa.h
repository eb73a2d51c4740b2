#pragma once
// The Jasa tab's detail panel: the selected service (or a new one) as its
// edit form: header with the commission, name, category, the car and
// motorcycle tariffs and the mechanic's commission under the head-office
// lock, and the form's footer. Built once and set in place from the page
// state, so fields keep their focus while typed into.
#include "screens/stok/panel_form_stok.h"
#include "widgets/kit_fwd.h"

class PanelDetailJasa : public PanelFormStok {
    Q_OBJECT
public:
    explicit PanelDetailJasa(StokPageState* s, QWidget* parent = nullptr);
    // A new service starts at its name.
    void fokusNama();

private:
    QWidget* _bangunData();
    void _segarkan();
    void _geserKategori(int langkah);
    void _geserKomisi(int langkah);

    Isian* _nama = nullptr;
    Pilih<qint64>* _kategori = nullptr;
    Isian* _tarifMobil = nullptr;
    Isian* _tarifMotor = nullptr;
    Segmen<QString>* _komisiTipe = nullptr;
    Teks* _labelKomisi = nullptr;
    Isian* _komisi = nullptr;
    Teks* _catatanKomisi = nullptr;
};
