#pragma once
// The cashier page against the sample service: a logged-in cashier, the
// page at 1366 × 768, and small helpers that drive it with real keys.
#include "screens/kasir/kasir_page.h"
#include "screens/kasir/panel_bayar.h"
#include "screens/shell/fokus_halaman.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "services/pengaturan_cetak.h"
#include "services/platform_cetak_ui.h"
#include "widgets/bar_status.h"
#include "widgets/isian.h"
#include "ui_state/kilasan.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "fake_server.h"
#include "layanan_sampel.h"
#include "penyimpanan_memori.h"
#include "sampel.h"
#include "sampel_kasir.h"
#include "uji.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include <chrono>
#include <memory>

namespace uji {

// The application's printing, but raw jobs go to a list of the test's.
class PlatformCetakKasirUji : public PlatformCetakUi {
public:
    explicit PlatformCetakKasirUji(QList<std::pair<QString, QByteArray>>* cetakan) : _cetakan(cetakan) {}
    QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString printer, QByteArray data) override
    {
        _cetakan->append({printer, data});
        co_return std::nullopt;
    }

private:
    QList<std::pair<QString, QByteArray>>* _cetakan;
};

struct KasirUji {
    std::unique_ptr<fake::Sampel> sampel = std::make_unique<fake::Sampel>();
    std::unique_ptr<fake::FakeServer> server = std::make_unique<fake::FakeServer>();
    std::shared_ptr<PenyimpananMemori> kunci = std::make_shared<PenyimpananMemori>();
    std::unique_ptr<FokusHalaman> fokusPage = std::make_unique<FokusHalaman>();
    std::unique_ptr<KasirPage> page;

    fake::DataKasir& data() { return sampel->bagian<fake::DataKasir>(); }

    // Starts the service and logs the cashier in; call before buka().
    // Raw print jobs of the test: printer name and bytes.
    QList<std::pair<QString, QByteArray>> cetakan;

    bool siapkan()
    {
        fon::muatFon(fon::folderFon());
        // Receipts go as raw thermal text to a test printer that keeps
        // them, never to a dialog.
        PlatformCetak::pasang(std::make_unique<PlatformCetakKasirUji>(&cetakan));
        PengaturanCetak atur = PengaturanCetak::bawaan(JenisCetak::struk);
        atur.teksLangsung = true;
        atur.printer = QStringLiteral("KASIR-UJI");
        tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, atur));
        fake::pasangSampel(*server, *sampel);
        if (!server->dengar())
            return false;
        tunggu(layanan::siapkanLayanan(opsiKlien(server->baseUrl()), kunci));
        layanan::selesaiMasuk(tunggu(layanan::masuk(QStringLiteral("kasir"), QStringLiteral("kasir123"), false)));
        return true;
    }

    // Opens the page and waits for the shop and the first catalog.
    // msTundaCari: the pause after typing in the search field.
    void buka(int msTundaCari = 10)
    {
        server->bersihkanLog();
        page = std::make_unique<KasirPage>(fokusPage.get(), KasirPageState::Opsi{.msTundaCari = msTundaCari});
        page->resize(1366, 768);
        page->show();
        page->activateWindow();
        fokusPage->mintaFokus();
        QTRY_VERIFY_WITH_TIMEOUT(!page->memuatKatalog() && !page->katalog().isEmpty()
                && server->hitung("GET", "/shop") == 1 && server->hitung("GET", "/payment-refs") == 1,
            5000);
        QTest::qWait(20);
    }

    void tutup()
    {
        page.reset();
        // Loads still on their way end against the live service: the next
        // test replaces the client, which must have nothing in flight.
        QTest::qWait(150);
        layanan::penggunaAktif().atur(std::nullopt);
        server.reset();
        sampel.reset();
        pakaiCetakAsli();
    }

    // The application's own printing, raw jobs included.
    static void pakaiCetakAsli() { PlatformCetak::pasang(std::make_unique<PlatformCetakUi>()); }

    // Drops the parts of the panels that were replaced (they go later).
    static void buangLama() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget* fokus() { return QApplication::focusWidget() ? QApplication::focusWidget() : page.get(); }
    void tekan(QKeyCombination k) { QTest::keyClick(fokus(), k.key(), k.keyboardModifiers()); }

    KolomCari* cari() { return page->findChild<KolomCari*>(QStringLiteral("cariKatalog")); }

    // Types a code into the catalog search field and submits it. Done when
    // the scanned item's own line has grown, or when a message shown after
    // the Enter says why not (a message left from before does not count).
    void ketikKode(const QString& kode)
    {
        tekan(Qt::Key_F2);
        QTest::keyClicks(fokus(), kode);
        const double sebelum = qtyKode(kode);
        QStringList pesanBaru;
        Kilasan* kilasan = page->findChild<Kilasan*>();
        const auto sambungan = QObject::connect(kilasan, &Kilasan::berubah, kilasan, [&pesanBaru, kilasan] {
            if (!kilasan->pesan().isEmpty())
                pesanBaru << kilasan->pesan();
        });
        const auto lepas = qScopeGuard([sambungan] { QObject::disconnect(sambungan); });
        QTest::keyClick(fokus(), Qt::Key_Return);
        QTRY_VERIFY(qtyKode(kode) > sebelum || !pesanBaru.isEmpty());
        QTRY_VERIFY(cari()->teks().isEmpty() || !pesanBaru.isEmpty());
    }

    // The sample package "Paket Servis Hemat Motor" as its catalog row.
    static ItemKatalog paketServis()
    {
        ItemKatalog paket;
        paket.id = 201;
        paket.nama = QStringLiteral("Paket Servis Hemat Motor");
        paket.jasa = true;
        paket.paket = true;
        return paket;
    }

    // The quantity on the note of the item with this code.
    double qtyKode(const QString& kode)
    {
        double n = 0;
        for (const BarisNota& b : page->barisNota())
            if (b.item.kode == kode)
                n += b.qty;
        return n;
    }

    BarStatus* status() { buangLama(); return page->findChild<BarStatus*>(QStringLiteral("barStatus")); }
    QString pesanStatus() { return status() ? status()->pesanTampil() : QString(); }
    QString teksSesi()
    {
        QWidget* w = page->findChild<QWidget*>(QStringLiteral("barisSesi"));
        return w ? w->accessibleName() : QString();
    }

    Tbl* tombolBayar() { return page->findChild<Tbl*>(QStringLiteral("tombolBayar")); }
    bool bayarAktif() { return tombolBayar() && !tombolBayar()->param().mati; }
    // The change shown, if any (the cash block stays in place, hidden, while
    // another method is chosen).
    Teks* kembalian()
    {
        Teks* t = page->findChild<Teks*>(QStringLiteral("teksKembali"));
        return t && t->isVisibleTo(page.get()) ? t : nullptr;
    }

    QList<fake::Permintaan> penjualan()
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur == "/sales")
                out.append(p);
        return out;
    }

    // The texts of every Teks inside w, in order.
    static QStringList teksDi(const QWidget* w)
    {
        QStringList out;
        for (const Teks* t : w->findChildren<Teks*>())
            if (t->isVisibleTo(w->window()))
                out << t->teks();
        return out;
    }
};

} // namespace uji
