#pragma once
// The service-history page: the tabs with their counts and the key figures
// on top, the toolbar (search, period, mechanic, filter chips, refresh),
// the list at the left and the selected service's detail at the right, and
// the status bar. The page lays out its parts and maps the keys; what it
// holds and does is RiwayatServisPageState.
#include <QKeyCombination>
#include <QList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <utility>

class BarStatus;
class DaftarRiwayatServis;
class FokusHalaman;
class KolomCari;
class PanelRincianServis;
class PembukaTautan;
class QHBoxLayout;
class QVBoxLayout;
class RiwayatServisPageState;
class Teks;

class RiwayatServisPage : public QWidget {
    Q_OBJECT
public:
    struct Opsi {
        PembukaTautan* pembuka = nullptr; // none: the system's browser and clipboard
        std::chrono::milliseconds tundaCari{300};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit RiwayatServisPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    RiwayatServisPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    using Pintasan = QList<std::pair<QKeyCombination, std::function<void()>>>;
    Pintasan pintasan();

    RiwayatServisPageState* state() const { return _s; }
    DaftarRiwayatServis* daftar() const { return _daftar; }
    PanelRincianServis* rincian() const { return _rincian; }
    // Opens the selected service's customer card.
    void bukaInfoPelanggan();

private:
    QWidget* _barAtas();
    QWidget* _alatSaring();
    void _segarkanAtas();
    void _segarkanStatus();
    void _geserHalaman(int delta);

    RiwayatServisPageState* _s;
    QVBoxLayout* _kolom = nullptr;
    QHBoxLayout* _barisAlat = nullptr;
    QWidget* _atas = nullptr;
    QWidget* _saring = nullptr;
    KolomCari* _cari = nullptr;
    Teks* _memuat = nullptr;
    DaftarRiwayatServis* _daftar = nullptr;
    PanelRincianServis* _rincian = nullptr;
    QWidget* _statusW = nullptr;
    BarStatus* _status = nullptr;
};
