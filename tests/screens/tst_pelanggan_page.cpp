// The customers page against the sample service, driven by keys and clicks.
#include "pelanggan_uji.h"
#include "klik_uji.h"
#include "sampel_riwayat_servis.h"

#include "services/pelanggan_api.h"
#include "widgets/paginasi.h"
#include "widgets/segmen.h"

#include <QDir>

using fake::Balasan;

// A fresh PelangganUji harness is made for each test in init. Tests read the fake service's data
// through `u->data()` to see what the page's requests actually changed there.
class TstPelangganPage : public QObject {
    Q_OBJECT
    std::unique_ptr<uji::PelangganUji> u;

    // Counts customers in the fake master data with exactly this name. It is used to prove that a
    // retry did not create a second customer and that a rename replaced the old name rather than
    // adding one.
    int jumlahPelangganBernama(const QString& nama)
    {
        int n = 0;
        for (const auto& p : u->data().pelanggan)
            n += p.nama == nama ? 1 : 0;
        return n;
    }

    // The sample history's services of a vehicle (a page holds ten) and
    // the newest one's code.
    int jumlahServis(int kendaraanId)
    {
        int n = 0;
        for (const fake::ServisLengkap& l : u->sampel->bagian<fake::DataRiwayatServis>().servis)
            n += l.kendaraanId == kendaraanId ? 1 : 0;
        // Capped at ten because the history request asks for page_size=10. A vehicle with 13
        // sample services therefore expects 10 rows.
        return std::min(n, 10);
    }
    QString servisTerbaru(int kendaraanId)
    {
        const fake::ServisLengkap* baru = nullptr;
        // Entry times are compared after ISO parsing rather than as strings, so the newest service
        // wins whatever the sample's order. With the strict `>`, a tie keeps the entry listed
        // first.
        for (const fake::ServisLengkap& l : u->sampel->bagian<fake::DataRiwayatServis>().servis)
            if (l.kendaraanId == kendaraanId
                && (!baru || QDateTime::fromString(l.masuk, Qt::ISODate) > QDateTime::fromString(baru->masuk, Qt::ISODate)))
                baru = &l;
        // An empty string when the vehicle has no service in the sample.
        return baru ? baru->kode : QString();
    }

    // A new customer typed into the panel (F4, name, phone, one vehicle).
    void isiPelangganBaru(const QString& hp)
    {
        u->tekan(Qt::Key_F4);
        // `baru()` becomes true only after the key is handled, hence QTRY.
        QTRY_VERIFY(u->s()->baru());
        u->ketik(QStringLiteral("isianNama"), QStringLiteral("Ani Suryani"));
        u->ketik(QStringLiteral("isianHp"), hp);
        // The plate is typed in lower case; simpanUlangTanpaDuplikat checks that it is stored
        // upper-cased.
        u->ketik(QStringLiteral("isianPlat"), QStringLiteral("b 77 xy"));
        u->ketik(QStringLiteral("isianMerek"), QStringLiteral("Honda"));
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        u = std::make_unique<uji::PelangganUji>();
        // `siapkan` must succeed before any test calls `buka`.
        QVERIFY(u->siapkan());
    }
    void cleanup()
    {
        // The page is closed before the harness is destroyed.
        u->tutup();
        u.reset();
    }

    void bukaMemuatTigaDaftarSekaligus()
    {
        u->buka();
        const QStringList get = u->jalur("GET");
        // Only the first three GETs are checked, and in any order: the three lists are requested
        // together, so their order is not fixed. Customers use page_size 25 here and vehicles 10.
        const QStringList awal = get.mid(0, 3);
        QVERIFY2(awal.contains(QStringLiteral("/master/customers?status=semua&sort=terbaru&page=1&page_size=25")), qPrintable(get.join(' ')));
        QVERIFY(awal.contains(QStringLiteral("/master/vehicles?sort=tempo&page=1&page_size=10")));
        QVERIFY(awal.contains(QStringLiteral("/master/customer-tiers")));
        // The newest customer is selected once the list is in.
        QCOMPARE(*u->s()->idPelanggan(), u->data().pelanggan.last().id);
        // The pager has built its child widgets, so it has received the list's totals.
        QCOMPARE(u->w<Paginasi>(QStringLiteral("paginasi"))->findChildren<QWidget*>().isEmpty(), false);
    }

