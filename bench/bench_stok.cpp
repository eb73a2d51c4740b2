// The stock page over 1 000 parts (40 sample parts and 960 generated ones of
// the in-process sample service, on loopback), at 1366x768 with 50 rows a
// page:
// - a page shown: from the moment the service's answer is in (the network
//   layer's finished signal) until the list has been laid out and painted,
//   paging with Page Down through the pages and back with Page Up;
// - scrolling the list with the mouse wheel: each step until painted.
// Prints mean, median, p95 and max per measure.
#include "data/pengguna.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"
#include "screens/stok/daftar_stok.h"
#include "screens/stok/stok_page.h"
#include "screens/stok/stok_page_state.h"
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
    layanan.mulai({.partTambahan = 960});
    layanan.simpanPasangan(1);

    bench::Jendela jendela(bench::pegawai(QStringLiteral("Dedi Kurniawan"), 31,
                                          {"stok.read", "katalog.read", "katalog.create"}));
    auto* page = new StokPage(&jendela.fokus, &jendela.induk);
    jendela.tampilkan(page);
    StokPageState* s = page->state();
    DaftarBerhalaman* d = s->daftarPart();
    if (!tunggu([&] { return !d->memuat() && d->jumlahBaris() > 0; })) {
        std::fprintf(stderr, "the stock list did not load\n");
        return 1;
    }
    QListView* view = page->daftar(StokPageState::modePart)->tampilan();
    PantauLukis pantau(view->viewport());
    app.installEventFilter(&pantau);

    auto* nam = layanan::klien()->findChild<QNetworkAccessManager*>();
    if (!nam) {
        std::fprintf(stderr, "no network manager on the client\n");
        return 1;
    }
    double jawab = -1;
    QObject::connect(nam, &QNetworkAccessManager::finished, [&](QNetworkReply* r) {
        if (r->url().path().endsWith(QLatin1String("/stock")))
            jawab = msSekarang();
    });
    msSekarang(); // the clock starts here

    // ---- Pages of 50 rows, by Page Down to the last and Page Up back ----
    d->aturUkuran(50);
    tunggu([&] { return !d->memuat(); });
    if (d->total() != 1000 || d->jumlahBaris() != 50) {
        std::fprintf(stderr, "expected 50 rows of 1 000, got %d of %lld\n", d->jumlahBaris(),
                     static_cast<long long>(d->total()));
        return 1;
    }
    std::vector<double> halaman;
    for (int i = 0; i < 38; ++i) {
        bool berubah = false;
        auto c = QObject::connect(d, &DaftarBerhalaman::barisBerubah, [&] { berubah = true; });
        jawab = -1;
        QWidget* sasaran = QApplication::focusWidget() ? QApplication::focusWidget() : page;
        QTest::keyClick(sasaran, i < 19 ? Qt::Key_PageDown : Qt::Key_PageUp);
        tunggu([&] { return berubah; });
        pantau.reset();
        tunggu([&] { return pantau.daftar; });
        QCoreApplication::processEvents();
        if (jawab >= 0)
            halaman.push_back(msSekarang() - jawab);
        QObject::disconnect(c);
    }

    // ---- Scrolling with the wheel, down to the end and back ----
    const std::vector<double> gulir = bench::ukurGulir(view, pantau);

    std::printf("stock page, %lld parts, 50 rows a page, 1366x768\n", static_cast<long long>(d->total()));
    laporkan("page shown after its answer", halaman, 16);
    laporkan("scroll step by mouse wheel (one frame)", gulir, 16);
    layanan.selesai();
    return 0;
}
