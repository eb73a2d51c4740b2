// The detail panels of the estimate, booking, service-history and customer
// pages, and the strips above the lists of every list page, over 1 000
// estimates, bookings and customers (the sample service's
// generated ones, on loopback in a thread of its own, so that its work on an
// answer is not counted as the page's), at 1366x768 with 100 rows a page:
// - a selection change by the arrow key: from the key until the detail
//   panel has been painted with the next record;
// - a silent reload of the unchanged page: how many widgets of the detail
//   panel and of the strip above the list (tabs and tiles) paint again (none
//   is the aim).
// Prints mean, median, p95 and max per measure.
#include "data/pengguna.h"
#include "screens/booking/booking_page.h"
#include "screens/booking/booking_page_state.h"
#include "screens/booking/panel_detail_booking.h"
#include "screens/estimasi/estimasi_page.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "screens/estimasi/panel_detail_estimasi.h"
#include "screens/kas_bank/kas_bank_page.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/opname/opname_page.h"
#include "screens/opname/opname_page_state.h"
#include "screens/pelanggan/panel_detail_pelanggan.h"
#include "screens/pelanggan/pelanggan_page.h"
#include "screens/pelanggan/pelanggan_page_state.h"
#include "screens/pembelian/belanja_view.h"
#include "screens/pembelian/belanja_view_state.h"
#include "screens/pembelian/po_view.h"
#include "screens/pembelian/po_view_state.h"
#include "screens/pengeluaran/pengeluaran_page.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "screens/riwayat/riwayat_page.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "screens/riwayat_servis/panel_rincian_servis.h"
#include "screens/riwayat_servis/riwayat_servis_page.h"
#include "screens/riwayat_servis/riwayat_servis_page_state.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"
#include "screens/stok/stok_page.h"
#include "screens/stok/stok_page_state.h"
#include "screens/transfer_stok/transfer_stok_page.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "screens/uang_muka/uang_muka_page.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "screens/wo/wo_page.h"
#include "screens/wo/wo_page_state.h"
#include "services/api_klien.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "utils/jam.h"

#include "bantu_bench.h"
#include "fake_server.h"
#include "layanan_sampel.h"
#include "penyimpanan_memori.h"
#include "sampel.h"
#include "uji.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::msCpu;
using bench::tunggu;

QElapsedTimer stopwatch;
double msSekarang() { return double(stopwatch.nsecsElapsed()) / 1e6; }

// Counts paint events of the detail panel and of the strip, each with its
// descendants.
class PantauLukis : public QObject {
    Q_OBJECT
public:
    QWidget* panel = nullptr;
    QWidget* strip = nullptr;
    int jumlah = 0;
    int jumlahStrip = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (panel && (w == panel || panel->isAncestorOf(w)))
                ++jumlah;
            if (strip && (w == strip || strip->isAncestorOf(w)))
                ++jumlahStrip;
        }
        return false;
    }
};

void laporkan(const char* nama, std::vector<double> ms, double batas, const char* satuan = "ms")
{
    if (ms.empty()) {
        std::printf("  %s: no samples\n", nama);
        return;
    }
    std::sort(ms.begin(), ms.end());
    double jumlah = 0;
    for (double v : ms)
        jumlah += v;
    const double median = ms[ms.size() / 2];
    std::printf("  %-44s n=%3zu mean %7.2f  median %7.2f  p95 %7.2f  max %7.2f %s  (median limit %.0f: %s)\n", nama,
        ms.size(), jumlah / double(ms.size()), median, ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back(),
        satuan, batas, median <= batas ? "ok" : "OVER");
}

// The last answer of the service, to tell when a page has gone quiet.
double jawabTerakhir = 0;

// The page's loads settled and no answer for a while.
bool tenang(const std::function<bool()>& siap)
{
    return tunggu([&] { return siap() && msSekarang() - jawabTerakhir > 60; });
}

// A reload that the page starts without handing its load out: the reload is
// done once no request is in flight.
QCoro::Task<void> segarLalu(std::function<void()> segar)
{
    segar();
    co_return;
}

struct Halaman {
    const char* nama;
    QWidget* page;
    QWidget* panel;
    std::function<bool()> siap;              // list and detail loaded
    std::function<QCoro::Task<void>()> diam; // a silent reload
    std::function<int()> baris;              // rows on the page
};

