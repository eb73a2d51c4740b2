#pragma once
// The customers page: customers and their vehicles, the key figures, search,
// filters and paging on the left, the selected customer's detail and editing
// on the right. The page lays out its parts and maps the keys; what it holds
// and does is PelangganPageState.
#include "screens/pelanggan/status_pelanggan.h"
#include "screens/shell/halaman_daftar.h"

class DaftarPelanggan;
class PanelDetailPelanggan;
class PembukaTautan;

class PelangganPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        PembukaTautan* pembuka = nullptr;  // none: the system's browser and clipboard
        int msTunda = 300;
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit PelangganPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    PelangganPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    PelangganPageState* state() const { return _s; }

private:
    void _segarkan();
    void _gerak(int delta);
    QWidget* _stripKpi();
    QWidget* _toolbar();
    QString _sidikAtas() const;

    PelangganPageState* _s;
    QWidget* _kpi = nullptr;
    QWidget* _alat = nullptr;
    QString _sidik;
    DaftarPelanggan* _daftar = nullptr;
    PanelDetailPelanggan* _detail = nullptr;
};
