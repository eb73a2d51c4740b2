#pragma once
// The cashier's left panel: search field, category tabs, the catalog table
// of the shown page and its pager.
#include <QWidget>

#include <functional>

class KasirPageState;
class PanahHasil;
class KolomCari;
class QScrollArea;
class QVBoxLayout;
struct ItemKatalog;

class PanelKatalog : public QWidget {
    Q_OBJECT

public:
    struct Aksi {
        std::function<void()> scan;    // "Scan Barcode" (as F1)
        std::function<void()> manual;  // "Item Manual"
    };
    // panah: the arrow-key highlight of the catalog rows, kept by the page.
    PanelKatalog(KasirPageState* state, PanahHasil* panah, Aksi aksi);

    // Redraws tabs, rows and pager from the catalog state.
    void segarkan();
    void fokusCari();

private:
    QWidget* _tab();
    QWidget* _isi();
    QWidget* _baris(const ItemKatalog& item, bool dipilih);
    QWidget* _paginasi();
    QWidget* _kepalaTabel();

    KasirPageState* _state;
    PanahHasil* _panah;
    int _versiHalaman = -1;
    KolomCari* _cari;
    QVBoxLayout* _l;
    QWidget* _tabW = nullptr;
    QScrollArea* _gulir;
    QWidget* _pagerW = nullptr;
    QWidget* _kepala = nullptr;
    int _lebarKode = 62;
};
