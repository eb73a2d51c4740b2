// The stock page's part panel as a store keeper meets it, inside the shell
// against the sample service, by real keys and clicks: the stock
// adjustment, a new part, the head-office lock at a branch, the
// per-branch dialog (its checks, emptying, Esc while saving) and the status
// switch with its second click.
#include "screens/shell/shell.h"
#include "screens/stok/bingkai_form_stok.h"
#include "screens/stok/stok_page.h"
#include "screens/stok/stok_page_state.h"
#include "ui_state/kilasan.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "widgets/dialog/overlay.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include "layanan_sampel.h"
#include "sampel_cabang.h"
#include "sampel_stok.h"
#include "shell_uji.h"
#include "stok_uji.h"
#include "uji.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

using fake::Gangguan;

namespace {

constexpr int idUji = 9001;

} // namespace

class TstStokPart : public QObject, StokUji {
    Q_OBJECT

    // The store keeper at the head office or at Cabang Depok, with a part of
    // 10 pieces (at a cost of 15.000) found by its name and selected.
    void buka(bool pusat = true, qint64 stok = 10, qint64 modal = 15000, QSize ukuran = {1366, 768})
    {
        fake::PartStokSampel p;
        p.id = idUji;
        p.sku = QStringLiteral("UJI-01");
        p.nama = QStringLiteral("Busi Uji");
        p.kategoriId = 3;
        p.satuanId = 1;
        p.stok = stok;
        p.stokMin = 2;
        p.hargaModal = modal;
        p.hargaJual = 20000;
        p.gerak << fake::GerakSampel{QStringLiteral("masuk"), 10, QStringLiteral("Stok awal"),
                                     QDateTime::currentDateTime()};
        sampel->bagian<fake::DataStok>().part.append(p);
        masuk(pusat, ukuran);
        auto* cari = qobject_cast<KotakIsian*>(w(QStringLiteral("cariStok")));
        QVERIFY(cari);
        QTest::keyClicks(cari->editor(), QStringLiteral("Busi Uji"));
        QTRY_VERIFY(!s()->daftarPart()->memuat() && s()->daftarPart()->jumlahBaris() == 1);
        QTest::keyClick(cari->editor(), Qt::Key_Down);
        QTRY_VERIFY(s()->formPart() && s()->formPart()->id == idUji && s()->detail());
        server->bersihkanLog();
    }
    void modeAdj(int i)
    {
        auto* seg = qobject_cast<SegmenDasar*>(w(QStringLiteral("segmenAdj")));
        QVERIFY(seg);
        QWidget* x = seg->segmen().at(size_t(i));
        QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
    }
    QString petunjukAdj() { return qobject_cast<Teks*>(w(QStringLiteral("petunjukAdj")))->teks(); }
    // The figure of a key-figure tile, as shown.
    QString nilaiTile(const QString& nama)
    {
        const auto* t = qobject_cast<Statistik*>(w(nama));
        if (!t)
            return QStringLiteral("(tidak ada)");
        return t->findChildren<Teks*>().last()->teks();
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulai(); }
    void cleanup()
    {
        shell.reset();
        selesai();
    }

    // A count of 7 against 10 sends -3 with the count's own note and the
    // part comes back with its new stock; a count equal to the stock sends
    // nothing. Going out past the stock is refused in red. The tiles are
    // the branch's: the search that found the part leaves them, and the
    // change reloads them all the same.
    void penyesuaian()
    {
        buka();
        const qint64 nilaiAwal = format::digit(nilaiTile(QStringLiteral("statNilaiStok")));
        QVERIFY(nilaiAwal > 0);
        QVERIFY(w(QStringLiteral("kotakPenyesuaian")));
        modeAdj(1);
        ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("1.2"));
        QCOMPARE(isian(QStringLiteral("isianQtyAdj"))->teks(), QStringLiteral("12"));
        QCOMPARE(petunjukAdj(), QStringLiteral("Melebihi stok: hanya 10 pcs yang tersedia"));
        QVERIFY(!w(QStringLiteral("tombolTerapkan"))->isEnabled());

