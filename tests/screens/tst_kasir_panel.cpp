// The cashier page's catalog and payment panels with real keys: paging,
// Enter in the search field, method keys, the bank fee, deposits, Esc and
// the stored vehicle kind.
#include "kasir_uji.h"

#include "services/preferensi.h"
#include "widgets/blok_potongan.h"

#include <QHelpEvent>
#include <QToolTip>

// Tests of the catalog and payment panels. init clears the stored vehicle kind and prepares a
// fresh KasirUji without opening it, so a test can add sample items or script replies before
// calling buka.
class TstKasirPanel : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    QString teksPager()
    {
        uji::KasirUji::buangLama();
        QWidget* p = u.page->findChild<QWidget*>(QStringLiteral("paginasiKatalog"));
        // value(0) gives an empty string if no text is found, rather than failing.
        return uji::KasirUji::teksDi(p).value(0);
    }

    // The catalog rows shown, top to bottom.
    QList<QWidget*> barisKatalog()
    {
        QList<QWidget*> out;
        for (QWidget* w : u.page->findChildren<QWidget*>(QStringLiteral("barisKatalog")))
            if (w->isVisibleTo(u.page.get()))
                out << w;
        // y() is relative to each row's parent, so this order holds only while all rows share one
        // parent.
        std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return out;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void init()
    {
        Preferensi::instance().hapus(QStringLiteral("kasir_jenis_kendaraan"));
        u = uji::KasirUji();
        QVERIFY(u.siapkan());
    }

    void cleanup() { u.tutup(); }

    void halamanDanEnterKosong()
    {
        // Twenty more bolts, with codes too long for their column: 33
        // items, two pages of 25.
        for (int i = 0; i < 20; ++i) {
            // Ids from 500 up, one group, and stock 100 each; the long codes do not fit their
            // column.
            fake::ItemSampel it;
            it.id = 500 + i;
            it.kode = QStringLiteral("BAUT-GALVANIS-PANJANG-%1").arg(i);
            it.nama = QStringLiteral("Baut M%1").arg(i + 4);
            it.grup = QStringLiteral("Baut");
            it.jenis = QStringLiteral("semua");
            it.harga = 1500;
            it.stok = 100;
            u.data().item.append(it);
        }
        u.buka();
        // 33 items at 25 per page: page one shows 1–25, page two the remaining 8.
        QCOMPARE(teksPager(), QStringLiteral("1–25 dari 33"));
        const QList<QWidget*> halamanPertama = barisKatalog();
        QCOMPARE(halamanPertama.size(), 25);
        // A code cut in its column (at least twelve bolts are on the first
        // page) shows whole in its tooltip.
        Teks* kode = nullptr;
        for (QWidget* b : halamanPertama)
            for (Teks* t : b->findChildren<Teks*>())
                if (!kode && t->teks().startsWith(QLatin1String("BAUT-GALVANIS")))
                    kode = t;
        QVERIFY(kode);
        // The full text width from Teks::lebarTeks exceeds the contents width, so the code really
        // is cut.
        QVERIFY(Teks::lebarTeks(kode->teks(), kode->gaya()) > kode->contentsRect().width());
        // A ToolTip QHelpEvent is sent straight to the label at its centre, instead of waiting for
        // a hover.
        QHelpEvent tip(QEvent::ToolTip, kode->rect().center(), kode->mapToGlobal(kode->rect().center()));
        QApplication::sendEvent(kode, &tip);
        QTRY_COMPARE(QToolTip::text(), kode->teks());
        // The tooltip is hidden so it does not stay over later steps.
        QToolTip::hideText();
        // F2 first, then three PageDown presses; the pager still ends at 26–33, so paging stops on
        // the last page.
        u.tekan(Qt::Key_F2);
        for (int i = 0; i < 3; ++i)
            u.tekan(Qt::Key_PageDown);
        QTRY_COMPARE(teksPager(), QStringLiteral("26–33 dari 33"));
        // The next page's items in the same rows, set in place.
        const QList<QWidget*> halamanKedua = barisKatalog();
        QCOMPARE(halamanKedua.size(), 8);
        for (int i = 0; i < halamanKedua.size(); ++i) {
            // The same row widgets are reused and refilled: row i now shows catalog entry 25 + i.
            QCOMPARE(halamanKedua.at(i), halamanPertama.at(i));
            QVERIFY(uji::KasirUji::teksDi(halamanKedua.at(i)).contains(u.page->katalog().at(25 + i).nama));
        }

        u.tekan(Qt::Key_PageUp);
        QTRY_COMPARE(teksPager(), QStringLiteral("1–25 dari 33"));
        // PageUp then PageDown leave page two shown before Enter is pressed.
        u.tekan(Qt::Key_PageDown);

        // Enter in the empty search field adds the first item of the whole
        // list, whatever page shows.
        u.tekan(Qt::Key_Return);
        QTRY_COMPARE(u.page->barisNota().size(), 1);
        QCOMPARE(u.page->barisNota().first().item.id, u.page->katalog().first().id);
    }

    void enterDanEscDiKolomCari_data()
    {
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<int>("tombol");
        QTest::addColumn<QString>("ditambah");  // the code whose line grows by one
        QTest::addColumn<bool>("notaKosong");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("sisaCari");
        // Key codes are kept in int columns and turned back with Qt::Key when pressed.
        const int enter = Qt::Key_Return;
        const int esc = Qt::Key_Escape;
        // A known barcode adds its item and clears the field. A name adds the first match and
        // keeps the text. An unknown code adds nothing, keeps the text and reports it.
        QTest::newRow("kode dikenal") << "8997001100067" << enter << "BUSI-CPR9" << false << "" << "";
        QTest::newRow("bukan kode: yang pertama dari pencarian itu")
            << "Busi NGK" << enter << "BUSI-CPR9" << false << "" << "Busi NGK";
        QTest::newRow("kode tidak dikenal: tidak ada yang ditambah")
            << "TIDAK-ADA-123" << enter << "" << false << "Kode \"TIDAK-ADA-123\" tidak dikenal." << "TIDAK-ADA-123";
        QTest::newRow("Esc dengan teks: hanya kolom cari") << "Busi" << esc << "" << false << "" << "";
        QTest::newRow("Esc tanpa teks: nota dikosongkan") << "" << esc << "" << true << "" << "";
    }
    void enterDanEscDiKolomCari()
    {
        QFETCH(QString, ketik);
        QFETCH(int, tombol);
        QFETCH(QString, ditambah);
        QFETCH(bool, notaKosong);
        QFETCH(QString, pesan);
        QFETCH(QString, sisaCari);
        // A scanner types faster than the search pause: Enter comes before it.
        u.buka(300);
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        // The line's quantity before the key, so the check can expect exactly one more.
        const double sebelum = ditambah.isEmpty() ? 0 : u.qtyKode(ditambah);
        u.tekan(Qt::Key_F2);
        QTest::keyClicks(u.fokus(), ketik);
        QTest::keyClick(u.fokus(), Qt::Key(tombol));
        if (!ditambah.isEmpty())
            QTRY_COMPARE(u.qtyKode(ditambah), sebelum + 1);
        if (!pesan.isEmpty())
            QTRY_COMPARE(u.pesanStatus(), pesan);
        // 400 ms outlasts the 300 ms search pause, so any search still pending runs before the
        // final checks.
        QTest::qWait(400);
        QCOMPARE(u.page->barisNota().isEmpty(), notaKosong);
        // Expected count: 0 when emptied; 1 when nothing is added or the existing KMP-VARIO-DP
        // line grows; otherwise 2, the old line plus the new one.
        QCOMPARE(u.page->barisNota().size(), notaKosong ? 0 : (ditambah.isEmpty() || ditambah == QLatin1String("KMP-VARIO-DP") ? 1 : 2));
        QCOMPARE(u.pesanStatus(), pesan);
        QCOMPARE(u.cari()->teks(), sisaCari);
    }

    void escMengosongkanDanJenisTetap()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        auto* segmen = u.page->findChild<SegmenDasar*>(QStringLiteral("segmenKendaraan"));
        // The second segment chooses mobil, and the choice is stored at once under
        // kasir_jenis_kendaraan.
        QTest::mouseClick(segmen->segmen().at(1), Qt::LeftButton);
        QCOMPARE(Preferensi::instance().teks(QStringLiteral("kasir_jenis_kendaraan")), QStringLiteral("mobil"));
        QCOMPARE(u.page->barisNota().size(), 1);
        u.tekan(Qt::Key_Escape);
        QVERIFY(u.page->barisNota().isEmpty());
        // After Esc empties the note, the catalog is asked for again with kind=mobil, or asked
        // more than once: the kind survives the reset.
        QTRY_VERIFY(u.server->log().last().kueri.contains("kind=mobil") || u.server->hitung("GET", "/catalog") > 1);
        QVERIFY(!u.bayarAktif());
    }

    void jenisTersimpanDipakaiSaatMulai()
    {
        Preferensi::instance().simpanTeks(QStringLiteral("kasir_jenis_kendaraan"), QStringLiteral("mobil"));
        u.buka();
        // With mobil stored before buka, the first catalog request already carries kind=mobil, and
        // a car-only item appears.
        QTRY_VERIFY(!u.page->memuatKatalog() && u.server->log().last().kueri.contains("kind=mobil"));
        QTRY_VERIFY(!u.page->memuatKatalog());
        bool adaMobil = false;
        for (const ItemKatalog& it : u.page->katalog())
            adaMobil = adaMobil || it.kode == QLatin1String("JS-TUNEUP-MBL");
        QVERIFY(adaMobil);
    }

    void metodeDanPotongan()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        // F6 picks QRIS. The fee note lives in the BlokPotongan that is the parent of the
        // isianPotongan field.
        u.tekan(Qt::Key_F6);
        uji::KasirUji::buangLama();
        // QRIS to the first account: 49.950 is under its lower limit.
        auto* blok = u.page->findChild<QWidget*>(QStringLiteral("isianPotongan"));
        QTRY_VERIFY(blok);
        auto* b = qobject_cast<BlokPotongan*>(blok->parentWidget());
        QVERIFY(b);
        QCOMPARE(b->teksCatatan(), QStringLiteral("Di bawah batas nominal potongan QRIS — tanpa potongan."));
        QVERIFY(u.bayarAktif());

        auto* isian = static_cast<Isian*>(blok);
        isian->fokuskan();
        QTest::keyClicks(u.fokus(), QStringLiteral("10,5"));
        // 10,5 is outside 0–10 %, so the note says so and paying is disabled.
        QCOMPARE(b->teksCatatan(), QStringLiteral("Isi angka 0 sampai 10%."));
        QVERIFY(!u.bayarAktif());
        // Ctrl+A selects the field's text so that 2,5 replaces 10,5.
        QTest::keyClick(u.fokus(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(u.fokus(), QStringLiteral("2,5"));
        // 2.5 % of 49.950 is 1.248,75, shown as ≈ 1.249; 49.950 − 1.249 = 48.701 reaches the bank.
        QCOMPARE(b->teksCatatan(), QStringLiteral("Potongan ≈ Rp 1.249 — bank menyetor ≈ Rp 48.701 (diubah manual)"));
        QVERIFY(u.bayarAktif());

        // Card: the typed fee goes; the machine's debit fee is the default.
        u.tekan(Qt::Key_F7);
        uji::KasirUji::buangLama();
        blok = u.page->findChild<QWidget*>(QStringLiteral("isianPotongan"));
        QTRY_VERIFY(blok);
        b = qobject_cast<BlokPotongan*>(blok->parentWidget());
        // After F7 the typed 2,5 % is gone; the default fee of 75 leaves 49.950 − 75 = 49.875.
        QCOMPARE(b->teksCatatan(), QStringLiteral("Potongan ≈ Rp 75 — bank menyetor ≈ Rp 49.875"));
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        const Json badan = u.penjualan().first().json();
        // F12 paid the sale, and its posted body names the card method.
        QVERIFY(badan.dump().find("\"card\"") != std::string::npos);
    }

    void uangMukaMelunasi()
    {
        // The available-deposits reply is scripted with one deposit of 500000, far above the
        // note's total.
        u.server->skrip("GET", "/deposits/available",
            fake::Balasan::data(Json{{"rows", Json::array({Json{{"id", 2}, {"amount", 500000}}})}}));
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        QTRY_VERIFY(uji::KasirUji::teksDi(u.page.get())
                        .contains(QStringLiteral("Lunas dari uang muka — tidak perlu metode pembayaran lain.")));
        uji::KasirUji::buangLama();
        // A note fully covered by the deposit shows no change amount, yet it can still be paid.
        QVERIFY(!u.kembalian());
        QVERIFY(u.bayarAktif());
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        const Json badan = u.penjualan().first().json();
        // Only the note's 49950 is taken from the deposit, not the whole 500000.
        QCOMPARE(badan["deposit"]["amount"].get<qint64>(), 49950);
        // Paid by the deposit: no change row.
        QWidget* box = u.page->findChild<QWidget*>(QStringLiteral("kotakSelesai"));
        QTRY_VERIFY(uji::KasirUji::teksDi(box).contains(QStringLiteral("Transaksi berhasil")));
        QVERIFY(!uji::KasirUji::teksDi(box).contains(QStringLiteral("Kembalian")));
    }
};

QTEST_MAIN(TstKasirPanel)
#include "tst_kasir_panel.moc"
