#pragma once
// The cashier's left panel: search field, category tabs, the catalog table
// of the shown page and its pager. Built once: the rows are a pool set in
// place from the catalog's paged list, the tabs are set in place while the
// categories stay.
#include "widgets/kit_fwd.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class BarisKatalog;
class KasirPageState;

class PanelKatalog : public QWidget {
    Q_OBJECT

public:
    struct Aksi {
        std::function<void()> scan;    // "Scan Barcode" (as F1)
        std::function<void()> manual;  // "Item Manual"
    };
    // panah: the arrow-key highlight of the catalog rows, kept by the page.
    PanelKatalog(KasirPageState* state, PanahHasil* panah, Aksi aksi);

    // Sets everything shown from the state again (a new theme).
    void segarkan();
    void fokusCari();

private:
    // The search field's text and the tabs.
    void _segarkanCari();
    // The body (rows, or the loading, empty or error text) and the columns.
    void _segarkanIsi();
    std::vector<Kol> _kolom() const;

    KasirPageState* _state;
    PanahHasil* _panah;
    KolomCari* _cari;
    TataAlir* _tataTab;
    QList<ChipSaring*> _chip;
    QStringList _namaTab;
    KepalaTabel* _kepala;
    QVBoxLayout* _tataBaris;
    Kosong* _galat;
    Tbl* _ulang;
    Kosong* _kosong;
    QList<BarisKatalog*> _baris;
};
