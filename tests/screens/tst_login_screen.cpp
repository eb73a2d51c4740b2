// The login screen driven with keys against the sample service: saved
// accounts, the new-account form, wrong passwords and the cash-shift step.
#include "screens/jendela/area_seret_jendela.h"
#include "screens/jendela/kontrol_jendela.h"
#include "screens/login/baris_akun.h"
#include "screens/login/elemen_login.h"
#include "screens/login/kartu_akun.h"
#include "screens/login/kartu_pilih.h"
#include "screens/login/kartu_shift.h"
#include "screens/login/langkah_atas.h"
#include "screens/login/login_screen.h"
#include "screens/login/perbandingan_kas.h"
#include "screens/login/pesan_mengambang.h"
#include "screens/login/tautan_alih.h"
#include "screens/login/wadah_kartu.h"
#include "theme/tema.h"
#include "widgets/dialog/overlay.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "layar_uji.h"
#include "sampel_pengguna.h"
#include "sesi_uji.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// Wraps one LoginScreen that is shown as soon as it is built, plus helpers that read its status,
// its current card, the focused widget and the error text, and that send keys to whatever holds
// focus.
struct Layar {
    LoginScreen w;
    Layar()
    {
        uji::tampilkan(w);
    }
    const StatusLogin& s() const { return w.status(); }
    // The cast is redone on every call, so after the screen swaps cards this yields the new card,
    // or null when the current card is of another type. Tests use it both to check which card is
    // up and to reach that card's fields.
    template <typename K>
    K* kartu() const { return qobject_cast<K*>(w.kartu()); }
    QWidget* fokus() const { return QApplication::focusWidget(); }
    // Gives an empty string when the current card has no "teks-galat" Teks, so "no error shown"
    // and "error cleared" compare the same way.
    QString galat() const
    {
        auto* t = uji::cari<Teks>(w.kartu(), QStringLiteral("teks-galat"));
        return t ? t->teks() : QString();
    }
    // Keys go to whatever has focus at that moment, which is why callers first wait with QTRY for
    // focus to land on the intended editor before typing.
    void ketik(const QString& teks) { QTest::keyClicks(fokus(), teks); }
    // Falls back to the screen itself when nothing has focus, so keys such as Escape and Return
    // still reach the screen's own key handling.
    void tekan(Qt::Key k) { QTest::keyClick(fokus() ? fokus() : &w, k); }
};

// Gives null if the KotakIsian's editor is not a QLineEdit.
QLineEdit* editor(KotakIsian* k) { return qobject_cast<QLineEdit*>(k->editor()); }

} // namespace

// QtTest calls init and cleanup around every test function and every data row, so each case starts
// and ends its own sample session through sesi.
class TstLoginScreen : public QObject {
    Q_OBJECT
    uji::SesiUji sesi;

