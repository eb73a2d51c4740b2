// The purchasing page's direct-purchase view at 1366x768 over the
// in-process sample service with 1 000 direct purchases, 50 a page:
// - a page of the list shown: from the moment its answer is in (the
//   network layer's finished signal) until the list has been laid out and
//   painted, over loads by the pager;
// - scrolling the list with the mouse wheel, down to the end and back: each
//   step until the rows have been painted (one frame).
// Each also as the UI thread's processor time, which a busy machine does not
// stretch. Prints mean, median, p95 and max per measure.
#include "screens/pembelian/belanja/belanja_view.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/belanja/daftar_belanja.h"
#include "screens/pembelian/pembelian_page.h"
#include "services/fon.h"
#include "services/layanan.h"

#include "bantu_bench.h"
#include "layanan_sampel.h"
#include "uji.h"

#include <QApplication>
#include <QListView>

#include <cstdio>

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
    // The sample's own six purchases and the generated ones: 1 000.
    layanan.mulai({.belanjaTambahan = 994});
    layanan.simpanPasangan(1);

    // A user who may only record direct purchases starts on their view.
    bench::Jendela jendela(bench::pegawai(QStringLiteral("Sari Wulandari"), 41, {"pembelian-langsung.read"}));
    auto* page = new PembelianPage(&jendela.fokus, &jendela.induk);
    jendela.tampilkan(page);
    if (!tunggu([&] { return page->belanja() != nullptr; })) {
        std::fprintf(stderr, "the direct-purchase view did not open\n");
        return 1;
    }
    BelanjaViewState* s = page->belanja()->state();
    DaftarBerhalaman* d = s->daftar();
    if (!tunggu([&] { return !d->memuat() && d->jumlahBaris() > 0; })) {
        std::fprintf(stderr, "the direct-purchase list did not load\n");
        return 1;
    }
    // Every period, 50 a page.
    s->aturPeriode(QStringLiteral("Semua"));
    tunggu([&] { return !d->memuat() && d->total() >= 1000; });
    d->aturUkuran(50);
    if (!tunggu([&] { return !d->memuat() && d->jumlahBaris() == 50; })) {
        std::fprintf(stderr, "the list did not load 50 a page\n");
        return 1;
    }
    std::printf("direct purchases: %lld\n", static_cast<long long>(d->total()));
    QListView* view = page->belanja()->daftar()->tampilan();
    PantauLukis pantau(view->viewport());
    app.installEventFilter(&pantau);
    bool masuk = false;
    QObject::connect(d, &DaftarBerhalaman::barisBerubah, [&] { masuk = true; });
    bench::msSekarang(); // the clock starts here
    // Every load shows another page: the first, then one of the other
    // nineteen, in turn.
    const bench::Tampil t = bench::ukurTampil(QStringLiteral("/direct-purchases"), pantau, masuk,
                                              [&](int i) { d->aturHalaman(i % 2 ? 0 : 1 + (i / 2) % 19); });
    if (t.ms.empty()) {
        std::fprintf(stderr, "no network manager on the client\n");
        return 1;
    }
    d->aturHalaman(0);
    tunggu([&] { return !d->memuat() && d->jumlahBaris() == 50; });
    bench::ukurDanLaporkan("direct purchases", "page shown after its answer", t, view, pantau);
    layanan.selesai();
    return 0;
}
