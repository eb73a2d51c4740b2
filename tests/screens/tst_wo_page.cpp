// The work-order board as staff meet it: against the sample service, at
// 1366 × 768, driven by real keys and clicks.
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"
#include "screens/wo/daftar_wo.h"
#include "screens/wo/form_wo_baru.h"
#include "ui_state/model_daftar.h"
#include "screens/wo/panel_detail_wo.h"
#include "screens/wo/wo_page.h"
#include "screens/wo/wo_page_state.h"
#include "services/layanan.h"
#include "services/pengaturan_cetak.h"
#include "services/wo_api.h"
#include "utils/format.h"
#include "widgets/bar_status.h"
#include "widgets/grid.h"
#include "widgets/isian.h"
#include "ui_state/kilasan.h"
#include "widgets/paginasi.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "dialog_uji.h"
#include "halaman_uji.h"
#include "layanan_sampel.h"
#include "klik_uji.h"
#include "layar_uji.h"
#include "sampel_kasir.h"
#include "sampel_wo.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QHelpEvent>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>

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

class TstWoPage : public QObject, uji::HalamanSampel<WoPage> {
    Q_OBJECT

    WoPageState* s() { return page->state(); }

    static PenggunaContoh staf(const QStringList& izin) { return uji::staf(izin); }

