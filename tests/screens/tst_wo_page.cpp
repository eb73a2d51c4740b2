// The work-order board as staff meet it: against the sample service, at
// 1366 × 768, driven by real keys and clicks.
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"
#include "screens/wo/daftar_wo.h"
#include "screens/wo/model_daftar_wo.h"
#include "screens/wo/panel_detail_wo.h"
#include "screens/wo/wo_page.h"
#include "screens/wo/wo_page_state.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "services/wo_api.h"
#include "widgets/bar_status.h"
#include "widgets/grid.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"

#include "layanan_sampel.h"
#include "layar_uji.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QListView>
#include <QTest>
#include <QTimer>

using fake::Balasan;

namespace {

Json halaman(qint64 total, std::initializer_list<int> ids)
{
    Json rows = Json::array();
    for (int id : ids)
        rows.push_back(Json{{"id", id}, {"code", "WO-" + std::to_string(id)}});
    return Json{{"rows", rows}, {"total", total}, {"counts", {{"queue", total}}}};
}

} // namespace

class TstWoPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<FokusHalaman> fokus;
    std::unique_ptr<QWidget> induk;
    WoPage* page = nullptr;
    QList<Menu> menuDibuka;

    WoPageState* s() { return page->state(); }

    static PenggunaContoh staf(const QStringList& izin) { return uji::staf(izin); }

    // The board under a session of this user, at 1366 × 768, once its first
    // page, the first work order's record and the mechanics are in.
    void buka(PenggunaContoh u = staf({QStringLiteral("kasir.read"), QStringLiteral("wo.read")}))
    {
        fokus = std::make_unique<FokusHalaman>();
        induk = std::make_unique<QWidget>();
        new Sesi(u, [this](Menu m) { menuDibuka << m; }, induk.get());
        page = new WoPage(fokus.get(),
            WoPage::Opsi{.segarBerkala = std::chrono::hours(1), .tundaCari = std::chrono::milliseconds(10)}, induk.get());
        auto* l = new QVBoxLayout(induk.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(page);
        induk->resize(1366, 768);
        induk->show();
        induk->activateWindow();
        fokus->mintaFokus();
        QTRY_VERIFY(!s()->_memuat() && s()->_detail() && !s()->_daftarMekanik().isEmpty());
    }
    // Selects the first shown work order that passes the test, by keys.
    template <typename F>
    WoRuvo pilihYang(F cocok)
    {
        ModelDaftarWo* m = page->daftar()->model();
        int baris = -1;
        for (int i = 0; i < m->rowCount() && baris < 0; ++i)
            if (cocok(m->wo(i)))
                baris = i;
        [&] { QVERIFY(baris >= 0); }();
        tekan(Qt::Key_Up);
        for (int i = 0; i < baris; ++i)
            tekan(Qt::Key_Down);
        const WoRuvo wo = m->wo(baris);
        [&] { QTRY_VERIFY(s()->_detail() && s()->_detail()->id == wo.id); }();
        return *s()->_detail();
    }
    QList<QPair<QString, Json>> kiriman()
    {
        QList<QPair<QString, Json>> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur.startsWith("/work-orders/"))
                out.append({QString::fromUtf8(p.jalur), p.json()});
        return out;
    }

    QWidget* tempatFokus() { return QApplication::focusWidget() ? QApplication::focusWidget() : page; }
    void tekan(Qt::Key k) { QTest::keyClick(tempatFokus(), k); }
    void klik(const QString& nama)
    {
        QWidget* w = nullptr;
        QTRY_VERIFY2((QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete),
                         w = uji::cari<QWidget>(page, nama), w && w->isVisible()),
            qPrintable(nama));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    QString teksDi(const QString& nama)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* w = uji::cari<QWidget>(page, nama);
        Teks* t = w ? w->findChild<Teks*>() : nullptr;
        return t ? t->teks() : QString();
    }
    bool ada(const QString& nama)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* w = uji::cari<QWidget>(page->detail(), nama);
        return w && w->isVisible();
    }
    QString pesan() { return page->findChild<BarStatus*>(QStringLiteral("barStatus"))->pesanTampil(); }
    QStringList kueriDaftar()
    {
        QStringList out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "GET" && p.jalur == "/work-orders")
                out << QString::fromUtf8(p.kueri);
        return out;
    }
    QStringList kodeTampil()
    {
        QStringList out;
        ModelDaftarWo* m = page->daftar()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->wo(i).kode;
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init()
    {
        mulai();
        simpanPasangan(1);
        server->bersihkanLog();
    }
    void cleanup()
    {
        induk.reset();
        page = nullptr;
        fokus.reset();
        menuDibuka.clear();
        wo_api::woUntukKasir().atur(std::nullopt);
        selesai();
    }

    // Opening loads the first page and the mechanics; a tab loads its stage
    // from the first page; the search narrows the list down to nothing.
    void tabDanCari()
    {
        // Three pages on the first load, so that the tab has a page to leave.
        server->skrip("GET", "/work-orders?page=1&page_size=25", Balasan::data(halaman(60, {1, 2})), 10);
        server->skrip("GET", "/work-orders?page=2&page_size=25", Balasan::data(halaman(60, {26})), 10);
        buka();
        QVERIFY(!kueriDaftar().isEmpty());
        for (const QString& k : kueriDaftar())
            QCOMPARE(k, QStringLiteral("page=1&page_size=25"));
        QCOMPARE(hitung("GET", "/mechanics"), 1);
        QCOMPARE(page->daftar()->teksPaginasi(), QStringLiteral("1–2 dari 60"));
        tekan(Qt::Key_PageDown);
        QTRY_COMPARE(kueriDaftar().last(), QStringLiteral("page=2&page_size=25"));
        QTRY_VERIFY(!s()->_memuat());
        klik(QStringLiteral("tab:Tunggu Part"));
        QTRY_COMPARE(kueriDaftar().last(), QStringLiteral("page=1&page_size=25&stage=hold"));
        QTRY_VERIFY(!s()->_memuat());
        QCOMPARE(s()->_halaman(), 0);
        for (const WoRuvo& w : s()->_daftarWo())
            QCOMPARE(w.tahapWo().kode(), QStringLiteral("hold"));

        tekan(Qt::Key_F2);
        QTest::keyClicks(tempatFokus(), QStringLiteral("tidak ada"));
        QTRY_VERIFY(kueriDaftar().last().contains(QStringLiteral("q=tidak")));
        QTRY_COMPARE(page->daftar()->teksPaginasi(), QStringLiteral("0 dari 0"));
        QCOMPARE(page->daftar()->paginasi()->teksNomor(), QStringLiteral("1"));
        QVERIFY(page->daftar()->tampilan()->isHidden());
        QCOMPARE(s()->_idTerpilih(), std::nullopt);
    }

    // The estimate header sorts the page by value, largest first, and a
    // second click turns it round; the code header starts ascending.
    void urutan()
    {
        buka();
        QCOMPARE(teksDi(QStringLiteral("urutWo")), QStringLiteral("NO. WO ↓"));
        klik(QStringLiteral("urutEstimasi"));
        QCOMPARE(teksDi(QStringLiteral("urutEstimasi")), QStringLiteral("ESTIMASI ↓"));
        QCOMPARE(teksDi(QStringLiteral("urutWo")), QStringLiteral("NO. WO"));
        ModelDaftarWo* m = page->daftar()->model();
        QCOMPARE(m->wo(0).kode, QStringLiteral("WO-2412-0033"));
        for (int i = 1; i < m->rowCount(); ++i)
            QVERIFY(m->wo(i - 1).total() >= m->wo(i).total());
        klik(QStringLiteral("urutEstimasi"));
        QCOMPARE(teksDi(QStringLiteral("urutEstimasi")), QStringLiteral("ESTIMASI ↑"));
        for (int i = 1; i < m->rowCount(); ++i)
            QVERIFY(m->wo(i - 1).total() <= m->wo(i).total());
        klik(QStringLiteral("urutWo"));
        QCOMPARE(teksDi(QStringLiteral("urutWo")), QStringLiteral("NO. WO ↑"));
        QCOMPARE(kodeTampil().first(), QStringLiteral("WO-2412-0031"));
        // Sorting never asks the service again.
        QCOMPARE(kueriDaftar().size(), 1);
    }

    // The arrows walk the shown order and stop at its ends; a click selects;
    // the selection survives a reload.
    void pilihDenganTombol()
    {
        buka();
        const QStringList kode = kodeTampil();
        QCOMPARE(s()->_terpilih()->kode, kode.first());
        tekan(Qt::Key_Up);
        QCOMPARE(s()->_terpilih()->kode, kode.first());
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Down);
        QCOMPARE(s()->_terpilih()->kode, kode.at(2));
        for (int i = 0; i < kode.size(); ++i)
            tekan(Qt::Key_Down);
        QCOMPARE(s()->_terpilih()->kode, kode.last());
        QListView* v = page->daftar()->tampilan();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, 0)).center());
        QCOMPARE(s()->_terpilih()->kode, kode.at(1));
        QVERIFY(v->model()->index(1, 0).data(ModelDaftarWo::PeranDipilih).toBool());
        uji::tunggu(s()->_muat(true));
        QCOMPARE(s()->_terpilih()->kode, kode.at(1));
    }

    // Page down stops at the last page and reloads it; up stops at the first.
    void halamanDiUjung()
    {
        server->skrip("GET", "/work-orders?page=1&page_size=25", Balasan::data(halaman(30, {1})), 10);
        server->skrip("GET", "/work-orders?page=2&page_size=25", Balasan::data(halaman(30, {26})), 10);
        buka();
        server->bersihkanLog();
        tekan(Qt::Key_PageUp);
        QTRY_COMPARE(kueriDaftar(), QStringList{QStringLiteral("page=1&page_size=25")});
        QTRY_VERIFY(!s()->_memuat());
        tekan(Qt::Key_PageDown);
        QTRY_VERIFY(!s()->_memuat() && s()->_halaman() == 1);
        tekan(Qt::Key_PageDown);
        QTRY_COMPARE(kueriDaftar().size(), 3);
        QCOMPARE(kueriDaftar(), (QStringList{QStringLiteral("page=1&page_size=25"), QStringLiteral("page=2&page_size=25"),
                                    QStringLiteral("page=2&page_size=25")}));
        QTRY_COMPARE(page->daftar()->teksPaginasi(), QStringLiteral("26–26 dari 30"));
    }

    // The intake form is not here yet: F4 says so instead of doing nothing.
    void f4BelumTersedia()
    {
        buka();
        tekan(Qt::Key_F4);
        QCOMPARE(pesan(), QStringLiteral("Belum tersedia."));
    }

    // Enter hands a finished, non-warranty work order to the cashier, only
    // for a user who may open the cashier; a refusal leaves nothing pending.
    void enterKeKasir_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("bolehKasir");
        QTest::addColumn<bool>("keKasir");
        QTest::newRow("selesai, boleh kasir") << "Selesai" << true << true;
        QTest::newRow("selesai, tanpa hak kasir") << "Selesai" << false << false;
        QTest::newRow("antrean") << "Menunggu" << true << false;
    }
    void enterKeKasir()
    {
        QFETCH(QString, tab);
        QFETCH(bool, bolehKasir);
        QFETCH(bool, keKasir);
        buka(staf(bolehKasir ? QStringList{QStringLiteral("kasir.read")} : QStringList{QStringLiteral("wo.read")}));
        klik(QStringLiteral("tab:") + tab);
        QTRY_VERIFY(!s()->_memuat() && s()->_tab() == tab);
        const WoRuvo wo = pilihYang([](const WoRuvo& w) { return !w.garansi; });
        tekan(Qt::Key_Return);
        QCOMPARE(menuDibuka, keKasir ? QList<Menu>{Menu::kasir} : QList<Menu>{});
        QCOMPARE(wo_api::woUntukKasir()(), keKasir ? std::optional<qint64>(wo.id) : std::nullopt);
        QCOMPARE(ada(QStringLiteral("tombolKeKasir")), true);
    }

    // The panel follows the selection: the full record's complaint, lines
    // and notes, and the buttons a cashier without "wo.update" may see.
    void panelDetail()
    {
        buka();
        klik(QStringLiteral("tab:Menunggu"));
        QTRY_VERIFY(!s()->_memuat() && s()->_tab() == QStringLiteral("Menunggu"));
        const WoRuvo wo = pilihYang([](const WoRuvo& w) { return !w.garansi; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(uji::cari<Teks>(page->detail(), QStringLiteral("keluhanWo"))->teks(),
            wo.keluhan.isEmpty() ? QStringLiteral("—") : wo.keluhan);
        for (const char* nama : {"aksi:Mulai Kerja", "aksi:Cetak WO", "aksi:Batalkan", "tombolKeKasir"})
            QVERIFY2(ada(QString::fromUtf8(nama)), nama);
        for (const char* nama : {"wo-ganti-mekanik", "tautan:Ubah item", "tautan:Ubah km", "tautan:Ubah keluhan",
                 "wo-selesai-klaim"})
            QVERIFY2(!ada(QString::fromUtf8(nama)), nama);
    }

    // Who may change what, and which stage buttons each stage offers.
    void tombolAksi_data()
    {
        QTest::addColumn<QString>("tahap");
        QTest::addColumn<bool>("ubah");
        QTest::addColumn<bool>("garansi");
        QTest::addColumn<bool>("klaimSelesai");
        QTest::addColumn<QStringList>("label");
        QTest::newRow("antrean tanpa hak") << "queue" << false << false << false
                                          << QStringList{"Mulai Kerja", "Cetak WO", "Batalkan"};
        QTest::newRow("dikerjakan, klaim terbuka")
            << "work" << true << true << false
            << QStringList{"Tunggu Part", "→ Selesai", "Tugaskan Mekanik", "Selesaikan Klaim", "Cetak WO", "Batalkan"};
        QTest::newRow("klaim selesai") << "ready" << true << true << true
                                       << QStringList{"→ Dikerjakan", "Cetak WO", "Batalkan"};
        QTest::newRow("tunggu part") << "hold" << true << false << false
                                     << QStringList{"→ Dikerjakan", "Tugaskan Mekanik", "Cetak WO", "Batalkan"};
    }
    void tombolAksi()
    {
        QFETCH(QString, tahap);
        QFETCH(bool, ubah);
        QFETCH(bool, garansi);
        QFETCH(bool, klaimSelesai);
        QFETCH(QStringList, label);
        PenggunaContoh u;
        if (ubah)
            u.izin.insert(QStringLiteral("wo.update"));
        WoRuvo wo;
        wo.tahap = &TahapWoRuvo::dari(tahap);
        wo.garansi = garansi;
        wo.garansiSelesai = klaimSelesai;
        QCOMPARE(PanelDetailWo::labelAksi(u, wo, false), label);
        QCOMPARE(PanelDetailWo::bisaUbah(u, wo), ubah && !klaimSelesai);
    }
};

QTEST_MAIN(TstWoPage)
#include "tst_wo_page.moc"
