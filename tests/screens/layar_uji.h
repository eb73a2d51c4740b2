#pragma once
// Small helpers of the screen tests.
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace uji {

// The kit's widgets carry no meta-object of their own, so findChild cannot
// tell them apart: find by name, then cast.
template <typename T>
T* cari(QObject* akar, const QString& nama = {})
{
    for (QWidget* w : akar->findChildren<QWidget*>(nama))
        if (auto* t = dynamic_cast<T*>(w))
            return t;
    return nullptr;
}

// Shows the widget as an active 1366x768 window.
inline void tampilkan(QWidget& w)
{
    w.resize(1366, 768);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace uji
