// The top bar: the clock and the shift by window width, the menu strip's
// overflow at a table of widths, the overflow menu, and the user menu's
// entries and choices.
#include "screens/jendela/kontrol_jendela.h"
#include "screens/shell/bar_atas.h"
#include "screens/shell/menu_muat.h"
#include "screens/root/pelta_app.h"
#include "screens/shell/shell.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "theme/tema.h"
#include "utils/jam.h"
#include "utils/tata_bar.h"
#include "widgets/dialog/overlay.h"
#include "widgets/menu_munculan.h"
#include "widgets/ringkas.h"

#include "sampel_pengguna.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QTest>

namespace {

// Fixed moment returned as the clock source before every test, so the expected clock texts can be
// exact: the short form "14.05.09" and the full form "Sen, 03 Mar 2025  14.05.09" in the rows
// below both come from this value.
QDateTime kini() { return QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9)); }

// Clicks the row of an open pop-up menu with this label.
bool klikBaris(MenuMunculan* m, const QString& label)
{
    // The index into label() is also used to index baris(), so the two lists must run in the same
    // order. A null menu or an unknown label gives -1, and the caller's QVERIFY then fails instead
    // of crashing.
    const qsizetype i = m ? m->label().indexOf(label) : -1;
    if (i < 0)
        return false;
    // Clicks the centre of the row widget at that index.
    QTest::mouseClick(m->baris().at(i), Qt::LeftButton);
    return true;
}

} // namespace

// Each private slot is one test, and each slot ending in _data feeds rows to the slot of the same
// name. The clock source and any open pop-ups are reset around every test.
class TstBarAtas : public QObject {
    Q_OBJECT

