#pragma once
// The direct-purchase view of the purchasing page: the switch, the status
// tabs with the period's counts and two tiles, the search with the period
// and purpose filters and the new-purchase button, the list beside the
// selected purchase's panel, and the status bar. The view lays out its
// parts and maps the keys; what it holds and does is BelanjaViewState.
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>

#include <chrono>
#include <functional>
#include <optional>

class BarTab;
class DaftarBelanja;
class PanelDetailBelanja;
class PanelFormBelanja;
class BelanjaViewState;

class BelanjaView : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
        // Builds the page's two-way switch for the header.
        std::function<QWidget*()> sakelar{};
        // The proof dialog (tests); none: the platform's.
        std::function<QCoro::Task<std::optional<QString>>()> pilihBerkas{};
    };

    BelanjaView(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    BelanjaViewState* state() const { return _s; }
    DaftarBelanja* daftar() const { return _daftar; }
    PanelDetailBelanja* detail() const { return _detail; }
    PanelFormBelanja* form() const { return _form; }

private:
    Pintasan _pintasan();
    // F4 / "+ Catat Belanja": the open form is left first (see
    // BelanjaViewState::tinggalkanForm).
    void _bukaForm();
    QWidget* _saring();
    void _segarkanAtas();
    void _segarkanSaring();

    Opsi _opsi;
    BelanjaViewState* _s;
    BarTab* _atas = nullptr;
    Segmen<QString>* _periode = nullptr;
    Pilih<QString>* _keperluan = nullptr;
    DaftarBelanja* _daftar = nullptr;
    PanelDetailBelanja* _detail = nullptr;
    PanelFormBelanja* _form = nullptr;
};
