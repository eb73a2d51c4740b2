// The booking page as the front desk meets it: against the sample service's
// week of bookings, at 1366 × 768, driven by real keys and clicks.
#include "screens/booking/booking_page.h"
#include "screens/booking/booking_page_state.h"
#include "screens/booking/daftar_booking.h"
#include "ui_state/model_daftar.h"
#include "screens/booking/panel_detail_booking.h"
#include "screens/booking/panel_form_booking.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"
#include "services/wo_api.h"
#include "utils/jam.h"
#include "widgets/bar_status.h"
#include "widgets/chip.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/pilih_tanggal.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include "halaman_uji.h"
#include "layanan_sampel.h"
#include "klik_uji.h"
#include "layar_uji.h"
#include "sampel_booking.h"
#include "shell_uji.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QListWidget>
#include <QTest>

using fake::Balasan;

// A page test: each slot gets a fresh sample service from init() and tears the page down in
// cleanup(). The helpers find widgets by object name, drive them with real keys and clicks, and
// read the requests from the server's log.
class TstBookingPage : public QObject, uji::HalamanSampel<BookingPage> {
    Q_OBJECT

    BookingPageState* s() { return page->state(); }

    // A staff member: with an employee record, so that only the listed
    // permissions count.
    static PenggunaContoh staf(const QStringList& izin) { return uji::pengguna(QStringLiteral("Service Advisor"), izin); }

    // The 10 ms delays let debounced searches and plate lookups fire almost at once. The wait for
    // the first load means every test starts with the list already in place.
    void buka(PenggunaContoh u = staf({QStringLiteral("booking.read"), QStringLiteral("wo.read")}))
    {
        tampilkanHalaman(u, [](FokusHalaman* f, QWidget* induk) {
            return new BookingPage(f,
                                   BookingPage::Opsi{.tundaCari = std::chrono::milliseconds(10),
                                                     .tundaPlat = std::chrono::milliseconds(10)},
                                   induk);
        });
        QTRY_VERIFY(!s()->daftar()->memuat());
    }

