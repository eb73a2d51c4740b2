// The stock-opname page as staff meet it, inside the shell against the
// sample service, driven by real keys and clicks: the first load and a new
// session, counting a shelf row in the table, posting a session never saved,
// posting by keys alone, loading every part when the answer is cut short,
// an opening overtaken by F4 or by another session clicked, and saving,
// deleting and leaving a draft.
#include "screens/opname/daftar_opname.h"
#include "screens/opname/editor_opname.h"
#include "screens/opname/model_hitung_opname.h"
#include "screens/opname/opname_page.h"
#include "screens/opname/opname_page_state.h"
#include "screens/opname/tabel_hitung_opname.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QTest>
#include <QTimer>

using fake::Balasan;
using K = ModelHitungOpname;

namespace {

Json partJson(int id, int stok, int tertahan)
{
    return Json{{"id", id}, {"stock", stok}, {"reserved", tertahan}, {"sku", "SKU-" + std::to_string(id)},
                {"name", "Part " + std::to_string(id)}, {"unit", "pcs"}, {"reserved_wo", tertahan},
                {"reserved_draft", 0}};
}

} // namespace

class TstOpnamePage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    OpnamePage* page() { return static_cast<OpnamePage*>(shell->halaman(Menu::opname)); }
    OpnamePageState* s() { return page()->state(); }
    TabelHitungOpname* tabel() { return page()->editor()->tabel(); }

    void buka()
    {
        shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::opname, nullptr, &daftar_halaman::buat),
                               {1366, 768});
        QVERIFY(shell);
        QTRY_VERIFY(!s()->daftar()->memuat());
    }
    QList<fake::Permintaan> kiriman(const QByteArray& method)
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == method && p.jalur.startsWith("/stock-opnames"))
                out.append(p);
        return out;
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(QKeyCombination k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k.key(), k.keyboardModifiers());
    }
    QString pesan()
    {
        const QString p = s()->kilasan()->pesan();
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    bool pesanGalat() { return Kilasan::adalahGalat(s()->kilasan()->pesan()); }
    QString teks(int baris, int kolom) { return tabel()->model()->index(baris, kolom).data().toString(); }
    // Adds the parts the picker shows first by clicking them, then closes it.
    void tambahLewatPemilih(int jumlah)
    {
        tekan(Qt::Key_F4);
        for (int i = 0; i < jumlah; ++i)
            klik(QStringLiteral("hasil-") + QString::number(i));
        QTRY_COMPARE(s()->baris().size(), jumlah);
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!w(QStringLiteral("isi-pencarian")));
    }
    // Clicks the count cell of a shown row: its field opens for typing.
    void klikHitung(int baris)
    {
        QWidget* f = QApplication::focusWidget();
        if (f && f->objectName() == "isianHitung" && tabel()->currentIndex().row() == baris)
            return; // its field is open already
        const QRect r = tabel()->visualRect(tabel()->model()->index(baris, K::kHitung));
        QTest::mouseClick(tabel()->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "isianHitung");
    }

    // Presses Tab until the named control (or the focus ring around it) has
    // the focus: false when a round of the page does not reach it.
    bool tabKe(const QString& nama)
    {
        for (int i = 0; i < 40; ++i) {
            QWidget* f = QApplication::focusWidget();
            QWidget* x = w(nama);
            if (f && x && (f == x || f->isAncestorOf(x)))
                return true;
            tekan(Qt::Key_Tab);
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        shell.reset();
        selesai();
    }

    // The list opens on the drafts; F4 opens a new session; Ctrl+S without
    // rows says so and sends nothing.
    void bukaDanBaru()
    {
        buka();
        QCOMPARE(kiriman("GET").first().jalurLengkap(), QByteArray("/stock-opnames?status=draft&page=1&page_size=25"));
        QCOMPARE(page()->daftar()->model()->rowCount(), 2);
        server->bersihkanLog();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->editor());
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("judulOpname")))->teks(), QStringLiteral("Opname baru"));
        QVERIFY(s()->hitungRak());
        tekan(Qt::CTRL | Qt::Key_S);
        QCOMPARE(pesan(), QStringLiteral("Tambahkan minimal satu sparepart untuk dihitung."));
        QVERIFY(pesanGalat());
        QTest::qWait(50);
        QVERIFY(kiriman("POST").isEmpty() && kiriman("PUT").isEmpty());
    }

    // A page past the last one (the total shrank) moves to the last page and
    // loads it. Ctrl+S while a save runs is refused: one session is created.
    void halamanAkhirDanSimpanGanda()
    {
        buka();
        server->bersihkanLog();
        s()->daftar()->aturHalaman(3);
        QTRY_VERIFY(!s()->daftar()->memuat() && kiriman("GET").size() == 2);
        QCOMPARE(kiriman("GET")[0].jalurLengkap(), QByteArray("/stock-opnames?status=draft&page=4&page_size=25"));
        QCOMPARE(kiriman("GET")[1].jalurLengkap(), QByteArray("/stock-opnames?status=draft&page=1&page_size=25"));
        QCOMPARE(s()->daftar()->halaman(), 0);
        QCOMPARE(page()->daftar()->model()->rowCount(), 2);

        server->skrip("GET", "/stock-opnames/pickable-parts", Balasan::data(Json::array({partJson(6, 15, 3)})), 5);
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->editor());
        tambahLewatPemilih(1);
        server->gangguan("/stock-opnames", fake::Gangguan::tunda(300));
        server->bersihkanLog();
        tekan(Qt::CTRL | Qt::Key_S);
        QTRY_VERIFY(s()->sibuk());
        tekan(Qt::CTRL | Qt::Key_S);
        QTRY_COMPARE(pesan(), QStringLiteral("Draf opname tersimpan"));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(kiriman("POST").size(), 1);
        QVERIFY(kiriman("PUT").isEmpty());
    }

    // A shelf row with 15 in the system and 3 held: typing 12 matches
    // (TOTAL 15, SELISIH 0 in green); clearing uncounts it. Posting a
    // session never saved creates it first, then posts it under its id.
    void hitungDanPosting()
    {
        buka();
        server->skrip("GET", "/stock-opnames/pickable-parts", Balasan::data(Json::array({partJson(6, 15, 3)})), 5);
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->editor());
        tambahLewatPemilih(1);
        QCOMPARE(teks(0, K::kTersedia), QStringLiteral("12"));
        // Back from the picker the keys type the first row's count.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "isianHitung");
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
        QTRY_COMPARE(s()->baris()[0].fisik, std::optional<qint64>(9));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTRY_VERIFY(!s()->baris()[0].fisik);
        QCOMPARE(teks(0, K::kTertahan), QStringLiteral("3 (WO 3)"));
        klikHitung(0);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QTRY_COMPARE(teks(0, K::kTotal), QStringLiteral("15"));
        QCOMPARE(teks(0, K::kSelisih), QStringLiteral("0"));
        QCOMPARE(tabel()->model()->index(0, K::kSelisih).data(Qt::ForegroundRole).value<QColor>(),
                 QColor::fromRgba(0xFF1D8A52));
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("ringkasanHitung")))->teks(),
                 QStringLiteral("1/1 dihitung · 0 selisih"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTRY_COMPARE(teks(0, K::kTotal), QStringLiteral("—"));
        QCOMPARE(teks(0, K::kSelisih), QStringLiteral("—"));
        QVERIFY(!s()->baris()[0].fisik);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QTRY_COMPARE(s()->baris()[0].fisik, std::optional<qint64>(12));

        server->bersihkanLog();
        klik(QStringLiteral("tombolPosting"));
        QTRY_VERIFY(s()->yakinPosting());
        QVERIFY(kiriman("POST").isEmpty());
        klik(QStringLiteral("tombolPosting"));
        QTRY_VERIFY(!s()->editor());
        const auto post = kiriman("POST");
        QCOMPARE(post.size(), 2);
        QCOMPARE(post[0].jalur, QByteArray("/stock-opnames"));
        QCOMPARE(json::keBytes(post[0].json()),
                 QByteArray(R"({"count_mode":"shelf","note":"","items":[{"part_id":6,"physical_qty":12}]})"));
        const QByteArray id = QByteArray::number(s()->id().value_or(-1));
        QVERIFY(post[1].jalur.startsWith("/stock-opnames/") && post[1].jalur.endsWith("/post"));
        QCOMPARE(post[1].json(), Json::object());
        QVERIFY(pesan().startsWith(QStringLiteral("Opname diposting · ")));
        QVERIFY(pesan().endsWith(QStringLiteral(" sparepart disesuaikan")));
        QCOMPARE(s()->filter(), std::optional<bool>(false));
        QTRY_COMPARE(kiriman("GET").last().jalurLengkap(), QByteArray("/stock-opnames?status=posted&page=1&page_size=25"));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->jumlahBaris() == 3);
    }

    // Posting has no key of its own: Ctrl+Enter from the count being typed
    // asks nothing, and no hint names it. Tab to its button and Enter asks;
    // Space then creates the session and posts it.
    void postingLewatKunci()
    {
        buka();
        server->skrip("GET", "/stock-opnames/pickable-parts", Balasan::data(Json::array({partJson(6, 15, 3)})), 5);
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->editor());
        tambahLewatPemilih(1);
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "isianHitung");
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QTRY_COMPARE(s()->baris()[0].fisik, std::optional<qint64>(12));
        QStringList petunjuk;
        for (const Teks* t : w(QStringLiteral("barStatusEditor"))->findChildren<Teks*>())
            petunjuk << t->teks();
        QVERIFY2(petunjuk.contains(QStringLiteral("Ctrl+S Simpan draf")), qPrintable(petunjuk.join(u'|')));
        QVERIFY2(!petunjuk.join(u'|').contains(QStringLiteral("Ctrl+Enter")), qPrintable(petunjuk.join(u'|')));
        QVERIFY(qobject_cast<Tbl*>(w(QStringLiteral("tombolPosting")))->param().pintasan.isEmpty());
        server->bersihkanLog();
        // It only ends the count being typed, as Enter does.
        tekan(Qt::CTRL | Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() != "isianHitung");
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!s()->yakinPosting());
        QVERIFY(kiriman("POST").isEmpty());

        QWidget* catatan = w(QStringLiteral("catatanOpname"));
        QTest::mouseClick(catatan, Qt::LeftButton, {}, catatan->rect().center());
        QTRY_VERIFY(QApplication::focusWidget() && catatan->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(tabKe(QStringLiteral("tombolPosting")));
        tekan(Qt::Key_Return);
        QTRY_VERIFY(s()->yakinPosting());
        QVERIFY(s()->editor());
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(kiriman("POST").isEmpty());
        tekan(Qt::Key_Space);
        QTRY_VERIFY(!s()->editor());
        const auto post = kiriman("POST");
        QCOMPARE(post.size(), 2);
        QCOMPARE(post[0].jalur, QByteArray("/stock-opnames"));
        QVERIFY(post[1].jalur.endsWith("/post"));
        QVERIFY(pesan().startsWith(QStringLiteral("Opname diposting · ")));
    }

    // "Muat Semua Part" answered with exactly 200 parts, 50 of them in the
    // session already: 150 rows join and the cut-short message stays 8 s.
    void muatSemua()
    {
        Json items = Json::array();
        for (int i = 1; i <= 50; ++i)
            items.push_back(Json{{"part_id", i}, {"sku", "SKU-" + std::to_string(i)}, {"name", "Part"}, {"system_qty", 4}});
        server->skrip("GET", "/stock-opnames/4",
                      Balasan::data(Json{{"id", 4}, {"code", "OP-2412-0004"}, {"status", "draft"},
                                         {"count_mode", "shelf"}, {"items", items}}));
        Json semua = Json::array();
        for (int i = 1; i <= 200; ++i)
            semua.push_back(partJson(i, 5, 0));
        server->skrip("GET", "/stock-opnames/pickable-parts?q=&all=1", Balasan::data(semua));
        buka();
        auto* daftar = page()->daftar()->tampilan();
        QTest::mouseClick(daftar->viewport(), Qt::LeftButton, {}, daftar->visualRect(daftar->model()->index(0, 0)).center());
        QTRY_VERIFY(s()->editor() && s()->baris().size() == 50);
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("judulOpname")))->teks(), QStringLiteral("OP-2412-0004"));
        server->bersihkanLog();
        klik(QStringLiteral("tombolMuatSemuaPart"));
        QTRY_COMPARE(s()->baris().size(), 200);
        QCOMPARE(kiriman("GET").first().jalurLengkap(), QByteArray("/stock-opnames/pickable-parts?q=&all=1"));
        QCOMPARE(pesan(), QStringLiteral("150 sparepart ditambahkan — daftar dibatasi 200 part, tambahkan sisanya "
                                         "lewat \"+ Tambah Sparepart\"."));
        QVERIFY(pesanGalat());
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 8000);
        QVERIFY(s()->berubah());
    }

    // Ticking rows (a hidden one too), marking them as matching, removing
    // them; the header box ticks every shown row.
    void pilihDanTandai()
    {
        buka();
        auto* daftar = page()->daftar()->tampilan();
        QTest::mouseClick(daftar->viewport(), Qt::LeftButton, {}, daftar->visualRect(daftar->model()->index(0, 0)).center());
        QTRY_VERIFY(s()->editor() && s()->baris().size() == 4);
        const auto klikSel = [&](int baris, int kolom) {
            const QRect r = tabel()->visualRect(tabel()->model()->index(baris, kolom));
            QTest::mouseClick(tabel()->viewport(), Qt::LeftButton, {}, r.center());
        };
        klikSel(0, K::kPilih);
        klikSel(2, K::kPilih);
        QTRY_COMPARE(s()->pilih().size(), 2);
        QTRY_VERIFY(w(QStringLiteral("tombolTandaiSesuai")));
        QVERIFY(!w(QStringLiteral("tombolMuatSemuaPart")));
        // The filter hides a selected row; marking reaches it still.
        const QString sku = s()->baris()[0].sku;
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), s()->baris()[2].sku);
        QTRY_COMPARE(tabel()->model()->rowCount(), 1);
        klik(QStringLiteral("tombolTandaiSesuai"));
        QTRY_COMPARE(pesan(), QStringLiteral("2 sparepart ditandai sesuai"));
        QCOMPARE(s()->baris()[0].fisik, std::optional<qint64>(s()->baris()[0].angkaSesuai()));
        QCOMPARE(s()->baris()[2].fisik, std::optional<qint64>(s()->baris()[2].angkaSesuai()));
        QVERIFY(s()->pilih().isEmpty());
        // The header box takes the shown row; removing it leaves three.
        QTest::mouseClick(tabel()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(tabel()->horizontalHeader()->sectionViewportPosition(K::kPilih) + 8, 10));
        QTRY_COMPARE(s()->pilih().size(), 1);
        klik(QStringLiteral("tombolHapusTerpilih"));
        QTRY_COMPARE(pesan(), QStringLiteral("1 sparepart dihapus dari sesi"));
        QCOMPARE(s()->baris().size(), 3);
        QCOMPARE(s()->baris()[0].sku, sku);
        QVERIFY(s()->berubah());
    }

    // A session clicked in the list, then F4 before its detail arrived: the
    // new session stays.
    void bukaDisusulBaru()
    {
        buka();
        server->gangguan("/stock-opnames/{id}", fake::Gangguan::tunda(400));
        auto* daftar = page()->daftar()->tampilan();
        QTest::mouseClick(daftar->viewport(), Qt::LeftButton, {}, daftar->visualRect(daftar->model()->index(0, 0)).center());
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->editor());
        QVERIFY(uji::tungguMenganggur());
        QTest::qWait(50);
        QVERIFY(!s()->detail() && s()->baris().isEmpty());
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("judulOpname")))->teks(), QStringLiteral("Opname baru"));
    }

    // Two sessions clicked one after the other, their details answered in
    // either order: the editor opens once, on the session clicked last.
    void bukaDuaSesi_data()
    {
        QTest::addColumn<int>("tundaPertama");
        QTest::addColumn<int>("tundaKedua");
        QTest::newRow("yang pertama dijawab lebih dulu") << 100 << 500;
        QTest::newRow("yang terakhir dijawab lebih dulu") << 500 << 100;
    }
    void bukaDuaSesi()
    {
        QFETCH(int, tundaPertama);
        QFETCH(int, tundaKedua);
        buka();
        const QList<SesiOpnameRuvo>& sesi = s()->daftar()->baris();
        QVERIFY(sesi.size() >= 2);
        const SesiOpnameRuvo pertama = sesi[0];
        const SesiOpnameRuvo kedua = sesi[1];
        server->gangguan("/stock-opnames/" + QByteArray::number(pertama.id),
                         fake::Gangguan::tunda(tundaPertama));
        server->gangguan("/stock-opnames/" + QByteArray::number(kedua.id), fake::Gangguan::tunda(tundaKedua));
        int masuk = 0;
        connect(s(), &OpnamePageState::tampilanBerubah, this, [&masuk] { ++masuk; });
        auto* daftar = page()->daftar()->tampilan();
        for (int baris : {0, 1})
            QTest::mouseClick(daftar->viewport(), Qt::LeftButton, {},
                              daftar->visualRect(daftar->model()->index(baris, 0)).center());
        QTRY_VERIFY(s()->editor() && s()->detail());
        QCOMPARE(s()->detail()->id, kedua.id);
        // Both answers are in: the one of the first click changed nothing.
        QTest::qWait(qMax(tundaPertama, tundaKedua) + 100);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(s()->detail()->id, kedua.id);
        QCOMPARE(*s()->id(), kedua.id);
        QCOMPARE(masuk, 1);
        QVERIFY(!s()->berubah());
        const QString judul = qobject_cast<Teks*>(w(QStringLiteral("judulOpname")))->teks();
        QVERIFY2(judul.contains(kedua.kode), qPrintable(judul));
    }

    // A draft opened unchanged: Ctrl+S saves it again (PUT). A change and
    // "‹ Kembali" warns first; deleting takes a second click.
    void drafSimpanKembaliHapus()
    {
        buka();
        auto* daftar = page()->daftar()->tampilan();
        QTest::mouseClick(daftar->viewport(), Qt::LeftButton, {}, daftar->visualRect(daftar->model()->index(1, 0)).center());
        QTRY_VERIFY(s()->editor() && s()->detail());
        const qint64 id = s()->detail()->id;
        server->bersihkanLog();
        tekan(Qt::CTRL | Qt::Key_S);
        QTRY_COMPARE(pesan(), QStringLiteral("Draf opname tersimpan"));
        QCOMPARE(kiriman("PUT").size(), 1);
        QCOMPARE(kiriman("PUT")[0].jalur, "/stock-opnames/" + QByteArray::number(id));
        // The save holds the editor's actions until the list reload after it
        // lands: Hapus Draf takes no press until then.
        auto* hapus = qobject_cast<Tbl*>(w(QStringLiteral("tombolHapusDraf")));
        QVERIFY(hapus);
        QCOMPARE(bool(hapus->param().saatTekan), !s()->sibuk());
        QTRY_VERIFY(!s()->sibuk() && hapus->param().saatTekan);

        klikHitung(0);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
        QTRY_VERIFY(s()->berubah());
        klik(QStringLiteral("tombolKembaliOpname"));
        QTRY_VERIFY(s()->yakinKembali());
        QCOMPARE(pesan(), QStringLiteral("Ada perubahan belum disimpan. Klik Kembali lagi untuk membuangnya."));
        QVERIFY(s()->editor());

        klik(QStringLiteral("tombolHapusDraf"));
        QTRY_VERIFY(s()->yakinHapus());
        QVERIFY(kiriman("POST").isEmpty());
        klik(QStringLiteral("tombolHapusDraf"));
        QTRY_VERIFY(!s()->editor());
        QCOMPARE(kiriman("POST").last().jalur, "/stock-opnames/" + QByteArray::number(id) + "/delete-draft");
        QCOMPARE(pesan(), QStringLiteral("Draf opname dihapus"));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->jumlahBaris() == 1);
    }
};

QTEST_MAIN(TstOpnamePage)
#include "tst_opname_page.moc"
