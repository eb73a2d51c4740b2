// The reports page at 1366x768 with its item table and its aging table each
// fed one answer of 1 000 rows (the in-process sample service answers every
// such request with the same rows):
// - the table shown: from the moment the answer is in (the network layer's
//   finished signal) until the table has been laid out and painted, over
//   reloads (F5's load);
// - a sort change (items: quantity / revenue) or a bucket change (aging:
//   one bucket / all): from the call until the table has been painted;
// - scrolling the report with the mouse wheel, down to the end and back:
//   each step until the table's rows have been painted (one frame).
// Each also as the UI thread's processor time where it applies. Prints
// mean, median, p95 and max per measure against one frame of 16 ms.
#include "screens/laporan/laporan_page.h"
#include "screens/laporan/laporan_page_state.h"
#include "screens/laporan/panel_item.h"
#include "screens/laporan/panel_umur_piutang.h"
#include "screens/laporan/tabel_lap.h"
#include "services/fon.h"
#include "services/layanan.h"

#include "bantu_bench.h"
#include "layanan_sampel.h"
#include "uji.h"

#include <QApplication>
#include <QListView>
#include <QScrollArea>

#include <cstdio>
#include <string>

using bench::msCpu;
using bench::msSekarang;
using bench::PantauLukis;
using bench::tunggu;

