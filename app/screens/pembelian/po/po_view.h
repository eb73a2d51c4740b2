#pragma once
// The purchase-order view of the purchasing page: the switch, the status
// tabs with their counts and the indicator tiles, the search with the
// suggestion and new-order buttons, the list beside the selected order's
// panel, and the status bar. The view lays out its parts and maps the keys;
// what it holds and does is PoViewState.
#include "screens/pembelian/po/kirim_koreksi_state.h"
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <chrono>
#include <functional>

class BarTab;
class DaftarPo;
class PanelDetailPo;
class PanelFormPo;
class PoViewState;

class PoView : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
        // Builds the page's two-way switch for the header.
        std::function<QWidget*()> sakelar{};
    };

    PoView(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    PoViewState* state() const { return _s; }
    DaftarPo* daftar() const { return _daftar; }
    PanelDetailPo* detail() const { return _detail; }

private:
    Pintasan _pintasan();
    void _segarkanAtas();
    // The form in place of the order while one is open.
    void _segarkanKanan();
    // "+ PO Baru" and F4.
    void _poBaru();
    // The dialogs' discount or refund, sent under the view's guard.
    kirim_koreksi_po::Kirim _kirimKoreksi() const;

    Opsi _opsi;
    PoViewState* _s;
    BarTab* _atas = nullptr;
    DaftarPo* _daftar = nullptr;
    PanelDetailPo* _detail = nullptr;
    PanelFormPo* _form = nullptr;
    QStackedWidget* _kanan = nullptr;
};
