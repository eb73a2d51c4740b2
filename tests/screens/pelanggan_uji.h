/*
 * Drives the customers page against an in-process fake server. siapkan loads the fonts, fills the
 * server with the sample data, starts it listening and logs a user in through the client service,
 * and buka then builds the page around the recording opener. Call siapkan before buka and call
 * tutup last, because the page talks to the server the client was pointed at. The widget finders
 * flush deferred deletes first, and the server's request log backs both the load wait in buka and
 * jalur.
 */
#pragma once
// The customers page against the sample service: a logged-in user, the page
// at 1366 × 768 with a link opener that records what it is given, and small
// helpers that drive it with real keys and clicks.
#include "screens/pelanggan/daftar_pelanggan.h"
#include "screens/pelanggan/pelanggan_page.h"
#include "screens/shell/fokus_halaman.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "services/pembuka_tautan.h"
#include "widgets/bar_status.h"
#include "widgets/baris_pilih.h"
#include "widgets/isian.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "fake_server.h"
#include "layanan_sampel.h"
#include "layar_uji.h"
#include "penyimpanan_memori.h"
#include "sampel.h"
#include "sampel_pelanggan.h"
#include "sampel_pengguna.h"
#include "uji.h"

#include "ui_state/model_daftar.h"

#include <QApplication>
#include <QListView>
#include <QTest>

#include <chrono>
#include <memory>

namespace uji {

struct PelangganUji {
    std::unique_ptr<fake::Sampel> sampel = std::make_unique<fake::Sampel>();
    std::unique_ptr<fake::FakeServer> server = std::make_unique<fake::FakeServer>();
    // Shared with the client service, which siapkanLayanan is given, so the test and the client
    // use the same store.
    std::shared_ptr<PenyimpananMemori> kunci = std::make_shared<PenyimpananMemori>();
    std::unique_ptr<FokusHalaman> fokusPage = std::make_unique<FokusHalaman>();
    std::unique_ptr<PelangganPage> page;
    PembukaCatat pembuka;

    fake::DataPelanggan& data() { return sampel->bagian<fake::DataPelanggan>(); }
    PelangganPageState* s() { return page->state(); }

    // Returns false only when the server cannot listen; otherwise it waits for the client setup
    // and the login to finish.
    bool siapkan(const QString& user = QStringLiteral("pemilik"), const QString& sandi = QStringLiteral("pemilik123"))
    {
        fon::muatFon(fon::folderFon());
        fake::pasangSampel(*server, *sampel);
        if (!server->dengar())
            return false;
        tunggu(layanan::siapkanLayanan(opsiKlien(server->baseUrl()), kunci));
        layanan::selesaiMasuk(tunggu(layanan::masuk(user, sandi, false)));
        return true;
    }

    // Opens the page and waits for the list and the first customer.
    void buka()
    {
        server->bersihkanLog();
        // Every link the page opens or text it copies lands in pembuka instead of the system.
        page = std::make_unique<PelangganPage>(fokusPage.get(), PelangganPage::Opsi{&pembuka, std::chrono::milliseconds(10)});
        page->resize(1366, 768);
        page->show();
        page->activateWindow();
        fokusPage->mintaFokus();
        // Up to 5 s for the list to finish loading, a detail form to exist with its detail loaded,
        // and the type list to be filled.
        QTRY_VERIFY_WITH_TIMEOUT(!s()->daftar()->memuat() && s()->form() && !s()->memuatDetail() && !s()->tipe().isEmpty(),
                                 5000);
        // The log was cleared at the top of buka, so only requests from this page count toward the
        // two.
        QTRY_VERIFY(server->hitung("GET", "/master/customers") >= 2);
    }

    void tutup()
    {
        // The page goes first and gets 150 ms for its pending work; then the logged-in user is
        // cleared, and the server is reset before the sample that pasangSampel attached to it.
        page.reset();
        QTest::qWait(150);
        layanan::penggunaAktif().atur(std::nullopt);
        server.reset();
        sampel.reset();
    }

    static void buangLama() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QWidget* fokus() { return QApplication::focusWidget() ? QApplication::focusWidget() : page.get(); }
    void tekan(QKeyCombination k) { QTest::keyClick(fokus(), k.key(), k.keyboardModifiers()); }

    template <typename T>
    T* w(const QString& nama)
    {
        // Widgets replaced by a refresh are still children until their deferred delete runs, and
        // cari would otherwise return the stale one.
        buangLama();
        return cari<T>(page.get(), nama);
    }

    // Types into a field of the detail panel after a click on it.
    void ketik(const QString& isian, const QString& teks)
    {
        Isian* i = w<Isian>(isian);
        QVERIFY2(i && i->isVisible(), qPrintable(isian));
        QTest::mouseClick(i->editor(), Qt::LeftButton);
        QTest::keyClick(i->editor(), Qt::Key_End);
        QTest::keyClicks(i->editor(), teks);
    }

    void klik(const QString& nama)
    {
        QWidget* x = w<QWidget>(nama);
        QVERIFY2(x && x->isVisible(), qPrintable(nama));
        QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(x->width() / 2, x->height() / 2));
    }

    // Clicks the list row of the customer (or vehicle) with this id.
    void klikBaris(qint64 id)
    {
        // The page's mode picks whether the vehicle list or the customer list is clicked, and that
        // list's model turns the id into a row.
        const bool kend = s()->mode() == PelangganPageState::Mode::kendaraan;
        PanelDaftar* d = kend ? static_cast<PanelDaftar*>(page->daftarKendaraan()) : page->daftarPelanggan();
        const int baris = kend ? page->daftarKendaraan()->model()->barisDari(id)
                               : page->daftarPelanggan()->model()->barisDari(id);
        // A negative row means the id is not in the list, which fails the test.
        QVERIFY(baris >= 0);
        const QRect r = d->tampilan()->visualRect(d->tampilan()->model()->index(baris, 0));
        // The row's visual rect is in viewport coordinates, so the click goes to the viewport and
        // not to the view.
        QTest::mouseClick(d->tampilan()->viewport(), Qt::LeftButton, {}, r.center());
    }

    QString pesan()
    {
        BarStatus* b = w<BarStatus>(QStringLiteral("barStatus"));
        // Gives an empty string when no status bar is found.
        return b ? b->pesanTampil() : QString();
    }

    // Gives the full logged paths of requests with this method whose path starts with awal, in log
    // order; an empty awal matches every path of that method.
    QStringList jalur(const QByteArray& method, const QByteArray& awal = {})
    {
        QStringList out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == method && p.jalur.startsWith(awal))
                out << QString::fromUtf8(p.jalurLengkap());
        return out;
    }
};

} // namespace uji
