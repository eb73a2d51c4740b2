// The cashier's customer choice against the sample service, by real keys:
// F4 on a work-order note, choosing a customer and the part lines priced
// anew, and a new customer with the phone rule.
#include "kasir_uji.h"

#include "screens/kasir/dialog_pelanggan_baru.h"
#include "screens/kasir/kasir_pelanggan.h"
#include "widgets/dialog/isi_pencarian.h"
#include "widgets/kotak_modal.h"

// Tests of the customer picker and the new-customer dialog; each test gets a fresh, opened
// KasirUji from init.
class TstKasirPelanggan : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    IsiPencarian* pencarian()
    {
        // Looked up on each call, so a closed picker gives nullptr; the tests rely on that to
        // check the picker is gone.
        u.buangLama();
        return u.page->findChild<IsiPencarian*>();
    }
    IsiPelangganBaru* dialogBaru()
    {
        u.buangLama();
        return u.page->findChild<IsiPelangganBaru*>();
    }
    QString pesanDialog()
    {
        const auto* t = dialogBaru()->findChild<Teks*>(QStringLiteral("pesanPelangganBaru"));
        // Empty unless the message label exists and would be visible within the dialog.
        return t && t->isVisibleTo(dialogBaru()) ? t->teks() : QString();
    }

    // F4, then the picker's rows after the first search.
    void bukaPilih()
    {
        u.tekan(Qt::Key_F4);
        // Waits until the picker exists, its first search has finished and it lists at least one
        // row.
        QTRY_VERIFY(pencarian() && !pencarian()->memuat() && pencarian()->jumlahItem() > 0);
    }
    // Types into the search field and waits for its answer.
    void cari(const QString& teks)
    {
        QTest::keyClicks(u.fokus(), teks);
        // The field must hold exactly the typed text and be idle. A wait of jedaKetikMs + 50 then
        // lets the typing pause run out so the search for that text starts, and the last wait lets
        // it finish.
        QTRY_VERIFY(!pencarian()->memuat() && pencarian()->kotakCari()->teks() == teks);
        QTest::qWait(IsiPencarian::jedaKetikMs + 50);
        QTRY_VERIFY(!pencarian()->memuat());
    }
    void klikKaki(const QString& label)
    {
        // Footer buttons are named "kaki:" plus their label; the click goes to the button's
        // centre.
        auto* t = pencarian()->findChild<Tbl*>(QStringLiteral("kaki:") + label);
        QVERIFY2(t && t->isVisible(), qPrintable(label));
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
    }
    QSize ukuranKotak() { return pencarian()->findChild<KotakModal*>()->size(); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void init()
    {
        u = uji::KasirUji();
        QVERIFY(u.siapkan());
        u.buka();
    }

    void cleanup() { u.tutup(); }

    void namaUsulan_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("nama");
        // A phone-like text gives no name, a name comes back trimmed, and empty stays empty.
        QTest::newRow("nomor HP") << "0812 3456" << "";
        QTest::newRow("nama") << "  Budi " << "Budi";
        QTest::newRow("kosong") << "" << "";
    }

    void namaUsulan()
    {
        QFETCH(QString, cari);
        QFETCH(QString, nama);
        QCOMPARE(kasir_pelanggan::namaUsulan(cari), nama);
    }

    void f4PadaNotaWo()
    {
        QTRY_VERIFY(!u.page->state().antrean().isEmpty());
        // The first queued work order is taken into the note. F4 then keeps the work order's
        // customer, reports it and opens no picker.
        u.page->state().pilihWo(u.page->state().antrean().first());
        u.tekan(Qt::Key_F4);
        QTRY_COMPARE(u.pesanStatus(), QStringLiteral("✓ Pelanggan nota ini mengikuti WO-2412-0031."));
        QVERIFY(!pencarian());
    }

    // Siti (Member) gets her wholesale price on the oil; "Tanpa pelanggan"
    // prices it back without a customer.
    void pilihPelangganHargaUlang()
    {
        u.ketikKode(QStringLiteral("OLI-MPX2-08"));
        QCOMPARE(u.page->barisNota().size(), 1);
        bukaPilih();
        cari(QStringLiteral("Siti"));
        QCOMPARE(pencarian()->jumlahItem(), 1);
        // Down highlights the single row before Return picks it.
        u.tekan(Qt::Key_Down);
        u.tekan(Qt::Key_Return);
        QTRY_VERIFY(!pencarian());
        QTRY_VERIFY(u.page->state().nota().pelanggan);
        QCOMPARE(u.page->state().nota().pelanggan->nama, QStringLiteral("Siti Rahmawati"));
        // Choosing the customer prices the note again: one wholesale catalog request carrying
        // customer_id 2.
        QTRY_COMPARE(u.server->hitung("GET", "/catalog/wholesale"), 1);
        // The first logged wholesale request, or a default Permintaan if none was logged, which
        // then fails the comparison.
        const fake::Permintaan harga = [this] {
            for (const fake::Permintaan& p : u.server->log())
                if (p.jalur == "/catalog/wholesale")
                    return p;
            return fake::Permintaan{};
        }();
        QCOMPARE(harga.param(QStringLiteral("customer_id")), QStringLiteral("2"));

        bukaPilih();
        // The footer choice clears the customer and prices the note once more, which makes a
        // second wholesale request.
        klikKaki(QStringLiteral("Tanpa pelanggan"));
        QTRY_VERIFY(!u.page->state().nota().pelanggan);
        QTRY_COMPARE(u.server->hitung("GET", "/catalog/wholesale"), 2);
    }

    // Enter takes only a highlighted customer: after a name, Down and Enter
    // keep the customer chosen (the footer's "Tanpa pelanggan" is no row);
    // nothing found says so; the box keeps its size while typing.
    void enterHanyaPelangganDisorot()
    {
        bukaPilih();
        QCOMPARE(ukuranKotak(), QSize(460, 420));
        cari(QStringLiteral("Siti"));
        QCOMPARE(pencarian()->jumlahItem(), 1);
        QCOMPARE(ukuranKotak(), QSize(460, 420));
        // Return with no row highlighted keeps the picker open and chooses nobody.
        u.tekan(Qt::Key_Return);
        QTest::qWait(50);
        QVERIFY(pencarian());
        QVERIFY(!u.page->state().nota().pelanggan);
        u.tekan(Qt::Key_Down);
        u.tekan(Qt::Key_Return);
        QTRY_VERIFY(!pencarian());
        QTRY_VERIFY(u.page->state().nota().pelanggan);
        QCOMPARE(u.page->state().nota().pelanggan->nama, QStringLiteral("Siti Rahmawati"));

        bukaPilih();
        cari(QStringLiteral("Siti"));
        // Picking the customer who is already chosen closes the picker and keeps her.
        u.tekan(Qt::Key_Down);
        u.tekan(Qt::Key_Return);
        QTRY_VERIFY(!pencarian());
        QVERIFY(u.page->state().nota().pelanggan);
        QCOMPARE(u.page->state().nota().pelanggan->nama, QStringLiteral("Siti Rahmawati"));

        bukaPilih();
        // With no match the area says so; Down and Return then do nothing, and Esc closes the
        // picker without changing the customer.
        cari(QStringLiteral("Tidak Ada Yang Cocok"));
        QCOMPARE(pencarian()->teksArea(), QStringLiteral("Pelanggan tidak ditemukan."));
        QCOMPARE(ukuranKotak(), QSize(460, 420));
        u.tekan(Qt::Key_Down);
        u.tekan(Qt::Key_Return);
        QTest::qWait(50);
        QVERIFY(pencarian());
        u.tekan(Qt::Key_Escape);
        QTRY_VERIFY(!pencarian());
        QCOMPARE(u.page->state().nota().pelanggan->nama, QStringLiteral("Siti Rahmawati"));
    }

    // A new customer: the search text as the name, the phone rule on Enter,
    // then the customer saved, chosen and announced.
    void pelangganBaru()
    {
        bukaPilih();
        cari(QStringLiteral("Joko Susilo"));
        QCOMPARE(pencarian()->jumlahItem(), 0);
        // With no match, the footer button starts a new customer and uses the search text as its
        // name.
        klikKaki(QStringLiteral("+ Pelanggan Baru"));
        QTRY_VERIFY(dialogBaru() && !dialogBaru()->status().memuatTipe);
        QCOMPARE(dialogBaru()->status().nama, QStringLiteral("Joko Susilo"));
        // Once the customer types have loaded, a type is already set.
        QVERIFY(dialogBaru()->status().idTipe != 0);

        u.tekan(Qt::Key_Tab);
        // Tab moves to the phone field. 081234567 is nine digits with a leading 0, and it is
        // refused before any POST.
        QTest::keyClicks(u.fokus(), QStringLiteral("081234567"));
        u.tekan(Qt::Key_Return);
        QTRY_COMPARE(pesanDialog(), QStringLiteral("No. HP wajib diisi (min. 9 digit)."));
        QCOMPARE(u.server->hitung("POST", "/master/customers"), 0);

        // End puts the cursor after the digits, so 8 makes ten digits; the customer is then posted
        // once, chosen and announced.
        QTest::keyClick(u.fokus(), Qt::Key_End);
        QTest::keyClicks(u.fokus(), QStringLiteral("8"));
        u.tekan(Qt::Key_Return);
        QTRY_VERIFY(!dialogBaru());
        QCOMPARE(u.server->hitung("POST", "/master/customers"), 1);
        QTRY_VERIFY(u.page->state().nota().pelanggan);
        QCOMPARE(u.page->state().nota().pelanggan->nama, QStringLiteral("Joko Susilo"));
        QCOMPARE(u.pesanStatus(), QStringLiteral("✓ Pelanggan Joko Susilo ditambahkan."));
    }

    void aturanTelepon_data()
    {
        QTest::addColumn<QString>("telepon");
        QTest::addColumn<bool>("sah");
        // Nine digits with a leading 0 fail, ten with it pass, nine without it pass, and eight
        // fail. "+62 812-3456" passes with nine digits, 628123456, around its space, dash and
        // plus.
        QTest::newRow("9 digit diawali 0") << "081234567" << false;
        QTest::newRow("10 digit diawali 0") << "0812345678" << true;
        QTest::newRow("9 digit tanpa 0") << "812345678" << true;
        QTest::newRow("8 digit") << "81234567" << false;
        QTest::newRow("spasi, strip, plus") << "+62 812-3456" << true;
    }

    void aturanTelepon()
    {
        QFETCH(QString, telepon);
        QFETCH(bool, sah);
        // Name and type are the same in every row, so only the phone varies; kurang() gives no
        // value when nothing is lacking.
        StatusPelangganBaru s;
        s.nama = QStringLiteral("Budi");
        s.telepon = telepon;
        s.idTipe = 1;
        QCOMPARE(!s.kurang().has_value(), sah);
    }
};

QTEST_MAIN(TstKasirPelanggan)
#include "tst_kasir_pelanggan.moc"
