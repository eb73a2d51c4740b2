#pragma once
// The highlight of a result list worked from its search box: Down and Up move
// it, Enter takes the row, typing drops it. Lists draw row indeks() with the
// aksenPucat background and redraw on berubah().
#include "utils/geser_daftar.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

class QPropertyAnimation;

// Ties a row position to the widget that shows it, so the highlighted row
// can be scrolled into view.
struct KunciBaris {
    QPointer<QWidget> baris;
    void pasang(QWidget* w) { baris = w; }
};

class PanahHasil : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int indeks() const { return _indeks; }
    int jumlah() const { return _jumlah; }

    // The key of a row position, made at the first request and reused for
    // later result lists.
    KunciBaris& kunci(int baris);
    // A new result list arrived: clears the highlight.
    void atur(int jumlah);
    // The list changed size: keeps the highlight inside it, silently.
    void sinkron(int jumlah);
    // Clears the highlight.
    void reset();
    // Next row (from none: the first); stops at the last.
    void turun();
    // Previous row (from none: the first); stops at the first.
    void naik();

    static constexpr int msGulir = 60;

Q_SIGNALS:
    void berubah();

private:
    void _pindah(int target);
    void _gulir();

    int _indeks = -1;
    int _jumlah = 0;
    std::map<int, KunciBaris> _kunci;
    QPointer<QPropertyAnimation> _animasi;
};
