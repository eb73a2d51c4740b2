#pragma once
// What the page benchmarks share: the clocks, waiting on a condition with the
// event loop running, a watch on a list's and a panel's paints, the scroll
// measure of a list, and the summary line of a measure.
#include "data/pengguna.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <vector>

namespace bench {

// Milliseconds on one clock that runs from the first call.
inline double msSekarang()
{
    static QElapsedTimer jam = [] {
        QElapsedTimer j;
        j.start();
        return j;
    }();
    return double(jam.nsecsElapsed()) / 1e6;
}

// The UI thread's own processor time in milliseconds: on a busy machine the
// wall clock also counts the time the thread waited for a processor.
inline double msCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs the event loop until `selesai` holds or `ms` have passed (false then).
// It sleeps until the next event rather than spinning, so that the waiting
// takes no processor from the page; a guard timer wakes it now and then.
template <typename F> bool tunggu(F selesai, int ms = 8000)
{
    QElapsedTimer t;
    t.start();
    QTimer jaga;
    jaga.start(20);
    while (!selesai()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// "name n= mean median p95 max (limit: ok/OVER)", the limit held against the maximum.
inline void laporkan(const char* nama, std::vector<double> ms, double batas)
{
    if (ms.empty()) {
        std::printf("%s: no samples\n", nama);
        return;
    }
    std::sort(ms.begin(), ms.end());
    double jumlah = 0;
    for (double v : ms)
        jumlah += v;
    std::printf("%-52s n=%3zu mean %6.2f  median %6.2f  p95 %6.2f  max %6.2f ms  (limit %.0f ms: %s)\n", nama,
                ms.size(), jumlah / double(ms.size()), ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back(), batas,
                ms.back() <= batas ? "ok" : "OVER");
}

// A staff member holding these permission keys.
inline PenggunaContoh pegawai(const QString& nama, int idKaryawan, std::initializer_list<const char*> izin)
{
    PenggunaContoh u;
    u.nama = nama;
    u.idKaryawan = idKaryawan;
    u.adaKaryawan = true;
    for (const char* i : izin)
        u.izin.insert(QString::fromLatin1(i));
    return u;
}

// The window a page is timed in: the session scope of a user above it and
// the page's focus node.
struct Jendela {
    FokusHalaman fokus;
    QWidget induk;

    explicit Jendela(const PenggunaContoh& u)
    {
        new Sesi(
            u, [](Menu) {}, &induk);
    }
    // Shows the page (made with `induk` as its parent) alone at 1366x768 and
    // gives it the focus.
    void tampilkan(QWidget* page)
    {
        auto* tata = new QVBoxLayout(&induk);
        tata->setContentsMargins(0, 0, 0, 0);
        tata->addWidget(page);
        induk.resize(1366, 768);
        induk.show();
        induk.activateWindow();
        fokus.mintaFokus();
    }
};

// Notes paint events of a list's viewport and of a panel (with its children).
class PantauLukis : public QObject {
    Q_OBJECT
public:
    PantauLukis(QWidget* daftar, QWidget* panel = nullptr) : _daftar(daftar), _panel(panel) {}
    bool daftar = false, panel = false;
    void reset() { daftar = panel = false; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            daftar = daftar || w == _daftar;
            panel = panel || (_panel && (_panel->isAncestorOf(w) || w == _panel));
        }
        return false;
    }

private:
    QWidget* _daftar;
    QWidget* _panel;
};

// Scrolls the list by the mouse wheel to its end and back to its top: the
// time of each step until the rows are painted.
inline std::vector<double> ukurGulir(QListView* view, PantauLukis& pantau)
{
    std::vector<double> gulir;
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    for (int arah : {-1, 1}) {
        for (int i = 0; i < 200; ++i) {
            const int sebelum = bar->value();
            const QPoint titik = view->viewport()->rect().center();
            QWheelEvent roda(titik, view->viewport()->mapToGlobal(titik), QPoint(), QPoint(0, 120 * arah),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            pantau.reset();
            const double t0 = msSekarang();
            QApplication::sendEvent(view->viewport(), &roda);
            if (bar->value() == sebelum)
                break;
            tunggu([&] { return pantau.daftar; });
            QCoreApplication::processEvents();
            gulir.push_back(msSekarang() - t0);
        }
    }
    return gulir;
}

} // namespace bench
