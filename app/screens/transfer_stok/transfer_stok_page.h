#pragma once
// The stock-transfer page: the tab with the counters, the filter bar
// (search, direction, status chips, "+ Transfer Baru"), the list beside the
// right panel (the selected transfer's detail, or the new-transfer form),
// and the status bar. The page lays out its parts, maps the keys and asks
// before receiving or cancelling; what it holds and does is
// TransferStokPageState.
#include "data/transfer_stok.h"
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <chrono>

class BarTab;
class DaftarTransferStok;
class PanelDetailTransfer;
class PanelFormTransfer;

class TransferStokPageState;

class TransferStokPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tunda{300};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit TransferStokPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    TransferStokPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    TransferStokPageState* state() const { return _s; }
    DaftarTransferStok* daftar() const { return _daftar; }
    PanelFormTransfer* form() const { return _form; }

private:
    Pintasan _pintasan();
    void _segarkanTab();
    QWidget* _filter();
    void _segarkanFilter();
    void _segarkanAtas();
    void _segarkanKanan();
    QCoro::Task<void> _terima(DetailTransferStok d);
    QCoro::Task<void> _batalkan(DetailTransferStok d);

    TransferStokPageState* _s;
    BarTab* _tab = nullptr;
    QWidget* _saring = nullptr;
    Segmen<QString>* _arah = nullptr;
    QList<ChipSaring*> _chipStatus;
    DaftarTransferStok* _daftar = nullptr;
    QStackedWidget* _kanan = nullptr;
    PanelDetailTransfer* _detail = nullptr;
    PanelFormTransfer* _form = nullptr;
};
