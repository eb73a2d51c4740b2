// The item editor, the line-discount dialog and the reason and edit-text
// dialogs, worked with keys and clicks as a user meets them.
#include "screens/estimasi/dialog_ubah_item_estimasi.h"
#include "screens/wo/dialog_aksi_wo.h"
#include "screens/wo/dialog_diskon_baris.h"
#include "screens/wo/dialog_ubah_item.h"
#include "services/wo_api.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/stepper.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include "../widgets/jendela_uji.h"
#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using fake::Balasan;

namespace {

// Returns whichever widget holds keyboard focus, or null if none does. The tests type into it
// right after a dialog opens, so they rely on each dialog putting focus on its input by itself.
QWidget* fokus()
{
    return QApplication::focusWidget();
}

using namespace uji::tampak;

// A click at a point of w, delivered to the control under it.
void klikDi(QWidget* w, QPoint titik)
{
    // childAt returns the deepest child at that point. A click near a stepper's left or right edge
    // therefore reaches the control drawn there, not the stepper frame.
    QWidget* sasaran = w->childAt(titik);
    // The point lies on w itself, with no child under it, so w takes the click.
    if (!sasaran)
        sasaran = w;
    // The point is in w's coordinates, and mouseClick needs it in the target's coordinates, so it
    // is mapped first.
    QTest::mouseClick(sasaran, Qt::LeftButton, {}, sasaran->mapFrom(w, titik));
}

// The frame of the one dialog open.
KotakModal* kotak()
{
    // Takes the first visible KotakModal that allWidgets yields. That order is not defined, so the
    // result only means something while exactly one dialog is open. Gives nullptr when none is
    // visible.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* k = qobject_cast<KotakModal*>(w); k && k->isVisible())
            return k;
    return nullptr;
}

// A work order with `jumlah` part lines.
WoRuvo woDenganBaris(int jumlah)
{
    // Line i gets id i and catalog_id i, with price 10000 and qty 1. For example, jumlah 2 gives
    // "Part 1" and "Part 2" with ids 1 and 2.
    Json item = Json::array();
    for (int i = 1; i <= jumlah; ++i)
        item.push_back({{"id", i}, {"catalog_id", i}, {"type", "part"}, {"name", "Part " + std::to_string(i)},
                        {"price", 10000}, {"qty", 1}});
    // The header fields match woContoh's, so only the number of lines differs between the two
    // builders.
    return WoRuvo::dariJson(Json{{"id", 1}, {"code", "WO-2412-0031"}, {"plate", "B 3456 KJT"},
                                 {"vehicle", "Honda Vario 125"}, {"vehicle_kind", "motor"}, {"items", item}});
}

} // namespace

// The test case gets mulaiMasuk, selesai, putuskan and server from uji::LayananSampel. _jendela is
// the host window that every dialog opens over.
class TstDialogWo : public QObject, uji::LayananSampel {
    Q_OBJECT

    uji::Jendela _jendela;

