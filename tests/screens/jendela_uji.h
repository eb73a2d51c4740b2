#pragma once
// A plain window of the shop's screen size, shown and active, for tests
// that open a dialog over it; and the shown widget of a name under it.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace uji {

// Null when the window could not be made active.
inline std::unique_ptr<QWidget> jendelaAktif(QSize ukuran = {1366, 768})
{
    auto w = std::make_unique<QWidget>();
    w->resize(ukuran);
    w->show();
    QApplication::setActiveWindow(w.get());
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    return w;
}

// The shown widget of that name and type under w; null when there is none.
template <typename T = QWidget> T* tampakDi(QWidget* w, const QString& nama)
{
    for (T* x : w->findChildren<T*>(nama))
        if (x->isVisible())
            return x;
    return nullptr;
}

} // namespace uji