    void saringMengirimParameter_data()
    {
        QTest::addColumn<int>("segmen");
        QTest::addColumn<QString>("kueri");
        // Each segment sends different parameters. Piutang adds receivable_only and also switches
        // the sort to piutang, Nonaktif changes the status value instead of adding a flag, and
        // Jatuh tempo adds due_only while keeping the sort. The number is the segment's position
        // in segmenSaring.
        QTest::newRow("Piutang") << 2 << "/master/customers?status=semua&receivable_only=1&sort=piutang&page=1&page_size=25";
        QTest::newRow("Nonaktif") << 3 << "/master/customers?status=nonaktif&sort=terbaru&page=1&page_size=25";
        QTest::newRow("Jatuh tempo") << 1 << "/master/customers?status=semua&due_only=1&sort=terbaru&page=1&page_size=25";
    }
    void saringMengirimParameter()
    {
        QFETCH(int, segmen);
        QFETCH(QString, kueri);
        u->buka();
        auto* seg = u->w<SegmenDasar>(QStringLiteral("segmenSaring"));
        QWidget* pilihan = seg->segmen()[size_t(segmen)];
        QTest::mouseClick(pilihan, Qt::LeftButton, {}, pilihan->rect().center());
        // The last customers GET is the reload caused by the click.
        QTRY_COMPARE(u->jalur("GET", "/master/customers").last(), kueri);
        // Waits for that reload to finish, so the key figures below are read after it.
        QTRY_VERIFY(!u->s()->daftar()->memuat());
        // The key figures stay those of the whole master data.
        QCOMPARE(u->s()->kpiPelanggan().total, u->data().pelanggan.size());
        // Switching to vehicles drops the filter.
        u->tekan(Qt::Key_F6);
        // In vehicle mode the list asks for page_size 25, unlike the opening load, which used 10.
        QTRY_VERIFY(u->jalur("GET", "/master/vehicles").contains(QStringLiteral("/master/vehicles?sort=tempo&page=1&page_size=25")));
        QCOMPARE(u->s()->saring(), QStringLiteral("Semua"));
    }

    void limaPuluhSatuPelangganTigaHalaman()
    {
        // Together with the sample's own customers these make 51 (the pager text below shows it).
        // At 25 per page that gives three pages: rows 1–25, 26–50 and 51.
        for (int i = 0; i < 43; ++i) {
            fake::PelangganMaster m;
            m.id = 1000 + i;
            m.kode = QStringLiteral("PLG-X%1").arg(i);
            m.nama = QStringLiteral("Pelanggan %1").arg(i);
            // Zero-padded to four digits so every phone is distinct: i = 7 gives "089900000007".
            m.telepon = QStringLiteral("08990000%1").arg(i, 4, 10, QLatin1Char('0'));
            u->data().pelanggan.append(m);
        }
        u->buka();
        QCOMPARE(u->s()->daftar()->jumlahHalaman(), 3);
        // Two PageDowns go from page 1 to page 3.
        u->tekan(Qt::Key_PageDown);
        u->tekan(Qt::Key_PageDown);
        // The pager shows the third page at once; its one row comes with the answer.
        QTRY_COMPARE(u->s()->daftarPelanggan()->baris().size(), 1);
        QCOMPARE(u->s()->daftar()->teksPaginasi(), QStringLiteral("51–51 dari 51"));
        // PageDown on the last page goes nowhere: the last request still asks for page 3 and the
        // text stays the same.
        u->tekan(Qt::Key_PageDown);
        QTRY_COMPARE(u->jalur("GET", "/master/customers").last(),
            QStringLiteral("/master/customers?status=semua&sort=terbaru&page=3&page_size=25"));
        QTRY_VERIFY(!u->s()->daftar()->memuat());
        QCOMPARE(u->s()->daftar()->teksPaginasi(), QStringLiteral("51–51 dari 51"));
    }