    // A work order of the sample (id 1) with a done service line at 2.0 and a part.
    WoRuvo woContoh()
    {
        // The stepper names looked up below, such as 1-101-true-2 and 2-1-false-1, carry these
        // lines' id, catalog_id, done flag and qty. When a qty changes, the name changes with it.
        return WoRuvo::dariJson(Json::parse(R"({"id":1,"code":"WO-2412-0031","plate":"B 3456 KJT",
            "vehicle":"Honda Vario 125","vehicle_kind":"motor","items":[
              {"id":1,"catalog_id":101,"type":"jasa","name":"Servis Ringan Motor","price":60000,"qty":2,"done":true},
              {"id":2,"catalog_id":1,"type":"part","name":"Oli AHM MPX2 0,8L","price":58000,"qty":1}]})"));
    }

private Q_SLOTS:
    // Runs once, before any test.
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        // Each test starts with a fresh sample service logged in as user 1. If the window fails to
        // open, QVERIFY ends init and the test is failed.
        mulaiMasuk(1);
        QVERIFY(_jendela.buka({1000, 700}));
    }
    void cleanup()
    {
        // The window closes before selesai, so no dialog is still open on it when the sample
        // service is torn down.
        _jendela.tutup();
        selesai();
    }

    void alasanWajib()
    {
        // The dialog is on screen as soon as this returns, and its result comes later through
        // uji::tunggu. With both trailing flags true, a blank reason is refused.
        auto tugas = dialog_aksi_wo::tampilkanDialogAlasan(
            _jendela.get(), QStringLiteral("Batalkan WO-1?"), QStringLiteral("x"),
            QStringLiteral("Alasan pembatalan"), QStringLiteral("Batalkan WO"), true, true);
        // Three spaces: the dialog sees whitespace only and refuses it, as if the reason were
        // empty.
        QTest::keyClicks(fokus(), QStringLiteral("   "));
        QTest::keyClick(fokus(), Qt::Key_Return);
        QVERIFY(tampil(QStringLiteral("Alasan wajib diisi.")));
        // After the error the field is still there. The dialog stays open and keeps what was
        // typed.
        QVERIFY(cari(QStringLiteral("alasan-isian")));
        // This appends to the three spaces, giving "   salah input  ". The result is expected
        // trimmed at both ends, as "salah input".
        QTest::keyClicks(fokus(), QStringLiteral("salah input  "));
        QTest::keyClick(fokus(), Qt::Key_Return);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<QString>(QStringLiteral("salah input")));
    }

    void alasanBoleh()
    {
        // Without the trailing flags, an empty reason is allowed. Sending at once gives an empty
        // QString, not std::nullopt.
        auto kosong = dialog_aksi_wo::tampilkanDialogAlasan(
            _jendela.get(), QStringLiteral("Tandai menunggu part"), QStringLiteral("x"),
            QStringLiteral("Part apa?"), QStringLiteral("Tandai"));
        klik(cari<Tbl>(QStringLiteral("alasan-kirim")));
        QCOMPARE(uji::tunggu(std::move(kosong)), std::optional<QString>(QString()));
        auto luar =
            dialog_aksi_wo::tampilkanDialogAlasan(_jendela.get(), QStringLiteral("T"), QStringLiteral("x"),
                                                  QStringLiteral("p"), QStringLiteral("Tandai"));
        QTest::keyClicks(fokus(), QStringLiteral("kampas"));
        // A click at (5, 5) on the top dialog route lands outside the box. It dismisses the
        // dialog, which yields std::nullopt even though "kampas" was typed.
        QTest::mouseClick(RuteDialog::teratas(_jendela.get()), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(uji::tunggu(std::move(luar)), std::optional<QString>());
    }

    void ubahTeks()
    {
        // With the flag true, letters are expected to be dropped. "58.2a40" comes back as
        // "58.240", keeping the dot and the digits.
        auto km = dialog_aksi_wo::tampilkanDialogUbahTeks(
            _jendela.get(), QString(), QStringLiteral("Ubah kilometer WO-1"), QStringLiteral("x"), true);
        QTest::keyClicks(fokus(), QStringLiteral("58.2a40"));
        QTest::keyClick(fokus(), Qt::Key_Return);
        QCOMPARE(uji::tunggu(std::move(km)), std::optional<QString>(QStringLiteral("58.240")));

        auto keluhan = dialog_aksi_wo::tampilkanDialogUbahTeks(_jendela.get(), QStringLiteral("Rem bunyi"),
                                                               QStringLiteral("Ubah keluhan WO-1"),
                                                               QStringLiteral("x"), false, 3);
        auto* isian = cari(QStringLiteral("ubah-teks-isian"));
        QCOMPARE(isian->height(), 72);
        // Ctrl+End moves to the end of the text. Return there adds a new line and does not submit,
        // which the check on selesai() confirms.
        QTest::keyClick(fokus(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(fokus(), Qt::Key_Return);
        // The trailing space of "dan getar " is expected to be trimmed. The inner line break is
        // kept.
        QTest::keyClicks(fokus(), QStringLiteral("dan getar "));
        QVERIFY(!RuteDialog::teratas(_jendela.get())->selesai());
        // The save button is found by its label because the test looks it up by no object name.
        // Every visible button labelled Simpan would be clicked.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<Tbl*>(w);
                t && t->isVisible() && t->param().label == QLatin1String("Simpan"))
                klik(t);
        QCOMPARE(uji::tunggu(std::move(keluhan)),
                 std::optional<QString>(QStringLiteral("Rem bunyi\ndan getar")));
    }

    void diskonBaris()
    {
        // The line is worth 15000 and has no discount yet (no type, value 0). For that case the
        // remove button is missing and the empty-means-none hint shows.
        auto baru = dialog_diskon_baris::tampilkanDialogDiskonBaris(_jendela.get(), QStringLiteral("Servis"),
                                                                    15000, std::nullopt, 0);
        QVERIFY(!cari(QStringLiteral("diskon-baris-hapus")));
        QVERIFY(tampil(QStringLiteral("Kosong / 0 = tanpa diskon.")));
        // The comma is the decimal mark. 2.5% of 15000 is 375, leaving 14625, shown with dot
        // thousands separators.
        QTest::keyClicks(fokus(), QStringLiteral("2,5"));
        QVERIFY(tampil(QStringLiteral("Potongan Rp 375 → baris menjadi Rp 14.625")));
        QTest::keyClick(fokus(), Qt::Key_Return);
        QCOMPARE(uji::tunggu(std::move(baru)),
                 (std::optional<diskon_baris::Diskon>({2.5, QStringLiteral("persen")})));

        // A fraction that was there keeps its comma through an edit.
        auto ada = dialog_diskon_baris::tampilkanDialogDiskonBaris(_jendela.get(), QStringLiteral("Servis"),
                                                                   15000, QStringLiteral("persen"), 2.5);
        QCOMPARE(qobject_cast<QLineEdit*>(fokus())->text(), QStringLiteral("2,5"));
        QTest::keyClick(fokus(), Qt::Key_0);
        QTest::keyClick(fokus(), Qt::Key_Backspace);
        klik(cari(QStringLiteral("diskon-baris-terapkan")));
        QCOMPARE(uji::tunggu(std::move(ada)),
                 (std::optional<diskon_baris::Diskon>({2.5, QStringLiteral("persen")})));

        auto rp = dialog_diskon_baris::tampilkanDialogDiskonBaris(_jendela.get(), QStringLiteral("Servis"),
                                                                  15000, QStringLiteral("nominal"), 5000);
        // Appending 1 to the shown amount takes it past the line's 15000. Return is then refused
        // with the message naming that limit.
        QTest::keyClick(fokus(), Qt::Key_1);
        // The height is read before the error appears, so the next comparison proves the message
        // used space already reserved.
        const int tinggi = tinggiTertata(kotak());
        QTest::keyClick(fokus(), Qt::Key_Return);
        QVERIFY(tampil(QStringLiteral("Diskon tidak boleh melebihi nilai baris (Rp 15.000).")));
        // The error takes the room kept for it: the dialog keeps its height.
        QCOMPARE(tinggiTertata(kotak()), tinggi);
        klik(cari(QStringLiteral("diskon-baris-hapus")));
        // Removing the discount yields value 0 with no type, not std::nullopt. std::nullopt would
        // mean the dialog was dismissed.
        QCOMPARE(uji::tunggu(std::move(rp)), (std::optional<diskon_baris::Diskon>({0, std::nullopt})));
    }

    void editorItem()
    {
        // true is the discount right, as editorDiskonDanBatal shows by passing false. Save starts
        // without a press handler, so nothing can be saved until a line changes.
        auto tugas = dialog_ubah_item::tampilkanDialogUbahItem(_jendela.get(), woContoh(), true, false);
        auto* simpan = cari<Tbl>(QStringLiteral("item-simpan"));
        QVERIFY(simpan && !simpan->param().saatTekan);
        // The done service line at 2: minus and typing 1 keep 2, plus gives 2,1; no remove mark.
        auto* stepper = cari<StepperQtyKetik>(QStringLiteral("1-101-true-2"));
        QVERIFY(stepper);
        // 8 px from the left edge hits the minus control. The line is done at 2, so its qty stays
        // 2.
        klikDi(stepper, QPoint(8, stepper->height() / 2));
        QCOMPARE(stepper->editor()->text(), QStringLiteral("2"));
        QTest::mouseClick(stepper->editor(), Qt::LeftButton);
        // Ctrl+A selects all, so typing 1 replaces the text instead of appending. Return then
        // tries to set 1 on the done line.
        QTest::keyClick(stepper->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(stepper->editor(), QStringLiteral("1"));
        QTest::keyClick(stepper->editor(), Qt::Key_Return);
        // QTRY is used because the text may only snap back to 2 after events are processed.
        QTRY_COMPARE(stepper->editor()->text(), QStringLiteral("2"));
        // The right edge is plus: 2 becomes 2.1. The stepper's name now ends in 2.1, so it must be
        // looked up again.
        klikDi(stepper, QPoint(stepper->width() - 8, stepper->height() / 2));
        stepper = cari<StepperQtyKetik>(QStringLiteral("1-101-true-2.1"));
        QVERIFY(stepper);
        QCOMPARE(stepper->editor()->text(), QStringLiteral("2,1"));
        // Only the part line has a visible remove mark. The done service line shows none, so the
        // count is exactly 1.
        const QList<QWidget*> tanda =
            _jendela.get()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^hapus-")));
        QCOMPARE(std::count_if(tanda.begin(), tanda.end(), [](QWidget* w) { return w->isVisible(); }), 1);

        // A part typed with a decimal mark is refused with the range message.
        auto* part = cari<StepperQtyKetik>(QStringLiteral("2-1-false-1"));
        QTest::mouseClick(part->editor(), Qt::LeftButton);
        QTest::keyClick(part->editor(), Qt::Key_A, Qt::ControlModifier);
        // "1,5" on a part line is refused with pesanQtyPart, and the editor reverts to 1. Parts
        // take whole numbers only.
        QTest::keyClicks(part->editor(), QStringLiteral("1,5"));
        QTest::keyClick(part->editor(), Qt::Key_Return);
        QTRY_VERIFY(tampil(QString::fromUtf8(ubah_item::pesanQtyPart)));
        QCOMPARE(part->editor()->text(), QStringLiteral("1"));

        // The catalog part already on the work order gets one more.
        auto* cariItem = cari<KotakIsian>(QStringLiteral("cari-item"));
        QTest::mouseClick(cariItem->editor(), Qt::LeftButton);
        // Picking the first result for a catalog part already on the order raises that line from 1
        // to 2 (name 2-1-false-2). No second line is added, and the search field is emptied.
        QTest::keyClicks(cariItem->editor(), QStringLiteral("Oli AHM"));
        QTRY_VERIFY(cari(QStringLiteral("hasil-0")));
        QTest::keyClick(cariItem->editor(), Qt::Key_Down);
        QTest::keyClick(cariItem->editor(), Qt::Key_Return);
        QTRY_VERIFY(cari(QStringLiteral("2-1-false-2")));
        QCOMPARE(cariItem->teks(), QString());

        // A lost answer keeps the dialog open with every change and says
        // the lines may be stored; saving again asks first.
        putuskan("PUT", "/work-orders/1/items");
        simpan = cari<Tbl>(QStringLiteral("item-simpan"));
        klik(simpan);
        QTRY_VERIFY(tampil(QStringLiteral("Item WO-2412-0031 mungkin sudah tersimpan: koneksi terputus sebelum server "
                                          "menjawab. Periksa dulu sebelum mengirim lagi agar tidak ganda.")));
        QVERIFY(cari(QStringLiteral("2-1-false-2")));
        // The script and log are cleared, so the retry goes through and the log's last entry is
        // that retry. Save must be enabled again (mati false) before it is clicked.
        server->bersihkanSkrip();
        server->bersihkanLog();
        QTRY_VERIFY(cari<Tbl>(QStringLiteral("item-simpan")) && !cari<Tbl>(QStringLiteral("item-simpan"))->param().mati);
        klik(cari<Tbl>(QStringLiteral("item-simpan")));
        // After a lost answer, saving again first shows a confirmation, so the lines are not sent
        // twice by accident.
        QTRY_VERIFY(cari(QStringLiteral("tombol-konfirmasi")));
        klik(cari<Tbl>(QStringLiteral("tombol-konfirmasi")));
        QCOMPARE(uji::tunggu(std::move(tugas)), true);
        // The body lists each line by type and catalog id (101 and 1, not line ids 1 and 2), with
        // jasa qty 2.1 and part qty 2.
        QCOMPARE(server->log().last().json(), Json::parse(R"({"lines":[
            {"type":"jasa","id":101,"qty":2.1},{"type":"part","id":1,"qty":2}]})"));
        // A fresh load from the sample service confirms the 2.1 was stored, not only sent.
        const WoRuvo sesudah = uji::tunggu(wo_api::muatDetailWo(1));
        QCOMPARE(sesudah.item.size(), 2);
        QCOMPARE(sesudah.pekerjaan()[0].qty, 2.1);
    }

    // The line list shows every line up to 280 px, then scrolls.
    void editorDaftarTumbuh_data()
    {
        // The row counts cover the limit from both sides: 2 and 6 rows fit under the 280 px cap,
        // while 14 rows exceed it and must scroll.
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<bool>("gulir");
        QTest::newRow("dua") << 2 << false;
        QTest::newRow("enam") << 6 << false;
        QTest::newRow("empat belas") << 14 << true;
    }
    void editorDaftarTumbuh()
    {
        QFETCH(int, jumlah);
        QFETCH(bool, gulir);
        auto tugas =
            dialog_ubah_item::tampilkanDialogUbahItem(_jendela.get(), woDenganBaris(jumlah), true, false);
        auto* daftar = cari<QScrollArea>(QStringLiteral("daftar-item"));
        QVERIFY(daftar);
        // Called before any height is read, as in the other height checks. Its result is not
        // needed here.
        tinggiTertata(kotak());
        const int isi = daftar->widget()->height();
        if (gulir) {
            QCOMPARE(daftar->height(), 280);
            QVERIFY(daftar->verticalScrollBar()->maximum() > 0);
        } else {
            // Below the cap, the scroll area is exactly as tall as its contents and cannot scroll.
            // Each row takes at least 28 px, so 6 rows need at least 168.
            QCOMPARE(daftar->height(), isi);
            QCOMPARE(daftar->verticalScrollBar()->maximum(), 0);
            QVERIFY(isi >= jumlah * 28);
        }
        klik(cari(QStringLiteral("item-batal")));
        // Cancelling resolves the editor's result as false.
        QCOMPARE(uji::tunggu(std::move(tugas)), false);
    }

    // The first error in the item editor takes the room kept for it: the
    // dialog keeps its height.
    void editorTinggiTetapSaatGalat()
    {
        auto tugas = dialog_ubah_item::tampilkanDialogUbahItem(_jendela.get(), woContoh(), true, false);
        auto* part = cari<StepperQtyKetik>(QStringLiteral("2-1-false-1"));
        QVERIFY(part);
        // The height is taken before the first error, and must be the same after it appears.
        const int tinggi = tinggiTertata(kotak());
        QTest::mouseClick(part->editor(), Qt::LeftButton);
        QTest::keyClick(part->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(part->editor(), QStringLiteral("1,5"));
        QTest::keyClick(part->editor(), Qt::Key_Return);
        QTRY_VERIFY(tampil(QString::fromUtf8(ubah_item::pesanQtyPart)));
        QCOMPARE(tinggiTertata(kotak()), tinggi);
        klik(cari(QStringLiteral("item-batal")));
        QCOMPARE(uji::tunggu(std::move(tugas)), false);
    }

    // The mechanic picker: dot and name at the row's left, the note at its right.
    void pemilihMekanik()
    {
        // Joko has a note ("2 WO aktif") and Rudi has none. Only Joko's row is checked for layout.
        const QList<MekanikRuvo> daftar{
            {1, QStringLiteral("Joko"), QStringLiteral("busy"), QStringLiteral("2 WO aktif")},
            {2, QStringLiteral("Rudi"), QStringLiteral("free"), {}}};
        auto tugas =
            dialog_aksi_wo::tampilkanDialogMekanik(_jendela.get(), daftar, QStringLiteral("Tugaskan ke siapa?"));
        QWidget* joko = cari(QStringLiteral("mekanik:Joko"));
        QVERIFY(joko);
        tinggiTertata(kotak());
        Teks* nama = nullptr;
        Teks* catatan = nullptr;
        // Every Teks under Joko's row other than the name is taken as the note. If there were
        // several, the last one found would win.
        for (Teks* t : joko->findChildren<Teks*>())
            (t->teks() == QStringLiteral("Joko") ? nama : catatan) = t;
        QVERIFY(nama && catatan);
        QCOMPARE(catatan->teks(), QStringLiteral("2 WO aktif"));
        // 10 of padding, the 8 px dot, 8 of spacing.
        QCOMPARE(nama->mapTo(joko, QPoint(0, 0)).x(), 26);
        // The note's right edge sits 10 px inside the row, matching the left padding.
        QCOMPARE(catatan->mapTo(joko, QPoint(catatan->width(), 0)).x(), joko->width() - 10);
        QTest::mouseClick(joko, Qt::LeftButton, {}, joko->rect().center());
        const std::optional<MekanikRuvo> pilihan = uji::tunggu(std::move(tugas));
        QVERIFY(pilihan);
        QCOMPARE(pilihan->nama, QStringLiteral("Joko"));
    }

    // "+ Item manual" in both item editors: the cashier's manual-item dialog
    // adds a line without a catalog item, noted as such, sent with its typed
    // name, price and cost or commission; a cancelled dialog adds nothing.
    void itemManual_data()
    {
        QTest::addColumn<bool>("estimasi");
        QTest::addColumn<bool>("jasa");
        // jumlah is the qty typed in the manual dialog. An empty value makes the test press Escape
        // instead of filling the form.
        QTest::addColumn<QString>("jumlah"); // empty: the manual dialog is cancelled
        QTest::addColumn<QString>("catatan");
        QTest::addColumn<QByteArray>("jalur");
        QTest::addColumn<QString>("baris"); // the new line as sent
        QTest::newRow("wo: part dengan harga beli")
            << false << false << "3" << "Item manual · Baru" << QByteArray("/work-orders/1/items")
            << R"({"manual":true,"name":"Sekrup custom","price":7500,"cost":5000,"type":"part","qty":3})";
        QTest::newRow("estimasi: jasa dengan komisi")
            << true << true << "1,5" << "Item manual · Baru · harga ketikan" << QByteArray("/estimates/912/items")
            << R"({"manual":true,"name":"Las knalpot","price":15000,"commission":2000,"commission_type":"nominal","type":"jasa","qty":1.5})";
        QTest::newRow("wo: dibatalkan") << false << true << "" << "" << QByteArray() << "";
        QTest::newRow("estimasi: dibatalkan") << true << false << "" << "" << QByteArray() << "";
    }
    void itemManual()
    {
        QFETCH(bool, estimasi);
        QFETCH(bool, jasa);
        QFETCH(QString, jumlah);
        QFETCH(QString, catatan);
        QFETCH(QByteArray, jalur);
        QFETCH(QString, baris);
        // The estimate 912 has one jasa line. Its editor saves to /estimates/912/items, as the
        // data row expects.
        const EstimasiRuvo est = EstimasiRuvo::dariJson(Json::parse(R"({"id":912,"code":"EST-2411-0012",
            "status":"pending","vehicle":{"plate":"B 3456 KJT","brand":"Honda","model":"Vario 125","kind":"motor"},
            "items":[{"id":1,"catalog_id":101,"type":"jasa","name":"Servis Ringan Motor","price":60000,"qty":1}]})"));
        // The WO editor is opened with the discount right off and the last flag on. That is how
        // this test reaches the wo-tambah-manual button.
        auto tugas = estimasi ? dialog_ubah_item_estimasi::tampilkanDialogUbahItemEstimasi(_jendela.get(), est, true)
                              : dialog_ubah_item::tampilkanDialogUbahItem(_jendela.get(), woContoh(), false, true);
        // Counts only visible widgets named baris- followed by digits. This is the number of item
        // lines on screen.
        const auto jumlahBaris = [&] {
            const QList<QWidget*> semua =
                _jendela.get()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^baris-\\d+$")));
            return std::count_if(semua.begin(), semua.end(), [](QWidget* x) { return x->isVisible(); });
        };
        const auto sebelum = jumlahBaris();
        auto* tombol = cari<Tbl>(QStringLiteral("wo-tambah-manual"));
        QVERIFY(tombol && tombol->param().saatTekan);
        klik(tombol);
        QWidget* d = nullptr;
        // The manual dialog must both exist and hold focus before keys are sent, or Escape and
        // typing would go to the editor.
        QTRY_VERIFY((d = cari(QStringLiteral("dialogItemManual"))) && d->isAncestorOf(fokus()));
        if (jumlah.isEmpty()) {
            // Escape closes only the manual dialog. The editor must stay with the same line count
            // and save still without a handler.
            QTest::keyClick(fokus(), Qt::Key_Escape);
            QTRY_VERIFY(!cari(QStringLiteral("dialogItemManual")));
            // Only the manual dialog closed: the editor is still there, unchanged.
            QVERIFY(cari(QStringLiteral("item-batal")));
            QCOMPARE(jumlahBaris(), sebelum);
            QVERIFY(!cari<Tbl>(QStringLiteral("item-simpan"))->param().saatTekan);
            klik(cari(QStringLiteral("item-batal")));
            QCOMPARE(uji::tunggu(std::move(tugas)), false);
            return;
        }
        // A failed QVERIFY2 inside this lambda returns only from the lambda. The test goes on and
        // fails later on the request body.
        const auto isi = [&](const char* nama, const QString& teks) {
            auto* i = d->findChild<Isian*>(QLatin1String(nama));
            QVERIFY2(i && i->isVisible(), nama);
            i->fokuskan();
            QTest::keyClick(fokus(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(fokus(), teks);
        };
        // Jasa rows keep the type segment as the dialog opens it. Part rows click its second
        // segment once it has a width, so the click lands on a laid-out control.
        if (!jasa) {
            QWidget* part = d->findChild<SegmenDasar*>(QStringLiteral("manualJenis"))->segmen().at(1);
            QTRY_VERIFY(part->width() > 0);
            klik(part);
        }
        isi("manualNama", jasa ? QStringLiteral("Las knalpot") : QStringLiteral("Sekrup custom"));
        isi("manualHarga", jasa ? QStringLiteral("15.000") : QStringLiteral("7.500"));
        isi("manualJumlah", jumlah);
        // The last field differs by type: commission for jasa, cost for part.
        isi(jasa ? "manualKomisi" : "manualModal", jasa ? QStringLiteral("2.000") : QStringLiteral("5.000"));
        QTest::keyClick(fokus(), Qt::Key_Return);
        QTRY_VERIFY(!cari(QStringLiteral("dialogItemManual")));
        // The new line is shown with its manual note. The estimate row also says its price was
        // typed.
        QTRY_VERIFY(tampil(catatan));
        QCOMPARE(jumlahBaris(), sebelum + 1);

        // The log is cleared so last() is this save's PUT. Only the last line is compared, as the
        // new one is appended after the existing lines.
        server->bersihkanLog();
        klik(cari<Tbl>(QStringLiteral("item-simpan")));
        QCOMPARE(uji::tunggu(std::move(tugas)), true);
        QCOMPARE(server->log().last().method, QByteArray("PUT"));
        QCOMPARE(server->log().last().jalur, jalur);
        const Json lines = server->log().last().json()["lines"];
        QCOMPARE(lines.back(), Json::parse(baris.toStdString()));
    }

    void editorDiskonDanBatal()
    {
        auto tugas = dialog_ubah_item::tampilkanDialogUbahItem(_jendela.get(), woContoh(), true, false);
        // The cell is named after the part line's id and done flag. Clicking it opens the
        // line-discount dialog, where 10 is typed as a percent.
        QVERIFY(cari(QStringLiteral("diskon-2-false")));
        klik(cari(QStringLiteral("diskon-2-false")));
        QTest::keyClicks(fokus(), QStringLiteral("10"));
        QTest::keyClick(fokus(), Qt::Key_Return);
        const auto teksDiskon = [] {
            auto* t = cari<TautanKecil>(QStringLiteral("diskon-2-false"));
            return t ? t->teks() : QString();
        };
        QTRY_COMPARE(teksDiskon(), QStringLiteral("10%"));
        // 10% off the 58000 part leaves 52200, shown as "52.200".
        QVERIFY(tampil(QStringLiteral("52.200")));
        // Esc gives no save and sends nothing.
        server->bersihkanLog();
        // Escape cancels the editor: the result is false and no request reaches the log.
        QTest::keyClick(cari(QStringLiteral("item-batal")), Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(tugas)), false);
        QVERIFY(server->log().isEmpty());
        // Without the discount right, a line without a discount shows no discount cell.
        auto tanpa = dialog_ubah_item::tampilkanDialogUbahItem(_jendela.get(), woContoh(), false, false);
        QVERIFY(!cari(QStringLiteral("diskon-2-false")));
        klik(cari(QStringLiteral("item-batal")));
        QCOMPARE(uji::tunggu(std::move(tanpa)), false);
    }
};

// Creates the application and runs every private slot as a test.
QTEST_MAIN(TstDialogWo)
#include "tst_dialog_wo.moc"
