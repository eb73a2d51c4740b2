#pragma once
// The work-order board: search, mechanic chips and the new-work-order
// button on top, the stage tabs, the list with its pager on the left and
// the selected work order's detail on the right, and the status bar. The
// page lays out its parts and maps the keys; what it holds and does is
// WoPageState.
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>

#include <chrono>

class AksiWo;
class BarTab;
class DaftarWo;
class PanelDetailWo;
class WoPageState;

class WoPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds segarBerkala{30000};
        std::chrono::milliseconds tundaCari{300};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit WoPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    WoPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    WoPageState* state() const { return _s; }
    DaftarWo* daftar() const { return _daftar; }
    PanelDetailWo* detail() const { return _detail; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Opens or closes the intake form's overlay as the state says.
    void _segarkanForm();
    QCoro::Task<void> _tampilkanForm();
    QWidget* _chipMekanik();
    void _segarkanTab();
    void _segarkanAtas();
    void _geserHalaman(int delta);
    void _enter();

    WoPageState* _s;
    QWidget* _chip = nullptr;
    BarTab* _tab = nullptr;
    Teks* _nilaiHalaman = nullptr;
    DaftarWo* _daftar = nullptr;
    AksiWo* _aksi = nullptr;
    PanelDetailWo* _detail = nullptr;
    Teks* _kanan = nullptr;
    QStringList _chipTampil; // what the chips show
    QPointer<RuteDialog> _form;
};
