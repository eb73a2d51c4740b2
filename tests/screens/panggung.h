#pragma once
// The stage the whole-text check opens pages and dialogs on: a sample
// service, a sample user logged in and the shell in a window of the given
// size, with the few moves the openers need (open a menu entry, press keys,
// click a named control, wait for a dialog).
#include "screens/shell/shell.h"
#include "services/layanan.h"
#include "services/pembaruan.h"
#include "widgets/dialog/overlay.h"

#include "layanan_sampel.h"
#include "teks_utuh.h"
#include "uji.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace uji {

struct Panggung : LayananSampel {
    QSize ukuran;
    std::unique_ptr<QWidget> jendela; // the shell, or a screen shown without it
    QStringList temuan;               // what periksa found, each after its step
    QStringList abaikan;              // names of widgets periksa leaves out
    bool panjang = false; // the sample with long values (sampel_panjang.cpp)
    QString tangkapan; // when set, periksa saves a picture of each step under this name

    explicit Panggung(QSize u, bool panjang = false) : ukuran(u), panjang(panjang) {}

    Shell* shell() const { return qobject_cast<Shell*>(jendela.get()); }

    // The sample service as scripts/run.sh starts it (held notes at the
    // cashier), and its answer to the version check (the update banner).
    void mulaiSeperti()
    {
        mulai(fake::OpsiSampel{.notaTersimpanContoh = true, .nilaiPanjang = panjang});
        uji::tunggu(pembaruan::cekPembaruan());
    }

    // Starts the sample service, logs that sample user in and shows the
    // shell on menu m.
    void masuk(const QString& id, const QString& sandi, Menu m)
    {
        mulaiSeperti();
        const PenggunaContoh u = layanan::selesaiMasuk(masukSebagai(id, sandi));
        tampilkan(std::make_unique<Shell>(u, m));
        QTRY_COMPARE(shell()->menu(), m);
        tunggu();
    }

    // Shows w as the active window of the stage's size.
    void tampilkan(std::unique_ptr<QWidget> w)
    {
        jendela = std::move(w);
        jendela->resize(ukuran);
        jendela->show();
        QApplication::setActiveWindow(jendela.get());
        QVERIFY(QTest::qWaitForWindowActive(jendela.get()));
    }

    // The built page of m, opened.
    template <typename P>
    P* halaman(Menu m)
    {
        shell()->buka(m);
        tunggu();
        return qobject_cast<P*>(shell()->halaman(m));
    }

    // Until the client has nothing under way and the window has settled.
    void tunggu(int ms = 60)
    {
        tungguMenganggur();
        QTest::qWait(ms);
        tungguMenganggur();
    }

    QWidget* fokus() const { return QApplication::focusWidget() ? QApplication::focusWidget() : jendela.get(); }
    void tekan(QKeyCombination k) { QTest::keyClick(fokus(), k.key(), k.keyboardModifiers()); }
    void ketik(const QString& teks) { QTest::keyClicks(fokus(), teks); }

    // The shown widget of that name (and type) in the window, once there is one.
    template <typename T = QWidget>
    T* cari(const QString& nama)
    {
        T* hasil = nullptr;
        (void)QTest::qWaitFor([&] {
            for (T* w : jendela->findChildren<T*>(nama))
                if (w->isVisible() && w->width() > 0)
                    return (hasil = w) != nullptr;
            return false;
        });
        if (!hasil)
            qWarning("no shown widget named %s", qPrintable(nama));
        return hasil;
    }

    // A click in the middle of the named control, then a settled window.
    void klik(const QString& nama)
    {
        QWidget* w = cari(nama);
        QVERIFY2(w, qPrintable(nama));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        tunggu();
    }

    // The content of the topmost dialog, once one is open.
    QWidget* dialog()
    {
        RuteDialog* r = nullptr;
        (void)QTest::qWaitFor([&] { return (r = RuteDialog::teratas(jendela.get())) != nullptr; });
        tunggu();
        return r ? r->isi() : nullptr;
    }

    // Checks the window as it is now (teks_utuh.h); what it finds is kept
    // under the name of this step.
    void periksa(const QString& langkah)
    {
        tunggu();
        for (const QString& t : periksaTeksUtuh(jendela.get(), abaikan))
            temuan << langkah + QStringLiteral(": ") + t;
        if (!tangkapan.isEmpty())
            simpanGambar(QStringLiteral("tangkapan/") + tangkapan + QLatin1Char('_') + langkah);
    }

    // The open drop-down list over the window (a window of its own), or null.
    static QWidget* popup() { return QApplication::activePopupWidget(); }

    // A picture of the window beside the test program, for review.
    void simpanGambar(QString nama) const
    {
        nama.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9/_-]")), QStringLiteral("_"));
        const QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QFileInfo(nama).path());
        jendela->grab().save(folder.filePath(nama + QStringLiteral(".png")));
        if (QWidget* w = popup())
            w->grab().save(folder.filePath(nama + QStringLiteral("_popup.png")));
    }

    void tutup()
    {
        jendela.reset();
        selesai();
    }
};

} // namespace uji
