#pragma once
// The cashier's left panel: search field, category tabs, the catalog table
// of the shown page and its pager.
#include <QWidget>

class KasirPage;
class KolomCari;
class QScrollArea;
class QVBoxLayout;
struct ItemKatalog;

class PanelKatalog : public QWidget {
public:
    explicit PanelKatalog(KasirPage* page);

    // Redraws tabs, rows and pager from the page's catalog state.
    void segarkan();
    void fokusCari();
    KolomCari* kolomCari() const { return _cari; }

private:
    QWidget* _tab();
    QWidget* _isi();
    QWidget* _baris(const ItemKatalog& item, bool dipilih);
    QWidget* _paginasi();
    QWidget* _kepalaTabel();

    KasirPage* _page;
    KolomCari* _cari;
    QVBoxLayout* _l;
    QWidget* _tabW = nullptr;
    QScrollArea* _gulir;
    QWidget* _pagerW = nullptr;
    QWidget* _kepala = nullptr;
    int _lebarKode = 62;
};