    void teleponPendekDitolakTanpaKirim()
    {
        u->buka();
        // This number is refused by the form's phone-length rule; the single digit typed at the
        // retry below makes it acceptable.
        isiPelangganBaru(QStringLiteral("081234567"));
        // The log is cleared so the POST checks below see only this save's requests.
        u->server->bersihkanLog();
        u->tekan(Qt::CTRL | Qt::Key_S);
        QTRY_VERIFY(u->w<Teks>(QStringLiteral("galatForm")));
        QCOMPARE(u->w<Teks>(QStringLiteral("galatForm"))->teks(), QStringLiteral("No. HP wajib diisi (min. 9 digit)"));
        // A short wait gives any stray request time to reach the log before the check that none
        // was sent.
        QTest::qWait(50);
        QVERIFY(u->jalur("POST").isEmpty());
        // `ketik` appends, as the rename in idTetapWalauTakTerpilihLagi shows, so this adds one
        // digit to the phone.
        u->ketik(QStringLiteral("isianHp"), QStringLiteral("8"));
        u->tekan(Qt::CTRL | Qt::Key_S);
        // Exactly one customer POST: the earlier refused attempt sent nothing.
        QTRY_COMPARE(u->jalur("POST", "/master/customers").size(), 1);
        QTRY_COMPARE(u->pesan(), QStringLiteral("✓ Ditambahkan: Ani Suryani"));
    }

    // The phone field takes digits, blanks, "-" and one leading "+" as
    // typed; letters and other characters are refused, and so is a "+"
    // anywhere but first.
    void teleponHanyaKarakterNomor_data()
    {
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<QString>("tampil");
        // The `ketik` column is typed as it stands; the `tampil` column is what both the field and
        // the form state must hold afterwards.
        QTest::newRow("huruf") << "0812abc3456789" << "08123456789";
        QTest::newRow("spasi, strip, plus") << "+62 812-3456-789" << "+62 812-3456-789";
        QTest::newRow("plus kedua") << "+62+812" << "+62812";
        QTest::newRow("plus di tengah") << "0812+345" << "0812345";
        // "(0812) 345/678#": the parentheses, slash and hash are dropped and the space is kept,
        // giving "0812 345678".
        QTest::newRow("tanda lain") << "(0812) 345/678#" << "0812 345678";
    }
    void teleponHanyaKarakterNomor()
    {
        QFETCH(QString, ketik);
        QFETCH(QString, tampil);
        u->buka();
        u->tekan(Qt::Key_F4);
        QTRY_VERIFY(u->s()->baru());
        u->ketik(QStringLiteral("isianHp"), ketik);
        QCOMPARE(u->w<Isian>(QStringLiteral("isianHp"))->teks(), tampil);
        // The form state holds the same filtered text, so the filtering happens before the value
        // reaches the state.
        QCOMPARE(u->s()->form()->telepon, tampil);
        // A digit typed before the leading "+" would move it: refused.
        if (tampil.startsWith(u'+')) {
            // Home puts the cursor before the leading "+".
            QTest::keyClick(u->w<Isian>(QStringLiteral("isianHp"))->editor(), Qt::Key_Home);
            QTest::keyClicks(u->w<Isian>(QStringLiteral("isianHp"))->editor(), QStringLiteral("0"));
            QCOMPARE(u->w<Isian>(QStringLiteral("isianHp"))->teks(), tampil);
        }
    }

