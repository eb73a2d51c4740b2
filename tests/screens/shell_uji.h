#pragma once
// Users for the shell's tests, built directly, and showing a shell.
#include "data/pengguna.h"
#include "screens/shell/shell.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"

#include <QStringList>
#include <QTest>

#include <memory>

namespace uji {

inline PenggunaContoh pengguna(const QString& peran, const QStringList& izin, bool pemilik = false,
    std::optional<ShiftKerja> shift = std::nullopt)
{
    PenggunaContoh u;
    u.nama = pemilik ? QStringLiteral("Budi Santoso") : QStringLiteral("Rina Lestari");
    u.namaDepan = u.nama.section(QLatin1Char(' '), 0, 0);
    u.peran = peran;
    u.adaKaryawan = !pemilik;
    if (!pemilik)
        u.idKaryawan = 12;
    u.pemilik = pemilik;
    u.namaCabang = QStringLiteral("Bengkel Maju Jaya Pusat");
    u.izin = QSet<QString>(izin.begin(), izin.end());
    u.shift = shift;
    return u;
}

inline PenggunaContoh pemilik() { return pengguna(QStringLiteral("Pemilik"), {}, true); }

inline PenggunaContoh kasir()
{
    return pengguna(QStringLiteral("Kasir"),
        {QStringLiteral("kasir.read"), QStringLiteral("kasir.create"), QStringLiteral("pelanggan.read"),
            QStringLiteral("riwayat-transaksi.read"), QStringLiteral("wo.read"), QStringLiteral("tutup-shift.read"),
            QStringLiteral("tutup-shift.create")},
        false, ShiftKerja{QStringLiteral("Pagi"), QStringLiteral("08:00"), QStringLiteral("16:00")});
}

// Shows the shell as its own window of that size; null when it could not be shown.
inline std::unique_ptr<Shell> tampilkan(std::unique_ptr<Shell> s, QSize ukuran)
{
    s->resize(ukuran);
    s->show();
    if (!QTest::qWaitForWindowExposed(s.get()))
        return nullptr;
    return s;
}

// The visible widget of that name under akar (once widgets deleted later
// are gone), or null.
inline QWidget* terlihat(QWidget* akar, const QString& nama)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* x : akar->findChildren<QWidget*>(nama))
        if (x->isVisible())
            return x;
    return nullptr;
}

// The text of the visible text or paragraph of that name under akar; ""
// when there is none.
inline QString teksTerlihat(QWidget* akar, const QString& nama)
{
    QWidget* x = terlihat(akar, nama);
    if (auto* t = qobject_cast<Teks*>(x))
        return t->teks();
    if (auto* p = qobject_cast<Paragraf*>(x))
        return p->teks();
    return QString();
}

// Waits for the visible widget of that name and clicks its middle.
inline void klikTerlihat(QWidget* akar, const QString& nama)
{
    QWidget* x = nullptr;
    QTRY_VERIFY2((x = terlihat(akar, nama)) != nullptr, qPrintable(nama));
    QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
}

} // namespace uji
