#pragma once
// A menu page under test against the sample service: the focus node the
// shell would keep, a window with a session of the given user, and the page
// filling it. For screen tests only (it needs the app layer).
#include "data/pengguna.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"

#include "layanan_sampel.h"

#include <QApplication>
#include <QList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace uji {

template <typename Page> struct HalamanSampel : LayananSampel {
    std::unique_ptr<FokusHalaman> fokus;
    std::unique_ptr<QWidget> induk;
    Page* page = nullptr;
    QList<Menu> menuDibuka; // what the page asked the shell to open

    // Shows the page that buat makes (from the focus node and its parent)
    // as an active window of that size, under a session of u, and gives it
    // the focus.
    template <typename Buat>
    void tampilkanHalaman(const PenggunaContoh& u, Buat buat, QSize ukuran = {1366, 768})
    {
        fokus = std::make_unique<FokusHalaman>();
        induk = std::make_unique<QWidget>();
        new Sesi(
            u, [this](Menu m) { menuDibuka << m; }, induk.get());
        page = buat(fokus.get(), induk.get());
        auto* l = new QVBoxLayout(induk.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(page);
        induk->resize(ukuran);
        induk->show();
        QApplication::setActiveWindow(induk.get());
        QVERIFY(QTest::qWaitForWindowActive(induk.get()));
        fokus->mintaFokus();
    }
    void tutupHalaman()
    {
        induk.reset();
        page = nullptr;
        fokus.reset();
        menuDibuka.clear();
    }
};

} // namespace uji
