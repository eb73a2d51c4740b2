// The expenses page at 1366x768 with its list fed one answer of 1 000
// expenses (the in-process sample service answers every list request with
// the same 1 000 rows):
// - the first page shown: from the moment the answer is in (the network
//   layer's finished signal) until the list has been laid out and painted,
//   over visible loads started by the period tabs;
// - scrolling the list with the mouse wheel, down to the end and back: each
//   step until the rows have been painted (one frame).
// Each also as the UI thread's processor time, which a busy machine does not
// stretch. Prints mean, median, p95 and max per measure.
#include "screens/pengeluaran/daftar_pengeluaran.h"
#include "screens/pengeluaran/pengeluaran_page.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "services/fon.h"
#include "services/layanan.h"

#include "bantu_bench.h"
#include "layanan_sampel.h"
#include "uji.h"

#include <QApplication>
#include <QListView>

#include <cstdio>
#include <string>

using bench::msSekarang;
using bench::PantauLukis;
using bench::tunggu;

namespace {

Json seribuPengeluaran()
{
    const char* kategori[] = {"Operasional", "Konsumsi", "Transportasi", "Listrik & Air"};
    Json rows = Json::array();
    for (int i = 0; i < 1000; ++i)
        rows.push_back({{"id", i + 1},
                        {"amount", 25000 + 500 * i},
                        {"expense_date", "2026-03-10"},
                        {"category", {{"id", i % 4 + 1}, {"name", kategori[i % 4]}}},
                        {"description", "Pengeluaran operasional bengkel nomor " + std::to_string(i + 1)},
                        {"created_by", i % 2 ? "Rina Lestari" : "Budi Santoso"},
                        {"account", i % 7 ? Json{{"id", 1}, {"name", "Kas Laci"}} : Json()},
                        {"created_at", "2026-03-10T02:15:00Z"}});
    return {{"rows", rows},
            {"total", 1000},
            {"kpi", {{"total", 1000}, {"amount", 274750000}, {"average", 274750}}},
            {"can", {{"create", true}, {"update", true}, {"delete", true}}}};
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
    layanan.server->skrip("GET", "/expenses", fake::Balasan::data(seribuPengeluaran()), 1000000);

    bench::Jendela jendela(bench::pegawai(QStringLiteral("Rina Lestari"), 12,
                                          {"pengeluaran.read", "pengeluaran.create", "pengeluaran.update"}));
    auto* page = new PengeluaranPage(&jendela.fokus, &jendela.induk);
    jendela.tampilkan(page);
    PengeluaranPageState* s = page->state();
    QListView* view = page->daftar()->tampilan();
    if (!tunggu([&] { return !s->daftar()->memuat() && view->model()->rowCount() == 1000; })) {
        std::fprintf(stderr, "the list did not load 1 000 expenses\n");
        return 1;
    }
    PantauLukis pantau(view->viewport());
    app.installEventFilter(&pantau);
    bool masuk = false;
    QObject::connect(s, &PengeluaranPageState::daftarBerubah, [&] { masuk = true; });
    msSekarang(); // the clock starts here
    // ---- The list shown, over loads by the period tabs ----
    const bench::Tampil t = bench::ukurTampil(QStringLiteral("/expenses"), pantau, masuk, [&](int i) {
        s->aturPeriode(i % 2 ? QStringLiteral("Hari ini") : QStringLiteral("Semua"));
    });
    if (t.ms.empty()) {
        std::fprintf(stderr, "no network manager on the client\n");
        return 1;
    }
    bench::ukurDanLaporkan("expenses", "first page shown after its answer", t, view, pantau);
    layanan.selesai();
    return 0;
}