    // Widgets closed with deleteLater linger until their deferred-delete events run. Flushing them
    // first keeps findChildren from returning a closed form's widgets.
    void segarkan() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Keys go to whatever has focus, falling back to the page when nothing does, as a real
    // keyboard would.
    QWidget* tempatFokus() { return QApplication::focusWidget() ? QApplication::focusWidget() : page; }
    void tekan(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(tempatFokus(), k, m); }
    // The shown widget of that name (a closed form's may linger until it is deleted).
    template <typename T = QWidget> T* cari(const QString& nama)
    {
        // Deleted widgets are cleared out first so that they cannot win the search.
        segarkan();
        T* tersembunyi = nullptr;
        for (T* t : page->findChildren<T*>(nama)) {
            // A visible match is returned at once. Otherwise the first hidden one is kept, and the
            // result is null when there is no match at all.
            if (t->isVisible())
                return t;
            tersembunyi = tersembunyi ? tersembunyi : t;
        }
        return tersembunyi;
    }
    void klik(const QString& nama)
    {
        QWidget* w = nullptr;
        // The comma expression repeats the search on every poll until the widget is visible. The
        // failure message names the widget.
        QTRY_VERIFY2((w = cari<QWidget>(nama), w && w->isVisible()), qPrintable(nama));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Picks an option of a drop-down by its label, with the keyboard.
    void pilihOpsi(const QString& nama, const QString& label)
    {
        klik(nama);
        QListWidget* daftar = nullptr;
        // The drop-down opens as a popup. The wait lasts until both the popup and its list exist.
        QTRY_VERIFY(QApplication::activePopupWidget() &&
                    (daftar = QApplication::activePopupWidget()->findChild<QListWidget*>()));
        const auto ketemu = daftar->findItems(label, Qt::MatchExactly);
        QVERIFY2(!ketemu.isEmpty(), qPrintable(label));
        // Making the item current and pressing Return chooses it the way the keyboard does.
        daftar->setCurrentItem(ketemu.first());
        QTest::keyClick(daftar, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // The status bar's message, without the success mark.
    QString pesan()
    {
        const QString p = page->barStatus()->pesanTampil();
        // "✓ " is two characters, so mid(2) leaves only the message.
        return p.startsWith(QStringLiteral("✓ ")) ? p.mid(2) : p;
    }
    QString teks(const QString& nama)
    {
        Teks* t = cari<Teks>(nama);
        // A hidden text reads as empty, so "not shown" and "empty" compare the same.
        return t && t->isVisible() ? t->teks() : QString();
    }
    QString labelTombol(const QString& nama)
    {
        Tbl* t = cari<Tbl>(nama);
        return t ? t->param().label : QString();
    }
    QList<fake::Permintaan> kiriman(const QByteArray& method)
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == method && p.jalur.startsWith("/bookings"))
                out << p;
        return out;
    }
    QStringList kueriDaftar()
    {
        QStringList out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "GET" && p.jalur == "/bookings")
                out << QString::fromUtf8(p.kueri);
        return out;
    }
    // Gives the ISO date offset from the app's clock, in the form used by the date_from and
    // date_to parameters.
    static QString iso(int geser) { return jam::sekarang().date().addDays(geser).toString(Qt::ISODate); }
    // Selects the first row that passes the test, by arrow keys.
    template <typename F> BookingRuvo pilihYang(F cocok)
    {
        int baris = -1;
        // Finds the index of the first matching row; baris stays -1 when none matches.
        for (int i = 0; i < s()->daftar()->baris().size() && baris < 0; ++i)
            if (cocok(s()->daftar()->baris().at(i)))
                baris = i;
        // QVERIFY returns void when it fails, which a function returning a value cannot do
        // directly, so it runs inside a lambda.
        [&] { QVERIFY(baris >= 0); }();
        // One Up press per row reaches the top whatever is selected now; then baris Down presses
        // land on the wanted row.
        for (int i = 0; i < s()->daftar()->baris().size(); ++i)
            tekan(Qt::Key_Up);
        for (int i = 0; i < baris; ++i)
            tekan(Qt::Key_Down);
        return s()->daftar()->baris().at(baris);
    }
    void simpanGambar(const QString& nama)
    {
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        folder.cd(QStringLiteral("tangkapan"));
        // The pause lets the page finish painting before the window is grabbed.
        QTest::qWait(250);
        const QImage gambar = induk->grab().toImage();
        // The picture must match the 1366 × 768 screen the tests run at.
        QCOMPARE(gambar.size(), QSize(1366, 768));
        QVERIFY(gambar.save(folder.filePath(nama + QStringLiteral(".png"))));
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        tutupHalaman();
        // Clears any work-order handover so that it cannot leak into the next test.
        wo_api::woBaruDariBooking().atur(std::nullopt);
        selesai();
    }

    // The first show asks for the scheduled bookings of the next seven days;
    // the range and the tabs change the query and return to page 1.
    void tampilPertama()
    {
        buka();
        // Exactly one list request is made on first show: status scheduled, today through today +
        // 6, page 1 of 25.
        QCOMPARE(kueriDaftar(),
                 QStringList{QStringLiteral("status=scheduled&date_from=") + iso(0) +
                             QStringLiteral("&date_to=") + iso(6) + QStringLiteral("&page=1&page_size=25")});
        QVERIFY(cari<TabHitung>(QStringLiteral("tab:Terjadwal"))->param().aktif);
        QVERIFY(!s()->daftar()->baris().isEmpty());
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(s()->daftar()->baris().first().id));
        QCOMPARE(teks(QStringLiteral("kodeBooking")), s()->daftar()->baris().first().kode);

