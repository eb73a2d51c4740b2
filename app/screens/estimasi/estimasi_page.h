#pragma once
// The estimate page: the status tabs with the counters, the search and the
// new-estimate button, the list with its pager on the left and the shown
// estimate's detail on the right, and the status bar. The page lays out its
// parts and maps the keys; what it holds and does is EstimasiPageState.
#include "screens/shell/halaman_daftar.h"

#include <QCoroTask>

#include <chrono>

class BarTab;
class DaftarEstimasi;
class EstimasiPageState;
class PanelDetailEstimasi;
class PembukaTautan;

class EstimasiPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
        PembukaTautan* pembuka = nullptr; // none: the system's
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit EstimasiPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    EstimasiPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    EstimasiPageState* state() const { return _s; }
    DaftarEstimasi* daftar() const { return _daftar; }
    PanelDetailEstimasi* detail() const { return _detail; }

private:
    void _segarkanAtas();
    QCoro::Task<void> _estimasiBaru();

    EstimasiPageState* _s;
    BarTab* _tab = nullptr;
    DaftarEstimasi* _daftar = nullptr;
    PanelDetailEstimasi* _detail = nullptr;
};
