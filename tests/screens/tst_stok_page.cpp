// The stock page as staff meet it, inside the shell against the sample
// service, driven by real keys and clicks: the search with its delay and
// the filters, paging, tabs, the key-figure tiles, a first load without the
// service, the label dialog, and the controls whose actions come later.
#include "screens/label/cetak_label_state.h"
#include "screens/label/dialog_cetak_label.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "screens/stok/daftar_stok.h"
#include "screens/stok/stok_page.h"
#include "screens/stok/stok_page_state.h"
#include "services/cetak_label.h"
#include "services/platform_cetak.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"
#include "widgets/chip.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include "layanan_sampel.h"
#include "sampel_stok.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QListView>
#include <QTest>
#include <QToolTip>

using fake::Gangguan;

namespace {

// One label printer; counts the raw documents sent.
struct PlatformLabel : PlatformCetak {
    int mentah = 0;
    QCoro::Task<QStringList> daftarPrinter() override { co_return QStringList{QStringLiteral("Gudang Label")}; }
    QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString, QByteArray) override
    {
        ++mentah;
        co_return std::nullopt;
    }
};

} // namespace

class TstStokPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    StokPage* page() { return static_cast<StokPage*>(shell->halaman(Menu::stok)); }
    StokPageState* s() { return page()->state(); }

    void buka()
    {
        shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::stok), {1366, 768});
        QVERIFY(shell);
        QTRY_VERIFY(!s()->daftarPart()->memuat() && !s()->kategoriPart().isEmpty());
        server->bersihkanLog();
    }

    // The GET queries of "/stock" in the order sent.
    QList<QByteArray> kueriStok()
    {
        QList<QByteArray> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "GET" && p.jalur == "/stock")
                out << p.kueri;
        return out;
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void klikSegmen(int i)
    {
        auto* seg = qobject_cast<SegmenDasar*>(w(QStringLiteral("segmenStok")));
        QVERIFY(seg);
        QWidget* x = seg->segmen().at(size_t(i));
        QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
    }
    void tekan(QKeyCombination k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k.key(),
                        k.keyboardModifiers());
    }
    QString nilaiTile(const QString& nama)
    {
        const auto* t = qobject_cast<Statistik*>(w(nama));
        if (!t)
            return QStringLiteral("(tidak ada)");
        QStringList teks;
        for (const Teks* x : t->findChildren<Teks*>())
            teks << x->teks();
        return teks.last();
    }
    void tungguMuat() { QTRY_VERIFY(!s()->daftarKini()->memuat()); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiMasuk(1, {.partTambahan = 80}); }
    void cleanup()
    {
        shell.reset();
        selesai();
    }

    // Category 3, "Kritis", then a search typed quickly: one request 300 ms
    // after the last key, for the first page with every filter.
    void cariDenganSaring()
    {
        buka();
        klik(QStringLiteral("chip:3"));
        tungguMuat();
        klikSegmen(1);
        tungguMuat();
        QCOMPARE(kueriStok(),
                 (QList<QByteArray>{"category_id=3&sort=kritis&page=1&page_size=25",
                                    "category_id=3&critical=1&sort=kritis&page=1&page_size=25"}));
        server->bersihkanLog();
        QElapsedTimer sejak;
        qint64 msKirim = -1;
        connect(server.get(), &fake::FakeServer::diterima, this, [&](const fake::Permintaan& p) {
            if (p.jalur == "/stock" && msKirim < 0)
                msKirim = sejak.elapsed();
        });
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("  kampas rem "));
        sejak.start();
        QTRY_COMPARE(kueriStok().size(), 1);
        QCOMPARE(kueriStok().first(),
                 QByteArray("q=kampas+rem&category_id=3&critical=1&sort=kritis&page=1&page_size=25"));
        QVERIFY2(msKirim >= 280, qPrintable(QString::number(msKirim)));
        tungguMuat();
        QTest::qWait(350);
        QCOMPARE(kueriStok().size(), 1);
    }

    // 120 parts at 25 a page: five pages, Page Down to the last and once
    // more reloads it; Page Up on the first reloads the first.
    void halaman()
    {
        buka();
        DaftarBerhalaman* d = s()->daftarPart();
        QCOMPARE(d->total(), 120);
        QCOMPARE(d->jumlahHalaman(), 5);
        tekan(Qt::Key_PageUp);
        QTRY_COMPARE(kueriStok().size(), 1);
        QCOMPARE(kueriStok().last(), QByteArray("sort=kritis&page=1&page_size=25"));
        for (int i = 0; i < 5; ++i) {
            tekan(Qt::Key_PageDown);
            QTRY_COMPARE(kueriStok().size(), 2 + i);
            tungguMuat();
        }
        QCOMPARE(kueriStok().last(), QByteArray("sort=kritis&page=5&page_size=25"));
        QCOMPARE(d->teksPaginasi(), QStringLiteral("101–120 dari 120"));
        QCOMPARE(page()->daftar(StokPageState::modePart)->tampilan()->model()->rowCount(), 20);
        QStringList teksPager;
        for (const Teks* t : page()->daftar(StokPageState::modePart)->paginasi()->findChildren<Teks*>())
            teksPager << t->teks();
        QVERIFY2(teksPager.contains(QStringLiteral("101–120 dari 120")), qPrintable(teksPager.join(u'|')));

        // Nothing found: "0 dari 0" and one page.
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("tidak ada barang begini"));
        QTRY_COMPARE(d->total(), 0);
        tungguMuat();
        QCOMPARE(d->teksPaginasi(), QStringLiteral("0 dari 0"));
        QCOMPARE(d->jumlahHalaman(), 1);
        QCOMPARE(page()->daftar(StokPageState::modePart)->teksKosong(),
                 QStringLiteral("Tidak ada data yang cocok dengan filter."));
    }

    // On the last page, the parts shrank to 50: Page Down reloads page 5,
    // which is past the end now; the list moves to page 2 and loads it, and
    // the pager never reads "0 dari 0" on the way.
    void halamanLewatAkhir()
    {
        buka();
        DaftarBerhalaman* d = s()->daftarPart();
        for (int i = 0; i < 4; ++i) {
            tekan(Qt::Key_PageDown);
            QTRY_COMPARE(kueriStok().size(), 1 + i);
            tungguMuat();
        }
        QCOMPARE(d->teksPaginasi(), QStringLiteral("101–120 dari 120"));
        auto& part = sampel->bagian<fake::DataStok>().part;
        part.erase(part.begin() + 50, part.end());
        QStringList teks;
        connect(d, &DaftarBerhalaman::barisBerubah, this, [&] { teks << d->teksPaginasi(); });
        server->bersihkanLog();
        tekan(Qt::Key_PageDown);
        QTRY_COMPARE(kueriStok().size(), 2);
        tungguMuat();
        QCOMPARE(kueriStok(), (QList<QByteArray>{"sort=kritis&page=5&page_size=25", "sort=kritis&page=2&page_size=25"}));
        QVERIFY2(!teks.isEmpty() && !teks.contains(QStringLiteral("0 dari 0")), qPrintable(teks.join(u'|')));
        QCOMPARE(d->teksPaginasi(), QStringLiteral("26–50 dari 50"));
        QCOMPARE(d->halaman(), 1);
        QCOMPARE(page()->daftar(StokPageState::modePart)->tampilan()->model()->rowCount(), 25);
    }

    // Rows are 26 high; a name too long for its cell is cut and its whole
    // text is the cell's tooltip.
    void barisNamaPanjang()
    {
        fake::PartStokSampel p;
        p.id = 9101;
        p.sku = QStringLiteral("PNJ-01");
        p.nama = QStringLiteral("Kampas rem depan cakram ganda untuk skuter matik seratus lima puluh cc edisi "
                                "khusus bengkel resmi wilayah Jabodetabek dan sekitarnya");
        p.kategoriId = 3;
        p.satuanId = 1;
        p.stok = 4;
        sampel->bagian<fake::DataStok>().part.append(p);
        buka();
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("PNJ-01"));
        QTRY_COMPARE(s()->daftarPart()->jumlahBaris(), 1);
        tungguMuat();
        QListView* v = page()->daftar(StokPageState::modePart)->tampilan();
        const QRect r = v->visualRect(v->model()->index(0, 0));
        QCOMPARE(r.height(), 26);
        // The name cell: after the padding and the code column.
        const QPoint titik(r.left() + 10 + 78 + 8 + 20, r.center().y());
        QHelpEvent tanya(QEvent::ToolTip, titik, v->viewport()->mapToGlobal(titik));
        QApplication::sendEvent(v->viewport(), &tanya);
        QTRY_COMPARE(QToolTip::text(), p.nama);
        QToolTip::hideText();
    }

    // Selection by the arrows, kept while another page is browsed.
    void pilihDenganPanah()
    {
        buka();
        DaftarBerhalaman* d = s()->daftarPart();
        const qint64 pertama = d->idBaris(0);
        QCOMPARE(d->idTerpilih(), pertama);
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Down);
        QCOMPARE(d->idTerpilih(), d->idBaris(2));
        tekan(Qt::Key_Up);
        QCOMPARE(d->idTerpilih(), d->idBaris(1));
        const qint64 dipilih = d->idBaris(1);
        tekan(Qt::Key_PageDown);
        tungguMuat();
        QCOMPARE(d->idTerpilih(), dipilih);
        QCOMPARE(d->barisTerpilih(), -1);
        // From a selection not on the page, the arrow goes to the first row.
        tekan(Qt::Key_Down);
        QCOMPARE(d->idTerpilih(), d->idBaris(0));
    }

    // The tiles show the whole stock: a category leaves them as they were;
    // "Stok kritis" goes to the "Kritis" segment on the first page.
    void tileKritis()
    {
        buka();
        const fake::DataStok& data = sampel->bagian<fake::DataStok>();
        QCOMPARE(nilaiTile(QStringLiteral("statSkuAktif")), QString::number(data.part.size() - 2));
        const QStringList tiles{QStringLiteral("statSkuAktif"), QStringLiteral("statNilaiStok"),
                                QStringLiteral("statKritis"), QStringLiteral("statHabis")};
        QStringList awal;
        for (const QString& t : tiles)
            awal << nilaiTile(t);
        tekan(Qt::Key_PageDown);
        tungguMuat();
        klik(QStringLiteral("chip:2"));
        tungguMuat();
        QCOMPARE(kueriStok().last(), QByteArray("category_id=2&sort=kritis&page=1&page_size=25"));
        QStringList sesudah;
        for (const QString& t : tiles)
            sesudah << nilaiTile(t);
        QCOMPARE(sesudah, awal);

        klik(QStringLiteral("chip:semua"));
        tungguMuat();
        klik(QStringLiteral("statKritis"));
        tungguMuat();
        QCOMPARE(s()->segmen(), StokPageState::segmenKritis);
        QCOMPARE(kueriStok().last(), QByteArray("critical=1&sort=kritis&page=1&page_size=25"));
        QCOMPARE(QString::number(s()->daftarPart()->total()), nilaiTile(QStringLiteral("statKritis")));
    }

    // F6 through the tabs: each clears the search and the category, loads
    // its first page and selects its first row; the parts loaded before show
    // again until their new answer is in.
    void tab()
    {
        buka();
        klik(QStringLiteral("chip:1"));
        tungguMuat();
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("oli"));
        QTRY_VERIFY(!kueriStok().isEmpty() && kueriStok().last().startsWith("q=oli"));
        tungguMuat();
        const int barisPart = s()->daftarPart()->jumlahBaris();

        tekan(Qt::Key_F6);
        QCOMPARE(s()->mode(), StokPageState::modeJasa);
        tungguMuat();
        QByteArray jasa;
        for (const fake::Permintaan& p : server->log())
            if (p.jalur == "/master/services")
                jasa = p.jalurLengkap();
        QCOMPARE(jasa, QByteArray("/master/services?page=1&page_size=25"));
        QCOMPARE(qobject_cast<KolomCari*>(w(QStringLiteral("cariStok")))->teks(), QString());
        QVERIFY(!s()->kategoriId());
        QCOMPARE(s()->daftarJasa()->idTerpilih(), s()->daftarJasa()->idBaris(0));
        QCOMPARE(nilaiTile(QStringLiteral("statJasa")), QString::number(s()->daftarJasa()->total()));
        QVERIFY(w(QStringLiteral("chip:21")));
        QVERIFY(!w(QStringLiteral("segmenStok")));

        tekan(Qt::Key_F6);
        QCOMPARE(s()->mode(), StokPageState::modePaket);
        tungguMuat();
        QVERIFY(!w(QStringLiteral("chip:semua")));
        QCOMPARE(nilaiTile(QStringLiteral("statPaketNonaktif")), QStringLiteral("1"));

        server->gangguan("/stock", Gangguan::tunda(400));
        tekan(Qt::Key_F6);
        QCOMPARE(s()->mode(), StokPageState::modePart);
        QVERIFY(s()->daftarPart()->memuat());
        QCOMPARE(page()->daftar(StokPageState::modePart)->tampilan()->model()->rowCount(), barisPart);
        tungguMuat();
        QCOMPARE(kueriStok().last(), QByteArray("sort=kritis&page=1&page_size=25"));
        QCOMPARE(s()->daftarPart()->idTerpilih(), s()->daftarPart()->idBaris(0));
    }

    // A tab whose total is 0 shows its count only while it is the current one.
    void hitunganTab()
    {
        sampel->bagian<fake::DataStok>().paket.clear();
        buka();
        auto* tabPaket = qobject_cast<TabHitung*>(w(QStringLiteral("tab:paket")));
        QVERIFY(tabPaket && !tabPaket->adaChip());
        QVERIFY(qobject_cast<TabHitung*>(w(QStringLiteral("tab:part")))->adaChip());
        klik(QStringLiteral("tab:paket"));
        tungguMuat();
        tabPaket = qobject_cast<TabHitung*>(w(QStringLiteral("tab:paket")));
        QVERIFY(tabPaket->adaChip());
        QCOMPARE(tabPaket->param().jumlah, QStringLiteral("0"));
    }

    // Without the service the first load says so in the list; shown again
    // with the service back, the rows come and the text goes.
    void tanpaLayanan()
    {
        server->gangguan("/stock", Gangguan::terputus());
        shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::stok), {1366, 768});
        QVERIFY(shell);
        DaftarStok* d = page()->daftar(StokPageState::modePart);
        QTRY_COMPARE(d->teksKosong(), QStringLiteral("Koneksi terputus sebelum server menjawab. Coba lagi sebentar."));
        server->bersihkanGangguan();
        shell->buka(Menu::estimasi);
        shell->buka(Menu::stok);
        QTRY_VERIFY(d->tampilan()->model()->rowCount() > 0);
        QCOMPARE(d->teksKosong(), QString());
        QVERIFY(!s()->daftarPart()->galat());
    }

    // "Cetak Label", reached by Tab from the search field, opens the label
    // dialog with the selected part; a print closes it and the page flashes
    // the print's text. Closed without printing, the page says nothing.
    void cetakLabel()
    {
        auto platform = std::make_unique<PlatformLabel>();
        PlatformLabel* p = platform.get();
        PlatformCetak::pasang(std::move(platform));
        uji::tunggu(cetak_label::simpanPengaturanLabel(
            PengaturanLabel{}.salin({.printer = QStringLiteral("Gudang Label"), .bahasa = BahasaLabel::escpos})));
        buka();
        tekan(Qt::Key_Down);
        const std::optional<qint64> dipilih = s()->daftarPart()->idTerpilih();
        QVERIFY(dipilih);
        const auto bukaLabel = [&] {
            tekan(Qt::Key_F2);
            auto* tombol = w(QStringLiteral("tombolCetakLabel"));
            for (int i = 0; i < 30 && QApplication::focusWidget() != tombol->parentWidget(); ++i)
                tekan(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), tombol->parentWidget());
            tekan(Qt::Key_Space);
        };
        bukaLabel();
        IsiCetakLabel* isi = nullptr;
        QTRY_VERIFY((isi = shell->findChild<IsiCetakLabel*>()) != nullptr);
        QCOMPARE(isi->state()->baris().size(), 1);
        QCOMPARE(isi->state()->baris().first().part.id, *dipilih);
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!shell->findChild<IsiCetakLabel*>());
        QCOMPARE(s()->kilasan()->pesan(), QString());

        bukaLabel();
        QTRY_VERIFY((isi = shell->findChild<IsiCetakLabel*>()) != nullptr);
        QTRY_VERIFY(!isi->state()->printer().isEmpty());
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_P));
        QTRY_COMPARE(s()->kilasan()->pesan(), QStringLiteral("1 label dikirim ke Gudang Label."));
        QVERIFY(!shell->findChild<IsiCetakLabel*>());
        QCOMPARE(p->mentah, 1);
        PlatformCetak::pasang(std::make_unique<PlatformCetak>());
    }

    // The owner holds no catalog key: F4 is refused and there is no
    // new-item button; "Penerimaan Supplier" opens purchasing.
    void izinDanPembelian()
    {
        buka();
        tekan(Qt::Key_F4);
        QCOMPARE(s()->kilasan()->pesan(), Kilasan::tandaGalat + QStringLiteral("Akun ini tidak punya izin menambah."));
        // A missing permission stays 5 s.
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 5000);
        QVERIFY(!s()->baru());
        QVERIFY(!w(QStringLiteral("tombolStokBaru")));
        // Nor the keys to change a part or its stock: a view-only panel.
        QTRY_VERIFY(w(QStringLiteral("catatanKakiStok")));
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("catatanKakiStok")))->teks(),
                 QStringLiteral("Hanya lihat (tanpa izin ubah)"));
        QVERIFY(!w(QStringLiteral("tombolStatusStok")) && !w(QStringLiteral("kotakPenyesuaian")));
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("catatanPenyesuaian")))->teks(),
                 QStringLiteral("Akun ini tidak punya izin menyesuaikan stok."));
        klik(QStringLiteral("tombolPenerimaan"));
        QTRY_COMPARE(shell->menu(), Menu::pembelian);
    }
};

QTEST_MAIN(TstStokPage)
#include "tst_stok_page.moc"
