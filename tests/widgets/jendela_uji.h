#pragma once
// A shown, active window for widget tests, with the pointer resting in its
// far corner, and a way to place a control in it.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace uji {

class Jendela {
public:
    // Makes a fresh window; false when it could not be activated.
    bool buka(QSize ukuran = {1000, 700})
    {
        _w = std::make_unique<QWidget>();
        _w->resize(ukuran);
        _w->show();
        QApplication::setActiveWindow(_w.get());
        if (!QTest::qWaitForWindowActive(_w.get()))
            return false;
        QTest::mouseMove(_w.get(), QPoint(ukuran.width() - 10, ukuran.height() - 10));
        return true;
    }
    void tutup() { _w.reset(); }
    QWidget* get() const { return _w.get(); }

    // Places w at (20, 20), optionally fixed to a width, and shows it.
    template <typename W>
    W* pasang(W* w, int lebar = -1)
    {
        w->setParent(_w.get());
        if (lebar > 0)
            w->setFixedWidth(lebar);
        w->move(20, 20);
        w->adjustSize();
        w->show();
        QApplication::processEvents();
        return w;
    }

private:
    std::unique_ptr<QWidget> _w;
};

} // namespace uji
