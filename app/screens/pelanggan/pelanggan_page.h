#pragma once
// The customers page: customers and their vehicles, the key figures, search,
// filters and paging on the left, the selected customer's detail and editing
// on the right. The page lays out its parts and maps the keys; what it holds
// and does is PelangganPageState.
#include "screens/pelanggan/pelanggan_page_state.h"
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <chrono>
#include <optional>

class BarTab;
class DaftarKendaraan;
class DaftarPelanggan;
class PanelDetailPelanggan;
class PembukaTautan;

class PelangganPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        PembukaTautan* pembuka = nullptr; // none: the system's browser and clipboard
        std::chrono::milliseconds tundaCari{300};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit PelangganPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    PelangganPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    PelangganPageState* state() const { return _s; }
    DaftarPelanggan* daftarPelanggan() const { return _daftarPlg; }
    DaftarKendaraan* daftarKendaraan() const { return _daftarKend; }
    PanelDetailPelanggan* detail() const { return _detail; }

private:
    // What the toolbar's filters show: they are built again only when it
    // changes.
    struct Atas {
        PelangganPageState::Mode mode{};
        QList<TipePelangganMaster> tipe;
        std::optional<qint64> saringTipe;
        std::optional<QString> saringJenis;
        QString saring;
        bool operator==(const Atas&) const = default;
    };

    void _segarkanAtas();
    void _segarkanMemuat();
    void _gerak(int langkah);
    void _pelangganBaru();
    void _segarkanKpi();
    QWidget* _saringan();

    PelangganPageState* _s;
    BarTab* _kpi = nullptr;
    QWidget* _alat = nullptr;
    std::optional<Atas> _atas;
    QStackedWidget* _tumpukDaftar = nullptr;
    DaftarPelanggan* _daftarPlg = nullptr;
    DaftarKendaraan* _daftarKend = nullptr;
    PanelDetailPelanggan* _detail = nullptr;
};
