// The sales-history list fed one answer of 1 000 notes (the sample
// service's generated notes, in process on loopback) at 1366x768:
// - the page shown: from the moment the service's answer is in (the network
//   layer's finished signal) until the list has been laid out and painted,
//   over loads by the status tabs and silent reloads; and its two parts:
//   the reply parsed and read into notes (up to the list taking them), and
//   the list laid out and painted;
// - scrolling the list with the mouse wheel: each step until painted.
// Prints mean, median, p95 and max per measure.
#include "screens/riwayat/daftar_riwayat.h"
#include "screens/riwayat/model_riwayat.h"
#include "screens/riwayat/riwayat_page.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "screens/shell/fokus_halaman.h"
#include "services/api_klien.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "utils/jam.h"

#include "layanan_sampel.h"
#include "sampel_riwayat.h"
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
#include <vector>

namespace {

QElapsedTimer waktu;
double msSekarang() { return double(waktu.nsecsElapsed()) / 1e6; }

// Notes paint events of the list's rows.
class PantauLukis : public QObject {
    Q_OBJECT
public:
    explicit PantauLukis(QWidget* daftar) : _daftar(daftar) {}
    bool dilukis = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o == _daftar)
            dilukis = true;
        return false;
    }

private:
    QWidget* _daftar;
};

void laporkan(const char* nama, std::vector<double> ms, double batas)
{
    if (ms.empty()) {
        std::printf("%s: no samples\n", nama);
        return;
    }
    std::sort(ms.begin(), ms.end());
    double jumlah = 0;
    for (double v : ms)
        jumlah += v;
    std::printf("%-44s n=%3zu mean %6.2f  median %6.2f  p95 %6.2f  max %6.2f ms  (limit %.0f ms: %s)\n", nama,
        ms.size(), jumlah / double(ms.size()), ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)],
        ms.back(), batas, ms.back() <= batas ? "ok" : "OVER");
}

template <typename F>
bool tunggu(F selesai, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!selesai()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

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
    FokusHalaman fokus;
    QWidget induk;
    auto* page = new RiwayatPage(&fokus, {}, &induk);
    auto* tata = new QVBoxLayout(&induk);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(page);
    induk.resize(1366, 768);
    induk.show();
    induk.activateWindow();
    fokus.mintaFokus();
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
    double jawab = -1, terisi = -1;
    QObject::connect(nam, &QNetworkAccessManager::finished, [&](QNetworkReply* r) {
        if (r->url().path().endsWith(QLatin1String("/sales")))
            jawab = msSekarang();
    });
    // The notes read and handed to the list.
    QObject::connect(s->daftar(), &DaftarBerhalaman::barisBerubah, [&] { terisi = msSekarang(); });
    waktu.start();

    // ---- The page shown after its answer: tabs and silent reloads ----
    std::vector<double> halaman, baca, tampil;
    for (int i = 0; i < 30; ++i) {
        bool berubah = false;
        auto c = QObject::connect(s, &RiwayatPageState::daftarBerubah, [&] { berubah = true; });
        jawab = -1;
        if (i % 3 == 2)
            s->_muat(true);
        else
            s->aturStatus(i % 3 ? QStringLiteral("Lunas") : QStringLiteral("Semua"));
        tunggu([&] { return berubah; });
        pantau.dilukis = false;
        tunggu([&] { return pantau.dilukis; });
        QCoreApplication::processEvents();
        if (jawab >= 0) {
            const double selesai = msSekarang();
            halaman.push_back(selesai - jawab);
            baca.push_back(terisi - jawab);
            tampil.push_back(selesai - terisi);
        }
        QObject::disconnect(c);
    }
    s->aturStatus(QStringLiteral("Semua"));
    tunggu([&] { return !s->daftar()->memuat() && s->daftar()->jumlahBaris() == 1000; });

    // ---- Scrolling with the wheel, down to the end and back ----
    std::vector<double> gulir;
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    for (int arah : {-1, 1}) {
        for (int i = 0; i < 2000; ++i) {
            const int sebelum = bar->value();
            const QPoint titik = view->viewport()->rect().center();
            QWheelEvent roda(titik, view->viewport()->mapToGlobal(titik), QPoint(), QPoint(0, 120 * arah),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            pantau.dilukis = false;
            const double t0 = msSekarang();
            QApplication::sendEvent(view->viewport(), &roda);
            if (bar->value() == sebelum)
                break;
            tunggu([&] { return pantau.dilukis; });
            QCoreApplication::processEvents();
            gulir.push_back(msSekarang() - t0);
        }
    }

    std::printf("sales history, one answer of %d notes (%d entries with the day headers), 1366x768\n",
        s->daftar()->jumlahBaris(), page->daftar()->model()->rowCount());
    laporkan("page shown after its answer", halaman, 16);
    laporkan("  of it: JSON parsed and read into notes", baca, 16);
    laporkan("  of it: the notes laid out and painted", tampil, 16);
    laporkan("scroll step by mouse wheel (one frame)", gulir, 16);
    layanan.selesai();
    return 0;
}

#include "bench_riwayat.moc"