// Silent reloads of the unchanged page: how many widgets of the detail
// panel (when there is one) and of the strip paint again after each. A strip
// widget painted again is a fault, not a slow median: false.
bool ukurDiam(const Halaman& h, PantauLukis& pantau)
{
    pantau.strip = h.page->findChild<BarTab*>();
    if (!pantau.strip) {
        std::fprintf(stderr, "%s: no strip above the list\n", h.nama);
        return false;
    }
    std::vector<double> lukis, lukisStrip;
    for (int i = 0; i < 10; ++i) {
        tenang(h.siap);
        QTest::qWait(50);
        pantau.jumlah = 0;
        pantau.jumlahStrip = 0;
        auto muat = h.diam();
        tunggu([&] { return muat.isReady(); });
        tenang(h.siap);
        QTest::qWait(50);
        lukis.push_back(pantau.jumlah);
        lukisStrip.push_back(pantau.jumlahStrip);
    }
    if (h.panel)
        laporkan("detail widgets painted after a silent reload", lukis, 0, "widgets");
    laporkan("strip widgets painted after a silent reload", lukisStrip, 0, "widgets");
    pantau.strip = nullptr;
    if (std::all_of(lukisStrip.begin(), lukisStrip.end(), [](double n) { return n == 0; }))
        return true;
    std::fprintf(stderr, "%s: the strip painted again after a silent reload\n", h.nama);
    return false;
}

bool ukur(Halaman h, PantauLukis& pantau)
{
    if (!tenang(h.siap)) {
        std::fprintf(stderr, "%s: did not load\n", h.nama);
        return false;
    }
    std::printf("%s (%d rows on the page)\n", h.nama, h.baris());
    pantau.panel = h.panel;

    // ---- Selection by the arrow key ----
    std::vector<double> pilih, cpu;
    for (int i = 0; i < 60; ++i) {
        QCoreApplication::processEvents();
        pantau.jumlah = 0;
        QWidget* sasaran = QApplication::focusWidget() ? QApplication::focusWidget() : h.page;
        const double t0 = msSekarang();
        const double c0 = msCpu();
        QTest::keyClick(sasaran, i < 45 ? Qt::Key_Down : Qt::Key_Up);
        if (tunggu([&] { return pantau.jumlah > 0; }, 2000)) {
            QCoreApplication::processEvents();
            pilih.push_back(msSekarang() - t0);
            cpu.push_back(msCpu() - c0);
        }
        tenang(h.siap);
    }
    laporkan("selection change by arrow key (panel painted)", pilih, 8);
    laporkan("  the same, UI thread's processor time", cpu, 8);

    const bool stripDiam = ukurDiam(h, pantau);
    pantau.panel = nullptr;
    return stripDiam;
}

// The sample service on a thread of its own, as a remote one would be.
class LayananBenang {
public:
    explicit LayananBenang(fake::OpsiSampel opsi)
    {
        _benang.reset(QThread::create([this, opsi] {
            fake::Sampel sampel(opsi);
            fake::FakeServer server;
            fake::pasangSampel(server, sampel);
            server.dengar();
            _url = server.baseUrl();
            QEventLoop loop;
            _loop = &loop;
            _siap.release();
            loop.exec();
        }));
        _benang->start();
        _siap.acquire();
    }
    ~LayananBenang()
    {
        QMetaObject::invokeMethod(_loop, &QEventLoop::quit, Qt::QueuedConnection);
        _benang->wait();
    }
    const QString& url() const { return _url; }

private:
    std::unique_ptr<QThread> _benang;
    QSemaphore _siap;
    QEventLoop* _loop = nullptr;
    QString _url;
};

// The page inside a window of its own with the session of the owner.
struct Jendela {
    FokusHalaman fokus;
    QWidget induk;
    QVBoxLayout* tata = nullptr;

