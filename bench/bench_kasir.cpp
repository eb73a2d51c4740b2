// Time per added note line on the cashier page (the page's own add path:
// totals, the note rows and the payment panel, then the event loop that
// lays out and paints), filling a note to 200 lines; and the page's peak
// memory. Runs without a service: the page's loads fail quietly.
//
// Run:     cmake --build build -j3 --target bench_kasir
//          QT_QPA_PLATFORM=offscreen build/bench_kasir
// Profile: QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind
//            --collect-atstart=no --toggle-collect='*tambahSatu*' build/bench_kasir
//          (only the measured adds are counted; open with callgrind_annotate)
#include "screens/kasir/kasir_page.h"
#include "screens/shell/fokus_halaman.h"
#include "services/fon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long puncakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& baris : f.readAll().split('\n'))
        if (baris.startsWith("VmHWM:"))
            return baris.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

ItemKatalog item(int i)
{
    ItemKatalog it;
    it.id = 1000 + i;
    // Every tenth line a service: services are shown first, so these land
    // in the middle of the list.
    it.jasa = i % 10 == 9;
    it.kode = QStringLiteral("BRG-%1").arg(i, 4, 10, QLatin1Char('0'));
    it.nama = QStringLiteral("Barang uji nomor %1 dengan nama yang agak panjang").arg(i);
    it.grup = it.jasa ? QStringLiteral("Jasa servis") : QStringLiteral("Suku cadang");
    it.harga = 15000 + 250 * i;
    return it;
}

// One measured add: the page's own change, then one pass of the event
// loop (layout and paint). Kept apart so a profiler can count only this.
[[gnu::noinline]] double tambahSatu(KasirPage& page, const ItemKatalog& it, double& msUbah)
{
    QElapsedTimer t;
    t.start();
    page.tambahItem(it);
    msUbah += static_cast<double>(t.nsecsElapsed()) / 1e6;
    QCoreApplication::processEvents();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fon::muatFon(fon::folderFon());
    const long awalKb = puncakKb();
    FokusHalaman fokus;
    KasirPage page(&fokus);
    page.resize(1366, 768);
    page.show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    std::vector<double> ms;
    double msUbah = 0;  // the add itself, before layout and painting
    for (int i = 0; i < 200; ++i) {
        const ItemKatalog it = item(i);
        ms.push_back(tambahSatu(page, it, msUbah));
    }
    if (page.barisNota().size() != 200) {
        std::fprintf(stderr, "note has %lld lines, not 200\n", static_cast<long long>(page.barisNota().size()));
        return 1;
    }
    std::vector<double> urut = ms;
    std::sort(urut.begin(), urut.end());
    double jumlah = 0;
    for (double v : ms)
        jumlah += v;
    std::printf("add a note line (200 lines, 1366x768): mean %.2f ms, median %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms\n",
        jumlah / double(ms.size()), urut[urut.size() / 2], urut[urut.size() * 95 / 100], urut[urut.size() * 99 / 100],
        urut.back());
    double msJasa = 0, msPart = 0;
    for (size_t i = 0; i < ms.size(); ++i)
        (item(int(i)).jasa ? msJasa : msPart) += ms[i];
    std::printf("services (every tenth, shown above the parts): mean %.2f ms; parts: mean %.2f ms\n",
        msJasa / double(ms.size() / 10), msPart / double(ms.size() - ms.size() / 10));
    std::vector<size_t> lambat(ms.size());
    for (size_t i = 0; i < lambat.size(); ++i)
        lambat[i] = i;
    std::partial_sort(lambat.begin(), lambat.begin() + 5, lambat.end(), [&](size_t a, size_t b) { return ms[a] > ms[b]; });
    std::printf("slowest adds (line number: ms):");
    for (size_t k = 0; k < 5; ++k)
        std::printf(" %zu: %.2f", lambat[k] + 1, ms[lambat[k]]);
    std::printf("\n");
    std::printf("of which the add itself (totals, rows, panels): mean %.2f ms\n", msUbah / double(ms.size()));
    std::printf("last 10 adds (199..200 lines): mean %.2f ms\n",
        [&] { double s = 0; for (size_t i = ms.size() - 10; i < ms.size(); ++i) s += ms[i]; return s / 10; }());
    std::printf("peak memory: %ld kB (before the page: %ld kB)\n", puncakKb(), awalKb);
    return 0;
}
