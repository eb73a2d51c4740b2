#pragma once
// The cashier's middle panel: the note's kind, who and what it is for, its
// lines (services first, then parts) and the two subtotals. Line rows stay
// alive between redraws and only take the texts that changed, so a long
// note redraws in a small, steady time.
#include "widgets/kit_fwd.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class KasirPageState;
class BarisNotaTampil;

class PanelNota : public QWidget {
    Q_OBJECT

public:
    explicit PanelNota(KasirPageState* state);

    void segarkan();
    // The row widgets in shown order (tests).
    const std::vector<BarisNotaTampil*>& baris() const { return _rows; }

Q_SIGNALS:
    // The saved-notes chip and the customer cell.
    void mintaNotaTersimpan();
    void mintaPelanggan();
    // A line's discount link: the line at this index of the note.
    void mintaDiskonBaris(int indeks);

private:
    QWidget* _info();
    QWidget* _infoWo();
    void _segarInfo();
    void _segarInfoWo();
    QWidget* _ringkas();
    void _segarRingkas();

    KasirPageState* _state;
    QVBoxLayout* _l;
    // The header: the note's kind, and the work order's code while one is
    // billed.
    Teks* _judul = nullptr;
    KepalaTabel* _kepalaTabel = nullptr;
    Teks* _kodeWo = nullptr;
    // An ordinary sale shows the customer row, a work-order note its grid.
    QWidget* _barisJual = nullptr;
    QWidget* _kisiWo = nullptr;
    SelInfo* _woPelanggan = nullptr;
    SelInfo* _woPlat = nullptr;
    SelInfo* _woKendaraan = nullptr;
    SelInfo* _woHp = nullptr;
    SelInfo* _woKm = nullptr;
    SelInfo* _woMekanik = nullptr;
    Teks* _namaPelanggan = nullptr;
    std::optional<bool> _adaPelangganTampil;
    Segmen<bool>* _jenis = nullptr;
    std::optional<bool> _jenisTampil;
    Teks* _tipePelanggan = nullptr;
    QWidget* _kosong;
    QScrollArea* _gulir;
    TumpukBaris* _daftar;
    Teks* _labelJasa = nullptr;
    Teks* _nilaiJasa = nullptr;
    Teks* _labelPart = nullptr;
    Teks* _nilaiPart = nullptr;
    // In shown order, and by the line's index in the note.
    std::vector<BarisNotaTampil*> _rows;
    std::vector<BarisNotaTampil*> _perIndeks;
};
