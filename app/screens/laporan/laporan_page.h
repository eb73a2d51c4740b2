#pragma once
// The reports page: the reports the user may read, grouped, in a list at
// the left; at the right the chosen report's title, period and period
// choice over its panel; the status bar with the keys and the time of the
// last load. 1–4 choose the period, the arrows walk the list, F5 reloads.
// What it holds and does is LaporanPageState.
#include "screens/shell/kerangka_halaman.h"
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

class FokusHalaman;
class LaporanPageState;
class PembukaTautan;

class LaporanPage : public QWidget {
    Q_OBJECT
public:
    struct Opsi {
        PembukaTautan* pembuka = nullptr; // none: the system's browser and clipboard
    };
    explicit LaporanPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    LaporanPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    LaporanPageState* state() const { return _s; }
    BarStatus* barStatus() const { return _status; }

private:
    KerangkaHalaman::Pintasan _pintasan();
    QWidget* _navigasi();
    QWidget* _kepala();
    QWidget* _isi();
    void _segarkan();
    void _segarkanPeriode();

    LaporanPageState* _s;
    struct BarisNav {
        QString kunci;
        BarisPilih* baris;
        Teks* judul;
        QWidget* anak;
    };
    QList<BarisNav> _nav;
    Teks* _judul = nullptr;
    Teks* _sub = nullptr;
    QWidget* _wadahPeriode = nullptr;
    QWidget* _periode = nullptr;
    QString _tandaPeriode; // the choices and choice the period control shows
    Tbl* _segarkanTbl = nullptr;
    QStackedWidget* _tumpuk = nullptr;
    Paragraf* _galat = nullptr;
    QWidget* _progres = nullptr;
    QList<QPair<QString, QWidget*>> _panel;
    BarStatus* _status = nullptr;
    Teks* _teksMuat = nullptr;
};
