#pragma once
// The frame every list page shares: a white page whose column holds the
// page's rows on top, the toolbar with the search (the arrows in it step the
// list) and the red "new" button, the list beside its detail, and the status
// bar that shows the page's flash message, and the keys of a list (F2 to the
// search, the arrows, the page keys, F5). The page builds its own parts,
// hands them over, switches on the list keys it has and adds its own.
#include "screens/shell/kerangka_halaman.h"
#include "widgets/kit_fwd.h"
#include "widgets/pita.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class FokusHalaman;
class Kilasan;

class HalamanDaftar : public QWidget {
    Q_OBJECT
public:
    using Pintasan = KerangkaHalaman::Pintasan;

    BarStatus* barStatus() const { return _status; }

protected:
    struct Alat {
        QString namaCari;
        int lebarCari = 300;
        QString petunjukCari;
        std::function<void(const QString&)> saatCari;
        std::function<void(int)> gerak; // +1 down, -1 up
        QWidget* tengah = nullptr; // after the search (filters, chips); none: nothing
        bool tengahLebar = false; // the middle takes the free width (chips that wrap)
        bool memuat = false; // a "Memuat…" hint before the button
        QString labelBaru{}; // empty: no "new" button
        QString namaBaru{};
        std::function<void()> saatBaru{};
    };
    struct Susunan {
        QList<QWidget*> atas; // the rows above the list, the toolbar among them
        QWidget* daftar = nullptr;
        QWidget* detail = nullptr;
        int lebarDetail = 420;
        std::vector<Unsur> petunjuk;
        QWidget* kananStatus = nullptr; // shown while there is no message
        Kilasan* kilasan = nullptr;
    };

    // The keys the list pages share: F2 always, the others as the page
    // switches them on.
    struct KunciDaftar {
        // Before F2 focuses the search: brings it into view; false when the
        // page has no search to show now. None: the search is always there.
        std::function<bool()> siapkanCari{};
        std::function<void(int)> gerak{}; // ↓ +1, ↑ -1: step the list
        std::function<void(int)> geserHalaman{}; // PgDn +1, PgUp -1: turn its pages
        std::function<void()> muatUlang{}; // F5: load it again
    };

    explicit HalamanDaftar(QWidget* parent = nullptr);

    // F2 to the search, and the keys of `k` that are given. A list page
    // maps these through here and adds only its own (F4, F6, Ctrl+S…).
    Pintasan _kunciDaftar(KunciDaftar k);

    // Builds the toolbar; the strip it returns goes among Susunan::atas.
    QWidget* _bangunAlat(Alat a);
    // Lays the parts out and puts the page into its focus frame.
    void _susun(FokusHalaman* fokus, Pintasan pintasan, Susunan s);
    // Shows the flash message in the status bar (done on every change).
    void _segarkanStatus();

    QVBoxLayout* _kolom = nullptr;
    QHBoxLayout* _barisAlat = nullptr;
    KolomCari* _cari = nullptr;
    Teks* _memuat = nullptr;
    Tbl* _tombolBaru = nullptr;
    BarStatus* _status = nullptr;

private:
    QWidget* _isi = nullptr;
    QPointer<Kilasan> _kilasan;
};
