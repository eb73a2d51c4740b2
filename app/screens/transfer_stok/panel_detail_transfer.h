#pragma once
// The stock-transfer page's detail panel: the selected transfer's code,
// status and units, who sent it and when (and when it was received), its
// lines, the note on who may act, and the print, cancel and receive
// buttons as the service's flags allow. Built once and set in place; the
// page asks before receiving or cancelling (tanya).
#include "data/transfer_stok.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>

class BarisBarangTransfer;
class TransferStokPageState;

class PanelDetailTransfer : public QWidget {
    Q_OBJECT
public:
    // terima / batalkan: the page's confirmation before the action.
    PanelDetailTransfer(TransferStokPageState* s, std::function<void(DetailTransferStok)> terima,
                        std::function<void(DetailTransferStok)> batalkan, QWidget* parent = nullptr);

private:
    void _segarkan();

    TransferStokPageState* _s;
    std::function<void(DetailTransferStok)> _terima;
    std::function<void(DetailTransferStok)> _batalkan;
    QStackedWidget* _tumpuk;
    Teks* _kosong;
    Teks* _kode;
    Lencana* _lencana;
    Teks* _unit;
    SelInfo* _dari;
    SelInfo* _ke;
    SelInfo* _oleh;
    SelInfo* _dikirim;
    QWidget* _kisiDiterima;
    SelInfo* _diterima;
    QVBoxLayout* _tataBaris;
    QList<BarisBarangTransfer*> _baris;
    Teks* _catatan;
    QWidget* _kaki;
    Tbl* _cetak;
    Tbl* _batal;
    Tbl* _terimaTbl;
};
