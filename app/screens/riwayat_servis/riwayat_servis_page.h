#pragma once
// The service-history page: the tabs with their counts and the key figures
// on top, the toolbar (search, period, mechanic, filter chips, refresh),
// the list at the left and the selected service's detail at the right, and
// the status bar. The page lays out its parts and maps the keys; what it
// holds and does is RiwayatServisPageState.
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <chrono>

class BarTab;
class ChipFilter;
class DaftarRiwayatServis;
class PanelRincianServis;
class PembukaTautan;
class RiwayatServisPageState;

class RiwayatServisPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        PembukaTautan* pembuka = nullptr; // none: the system's browser and clipboard
        std::chrono::milliseconds tundaCari{300};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit RiwayatServisPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    RiwayatServisPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    RiwayatServisPageState* state() const { return _s; }
    DaftarRiwayatServis* daftar() const { return _daftar; }
    PanelRincianServis* rincian() const { return _rincian; }
    // Opens the selected service's customer card.
    void bukaInfoPelanggan();

private:
    QWidget* _alatSaring();
    void _segarkanSaring();
    void _segarkanAtas();
    void _geserHalaman(int delta);

    RiwayatServisPageState* _s;
    BarTab* _atas = nullptr;
    QWidget* _saring = nullptr;
    Segmen<QString>* _periode = nullptr;
    Pilih<qint64>* _mekanik = nullptr;
    ChipFilter* _chipKendaraan = nullptr;
    ChipFilter* _chipPelanggan = nullptr;
    TautanKecil* _reset = nullptr;
    Teks* _petunjukF4 = nullptr;
    DaftarRiwayatServis* _daftar = nullptr;
    PanelRincianServis* _rincian = nullptr;
};
