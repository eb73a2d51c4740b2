#pragma once
// Small helpers of the screen tests.
#include "data/pengguna.h"
#include "services/pembuka_tautan.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace uji {

// The first widget of that type (and name, when given) below akar, in the
// order findChildren lists them.
template <typename T>
T* cari(QObject* akar, const QString& nama = {})
{
    const QList<T*> semua = akar->findChildren<T*>(nama);
    return semua.isEmpty() ? nullptr : semua.first();
}

// A link opener that opens nothing and records the links it is given and
// the texts it is asked to copy.
struct PembukaCatat : PembukaTautan {
    QList<QUrl> dibuka;
    QStringList disalin;
    bool buka(const QUrl& url) override
    {
        dibuka.append(url);
        return true;
    }
    void salin(const QString& teks) override { disalin.append(teks); }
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