    explicit Jendela(const PenggunaContoh& u)
    {
        new Sesi(u, [](Menu) {}, &induk);
        tata = new QVBoxLayout(&induk);
        tata->setContentsMargins(0, 0, 0, 0);
    }
    template <typename P>
    P* tampilkan(P* page)
    {
        tata->addWidget(page);
        induk.resize(1366, 768);
        induk.show();
        induk.activateWindow();
        fokus.mintaFokus();
        return page;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    uji::siapkanLingkungan();
    QLoggingCategory::setFilterRules(QStringLiteral("ovra.*=false"));
    fon::muatFon(fon::folderFon());
    // The service history's sample month ends on this day.
    jam::aturSumber([] { return QDateTime(QDate(2026, 12, 13), QTime(12, 0), QTimeZone(7 * 3600)); });
    LayananBenang layanan({.estimasiTambahan = 1000, .bookingTambahan = 1000, .pelangganTambahan = 1000});
    uji::tunggu(layanan::siapkanLayanan(uji::opsiKlien(layanan.url()), std::make_shared<uji::PenyimpananMemori>()));
    const PenggunaContoh u =
        layanan::selesaiMasuk(uji::tunggu(layanan::masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), false)));

    auto* nam = layanan::klien()->findChild<QNetworkAccessManager*>();
    if (!nam) {
        std::fprintf(stderr, "no network manager on the client\n");
        return 1;
    }
    stopwatch.start();
    QObject::connect(nam, &QNetworkAccessManager::finished, [](QNetworkReply*) { jawabTerakhir = msSekarang(); });
    PantauLukis pantau;
    app.installEventFilter(&pantau);
    bool ok = true;

    {
        Jendela j(u);
        auto* page = j.tampilkan(new EstimasiPage(&j.fokus, {.tundaCari = std::chrono::milliseconds(10)}));
        EstimasiPageState* s = page->state();
        const auto siap = [s] {
            return !s->daftar()->memuat() && s->detail() && s->rincian() != EstimasiPageState::Rincian::memuat;
        };
        tenang(siap);
        s->daftar()->aturUkuran(100);
        ok = ukur({"estimates (tab Menunggu)", page, page->detail(), siap, [s] { return s->muat(true); },
                      [s] { return int(s->daftar()->baris().size()); }},
                 pantau) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new BookingPage(&j.fokus, {.tundaCari = std::chrono::milliseconds(10)}));
        BookingPageState* s = page->state();
        const auto siap = [s] { return !s->daftar()->memuat() && s->kini(); };
        tenang(siap);
        s->daftar()->aturUkuran(100);
        ok = ukur({"bookings (tab Terjadwal, 7 days)", page, page->detail(), siap, [s] { return s->muat(true); },
                      [s] { return int(s->daftar()->baris().size()); }},
                 pantau) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new RiwayatServisPage(&j.fokus, {.tundaCari = std::chrono::milliseconds(10)}));
        RiwayatServisPageState* s = page->state();
        const auto siap = [s] {
            if (s->daftar()->memuat() || !s->terpilih() || !s->rincian() || s->rincian()->id != s->terpilih()->id)
                return false;
            return !s->terpilih()->kendaraanId || s->idKendaraanDimuat() == s->terpilih()->kendaraanId;
        };
        tenang(siap);
        s->daftar()->aturUkuran(100);
        ok = ukur({"service history (tab Selesai, 30 days)", page, page->rincian(), siap,
                      [s] { return s->muat(true); }, [s] { return int(s->daftar()->baris().size()); }},
                 pantau) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new PelangganPage(&j.fokus, {.tundaCari = std::chrono::milliseconds(10)}));
        PelangganPageState* s = page->state();
        const auto siap = [s] {
            return !s->daftar()->memuat() && s->form() && !s->memuatDetail() && !s->tipe().isEmpty();
        };
        tenang(siap);
        s->daftar()->aturUkuran(100);
        ok = ukur({"customers", page, page->detail(), siap, [s] { return s->muat(true); },
                      [s] { return int(s->daftarPelanggan()->baris().size()); }},
                 pantau) && ok;
    }

    // The other list pages: their strips only, once no request is in flight.
    const auto stripSaja = [&pantau](const char* nama, QWidget* page,
                                     std::function<QCoro::Task<void>()> diam) {
        const auto siap = [] { return layanan::klien()->berjalan() == 0; };
        QTest::qWait(100);
        if (!tenang(siap)) {
            std::fprintf(stderr, "%s: did not load\n", nama);
            return false;
        }
        std::printf("%s\n", nama);
        return ukurDiam({nama, page, nullptr, siap, std::move(diam), {}}, pantau);
    };
    const auto muatDiam = [](auto* s) { return [s] { return s->muat(true); }; };
    {
        Jendela j(u);
        auto* page = j.tampilkan(new StokPage(&j.fokus));
        ok = stripSaja("stock (tab Sparepart)", page, muatDiam(page->state())) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new PoView(&j.fokus, {}));
        ok = stripSaja("purchase orders", page, muatDiam(page->state())) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new BelanjaView(&j.fokus, {}));
        ok = stripSaja("direct purchases", page, muatDiam(page->state())) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new OpnamePage(&j.fokus));
        ok = stripSaja("stock opname", page, muatDiam(page->state())) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new TransferStokPage(&j.fokus));
        ok = stripSaja("stock transfers", page, muatDiam(page->state())) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new KasBankPage(&j.fokus));
        KasBankPageState* s = page->state();
        ok = stripSaja("cash and bank", page,
                       [s] {
                           return s->tab() == KasBankPageState::Tab::mutasi ? s->muatMutasi(true)
                                                                            : s->muatTransfer(true);
                       }) &&
            ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new RiwayatPage(&j.fokus));
        ok = stripSaja("sales history", page, muatDiam(page->state())) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new PengeluaranPage(&j.fokus));
        ok = stripSaja("expenses", page, muatDiam(page->state())) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new UangMukaPage(&j.fokus));
        UangMukaPageState* s = page->state();
        ok = stripSaja("deposits", page, [s] { return segarLalu([s] { s->segarSaatTampil(); }); }) && ok;
    }
    {
        Jendela j(u);
        auto* page = j.tampilkan(new WoPage(&j.fokus));
        ok = stripSaja("work orders", page, muatDiam(page->state())) && ok;
    }
    uji::tungguMenganggur(10000);
    layanan::penggunaAktif().atur(std::nullopt);
    return ok ? 0 : 1;
}

#include "bench_detail.moc"