    // A save that failed at the vehicle is retried without a second customer.
    void simpanUlangTanpaDuplikat()
    {
        u->buka();
        isiPelangganBaru(QStringLiteral("0812-3456-78"));
        // The customer POST succeeds, but the vehicle POST that follows gets a 500.
        u->server->skrip("POST", "/master/vehicles", Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Gangguan server")));
        u->server->bersihkanLog();
        u->tekan(Qt::CTRL | Qt::Key_S);
        QTRY_COMPARE(u->pesan(), QStringLiteral("Pelanggan tersimpan, tetapi kendaraan gagal: Gangguan server"));
        // Customer first, then vehicle: the customer now exists on the service even though the
        // save as a whole failed.
        QCOMPARE(u->jalur("POST"), (QStringList{QStringLiteral("/master/customers"), QStringLiteral("/master/vehicles")}));
        QTRY_VERIFY(!u->s()->menyimpan());
        // The form stays in new mode with the "Tambahkan" label, so the user can simply save
        // again.
        QVERIFY(u->s()->baru());
        QCOMPARE(u->w<Tbl>(QStringLiteral("tombolSimpan"))->param().label, QStringLiteral("Tambahkan"));

        u->server->bersihkanLog();
        u->tekan(Qt::CTRL | Qt::Key_S);
        QTRY_COMPARE(u->pesan(), QStringLiteral("✓ Ditambahkan: Ani Suryani"));
        // The retry sends only the vehicle POST: the customer id from the first attempt was kept.
        // There is no PUT either, because the customer's fields did not change.
        QCOMPARE(u->jalur("POST"), QStringList{QStringLiteral("/master/vehicles")});
        QVERIFY(u->jalur("PUT").isEmpty());
        QCOMPARE(jumlahPelangganBernama(QStringLiteral("Ani Suryani")), 1);
        const auto& k = u->data().kendaraan.last();
        // The lower-case plate typed in isiPelangganBaru is stored upper-cased.
        QCOMPARE(k.plat, QStringLiteral("B 77 XY"));
        // The vehicle's owner is the customer created by the first attempt.
        QCOMPARE(*k.pemilikId, u->data().pelanggan.last().id);
        // After success the form leaves new mode and holds the saved customer by its id.
        QTRY_VERIFY(!u->s()->baru() && u->s()->form() && u->s()->form()->id == u->data().pelanggan.last().id);
    }

    // Saved but not found again: the next save updates the same customer.
    void idTetapWalauTakTerpilihLagi()
    {
        u->buka();
        isiPelangganBaru(QStringLiteral("0812345678"));
        // Both the phone lookup after saving and the list reload answer with no rows, so the page
        // cannot find the new customer again and must keep the id it got from the POST answer.
        u->server->skrip("GET", "/master/customers?q=0812345678&status=semua&sort=terbaru&page=1&page_size=10",
            Balasan::data({{"rows", Json::array()}, {"total", 0}}));
        u->server->skrip("GET", "/master/customers?status=semua&sort=terbaru&page=1&page_size=25",
            Balasan::data({{"rows", Json::array()}, {"total", 0}}));
        u->tekan(Qt::CTRL | Qt::Key_S);
        QTRY_COMPARE(u->pesan(), QStringLiteral("✓ Ditambahkan: Ani Suryani"));
        // Waits until the form has an id, has no unsaved changes and the save chain has ended,
        // before editing again.
        QTRY_VERIFY(u->s()->form() && u->s()->form()->id && !u->s()->kotor() && !u->s()->simpanBerjalan());
        u->server->bersihkanLog();
        u->ketik(QStringLiteral("isianNama"), QStringLiteral(" Putri"));
        u->tekan(Qt::CTRL | Qt::Key_S);
        // The second save goes out as a PUT to the kept id instead of another POST.
        QTRY_COMPARE(u->jalur("PUT").size(), 1);
        QVERIFY(u->jalur("POST").isEmpty());
        QCOMPARE(jumlahPelangganBernama(QStringLiteral("Ani Suryani Putri")), 1);
        QCOMPARE(jumlahPelangganBernama(QStringLiteral("Ani Suryani")), 0);
    }

    // F4 opens a new customer with the focus in its name field, wherever the
    // focus was (here the search field): what is typed next is the name.
    void f4MulaiDariNama()
    {
        u->buka();
        u->tekan(Qt::Key_F2);
        // The search field wraps an editor, so focus is checked as being inside it, not on it.
        QTRY_VERIFY(u->w<QWidget>(QStringLiteral("cariPelanggan"))->isAncestorOf(QApplication::focusWidget()));
        u->tekan(Qt::Key_F4);
        QTRY_VERIFY(u->s()->baru());
        QTRY_COMPARE(QApplication::focusWidget(), u->w<Isian>(QStringLiteral("isianNama"))->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Budi"));
        QCOMPARE(u->s()->form()->nama, QStringLiteral("Budi"));
        // The typed name went into the form, and the search text stayed empty.
        QVERIFY(u->s()->daftar()->teksCari().isEmpty());
    }

    void tanpaIzinMenambah()
    {
        // The harness is rebuilt because `siapkan` takes the login: the sample user's permission
        // must be removed before it runs.
        u->tutup();
        u = std::make_unique<uji::PelangganUji>();
        u->sampel->bagian<fake::DataPengguna>().cari(QStringLiteral("kasir"))->izin.removeAll(QStringLiteral("pelanggan.create"));
        QVERIFY(u->siapkan(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        u->buka();
        // Kept to show that the refused F4 does not change the selection.
        const auto dipilih = u->s()->idPelanggan();
        // The button is hidden, but F4 still reaches the handler, which answers with a message
        // instead.
        QVERIFY(!u->w<Tbl>(QStringLiteral("tombolPelangganBaru"))->isVisible());
        u->tekan(Qt::Key_F4);
        QTRY_COMPARE(u->pesan(), QStringLiteral("Akun ini tidak punya izin menambah pelanggan."));
        QVERIFY(!u->s()->baru());
        // The refusal leaves the focus where it was, out of the shown customer's fields.
        QVERIFY(QApplication::focusWidget() != u->w<Isian>(QStringLiteral("isianNama"))->editor());
        QCOMPARE(u->s()->idPelanggan(), dipilih);
        // Without "pelanggan.update" the status button is not offered.
        QVERIFY(!u->w<Tbl>(QStringLiteral("tombolStatus")));
    }

    void statusAbaikanTekanSelamaBerjalan()
    {
        u->buka();
        u->klikBaris(2);
        QTRY_VERIFY(u->s()->form() && u->s()->form()->id == 2 && !u->s()->memuatDetail());
        // The 300 ms delay keeps the status request in flight while the second click arrives.
        Balasan lambat = Balasan::data({{"id", 2}, {"is_active", 0}});
        lambat.tundaMs = 300;
        u->server->skrip("POST", "/master/customers/2/status", lambat);
        u->klik(QStringLiteral("tombolStatus"));
        // Waits for the in-progress flag, so the second click surely lands during the request.
        QTRY_VERIFY(u->s()->mengubahStatus());
        u->data().cariPelanggan(2)->aktif = false;  // what the service did
        // This press comes during the running change and must be ignored.
        u->klik(QStringLiteral("tombolStatus"));
        QTRY_COMPARE(u->pesan(), QStringLiteral("✓ Siti Rahmawati dinonaktifkan"));
        // Waits past the message so a second request, had one been sent, would show in the count.
        QTest::qWait(100);
        // Exactly one status POST reached the service.
        QCOMPARE(u->server->hitung("POST", "/master/customers/2/status"), 1);
        QVERIFY(!u->s()->form()->aktif);
        QVERIFY(!u->s()->kotor());
        // Once deactivated, the button offers the opposite action.
        QTRY_COMPARE(u->w<Tbl>(QStringLiteral("tombolStatus"))->param().label, QStringLiteral("Aktifkan"));
    }

    // A double click on "Nonaktifkan" switches the customer once, even when
    // its second press comes after the reload put "Aktifkan" in its place.
    void statusKlikGanda()
    {
        u->buka();
        u->klikBaris(2);
        QTRY_VERIFY(u->s()->form() && u->s()->form()->id == 2 && !u->s()->memuatDetail());
        QCOMPARE(u->w<Tbl>(QStringLiteral("tombolStatus"))->param().label, QStringLiteral("Nonaktifkan"));
        // The callback waits until the change and the reload have ended and the button reads
        // "Aktifkan", so the second press meets the new label.
        uji::klikGanda(u->w<Tbl>(QStringLiteral("tombolStatus")), [&] {
            QTRY_VERIFY(!u->s()->mengubahStatus() && !u->s()->memuatDetail() && u->w<Tbl>(QStringLiteral("tombolStatus"))
                && u->w<Tbl>(QStringLiteral("tombolStatus"))->param().label == QLatin1String("Aktifkan"));
        });
        // Lets pending work finish before the requests are counted.
        QVERIFY(uji::tungguMenganggur());
        // One POST only: the press on "Aktifkan" did not switch the customer back.
        QCOMPARE(u->server->hitung("POST", "/master/customers/2/status"), 1);
        QVERIFY(!u->data().cariPelanggan(2)->aktif);
        QVERIFY(!u->s()->form()->aktif);
        QCOMPARE(u->pesan(), QStringLiteral("✓ Siti Rahmawati dinonaktifkan"));
    }

    // The history shown is the one of the vehicle clicked last, whatever
    // order the answers come in.
    void riwayatKendaraanTerakhirDiklik()
    {
        u->buka();
        u->klikBaris(2);
        // Opening customer 2 loads the history of its first vehicle, 12.
        QTRY_COMPARE(u->s()->riwayat().size(), jumlahServis(12));  // the first vehicle, B 1234 SRA
        QTRY_COMPARE(u->w<Teks>(QStringLiteral("judulRiwayat"))->teks(), QStringLiteral("RIWAYAT SERVIS · B 1234 SRA"));
        // A slow answer for vehicle 12 with one made-up row. If that late answer were applied, the
        // history would show "WO-LAMBAT".
        Balasan lambat = Balasan::data({{"rows", Json::array({{{"id", 1}, {"code", "WO-LAMBAT"}}})}});
        lambat.tundaMs = 400;
        u->server->skrip("GET", "/service-history?vehicle_id=12&page=1&page_size=10", lambat);
        QList<BarisPilih*> baris;
        // Only visible rows count, which leaves the two vehicles shown for this customer.
        for (BarisPilih* b : u->page->findChildren<BarisPilih*>(QStringLiteral("barisKend")))
            if (b->isVisible())
                baris.append(b);
        QCOMPARE(baris.size(), 2);
        BarisPilih* k13 = baris[1];
        // Vehicle 12 is clicked first, with the slow answer, then vehicle 13, whose answer comes
        // back first.
        QTest::mouseClick(baris[0], Qt::LeftButton);
        QTest::mouseClick(k13, Qt::LeftButton);
        QTRY_COMPARE(u->w<Teks>(QStringLiteral("judulRiwayat"))->teks(), QStringLiteral("RIWAYAT SERVIS · B 2201 SRB"));
        QTRY_COMPARE(u->s()->riwayat().value(0).kode, servisTerbaru(13));
        QCOMPARE(u->s()->riwayat().size(), jumlahServis(13));
        // Waits past the 400 ms delay, so vehicle 12's late answer has arrived; the history must
        // still be vehicle 13's.
        QTest::qWait(500);
        QCOMPARE(u->s()->riwayat()[0].kode, servisTerbaru(13));
    }

    void pengingatServisWa()
    {
        u->buka();
        u->klikBaris(2);
        // The reminder link appears only after the customer's detail has loaded.
        QTRY_VERIFY(u->w<QWidget>(QStringLiteral("tautanPengingat")));
        u->klik(QStringLiteral("tautanPengingat"));
        // `pembuka` records the URLs it is asked to open instead of opening them.
        QTRY_COMPARE(u->pembuka.dibuka.size(), 1);
        // Compared fully encoded, so spaces read as %20, the newline as %0A and the parentheses as
        // %28 and %29.
        const QString tautan = u->pembuka.dibuka[0].toString(QUrl::FullyEncoded);
        QVERIFY2(tautan.startsWith(QStringLiteral("https://wa.me/6285711223344?text=Halo%20Siti%20Rahmawati%2C%0Akami%20dari%20")),
            qPrintable(tautan));
        QVERIFY(tautan.contains(QStringLiteral("mengingatkan%20jadwal%20servis")));
        QVERIFY(tautan.contains(QStringLiteral("-%20Yamaha%20NMAX%20155%20%28B%201234%20SRA%29")));
        QTRY_COMPARE(u->pesan(), QStringLiteral("✓ WhatsApp dibuka — periksa pesan lalu tekan kirim."));
    }

    void bukaPelangganDiminta()
    {
        u->buka();
        u->tekan(Qt::Key_F6);
        QTRY_COMPARE(u->s()->mode(), PelangganPageState::Mode::kendaraan);
        // The open request arrives while the page is in vehicle mode. The page switches back to
        // customers, opens customer 2 and keeps vehicle 13 selected.
        pelanggan_api::pelangganUntukDibuka().atur(
            pelanggan_api::PermintaanBuka{QStringLiteral("0857-1122 3344"), 2, 13, QStringLiteral("Siti")});
        QTRY_VERIFY(u->s()->form() && u->s()->form()->id == 2 && !u->s()->memuatDetail());
        QCOMPARE(u->s()->mode(), PelangganPageState::Mode::pelanggan);
        // The search text is the phone with its dash and space removed.
        QCOMPARE(u->s()->daftar()->teksCari(), QStringLiteral("085711223344"));
        QCOMPARE(*u->s()->kunciKendaraan(), 13);
        // The request is consumed once it has been handled, so it does not fire again.
        QVERIFY(!pelanggan_api::pelangganUntukDibuka()());
        // With no phone and an id the sample does not hold, the page reports the name as not found
        // and leaves that name in the search box.
        pelanggan_api::pelangganUntukDibuka().atur(pelanggan_api::PermintaanBuka{QString(), 404, {}, QStringLiteral("Tak Ada")});
        QTRY_COMPARE(u->pesan(), QStringLiteral("Pelanggan \"Tak Ada\" tidak ditemukan."));
        QCOMPARE(u->s()->daftar()->teksCari(), QStringLiteral("Tak Ada"));
    }

    // Only what changed is sent: the deleted vehicle and the one whose
    // odometer changed; the customer's own fields and the others stay.
    void simpanHanyaYangBerubah()
    {
        u->buka();
        u->klikBaris(3);
        QTRY_VERIFY(u->s()->form() && u->s()->form()->id == 3 && !u->s()->memuatDetail());
        // B 9002 SNM (id 15) is selected first: delete it.
        u->klik(QStringLiteral("tombolHapusKend"));
        // The deleted vehicle drops out of the shown rows at once; the DELETE goes out only on
        // save.
        QTRY_COMPARE(u->s()->form()->jumlahTampil(), 2);
        QCOMPARE(u->w<QWidget>(QStringLiteral("kepalaDetail"))->findChildren<QWidget*>().isEmpty(), false);
        // B 9001 SNM now selected: its last digit becomes 5.
        u->ketik(QStringLiteral("isianKm"), QString());
        u->tekan(Qt::Key_Backspace);
        u->tekan(Qt::Key_5);
        // The odometer is shown with a dot as thousands separator: "142.005" reaches the service
        // as 142005.
        QTRY_COMPARE(u->s()->kendaraanForm()->km, QStringLiteral("142.005"));
        QVERIFY(u->w<Teks>(QStringLiteral("tandaKotor")));
        u->server->bersihkanLog();
        u->tekan(Qt::CTRL | Qt::Key_S);
        QTRY_COMPARE(u->pesan(), QStringLiteral("✓ Disimpan: CV Sinar Motor"));
        // Only writes are collected, in order, so the reloads after the save do not count.
        QStringList tulis;
        for (const fake::Permintaan& p : u->server->log())
            if (p.method != "GET")
                tulis << QString::fromUtf8(p.method + ' ' + p.jalur);
        // The delete goes before the update, and no PUT is sent for the customer, whose fields are
        // unchanged.
        QCOMPARE(tulis,
                 (QStringList{QStringLiteral("DELETE /master/vehicles/15"),
                              QStringLiteral("PUT /master/vehicles/14")}));
        QVERIFY(!u->data().cariKendaraan(15));
        QCOMPARE(u->data().cariKendaraan(14)->odometer, 142005);
        QTRY_VERIFY(!u->s()->kotor());
    }

    // A refusal of the service shows until the input changes; the button
    // reads "Menyimpan…" only while the request is on its way.
    void tolakanHilangSaatDiubah()
    {
        u->buka();
        u->klikBaris(3);
        QTRY_VERIFY(u->s()->form() && u->s()->form()->id == 3 && !u->s()->memuatDetail());
        u->klik(QStringLiteral("tautanTambahKend"));
        // This plate already belongs to one of this customer's vehicles, so the service refuses
        // it.
        u->ketik(QStringLiteral("isianPlat"), QStringLiteral("B 9001 SNM"));
        // Delays the vehicle POST so the in-flight label can be seen.
        u->server->gangguan("POST:/master/vehicles", fake::Gangguan::tunda(300));
        u->server->bersihkanLog();
        u->tekan(Qt::CTRL | Qt::Key_S);
        QTRY_COMPARE(u->w<Tbl>(QStringLiteral("tombolSimpan"))->param().label, QStringLiteral("Menyimpan…"));
        const QString tolak = QStringLiteral("No. polisi B 9001 SNM sudah terdaftar.");
        QTRY_COMPARE(u->pesan(), tolak);
        // After the refusal the label is back to "Simpan", since this is an existing customer.
        QCOMPARE(u->w<Tbl>(QStringLiteral("tombolSimpan"))->param().label, QStringLiteral("Simpan"));
        QCOMPARE(u->jalur("POST"), QStringList{QStringLiteral("/master/vehicles")});
        QVERIFY(u->jalur("PUT").isEmpty());
        // The plate typed again: the refusal is no longer about what shows.
        u->ketik(QStringLiteral("isianPlat"), QStringLiteral("X"));
        // Editing clears the refusal message, while the form stays marked as changed.
        QTRY_COMPARE(u->pesan(), QString());
        QVERIFY(u->s()->kotor());
    }

    // A vehicle row selects its owner with that vehicle; an owner outside
    // the loaded rows is found by phone; a vehicle without owner is refused.
    void pilihLewatKendaraan()
    {
        u->buka();
        u->tekan(Qt::Key_F6);
        QTRY_VERIFY(u->s()->mode() == PelangganPageState::Mode::kendaraan && !u->s()->daftar()->memuat()
                    && !u->s()->daftarKendaraan()->baris().isEmpty());
        // The owner is not among the customer rows held.
        u->s()->daftarPelanggan()->ubahBaris([](QList<PelangganRuvo>& b) { b.clear(); });
        u->server->bersihkanLog();
        u->klikBaris(13);
        QTRY_VERIFY(u->s()->form() && u->s()->form()->id == 2 && !u->s()->memuatDetail());
        QCOMPARE(*u->s()->kunciKendaraan(), 13);
        // The owner is looked up by phone, with page_size 10.
        QVERIFY(u->jalur("GET", "/master/customers").contains(
            QStringLiteral("/master/customers?q=085711223344&status=semua&sort=terbaru&page=1&page_size=10")));
        // Vehicle 21 has no owner: the message shows and customer 2 stays selected.
        u->klikBaris(21);
        QTRY_COMPARE(u->pesan(), QStringLiteral("Kendaraan ini belum punya pemilik terdaftar."));
        QCOMPARE(u->s()->form()->id, 2);
    }

    void panahMemindahPilihan()
    {
        u->buka();
        const auto& plg = u->s()->daftarPelanggan()->baris();
        QCOMPARE(u->s()->idPelanggan(), plg[0].id);
        // Up on the first row has no row to go to.
        u->tekan(Qt::Key_Up);  // stays on the first row
        QTRY_VERIFY(!u->s()->memuatDetail());
        QCOMPARE(u->s()->idPelanggan(), plg[0].id);
        u->tekan(Qt::Key_Down);
        QTRY_COMPARE(u->s()->idPelanggan(), plg[1].id);
        QTRY_VERIFY(!u->s()->memuatDetail() && u->s()->form()->id == plg[1].id);
        // Typing in the detail keeps the customer: arrows there move nothing.
        u->ketik(QStringLiteral("isianNama"), QStringLiteral("x"));
        u->tekan(Qt::Key_Down);
        // Gives a selection change time to happen before checking that none did.
        QTest::qWait(50);
        QCOMPARE(u->s()->idPelanggan(), plg[1].id);
        QVERIFY(u->s()->kotor());
    }

    void tangkapan()
    {
        u->buka();
        u->klikBaris(3);
        // Waits for the history, so the picture shows a filled detail.
        QTRY_VERIFY(u->s()->form() && u->s()->form()->id == 3 && !u->s()->riwayat().isEmpty());
        // Lets layout and painting settle before the grab.
        QTest::qWait(300);
        const QImage gambar = u->page->grab().toImage();
        QCOMPARE(gambar.size(), QSize(1366, 768));
        // The picture is written next to the test binary, under a `tangkapan` folder that `mkpath`
        // creates when it is absent.
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QVERIFY(gambar.save(folder.filePath(QStringLiteral("tangkapan/pelanggan.png"))));
    }
};

QTEST_MAIN(TstPelangganPage)
#include "tst_pelanggan_page.moc"
