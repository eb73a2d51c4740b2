// The cashier's note with real keys and clicks: quantity steppers and typed
// quantities within their bounds and the stock limit, services shown first,
// packages and their removal, removing lines, the estimate print.
#include "kasir_uji.h"

#include "services/pengaturan_cetak.h"
#include "services/printer_mentah.h"
#include "utils/format.h"
#include "widgets/tautan.h"

#include <QLineEdit>

// QtTest cases for the cashier note. Each test gets a fresh KasirUji from init, prepared and
// opened, and cleanup closes it, so no note lines carry over from one test to the next.
class TstKasirNota : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    // The quantity inputs of the note's rows, in shown order.
    QList<QLineEdit*> isianQty()
    {
        uji::KasirUji::buangLama();
        QList<QLineEdit*> out;
        // Only visible line edits whose parent widget is exactly 22 px tall are taken as quantity
        // inputs.
        for (QLineEdit* e : u.page->findChildren<QLineEdit*>())
            if (e->parentWidget() && e->parentWidget()->height() == 22 && e->isVisible())
                out.append(e);
        // findChildren returns object-tree order, not screen order, so the edits are sorted by
        // their top edge in page coordinates. mapTo is needed because each edit sits inside its
        // own stepper.
        std::sort(out.begin(), out.end(), [this](QLineEdit* a, QLineEdit* b) {
            return a->mapTo(u.page.get(), QPoint()).y() < b->mapTo(u.page.get(), QPoint()).y();
        });
        return out;
    }

    // Clicks the minus (or plus) of the stepper around a quantity input.
    static void langkah(QLineEdit* e, bool tambah)
    {
        QWidget* s = e->parentWidget();
        // The click lands 6 px in from the stepper's left edge for minus, or from its right edge
        // for plus, at half its height. childAt picks the button under that point, and the point
        // is mapped into the button's own coordinates for the click.
        const QPoint p(tambah ? s->width() - 6 : 6, s->height() / 2);
        QWidget* tombol = s->childAt(p);
        // QVERIFY in this void helper only returns from the helper; the failure stays recorded for
        // the running test.
        QVERIFY(tombol);
        QTest::mouseClick(tombol, Qt::LeftButton, {}, tombol->mapFrom(s, p));
    }

    // The shown discount links of the note's rows, top to bottom.
    QList<TeksSorot*> tautanDiskon()
    {
        uji::KasirUji::buangLama();
        QList<TeksSorot*> out;
        // Only links named tautanDiskon that would be visible within the page count; isVisibleTo
        // does not depend on the page itself being shown.
        for (TeksSorot* t : u.page->findChildren<TeksSorot*>(QStringLiteral("tautanDiskon")))
            if (t->isVisibleTo(u.page.get()))
                out.append(t);
        std::sort(out.begin(), out.end(), [this](QWidget* a, QWidget* b) {
            return a->mapTo(u.page.get(), QPoint()).y() < b->mapTo(u.page.get(), QPoint()).y();
        });
        return out;
    }

    // The link texts come in the same top-to-bottom order, so a test can compare every row's link
    // state in one QStringList.
    QStringList teksTautanDiskon()
    {
        QStringList out;
        for (const TeksSorot* t : tautanDiskon())
            out << t->teks();
        return out;
    }

    // The line-discount dialog, once it shows and holds the focus.
    QWidget* dialogDiskonBaris()
    {
        QWidget* d = nullptr;
        // QTRY_VERIFY returns on failure, which a function returning QWidget* cannot do, so the
        // checks run in a void lambda. On failure d may still be null, or an unfocused dialog,
        // when it is returned.
        [&] {
            QTRY_VERIFY((d = u.page->findChild<QWidget*>(QStringLiteral("dialogDiskonBaris"))) && d->isVisible());
            // Waiting for the focus to be inside the dialog lets callers type straight into
            // u.fokus().
            QTRY_VERIFY(d->isAncestorOf(QApplication::focusWidget()));
        }();
        return d;
    }

    static void ketik(QLineEdit* e, const QString& teks)
    {
        // selectAll makes the typed text replace the old quantity, and Return commits it.
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, teks);
        QTest::keyClick(e, Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void init()
    {
        // A fresh KasirUji per test; siapkan must succeed before buka opens the page.
        u = uji::KasirUji();
        QVERIFY(u.siapkan());
        u.buka();
    }

    void cleanup() { u.tutup(); }

    void jasaDuluDanBatasQty()
    {
        // The part is added first, so it is note index 0; the service added after it is index 1.
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.ketikKode(QStringLiteral("JS-SRV-MTR"));
        QTRY_COMPARE(isianQty().size(), 2);
        // Services first: the service added second is row 1.
        const QList<QLineEdit*> qty = isianQty();
        QCOMPARE(u.page->barisNota().at(1).item.jasa, true);

        // Because services are shown first, the part's input is shown second: qty.at(1) steps note
        // index 0, and minus at 1 keeps its lower bound.
        langkah(qty.at(1), false);  // the part: 1 stays 1
        QCOMPARE(u.page->barisNota().at(0).qty, 1.0);
        langkah(qty.at(1), true);
        QCOMPARE(u.page->barisNota().at(0).qty, 2.0);
        // Quantities are typed with a decimal comma. The service's input is shown first, so at(0)
        // edits note index 1.
        ketik(isianQty().at(0), QStringLiteral("1,25"));  // the service: 1.3
        QTRY_COMPARE(u.page->barisNota().at(1).qty, 1.3);
        // 0,01 is raised to 0.1, which minus then cannot go below; plus adds 0.1 to give 0.2,
        // shown as "0,2".
        ketik(isianQty().at(0), QStringLiteral("0,01"));
        QTRY_COMPARE(u.page->barisNota().at(1).qty, 0.1);
        langkah(isianQty().at(0), false);
        QCOMPARE(u.page->barisNota().at(1).qty, 0.1);
        langkah(isianQty().at(0), true);
        QCOMPARE(u.page->barisNota().at(1).qty, 0.2);
        QTRY_COMPARE(isianQty().at(0)->text(), QStringLiteral("0,2"));
    }

    void batasStok()
    {
        // Three scans of the same code grow one line to 3, the stock named in the message; a
        // fourth scan and a typed 9 both leave it at 3.
        for (int i = 0; i < 3; ++i)
            u.ketikKode(QStringLiteral("AKI-GTZ5S"));
        QCOMPARE(u.page->barisNota().first().qty, 3.0);
        u.ketikKode(QStringLiteral("AKI-GTZ5S"));
        QCOMPARE(u.page->barisNota().first().qty, 3.0);
        QCOMPARE(u.pesanStatus(), QStringLiteral("Stok Aki GS Astra GTZ5S tersedia 3"));
        ketik(isianQty().first(), QStringLiteral("9"));
        QTRY_COMPARE(u.pesanStatus(), QStringLiteral("Stok Aki GS Astra GTZ5S tersedia 3"));
        QCOMPARE(u.page->barisNota().first().qty, 3.0);
    }

    void paketSekaliDanDihapusUtuh()
    {
        const ItemKatalog paket = uji::KasirUji::paketServis();
        // The package becomes three note lines, each locked and carrying package id 201.
        u.page->tambahItem(paket);
        QTRY_COMPARE(u.page->barisNota().size(), 3);
        for (const BarisNota& b : u.page->barisNota())
            QVERIFY(b.terkunci && b.paketId == 201);
        // Adding the same package again reports success instead of an error; the count of 4 after
        // adding the part shows no second copy was added.
        u.page->tambahItem(paket);
        QTRY_COMPARE(u.pesanStatus(), QStringLiteral("✓ Paket Paket Servis Hemat Motor sudah ada di nota."));
        QCOMPARE(u.status()->keadaan(), BarStatus::Keadaan::sukses);
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        QTRY_COMPARE(u.page->barisNota().size(), 4);

        // Locked package lines have no stepper; their remove mark takes the
        // whole package.
        QTRY_COMPARE(isianQty().size(), 1);
        // The topmost visible "×" mark is picked by page y. Removing it leaves only the part, so
        // all three package lines go together.
        QWidget* tanda = nullptr;
        for (TeksSorot* t : u.page->findChildren<TeksSorot*>())
            if (t->teks() == QStringLiteral("×") && t->isVisible())
                if (!tanda || t->mapTo(u.page.get(), QPoint()).y() < tanda->mapTo(u.page.get(), QPoint()).y())
                    tanda = t;
        QVERIFY(tanda);
        QTest::mouseClick(tanda, Qt::LeftButton);
        QCOMPARE(u.page->barisNota().size(), 1);
        QCOMPARE(u.page->barisNota().first().item.kode, QStringLiteral("KMP-VARIO-DP"));
    }

    // Each line that is not locked has its own discount link: a click opens
    // the line-discount dialog for that line (not the last line, which is
    // Ctrl+D's), and the row follows what the dialog answers.
    void tautanDiskonPerBaris()
    {
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.ketikKode(QStringLiteral("JS-SRV-MTR"));
        // Shown: the service, then the part (note index 0).
        QTRY_COMPARE(teksTautanDiskon(), QStringList({QStringLiteral("+ diskon"), QStringLiteral("+ diskon")}));
        // Copied by value before the change, so its price and name stay available to compare after
        // the discount.
        const BarisNota part = u.page->barisNota().at(0);
        QVERIFY(!part.item.jasa);

        // The second link belongs to the part, since the service is shown above it.
        QTest::mouseClick(tautanDiskon().at(1), Qt::LeftButton);
        QWidget* d = dialogDiskonBaris();
        const QString judulBaris = part.item.nama + QStringLiteral(" · nilai baris ");
        const QStringList teksDialog = uji::KasirUji::teksDi(d);
        QVERIFY(std::any_of(teksDialog.cbegin(), teksDialog.cend(),
            [&](const QString& t) { return t.startsWith(judulBaris); }));
        // 10 goes into the dialog's focused field. The expected discount is harga / 10 in integer
        // division, and the row's net shown is harga minus that.
        QTest::keyClicks(u.fokus(), QStringLiteral("10"));
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        QTRY_VERIFY(!u.page->findChild<QWidget*>(QStringLiteral("dialogDiskonBaris")));

        const BarisNota& diubah = u.page->barisNota().at(0);
        QCOMPARE(diubah.diskon(), part.item.harga / 10);
        // The service line keeps no discount: only the clicked line changes.
        QCOMPARE(u.page->barisNota().at(1).diskon(), 0);
        QTRY_COMPARE(teksTautanDiskon(), QStringList({QStringLiteral("+ diskon"), QStringLiteral("ubah diskon")}));
        const QStringList teksNota = uji::KasirUji::teksDi(u.page.get());
        QVERIFY(teksNota.contains(*diubah.labelDiskon()));
        QVERIFY(teksNota.contains(format::angka(part.item.harga - part.item.harga / 10)));

        // "ubah diskon" opens the same line's dialog again; its discount goes.
        QTest::mouseClick(tautanDiskon().at(1), Qt::LeftButton);
        d = dialogDiskonBaris();
        Tbl* hapus = nullptr;
        // If several Tbl widgets carry this label, the last one found is clicked.
        for (Tbl* t : d->findChildren<Tbl*>())
            if (t->param().label == QStringLiteral("Hapus diskon"))
                hapus = t;
        QVERIFY(hapus);
        QTest::mouseClick(hapus, Qt::LeftButton);
        QTRY_COMPARE(teksTautanDiskon(), QStringList({QStringLiteral("+ diskon"), QStringLiteral("+ diskon")}));
        QCOMPARE(u.page->barisNota().at(0).diskon(), 0);
    }

    void estimasi()
    {
        // F9 on an empty note prints nothing and puts the status bar in its error state.
        u.tekan(Qt::Key_F9);
        QCOMPARE(u.pesanStatus(), QStringLiteral("Tambahkan item dulu untuk mencetak estimasi."));
        QCOMPARE(u.status()->keadaan(), BarStatus::Keadaan::galat);
        // The estimate settings are saved before printing: DM paper, direct text, printer
        // GUDANG-DM. uji::tunggu waits for the save.
        PengaturanCetak atur = PengaturanCetak::bawaan(JenisCetak::estimasi);
        atur.kertas = KertasCetak::dm;
        atur.teksLangsung = true;
        atur.printer = QStringLiteral("GUDANG-DM");
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::estimasi, atur));

        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.tekan(Qt::Key_F9);
        QTRY_COMPARE(u.pesanStatus(), QStringLiteral("✓ Dikirim ke GUDANG-DM (teks)."));
        // u.cetakan records each print as a printer-name and content pair.
        QCOMPARE(u.cetakan.size(), 1);
        QCOMPARE(u.cetakan.first().first, QStringLiteral("GUDANG-DM"));
        QVERIFY(u.cetakan.first().second.contains("Kampas Rem Depan Vario 125"));
        // An estimate posts no sale and keeps the note's line.
        QVERIFY(u.penjualan().isEmpty());
        QCOMPARE(u.page->barisNota().size(), 1);

        // The default estimate settings are saved back, so later tests do not print to GUDANG-DM.
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::estimasi, PengaturanCetak::bawaan(JenisCetak::estimasi)));
    }
};

QTEST_MAIN(TstKasirNota)
#include "tst_kasir_nota.moc"
