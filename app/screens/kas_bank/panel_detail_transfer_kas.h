#pragma once
// The transfer tab's right panel while no form is open: the selected
// transfer (kind, number, state and amount; date, fee, accounts, who and
// when; its note; the shift note of a deposit; who cancelled it, when and
// why) with "Batalkan transfer". Built once and set in place.
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <functional>

class KasBankPageState;
struct TransferRuvo;

class PanelDetailTransferKas : public QWidget {
    Q_OBJECT
public:
    // batalkan: asks for the reason and cancels the transfer it is given.
    PanelDetailTransferKas(KasBankPageState* s, std::function<void(TransferRuvo)> batalkan, QWidget* parent = nullptr);

private:
    void _segarkan();

    KasBankPageState* _s;
    std::function<void(TransferRuvo)> _batalkan;
    QStackedWidget* _tumpuk;
    Teks* _kosong;
    Teks* _judul;
    Lencana* _lencana;
    Teks* _jumlah;
    SelInfo* _tanggal;
    SelInfo* _biaya;
    SelInfo* _dari;
    SelInfo* _ke;
    SelInfo* _oleh;
    SelInfo* _dicatat;
    QWidget* _blokCatatan;
    Paragraf* _catatan;
    Paragraf* _catatanShift;
    Paragraf* _batal;
    Paragraf* _alasan;
    QWidget* _kaki;
    Tbl* _tombolBatal;
};