        modeAdj(2);
        isian(QStringLiteral("isianQtyAdj"))->aturTeks(QString());
        s()->aturQtyAdj(QString());
        ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("7"));
        QCOMPARE(petunjukAdj(), QStringLiteral("Stok 10 → 7 pcs (selisih -3)"));
        klik(QStringLiteral("tombolTerapkan"));
        QTRY_COMPARE(badan("POST", "/stock/adjust"),
                     QList<std::string>{R"({"part_id":9001,"delta":-3,"note":"Penyesuaian opname"})"});
        QTRY_VERIFY(!s()->sibuk() && s()->detail() && s()->detail()->part.stok == 7);
        QCOMPARE(pesan(), QStringLiteral("Stok UJI-01 → 7"));
        QCOMPARE(s()->qtyAdj(), QString());
        QCOMPARE(s()->detail()->gerak.first().qty, -3);
        QCOMPARE(s()->daftarPart()->teksCari(), QStringLiteral("Busi Uji"));
        QTRY_COMPARE(nilaiTile(QStringLiteral("statNilaiStok")), format::rp(nilaiAwal - 3 * 15000));

        ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("7"));
        tekan(Qt::Key_Return);
        QCOMPARE(pesan(), galat(QStringLiteral("Stok sudah sama, tidak ada selisih.")));
        QCOMPARE(badan("POST", "/stock/adjust").size(), 1);
    }

    // A stock in the thousands carries its thousands marks in the hint and
    // in the messages, refused or done; a stock past the largest count is
    // refused with the hint's line and "Terapkan" off.
    void penyesuaianRibuan_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("petunjuk");
        QTest::addColumn<QString>("hasil");
        QTest::addColumn<int>("ms");
        QTest::newRow("keluar melebihi")
            << 1 << "1500"
            << "Melebihi stok: hanya 1.200 pcs yang tersedia"
            << galat(QStringLiteral("Stok hanya 1.200 — tidak bisa dikeluarkan 1.500.")) << 6000;
        QTest::newRow("masuk") << 0 << "1300"
                               << "Stok 1.200 → 2.500 pcs"
                               << "Stok UJI-01 → 2.500" << 2800;
        QTest::newRow("opname") << 2 << "1"
                                << "Stok 1.200 → 1 pcs (selisih -1.199)"
                                << "Stok UJI-01 → 1" << 2800;
        QTest::newRow("masuk lewat batas")
            << 0 << "999999"
            << "Melebihi batas: stok paling banyak 999.999 pcs"
            << galat(QStringLiteral("Melebihi batas: stok paling banyak 999.999 pcs")) << 6000;
    }
    void penyesuaianRibuan()
    {
        QFETCH(int, mode);
        QFETCH(QString, qty);
        QFETCH(QString, petunjuk);
        QFETCH(QString, hasil);
        QFETCH(int, ms);
        buka(true, 1200);
        modeAdj(mode);
        ketik(QStringLiteral("isianQtyAdj"), qty);
        QCOMPARE(petunjukAdj(), petunjuk);
        const bool ditolak = ms == 6000;
        QCOMPARE(w(QStringLiteral("tombolTerapkan"))->isEnabled(), !ditolak);
        tekan(Qt::Key_Return);
        QTRY_COMPARE(pesan(), hasil);
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), ms);
        QCOMPARE(badan("POST", "/stock/adjust").size(), ditolak ? 0 : 1);
    }

    // A count past the largest stock is refused digit by digit: the field
    // and the form keep 999999, never a number read as 0.
    void angkaTerbesar_data()
    {
        QTest::addColumn<QString>("isian");
        QTest::addColumn<bool>("baru");
        QTest::newRow("penyesuaian") << "isianQtyAdj" << false;
        QTest::newRow("stok minimum") << "isianStokMin" << false;
        QTest::newRow("stok awal") << "isianStokAwal" << true;
    }
    void angkaTerbesar()
    {
        QFETCH(QString, isian);
        QFETCH(bool, baru);
        buka();
        if (baru)
            tekan(Qt::Key_F4);
        this->isian(isian)->aturTeks(QString());
        ketik(isian, QString(20, u'9'));
        QCOMPARE(this->isian(isian)->teks(), QStringLiteral("999999"));
        const QString tersimpan = isian == QLatin1String("isianQtyAdj") ? s()->qtyAdj()
            : isian == QLatin1String("isianStokMin")                    ? s()->formPart()->stokMin
                                                                        : s()->formPart()->stokAwal;
        QCOMPARE(tersimpan, QStringLiteral("999999"));
    }

    // The overlong count of a part with stock 10 stops at 999999 and sets
    // the stock there, not to 0.
    void opnameTerbesar()
    {
        buka();
        modeAdj(2);
        ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("99999999999999999999"));
        QCOMPARE(petunjukAdj(), QStringLiteral("Stok 10 → 999.999 pcs (selisih +999.989)"));
        klik(QStringLiteral("tombolTerapkan"));
        QTRY_COMPARE(badan("POST", "/stock/adjust"),
                     QList<std::string>{R"({"part_id":9001,"delta":999989,"note":"Penyesuaian opname"})"});
        QTRY_VERIFY(!s()->sibuk() && s()->detail() && s()->detail()->part.stok == 999999);
    }

    // A stock value of up to ten digits shows whole beside the stock and
    // its status, each figure of the three tiles whole too. The largest
    // stock at the largest cost is worth more than the largest amount: its
    // value is shown as it is, cut with "…" where the cell has no room and
    // whole in its tooltip. The panel never grows past its column: no
    // sideways scroll, every control of the stock block and the form
    // within its view.
    void nilaiStok_data()
    {
        QTest::addColumn<QSize>("ukuran");
        QTest::addColumn<qint64>("stok");
        QTest::addColumn<qint64>("modal");
        QTest::addColumn<QString>("figur");
        QTest::addColumn<bool>("utuh");
        for (const QSize u : {QSize(1280, 720), QSize(1366, 768)}) {
            QTest::addRow("biasa @ %dx%d", u.width(), u.height())
                << u << qint64(10) << qint64(256000) << "Rp 2.560.000" << true;
            QTest::addRow("sepuluh digit @ %dx%d", u.width(), u.height())
                << u << stok::jumlahMaks << qint64(10000) << "Rp 9.999.990.000" << true;
            QTest::addRow("terbesar @ %dx%d", u.width(), u.height())
                << u << stok::jumlahMaks << bulat::uangMaks << "Rp 999.998.999.999.000.001" << false;
        }
    }
    void nilaiStok()
    {
        QFETCH(QSize, ukuran);
        QFETCH(qint64, stok);
        QFETCH(qint64, modal);
        QFETCH(QString, figur);
        QFETCH(bool, utuh);
        buka(true, stok, modal, ukuran);
        auto* sel = qobject_cast<SelAngka*>(w(QStringLiteral("selNilaiStok")));
        QVERIFY(sel);
        const Teks* nilai = sel->nilai();
        QCOMPARE(nilai->teks(), figur);
        auto* gulir =
            page()->findChild<QWidget*>(QStringLiteral("panelDetailPart"))->findChild<QScrollArea*>();
        QVERIFY(gulir);
        QTest::qWait(50);
        QVERIFY(!gulir->horizontalScrollBar()->isVisible());
        const QRect pandang(gulir->viewport()->mapToGlobal(QPoint(0, 0)), gulir->viewport()->size());
        for (const char* nama :
             {"selStokKini", "selNilaiStok", "selStatusStok", "isianQtyAdj", "tombolTerapkan",
              "pilihSatuanPart", "isianBarcodePart", "teksMargin", "isianHargaJual"}) {
            QWidget* x = w(QString::fromLatin1(nama));
            QVERIFY2(x, nama);
            const int kanan = x->mapToGlobal(QPoint(x->width(), 0)).x();
            QVERIFY2(kanan <= pandang.right() + 1,
                     qPrintable(QStringLiteral("%1 ends at %2 past %3")
                                    .arg(QString::fromLatin1(nama))
                                    .arg(kanan)
                                    .arg(pandang.right() + 1)));
        }
        if (utuh) {
            for (const char* nama : {"selStokKini", "selNilaiStok", "selStatusStok"}) {
                const Teks* angka = qobject_cast<SelAngka*>(w(QString::fromLatin1(nama)))->nilai();
                QVERIFY2(Teks::lebarTeks(angka->teks(), angka->gaya()) <= angka->contentsRect().width(),
                         qPrintable(QStringLiteral("%1: \"%2\" in %3 px")
                                        .arg(QString::fromLatin1(nama), angka->teks())
                                        .arg(angka->contentsRect().width())));
            }
        }
        // Cut where it lacks room, whole in its tooltip.
        if (Teks::lebarTeks(nilai->teks(), nilai->gaya()) > nilai->contentsRect().width()) {
            auto* sasaran = const_cast<Teks*>(nilai);
            QHelpEvent e(QEvent::ToolTip, sasaran->rect().center(),
                         sasaran->mapToGlobal(sasaran->rect().center()));
            QApplication::sendEvent(sasaran, &e);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), nilai->teks());
            QToolTip::hideText();
        }
    }

    // Each button says busy only for its own write: an adjustment on its
    // way shows "Menerapkan…" (whole) on "Terapkan" and leaves the save
    // button as it is, a save on its way the other way round. The footer
    // keeps its buttons on one row all the while.
    void sibukSendiri_data()
    {
        QTest::addColumn<QSize>("ukuran");
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void sibukSendiri()
    {
        QFETCH(QSize, ukuran);
        buka(true, 10, 15000, ukuran);
        const auto satuBaris = [this] {
            // The footer lays itself out again on the next turn.
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            const QWidget* simpan = w(QStringLiteral("tombolSimpanStok"));
            QVERIFY(simpan);
            const int y = simpan->mapToGlobal(QPoint()).y();
            for (const char* nama : {"tombolStatusStok", "tombolAturCabang", "tombolResetStok"}) {
                const QWidget* x = w(QString::fromLatin1(nama));
                QVERIFY2(x, nama);
                QVERIFY2(std::abs(x->mapToGlobal(QPoint()).y() - y) <= 1, nama);
            }
        };
        satuBaris();

        server->gangguan("POST:/stock/adjust", Gangguan::tunda(600));
        modeAdj(0);
        ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("5"));
        klik(QStringLiteral("tombolTerapkan"));
        QTRY_COMPARE(labelTbl(QStringLiteral("tombolTerapkan")), QStringLiteral("Menerapkan…"));
        const Teks* label = w(QStringLiteral("tombolTerapkan"))->findChild<Teks*>();
        QVERIFY(label);
        QTRY_VERIFY2(Teks::lebarTeks(label->teks(), label->gaya()) <= label->contentsRect().width(),
                     qPrintable(QString::number(label->contentsRect().width())));
        QCOMPARE(labelTbl(QStringLiteral("tombolSimpanStok")), QStringLiteral("Simpan"));
        satuBaris();
        QTRY_VERIFY(!s()->sibuk() && s()->qtyAdj().isEmpty());
        QCOMPARE(labelTbl(QStringLiteral("tombolTerapkan")), QStringLiteral("Terapkan"));

        server->gangguan("PUT:/master/parts/9001", Gangguan::tunda(600));
        ketik(QStringLiteral("isianNamaPart"), QStringLiteral(" Baru"));
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_COMPARE(labelTbl(QStringLiteral("tombolSimpanStok")), QStringLiteral("Menyimpan…"));
        QCOMPARE(labelTbl(QStringLiteral("tombolTerapkan")), QStringLiteral("Terapkan"));
        satuBaris();
        QTRY_VERIFY(!s()->sibuk());
        QCOMPARE(labelTbl(QStringLiteral("tombolSimpanStok")), QStringLiteral("Simpan"));
        QCOMPARE(badan("PUT", "/master/parts/9001").size(), 1);
    }

    // An adjustment that takes the part out of the list ("Masuk" past its
    // minimum under "Kritis") still brings its new stock into the panel
    // before the next one computes from it: "Masuk" 5 then the count 40
    // leave the stock at 40.
    void stokSegarDiLuarDaftar()
    {
        buka(true, 2);
        auto* segmen = qobject_cast<SegmenDasar*>(w(QStringLiteral("segmenStok")));
        QVERIFY(segmen);
        QWidget* kritis = segmen->segmen().at(1);
        QTest::mouseClick(kritis, Qt::LeftButton, {}, kritis->rect().center());
        QTRY_VERIFY(s()->segmen() == StokPageState::segmenKritis && !s()->daftarPart()->memuat());
        QVERIFY(s()->daftarPart()->barisDari(idUji) >= 0);
        modeAdj(0);
        ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("5"));
        klik(QStringLiteral("tombolTerapkan"));
        QTRY_VERIFY(!s()->sibuk() && s()->qtyAdj().isEmpty());
        QCOMPARE(s()->daftarPart()->barisDari(idUji), -1);
        QVERIFY(s()->detail());
        QCOMPARE(s()->detail()->part.stok, 7);
        QCOMPARE(s()->stokKini(), 7);
        QCOMPARE(s()->detail()->gerak.first().qty, 5);
        modeAdj(2);
        ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("40"));
        QCOMPARE(petunjukAdj(), QStringLiteral("Stok 7 → 40 pcs (selisih +33)"));
        klik(QStringLiteral("tombolTerapkan"));
        QTRY_VERIFY(!s()->sibuk() && s()->qtyAdj().isEmpty());
        QCOMPARE(badan("POST", "/stock/adjust"),
                 (QList<std::string>{R"({"part_id":9001,"delta":5,"note":"Stok masuk manual"})",
                                     R"({"part_id":9001,"delta":33,"note":"Penyesuaian opname"})"}));
        QCOMPARE(sampel->bagian<fake::DataStok>().cariPart(idUji)->stok, 40);
        QCOMPARE(s()->detail()->part.stok, 40);
    }

    // A new search that still lists the selected part keeps it in the
    // panel; one that hides it shows its own first part instead, or, when
    // it lists none, an empty panel.
    void cariMenyembunyikan_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<int>("tinggal"); // 0: the part stays, 1: another part, 2: none
        QTest::newRow("masih terdaftar") << QStringLiteral("Uji") << 0;
        QTest::newRow("barang lain") << QStringLiteral("Oli") << 1;
        QTest::newRow("tak ada") << QStringLiteral("zzz") << 2;
    }
    void cariMenyembunyikan()
    {
        QFETCH(QString, cari);
        QFETCH(int, tinggal);
        buka();
        auto* kotak = qobject_cast<KotakIsian*>(w(QStringLiteral("cariStok")));
        QVERIFY(kotak);
        QTest::keyClick(kotak->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(kotak->editor(), cari);
        QTRY_COMPARE(s()->daftarPart()->teksCari(), cari);
        QTRY_VERIFY(!s()->daftarPart()->memuat() && server->hitung("GET", "/stock") > 0);
        const std::optional<qint64> pilihan = s()->daftarPart()->idTerpilih();
        switch (tinggal) {
        case 0:
            QCOMPARE(pilihan, std::optional<qint64>(idUji));
            QVERIFY(s()->formPart() && s()->formPart()->id == idUji);
            QVERIFY(s()->detail() && s()->detail()->part.id == idUji);
            break;
        case 1:
            QVERIFY(s()->daftarPart()->jumlahBaris() > 0);
            QCOMPARE(pilihan, std::optional<qint64>(s()->daftarPart()->baris().first().id));
            QTRY_VERIFY(s()->detail() && s()->detail()->part.id == *pilihan);
            QVERIFY(s()->formPart() && s()->formPart()->id == *pilihan);
            QCOMPARE(isian(QStringLiteral("isianNamaPart"))->teks(), s()->daftarPart()->baris().first().nama);
            break;
        default:
            QCOMPARE(s()->daftarPart()->jumlahBaris(), 0);
            QVERIFY(!pilihan && !s()->formPart() && !s()->detail());
            QTRY_VERIFY(!w(QStringLiteral("isianNamaPart")) && !w(QStringLiteral("tombolTerapkan")));
        }
    }

    // F4 with a name and a sell price only: the new part goes out with an
    // empty barcode and no opening stock, and is selected once saved.
    void barangBaru()
    {
        buka();
        tekan(Qt::Key_F4);
        QVERIFY(s()->baru());
        QVERIFY(w(QStringLiteral("kolomStokAwal")));
        QCOMPARE(labelTbl(QStringLiteral("tombolSimpanStok")), QStringLiteral("Tambahkan"));
        // Refused for the empty name and price: both marked, nothing sent.
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QVERIFY(s()->cobaSimpan());
        ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Kampas Rem Uji"));
        // Tab reaches the category; Right takes the next one.
        const qint64 kategoriAwal = s()->kategoriPart().first().id;
        QCOMPARE(s()->formPart()->kategoriId, kategoriAwal);
        tekan(Qt::Key_Tab);
        tekan(Qt::Key_Right);
        QCOMPARE(s()->formPart()->kategoriId, s()->kategoriPart().at(1).id);
        ketik(QStringLiteral("isianHargaJual"), QStringLiteral("150000"));
        QCOMPARE(isian(QStringLiteral("isianHargaJual"))->teks(), QStringLiteral("150.000"));
        QVERIFY(badan("POST", "/master/parts").isEmpty());
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_COMPARE(badan("POST", "/master/parts").size(), 1);
        const Json b = Json::parse(badan("POST", "/master/parts").first());
        QCOMPARE(b.at("barcode").dump(), std::string("\"\""));
        QCOMPARE(b.at("sell_price").dump(), std::string("150000"));
        QVERIFY(!b.contains("initial_stock"));
        QTRY_COMPARE(pesan(), QStringLiteral("Ditambahkan: Kampas Rem Uji"));
        QTRY_VERIFY(!s()->sibuk());
        QVERIFY(!s()->baru());
        QCOMPARE(s()->formPart()->nama, QStringLiteral("Kampas Rem Uji"));
    }

    // A new part that sorts past the first page is shown from its detail
    // once saved: its code as the title, its stock, and a form whose edits
    // Ctrl+S saves.
    void barangBaruDiLuarHalaman()
    {
        sampel->bagian<fake::DataStok>().tambahPartBuatan(80);
        masuk();
        QTRY_VERIFY(s()->daftarPart()->jumlahBaris() > 0);
        tekan(Qt::Key_F4);
        QVERIFY(s()->baru());
        ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Kampas Rem Uji"));
        ketik(QStringLiteral("isianHargaJual"), QStringLiteral("150000"));
        ketik(QStringLiteral("isianStokAwal"), QStringLiteral("6"));
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_COMPARE(pesan(), QStringLiteral("Ditambahkan: Kampas Rem Uji"));
        QTRY_VERIFY(!s()->sibuk());
        const qint64 id = sampel->bagian<fake::DataStok>().part.last().id;
        QVERIFY2(s()->daftarPart()->barisDari(id) < 0, "barang baru tidak di halaman pertama");
        QVERIFY(!s()->baru());
        QVERIFY(s()->formPart() && s()->formPart()->id == id);
        const QString sku = QStringLiteral("PRT-%1").arg(id);
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("judulFormStok")))->teks(), sku);
        QVERIFY(s()->detail() && s()->detail()->part.stok == 6);
        QVERIFY(w(QStringLiteral("kotakPenyesuaian")));
        QVERIFY(!s()->kotor());

        isian(QStringLiteral("isianNamaPart"))->fokuskan();
        QTest::keyClicks(isian(QStringLiteral("isianNamaPart"))->editor(), QStringLiteral(" Depan"));
        QVERIFY(s()->kotor());
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_COMPARE(pesan(), QStringLiteral("Disimpan: Kampas Rem Uji Depan"));
        QTRY_VERIFY(!s()->sibuk());
        QCOMPARE(sampel->bagian<fake::DataStok>().cariPart(int(id))->nama,
                 QStringLiteral("Kampas Rem Uji Depan"));
        QCOMPARE(s()->formPart()->nama, QStringLiteral("Kampas Rem Uji Depan"));
        QVERIFY(!s()->kotor());
    }

    // At a branch the master data is locked: the keyboard still types into
    // the form, Ctrl+S refuses with the lock's message, and the footer shows
    // the note instead of the save.
    void kunciCabang()
    {
        buka(false);
        QVERIFY(w(QStringLiteral("stok-master-terkunci")));
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("catatanKakiStok")))->teks(),
                 QStringLiteral("Data utama: Cabang Pusat"));
        QVERIFY(!w(QStringLiteral("tombolSimpanStok")));
        QVERIFY(w(QStringLiteral("tombolAturCabang")));
        ketik(QStringLiteral("isianNamaPart"), QStringLiteral(" X"));
        QVERIFY(s()->kotor());
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QCOMPARE(
            pesan(),
            galat(QStringLiteral("Data utama hanya diubah dari Cabang Pusat. Pakai \"Atur per Cabang\".")));
        QVERIFY(badan("PUT", "/master/parts/9001").isEmpty());
    }

    // The per-branch dialog names the active branch once, whether or not
    // its name already says "Cabang".
    void aturCabangNama_data()
    {
        QTest::addColumn<bool>("pusat");
        QTest::addColumn<QString>("cabang");
        QTest::newRow("pusat") << true << "Cabang Bengkel Maju Jaya Pusat";
        QTest::newRow("depok") << false << "Cabang Depok";
    }
    void aturCabangNama()
    {
        QFETCH(bool, pusat);
        QFETCH(QString, cabang);
        buka(pusat);
        klik(QStringLiteral("tombolAturCabang"));
        QTRY_VERIFY(w(QStringLiteral("cabangHargaCabang")));
        QCOMPARE(qobject_cast<Paragraf*>(w(QStringLiteral("cabangHargaCabang")))->teks(),
                 cabang + QStringLiteral(". Kosongkan kolom untuk mengikuti nilai utama. Nama, kategori, dan "
                                         "barcode hanya diubah dari Cabang Pusat."));
    }

    // "Atur per cabang": falling tiers are refused; 2.5 pieces go out as 3;
    // emptying everything sends nulls and no tiers; Esc waits for a running save.
    void aturCabang()
    {
        buka();
        klik(QStringLiteral("tombolAturCabang"));
        QTRY_VERIFY(w(QStringLiteral("isianCabang:min_stock")));
        QCOMPARE(qobject_cast<Paragraf*>(w(QStringLiteral("judulHargaCabang")))->teks(),
                 QStringLiteral("Atur per cabang · Busi Uji"));
        ketik(QStringLiteral("isianCabang:min_stock"), QStringLiteral("2.5"));
        klik(QStringLiteral("tautanTambahTingkat"));
        klik(QStringLiteral("tautanTambahTingkat"));
        ketik(QStringLiteral("grosir-min-0"), QStringLiteral("10"));
        ketik(QStringLiteral("grosir-persen-0"), QStringLiteral("5"));
        ketik(QStringLiteral("grosir-min-1"), QStringLiteral("3"));
        ketik(QStringLiteral("grosir-persen-1"), QStringLiteral("10"));
        klik(QStringLiteral("tombolSimpanHargaCabang"));
        QTRY_COMPARE(qobject_cast<Teks*>(w(QStringLiteral("galatHargaCabang")))->teks(),
                     QStringLiteral("Diskon grosir harus makin besar untuk jumlah yang makin banyak."));
        QVERIFY(badan("PUT", "/master/parts/9001/branch-overrides").isEmpty());
        klik(QStringLiteral("grosir-hapus-1"));
        klik(QStringLiteral("tombolSimpanHargaCabang"));
        QTRY_COMPARE(badan("PUT", "/master/parts/9001/branch-overrides").size(), 1);
        const Json b = Json::parse(badan("PUT", "/master/parts/9001/branch-overrides").first());
        QCOMPARE(b.at("min_stock").dump(), std::string("3"));
        QCOMPARE(b.at("wholesale_tiers").dump(), std::string(R"([{"min_qty":10,"discount_percent":5.0}])"));
        QTRY_VERIFY(!w(QStringLiteral("dialogHargaCabang")));
        QTRY_COMPARE(pesan(), QStringLiteral("Pengaturan cabang Busi Uji tersimpan"));

        server->bersihkanLog();
        klik(QStringLiteral("tombolAturCabang"));
        QTRY_VERIFY(w(QStringLiteral("isianCabang:min_stock")));
        QCOMPARE(isian(QStringLiteral("isianCabang:min_stock"))->teks(), QStringLiteral("3"));
        klik(QStringLiteral("tautanKosongkan"));
        QCOMPARE(isian(QStringLiteral("isianCabang:min_stock"))->teks(), QString());
        server->gangguan("/master/parts/9001/branch-overrides", Gangguan::tunda(600));
        klik(QStringLiteral("tombolSimpanHargaCabang"));
        QTRY_COMPARE(labelTbl(QStringLiteral("tombolSimpanHargaCabang")), QStringLiteral("Menyimpan…"));
        tekan(Qt::Key_Escape);
        QVERIFY(w(QStringLiteral("dialogHargaCabang")));
        QTRY_VERIFY(!w(QStringLiteral("dialogHargaCabang")));
        QTRY_COMPARE(pesan(), QStringLiteral("Pengaturan cabang Busi Uji tersimpan"));
        const Json k = Json::parse(badan("PUT", "/master/parts/9001/branch-overrides").first());
        for (const char* kunci :
             {"sell_price", "cost_price", "min_stock", "shelf_location", "discount_type", "discount_value"})
            QVERIFY2(k.at(kunci).is_null(), kunci);
        QCOMPARE(k.at("wholesale_tiers").dump(), std::string("[]"));
    }

    // The service form: a commission that does not read as a number is
    // refused like the other invalid fields; "2,5" is saved as 2.5.
    void formJasa()
    {
        buka();
        tekan(Qt::Key_F6);
        QTRY_VERIFY(s()->formJasa() && s()->formJasa()->id);
        const QByteArray jalur = "/master/services/" + QByteArray::number(*s()->formJasa()->id);
        QTRY_COMPARE(hitung("GET", jalur + "/branch-overrides"), 1);
        QTest::qWait(50);
        s()->ubahFormJasa([](FormJasa& f) { f.komisiNilai = QStringLiteral("1.2.3"); });
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QVERIFY(s()->cobaSimpan());
        s()->ubahFormJasa([](FormJasa& f) {
            f.komisiTipe = QStringLiteral("persen");
            f.komisiNilai = QStringLiteral("2,5");
        });
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_COMPARE(badan("PUT", jalur).size(), 1);
        const Json b = Json::parse(badan("PUT", jalur).first());
        QCOMPARE(b.at("commission_value").dump(), std::string("2.5"));
        QCOMPARE(b.at("commission_type").dump(), std::string("\"persen\""));
        QTRY_COMPARE(pesan(), QStringLiteral("Disimpan: ") + s()->formJasa()->nama.trimmed());
    }

    // "Nonaktifkan" asks "Yakin?" and goes back after the wait; two clicks
    // within it switch the part off.
    void status()
    {
        buka();
        klik(QStringLiteral("tombolStatusStok"));
        QCOMPARE(labelTbl(QStringLiteral("tombolStatusStok")), QStringLiteral("Yakin?"));
        QTRY_COMPARE_WITH_TIMEOUT(labelTbl(QStringLiteral("tombolStatusStok")), QStringLiteral("Nonaktifkan"),
                                  6000);
        QVERIFY(badan("POST", "/master/parts/9001/status").isEmpty());
        klik(QStringLiteral("tombolStatusStok"));
        // The changed button takes no part of a double click: the second
        // click comes after its interval.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        klik(QStringLiteral("tombolStatusStok"));
        QTRY_COMPARE(badan("POST", "/master/parts/9001/status"), QList<std::string>{"{}"});
        QTRY_COMPARE(pesan(), QStringLiteral("Busi Uji dinonaktifkan"));
        QVERIFY(!sampel->bagian<fake::DataStok>().cariPart(idUji)->aktif);
    }
};

QTEST_MAIN(TstStokPart)
#include "tst_stok_part.moc"