    // Logs in through the full form with keys only.
    void masukLewatForm(Layar& l, const QString& id, const QString& sandi)
    {
        // Waits for two things: the account form must be the current card, and its identity editor
        // must hold focus. Only then do the typed characters land in that field.
        QTRY_VERIFY(l.kartu<KartuAkun>() && l.fokus() == l.kartu<KartuAkun>()->isianIdentitas()->editor());
        l.ketik(id);
        l.tekan(Qt::Key_Return);
        // Return in the identity field moves focus to the password field. The wait is needed
        // because typing the password any earlier would send keys to the wrong editor.
        QTRY_COMPARE(l.fokus(), l.kartu<KartuAkun>()->isianSandi()->editor());
        l.ketik(sandi);
        // Returns without waiting for the login answer; callers poll the status with QTRY instead.
        l.tekan(Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { sesi.mulai(); }
    void cleanup() { sesi.selesai(); }

    // With no saved account, the screen opens straight on the new-account form, with focus in the
    // identity field.
    void tanpaAkunTersimpan()
    {
        Layar l;
        QCOMPARE(l.s().mode, ModeLogin::baru);
        auto* kartu = l.kartu<KartuAkun>();
        QVERIFY(kartu);
        QTRY_COMPARE(l.fokus(), kartu->isianIdentitas()->editor());
        // Nothing is saved, so there is no link back to the account list.
        QVERIFY(!l.w.findChild<QWidget*>(QStringLiteral("tautan-ke-daftar")));
        // the drag strip lies over the top of both panels, the window buttons at its end
        QVERIFY(qobject_cast<AreaSeretJendela*>(l.w.childAt(100, 10)));
        // The points at y 27 and y 28 pin the lower edge of the drag strip to within one pixel.
        QVERIFY(qobject_cast<AreaSeretJendela*>(l.w.childAt(1000, 27)));
        // The point near the right end falls on a window button, not on the drag strip.
        QVERIFY(qobject_cast<TombolJendela*>(l.w.childAt(1366 - 20, 14)));
        QVERIFY(!qobject_cast<AreaSeretJendela*>(l.w.childAt(100, 28)));
        // The top bar lists two steps: the account step, then opening the shift.
        QCOMPARE(l.w.langkahAtas()->label(), (QStringList{QStringLiteral("Masuk akun"), QStringLiteral("Buka shift")}));
        // Enter in the identity box goes on to the password; Enter there logs in
        l.tekan(Qt::Key_Return);
        QTRY_COMPARE(l.fokus(), kartu->isianSandi()->editor());
        l.tekan(Qt::Key_Return);
        // Both fields are empty, so the error appears.
        QCOMPARE(l.galat(), QStringLiteral("Isi username/No. HP dan kata sandi"));
        // blanks only count as empty, and nothing is sent
        QTest::keyClicks(kartu->isianIdentitas()->editor(), QStringLiteral("   "));
        // Typing three spaces clears the error, yet on the next Return the identity still counts
        // as empty.
        QVERIFY(l.galat().isEmpty()); // typing clears the error
        QTest::keyClicks(kartu->isianSandi()->editor(), QStringLiteral("rahasia"));
        l.tekan(Qt::Key_Return);
        QCOMPARE(l.galat(), QStringLiteral("Isi username/No. HP dan kata sandi"));
        // Gives any request time to reach the sample server, so the zero count is not just a
        // matter of timing.
        QTest::qWait(50);
        QCOMPARE(sesi.hitung("POST", "/auth/login"), 0);
    }

    // Clicking the theme link opens a dialog. Picking green there sets the theme choice, and
    // Escape sent to the dialog content closes it.
    void tautanTemaMembukaDialog()
    {
        Layar l;
        auto* tautan = l.w.findChild<QWidget*>(QStringLiteral("tautan-tema"));
        QVERIFY(tautan);
        QTest::mouseClick(tautan, Qt::LeftButton);
        QTRY_VERIFY(RuteDialog::teratas(&l.w));
        auto* hijau = RuteDialog::teratas(&l.w)->findChild<QWidget*>(QStringLiteral("tema-hijau"));
        QVERIFY(hijau);
        QTest::mouseClick(hijau, Qt::LeftButton);
        QTRY_COMPARE(Tema::pilihan().nilai(), PilihanTema::hijau);
        QTest::keyClick(RuteDialog::teratas(&l.w)->isi(), Qt::Key_Escape);
        QTRY_VERIFY(!RuteDialog::teratas(&l.w));
        // Puts the theme back to red and waits for the change to finish, so the green pick does
        // not stay in effect after this test.
        uji::tunggu(Tema::pilih(PilihanTema::merah));
    }

    // The hint names the number range from the row count: a bare "1" for one account and "1–5" for
    // five.
    void akunTersimpanDipilihDenganTombol_data()
    {
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<QString>("petunjuk");
        QTest::newRow("satu") << 1 << "↑↓ atau 1 lalu Enter";
        QTest::newRow("lima") << 5 << "↑↓ atau 1–5 lalu Enter";
    }
    void akunTersimpanDipilihDenganTombol()
    {
        QFETCH(int, jumlah);
        QFETCH(QString, petunjuk);
        // Saves accounts user1 … userN with display names "Pengguna 1" … "Pengguna N".
        for (int i = 0; i < jumlah; ++i)
            uji::simpanAkun(QStringLiteral("user%1").arg(i + 1), QStringLiteral("Pengguna %1").arg(i + 1),
                QStringLiteral("Kasir"), 10 * (i + 1));
        Layar l;
        QCOMPARE(l.s().mode, ModeLogin::pilih);
        auto* kartu = l.kartu<KartuPilih>();
        QVERIFY(kartu);
        QCOMPARE(kartu->baris().size(), jumlah);
        QCOMPARE(uji::cari<Teks>(&l.w, QStringLiteral("petunjuk-daftar"))->teks(), petunjuk);
        // In pick mode, focus sits on the screen itself, so digit and arrow keys reach its
        // handler.
        QTRY_COMPARE(l.fokus(), &l.w);

        // a number beyond the list does nothing; the last number picks the last row
        QTest::keyClick(&l.w, Qt::Key(Qt::Key_1 + jumlah));
        QCOMPARE(l.s().mode, ModeLogin::pilih);
        // Key_0 + jumlah is the last valid number: Key_5 picks user5 of five, and Key_1 picks
        // user1 of one.
        QTest::keyClick(&l.w, Qt::Key(Qt::Key_0 + jumlah));
        // Picking a row moves to sandi mode with the identity filled in, and focus goes to the
        // password field.
        QCOMPARE(l.s().mode, ModeLogin::sandi);
        QCOMPARE(l.s().akunDipilih->identitas, QStringLiteral("user%1").arg(jumlah));
        QCOMPARE(l.s().teksIdentitas, QStringLiteral("user%1").arg(jumlah));
        QTRY_COMPARE(l.fokus(), l.kartu<KartuAkun>()->isianSandi()->editor());

        // Escape goes back to the list
        l.tekan(Qt::Key_Escape);
        QCOMPARE(l.s().mode, ModeLogin::pilih);
        QVERIFY(!l.s().akunDipilih);
        QTRY_COMPARE(l.fokus(), &l.w);

        // arrows: up on the first row stays, down stops at the last
        QTest::keyClick(&l.w, Qt::Key_Up);
        QCOMPARE(l.s().sorot, 0);
        // Pressing Down jumlah + 2 times overshoots on purpose. The highlight clamps at the last
        // row: index 4 for five rows, 0 for one.
        for (int i = 0; i < jumlah + 2; ++i)
            QTest::keyClick(&l.w, Qt::Key_Down);
        QCOMPARE(l.s().sorot, jumlah - 1);
        QVERIFY(l.kartu<KartuPilih>()->baris().last()->disorot());
        // After Up the highlight is 3 for five rows, and max(0, -1) = 0 for one row.
        QTest::keyClick(&l.w, Qt::Key_Up);
        QCOMPARE(l.s().sorot, std::max(0, jumlah - 2));
        QTest::keyClick(&l.w, Qt::Key_Return);
        // The highlight is zero-based and the names are one-based. Row 3 of five selects user4,
        // and the single row selects user1.
        QCOMPARE(l.s().akunDipilih->identitas, QStringLiteral("user%1").arg(std::max(1, jumlah - 1)));
    }

    // A rejected password must leave saved accounts, the session pair and the active user exactly
    // as they were.
    void sandiSalahTakMengubahApaPun()
    {
        uji::simpanAkun(QStringLiteral("kasir"), QStringLiteral("Rina Lestari"), QStringLiteral("Kasir"), 60);
        // Snapshot of the saved accounts taken before the screen exists, for comparison at the
        // end.
        const auto sebelum = akun_tersimpan::muatAkunTersimpan();
        Layar l;
        QTRY_COMPARE(l.fokus(), &l.w);
        // Key 1 picks the only saved account.
        QTest::keyClick(&l.w, Qt::Key_1);
        QTRY_COMPARE(l.fokus(), l.kartu<KartuAkun>()->isianSandi()->editor());
        l.ketik(QStringLiteral("salah"));
        QLineEdit* sandi = editor(l.kartu<KartuAkun>()->isianSandi());
        QCOMPARE(sandi->echoMode(), QLineEdit::Password);
        auto* lihat = uji::cari<TautanAlih>(&l.w, QStringLiteral("tautan-lihat"));
        // The view link switches the field to plain text and relabels itself. The typed text and
        // the focus both stay where they were.
        QTest::mouseClick(lihat, Qt::LeftButton);
        QCOMPARE(sandi->echoMode(), QLineEdit::Normal);
        QCOMPARE(lihat->teks(), QStringLiteral("Sembunyikan"));
        QCOMPARE(sandi->text(), QStringLiteral("salah"));
        QCOMPARE(l.fokus(), static_cast<QWidget*>(sandi));
        l.tekan(Qt::Key_Return);
        // The status is busy straight after Return, before the sample server answers, so the
        // request runs without blocking key handling.
        QVERIFY(l.s().sibuk);
        QTRY_COMPARE(l.galat(), QStringLiteral("Username/nomor HP atau kata sandi salah."));
        QVERIFY(!l.s().sibuk);
        QCOMPARE(l.s().mode, ModeLogin::sandi);
        QCOMPARE(l.s().teksIdentitas, QStringLiteral("kasir"));
        // The password is emptied while the identity text stays, and focus returns to the password
        // field for another try.
        QVERIFY(editor(l.kartu<KartuAkun>()->isianSandi())->text().isEmpty());
        QTRY_COMPARE(l.fokus(), l.kartu<KartuAkun>()->isianSandi()->editor());
        QVERIFY(!sesi.adaPasangan());
        QVERIFY(!layanan::penggunaAktif()());
        const auto sesudah = akun_tersimpan::muatAkunTersimpan();
        QCOMPARE(sesudah.size(), sebelum.size());
        // The saved account's terakhir value is the same as before.
        QCOMPARE(sesudah.first().terakhir, sebelum.first().terakhir);
        // Exactly one login request was sent for the single Return.
        QCOMPARE(sesi.hitung("POST", "/auth/login"), 1);
    }

    // The sample session's last closing carries 500000, which the cash field offers as the
    // suggestion "500.000".
    void kasirMembukaShift()
    {
        sesi.aturKasTerakhir(2, 500000);
        Layar l;
        masukLewatForm(l, QStringLiteral("kasir"), QStringLiteral("kasir123"));
        QTRY_COMPARE(l.s().langkah, LangkahLogin::shift);
        auto* kartu = l.kartu<KartuShift>();
        QVERIFY(kartu);
        // One of the two steps in the top bar is marked done once the login succeeds.
        QCOMPARE(l.w.langkahAtas()->selesai(), 1);
        // Finding a SegmenShift named "isi-shift" shows the shift's details are on the card.
        QVERIFY(uji::cari<SegmenShift>(kartu, QStringLiteral("isi-shift"))); // the shift, not "no schedule"
        QLineEdit* kas = editor(kartu->isianKas());
        QTRY_COMPARE(l.fokus(), static_cast<QWidget*>(kas));
        QCOMPARE(kas->text(), QStringLiteral("500.000"));
        // The whole suggestion is selected, so the first typed digit replaces it instead of
        // appending.
        QCOMPARE(kas->selectedText(), QStringLiteral("500.000"));
        auto* banding = uji::cari<PerbandinganKas>(kartu);
        // The typed amount equals the last closing, so the difference reads "Sesuai".
        QCOMPARE(banding->teksSelisih(), QStringLiteral("Sesuai"));
        auto* chip500 = uji::cari<ChipNominal>(kartu, QStringLiteral("chip-500000"));
        QVERIFY(chip500->terpilih());
        QCOMPARE(chip500->label(), QStringLiteral("500 rb"));

        // typing replaces the suggestion
        l.ketik(QStringLiteral("300000"));
        QCOMPARE(kas->text(), QStringLiteral("300.000"));
        QCOMPARE(l.s().nominalKas, 300000);
        QCOMPARE(banding->teksSelisih(), QStringLiteral("−Rp 200.000 kurang"));
        // The selected chip follows the amount: the 500 rb chip drops out and the chip for 300000
        // becomes selected.
        QVERIFY(!chip500->terpilih());
        QVERIFY(uji::cari<ChipNominal>(kartu, QStringLiteral("chip-300000"))->terpilih());

        auto* tombol = uji::cari<TombolUtama>(kartu, QStringLiteral("tombol-buka-shift"));
        // Letters are dropped, so "abc" over a full selection leaves the field empty. The open
        // button then has no action, and Return does nothing.
        kas->selectAll();
        l.ketik(QStringLiteral("abc"));
        QVERIFY(kas->text().isEmpty());
        QVERIFY(!tombol->adaAksi());
        l.tekan(Qt::Key_Return); // nothing to open with
        // Typed dots are discarded too: "1.5.0" becomes the digits 150, and the button gets its
        // action back.
        l.ketik(QStringLiteral("1.5.0"));
        QCOMPARE(kas->text(), QStringLiteral("150"));
        QVERIFY(tombol->adaAksi());
        kas->selectAll();
        l.ketik(QStringLiteral("750000"));
        // 750000 − 500000 = +250000, shown as "+Rp 250.000 lebih".
        QCOMPARE(banding->teksSelisih(), QStringLiteral("+Rp 250.000 lebih"));

        // Clicking the chip sets 500000 back. None of the edits so far has sent an open request.
        QTest::mouseClick(chip500, Qt::LeftButton);
        QCOMPARE(kas->text(), QStringLiteral("500.000"));
        QCOMPARE(banding->teksSelisih(), QStringLiteral("Sesuai"));
        QCOMPARE(sesi.hitung("POST", "/cash-sessions/open"), 0);

        // Return opens the shift with one request whose body carries opening_cash 500000.
        l.tekan(Qt::Key_Return);
        QTRY_COMPARE(l.s().langkah, LangkahLogin::selesai);
        QCOMPARE(sesi.hitung("POST", "/cash-sessions/open"), 1);
        // Checks the body of every logged request on that path.
        for (const auto& p : sesi.server->log())
            if (p.jalur == "/cash-sessions/open")
                QCOMPARE(p.badan, QByteArray(R"({"opening_cash":500000})"));
        // The greeting uses "Rina", while the active user's nama is "Rina Lestari".
        QCOMPARE(uji::cari<Teks>(&l.w, QStringLiteral("judul-selesai"))->teks(), QStringLiteral("Selamat bekerja, Rina"));
        QCOMPARE(uji::cari<Teks>(&l.w, QStringLiteral("pesan-selesai"))->teks(),
            QStringLiteral("Shift Pagi dibuka · saldo awal Rp 500.000"));
        // Both steps are now marked done.
        QCOMPARE(l.w.langkahAtas()->selesai(), 2);

        // the hand-over comes 1100 ms after the finished card, not before
        QTimer* t = l.w.pewaktuSelesai();
        QVERIFY(t && t->isActive() && t->isSingleShot());
        QCOMPARE(t->interval(), 1100);
        QVERIFY(!layanan::penggunaAktif()());
        // Escape on the finished card leaves the step unchanged.
        l.tekan(Qt::Key_Escape); // nothing the user does on the finished card changes it
        QCOMPARE(l.s().langkah, LangkahLogin::selesai);
        // Restarting the timer at 1 ms skips the wait. The active user then appears, with a cash
        // session.
        t->start(1);
        QTRY_VERIFY(layanan::penggunaAktif()());
        QCOMPARE(layanan::penggunaAktif()()->nama, QStringLiteral("Rina Lestari"));
        QVERIFY(layanan::penggunaAktif()()->punyaSesiKas);
    }

    // A restored session shows the cash-session step at once, before the
    // last closed session is in: an amount typed meanwhile stays, and an
    // opening sent meanwhile goes on to the finished card, whatever that
    // late answer brings.
    void shiftTerakhirTerlambat_data()
    {
        QTest::addColumn<bool>("buka");
        QTest::newRow("typed meanwhile") << false;
        QTest::newRow("opened meanwhile") << true;
    }
    // A LoginScreen built with a logged-in user opens directly on the shift card, while GET
    // /cash-sessions is held back for 400 ms.
    void shiftTerakhirTerlambat()
    {
        QFETCH(bool, buka);
        sesi.aturKasTerakhir(2, 500000);
        const PenggunaContoh u = sesi.masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        sesi.server->gangguan("GET:/cash-sessions", fake::Gangguan::tunda(400));
        LoginScreen w(u);
        uji::tampilkan(w);
        auto* kartu = qobject_cast<KartuShift*>(w.kartu());
        QVERIFY(kartu);
        QLineEdit* kas = editor(kartu->isianKas());
        // Typing goes straight into the cash field while the delayed request is still pending.
        kas->setFocus();
        QTest::keyClicks(kas, QStringLiteral("300000"));
        if (buka)
            QTest::keyClick(kas, Qt::Key_Return);
        // Once the GET has been counted, tungguMenganggur lets the delayed answer be processed
        // before the checks.
        QTRY_COMPARE(sesi.hitung("GET", "/cash-sessions"), 1);
        // The late answer is in.
        QVERIFY(uji::tungguMenganggur());
        // With an opening sent early, the late answer does not stop the move to the finished card,
        // and only one open request is sent.
        if (buka) {
            QTRY_COMPARE(w.status().langkah, LangkahLogin::selesai);
            QCOMPARE(sesi.hitung("POST", "/cash-sessions/open"), 1);
            return;
        }
        // Without an opening, the step stays on the shift card and the late last closing is
        // stored. The typed 300000 is not overwritten by the 500000 suggestion.
        QCOMPARE(w.status().langkah, LangkahLogin::shift);
        QVERIFY(w.status().shiftTerakhir);
        QCOMPARE(w.status().nominalKas, 300000);
        QCOMPARE(editor(qobject_cast<KartuShift*>(w.kartu())->isianKas())->text(), QStringLiteral("300.000"));
    }

    // A cashier with a running shift skips the cash step and sees two steps, both done. The owner
    // sees one step, and the greeting has no name.
    void tanpaLangkahShift_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sandi");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<int>("langkah");
        QTest::addColumn<bool>("ingat");
        QTest::addColumn<QString>("judul");
        QTest::newRow("shift berjalan") << "kasir2" << "kasir123" << "Melanjutkan shift yang sedang berjalan" << 2 << true
                                        << "Selamat bekerja, Agus";
        // The owner has no employee record and so no name: no dangling comma.
        QTest::newRow("pemilik, tanpa ingat") << "pemilik" << "pemilik123" << "Membuka beranda pemilik" << 1 << false
                                              << "Selamat bekerja";
    }
    void tanpaLangkahShift()
    {
        QFETCH(QString, id);
        QFETCH(QString, sandi);
        QFETCH(QString, pesan);
        QFETCH(int, langkah);
        QFETCH(bool, ingat);
        QFETCH(QString, judul);
        Layar l;
        // Remember starts on, and the click turns it off for the owner row.
        if (!ingat)
            QTest::mouseClick(uji::cari<QWidget>(&l.w, QStringLiteral("centang-ingat")), Qt::LeftButton);
        QCOMPARE(l.s().ingat, ingat);
        masukLewatForm(l, id, sandi);
        QTRY_COMPARE(l.s().langkah, LangkahLogin::selesai);
        QCOMPARE(uji::cari<Teks>(&l.w, QStringLiteral("pesan-selesai"))->teks(), pesan);
        QCOMPARE(uji::cari<Teks>(&l.w, QStringLiteral("judul-selesai"))->teks(), judul);
        QCOMPARE(l.w.langkahAtas()->label().size(), langkah);
        QCOMPARE(l.w.langkahAtas()->selesai(), langkah);
        // Neither path asks for the last cash session.
        QCOMPARE(sesi.hitung("GET", "/cash-sessions"), 0);
        // The "zr_ingat" preference stores the checkbox state.
        QCOMPARE(Preferensi::instance().benar(QStringLiteral("zr_ingat")), std::optional<bool>(ingat));
    }

    // Clears the sample cashier's shift so that the account has no schedule.
    void tanpaJadwalShift()
    {
        sesi.sampel->bagian<fake::DataPengguna>().cari(QStringLiteral("kasir"))->shift.reset();
        Layar l;
        masukLewatForm(l, QStringLiteral("kasir"), QStringLiteral("kasir123"));
        QTRY_COMPARE(l.s().langkah, LangkahLogin::shift);
        auto* isi = uji::cari<Teks>(l.w.kartu(), QStringLiteral("isi-shift"));
        QVERIFY(isi);
        QCOMPARE(isi->teks(), QStringLiteral("Belum ada jadwal shift untuk akunmu"));
        // Waits for the last closing to fill in an amount before pressing Return.
        QTRY_VERIFY(l.s().nominalKas > 0);
        QTRY_COMPARE(l.fokus(), qobject_cast<KartuShift*>(l.w.kartu())->isianKas()->editor());
        l.tekan(Qt::Key_Return);
        QTRY_COMPARE(l.s().langkah, LangkahLogin::selesai);
        // With no shift name the message keeps both spaces around the empty name, and the amount
        // is the last closing of 2148000.
        QCOMPARE(uji::cari<Teks>(&l.w, QStringLiteral("pesan-selesai"))->teks(),
            QStringLiteral("Shift  dibuka · saldo awal Rp 2.148.000"));
    }

    void bukaShiftGagalLaluKembali()
    {
        Layar l;
        masukLewatForm(l, QStringLiteral("kasir"), QStringLiteral("kasir123"));
        QTRY_COMPARE(l.s().langkah, LangkahLogin::shift);
        auto* kartu = l.kartu<KartuShift>();
        // the sample cashier's last closing: 2.148.000
        QTRY_COMPARE(editor(kartu->isianKas())->text(), QStringLiteral("2.148.000"));
        QTRY_COMPARE(l.fokus(), static_cast<QWidget*>(editor(kartu->isianKas())));
        // Scripts the open request to fail with 409 and the server's message.
        sesi.server->skrip("POST", "/cash-sessions/open",
            fake::Balasan::galat(409, QStringLiteral("session_open"), QStringLiteral("Shift kas sudah dibuka di perangkat lain.")));
        l.tekan(Qt::Key_Return);
        QTRY_COMPARE(l.galat(), QStringLiteral("Shift kas sudah dibuka di perangkat lain."));
        // On failure the card, the amount and the button's action all stay, so the user can try
        // again.
        QCOMPARE(l.s().langkah, LangkahLogin::shift);
        QCOMPARE(l.s().nominalKas, 2148000);
        QVERIFY(uji::cari<TombolUtama>(kartu, QStringLiteral("tombol-buka-shift"))->adaAksi());

        // Escape: not me. Logs out and goes back to the saved accounts.
        QVERIFY(sesi.adaPasangan());
        // Escape on the shift card logs out with one logout request, drops the session pair and
        // returns to the saved-account list with focus on the screen.
        l.tekan(Qt::Key_Escape);
        QTRY_COMPARE(l.s().langkah, LangkahLogin::akun);
        QTRY_VERIFY(!sesi.adaPasangan());
        QCOMPARE(sesi.hitung("POST", "/auth/logout"), 1);
        QCOMPARE(l.s().mode, ModeLogin::pilih);
        QVERIFY(!l.s().penggunaMasuk);
        QTRY_COMPARE(l.fokus(), &l.w);
        QVERIFY(!layanan::penggunaAktif()());
    }

    // Forgetting the only saved account switches the screen to the new-account form.
    void lupakanAkunTerakhir()
    {
        uji::simpanAkun(QStringLiteral("budi"), QStringLiteral("Budi"), QStringLiteral("Kasir"), 5);
        Layar l;
        auto* baris = l.kartu<KartuPilih>()->baris().first();
        QEnterEvent masuk(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // A hand-made enter event makes the row act as hovered, which shows its delete link.
        QApplication::sendEvent(baris, &masuk);
        QVERIFY(baris->tautanHapus()->isVisible());
        QTest::mouseClick(baris->tautanHapus(), Qt::LeftButton);
        QTRY_COMPARE(l.s().mode, ModeLogin::baru);
        QVERIFY(akun_tersimpan::muatAkunTersimpan().isEmpty());
        QTRY_VERIFY(l.kartu<KartuAkun>());
        QTRY_COMPARE(l.fokus(), l.kartu<KartuAkun>()->isianIdentitas()->editor());
    }

    // The card's height follows its content instead of jumping.
    void tinggiKartuMengikuti()
    {
        uji::simpanAkun(QStringLiteral("kasir"), QStringLiteral("Rina Lestari"), QStringLiteral("Kasir"), 5);
        Layar l;
        auto* wadah = uji::cari<WadahKartu>(&l.w);
        QTRY_VERIFY(wadah->height() > 0 && wadah->height() == wadah->tinggiTujuan());
        const int daftar = wadah->height();
        QTest::keyClick(&l.w, Qt::Key_1);
        const int tujuan = wadah->tinggiTujuan();
        QVERIFY(tujuan != daftar);
        QCOMPARE(wadah->height(), daftar); // not at once
        QTRY_COMPARE(wadah->height(), tujuan);
        QCOMPARE(l.w.kartu()->height(), tujuan);
    }

    void pesanSesiDanLupaSandi()
    {
        // The session message is shown once as the error and then cleared from the service.
        layanan::pesanSesi().atur(QStringLiteral("Sesi sudah berakhir. Silakan masuk lagi."));
        Layar l;
        QCOMPARE(l.galat(), QStringLiteral("Sesi sudah berakhir. Silakan masuk lagi."));
        QVERIFY(!layanan::pesanSesi()());
        // The forgot-password link shows a floating message 420 wide.
        QTest::mouseClick(uji::cari<QWidget>(&l.w, QStringLiteral("tautan-lupa")), Qt::LeftButton);
        auto* pesan = uji::cari<PesanMengambang>(&l.w);
        QVERIFY(pesan);
        QCOMPARE(pesan->pesan(),
            QStringLiteral("Pemilik atau admin bisa mengatur ulang kata sandi di menu Karyawan (web OvraPOS)."));
        QCOMPARE(pesan->width(), 420);
    }
};

// QTEST_MAIN supplies main, creating the QApplication that the widgets need before running every
// slot.
QTEST_MAIN(TstLoginScreen)
#include "tst_login_screen.moc"
