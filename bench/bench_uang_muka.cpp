// The customer-deposits page at 1366x768 with its list fed one answer of
// 1 000 deposits (the in-process sample service answers every list request
// with the same 1 000 rows):
// - the list shown: from the moment the answer is in (the network layer's
//   finished signal) until the list has been laid out and painted, over
//   visible loads started by the state tabs;
// - scrolling the list with the mouse wheel, down to the end and back: each
//   step until the rows have been painted (one frame).
// Prints the median, p95 and largest time of each, against 16 ms.
#include "data/pengguna.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"
#include "screens/uang_muka/daftar_uang_muka.h"
#include "screens/uang_muka/uang_muka_page.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "services/api_klien.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "ui_state/model_daftar.h"

#include "layanan_sampel.h"
#include "uji.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

QElapsedTimer mulaiJam;
double ms()
{
    return double(mulaiJam.nsecsElapsed()) / 1e6;
}

// The UI thread's own processor time: on a busy machine the wall clock also
// counts the time the thread waited for a processor.
double msCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Notes that the list's rows were painted.
class PantauBaris : public QObject {
    Q_OBJECT
public:
    explicit PantauBaris(QWidget* baris) : _baris(baris) {}
    bool dilukis = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        dilukis = dilukis || (e->type() == QEvent::Paint && o == _baris);
        return false;
    }

private:
    QWidget* _baris;
};

bool tungguSampai(const std::function<bool()>& selesai)
{
    QElapsedTimer t;
    t.start();
    while (!selesai()) {
        if (t.elapsed() > 8000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void cetak(const char* apa, std::vector<double> v)
{
    if (v.empty()) {
        std::printf("%s: no samples\n", apa);
        return;
    }
    std::sort(v.begin(), v.end());
    std::printf("%-40s n=%3zu median %6.2f  p95 %6.2f  max %6.2f ms  (16 ms: %s)\n", apa, v.size(),
                v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)], v.back(),
                v.back() <= 16 ? "ok" : "OVER");
}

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
    layanan.simpanPasangan(1);
    layanan.server->skrip("GET", "/deposits", fake::Balasan::data(seribuDeposit()), 1000000);

    FokusHalaman fokus;
    QWidget induk;
    PenggunaContoh pemilik;
    pemilik.nama = QStringLiteral("Budi Santoso");
    pemilik.pemilik = true;
    new Sesi(
        pemilik, [](Menu) {}, &induk);
    auto* page = new UangMukaPage(&fokus, &induk);
    auto* tata = new QVBoxLayout(&induk);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(page);
    induk.resize(1366, 768);
    induk.show();
    fokus.mintaFokus();
    UangMukaPageState* s = page->state();
    QListView* view = page->daftar()->tampilan();
    if (!tungguSampai([&] { return !s->daftar()->memuat() && view->model()->rowCount() == 1000; })) {
        std::fprintf(stderr, "the list did not load 1 000 deposits\n");
        return 1;
    }
    PantauBaris pantau(view->viewport());
    app.installEventFilter(&pantau);
    auto* nam = layanan::klien()->findChild<QNetworkAccessManager*>();
    double jawab = -1, jawabCpu = -1;
    QObject::connect(nam, &QNetworkAccessManager::finished, [&](QNetworkReply* r) {
        if (r->url().path().endsWith(QLatin1String("/deposits"))) {
            jawab = ms();
            jawabCpu = msCpu();
        }
    });
    mulaiJam.start();

    std::vector<double> tampil, tampilCpu;
    for (int i = 0; i < 40; ++i) {
        bool masuk = false;
        auto c = QObject::connect(s, &UangMukaPageState::daftarBerubah, [&] { masuk = true; });
        jawab = -1;
        s->aturTab(i % 2 ? std::optional<StatusDp>(StatusDp::dipegang) : std::nullopt);
        tungguSampai([&] { return masuk; });
        pantau.dilukis = false;
        tungguSampai([&] { return pantau.dilukis; });
        tampil.push_back(ms() - jawab);
        tampilCpu.push_back(msCpu() - jawabCpu);
        QObject::disconnect(c);
    }

    std::vector<double> gulir, gulirCpu;
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    for (int arah : {-1, 1}) {
        for (int i = 0; i < 400; ++i) {
            const int sebelum = bar->value();
            const QPoint titik = view->viewport()->rect().center();
            QWheelEvent roda(titik, view->viewport()->mapToGlobal(titik), QPoint(), QPoint(0, 120 * arah),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            pantau.dilukis = false;
            const double t0 = ms();
            const double c0 = msCpu();
            QApplication::sendEvent(view->viewport(), &roda);
            if (bar->value() == sebelum)
                break;
            tungguSampai([&] { return pantau.dilukis; });
            gulir.push_back(ms() - t0);
            gulirCpu.push_back(msCpu() - c0);
        }
    }

    std::printf("customer deposits, one answer of %d deposits, 1366x768\n", view->model()->rowCount());
    cetak("list shown after its answer", tampil);
    cetak("  the same, UI thread's processor time", tampilCpu);
    cetak("scroll step by mouse wheel (one frame)", gulir);
    cetak("  the same, UI thread's processor time", gulirCpu);
    layanan.selesai();
    return 0;
}

#include "bench_uang_muka.moc"