namespace {

Json seribuItem()
{
    Json items = Json::array();
    for (int i = 0; i < 1000; ++i)
        items.push_back({{"name", "Item penjualan nomor " + std::to_string(i + 1)},
                         {"type", i % 2 ? "part" : "jasa"},
                         {"category", i % 3 ? Json("Kategori " + std::to_string(i % 7)) : Json()},
                         {"qty", (i * 37) % 211 + 1},
                         {"revenue", ((i * 7919) % 1000 + 1) * 1000}});
    return {{"items", items},
            {"items_total", 1523},
            {"totals",
             {{"jasa", {{"items", 760}, {"revenue", 900000000}, {"qty", 50000}}},
              {"part", {{"items", 763}, {"revenue", 800000000}, {"qty", 60000}}}}},
            {"truncated", true}};
}

Json seribuPiutang()
{
    const char* ember[] = {"belum", "1-30", "31-60", "61-90", "90+", "macet"};
    Json rows = Json::array();
    for (int i = 0; i < 1000; ++i)
        rows.push_back({{"source_label", "Nota tempo"},
                        {"ref", "INV-2603-" + std::to_string(1000 + i)},
                        {"counterparty", "Pelanggan " + std::to_string(i + 1)},
                        {"bucket", ember[i % 6]},
                        {"phone", "0812-3456-" + std::to_string(1000 + i)},
                        {"date", "2026-01-05T09:00:00+07:00"},
                        {"due_date", "2026-02-04"},
                        {"total", 1000000 + i * 1000},
                        {"paid", i % 4 ? 0 : 100000},
                        {"outstanding", 900000 + i * 1000},
                        {"days_overdue", (i * 37) % 200}});
    return {{"kpi", {{"total", 1500000000}}}, {"rows_total", 1200}, {"rows", rows}};
}

// Wheel steps over the report's scroll area, down to the end and back; each
// until the table's rows have painted.
std::vector<double> gulirLaporan(QScrollArea* area, PantauLukis& pantau)
{
    std::vector<double> ms;
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(0);
    QCoreApplication::processEvents();
    for (int arah : {-1, 1}) {
        for (int i = 0; i < 400; ++i) {
            const int sebelum = bar->value();
            const QPoint titik = area->viewport()->rect().center();
            QWheelEvent roda(titik, area->viewport()->mapToGlobal(titik), QPoint(), QPoint(0, 120 * arah),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            pantau.reset();
            const double t0 = msSekarang();
            QApplication::sendEvent(area->viewport(), &roda);
            if (bar->value() == sebelum)
                break;
            tunggu([&] { return pantau.daftar; }, 500);
            QCoreApplication::processEvents();
            ms.push_back(msSekarang() - t0);
        }
    }
    return ms;
}

// A change applied at once (a sort, a filter): from the call until painted.
bench::Tampil ukurUbah(PantauLukis& pantau, const std::function<void(int)>& ubah, int kali = 40)
{
    bench::Tampil t;
    for (int i = 0; i < kali; ++i) {
        pantau.reset();
        const double t0 = msSekarang(), c0 = msCpu();
        ubah(i);
        tunggu([&] { return pantau.daftar; });
        t.ms.push_back(msSekarang() - t0);
        t.cpu.push_back(msCpu() - c0);
    }
    return t;
}

void ukurLaporan(LaporanPage* page, const char* judul, const QString& kunci, const QString& akhiran,
    QListView* view, const char* namaUbah, const std::function<void(int)>& ubah)
{
    LaporanPageState* s = page->state();
    PantauLukis pantau(view->viewport());
    qApp->installEventFilter(&pantau);
    bool masuk = false;
    auto sambung = QObject::connect(s, &LaporanPageState::dataBerubah, [&](const QString& k) { masuk = k == kunci; });
    const bench::Tampil tampil = bench::ukurTampil(akhiran, pantau, masuk, [&](int) { s->muat(); });
    const bench::Tampil t = ukurUbah(pantau, ubah);
    // the panel sits in its scroll area's viewport
    auto* area = qobject_cast<QScrollArea*>(
        page->findChild<QWidget*>(QStringLiteral("laporan-panel-") + kunci)->parentWidget()->parentWidget());
    const double c0 = msCpu();
    const std::vector<double> gulir = gulirLaporan(area, pantau);
    const double gulirCpu = gulir.empty() ? 0 : (msCpu() - c0) / double(gulir.size());
    QObject::disconnect(sambung);
    qApp->removeEventFilter(&pantau);
    std::printf("%s, one answer of 1000 rows (%d shown), 1366x768\n", judul, view->model()->rowCount());
    bench::laporkan("table shown after its answer", tampil.ms, 16);
    bench::laporkan("  the same, UI thread's processor time", tampil.cpu, 16);
    bench::laporkan(namaUbah, t.ms, 16);
    bench::laporkan("  the same, UI thread's processor time", t.cpu, 16);
    bench::laporkan("scroll step by mouse wheel (one frame)", gulir, 16);
    std::printf("  the same, UI thread's processor time: %.2f ms a step on average\n", gulirCpu);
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
    layanan.server->skrip("GET", "/reports/item-sales", fake::Balasan::data(seribuItem()), 1000000);
    layanan.server->skrip("GET", "/reports/ap-ar-aging", fake::Balasan::data(seribuPiutang()), 1000000);

    PenggunaContoh pemilik;
    pemilik.nama = QStringLiteral("Budi Santoso");
    pemilik.pemilik = true;
    bench::Jendela jendela(pemilik);
    auto* page = new LaporanPage(&jendela.fokus, &jendela.induk);
    jendela.tampilkan(page);
    LaporanPageState* s = page->state();

    s->pilihLaporan(QStringLiteral("items"));
    QListView* item = page->findChild<PanelItem*>()->tabel()->tampilan();
    if (!tunggu([&] { return !s->memuat() && item->model()->rowCount() > 0; })) {
        std::fprintf(stderr, "the item report did not load\n");
        return 1;
    }
    msSekarang(); // the clock starts here
    ukurLaporan(page, "sales per item", QStringLiteral("items"), QStringLiteral("/reports/item-sales"), item,
        "sort change (quantity / revenue)",
        [&](int i) { s->aturUrutItem(i % 2 ? QStringLiteral("omzet") : QStringLiteral("qty")); });

    s->pilihLaporan(QStringLiteral("ar"));
    QListView* umur = page->findChild<PanelUmurPiutang*>()->tabel()->tampilan();
    if (!tunggu([&] { return !s->memuat() && umur->model()->rowCount() > 0; })) {
        std::fprintf(stderr, "the aging report did not load\n");
        return 1;
    }
    ukurLaporan(page, "receivable aging", QStringLiteral("ar"), QStringLiteral("/reports/ap-ar-aging"), umur,
        "bucket change (one bucket / all)",
        [&](int i) { s->pilihEmber(i % 2 ? std::nullopt : std::optional<int>(i / 2 % 5)); });
    layanan.selesai();
    return 0;
}
