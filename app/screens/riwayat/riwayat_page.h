#pragma once
// The sales-history page: the status tabs with their counts and the period's
// tiles, the filter bar (search, period, range, payment method), the notes
// with their pager at the left beside the note's detail, and the status
// bar. The page lays out its parts and maps the keys; what it holds and does
// is RiwayatPageState.
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <chrono>

class BarTab;
class DaftarRiwayat;
class PembukaTautan;
class RiwayatPageState;

class RiwayatPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
        PembukaTautan* pembuka = nullptr; // none: the system's browser and clipboard
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit RiwayatPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    RiwayatPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    Pintasan pintasan();

    RiwayatPageState* state() const { return _s; }
    DaftarRiwayat* daftar() const { return _daftar; }
    QWidget* detail() const { return _detail; }

private:
    QWidget* _saring();
    void _segarkanAtas();
    void _segarkanSaring();

    RiwayatPageState* _s;
    BarTab* _strip = nullptr;
    Segmen<QString>* _periode = nullptr;
    Teks* _rentang = nullptr;
    Pilih<QString>* _metode = nullptr;
    DaftarRiwayat* _daftar = nullptr;
    QWidget* _detail = nullptr;
};