        auto* rentang = cari<SegmenDasar>(QStringLiteral("segmenRentang"));
        // Segment 1 is a single day, tomorrow, so both bounds become iso(1).
        QTest::mouseClick(rentang->segmen().at(1), Qt::LeftButton);
        QTRY_COMPARE(kueriDaftar().last(),
                     QStringLiteral("status=scheduled&date_from=") + iso(1) + QStringLiteral("&date_to=") +
                         iso(1) + QStringLiteral("&page=1&page_size=25"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        // The "Semua" tab drops the status parameter but keeps the chosen dates.
        klik(QStringLiteral("tab:Semua"));
        QTRY_COMPARE(kueriDaftar().last(),
                     QStringLiteral("date_from=") + iso(1) + QStringLiteral("&date_to=") + iso(1) +
                         QStringLiteral("&page=1&page_size=25"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        // The range is set in place, not built again with the list.
        QCOMPARE(cari<SegmenDasar>(QStringLiteral("segmenRentang")), rentang);
        // Segment 3 removes the dates too, leaving only the paging.
        QTest::mouseClick(rentang->segmen().at(3), Qt::LeftButton);
        QTRY_COMPARE(kueriDaftar().last(), QStringLiteral("page=1&page_size=25"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        // The whole sample fits on one page, so the model holds every sample booking.
        QCOMPARE(page->daftar()->model()->rowCount(),
                 int(sampel->bagian<fake::DataBooking>().booking.size()));

        // F2 searches; the arrows inside the search field still move the selection.
        tekan(Qt::Key_F2);
        // F2 put the focus in the search field, so the typed text goes there and becomes q=9001 at
        // the front of the query.
        QTest::keyClicks(tempatFokus(), QStringLiteral("9001"));
        QTRY_VERIFY(kueriDaftar().last().startsWith(QStringLiteral("q=9001&")));
        QTRY_COMPARE(s()->daftar()->baris().size(), 1);
        QCOMPARE(s()->kini()->plat, QStringLiteral("B 9001 SNM"));
    }

    // Each tab counts its own counter; "Batal" is what the others leave.
    // Every counter differs, so a tab showing another's number fails.
    void hitunganTab_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("jumlah");
        QTest::newRow("semua") << QStringLiteral("Semua") << QStringLiteral("15");
        QTest::newRow("terjadwal") << QStringLiteral("Terjadwal") << QStringLiteral("5");
        QTest::newRow("selesai") << QStringLiteral("Selesai") << QStringLiteral("3");
        QTest::newRow("tidak hadir") << QStringLiteral("Tidak hadir") << QStringLiteral("1");
        QTest::newRow("batal") << QStringLiteral("Batal") << QStringLiteral("6");
    }
    void hitunganTab()
    {
        QFETCH(QString, tab);
        QFETCH(QString, jumlah);
        // The scripted counters have no cancelled figure. "Batal" must therefore be total minus
        // the others: 15 − 5 − 3 − 1 = 6.
        server->skrip(
            "GET", "/bookings",
            Balasan::data(Json{{"rows", Json::array()},
                               {"total", 0},
                               {"kpi", {{"total", 15}, {"scheduled", 5}, {"done", 3}, {"no_show", 1}}}}));
        buka();
        // Tabs are named "tab:" followed by their label.
        auto* t = cari<TabHitung>(QStringLiteral("tab:") + tab);
        QVERIFY(t && t->isVisible());
        QCOMPARE(t->param().jumlah, jumlah);
    }

    // A filter without bookings: the list says so and the detail is empty.
    void daftarKosong()
    {
        server->skrip(
            "GET", "/bookings",
            Balasan::data(Json{{"rows", Json::array()},
                               {"total", 0},
                               {"kpi", {{"total", 0}, {"scheduled", 0}, {"done", 0}, {"no_show", 0}}}}));
        buka();
        QCOMPARE(page->daftar()->teksKosong(), QStringLiteral("Tidak ada booking pada filter ini."));
        // An empty result reads as "0–0 dari 0", with an en dash.
        QCOMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("0–0 dari 0"));
        QCOMPARE(teks(QStringLiteral("detailKosong")).isEmpty(), true); // a Kosong, not a Teks
        QVERIFY(cari<QWidget>(QStringLiteral("detailKosong"))->isVisible());
    }

    // An empty form sends nothing and lists what is missing; a registered
    // vehicle found by its plate (other spacing) is booked by its id alone.
    void bookingKendaraanTerdaftar()
    {
        buka();
        // The log is cleared so that only requests from this test are counted.
        server->bersihkanLog();
        // F4 opens the new-booking form with the focus in the plate field.
        tekan(Qt::Key_F4);
        QTRY_VERIFY(page->form()->isianPlat() && page->form()->isianPlat()->punyaFokus());
        // Saving the empty form sends nothing and lists the three missing fields.
        klik(QStringLiteral("tombolSimpanBooking"));
        QTRY_COMPARE(teks(QStringLiteral("teksKurang")),
                     QStringLiteral("Lengkapi: No. Polisi, Nama pelanggan, No. HP"));
        QVERIFY(kiriman("POST").isEmpty());

        // The button took the focus; the user clicks back into the plate.
        QTest::mouseClick(page->form()->isianPlat()->editor(), Qt::LeftButton);
        // The lowercase plate with no spaces still finds the sample's registered vehicle "B 3456
        // KJT".
        QTest::keyClicks(tempatFokus(), QStringLiteral("b3456kjt"));
        QTRY_VERIFY(s()->form()->kendaraan.has_value());
        QTRY_VERIFY(cari<QWidget>(QStringLiteral("kotakTerdaftar"))->isVisible());
        QVERIFY(teks(QStringLiteral("teksTerdaftar"))
                    .startsWith(QStringLiteral("Kendaraan terdaftar: Honda Vario 125 · ")));
        // Once a vehicle is found, the new-customer fields are hidden and nothing is listed as
        // missing.
        QVERIFY(!cari<QWidget>(QStringLiteral("isianNama"))->isVisible());
        QCOMPARE(teks(QStringLiteral("teksKurang")), QString());
        const qint64 idKendaraan = s()->form()->kendaraan->id;
        klik(QStringLiteral("tombolSimpanBooking"));
        QTRY_COMPARE(kiriman("POST").size(), 1);
        // A registered vehicle's body is only date, complaint, note and vehicle_id. There is no
        // time key (none was chosen) and no customer or vehicle details.
        QCOMPARE(kiriman("POST").first().json(),
                 (Json{{"date", iso(0).toStdString()},
                       {"complaint", ""},
                       {"note", ""},
                       {"vehicle_id", idKendaraan}}));
        // The sample service appends the new booking last.
        const fake::BookingSampel baru = sampel->bagian<fake::DataBooking>().booking.last();
        QTRY_COMPARE(pesan(), QStringLiteral("Booking ") + baru.kode + QStringLiteral(" tersimpan"));
        QTRY_VERIFY(!s()->form() && !s()->daftar()->memuat());
        // After a save the page shows "Terjadwal" with the range "semua" and selects the new
        // booking, so it is in view whatever its date.
        QCOMPARE(s()->filterStatus(), std::optional<StatusBooking>(StatusBooking::terjadwal));
        QCOMPARE(s()->kodeRentang(), QStringLiteral("semua"));
        QTRY_COMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(baru.id));
    }

    // Two bookings at the slot: the warning names both and the save still
    // goes; a new vehicle without a year sends neither year nor tier.
    void jamPenuh()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->form());
        // The sample has two bookings at 10:00 today. Choosing that slot triggers the conflict
        // check and the warning.
        pilihOpsi(QStringLiteral("pilihJam"), QStringLiteral("10:00"));
        QTRY_COMPARE(
            teks(QStringLiteral("teksBentrok")),
            QStringLiteral(
                "Jam 10:00 sudah ada 2 booking: B 9001 SNM (CV Sinar Motor), B 4410 KQA (Agus Salim). "
                "Tetap boleh disimpan."));
        // The new plate is sent uppercased with its spaces kept, as "B 1 TES".
        QTest::keyClicks(page->form()->isianPlat()->editor(), QStringLiteral("b 1 tes"));
        QTest::keyClicks(cari<Isian>(QStringLiteral("isianNama"))->editor(), QStringLiteral("Wawan"));
        QTest::keyClicks(cari<Isian>(QStringLiteral("isianHp"))->editor(), QStringLiteral("0812 1"));
        // "20.20" is not a whole year, so the vehicle object below carries no year.
        QTest::keyClicks(cari<Isian>(QStringLiteral("isianTahun"))->editor(), QStringLiteral("20.20"));
        server->bersihkanLog();
        klik(QStringLiteral("tombolSimpanBooking"));
        QTRY_COMPARE(kiriman("POST").size(), 1);
        const Json badan = kiriman("POST").first().json();
        QCOMPARE(badan["time"], Json("10:00"));
        QCOMPARE(badan["vehicle"],
                 (Json{{"plate", "B 1 TES"}, {"kind", "motor"}, {"brand", ""}, {"model", ""}}));
        QCOMPARE(badan["customer"], (Json{{"name", "Wawan"}, {"phone", "0812 1"}}));
        QTRY_VERIFY(pesan().endsWith(QStringLiteral(" tersimpan")));

        // "Tanpa jam" clears the warning at once, with no check sent.
        tekan(Qt::Key_F4);
        // A second F4 opens a fresh form after the save.
        pilihOpsi(QStringLiteral("pilihJam"), QStringLiteral("10:00"));
        QTRY_VERIFY(!teks(QStringLiteral("teksBentrok")).isEmpty());
        server->bersihkanLog();
        pilihOpsi(QStringLiteral("pilihJam"), QStringLiteral("Tanpa jam"));
        QCOMPARE(teks(QStringLiteral("teksBentrok")), QString());
        // Choosing "Tanpa jam" clears the warning without sending any request.
        QVERIFY(server->log().isEmpty());
    }

