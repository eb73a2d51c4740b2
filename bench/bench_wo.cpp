// The work-order board over 1 000 work orders (the sample service's
// generated ones, in process on loopback), at 1366x768 with 100 rows a page:
// - a page shown: from the moment the service's answer is in (the network
//   layer's finished signal) until the list has been laid out and painted;
// - a selection change by the arrow key: from the key until the list and
//   the detail panel have been painted with the list row, and again when the
//   full record's answer is in until the panel has been painted with it;
// - scrolling the list with the mouse wheel: each step until painted.
// Prints mean, median, p95 and max per measure.
#include "data/pengguna.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"
#include "screens/wo/daftar_wo.h"
#include "ui_state/model_daftar.h"
#include "screens/wo/panel_detail_wo.h"
#include "screens/wo/wo_page.h"
#include "screens/wo/wo_page_state.h"
#include "services/api_klien.h"
#include "services/fon.h"
#include "services/layanan.h"

#include "bantu_bench.h"
#include "layanan_sampel.h"
#include "uji.h"

#include <QApplication>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using bench::laporkan;
using bench::msSekarang;
using bench::PantauLukis;
using bench::tunggu;

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    uji::siapkanLingkungan();
    fon::muatFon(fon::folderFon());
    uji::LayananSampel layanan;
    layanan.mulai({.woTambahan = 1000});
    layanan.simpanPasangan(1);

    bench::Jendela jendela(bench::pegawai(QStringLiteral("Hendra Wijaya"), 21, {"wo.read", "wo.update", "kasir.read"}));
    auto* page = new WoPage(&jendela.fokus, {.segarBerkala = std::chrono::hours(1)}, &jendela.induk);
    jendela.tampilkan(page);
    WoPageState* s = page->state();
    if (!tunggu([&] { return !s->daftar()->memuat() && s->detail(); })) {
        std::fprintf(stderr, "the board did not load\n");
        return 1;
    }
    QListView* view = page->daftar()->tampilan();
    PantauLukis pantau(view->viewport(), page->detail());
    app.installEventFilter(&pantau);

    auto* nam = layanan::klien()->findChild<QNetworkAccessManager*>();
    if (!nam) {
        std::fprintf(stderr, "no network manager on the client\n");
        return 1;
    }
    double jawabDaftar = -1, jawabDetail = -1;
    QObject::connect(nam, &QNetworkAccessManager::finished, [&](QNetworkReply* r) {
        const QString jalur = r->url().path();
        if (jalur.endsWith(QLatin1String("/work-orders")))
            jawabDaftar = msSekarang();
        else if (jalur.contains(QLatin1String("/work-orders/")))
            jawabDetail = msSekarang();
    });
    msSekarang(); // the clock starts here

    // ---- Pages of 100 rows: "Aktif" (1 006 work orders) and the stages ----
    s->daftar()->aturUkuran(100);
    tunggu([&] { return !s->daftar()->memuat(); });
    std::vector<double> halaman;
    const QStringList tabs{QStringLiteral("Dikerjakan"), QStringLiteral("Aktif"), QStringLiteral("Menunggu"),
        QStringLiteral("Selesai")};
    for (int i = 0; i < 40; ++i) {
        bool berubah = false;
        auto c = QObject::connect(s, &WoPageState::daftarBerubah, [&] { berubah = true; });
        jawabDaftar = -1;
        s->aturTab(tabs[i % tabs.size()]);
        tunggu([&] { return berubah; });
        pantau.reset();
        tunggu([&] { return pantau.daftar; });
        QCoreApplication::processEvents();
        halaman.push_back(msSekarang() - jawabDaftar);
        QObject::disconnect(c);
        tunggu([&] { return s->detail().has_value(); });
    }
    s->aturTab(QStringLiteral("Aktif"));
    tunggu([&] { return !s->daftar()->memuat() && s->detail(); });
    if (page->daftar()->model()->rowCount() != 100 || s->daftar()->total() < 1000) {
        std::fprintf(stderr, "expected 100 rows of at least 1 000, got %d of %lld\n",
            page->daftar()->model()->rowCount(), static_cast<long long>(s->daftar()->total()));
        return 1;
    }

    // ---- Selection by the arrow key ----
    std::vector<double> pilih, detail;
    bool detailMasuk = false;
    QObject::connect(s, &WoPageState::pilihanBerubah, [&] {
        if (s->detail()) {
            detailMasuk = true;
            pantau.panel = false;
        }
    });
    for (int i = 0; i < 60; ++i) {
        tunggu([&] { return s->detail().has_value(); });
        QCoreApplication::processEvents();
        pantau.reset();
        jawabDetail = -1;
        detailMasuk = false;
        QWidget* sasaran = QApplication::focusWidget() ? QApplication::focusWidget() : page;
        const double t0 = msSekarang();
        QTest::keyClick(sasaran, i < 50 ? Qt::Key_Down : Qt::Key_Up);
        tunggu([&] { return pantau.daftar && (pantau.panel || detailMasuk); });
        QCoreApplication::processEvents();
        if (!detailMasuk)
            pilih.push_back(msSekarang() - t0);
        // Then the full record: from its answer to the panel painted with it.
        tunggu([&] { return detailMasuk && pantau.panel; });
        QCoreApplication::processEvents();
        if (jawabDetail >= 0)
            detail.push_back(msSekarang() - jawabDetail);
    }

    // ---- Scrolling with the wheel, down to the end and back ----
    const std::vector<double> gulir = bench::ukurGulir(view, pantau);

    std::printf("work-order board, %lld work orders, 100 rows a page, 1366x768\n", static_cast<long long>(s->daftar()->total()));
    laporkan("page shown after its answer", halaman, 16);
    laporkan("selection change by arrow key (list + panel painted)", pilih, 8);
    laporkan("full record shown after its answer", detail, 16);
    laporkan("scroll step by mouse wheel (one frame)", gulir, 16);
    layanan.selesai();
    return 0;
}

