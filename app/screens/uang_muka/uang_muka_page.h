#pragma once
// The customer-deposits page: the state tabs with the branch's figures, the
// search and the receive button, the list with its pager on the left and,
// on the right, the selected deposit's detail or the receipt form of a new
// one, and the status bar. The page lays out its parts and maps the keys;
// what it holds and does is UangMukaPageState.
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <QList>
#include <QStringList>

#include <chrono>

class BarTab;
class DaftarUangMuka;
class PanelDetailDp;
class PanelFormDp;
class UangMukaPageState;

class UangMukaPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit UangMukaPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    UangMukaPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    UangMukaPageState* state() const { return _s; }
    DaftarUangMuka* daftar() const { return _daftar; }
    PanelDetailDp* detail() const { return _detail; }
    PanelFormDp* form() const { return _form; }

private:
    QWidget* _petunjukKunci();
    void _segarkanAtas();
    void _segarkanKanan();

    UangMukaPageState* _s;
    BarTab* _tab = nullptr;
    // The figures band is built once: the tabs are set in place, a tile is
    // made again only when its amount changed.
    Teks* _petunjukTerima = nullptr;
    DaftarUangMuka* _daftar = nullptr;
    DetailAtauForm* _kanan = nullptr;
    PanelDetailDp* _detail = nullptr;
    PanelFormDp* _form = nullptr;
};
