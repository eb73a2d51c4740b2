// The customer-deposits page at 1366x768 with its list fed one answer of
// 1 000 deposits (the in-process sample service answers every list request
// with the same 1 000 rows):
// - the list shown: from the moment the answer is in (the network layer's
//   finished signal) until the list has been laid out and painted, over
//   visible loads started by the state tabs;
// - scrolling the list with the mouse wheel, down to the end and back: each
//   step until the rows have been painted (one frame).
// Each also as the UI thread's processor time, which a busy machine does not
// stretch. Prints mean, median, p95 and max per measure.
#include "data/pengguna.h"
#include "screens/uang_muka/daftar_uang_muka.h"
#include "screens/uang_muka/uang_muka_page.h"
#include "screens/uang_muka/uang_muka_page_state.h"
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

#include <cstdio>
#include <string>
#include <vector>

using bench::laporkan;
using bench::msCpu;
using bench::msSekarang;
using bench::PantauLukis;
using bench::tunggu;

namespace {

Json seribuDeposit()
{
    const char* metode[] = {"cash", "transfer", "qris"};
    const char* status[] = {"active", "applied", "refunded"};
    Json rows = Json::array();
    for (int i = 0; i < 1000; ++i)
        rows.push_back({{"id", i + 1},
                        {"code", "DP-2412-" + std::to_string(1000 + i)},
                        {"amount", 50000 + 2500 * i},
                        {"method", metode[i % 3]},
                        {"status", status[i % 3]},
                        {"display_name", "Pelanggan Uang Muka " + std::to_string(i + 1)},
                        {"wo_code", i % 2 ? Json("WO-2412-" + std::to_string(2000 + i)) : Json()},
                        {"plate", i % 2 ? Json("B " + std::to_string(1000 + i) + " DP") : Json()},
                        {"received_at", "2024-12-14T09:15:00+07:00"}});
    return {{"rows", rows},
            {"total", 1000},
            {"kpi", {{"active_count", 334}, {"active_total", 90000000}, {"received_total", 1300000000}}},
            {"can", {{"create", true}, {"refund", true}}}};
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    uji::siapkanLingkungan();
    fon::muatFon(fon::folderFon());
    uji::LayananSampel layanan;
    layanan.mulai();
    layanan.simpanPasangan(2);
    layanan.server->skrip("GET", "/deposits", fake::Balasan::data(seribuDeposit()), 1000000);

    bench::Jendela jendela(bench::pegawai(QStringLiteral("Rina Lestari"), 12,
                                          {"kasir.read", "kasir.create", "kasir.update", "wo.read"}));
    auto* page = new UangMukaPage(&jendela.fokus, &jendela.induk);
    jendela.tampilkan(page);
    UangMukaPageState* s = page->state();
    QListView* view = page->daftar()->tampilan();
    if (!tunggu([&] { return !s->daftar()->memuat() && view->model()->rowCount() == 1000; })) {
        std::fprintf(stderr, "the list did not load 1 000 deposits\n");
        return 1;
    }
    PantauLukis pantau(view->viewport());
    app.installEventFilter(&pantau);
    auto* nam = layanan::klien()->findChild<QNetworkAccessManager*>();
    if (!nam) {
        std::fprintf(stderr, "no network manager on the client\n");
        return 1;
    }
    double jawab = -1, jawabCpu = -1;
    QObject::connect(nam, &QNetworkAccessManager::finished, [&](QNetworkReply* r) {
        if (r->url().path().endsWith(QLatin1String("/deposits"))) {
            jawab = msSekarang();
            jawabCpu = msCpu();
        }
    });
    msSekarang(); // the clock starts here

    // ---- The list shown, over loads by the tabs ----
    std::vector<double> tampil, tampilCpu;
    for (int i = 0; i < 40; ++i) {
        bool masuk = false;
        auto c = QObject::connect(s, &UangMukaPageState::daftarBerubah, [&] { masuk = true; });
        jawab = -1;
        s->aturTab(i % 2 ? std::optional<StatusDp>(StatusDp::dipegang) : std::nullopt);
        tunggu([&] { return masuk; });
        pantau.reset();
        tunggu([&] { return pantau.daftar; });
        if (jawab >= 0) {
            tampil.push_back(msSekarang() - jawab);
            tampilCpu.push_back(msCpu() - jawabCpu);
        }
        QObject::disconnect(c);
    }

    // ---- Scrolling with the wheel, down to the end and back ----
    const double c0 = msCpu();
    const std::vector<double> gulir = bench::ukurGulir(view, pantau);
    const double gulirCpu = gulir.empty() ? 0 : (msCpu() - c0) / double(gulir.size());

    std::printf("customer deposits, one answer of %d deposits, 1366x768\n", view->model()->rowCount());
    laporkan("list shown after its answer", tampil, 16);
    laporkan("  the same, UI thread's processor time", tampilCpu, 16);
    laporkan("scroll step by mouse wheel (one frame)", gulir, 16);
    std::printf("  the same, UI thread's processor time: %.2f ms a step on average\n", gulirCpu);
    layanan.selesai();
    return 0;
}
