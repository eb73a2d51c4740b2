// The reports page as staff meet it, inside the shell against the sample
// service on 10 March 2026, driven by keys and clicks: the reports a read
// right offers, the period keys and what each loads, and every report with
// the figures that matter (scripted answers where the sample's own would
// not show them).
#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/grafik_lap.h"
#include "screens/laporan/laporan_page.h"
#include "screens/laporan/laporan_page_state.h"
#include "screens/laporan/panel_item.h"
#include "screens/laporan/panel_kas_setoran.h"
#include "screens/laporan/panel_laba_rugi.h"
#include "screens/laporan/panel_mekanik.h"
#include "screens/laporan/panel_umur_piutang.h"
#include "screens/laporan/tabel_lap.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "services/layanan.h"
#include "services/pembuka_tautan.h"
#include "ui_state/kilasan.h"
#include "utils/jam.h"
#include "widgets/bar_status.h"
#include "widgets/baris_pilih.h"
#include "widgets/info.h"
#include "widgets/ringkas.h"

#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

using fake::Balasan;

namespace {

// Noon in the Asia/Jakarta zone is the fixed moment for the whole suite. The expected query dates
// are all derived from this value.
const QDateTime kiniLaporanPage(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("Asia/Jakarta"));
// This is the clock the app reads through the lambda set in init. Tests may move it, as labaRugi
// does, and init resets it before the next test.
QDateTime jamUji = kiniLaporanPage;

// Records each URL the page asks to open instead of opening it, and always reports success.
// Copying to the clipboard does nothing.
struct PembukaUjiLaporanPage : PembukaTautan {
    QList<QUrl> dibuka;
    bool buka(const QUrl& url) override
    {
        dibuka.append(url);
        return true;
    }
    void salin(const QString&) override {}
};

// Builds one daily entry of the summary answer, with the date in ISO form.
Json hari(QDate d, qint64 omzet)
{
    return Json{{"date", d.toString(Qt::ISODate).toStdString()}, {"revenue", omzet}};
}

} // namespace

class TstLaporanPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    // One opener is shared by every test and handed to each new LaporanPage; cleanup empties its
    // list.
    PembukaUjiLaporanPage pembuka;

    // The factory in buka puts a LaporanPage in the reports slot, which is what makes this
    // static_cast hold.
    LaporanPage* page() { return static_cast<LaporanPage*>(shell->halaman(Menu::laporan)); }
    LaporanPageState* s() { return page()->state(); }
    // Returns the first child of type T, or null while that panel has not been built.
    template <typename T> T* panel() { return page()->findChild<T*>(); }

    // Shows the shell at 1366 × 768 for the given user, the owner by default. Its factory builds
    // the reports page with the recording opener and leaves every other menu to the default page
    // list. It then waits for the first load, so each test starts from a settled page.
    void buka(PenggunaContoh u = uji::pemilik())
    {
        shell = uji::tampilkan(std::make_unique<Shell>(u, Menu::laporan, nullptr,
                                                       [this](Menu m, FokusHalaman* f) -> QWidget* {
                                                           if (m == Menu::laporan)
                                                               return new LaporanPage(f, {.pembuka = &pembuka});
                                                           return daftar_halaman::buat(m, f);
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
        QTRY_VERIFY(!s()->memuat());
    }
    void tekan(Qt::Key k)
    {
        // Sending the key to the focused widget makes page shortcuts see it as a typed key would.
        // The page is used as a fallback when nothing has focus, and the method waits for any load
        // the key starts.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k);
        QTRY_VERIFY(!s()->memuat());
    }
    // The report requests sent since the log was last cleared.
    QStringList laporanTerkirim()
    {
        QStringList out;
        for (const QString& j : jalurTerkirim())
            if (j.startsWith(QLatin1String("GET /reports/")) || j == QLatin1String("GET /shop"))
                out << j.mid(4);
        return out;
    }
    QString teksSel(TabelLap* t, int baris, int kolom)
    {
        // Each row keeps all its cells, under the PeranSel role of column 0; kolom indexes into
        // that list.
        const BarisSel b = t->tampilan()->model()->index(baris, 0).data(ModelLapDasar::PeranSel).value<BarisSel>();
        return b.at(kolom).teks;
    }
    void pilih(const QString& kunci)
    {
        // Navigation rows are named "laporan-nav-" plus the report key. The click must both finish
        // loading and make that key current.
        QTest::mouseClick(page()->findChild<BarisPilih*>(QStringLiteral("laporan-nav-") + kunci), Qt::LeftButton);
        QTRY_VERIFY(!s()->memuat());
        QCOMPARE(s()->kunci(), kunci);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        jamUji = kiniLaporanPage;
        // The app's clock reads jamUji through this source, so the values tests assign to it take
        // effect.
        jam::aturSumber([] { return jamUji; });
        mulaiMasuk(1);
    }
    void cleanup()
    {
        // The shell is destroyed before the sample service stops and the clock source is cleared,
        // because the page still uses both while it lives.
        shell.reset();
        selesai();
        jam::aturSumber({});
        pembuka.dibuka.clear();
    }

    // A user who may read the cash report alone sees one group with one
    // report, and the page opens on it for the month so far.
    void hanyaKas()
    {
        buka(uji::pengguna(QStringLiteral("Admin"), {QStringLiteral("lap-kas.read")}));
        QCOMPARE(s()->grup().size(), 1);
        QCOMPARE(s()->grup().first().judul, QStringLiteral("KEUANGAN"));
        QCOMPARE(s()->datar().size(), 1);
        QCOMPARE(s()->cur()->judul, QStringLiteral("Kas & Setoran"));
        // The month so far runs from the first of the month to the clock's day; the cash report
        // asks for page 1 of 50.
        QCOMPARE(laporanTerkirim(),
                 QStringList{"/reports/cash-sessions?date_from=2026-03-01&date_to=2026-03-10&page=1&page_size=50"});
        // Without a read right for the summary, its navigation row is not built at all.
        QVERIFY(!page()->findChild<BarisPilih*>(QStringLiteral("laporan-nav-sum")));
        // the arrows stay on the only report: nothing more is asked
        server->bersihkanLog();
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Up);
        QVERIFY(laporanTerkirim().isEmpty());
    }

    // Without any report right the state offers nothing and asks nothing.
    void tanpaLaporan()
    {
        // The state is built on its own, without a shell. An empty request log after construction
        // shows that it starts no load.
        LaporanPageState st(uji::pengguna(QStringLiteral("Mekanik"), {QStringLiteral("wo.read")}), {});
        QVERIFY(st.datar().isEmpty());
        QVERIFY(!st.memuat());
        QVERIFY(laporanTerkirim().isEmpty());
    }

    // "Selengkapnya" of the parts card opens the item report on parts.
    void selengkapnya()
    {
        buka();
        server->bersihkanLog();
        QWidget* lagi = uji::terlihat(page(), QStringLiteral("laporan-top-lagi-part"));
        QVERIFY(lagi);
        // The summary just built: the link takes a click once it is laid out
        // where the click lands.
        QTRY_COMPARE(lagi->window()->childAt(lagi->mapTo(lagi->window(), lagi->rect().center())), lagi);
        QTest::mouseClick(lagi, Qt::LeftButton);
        QTRY_VERIFY(!s()->memuat());
        QCOMPARE(s()->kunci(), QStringLiteral("items"));
        QCOMPARE(s()->tabItem(), QStringLiteral("part"));
        QCOMPARE(laporanTerkirim(), QStringList{"/reports/item-sales?date_from=2026-03-01&date_to=2026-03-10"});
    }

    // The period keys: each loads the shown report for its period, the
    // mechanics' month whatever the key, the aging nothing.
    void kunciPeriode()
    {
        buka();
        // The owner lands on the summary for the current month.
        QCOMPARE(laporanTerkirim(), QStringList{"/reports/summary?range=month"});
        server->bersihkanLog();
        tekan(Qt::Key_4);
        QCOMPARE(laporanTerkirim(), QStringList{"/reports/summary?range=lastmonth"});
        QCOMPARE(page()->findChild<Teks*>(QStringLiteral("laporan-sub"))->teks(),
                 QStringLiteral("Omzet, laba kotor, tren harian · Bulan lalu (1 Feb – 28 Feb)"));
        // The Down presses then move on to the mechanics report. The loads they start are dropped
        // from the log below.
        tekan(Qt::Key_4); // the same period: nothing
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Down);
        QCOMPARE(s()->kunci(), QStringLiteral("mech"));
        server->bersihkanLog();
        tekan(Qt::Key_1);
        // Key 1 changes the period, but the mechanics report still asks for the clock's month.
        QCOMPARE(laporanTerkirim(), QStringList{"/reports/mechanic-performance?month=2026-03"});
        pilih(QStringLiteral("ar"));
        server->bersihkanLog();
        tekan(Qt::Key_2);
        QCOMPARE(s()->periode(), QStringLiteral("week"));
        // On the aging report the period changes in the state only. The summary picks up that week
        // as soon as it is shown again.
        QVERIFY(laporanTerkirim().isEmpty());
        pilih(QStringLiteral("sum"));
        QCOMPARE(laporanTerkirim(), QStringList{"/reports/summary?range=week"});
        server->bersihkanLog();
        tekan(Qt::Key_F5);
        QCOMPARE(laporanTerkirim(), QStringList{"/reports/summary?range=week"});
        // The status bar shows the load time from the test clock.
        QCOMPARE(page()->barStatus()->findChildren<Teks*>().last()->teks(), QStringLiteral("Data dimuat 12:00"));
    }

    // Back to the summary before the item answer came: the late answer is
    // dropped and the summary stays, reloaded.
    void jawabanLamaDibuang()
    {
        buka();
        // Delays the next item answer by 400 ms, for one request only.
        fake::Gangguan lambat = fake::Gangguan::tunda(400);
        lambat.kali = 1;
        server->gangguan("/reports/item-sales", lambat);
        int jawabItem = 0;
        auto* nam = layanan::klien()->findChild<QNetworkAccessManager*>();
        QVERIFY(nam);
        // Counts finished item replies on the client's network manager, so the test knows when the
        // late answer has arrived.
        connect(nam, &QNetworkAccessManager::finished, this, [&jawabItem](QNetworkReply* r) {
            jawabItem += r->url().path().endsWith(QLatin1String("/reports/item-sales"));
        });
        s()->pilihLaporan(QStringLiteral("items"));
        // The summary is picked at once, so the item answer arrives after the page has left that
        // report.
        s()->pilihLaporan(QStringLiteral("sum"));
        QTRY_VERIFY(!s()->memuat());
        QTRY_COMPARE(hitung("GET", "/reports/item-sales"), 1);
        QTRY_COMPARE(jawabItem, 1); // the delayed item answer came and changed nothing
        // Lets any handler queued by the late reply run before the check that no item data was
        // kept.
        QCoreApplication::processEvents();
        QVERIFY(!s()->dataItem());
        QCOMPARE(s()->kunci(), QStringLiteral("sum"));
        QVERIFY(!s()->memuat());
    }

    // A failed load shows its text instead of the report; the next load clears it.
    void galat()
    {
        buka();
        server->skrip("GET", "/reports/summary", Balasan::galat(500, QStringLiteral("x"), QStringLiteral("Server sibuk.")));
        // The second F5 is expected to load cleanly, so this scripted failure is used up by one
        // request.
        tekan(Qt::Key_F5);
        QCOMPARE(s()->galat(), QStringLiteral("Server sibuk."));
        tekan(Qt::Key_F5);
        QVERIFY(!s()->galat());
    }

    void ringkasan()
    {
        Json harian = Json::array();
        for (int d = 1; d <= 31; ++d)
            harian.push_back(hari(QDate(2026, 1, d), d == 5 ? 10'000'000 : d == 6 ? 1 : 0));
        const Json jawab{{"period", {{"from", "2026-01-01"}, {"to", "2026-01-31"}}},
                         {"kpis",
                          Json::array({{{"key", "laba"}, {"label", "Laba kotor"}, {"sub", "vs lalu"},
                                        {"value", 1250000.4}, {"delta_pct", 12.5}},
                                       {{"key", "wo"}, {"label", "WO selesai"}, {"value", 37}}})},
                         {"daily", harian},
                         {"avg_daily", 0},
                         {"pays", Json::array({{{"method", "cash"}, {"value", 0}, {"count", 0}},
                                               {{"method", "qris"}, {"value", 0}, {"count", 0}}})}};
        // The script is set before buka because the summary is the page's first load.
        server->skrip("GET", "/reports/summary", Balasan::data(jawab));
        buka();
        auto* laba = page()->findChild<KartuKpi*>(QStringLiteral("laporan-kpi-laba"));
        // 1250000.4 is shown rounded as "Rp 1.250.000", and the 12.5 delta becomes "+12,5%" with a
        // comma decimal.
        QCOMPARE(laba->nilai(), QStringLiteral("Rp 1.250.000"));
        QCOMPARE(laba->barisBawah(), QStringLiteral("+12,5% · vs lalu"));
        QCOMPARE(page()->findChild<KartuKpi*>(QStringLiteral("laporan-kpi-wo"))->nilai(), QStringLiteral("37"));
        GrafikHarian* g = page()->findChild<GrafikHarian*>();
        // Day 5's bar takes the full 189 px. Day 6's value of 1 would scale to almost nothing but
        // is drawn 2 px high, and a zero day stays at 0.
        QCOMPARE(g->batang(4).height(), 189.0);
        QCOMPARE(g->batang(5).height(), 2.0);
        QCOMPARE(g->batang(6).height(), 0.0);
        QCOMPARE(g->labelSkala(), (QStringList{"10,0 jt", "5,0 jt", "0"}));
        const QList<BatangKecil*> bayar = page()->findChildren<BatangKecil*>(QStringLiteral("laporan-bayar-batang"));
        QCOMPARE(bayar.size(), 2);
        // With every payment at zero, each bar's share is 0 rather than undefined.
        for (BatangKecil* b : bayar)
            QCOMPARE(b->porsi(), 0.0);
    }

    // Items: a sort by quantity puts the most sold first; a cut list says so.
    void item()
    {
        const Json jawab{{"items",
                          Json::array({{{"name", "Mahal"}, {"type", "jasa"}, {"qty", 2}, {"revenue", 900000}},
                                       {{"name", "Banyak"}, {"type", "jasa"}, {"qty", 12}, {"revenue", 10000}},
                                       {{"name", "Busi"}, {"type", "part"}, {"qty", 50}, {"revenue", 5000}}})},
                         {"items_total", 1523},
                         {"totals", {{"jasa", {{"items", 2}, {"revenue", 910000}, {"qty", 14}}}}},
                         {"truncated", true}};
        buka();
        server->skrip("GET", "/reports/item-sales", Balasan::data(jawab));
        pilih(QStringLiteral("items"));
        auto* p = panel<PanelItem>();
        TabelLap* t = p->tabel();
        // The jasa tab is shown first, so only the two jasa items appear.
        QCOMPARE(t->tampilan()->model()->rowCount(), 2);
        QCOMPARE(teksSel(t, 0, 1), QStringLiteral("Mahal"));
        server->bersihkanLog();
        QTest::mouseClick(p->kepalaUrut(QStringLiteral("qty")), Qt::LeftButton);
        // Sorting by quantity puts Banyak (12) above Mahal (2). The header is looked up again
        // because the sort may rebuild it.
        QTRY_COMPARE(teksSel(t, 0, 1), QStringLiteral("Banyak"));
        QCOMPARE(teksSel(t, 1, 1), QStringLiteral("Mahal"));
        QTRY_VERIFY(p->kepalaUrut(QStringLiteral("qty")));
        QTest::mouseClick(p->kepalaUrut(QStringLiteral("qty")), Qt::LeftButton);
        // A second click on the same header still leaves Banyak first.
        QCOMPARE(teksSel(t, 0, 1), QStringLiteral("Banyak"));
        QCOMPARE(p->catatan()->teks(),
                 QStringLiteral("Menampilkan 1.000 item teratas dari 1523; total di atas mencakup semua item."));
        QCOMPARE(p->teksTotal(), QStringLiteral("Total jasa 14 910.000"));
        s()->aturTabItem(QStringLiteral("part"));
        QCOMPARE(t->tampilan()->model()->rowCount(), 1);
        // The answer has no part totals, so the one part row shows a 0.0% share.
        QCOMPARE(teksSel(t, 0, 5), QStringLiteral("0.0%"));
        // Sorting and switching tabs work on data already loaded; neither sends a request.
        QVERIFY(laporanTerkirim().isEmpty());
    }

    void mekanik()
    {
        buka();
        server->skrip("GET", "/reports/mechanic-performance",
                      Balasan::data(Json{{"unassigned", {{"jasa", 450000}, {"wo", 3}}}, {"mechanics", Json::array()}}));
        pilih(QStringLiteral("mech"));
        auto* p = panel<PanelMekanik>();
        // The unassigned work shows on the fourth card. With no mechanics, the third card shows a
        // dash and the table shows its empty state.
        QCOMPARE(p->kpi(3)->nilai(), QStringLiteral("Rp 450.000"));
        QCOMPARE(p->kpi(3)->barisBawah(), QStringLiteral("3 WO tanpa mekanik"));
        QCOMPARE(p->kpi(2)->nilai(), QStringLiteral("—"));
        QCOMPARE(p->kpi(2)->barisBawah(), QString());
        QVERIFY(p->tabel()->kosong()->isVisible());
    }

    // Both ranges are asked at once; the footer keeps naming the range the
    // figures came with after midnight.
    void labaRugi()
    {
        buka();
        // The current range is the month so far, ten days. The comparison is the same ten days
        // ending on the last day of the previous month.
        server->skrip("GET", "/reports/income-statement?date_from=2026-03-01&date_to=2026-03-10",
                      Balasan::data(Json{{"revenue", 10'000'000}, {"cogs", 6'000'000}}));
        server->skrip("GET", "/reports/income-statement?date_from=2026-02-19&date_to=2026-02-28",
                      Balasan::data(Json{{"revenue", 8'000'000}, {"cogs", 5'000'000}}));
        server->bersihkanLog();
        pilih(QStringLiteral("pl"));
        QCOMPARE(laporanTerkirim().size(), 2);
        TabelLabaRugi* t = panel<PanelLabaRugi>()->tabel();
        const TabelLabaRugi::Baris* pendapatan =
            t->cari(QStringLiteral("Pendapatan bersih (setelah diskon & retur, tanpa PPN)"));
        // Revenue going from 8,000,000 to 10,000,000 gives +25,0%, shown in the success colour.
        QCOMPARE(pendapatan->teks[2], QStringLiteral("+25,0%"));
        QCOMPARE(pendapatan->warna[2], warna::sukses);
        const TabelLabaRugi::Baris* hpp = t->cari(QStringLiteral("HPP (sparepart & komisi jasa)"));
        QCOMPARE(hpp->teks, (std::array<QString, 3>{"−6.000.000", "−5.000.000", "+20,0%"}));
        // Cost of goods going from 5,000,000 to 6,000,000 gives +20,0%, shown in the error colour,
        // because a rise in cost counts against the shop.
        QCOMPARE(hpp->warna[2], warna::galat);
        QVERIFY(t->cari(QStringLiteral("Tidak ada biaya operasional tercatat pada periode ini.")));
        const QString kaki = panel<PanelLabaRugi>()->teksKaki();
        QVERIFY2(kaki.contains(QStringLiteral("Pembanding: 19 Feb – 28 Feb.")), qPrintable(kaki));
        // A day later every income-statement load fails, yet the footer still names the range the
        // shown figures were loaded for.
        jamUji = kiniLaporanPage.addDays(1);
        pilih(QStringLiteral("ar"));
        server->skrip("GET", "/reports/income-statement", Balasan::galat(500, "x", "Gagal."), 4);
        pilih(QStringLiteral("pl"));
        QVERIFY(s()->galat());
        QCOMPARE(panel<PanelLabaRugi>()->teksKaki(), kaki);
    }

    // Aging: the count less the bad debts, the cut note, a bucket filter,
    // and the reminder of a line.
    void umurPiutang()
    {
        Json baris = Json::array();
        // 100 rows of 1,000 each: 3 macet (i < 3), 7 in 31–60 (i from 3 to 9) and 90 in 1–30.
        // days_overdue equals the index.
        for (int i = 0; i < 100; ++i)
            baris.push_back({{"ref", "INV-" + std::to_string(i)},
                             {"counterparty", "Pelanggan " + std::to_string(i)},
                             {"source_label", "Nota tempo"},
                             {"bucket", i < 3 ? "macet" : i < 10 ? "31-60" : "1-30"},
                             {"phone", "0812-3456-7890"},
                             {"due_date", "2026-03-07"},
                             {"outstanding", 1000},
                             {"days_overdue", i}});
        buka();
        server->skrip("GET", "/reports/ap-ar-aging",
                      Balasan::data(Json{{"kpi", {{"total", 120000}}}, {"rows_total", 120}, {"rows", baris}}));
        pilih(QStringLiteral("ar"));
        auto* p = panel<PanelUmurPiutang>();
        // Of the 120 rows in total, 3 are bad debts, which leaves the 117 bills counted.
        QCOMPARE(p->teksKartu(0), QStringLiteral("Total piutang Rp 120.000 117 tagihan"));
        QCOMPARE(p->catatanTerpotong()->teks(), QStringLiteral("Menampilkan 100 tagihan terbesar dari 120."));
        // Only the 97 shown rows that are not bad debts count towards the sum: 97 × 1,000 = Rp
        // 97.000.
        QCOMPARE(p->teksKaki(), QStringLiteral("Semua · 100 tagihan Rp 97.000"));
        QTest::mouseClick(p->kartu(3), Qt::LeftButton);
        QCOMPARE(p->saring()->rowCount(), 7);
        // INV-9 has the most days overdue in that bucket, and it comes first.
        QCOMPARE(teksSel(p->tabel(), 0, 1), QStringLiteral("INV-9"));
        QCOMPARE(p->teksKaki(), QStringLiteral("31–60 hr · 7 tagihan Rp 7.000"));
        QTest::mouseClick(p->kartu(5), Qt::LeftButton);
        QCOMPARE(p->teksKaki(), QStringLiteral("Macet (tak dihitung) · 3 tagihan Rp 3.000"));

        // "WA" of the first line: the shop, then WhatsApp, its text flashed for 6 s
        QTest::mouseClick(p->kartu(0), Qt::LeftButton);
        server->bersihkanLog();
        QListView* v = p->tabel()->tampilan();
        const QRect r = v->visualRect(v->model()->index(0, 0));
        // The double click lands 25 px in from the row's right edge, on the line's WhatsApp
        // action. Card 0 restored all rows, so the first row is INV-99, the most overdue.
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 25, r.center().y()));
        QTRY_COMPARE(s()->kilasan()->pesan().isEmpty(), false);
        QCOMPARE(pembuka.dibuka.size(), 1);
        QCOMPARE(laporanTerkirim(), QStringList{"/shop"});
        QVERIFY(pembuka.dibuka.first().toString().contains(QStringLiteral("INV-99")));
        QCOMPARE(s()->kilasan()->pesan(), QStringLiteral("WhatsApp dibuka — periksa pesan lalu tekan kirim."));
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 6000);

        // another report and back: all buckets again
        QTest::mouseClick(p->kartu(2), Qt::LeftButton);
        pilih(QStringLiteral("cash"));
        pilih(QStringLiteral("ar"));
        // Leaving the report and coming back clears the bucket filter.
        QVERIFY(!s()->ember());
    }

    void kasSetoran()
    {
        Json baris = Json::array();
        for (int i = 0; i < 50; ++i)
            baris.push_back({{"employee", "Sari"}, {"status", i == 0 ? "open" : "closed"}, {"opening_cash", 500000}});
        buka();
        server->skrip("GET", "/reports/cash-sessions",
                      Balasan::data(Json{{"rows", baris}, {"total", 80}, {"kpi", {{"total_difference", -3000}}}}));
        pilih(QStringLiteral("cash"));
        auto* p = panel<PanelKasSetoran>();
        QCOMPARE(p->tabel()->tampilan()->model()->rowCount(), 50);
        QCOMPARE(p->catatan()->teks(),
                 QStringLiteral("Menampilkan 50 shift terbaru dari 80; persempit periode untuk melihat yang lain."));
        // The negative total difference keeps its sign and is drawn in the error colour.
        QCOMPARE(p->kpi(2)->nilai(), QStringLiteral("Rp -3.000"));
        QCOMPARE(p->kpi(2)->findChildren<Teks*>().at(1)->gaya().c, kit::rgba(warna::galat));
        QCOMPARE(teksSel(p->tabel(), 0, 7), QStringLiteral("Berjalan"));
        // A shift that is still open shows "Berjalan", with a dash in column 5.
        QCOMPARE(teksSel(p->tabel(), 0, 5), QStringLiteral("—"));
    }
};

QTEST_MAIN(TstLaporanPage)
#include "tst_laporan_page.moc"
