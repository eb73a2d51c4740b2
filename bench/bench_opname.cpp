// The stock-opname and stock-transfer pages over the in-process sample
// service (on loopback) with 1 000 opname sessions and 1 000 transfers, at
// 1366x768:
// - a list page shown: from the moment the service's answer is in (the
//   network layer's finished signal) until the list has been painted, for
//   the opname list's pages and tabs and the transfer list's filters;
// - an opname editor of 5 000 rows: from its detail's answer until the
//   table is painted, also in the UI thread's processor time (the first
//   opening in the process apart);
// - in that editor, one frame per wheel step while scrolling, per digit
//   typed into a count, and per character typed into the filter.
// Prints mean, median, p95 and max per measure.
#include "screens/opname/editor_opname.h"
#include "screens/opname/opname_page.h"
#include "screens/opname/opname_page_state.h"
#include "screens/opname/daftar_opname.h"
#include "screens/opname/model_hitung_opname.h"
#include "screens/opname/tabel_hitung_opname.h"
#include "screens/transfer_stok/daftar_transfer_stok.h"
#include "screens/transfer_stok/transfer_stok_page.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "services/api_klien.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "widgets/isian.h"

#include "bantu_bench.h"
#include "layanan_sampel.h"
#include "uji.h"

#include <QApplication>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <cstdio>
#include <vector>

using bench::laporkan;
using bench::msSekarang;
using bench::msCpu;
using bench::PantauLukis;
using bench::tunggu;