    // The date box's picker runs from today to a year ahead; a new day
    // checks the slot again.
    void tanggalDariKalender()
    {
        buka();
        tekan(Qt::Key_F4);
        pilihOpsi(QStringLiteral("pilihJam"), QStringLiteral("10:00"));
        QTRY_VERIFY(!teks(QStringLiteral("teksBentrok")).isEmpty());
        klik(QStringLiteral("kotakTanggal"));
        IsiPilihTanggal* isi = nullptr;
        // The picker opens in the top dialog route over the window; the wait lasts until its
        // content exists.
        QTRY_VERIFY(RuteDialog::teratas(induk.get()) &&
            (isi = RuteDialog::teratas(induk.get())->findChild<IsiPilihTanggal*>()));
        QCOMPARE(isi->status().pertama(), jam::sekarang().date());
        QCOMPARE(isi->status().terakhir(), jam::sekarang().date().addDays(365));
        QTRY_COMPARE(QApplication::focusWidget(), isi);
        // Right moves one day past today and Return chooses it, giving tomorrow.
        QTest::keyClick(isi, Qt::Key_Right);
        QTest::keyClick(isi, Qt::Key_Return);
        QTRY_COMPARE(s()->form()->tanggal.date(), jam::sekarang().date().addDays(1));
        // A new day runs the slot check again. Tomorrow's 10:00 has no conflict, so the warning
        // clears.
        QTRY_COMPARE(teks(QStringLiteral("teksBentrok")), QString());
        QCOMPARE(cari<KotakTanggal>(QStringLiteral("kotakTanggal"))->teks(),
            booking_page::tanggalPanjang(s()->form()->tanggal));
    }

