#pragma once
// A double click as the platform delivers it, for widget and screen tests.
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace uji {

// A double click on the middle of w, through its window: a press and a
// release, then whatever `antara` waits for (the first click's request and
// reload coming in, which a real double click may well see with a near
// service), then a second press and release at the same spot, 100 ms after
// the first on the events' clock, which Qt sends as a double click to
// whatever widget is there by then.
template <typename F>
void klikGanda(QWidget* w, F antara)
{
    QWindow* jendela = w->window()->windowHandle();
    const QPointF global = w->mapToGlobal(QPointF(w->rect().center()));
    const QPointF lokal = jendela->mapFromGlobal(global);
    const int t = QTest::lastMouseTimestamp + 1000; // well apart from any earlier click
    const auto kirim = [&](QEvent::Type jenis, Qt::MouseButtons tombol, int waktu) {
        qt_handleMouseEvent(jendela, lokal, global, tombol, Qt::LeftButton, jenis, {}, waktu);
        QCoreApplication::processEvents();
    };
    kirim(QEvent::MouseButtonPress, Qt::LeftButton, t);
    kirim(QEvent::MouseButtonRelease, Qt::NoButton, t + 1);
    antara();
    kirim(QEvent::MouseButtonPress, Qt::LeftButton, t + 100);
    kirim(QEvent::MouseButtonRelease, Qt::NoButton, t + 101);
    QTest::lastMouseTimestamp = t + 1000;
}

// A click on the plus (or minus) button at the end of a quantity stepper,
// delivered to the button under that spot.
inline bool klikStepper(QWidget* stepper, bool tambah)
{
    if (!stepper)
        return false;
    const QPoint titik(tambah ? stepper->width() - 6 : 6, stepper->height() / 2);
    QWidget* tombol = stepper->childAt(titik);
    if (!tombol)
        return false;
    QTest::mouseClick(tombol, Qt::LeftButton, {}, tombol->mapFrom(stepper, titik));
    return true;
}

} // namespace uji
