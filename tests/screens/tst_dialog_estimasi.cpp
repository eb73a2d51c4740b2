// The estimate item editor worked with keys and clicks as a user meets it,
// against the sample service: no discounts or stock, repeated picks by one
// step, typed quantities held to their range, and the replace request.
#include "screens/estimasi/dialog_ubah_item_estimasi.h"
#include "services/estimasi_api.h"
#include "widgets/isian.h"
#include "widgets/ringkas.h"
#include "widgets/stepper.h"
#include "widgets/tombol.h"

#include "../widgets/jendela_uji.h"
#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace uji::tampak;

// Selecting all first makes the typed text replace the old value instead of being added to it;
// Return commits the value.
void ketik(StepperQtyKetik* s, const QString& teks)
{
    QVERIFY2(s, "stepper tidak ada");
    QTest::mouseClick(s->editor(), Qt::LeftButton);
    QTest::keyClick(s->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(s->editor(), teks);
    QTest::keyClick(s->editor(), Qt::Key_Return);
}

// Counts as savable only when the button has a press handler; the button can be present without
// one.
bool bisaSimpan()
{
    auto* t = cari<Tbl>(QStringLiteral("item-simpan"));
    return t && bool(t->param().saatTekan);
}

} // namespace

class TstDialogEstimasi : public QObject, uji::LayananSampel {
    Q_OBJECT

    uji::Jendela _jendela;

    // The sample's waiting estimate for a Vario: a service at 1 and a part at 1.
    EstimasiRuvo contoh()
    {
        // The two lines add up to 60 000 + 45 000 = 105 000, the total checked before line
        // discounts.
        return EstimasiRuvo::dariJson(Json::parse(R"({"id":912,"code":"EST-2411-0012","status":"pending",
            "vehicle":{"plate":"B 3456 KJT","brand":"Honda","model":"Vario 125","kind":"motor"},"items":[
              {"id":1,"catalog_id":101,"type":"jasa","name":"Servis Ringan Motor","price":60000,"qty":1,"net":60000},
              {"id":3,"catalog_id":4,"type":"part","name":"Kampas Rem Depan Vario 125","price":45000,"qty":1,
               "discount":4500,"discount_type":"persen","discount_value":10,"net":40500}]})"));
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        mulaiMasuk(1);
        QVERIFY(_jendela.buka({1000, 700}));
    }
    void cleanup()
    {
        _jendela.tutup();
        selesai();
    }