    std::unique_ptr<Shell> buat(const PenggunaContoh& u, int lebar, std::optional<Menu> awal = std::nullopt)
    {
        // Builds a shell for the user on the given start menu, or the user's default menu from
        // PeltaApp::menuAwal, and shows it at the given width and 768 pixels high. The result can
        // be null, so every caller checks it.
        return uji::tampilkan(std::make_unique<Shell>(u, awal.value_or(PeltaApp::menuAwal(u))), {lebar, 768});
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Fonts are loaded once for the whole run, because text widths, and so the strip layout
        // checked below, depend on them.
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init() { jam::aturSumber(&kini); }
    void cleanup()
    {
        // An empty source is set after each test, since jamDanShift replaces the source partway
        // through.
        jam::aturSumber({});
        // Closes pop-ups until none is active, so a menu left open cannot catch the next test's
        // clicks.
        while (auto* w = QApplication::activePopupWidget())
            w->close();
    }

    // 1439 and 1440 bracket the width limit: below it only the time shows and no shift; from 1440
    // the full date and the shift show. The pengaturan rows show that this page hides the shift
    // even when the bar is wide.
    void jamDanShift_data()
    {
        QTest::addColumn<int>("lebar");
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("jam");
        QTest::addColumn<QString>("shift");
        const QString penuh = QStringLiteral("Sen, 03 Mar 2025  14.05.09");
        const QString shift = QStringLiteral("Shift Pagi · 08:00–16:00");
        QTest::newRow("1439") << 1439 << int(Menu::kasir) << "14.05.09" << "";
        QTest::newRow("1440") << 1440 << int(Menu::kasir) << penuh << shift;
        QTest::newRow("1440 pengaturan") << 1440 << int(Menu::pengaturan) << penuh << "";
        QTest::newRow("1920") << 1920 << int(Menu::kasir) << penuh << shift;
        QTest::newRow("1366 pengaturan") << 1366 << int(Menu::pengaturan) << "14.05.09" << "";
    }
    void jamDanShift()
    {
        QFETCH(int, lebar);
        QFETCH(int, menu);
        QFETCH(QString, jam);
        QFETCH(QString, shift);
        // The menu column is stored as an int, so it is turned back into a Menu here.
        auto s = buat(uji::kasir(), lebar, Menu(Menu::Nilai(menu)));
        QVERIFY(s);
        QCOMPARE(s->barAtas()->teksJam(), jam);
        QCOMPARE(s->barAtas()->teksShift(), shift);
        // The clock follows the time at every tick.
        jam::aturSumber([] { return kini().addSecs(1); });
        s->barAtas()->detak();
        QVERIFY(s->barAtas()->teksJam().endsWith(QStringLiteral("14.05.10")));
    }

    // The same shell is resized and switched between pages, so the shift text must follow width
    // and page changes without being rebuilt.
    void shiftMengikutiLebarDanHalaman()
    {
        auto s = buat(uji::kasir(), 1439);
        QVERIFY(s);
        QCOMPARE(s->barAtas()->teksShift(), QString());
        s->resize(1440, 768);
        // QTRY waits because the relayout after a resize may be handled later.
        QTRY_COMPARE(s->barAtas()->teksJam(), QStringLiteral("Sen, 03 Mar 2025  14.05.09"));
        QVERIFY(!s->barAtas()->teksShift().isEmpty());
        s->buka(Menu::pengaturan);
        QCOMPARE(s->barAtas()->teksShift(), QString());
        s->buka(Menu::kasir);
        QVERIFY(!s->barAtas()->teksShift().isEmpty());
        // A shift named with the word already is not prefixed again.
        PenggunaContoh u = uji::kasir();
        // The sample's own shift name gives "Shift Pagi · …"; here the name already starts with
        // "Shift", and the expected text does not repeat the word.
        u.shift->nama = QStringLiteral("Shift Malam");
        auto t = buat(u, 1440);
        QVERIFY(t);
        QCOMPARE(t->barAtas()->teksShift(), QStringLiteral("Shift Malam · 08:00–16:00"));
    }

    // Widths from 600 to 2560, so the rows exercise both branches below: some items in the
    // overflow, or none.
    void stripLimpahan_data()
    {
        QTest::addColumn<int>("lebar");
        for (int w : {600, 800, 1024, 1280, 1366, 1440, 1600, 1920, 2200, 2560})
            QTest::addRow("%d", w) << w;
    }
    void stripLimpahan()
    {
        QFETCH(int, lebar);
        // The check at 131 needs the owner's strip to hold every menu in Menu::semua().
        auto s = buat(uji::pemilik(), lebar, Menu::kasir);
        QVERIFY(s);
        MenuMuat* strip = s->barAtas()->strip();
        QList<double> w;
        for (Menu m : Menu::semua())
            w.append(ItemMenu::lebarTeks(m.label()));
        // The expected count is worked out separately from each label's text width, the width of a
        // "Lainnya" button and the strip's actual width. The strip must show exactly the number
        // that tata_bar::jumlahTampil gives.
        const int n = tata_bar::jumlahTampil(w, ItemMenu::lebarTeks(QStringLiteral("Lainnya")), strip->width());
        QCOMPARE(strip->tampil().size(), n);
        // Shown items followed by overflow items must rebuild the full list in order, so the
        // overflow is always a tail of the menu order.
        QCOMPARE(strip->tampil() + strip->lebihan(), Menu::semua());
        for (Menu m : Menu::semua())
            QCOMPARE(strip->item(m)->isVisible(), strip->tampil().contains(m));
        // Items sit side by side, the overflow button after them, and the
        // drag area fills the rest.
        int x = 0;
        // Shown items are laid out from x = 0 with no gaps; x ends at the right edge of the last
        // item.
        for (Menu m : strip->tampil()) {
            QCOMPARE(strip->item(m)->x(), x);
            x += strip->item(m)->width();
        }
        // The overflow button exists only when at least one item did not fit.
        if (n < Menu::semua().size()) {
            QVERIFY(strip->tombolLainnya());
            QCOMPARE(strip->tombolLainnya()->x(), x);
            // When the current menu, kasir, sits in the overflow, the button takes its label and
            // shows as selected; otherwise it reads "Lainnya" and is not selected.
            const bool kasirDiLuar = strip->lebihan().contains(Menu::kasir);
            QCOMPARE(strip->tombolLainnya()->label(), kasirDiLuar ? QStringLiteral("Kasir") : QStringLiteral("Lainnya"));
            QCOMPARE(strip->tombolLainnya()->terpilih(), kasirDiLuar);
            x += strip->tombolLainnya()->width();
            // The button must still end inside the strip.
            QVERIFY(x <= strip->width());
        } else {
            QVERIFY(!strip->tombolLainnya());
        }
        // The drag area starts where the items, or the button, end and runs to the strip's right
        // edge.
        QCOMPARE(strip->areaSeret()->x(), x);
        QCOMPARE(strip->areaSeret()->x() + strip->areaSeret()->width(), strip->width());
    }

    void stripBatasTepat()
    {
        // Just wide enough for all items, then one pixel less.
        auto s = buat(uji::pemilik(), 1366, Menu::kasir);
        QVERIFY(s);
        MenuMuat* strip = s->barAtas()->strip();
        double jumlah = 0;
        for (Menu m : Menu::semua())
            jumlah += ItemMenu::lebarTeks(m.label());
        // The part of the shell's width that is not the strip, so shell width = luar + the strip
        // width wanted.
        const int luar = s->width() - strip->width();
        // The smallest whole-pixel strip width that holds every label plus tata_bar::sisaStrip.
        // For example, labels adding up to 900.4 give ceil(900.4 + sisaStrip).
        s->resize(luar + int(std::ceil(jumlah + tata_bar::sisaStrip)), 768);
        QTRY_VERIFY(strip->lebihan().isEmpty());
        // One pixel less pushes at least one item out, and the overflow takes from the end of the
        // order, so pengaturan goes first.
        s->resize(s->width() - 1, 768);
        QTRY_VERIFY(!strip->lebihan().isEmpty());
        QCOMPARE(strip->lebihan().constLast(), Menu::pengaturan);
        // Narrower than the overflow button plus the first item: all overflow.
        s->resize(luar + 40, 768);
        QTRY_VERIFY(strip->tampil().isEmpty());
        QCOMPARE(strip->lebihan(), Menu::semua());
    }

    void areaKosongStripMembesarkan()
    {
        auto s = buat(uji::kasir(), 1366);
        QVERIFY(s);
        QWidget* area = s->barAtas()->strip()->areaSeret();
        // The area must be wide enough that a click at its middle lands on the area itself.
        QVERIFY(area->width() > 100);
        QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(area->width() / 2, 10));
        QTRY_VERIFY(s->isMaximized());
        // The window controls must show the maximized state too, not just the window.
        QTRY_VERIFY(s->barAtas()->kontrolJendela()->maksimal());
        // A second double-click restores the window, so the area toggles the state.
        QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(area->width() / 2, 10));
        QTRY_VERIFY(!s->isMaximized());
    }

    void lainnyaMembukaEntriTersembunyi()
    {
        // At 1024 pixels, kas & bank is among the hidden entries.
        auto s = buat(uji::pemilik(), 1024, Menu::kasir);
        QVERIFY(s);
        MenuMuat* strip = s->barAtas()->strip();
        QVERIFY(strip->lebihan().contains(Menu::kasBank));
        QTest::mouseClick(strip->tombolLainnya(), Qt::LeftButton);
        QVERIFY(strip->munculan());
        // The pop-up is 180 pixels wide and opens under the button's bottom-left corner, in global
        // coordinates.
        QCOMPARE(strip->munculan()->width(), 180);
        QCOMPARE(strip->munculan()->pos(), strip->tombolLainnya()->mapToGlobal(QPoint(0, strip->tombolLainnya()->height())));
        QStringList harap;
        for (Menu m : strip->lebihan())
            harap.append(m.label());
        // Pop-up rows follow the overflow order.
        QCOMPARE(strip->munculan()->label(), harap);
        QVERIFY(klikBaris(strip->munculan(), QStringLiteral("Kas & Bank")));
        QTRY_COMPARE(s->menu(), Menu::kasBank);
        // The current entry hidden in the overflow names the button, selected.
        QCOMPARE(strip->tombolLainnya()->label(), QStringLiteral("Kas & Bank"));
        QVERIFY(strip->tombolLainnya()->terpilih());
        // Keyboard: Down, Enter chooses the first row; Esc closes without a choice.
        QTest::mouseClick(strip->tombolLainnya(), Qt::LeftButton);
        QTRY_VERIFY(strip->munculan());
        QTest::keyClick(strip->munculan(), Qt::Key_Escape);
        QTRY_VERIFY(!strip->munculan());
        // Escape leaves the current menu unchanged.
        QCOMPARE(s->menu(), Menu::kasBank);
        QTest::mouseClick(strip->tombolLainnya(), Qt::LeftButton);
        QTRY_VERIFY(strip->munculan());
        // The expected choice is read before the keys are sent.
        const Menu pertama = strip->lebihan().constFirst();
        QTest::keyClick(strip->munculan(), Qt::Key_Down);
        QTest::keyClick(strip->munculan(), Qt::Key_Return);
        QTRY_COMPARE(s->menu(), pertama);
    }

    // The first two rows carry no label; row 0 is the header, which the test below clicks. The
    // shift entries depend on permissions: a cashier with only kasir.create still gets close-shift
    // but no history, tutup-shift.read gives only history, and the owner gets neither. Theme,
    // pending sends and logout appear in every row.
    void menuPengguna_data()
    {
        QTest::addColumn<PenggunaContoh>("u");
        QTest::addColumn<QStringList>("label");
        const QString tutup = QStringLiteral("Tutup shift…");
        const QString riwayat = QStringLiteral("Riwayat shift…");
        const QString tema = QStringLiteral("Tema warna…");
        const QString kiriman = QStringLiteral("Kiriman belum jelas…");
        const QString keluar = QStringLiteral("Keluar / ganti pengguna");
        QTest::newRow("kasir penuh") << uji::kasir() << QStringList{"", "", tutup, riwayat, tema, kiriman, keluar};
        QTest::newRow("kasir tanpa tutup-shift")
            << uji::pengguna(QStringLiteral("Kasir"), {QStringLiteral("kasir.create")})
            << QStringList{"", "", tutup, tema, kiriman, keluar};
        QTest::newRow("hanya baca shift")
            << uji::pengguna(QStringLiteral("Admin"), {QStringLiteral("tutup-shift.read")})
            << QStringList{"", "", riwayat, tema, kiriman, keluar};
        QTest::newRow("pemilik") << uji::pemilik() << QStringList{"", "", tema, kiriman, keluar};
    }
    void menuPengguna()
    {
        QFETCH(PenggunaContoh, u);
        QFETCH(QStringList, label);
        auto s = buat(u, 1366);
        QVERIFY(s);
        BarAtas* bar = s->barAtas();
        QTest::mouseClick(bar->chip(), Qt::LeftButton);
        MenuMunculan* m = bar->menuPengguna();
        QVERIFY(m);
        QCOMPARE(m->label(), label);
        // The user menu is 200 pixels wide and opens under the chip.
        QCOMPARE(m->width(), 200);
        QCOMPARE(m->pos(), bar->chip()->mapToGlobal(QPoint(0, bar->chip()->height())));
        // The header cannot be chosen.
        QTest::mouseClick(m->baris().at(0), Qt::LeftButton);
        QVERIFY(m->isVisible());
    }

    // The chip and the user menu name the user as the profile gives it: the
    // owner's profile (no employee record) gives no name, and the role
    // stands once; an employee without a name shows the login name.
    void namaTampil_data()
    {
        // Raw profile JSON, either dumped from the sample user data or written by hand, so each
        // row goes through the same parser the app uses.
        QTest::addColumn<QByteArray>("profil");
        QTest::addColumn<QStringList>("chip");
        QTest::addColumn<QString>("kepala");
        fake::DataPengguna d;
        QTest::newRow("pemilik") << QByteArray::fromStdString(
                                        d.cari(QStringLiteral("pemilik"))->profil().dump())
                                 << QStringList{QStringLiteral("Pemilik")} << QStringLiteral("Pemilik");
        QTest::newRow("tanpa nama")
            << QByteArray(
                   R"({"employee":{"id":5,"username":"dewi"},"role":{"name":"Mekanik"},"permissions":["wo.read"]})")
            << QStringList{QStringLiteral("Mekanik: "), QStringLiteral("dewi")} << QStringLiteral("dewi");
        QTest::newRow("bernama") << QByteArray::fromStdString(
                                        d.cari(QStringLiteral("kasir"))->profil().dump())
                                 << QStringList{QStringLiteral("Kasir: "), QStringLiteral("Rina L.")}
                                 << QStringLiteral("Rina Lestari");
    }
    void namaTampil()
    {
        QFETCH(QByteArray, profil);
        QFETCH(QStringList, chip);
        QFETCH(QString, kepala);
        const PenggunaContoh u = PenggunaContoh::dariProfil(Json::parse(profil.toStdString()));
        auto s = buat(u, 1366);
        QVERIFY(s);
        BarAtas* bar = s->barAtas();
        QStringList teks;
        // Collects the chip's text pieces in child order. A named employee gives a role prefix
        // plus a short name, such as "Kasir: " and "Rina L.", while the owner gives only the role.
        for (const Teks* t : bar->chip()->findChildren<Teks*>())
            teks << t->teks();
        QCOMPARE(teks, chip);
        QTest::mouseClick(bar->chip(), Qt::LeftButton);
        MenuMunculan* m = bar->menuPengguna();
        QVERIFY(m);
        // The header's first text is the full name, or the login name when there is none.
        QCOMPARE(m->baris().at(0)->findChildren<Teks*>().value(0)->teks(), kepala);
    }

    void kepalaMenuPengguna()
    {
        PenggunaContoh u = uji::kasir();
        // The branch name shows up in the header's second line, after the role.
        u.namaCabang = QStringLiteral("Cabang Depok");
        auto s = buat(u, 1366);
        QVERIFY(s);
        QTest::mouseClick(s->barAtas()->chip(), Qt::LeftButton);
        MenuMunculan* m = s->barAtas()->menuPengguna();
        QVERIFY(m);
        QStringList teks;
        for (auto* t : m->baris().at(0)->findChildren<Teks*>())
            teks.append(t->teks());
        QCOMPARE(teks, (QStringList{QStringLiteral("Rina Lestari"), QStringLiteral("Kasir · Cabang Depok"),
                           QStringLiteral("Shift Pagi · 08:00–16:00")}));
    }

    void dialogDariMenuPengguna()
    {
        auto s = buat(uji::kasir(), 1366);
        QVERIFY(s);
        BarAtas* bar = s->barAtas();
        // An active user is set so the check at 343 can prove that closing the dialog did not log
        // them out.
        layanan::penggunaAktif().atur(uji::kasir());

        // The theme dialog applies a choice at once.
        QTest::mouseClick(bar->chip(), Qt::LeftButton);
        QVERIFY(klikBaris(bar->menuPengguna(), QStringLiteral("Tema warna…")));
        QTRY_VERIFY(RuteDialog::teratas(s.get()));
        // The blue theme option is found by object name inside the topmost dialog.
        auto* biru = RuteDialog::teratas(s.get())->findChild<QWidget*>(QStringLiteral("tema-biru"));
        QVERIFY(biru);
        QTest::mouseClick(biru, Qt::LeftButton);
        QTRY_COMPARE(Tema::pilihan().nilai(), PilihanTema::biru);
        QTest::keyClick(RuteDialog::teratas(s.get())->isi(), Qt::Key_Escape);
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));

        // Closing the close-shift dialog without closing the session keeps
        // the user logged in; a click outside does not dismiss it.
        QTest::mouseClick(bar->chip(), Qt::LeftButton);
        QVERIFY(klikBaris(bar->menuPengguna(), QStringLiteral("Tutup shift…")));
        QTRY_VERIFY(RuteDialog::teratas(s.get()));
        RuteDialog* rute = RuteDialog::teratas(s.get());
        // A click at (5, 5) on the dialog overlay, outside its content.
        QTest::mouseClick(rute, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(RuteDialog::teratas(s.get()));
        QTest::keyClick(rute->isi(), Qt::Key_Escape);
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
        QVERIFY(layanan::penggunaAktif().nilai());

        QTest::mouseClick(bar->chip(), Qt::LeftButton);
        QVERIFY(klikBaris(bar->menuPengguna(), QStringLiteral("Riwayat shift…")));
        QTRY_VERIFY(RuteDialog::teratas(s.get()));
        // The same outside click does close the history dialog, unlike the close-shift one.
        QTest::mouseClick(RuteDialog::teratas(s.get()), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
        // Clears the active user so later tests do not inherit it.
        layanan::penggunaAktif().atur(std::nullopt);
    }

    void namaTokoMengikuti()
    {
        auto s = buat(uji::kasir(), 1366);
        QVERIFY(s);
        layanan::namaTokoAktif().atur(QStringLiteral("Bengkel Maju Jaya"));
        // The bar shows the store name in capitals.
        QCOMPARE(s->barAtas()->teksToko(), QStringLiteral("BENGKEL MAJU JAYA"));
        // The shared service value is changed again afterwards, because it outlives this shell.
        layanan::namaTokoAktif().atur(QStringLiteral("OVRA POS"));
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstBarAtas)
#include "tst_bar_atas.moc"
