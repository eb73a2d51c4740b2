// The cash-and-bank page at 1366x768 with its ledger fed one answer of
// 1 000 movements (the in-process sample service answers every ledger
// request with the same rows):
// - the ledger shown: from the moment the answer is in (the network layer's
//   finished signal) until the table has been laid out and painted, over
//   visible loads started by the period chips;
// - scrolling the table with the mouse wheel, down to the end and back:
//   each step until the rows have been painted (one frame).
// Each also as the UI thread's processor time, which a busy machine does not
// stretch. Prints mean, median, p95 and max per measure.
#include "screens/kas_bank/daftar_mutasi.h"
#include "screens/kas_bank/kas_bank_page.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "services/fon.h"
#include "services/layanan.h"

#include "bantu_bench.h"
#include "layanan_sampel.h"
#include "uji.h"

#include <QApplication>
#include <QListView>

#include <cstdio>
#include <string>

using bench::PantauLukis;
using bench::tunggu;

namespace {

Json seribuMutasi()
{
    const char* jenis[] = {"Penjualan", "Pengeluaran", "Transfer", "Piutang"};
    Json rows = Json::array();
    qint64 saldo = 25000000;
    for (int i = 0; i < 1000; ++i) {
        const bool masuk = i % 3 != 1;
        const qint64 jumlah = 15000 + 750 * i;
        rows.push_back({{"id", i + 1},
                        {"at", "2026-03-10T02:15:00Z"},
                        {"direction", masuk ? "in" : "out"},
                        {"amount", jumlah},
                        {"balance", saldo},
                        {"description", "Penjualan tunai nota INV-2603-" + std::to_string(1000 + i) +
                                            " pelanggan bengkel dengan keterangan panjang"},
                        {"type_label", jenis[i % 4]},
                        {"branch", "Bengkel Maju Jaya Pusat"}});
        saldo -= masuk ? jumlah : -jumlah;
    }
    return {{"kpi", {{"opening", 1000000}, {"in", 250000000}, {"out", 75000000}, {"closing", 176000000}}},
            {"accounts", Json::array({{{"id", 1}, {"type", "cash"}, {"name", "Kas Laci"}}})},
            {"rows", rows},
            {"rows_total", 1000},
            {"truncated", false}};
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
    layanan.server->skrip("GET", "/reports/cash-ledger", fake::Balasan::data(seribuMutasi()), 1000000);

    bench::Jendela jendela(bench::pegawai(QStringLiteral("Rina Lestari"), 12, {"lap-mutasi-kas.read"}));
    auto* page = new KasBankPage(&jendela.fokus, &jendela.induk);
    jendela.tampilkan(page);
    KasBankPageState* s = page->state();
    QListView* view = page->daftarMutasi()->tampilan();
    if (!tunggu([&] { return !s->mutasi()->memuat() && view->model()->rowCount() == 1000; })) {
        std::fprintf(stderr, "the ledger did not load 1 000 movements\n");
        return 1;
    }
    PantauLukis pantau(view->viewport());
    app.installEventFilter(&pantau);
    bool masuk = false;
    QObject::connect(s->mutasi(), &DaftarBerhalaman::barisBerubah, [&] { masuk = true; });
    bench::msSekarang(); // the clock starts here
    const bench::Tampil t = bench::ukurTampil(QStringLiteral("/cash-ledger"), pantau, masuk, [&](int i) {
        s->aturPeriode(i % 2 ? QStringLiteral("Hari ini") : QStringLiteral("Semua"));
    });
    if (t.ms.empty()) {
        std::fprintf(stderr, "no network manager on the client\n");
        return 1;
    }
    bench::ukurDanLaporkan("cash ledger", "ledger shown after its answer", t, view, pantau);
    layanan.selesai();
    return 0;
}