    // A reschedule without a time sends an empty "booking_time"; the
    // booking stays selected.
    void ubahJadwalTanpaJam()
    {
        buka();
        // A row with a time is chosen so that clearing the time is a real change.
        const BookingRuvo b = pilihYang([](const BookingRuvo& x) { return x.jam.has_value(); });
        klik(QStringLiteral("aksi:Ubah jadwal"));
        QTRY_COMPARE(teks(QStringLiteral("judulForm")), b.kode);
        // A reschedule edits an existing booking, so the form has no plate field.
        QVERIFY(!cari<QWidget>(QStringLiteral("isianPlat")));
        pilihOpsi(QStringLiteral("pilihJam"), QStringLiteral("Tanpa jam"));
        server->bersihkanLog();
        klik(QStringLiteral("tombolSimpanBooking"));
        QTRY_COMPARE(kiriman("PUT").size(), 1);
        const fake::Permintaan put = kiriman("PUT").first();
        QCOMPARE(put.jalur, QByteArray("/bookings/") + QByteArray::number(b.id));
        // A reschedule uses different keys from the new-booking POST: booking_date, booking_time,
        // complaint_text and note. It keeps the booking's own date.
        QCOMPARE(put.json(),
                 (Json{{"booking_date", b.tanggal.date().toString(Qt::ISODate).toStdString()},
                       {"booking_time", ""},
                       {"complaint_text", b.keluhan.toStdString()},
                       {"note", b.catatan.toStdString()}}));
        QTRY_COMPARE(pesan(), QStringLiteral("Jadwal ") + b.kode + QStringLiteral(" diubah"));
        // The silent reload brings the booking back without its time, still selected.
        QTRY_VERIFY(s()->kini() && !s()->kini()->jam);
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(b.id));
    }

    // The reschedule form shows the booking's complaint and note; what is
    // typed after them is sent with them.
    void ubahJadwalMenampilkanKeluhanDanCatatan()
    {
        buka();
        const BookingRuvo b = pilihYang([](const BookingRuvo& x) {
            // The row needs both a complaint and a note, so both fields have something to show.
            return !x.catatan.isEmpty() && !x.keluhan.isEmpty() && x.status == StatusBooking::terjadwal;
        });
        klik(QStringLiteral("aksi:Ubah jadwal"));
        QTRY_COMPARE(teks(QStringLiteral("judulForm")), b.kode);
        QCOMPARE(cari<Isian>(QStringLiteral("isianKeluhan"))->teks(), b.keluhan);
        QCOMPARE(cari<Isian>(QStringLiteral("isianCatatan"))->teks(), b.catatan);

        klik(QStringLiteral("isianCatatan"));
        // End puts the cursor after the existing note, so the typed text is appended to it.
        tekan(Qt::Key_End);
        QTest::keyClicks(tempatFokus(), QStringLiteral(" pagi"));
        server->bersihkanLog();
        klik(QStringLiteral("tombolSimpanBooking"));
        QTRY_COMPARE(kiriman("PUT").size(), 1);
        const Json isi = kiriman("PUT").first().json();
        QCOMPARE(QString::fromStdString(isi.at("complaint_text").get<std::string>()), b.keluhan);
        QCOMPARE(QString::fromStdString(isi.at("note").get<std::string>()), b.catatan + QStringLiteral(" pagi"));
    }

    // Cancelling takes two clicks; a row change in between disarms it.
    void batalDuaKali()
    {
        buka();
        const BookingRuvo b = pilihYang([](const BookingRuvo&) { return true; });
        // The first click only arms the button and changes its label.
        klik(QStringLiteral("aksi:Batalkan"));
        QTRY_COMPARE(labelTombol(QStringLiteral("aksi:Batalkan")), QStringLiteral("Klik lagi: batalkan"));
        // Down then Up returns to the same booking, but the row change in between disarms the
        // button.
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Up);
        QCOMPARE(labelTombol(QStringLiteral("aksi:Batalkan")), QStringLiteral("Batalkan"));
        QVERIFY(kiriman("POST").isEmpty());
        klik(QStringLiteral("aksi:Batalkan"));
        QTRY_COMPARE(labelTombol(QStringLiteral("aksi:Batalkan")), QStringLiteral("Klik lagi: batalkan"));
        klik(QStringLiteral("aksi:Batalkan"));
        QTRY_COMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST").first().jalur,
                 QByteArray("/bookings/") + QByteArray::number(b.id) + "/cancel");
        // The cancel request carries an empty JSON object as its body.
        QCOMPARE(kiriman("POST").first().json(), Json::object());
        QTRY_COMPARE(pesan(), b.kode + QStringLiteral(" dibatalkan"));
        // Under "Terjadwal" the cancelled booking leaves the list.
        QTRY_VERIFY(s()->daftar()->idTerpilih() != std::optional<qint64>(b.id));
    }

    // A double click on a status button sends one request.
    void statusSekali()
    {
        buka();
        const BookingRuvo b = pilihYang([](const BookingRuvo&) { return true; });
        // A 300 ms delay on the action endpoints keeps the first request in flight, so the second
        // click lands while the page is busy.
        server->gangguan("/bookings/{id}/{aksi}", fake::Gangguan::tunda(300));
        klik(QStringLiteral("aksi:Selesai"));
        QTRY_VERIFY(s()->sibuk());
        klik(QStringLiteral("aksi:Selesai"));
        QTRY_COMPARE(pesan(), b.kode + QStringLiteral(" selesai"));
        // The second click during the busy period sent nothing.
        QCOMPARE(kiriman("POST").size(), 1);
        // The action ends once the list after it is in.
        QTRY_VERIFY(!s()->sibuk());

        // A refusal flashes the service's message as an error.
        server->bersihkanGangguan();
        // After the reload, the first row is a booking that is still scheduled.
        const BookingRuvo lain = pilihYang([](const BookingRuvo&) { return true; });
        // A 409 is scripted for this booking's no-show, so the service's message must appear in
        // the error state.
        server->skrip(
            "POST", "/bookings/" + QByteArray::number(lain.id) + "/no-show",
            Balasan::galat(409, QStringLiteral("invalid_status"), QStringLiteral("Sudah diproses.")));
        klik(QStringLiteral("aksi:Tidak hadir"));
        QTRY_COMPARE(pesan(), QStringLiteral("Sudah diproses."));
        QCOMPARE(page->barStatus()->keadaan(), BarStatus::Keadaan::galat);
    }

    // A double click on "Tidak hadir" marks the booking shown, once; the
    // next one, shown in its place after the reload, is untouched.
    void tidakHadirKlikGanda()
    {
        buka();
        const BookingRuvo b = pilihYang([](const BookingRuvo&) { return true; });
        server->bersihkanLog();
        // The lambda's condition holds only once the action is done, another booking is selected
        // and its button is shown again.
        uji::klikGanda(cari<QWidget>(QStringLiteral("aksi:Tidak hadir")), [&] {
            QTRY_VERIFY(!s()->sibuk() && s()->daftar()->idTerpilih() && *s()->daftar()->idTerpilih() != b.id
                && cari<QWidget>(QStringLiteral("aksi:Tidak hadir"))->isVisible());
        });
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(kiriman("POST").size(), 1);
        // The single request marks the first booking, not the one shown after the reload.
        QCOMPARE(kiriman("POST").first().jalur, "/bookings/" + QByteArray::number(b.id) + "/no-show");
    }

    // A double click on "Simpan Booking" saves once; its second press lands
    // on "Buat Work Order", shown there after the save, and starts nothing.
    void simpanKlikGanda()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(page->form()->isianPlat() && page->form()->isianPlat()->punyaFokus());
        QTest::keyClicks(tempatFokus(), QStringLiteral("b3456kjt"));
        QTRY_VERIFY(s()->form()->kendaraan.has_value());
        server->bersihkanLog();
        QWidget* simpan = cari<QWidget>(QStringLiteral("tombolSimpanBooking"));
        // The button's centre is kept in window coordinates so that the widget now lying there can
        // be found after the save.
        const QPoint titik = simpan->mapTo(induk.get(), simpan->rect().center());
        uji::klikGanda(simpan, [&] {
            QTRY_VERIFY(!s()->sibuk() && !s()->form() && s()->daftar()->idTerpilih());
            segarkan();
            QWidget* di = induk->childAt(titik);
            // childAt can return a widget inside a button, so the search walks up to the enclosing
            // Tbl.
            while (di && !qobject_cast<Tbl*>(di))
                di = di->parentWidget();
            QVERIFY(di);
            QCOMPARE(di->objectName(), QStringLiteral("aksi:Buat Work Order"));
        });
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(kiriman("POST").size(), 1);
        // The press that landed on "Buat Work Order" opened no menu and left no handover.
        QVERIFY(menuDibuka.isEmpty());
        QCOMPARE(wo_api::woBaruDariBooking().nilai(), std::nullopt);
    }

    // "Buat Work Order" hands the booking over only to a user who may open
    // the work orders; otherwise nothing is left pending.
    void buatWo_data()
    {
        QTest::addColumn<bool>("boleh");
        QTest::newRow("boleh") << true;
        QTest::newRow("tanpa hak work order") << false;
    }
    void buatWo()
    {
        QFETCH(bool, boleh);
        // Without "wo.read" the user may read bookings but not open work orders.
        buka(staf(boleh ? QStringList{QStringLiteral("booking.read"), QStringLiteral("wo.read")}
                        : QStringList{QStringLiteral("booking.read")}));
        const BookingRuvo b = pilihYang([](const BookingRuvo&) { return true; });
        klik(QStringLiteral("aksi:Buat Work Order"));
        if (boleh) {
            QCOMPARE(menuDibuka, QList<Menu>{Menu::workOrder});
            // With the sender number the form is to save under.
            const std::optional<wo_api::BookingUntukWo> serah = wo_api::woBaruDariBooking()();
            QVERIFY(serah && serah->asal != 0);
            // asal is only known to be nonzero, so the expected value reuses the received one.
            QCOMPARE(serah,
                     std::optional<wo_api::BookingUntukWo>(
                         wo_api::BookingUntukWo{b.id, b.keluhan, b.plat, b.kode, serah->asal}));
            QCOMPARE(pesan(),
                     QStringLiteral("WO Baru dibuka untuk ") + b.plat +
                         QStringLiteral(". Booking ini otomatis Selesai setelah WO tersimpan."));
        } else {
            QVERIFY(menuDibuka.isEmpty());
            QCOMPARE(wo_api::woBaruDariBooking()(), std::nullopt);
            // A refusal leaves nothing pending and shows the error state.
            QCOMPARE(page->barStatus()->keadaan(), BarStatus::Keadaan::galat);
        }
        // Handing a booking over does not change its status on the service.
        QVERIFY(kiriman("POST").isEmpty());
    }

    // A late answer for an older plate text is dropped.
    void platLama()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(page->form()->isianPlat());
        // The answer for "B 34" is scripted to arrive 400 ms late, after the answer for the longer
        // text.
        Balasan lambat = Balasan::data(Json::array(
            {Json{{"id", 900}, {"plate", "B 34 LAMA"}, {"owner", {{"id", 1}, {"name", "Lama"}}}}}));
        lambat.tundaMs = 400;
        server->skrip("GET", "/vehicles/lookup?q=B+34", lambat);
        QTest::keyClicks(page->form()->isianPlat()->editor(), QStringLiteral("B 34"));
        // The first lookup must be in flight before the plate text changes.
        QTRY_COMPARE(server->hitung("GET", "/vehicles/lookup"), 1);
        // Adding "5" makes "B 345", whose answer comes back first with the registered "B 3456
        // KJT".
        QTest::keyClicks(page->form()->isianPlat()->editor(), QStringLiteral("5"));
        QTRY_COMPARE(s()->saranKendaraan().size(), 1);
        QCOMPARE(s()->saranKendaraan().first().plat, QStringLiteral("B 3456 KJT"));
        // After 500 ms the late answer has arrived; the suggestions must still be the newer ones.
        QTest::qWait(500);
        QCOMPARE(s()->saranKendaraan().size(), 1);
        QCOMPARE(s()->saranKendaraan().first().plat, QStringLiteral("B 3456 KJT"));
        // Down and Enter choose the highlighted result.
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Return);
        QTRY_VERIFY(s()->form()->kendaraan.has_value());
        QCOMPARE(s()->form()->plat, QStringLiteral("B 3456 KJT"));
    }

    // Review pictures: the whole sample week, and the form with a full slot.
    void gambarTinjauan()
    {
        buka();
        klik(QStringLiteral("tab:Semua"));
        // With no status filter and the "semua" range, the picture shows the whole sample week.
        QTRY_VERIFY(!s()->daftar()->memuat() && !s()->filterStatus());
        auto* rentang = cari<SegmenDasar>(QStringLiteral("segmenRentang"));
        QTest::mouseClick(rentang->segmen().at(3), Qt::LeftButton);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->kodeRentang() == QStringLiteral("semua"));
        // A scheduled row with a note fills the detail panel in the picture.
        pilihYang([](const BookingRuvo& b) {
            return b.catatan.size() > 0 && b.status == StatusBooking::terjadwal;
        });
        simpanGambar(QStringLiteral("booking_minggu"));
        tekan(Qt::Key_F4);
        pilihOpsi(QStringLiteral("pilihJam"), QStringLiteral("10:00"));
        QTRY_VERIFY(!teks(QStringLiteral("teksBentrok")).isEmpty());
        // Saving the empty form makes the missing-fields text appear in the second picture.
        klik(QStringLiteral("tombolSimpanBooking"));
        QTRY_VERIFY(!teks(QStringLiteral("teksKurang")).isEmpty());
        simpanGambar(QStringLiteral("booking_form"));
    }
};

QTEST_MAIN(TstBookingPage)
#include "tst_booking_page.moc"
