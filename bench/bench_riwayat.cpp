// The sales-history list fed one answer of 1 000 notes (the sample
// service's generated notes, in process on loopback) at 1366x768:
// - the page shown: from the moment the service's answer is in (the network
//   layer's finished signal) until the list has been laid out and painted,
//   over loads by the status tabs and silent reloads; and its two parts:
//   the reply parsed and read into notes (up to the list taking them), and
//   the list laid out and painted;
// - scrolling the list with the mouse wheel: each step until painted.
// Each also as the UI thread's processor time, which a busy machine does not
// stretch. A reply this long is parsed and read into notes on a worker
// thread: the wall time counts that wait, while the UI thread's processor
// time counts only what blocks the page. Prints mean, median, p95 and max
// per measure.
#include "screens/riwayat/daftar_riwayat.h"
#include "screens/riwayat/model_riwayat.h"
#include "screens/riwayat/riwayat_page.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "services/api_klien.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "utils/jam.h"

#include "bantu_bench.h"
#include "layanan_sampel.h"
#include "sampel_riwayat.h"
#include "uji.h"

#include <QApplication>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstdio>
#include <vector>

using bench::laporkan;
using bench::msCpu;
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
    const QDateTime kini(QDate(2026, 3, 10), QTime(18, 0));
    jam::aturSumber([kini] { return kini; });
    uji::LayananSampel layanan;
    layanan.mulai();
    layanan.simpanPasangan(1);

    // One answer of 1 000 notes of the week, whatever page is asked.
    Json rows = Json::array();
    for (int i = 0; i < 1000; ++i)
        rows.push_back(fake::notaSampel(5001 + i, kini.addSecs(-540LL * i), i));
    const Json jawaban{{"rows", rows}, {"total", 1000},
        {"summary", {{"total", 1000}, {"paid", 950}, {"void", 50}, {"revenue", 987654321}}}};
    layanan.server->skrip("GET", "/sales", fake::Balasan::data(jawaban), 1000000);
    bench::Jendela jendela(bench::pegawai(QStringLiteral("Rina Lestari"), 12, {"kasir.read"}));
    auto* page = new RiwayatPage(&jendela.fokus, {}, &jendela.induk);
    jendela.tampilkan(page);
    RiwayatPageState* s = page->state();
    if (!tunggu([&] { return !s->daftar()->memuat() && s->daftar()->jumlahBaris() == 1000; })) {
        std::fprintf(stderr, "the list did not load 1 000 notes\n");
        return 1;
    }
    QListView* view = page->daftar()->tampilan();
    PantauLukis pantau(view->viewport());
    app.installEventFilter(&pantau);

    auto* nam = layanan::klien()->findChild<QNetworkAccessManager*>();
    if (!nam) {
        std::fprintf(stderr, "no network manager on the client\n");
        return 1;
    }
    double jawab = -1, jawabCpu = -1, terisi = -1;
    QObject::connect(nam, &QNetworkAccessManager::finished, [&](QNetworkReply* r) {
        if (r->url().path().endsWith(QLatin1String("/sales"))) {
            jawab = msSekarang();
            jawabCpu = msCpu();
        }
    });
    // The notes read and handed to the list.
    QObject::connect(s->daftar(), &DaftarBerhalaman::barisBerubah, [&] { terisi = msSekarang(); });
    msSekarang(); // the clock starts here

    // ---- The page shown after its answer: tabs and silent reloads ----
    std::vector<double> halaman, halamanCpu, baca, tampil;
    for (int i = 0; i < 30; ++i) {
        bool berubah = false;
        auto c = QObject::connect(s, &RiwayatPageState::daftarBerubah, [&] { berubah = true; });
        jawab = -1;
        if (i % 3 == 2)
            s->muat(true);
        else
            s->aturStatus(i % 3 ? QStringLiteral("Lunas") : QStringLiteral("Semua"));
        tunggu([&] { return berubah; });
        pantau.reset();
        tunggu([&] { return pantau.daftar; });
        QCoreApplication::processEvents();
        if (jawab >= 0) {
            const double selesai = msSekarang();
            halaman.push_back(selesai - jawab);
            halamanCpu.push_back(msCpu() - jawabCpu);
            baca.push_back(terisi - jawab);
            tampil.push_back(selesai - terisi);
        }
        QObject::disconnect(c);
    }
    s->aturStatus(QStringLiteral("Semua"));
    tunggu([&] { return !s->daftar()->memuat() && s->daftar()->jumlahBaris() == 1000; });

    // ---- Scrolling with the wheel, down to the end and back ----
    const double c0 = msCpu();
    const std::vector<double> gulir = bench::ukurGulir(view, pantau);
    const double gulirCpu = gulir.empty() ? 0 : (msCpu() - c0) / double(gulir.size());

    std::printf("sales history, one answer of %d notes (%d entries with the day headers), 1366x768\n",
        s->daftar()->jumlahBaris(), page->daftar()->model()->rowCount());
    laporkan("page shown after its answer", halaman, 16);
    laporkan("  the same, UI thread's processor time", halamanCpu, 16);
    laporkan("  of it: JSON parsed and read into notes", baca, 16);
    laporkan("  of it: the notes laid out and painted", tampil, 16);
    laporkan("scroll step by mouse wheel (one frame)", gulir, 16);
    std::printf("  the same, UI thread's processor time: %.2f ms a step on average\n", gulirCpu);
    layanan.selesai();
    return 0;
}
