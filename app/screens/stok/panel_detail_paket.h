#pragma once
// The Produk Paket tab's detail panel: the selected package with its
// tariffs, component count, the branch-tariff line, its components, and
// the footer with the status switch, the two-click delete and "Ubah Paket"
// (the last two only where the branch may change the package). Built once
// and set in place from the page state.
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

class KepalaFormStok;
class SelAngka;
class StokPageState;
class BarisKomponen;

class PanelDetailPaket : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailPaket(StokPageState* s, QWidget* parent = nullptr);

private:
    void _segarkan();

    StokPageState* _s;
    QStackedWidget* _tumpuk;
    QWidget* _petunjuk;
    QWidget* _isi;
    KepalaFormStok* _kepala = nullptr;
    SelAngka* _selMobil = nullptr;
    SelAngka* _selMotor = nullptr;
    SelAngka* _selIsi = nullptr;
    QWidget* _barisTarif = nullptr;
    Paragraf* _teksTarif = nullptr;
    Paragraf* _nama = nullptr;
    Paragraf* _catatan = nullptr;
    QVBoxLayout* _tataIsi = nullptr;
    Teks* _memuatIsi = nullptr;
    QList<BarisKomponen*> _komponen;
    Tbl* _status = nullptr;
    KendaliFokus* _kunciStatus = nullptr;
    Tbl* _hapus = nullptr;
    KendaliFokus* _kunciHapus = nullptr;
    Tbl* _ubah = nullptr;
    KendaliFokus* _kunciUbah = nullptr;
};
