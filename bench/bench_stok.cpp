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
#include <QElapsedTimer>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QElapsedTimer jam;
double msSekarang() { return double(jam.nsecsElapsed()) / 1e6; }

// Notes paint events of the list's rows.
class PantauLukis : public QObject {
    Q_OBJECT
public:
    explicit PantauLukis(QWidget* daftar) : _daftar(daftar) {}
    bool daftar = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o == _daftar)
            daftar = true;
        return false;
    }

private:
    QWidget* _daftar;
};

} // namespace

using bench::laporkan;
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

    PenggunaContoh u;
    u.nama = QStringLiteral("Dedi Kurniawan");
    u.idKaryawan = 31;
    u.adaKaryawan = true;
    for (const char* i : {"stok.read", "katalog.read", "katalog.create"})
        u.izin.insert(QString::fromLatin1(i));
    FokusHalaman fokus;
    QWidget induk;
    new Sesi(u, [](Menu) {}, &induk);
    auto* page = new StokPage(&fokus, &induk);
    auto* tata = new QVBoxLayout(&induk);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(page);
    induk.resize(1366, 768);
    induk.show();
    induk.activateWindow();
    fokus.mintaFokus();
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
    jam.start();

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
        pantau.daftar = false;
        tunggu([&] { return pantau.daftar; });
        QCoreApplication::processEvents();
        if (jawab >= 0)
            halaman.push_back(msSekarang() - jawab);
        QObject::disconnect(c);
    }

    // ---- Scrolling with the wheel, down to the end and back ----
    std::vector<double> gulir;
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    for (int arah : {-1, 1}) {
        for (int i = 0; i < 200; ++i) {
            const int sebelum = bar->value();
            const QPoint titik = view->viewport()->rect().center();
            QWheelEvent roda(titik, view->viewport()->mapToGlobal(titik), QPoint(), QPoint(0, 120 * arah),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            pantau.daftar = false;
            const double t0 = msSekarang();
            QApplication::sendEvent(view->viewport(), &roda);
            if (bar->value() == sebelum)
                break;
            tunggu([&] { return pantau.daftar; });
            QCoreApplication::processEvents();
            gulir.push_back(msSekarang() - t0);
        }
    }

    std::printf("stock page, %lld parts, 50 rows a page, 1366x768\n", static_cast<long long>(d->total()));
    laporkan("page shown after its answer", halaman, 16);
    laporkan("scroll step by mouse wheel (one frame)", gulir, 16);
    layanan.selesai();
    return 0;
}

#include "bench_stok.moc"