    // The board under a session of this user, at 1366 × 768, once its first
    // page, the first work order's record and the mechanics are in.
    void buka(PenggunaContoh u = staf({QStringLiteral("kasir.read"), QStringLiteral("wo.read")}),
        QSize ukuran = {1366, 768})
    {
        tampilkanHalaman(
            u,
            [](FokusHalaman* f, QWidget* induk) {
                return new WoPage(f,
                                  WoPage::Opsi{.segarBerkala = std::chrono::hours(1),
                                               .tundaCari = std::chrono::milliseconds(10)},
                                  induk);
            },
            ukuran);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail() && !s()->daftarMekanik().isEmpty());
    }
    // Selects the first shown work order that passes the test, by keys.
    template <typename F>
    WoRuvo pilihYang(F cocok)
    {
        auto* m = page->daftar()->model();
        int baris = -1;
        for (int i = 0; i < m->rowCount() && baris < 0; ++i)
            if (cocok(m->baris(i)))
                baris = i;
        [&] { QVERIFY(baris >= 0); }();
        tekan(Qt::Key_Up);
        for (int i = 0; i < baris; ++i)
            tekan(Qt::Key_Down);
        const WoRuvo wo = m->baris(baris);
        [&] { QTRY_VERIFY(s()->detail() && s()->detail()->id == wo.id); }();
        return *s()->detail();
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
    // The stage buttons the panel shows, in order, with the row each is on.
    QList<QPair<QString, int>> tombolTampil()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<std::tuple<int, int, QString>> tampil;
        for (Tbl* t : page->detail()->findChildren<Tbl*>())
            if (t->isVisible() && t->objectName() != QLatin1String("tombolKeKasir")
                && t->objectName() != QLatin1String("kirimCatatan")) {
                const QPoint p = t->mapTo(page, QPoint());
                tampil.append({p.y(), p.x(), t->param().label});
            }
        std::sort(tampil.begin(), tampil.end());
        QList<QPair<QString, int>> out;
        for (const auto& [y, x, label] : tampil)
            out.append({label, y});
        return out;
    }
    // A visible button of this label anywhere in the window (dialogs too).
    void klikTombol(const QString& label)
    {
        Tbl* t = nullptr;
        QTRY_VERIFY2((t = [&]() -> Tbl* {
            for (Tbl* x : induk->findChildren<Tbl*>())
                if (x->isVisible() && x->param().label == label)
                    return x;
            return nullptr;
        }()), qPrintable(label));
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
    }
    static PenggunaContoh kepala()
    {
        return staf({QStringLiteral("wo.read"), QStringLiteral("wo.update"), QStringLiteral("kasir.read")});
    }
    // The text and error flag of the status-bar message, once it is this one.
    void tungguPesan(const QString& teks, bool galat = false)
    {
        const auto pesan = [&] {
            const QString p = s()->kilasan()->pesan();
            return Kilasan::adalahGalat(p) ? p.mid(1) : p;
        };
        QTRY_COMPARE(pesan(), teks);
        QCOMPARE(Kilasan::adalahGalat(s()->kilasan()->pesan()), galat);
    }
    // The top dialog's widget of this name, once it shows.
    template <typename W = QWidget>
    W* diDialog(const QString& nama)
    {
        W* w = nullptr;
        [&] {
            QTRY_VERIFY2((w = uji::cari<W>(induk.get(), nama), w && w->isVisible()), qPrintable(nama));
        }();
        return w;
    }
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
        auto* m = page->daftar()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            out << m->baris(i).kode;
        return out;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        tutupHalaman();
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
        QTRY_VERIFY(!s()->daftar()->memuat());
        klik(QStringLiteral("tab:Tunggu Part"));
        QTRY_COMPARE(kueriDaftar().last(), QStringLiteral("page=1&page_size=25&stage=hold"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(s()->daftar()->halaman(), 0);
        for (const WoRuvo& w : s()->daftarWo())
            QCOMPARE(w.tahapWo().kode(), QStringLiteral("hold"));

        tekan(Qt::Key_F2);
        QTest::keyClicks(tempatFokus(), QStringLiteral("tidak ada"));
        QTRY_VERIFY(kueriDaftar().last().contains(QStringLiteral("q=tidak")));
        QTRY_COMPARE(page->daftar()->teksPaginasi(), QStringLiteral("0 dari 0"));
        QCOMPARE(page->daftar()->paginasi()->teksNomor(), QStringLiteral("1"));
        QVERIFY(page->daftar()->tampilan()->isHidden());
        QCOMPARE(s()->daftar()->idTerpilih(), std::nullopt);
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
        auto* m = page->daftar()->model();
        QCOMPARE(m->baris(0).kode, QStringLiteral("WO-2412-0033"));
        for (int i = 1; i < m->rowCount(); ++i)
            QVERIFY(m->baris(i - 1).total() >= m->baris(i).total());
        klik(QStringLiteral("urutEstimasi"));
        QCOMPARE(teksDi(QStringLiteral("urutEstimasi")), QStringLiteral("ESTIMASI ↑"));
        for (int i = 1; i < m->rowCount(); ++i)
            QVERIFY(m->baris(i - 1).total() <= m->baris(i).total());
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
        QCOMPARE(s()->terpilih()->kode, kode.first());
        tekan(Qt::Key_Up);
        QCOMPARE(s()->terpilih()->kode, kode.first());
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Down);
        QCOMPARE(s()->terpilih()->kode, kode.at(2));
        for (int i = 0; i < kode.size(); ++i)
            tekan(Qt::Key_Down);
        QCOMPARE(s()->terpilih()->kode, kode.last());
        QListView* v = page->daftar()->tampilan();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, 0)).center());
        QCOMPARE(s()->terpilih()->kode, kode.at(1));
        QVERIFY(v->model()->index(1, 0).data(ModelDaftarDasar::PeranDipilih).toBool());
        uji::tunggu(s()->muat(true));
        QCOMPARE(s()->terpilih()->kode, kode.at(1));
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
        QTRY_VERIFY(!s()->daftar()->memuat());
        tekan(Qt::Key_PageDown);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->halaman() == 1);
        tekan(Qt::Key_PageDown);
        QTRY_COMPARE(kueriDaftar().size(), 3);
        QCOMPARE(kueriDaftar(), (QStringList{QStringLiteral("page=1&page_size=25"), QStringLiteral("page=2&page_size=25"),
                                    QStringLiteral("page=2&page_size=25")}));
        QTRY_COMPARE(page->daftar()->teksPaginasi(), QStringLiteral("26–26 dari 30"));
    }

    // F4 opens the intake form over the board; its Esc closes it again.
    void f4BukaForm()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->formBuka() && uji::cari<FormWoBaru>(induk.get()));
        QTRY_VERIFY(QApplication::focusWidget() &&
                    uji::cari<FormWoBaru>(induk.get())->isAncestorOf(QApplication::focusWidget()));
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!s()->formBuka());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!uji::cari<FormWoBaru>(induk.get()));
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
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->tab() == tab);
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
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->tab() == QStringLiteral("Menunggu"));
        const WoRuvo wo = pilihYang([](const WoRuvo& w) { return !w.garansi; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(uji::cari<Teks>(page->detail(), QStringLiteral("keluhanWo"))->teks(),
            wo.keluhan.isEmpty() ? QStringLiteral("—") : wo.keluhan);
        // Exactly these three, side by side in one row.
        const QList<QPair<QString, int>> tombol = tombolTampil();
        QCOMPARE(tombol.size(), 3);
        QCOMPARE((QStringList{tombol[0].first, tombol[1].first, tombol[2].first}),
            (QStringList{"Mulai Kerja", "Cetak WO", "Batalkan"}));
        QVERIFY(tombol[0].second == tombol[1].second && tombol[1].second == tombol[2].second);
        QVERIFY(ada(QStringLiteral("tombolKeKasir")));
        for (const char* nama : {"wo-ganti-mekanik", "tautan:Ubah item", "tautan:Ubah km", "tautan:Ubah keluhan",
                 "wo-selesai-klaim"})
            QVERIFY2(!ada(QString::fromUtf8(nama)), nama);
    }

    // A customer's long name: the list cuts it, whole in the cell's
    // tooltip; the detail shows it whole over as many lines as it needs.
    void namaPelangganPanjang()
    {
        const QString nama = QStringLiteral("Siti Rahmawati Kusumaningtyas Wirabumi Sastrodiningrat Hadiwijaya");
        for (fake::PelangganSampel& pl : sampel->bagian<fake::DataKasir>().pelanggan)
            if (pl.id == 2)
                pl.nama = nama;
        buka();
        const WoRuvo wo = pilihYang([&](const WoRuvo& w) { return w.pelanggan == nama; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The list's cell, under its column's title.
        QListView* v = page->daftar()->findChild<QListView*>(QStringLiteral("daftarWo"));
        Teks* judul = nullptr;
        for (Teks* t : page->daftar()->findChildren<Teks*>())
            if (t->teks() == QLatin1String("PELANGGAN"))
                judul = t;
        QVERIFY(v && judul);
        int baris = -1;
        for (int i = 0; i < page->daftar()->model()->rowCount(); ++i)
            if (page->daftar()->model()->baris(i).id == wo.id)
                baris = i;
        const QRect r = v->visualRect(v->model()->index(baris, 0));
        const QPoint titik(v->viewport()->mapFromGlobal(judul->mapToGlobal(QPoint(20, 0))).x(), r.center().y());
        QHelpEvent tanya(QEvent::ToolTip, titik, v->viewport()->mapToGlobal(titik));
        QApplication::sendEvent(v->viewport(), &tanya);
        QTRY_COMPARE(QToolTip::text(), nama);
        QToolTip::hideText();

        // The detail's cell: the whole name, as tall as it needs.
        Teks* nilai = nullptr;
        for (Teks* t : page->detail()->findChildren<Teks*>())
            if (t->isVisible() && t->teks() == nama)
                nilai = t;
        QVERIFY(nilai);
        QVERIFY(nilai->height() >= nilai->heightForWidth(nilai->width()));
        // More than two lines of the cell (two would cut it before).
        QVERIFY(2 * nilai->width() < Teks::lebarTeks(nama, kit::t(12, 600)));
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
        // Kept shown after a lost answer to its cancel: nothing left to
        // change or cancel, only the print.
        QTest::newRow("batal, klaim terbuka")
            << "cancelled" << true << true << false << QStringList{"Cetak WO"};
        QTest::newRow("lunas") << "done" << true << false << false << QStringList{"Cetak WO"};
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
        const bool tertutup = tahap == QLatin1String("cancelled") || tahap == QLatin1String("done");
        QCOMPARE(PanelDetailWo::bisaUbah(u, wo), ubah && !klaimSelesai && !tertutup);
    }
    // ---- Actions, driven through the panel ----

    // "Mulai Kerja" on a work order without a mechanic asks who does it:
    // dismissing the picker sends nothing; choosing assigns, then advances.
    void mulaiKerjaTanpaMekanik()
    {
        sampel->bagian<fake::DataWo>().mekanik.append({5, QStringLiteral("Dedi"), QStringLiteral("free"), {}});
        buka();
        klik(QStringLiteral("tab:Menunggu"));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->tab() == QStringLiteral("Menunggu"));
        const WoRuvo wo = pilihYang([](const WoRuvo& w) { return !w.mekanikId; });
        server->bersihkanLog();

        klik(QStringLiteral("aksi:Mulai Kerja"));
        QCOMPARE(diDialog<Teks>(QStringLiteral("mekanik-judul"))->teks(),
            QStringLiteral("Siapa yang mengerjakan ") + wo.kode + QStringLiteral("?"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : induk.get(), Qt::Key_Escape);
        QTRY_VERIFY(!uji::cari<QWidget>(induk.get(), QStringLiteral("mekanik-judul")));
        QVERIFY(kiriman().isEmpty());
        QVERIFY(!s()->sibuk());

        klik(QStringLiteral("aksi:Mulai Kerja"));
        QWidget* dedi = diDialog(QStringLiteral("mekanik:Dedi"));
        QTest::mouseClick(dedi, Qt::LeftButton, {}, dedi->rect().center());
        tungguPesan(wo.kode + QStringLiteral(" mulai dikerjakan"));
        const QString jalur = QStringLiteral("/work-orders/%1/").arg(wo.id);
        QCOMPARE(kiriman(), (QList<QPair<QString, Json>>{{jalur + "assign-mechanic", Json{{"mechanic_id", 5}}},
                                {jalur + "advance", Json::object()}}));
        // The board reloads: the work order left the queue.
        QTRY_VERIFY(std::none_of(s()->daftarWo().cbegin(), s()->daftarWo().cend(),
            [&](const WoRuvo& w) { return w.id == wo.id; }));
    }

    // Finishing a warranty claim asks again on the button itself; only the
    // second click sends, once, and the flash tells the expense.
    void selesaikanKlaim()
    {
        buka(kepala());
        const WoRuvo wo = pilihYang([](const WoRuvo& w) { return w.garansi; });
        QCOMPARE(wo.kode, QStringLiteral("WO-2412-0036"));
        server->bersihkanLog();
        klik(QStringLiteral("wo-selesai-klaim"));
        QTRY_COMPARE(uji::cari<Tbl>(page->detail(), QStringLiteral("wo-selesai-klaim"))->param().label,
            QStringLiteral("Yakin selesaikan?"));
        tungguPesan(QStringLiteral("Klik \"Yakin selesaikan?\" sekali lagi — beban garansi dicatat dan tidak bisa "
                                   "dibatalkan."));
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 6000);
        QVERIFY(kiriman().isEmpty());

        klik(QStringLiteral("wo-selesai-klaim"));
        tungguPesan(QStringLiteral("Klaim garansi WO-2412-0036 selesai · beban Rp 45.000"));
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 6000);
        QCOMPARE(kiriman(), (QList<QPair<QString, Json>>{{"/work-orders/6/finish-warranty", Json::object()}}));
        // The finished claim can no longer be changed or finished again.
        QTRY_VERIFY(s()->detail() && s()->detail()->garansiSelesai);
        QTRY_VERIFY(!ada(QStringLiteral("wo-selesai-klaim")) && !ada(QStringLiteral("tautan:Ubah item")));
        QCOMPARE(uji::cari<Teks>(page->detail(), QStringLiteral("wo-info-garansi"))->teks(),
            QStringLiteral("Klaim garansi: Bunyi kembali setelah 3 hari · ref WO-2412-0031 · beban Rp 45.000"));
    }

    // A tick shows at once and goes to the service; when its answer is lost
    // the reload shows what the service holds (here: not ticked) and the
    // next tick of that line asks first.
    void centang()
    {
        buka();
        const WoRuvo wo = pilihYang([](const WoRuvo& w) { return !w.pekerjaan().isEmpty(); });
        const ItemWoRuvo baris = wo.pekerjaan().first();
        const auto selesai = [&] {
            const WoRuvo tampil = *s()->terpilih();
            for (const ItemWoRuvo& i : tampil.item)
                if (i.id == baris.id)
                    return i.selesai;
            return false;
        };
        const QByteArray jalur = QStringLiteral("/work-orders/%1/items/%2/toggle").arg(wo.id).arg(baris.id).toUtf8();
        putuskan("POST", jalur);
        // The selection's own detail load ends first, or its late answer
        // would replace the tick shown at once.
        QVERIFY(uji::tungguMenganggur());
        klik(QStringLiteral("jasa:") + baris.nama);
        QCOMPARE(selesai(), !baris.selesai);
        const QString kiriman = QStringLiteral("Centang ") + baris.nama + QStringLiteral(" (") + wo.kode + u')';
        tungguPesan(kiriman + QStringLiteral(" mungkin sudah tersimpan: koneksi terputus sebelum server menjawab. "
                                             "Periksa dulu sebelum mengirim lagi agar tidak ganda."),
                    true);
        // The line stays: nothing clears it until the user acts on the work
        // order or leaves it.
        QVERIFY(!s()->kilasan()->pewaktu());
        QTRY_COMPARE(selesai(), baris.selesai);

        server->bersihkanSkrip();
        server->bersihkanLog();
        QVERIFY(uji::tungguMenganggur());
        klik(QStringLiteral("jasa:") + baris.nama);
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = uji::tampak::cari<Paragraf>(QStringLiteral("pesan-konfirmasi"))) != nullptr);
        QVERIFY2(tanya->teks().startsWith(kiriman + QStringLiteral(" mungkin sudah tersimpan")), qPrintable(tanya->teks()));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
        QTRY_COMPARE(hitung("POST", jalur), 1);
        // The service's own record now holds the tick, once the reload
        // that follows the tick (list, then the selection's detail) is in;
        // a detail load of the test's own would be overtaken by it.
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(selesai(), !baris.selesai);
    }

    // The kilometres: "12.500" goes out as 12500; the same value or an empty
    // field sends nothing. The complaint keeps its lines.
    void ubahKmDanKeluhan()
    {
        buka(kepala());
        const WoRuvo wo = pilihYang([](const WoRuvo& w) { return !w.garansi; });
        server->bersihkanLog();
        const QString awal = wo.odometer ? format::angka(*wo.odometer) : QString();
        // Unchanged, then emptied: nothing sent.
        for (bool kosongkan : {false, true}) {
            klik(QStringLiteral("tautan:Ubah km"));
            QLineEdit* isian = diDialog<QWidget>(QStringLiteral("ubah-teks-isian"))->findChild<QLineEdit*>();
            QCOMPARE(isian->text(), awal);
            if (kosongkan)
                isian->selectAll(), QTest::keyClick(isian, Qt::Key_Backspace);
            QTest::keyClick(isian, Qt::Key_Return);
            QTRY_VERIFY(!uji::cari<QWidget>(induk.get(), QStringLiteral("ubah-teks-isian")));
        }
        QVERIFY(server->log().isEmpty() || kiriman().isEmpty());
        QCOMPARE(hitung("PUT", "/work-orders/" + QByteArray::number(wo.id) + "/odometer"), 0);

        klik(QStringLiteral("tautan:Ubah km"));
        QLineEdit* isian = diDialog<QWidget>(QStringLiteral("ubah-teks-isian"))->findChild<QLineEdit*>();
        isian->selectAll();
        QTest::keyClicks(isian, QStringLiteral("12.500"));
        QTest::keyClick(isian, Qt::Key_Return);
        tungguPesan(QStringLiteral("Kilometer ") + wo.kode + QStringLiteral(" diubah"));
        const auto dikirim = [&](const QByteArray& jalur) {
            for (const fake::Permintaan& p : server->log())
                if (p.method == "PUT" && p.jalur == jalur)
                    return p.json();
            return Json();
        };
        const QByteArray dasar = "/work-orders/" + QByteArray::number(wo.id);
        QCOMPARE(dikirim(dasar + "/odometer"), (Json{{"odometer", 12500}}));
        QTRY_COMPARE(s()->detail() ? s()->detail()->odometer : std::nullopt, std::optional<qint64>(12500));
        // The action ends once the record after it is in.
        QTRY_VERIFY(!s()->sibuk());

        klik(QStringLiteral("tautan:Ubah keluhan"));
        QWidget* keluhan = diDialog(QStringLiteral("ubah-teks-isian"));
        QPlainTextEdit* teks = keluhan->findChild<QPlainTextEdit*>();
        QVERIFY(teks);
        teks->selectAll();
        QTest::keyClicks(teks, QStringLiteral("Rem bunyi"));
        QTest::keyClick(teks, Qt::Key_Return); // a new line, not the end
        QTest::keyClicks(teks, QStringLiteral("lampu mati  "));
        klikTombol(QStringLiteral("Simpan"));
        tungguPesan(QStringLiteral("Keluhan ") + wo.kode + QStringLiteral(" diubah"));
        QCOMPARE(dikirim(dasar + "/complaint"), (Json{{"complaint_text", "Rem bunyi\nlampu mati"}}));
        // The service notes the change among the mechanic notes.
        QTRY_VERIFY(s()->detail() && s()->detail()->keluhan == QStringLiteral("Rem bunyi\nlampu mati"));
    }

    // A note goes out with Enter in its input, once even when sent again
    // while it runs; the input empties and the note shows.
    void kirimCatatan()
    {
        buka();
        const WoRuvo wo = pilihYang([](const WoRuvo&) { return true; });
        const QByteArray jalur = "/work-orders/" + QByteArray::number(wo.id) + "/notes";
        server->gangguan(jalur, fake::Gangguan::tunda(200));
        server->bersihkanLog();
        // Empty: nothing.
        klik(QStringLiteral("kirimCatatan"));
        QCOMPARE(hitung("POST", jalur), 0);
        KotakIsian* isian = uji::cari<KotakIsian>(page->detail(), QStringLiteral("isianCatatan"));
        isian->fokuskan();
        QTest::keyClicks(tempatFokus(), QStringLiteral("  Kampas rem sudah datang "));
        tekan(Qt::Key_Return);
        tekan(Qt::Key_Return);
        klik(QStringLiteral("kirimCatatan"));
        tungguPesan(QStringLiteral("Catatan terkirim"));
        QCOMPARE(hitung("POST", jalur), 1);
        QCOMPARE(kiriman().first().second, (Json{{"note", "Kampas rem sudah datang"}}));
        QTRY_COMPARE(isian->teks(), QString());
        QTRY_VERIFY(s()->detail() && std::any_of(s()->detail()->catatan.cbegin(), s()->detail()->catatan.cend(),
            [](const CatatanWoRuvo& c) { return c.teks == QLatin1String("Kampas rem sudah datang") && c.manual; }));
        // Enter in the note input never hands the work order to the cashier.
        QVERIFY(menuDibuka.isEmpty());
    }

    // Printing says where the work order goes and then how it went; it runs
    // while another action runs.
    void cetak()
    {
        PengaturanCetak atur = PengaturanCetak::bawaan(JenisCetak::wo);
        atur.printer = QStringLiteral("Tidak Ada");
        pengaturan_cetak::pengaturanCetak().aturPaksa({{JenisCetak::wo, atur}});
        buka();
        const WoRuvo wo = pilihYang([](const WoRuvo&) { return true; });
        klik(QStringLiteral("aksi:Cetak WO"));
        QCOMPARE(s()->kilasan()->pesan(), QStringLiteral("Mengirim ") + wo.kode + QStringLiteral(" ke printer…"));
        QTRY_VERIFY(Kilasan::adalahGalat(s()->kilasan()->pesan()));
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 5000);
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
    }

    // The item editor opens with the work order's lines; closed with Esc it
    // reloads nothing.
    void ubahItemEsc()
    {
        buka(kepala());
        pilihYang([](const WoRuvo& w) { return !w.garansi; });
        server->bersihkanLog();
        klik(QStringLiteral("tautan:Ubah item"));
        QWidget* cariItem = diDialog(QStringLiteral("cari-item"));
        QTest::keyClick(cariItem->findChild<QLineEdit*>(), Qt::Key_Escape);
        QTRY_VERIFY(!uji::cari<QWidget>(induk.get(), QStringLiteral("cari-item")));
        QTest::qWait(50);
        QCOMPARE(hitung("GET", "/work-orders"), 0);
        QVERIFY(s()->kilasan()->pesan().isEmpty());
    }
    // A part line's quantity reads as a decimal with a point when it is
    // not whole ("×1.5"), else as a whole number ("×2").
    void qtyPartPecahan()
    {
        for (fake::WoSampel& wo : sampel->bagian<fake::DataKasir>().antrean)
            if (wo.kode == QLatin1String("WO-2412-0031"))
                for (const double qty : {1.5, 2.0})
                    wo.items.push_back(Json{{"id", 9000 + int(qty * 10)}, {"catalog_id", 201}, {"type", "part"},
                        {"name", "Oli uji"}, {"price", 10000}, {"qty", qty}, {"discount", 0}});
        buka();
        pilihYang([](const WoRuvo& w) { return w.kode == QLatin1String("WO-2412-0031"); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList qty;
        for (Teks* t : page->detail()->findChildren<Teks*>())
            if (t->isVisible() && t->teks().startsWith(u'×'))
                qty << t->teks();
        QVERIFY2(qty.contains(QStringLiteral("×1.5")), qPrintable(qty.join(u' ')));
        QVERIFY2(qty.contains(QStringLiteral("×2")), qPrintable(qty.join(u' ')));
    }

    // Every stage as a user with "wo.update" and as one without: the panel
    // shows the buttons of the rule, and each of them (the cashier and the
    // note buttons too) sends its request or opens its dialog; none is
    // without an action. The requests are answered by script, so the work
    // order stays in its stage for the next button.
    void setiapTombolBerfungsi_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("ubah");
        const QList<std::pair<const char*, const char*>> tahap{{"antrean", "WO-2412-0035"},
            {"dikerjakan", "WO-2412-0032"}, {"tunggu part", "WO-2412-0034"}, {"selesai", "WO-2412-0031"},
            {"klaim garansi", "WO-2412-0036"}};
        for (const auto& [nama, kode] : tahap) {
            QTest::newRow(nama) << kode << false;
            QTest::newRow((QByteArray(nama) + ", wo.update").constData()) << kode << true;
        }
    }
    void setiapTombolBerfungsi()
    {
        QFETCH(QString, kode);
        QFETCH(bool, ubah);
        PengaturanCetak atur = PengaturanCetak::bawaan(JenisCetak::wo);
        atur.printer = QStringLiteral("Tidak Ada");
        pengaturan_cetak::pengaturanCetak().aturPaksa({{JenisCetak::wo, atur}});
        PenggunaContoh u = ubah ? kepala() : staf({QStringLiteral("wo.read"), QStringLiteral("kasir.read")});
        buka(u);
        const WoRuvo wo = pilihYang([&](const WoRuvo& w) { return w.kode == kode; });
        const QString dasar = QStringLiteral("/work-orders/%1/").arg(wo.id);
        for (const char* akhir : {"advance", "notes", "finish-warranty"})
            server->skrip("POST", (dasar + QLatin1String(akhir)).toUtf8(), Balasan::data(Json::object()), 10);

        QStringList label;
        for (const auto& [l, baris] : tombolTampil())
            label << l;
        QCOMPARE(label, PanelDetailWo::labelAksi(u, wo, false));
        // The cashier button (not for a warranty claim) and the note's button.
        if (!wo.garansi)
            label << QStringLiteral("PROSES KE KASIR");
        label << QStringLiteral("Kirim");

        for (const QString& l : std::as_const(label)) {
            server->bersihkanLog();
            menuDibuka.clear();
            s()->kilasan()->kilas(QString());
            const auto tombol = [&](const QString& teks) -> Tbl* {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                for (Tbl* t : page->detail()->findChildren<Tbl*>())
                    if (t->isVisible() && t->param().label == teks)
                        return t;
                return nullptr;
            };
            if (l == QLatin1String("Kirim")) {
                KotakIsian* isian = uji::cari<KotakIsian>(page->detail(), QStringLiteral("isianCatatan"));
                isian->fokuskan();
                QTest::keyClicks(tempatFokus(), QStringLiteral("Cek rem"));
            }
            Tbl* t = tombol(l);
            QVERIFY2(t, qPrintable(l));
            QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
            const auto dialog = [&](const QString& nama) {
                diDialog(nama);
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : induk.get(),
                    Qt::Key_Escape);
                QTRY_VERIFY(!uji::cari<QWidget>(induk.get(), nama));
            };
            const auto kirimKe = [&](const char* akhir) {
                QTRY_COMPARE(kiriman(), (QList<QPair<QString, Json>>{{dasar + QLatin1String(akhir),
                                            l == QLatin1String("Kirim") ? Json{{"note", "Cek rem"}} : Json::object()}}));
            };
            if (l == QLatin1String("Mulai Kerja") && !wo.mekanikId)
                dialog(QStringLiteral("mekanik-judul"));
            else if (l == QLatin1String("Mulai Kerja") || l.startsWith(QStringLiteral("→ ")))
                kirimKe("advance");
            else if (l == QLatin1String("Tunggu Part") || l == QLatin1String("Batalkan")) {
                QCOMPARE(diDialog<Tbl>(QStringLiteral("alasan-kirim"))->param().label,
                    l == QLatin1String("Batalkan") ? QStringLiteral("Batalkan WO") : QStringLiteral("Tandai"));
                dialog(QStringLiteral("alasan-kirim"));
            } else if (l.endsWith(QStringLiteral(" Mekanik")))
                dialog(QStringLiteral("mekanik-judul"));
            else if (l == QLatin1String("Selesaikan Klaim")) {
                // Armed by the first click, sent by the second.
                QVERIFY(kiriman().isEmpty());
                QTRY_VERIFY(tombol(QStringLiteral("Yakin selesaikan?")));
                t = tombol(QStringLiteral("Yakin selesaikan?"));
                QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
                kirimKe("finish-warranty");
            } else if (l == QLatin1String("Cetak WO"))
                QTRY_VERIFY(Kilasan::adalahGalat(s()->kilasan()->pesan()));
            else if (l == QLatin1String("PROSES KE KASIR")) {
                // Only a finished work order goes to the cashier.
                const bool keKasir = wo.tahapWo() == TahapWoRuvo::ready;
                QCOMPARE(t->param().mati, !keKasir);
                QCOMPARE(menuDibuka, keKasir ? QList<Menu>{Menu::kasir} : QList<Menu>{});
            } else if (l == QLatin1String("Kirim"))
                kirimKe("notes");
            else
                QFAIL(qPrintable(QStringLiteral("tombol tanpa harapan: ") + l));
            QTRY_VERIFY(!s()->sibuk());
            QVERIFY(uji::tungguMenganggur());
        }
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
    }

    // A quick double Enter in the note input posts the note once, even when
    // the second Enter comes after the service took the note while the
    // board still reloads.
    void catatanEnterGanda()
    {
        buka();
        const WoRuvo wo = pilihYang([](const WoRuvo&) { return true; });
        const QByteArray jalur = "/work-orders/" + QByteArray::number(wo.id) + "/notes";
        server->gangguan("/work-orders", fake::Gangguan::tunda(300));
        server->bersihkanLog();
        KotakIsian* isian = uji::cari<KotakIsian>(page->detail(), QStringLiteral("isianCatatan"));
        isian->fokuskan();
        QTest::keyClicks(tempatFokus(), QStringLiteral("Kampas rem sudah datang"));
        tekan(Qt::Key_Return);
        // The note is in and the reload after it has gone out.
        QTRY_VERIFY(hitung("POST", jalur) == 1 && hitung("GET", "/work-orders") == 1);
        tekan(Qt::Key_Return);
        QTRY_VERIFY(!s()->sibuk());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", jalur), 1);
        QCOMPARE(isian->teks(), QString());
    }

    // Review pictures of the board with a work order's notes, lines and
    // parts in the panel, as the workshop head sees it.
    void tangkapan_data()
    {
        QTest::addColumn<QSize>("ukuran");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void tangkapan()
    {
        QFETCH(QSize, ukuran);
        buka(kepala(), ukuran);
        pilihYang([](const WoRuvo& w) { return w.kode == QLatin1String("WO-2412-0031"); });
        QTest::qWait(300);
        const QImage gambar = induk->grab().toImage();
        QCOMPARE(gambar.size(), ukuran);
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QVERIFY(gambar.save(folder.filePath(QStringLiteral("tangkapan/wo-%1x%2.png").arg(ukuran.width()).arg(ukuran.height()))));
    }
};

QTEST_MAIN(TstWoPage)
#include "tst_wo_page.moc"