    void ubahDanSimpan()
    {
        auto tugas = dialog_ubah_item_estimasi::tampilkanDialogUbahItemEstimasi(_jendela.get(), contoh(), false);
        QVERIFY(tampil(QStringLiteral("Ubah item · EST-2411-0012")));
        QVERIFY(tampil(QStringLiteral("Perkiraan total Rp 105.000 (sebelum diskon baris)")));
        // Nothing has changed yet, so there is nothing to save.
        QVERIFY(!bisaSimpan());
        // No discount cells.
        QVERIFY(!cari(QStringLiteral("diskon-3-false")));

        // One step down and back up again: nothing changed.
        auto* part = cari<StepperQtyKetik>(QStringLiteral("3-4-false-1"));
        QVERIFY(part);
        // A click near the right edge hits the plus; the click near the left edge further down
        // hits the minus.
        QTest::mouseClick(part->childAt(QPoint(part->width() - 8, part->height() / 2)), Qt::LeftButton);
        QTRY_VERIFY(cari(QStringLiteral("3-4-false-2")));
        QVERIFY(bisaSimpan());
        part = cari<StepperQtyKetik>(QStringLiteral("3-4-false-2"));
        QTest::mouseClick(part->childAt(QPoint(8, part->height() / 2)), Qt::LeftButton);
        QTRY_VERIFY(cari(QStringLiteral("3-4-false-1")));
        // Back at the original quantity, saving turns off again, so the dialog compares against
        // the lines it was given.
        QVERIFY(!bisaSimpan());

        // A part typed 1000 is held at 999; "1,5" keeps its digits (15).
        ketik(cari<StepperQtyKetik>(QStringLiteral("3-4-false-1")), QStringLiteral("1000"));
        QTRY_VERIFY(cari(QStringLiteral("3-4-false-999")));
        ketik(cari<StepperQtyKetik>(QStringLiteral("3-4-false-999")), QStringLiteral("1,5"));
        // For a part, "1,5" loses its comma and keeps the digits, giving 15.
        QTRY_VERIFY(cari(QStringLiteral("3-4-false-15")));
        // A service typed "2,35" shows 2,4.
        ketik(cari<StepperQtyKetik>(QStringLiteral("1-101-true-1")), QStringLiteral("2,35"));
        // A service keeps one decimal: 2,35 is shown as 2,4, while the name carries the value with
        // a dot.
        QTRY_VERIFY(cari(QStringLiteral("1-101-true-2.4")));
        QCOMPARE(cari<StepperQtyKetik>(QStringLiteral("1-101-true-2.4"))->editor()->text(), QStringLiteral("2,4"));
        ketik(cari<StepperQtyKetik>(QStringLiteral("1-101-true-2.4")), QStringLiteral("1"));
        // The service is set back to 1 so that picking it again gives exactly 1.1.
        QTRY_VERIFY(cari(QStringLiteral("1-101-true-1")));

        // The service already listed at 1, picked again: 1.1. No stock is shown.
        auto* kotak = cari<KotakIsian>(QStringLiteral("cari-item"));
        QTest::mouseClick(kotak->editor(), Qt::LeftButton);
        QTest::keyClicks(kotak->editor(), QStringLiteral("Servis Ringan"));
        QTRY_VERIFY(cari(QStringLiteral("hasil-0")));
        QVERIFY(!adaTeksBerawal(QStringLiteral("stok ")));
        // Down highlights the first result and Return adds it; picking a service that is already
        // listed raises its quantity by 0.1, and the search field is emptied.
        QTest::keyClick(kotak->editor(), Qt::Key_Down);
        QTest::keyClick(kotak->editor(), Qt::Key_Return);
        QTRY_VERIFY(cari(QStringLiteral("1-101-true-1.1")));
        QCOMPARE(kotak->teks(), QString());

        // A new catalog part says where its price comes from.
        QTest::keyClicks(kotak->editor(), QStringLiteral("Busi NGK"));
        QTRY_VERIFY(cari(QStringLiteral("hasil-0")));
        QTest::keyClick(kotak->editor(), Qt::Key_Down);
        // The keypad Enter key picks a result just as Return does.
        QTest::keyClick(kotak->editor(), Qt::Key_Enter);
        QTRY_VERIFY(tampil(QStringLiteral("Baru · harga katalog saat ini")));

        // The log is cleared so that its last entry is the save request.
        server->bersihkanLog();
        klik(cari<Tbl>(QStringLiteral("item-simpan")));
        QCOMPARE(uji::tunggu(std::move(tugas)), true);
        QCOMPARE(server->log().last().method, QByteArray("PUT"));
        QCOMPARE(server->log().last().jalur, QByteArray("/estimates/912/items"));
        // Every line is sent as type, catalog id and quantity, in list order, with the new part
        // last; no discount fields are sent.
        QCOMPARE(server->log().last().json(), Json::parse(R"({"lines":[
            {"type":"jasa","id":101,"qty":1.1},{"type":"part","id":4,"qty":15},{"type":"part","id":6,"qty":1}]})"));
        // Reloading the estimate confirms that the server stored all three lines.
        const EstimasiRuvo sesudah = uji::tunggu(estimasi_api::muatDetailEstimasi(912));
        QCOMPARE(sesudah.item.size(), 3);
        QCOMPARE(sesudah.item[0].qty, 1.1);
        QCOMPARE(sesudah.item[2].nama, QStringLiteral("Busi NGK CPR9EA-9"));
    }

    void hapusDanGagal()
    {
        auto tugas = dialog_ubah_item_estimasi::tampilkanDialogUbahItemEstimasi(_jendela.get(), contoh(), false);
        // Any line can go; with none left nothing can be saved.
        const QList<QWidget*> tanda =
            _jendela.get()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^hapus-")));
        // There is one delete mark per line.
        QCOMPARE(tanda.size(), 2);
        klik(tanda[0]);
        // Removing a line is a change, so saving turns on.
        QTRY_VERIFY(bisaSimpan());
        klik(tanda[1]);
        QTRY_VERIFY(tampil(QStringLiteral("Belum ada item.")));
        QVERIFY(!bisaSimpan());
        QVERIFY(tampil(QStringLiteral("Perkiraan total Rp 0 (sebelum diskon baris)")));
        // Escape on the cancel button closes the dialog and the task yields false.
        QTest::keyClick(cari(QStringLiteral("item-batal")), Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(tugas)), false);

        // A dropped connection keeps the lines and says so.
        auto lagi = dialog_ubah_item_estimasi::tampilkanDialogUbahItemEstimasi(_jendela.get(), contoh(), false);
        // Removes the second line; the service line stays and is checked after the failure.
        klik(_jendela.get()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^hapus-"))).value(1));
        putuskan("PUT", "/estimates/912/items");
        klik(cari<Tbl>(QStringLiteral("item-simpan")));
        // After the dropped connection, the dialog stays open with a warning that the items may
        // already be saved.
        QTRY_VERIFY(tampil(QStringLiteral("Item EST-2411-0012 mungkin sudah tersimpan: koneksi terputus sebelum "
                                          "server menjawab. Periksa dulu sebelum mengirim lagi agar tidak ganda.")));
        QVERIFY(cari(QStringLiteral("1-101-true-1")));
        klik(cari<Tbl>(QStringLiteral("item-batal")));
        QCOMPARE(uji::tunggu(std::move(lagi)), false);
    }
};

QTEST_MAIN(TstDialogEstimasi)
#include "tst_dialog_estimasi.moc"
