#pragma once
// Small helpers of the screen tests.
#include "data/pengguna.h"
#include "services/pembuka_tautan.h"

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

// A link opener that opens nothing and records the links it is given.
struct PembukaCatat : PembukaTautan {
    QList<QUrl> dibuka;
    bool buka(const QUrl& url) override
    {
        dibuka.append(url);
        return true;
    }
    void salin(const QString&) override {}
};

// A staff member: with an employee record, so that only the listed
// permissions count.
inline PenggunaContoh staf(const QStringList& izin)
{
    PenggunaContoh u;
    u.nama = QStringLiteral("Rina Lestari");
    u.idKaryawan = 12;
    u.adaKaryawan = true;
    for (const QString& i : izin)
        u.izin.insert(i);
    return u;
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