namespace {

// The time from the last answer whose path ends with `akhiran` until `w` is painted.
struct JamJawaban {
    double jawab = -1;
    QString akhiran;
    double jawabCpu = -1; // the UI thread's processor time then
};

// A draft of 5 000 rows, every third counted.
Json drafBesar()
{
    Json items = Json::array();
    for (int i = 0; i < 5000; ++i)
        items.push_back(Json{{"part_id", 100000 + i}, {"sku", "GEN-" + std::to_string(i)},
                             {"name", "Suku Cadang Uji " + std::to_string(i)}, {"unit", "pcs"},
                             {"live_qty", 10 + i % 7}, {"system_qty", 10}, {"reserved", i % 4},
                             {"reserved_wo", i % 4}, {"reserved_draft", 0},
                             {"physical_qty", i % 3 == 0 ? Json(8) : Json()}});
    return Json{{"id", 99999}, {"code", "OP-BESAR"}, {"status", "draft"}, {"count_mode", "shelf"}, {"items", items}};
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
    layanan.mulai({.opnameTambahan = 996, .transferTambahan = 996});
    layanan.simpanPasangan(1);
    layanan.server->skrip("GET", "/stock-opnames/99999", fake::Balasan::data(drafBesar()), 10);

    auto* nam = layanan::klien()->findChild<QNetworkAccessManager*>();
    if (!nam) {
        std::fprintf(stderr, "no network manager on the client\n");
        return 1;
    }
    JamJawaban jam;
    QObject::connect(nam, &QNetworkAccessManager::finished, [&](QNetworkReply* r) {
        if (r->url().path().endsWith(jam.akhiran)) {
            jam.jawab = msSekarang();
            jam.jawabCpu = msCpu();
        }
    });
    msSekarang();

    // ---- The opname list ----
    bench::Jendela jendela(bench::pegawai(QStringLiteral("Dedi Kurniawan"), 31,
                                          {"stok-opname.read", "transfer-stok.read", "transfer-stok.create"}));
    auto* page = new OpnamePage(&jendela.fokus, &jendela.induk);
    jendela.tampilkan(page);
    OpnamePageState* s = page->state();
    DaftarBerhalaman* d = s->daftar();
    if (!tunggu([&] { return !d->memuat() && d->jumlahBaris() > 0; })) {
        std::fprintf(stderr, "the opname list did not load\n");
        return 1;
    }
    QListView* view = page->daftar()->tampilan();
    PantauLukis pantau(view->viewport());
    app.installEventFilter(&pantau);
    // Waits for the next answer of that path and the paint after it.
    const auto ukur = [&](const QString& akhiran, QWidget* layar, auto aksi, std::vector<double>& hasil,
                          std::vector<double>* hasilCpu = nullptr) {
        jam = {-1, akhiran};
        PantauLukis p(layar);
        app.installEventFilter(&p);
        aksi();
        tunggu([&] { return jam.jawab >= 0; });
        tunggu([&] { return p.daftar; });
        QCoreApplication::processEvents();
        app.removeEventFilter(&p);
        if (jam.jawab >= 0) {
            hasil.push_back(msSekarang() - jam.jawab);
            if (hasilCpu)
                hasilCpu->push_back(msCpu() - jam.jawabCpu);
        }
    };
    std::vector<double> daftarOpname;
    s->aturTab(std::nullopt);
    tunggu([&] { return !d->memuat(); });
    d->aturUkuran(50);
    tunggu([&] { return !d->memuat(); });
    std::printf("opname sessions: %lld\n", static_cast<long long>(d->total()));
    for (int i = 0; i < 20; ++i)
        ukur(QStringLiteral("/stock-opnames"), view->viewport(), [&] { d->aturHalaman(i); }, daftarOpname);
    for (std::optional<bool> tab : {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()})
        ukur(QStringLiteral("/stock-opnames"), view->viewport(), [&] { s->aturTab(tab); }, daftarOpname);

    // ---- An editor of 5 000 rows ----
    TabelHitungOpname* tabel = page->editor()->tabel();
    std::vector<double> editor, editorCpu;
    std::vector<double> terbaca;
    auto sambung = QObject::connect(s, &OpnamePageState::tampilanBerubah, [&] {
        if (s->editor() && jam.jawab >= 0)
            terbaca.push_back(msSekarang() - jam.jawab);
    });
    // The first opening in the process also fills the font and style caches
    // of the editor's widgets (paid once, whatever the number of rows): it
    // is reported apart.
    std::vector<double> editorPertama, editorPertamaCpu;
    for (int i = 0; i < 6; ++i) {
        ukur(QStringLiteral("/stock-opnames/99999"), tabel->viewport(), [&] { s->buka(99999); },
             i == 0 ? editorPertama : editor, i == 0 ? &editorPertamaCpu : &editorCpu);
        tunggu([&] { return s->editor() && s->baris().size() == 5000; });
        s->kembali();
        tunggu([&] { return !d->memuat(); });
    }
    QObject::disconnect(sambung);
    s->buka(99999);
    tunggu([&] { return s->editor() && s->baris().size() == 5000; });
    QCoreApplication::processEvents();
    PantauLukis pantauTabel(tabel->viewport());
    app.installEventFilter(&pantauTabel);
    const std::vector<double> gulir = bench::ukurGulir(tabel, pantauTabel);

    // Typing counts: into the count field of the first rows.
    std::vector<double> ketik;
    tabel->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    for (int baris = 0; baris < 10; ++baris) {
        const QModelIndex i = tabel->model()->index(baris, ModelHitungOpname::kHitung);
        tabel->setCurrentIndex(i);
        tabel->edit(i);
        QCoreApplication::processEvents();
        QWidget* isian = QApplication::focusWidget();
        for (QChar c : QStringLiteral("123")) {
            pantauTabel.reset();
            const double t0 = msSekarang();
            QTest::keyClick(isian, c.toLatin1());
            tunggu([&] { return pantauTabel.daftar; });
            ketik.push_back(msSekarang() - t0);
        }
    }

    // Filtering: every character re-filters the 5 000 rows.
    std::vector<double> saring;
    page->editor()->filter()->fokuskan();
    for (QChar c : QStringLiteral("uji 12")) {
        pantauTabel.reset();
        const double t0 = msSekarang();
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        tunggu([&] { return pantauTabel.daftar || s->tampil().isEmpty(); }, 2000);
        saring.push_back(msSekarang() - t0);
    }
    for (int i = 0; i < 6; ++i) {
        pantauTabel.reset();
        const double t0 = msSekarang();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        tunggu([&] { return pantauTabel.daftar; }, 2000);
        saring.push_back(msSekarang() - t0);
    }
    app.removeEventFilter(&pantauTabel);

    // What reading such an answer takes, apart: the bytes to JSON, the JSON
    // to the session's rows.
    std::vector<double> urai, rekaman;
    const QByteArray bytes = json::keBytes(Json{{"data", drafBesar()}});
    for (int i = 0; i < 5; ++i) {
        double t0 = msSekarang();
        const std::optional<Json> j = json::urai(bytes);
        urai.push_back(msSekarang() - t0);
        t0 = msSekarang();
        const DetailOpname d = DetailOpname::dariJson((*j)["data"]);
        rekaman.push_back(msSekarang() - t0);
    }

    // ---- The transfer list ----
    bench::Jendela jendela2(bench::pegawai(QStringLiteral("Dedi Kurniawan"), 31,
                                           {"transfer-stok.read", "transfer-stok.create"}));
    auto* transfer = new TransferStokPage(&jendela2.fokus, &jendela2.induk);
    jendela2.tampilkan(transfer);
    TransferStokPageState* ts = transfer->state();
    if (!tunggu([&] { return !ts->daftar()->memuat() && ts->daftar()->jumlahBaris() > 0; })) {
        std::fprintf(stderr, "the transfer list did not load\n");
        return 1;
    }
    QListView* viewTs = transfer->daftar()->tampilan();
    std::vector<double> daftarTransfer;
    const QList<std::optional<QString>> status{QStringLiteral("sent"), QStringLiteral("received"),
                                               QStringLiteral("cancelled"), std::nullopt};
    for (int i = 0; i < 5; ++i)
        for (const std::optional<QString>& st : status)
            ukur(QStringLiteral("/stock-transfers"), viewTs->viewport(), [&] { ts->aturStatus(st); }, daftarTransfer);

    std::printf("transfers of the branch: %lld\n", static_cast<long long>(ts->halaman() ? ts->halaman()->total : 0));
    laporkan("opname list page shown after its answer", daftarOpname, 16);
    laporkan("opname editor of 5000 rows shown after its answer", editor, 16);
    laporkan("  the same, UI thread's processor time", editorCpu, 16);
    laporkan("  the first in the process (cold caches)", editorPertama, 16);
    laporkan("  the first, UI thread's processor time", editorPertamaCpu, 16);
    laporkan("  of which: answer read, until the editor opens", terbaca, 16);
    laporkan("  answer of 5000 rows: bytes to JSON", urai, 16);
    laporkan("  answer of 5000 rows: JSON to rows", rekaman, 16);
    laporkan("editor scroll step by mouse wheel (one frame)", gulir, 16);
    laporkan("editor count digit typed (one frame)", ketik, 16);
    laporkan("editor filter character typed (one frame)", saring, 16);
    laporkan("transfer list shown after its answer", daftarTransfer, 16);
    layanan.selesai();
    return 0;
}
