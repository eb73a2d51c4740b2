// The cashier page driven with real keys against the sample service:
// adding within stock, cash tendered, the sale with its client request id
// across failures, the success box and what it locks, the vehicle kind, and
// the automatic receipt through a real print queue.
#include "antrean_cups.h"
#include "kasir_uji.h"

#include "services/pengaturan_cetak.h"
#include "services/printer_mentah.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "widgets/segmen.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimeZone>

// Each test slot gets a fresh harness from init(), opens the page with buka(), drives it with key
// presses and clicks, and then checks the page's own state against the harness's views of the
// sample service: the recorded sale requests (penjualan()), the full request log and per-route
// counts, the service's stored data (data()) and the captured print jobs (cetakan). jualSatu and
// jualStrukSampel wrap the usual scan-then-F12 path. strukSampel is the expected receipt text,
// shared by the written-receipt test and the print-queue test. Tests that change print settings
// save them before buka(), so the page opens with them.
class TstKasirJual : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    // Returns the first note line whose item name matches, or nullptr; the one caller only tests
    // the result for non-null.
    static const BarisNota* baris(const KasirPage& p, const QString& nama)
    {
        for (const BarisNota& b : p.barisNota())
            if (b.item.nama == nama)
                return &b;
        return nullptr;
    }

    // The receipt of the sample sale: one "Kampas Rem Depan Vario 125" paid
    // with Rp 50.000 cash by the cashier Rina Lestari on 14 Dec 2024 10:30,
    // 11 % tax on Rp 45.000.
    static QStringList strukSampel()
    {
        // Worked numbers behind these lines: 11 % of 45.000 is 4.950, so the total is 49.950, and
        // 50.000 tendered leaves 50 change. Each line is padded to the width of the 32-character
        // rules.
        return {
            QStringLiteral("    BENGKEL MAJU JAYA PUSAT"),
            QStringLiteral("     Jl. Raya Bogor No. 27,"),
            QStringLiteral("        Cimanggis, Depok"),
            QStringLiteral("      021-8770 1234 - NPWP"),
            QStringLiteral("      01.234.567.8-412.000"),
            QStringLiteral("--------------------------------"),
            QStringLiteral("Nota               INV/2412/0001"),
            QStringLiteral("Tanggal        14 Des 2024 10:30"),
            QStringLiteral("Kasir               Rina Lestari"),
            QStringLiteral("Pelanggan         Pelanggan Umum"),
            QStringLiteral("--------------------------------"),
            QStringLiteral("Kampas Rem Depan Vario 125"),
            QStringLiteral("1 x Rp 45.000          Rp 45.000"),
            QStringLiteral("--------------------------------"),
            QStringLiteral("Jasa servis                 Rp 0"),
            QStringLiteral("Sparepart & bahan      Rp 45.000"),
            QStringLiteral("PPN 11%                 Rp 4.950"),
            QStringLiteral("================================"),
            QStringLiteral("TOTAL                  Rp 49.950"),
            QStringLiteral("================================"),
            QStringLiteral("Tunai                  Rp 50.000"),
            QStringLiteral("Kembali                    Rp 50"),
            QStringLiteral("--------------------------------"),
            QStringLiteral("Terima kasih atas kepercayaan"),
            QStringLiteral("Anda. Garansi servis 7 hari."),
            QStringLiteral(""),
            QStringLiteral("         INV/2412/0001"),
        };
    }

    // The sale of strukSampel(): the clock fixed, Rp 50.000 typed as cash.
    void jualStrukSampel()
    {
        // The receipt's "Tanggal" line comes from this clock, so without it the comparison against
        // strukSampel() would depend on when the test runs.
        jam::aturSumber([] { return QDateTime(QDate(2024, 12, 14), QTime(10, 30), QTimeZone("Asia/Jakarta")); });
        // Puts back the default clock source when the function returns, including the early return
        // a failing QTRY_VERIFY makes, so later tests see the real time.
        const auto jamAsli = qScopeGuard([] { jam::aturSumber({}); });
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.tekan(Qt::Key_F5);
        // F5 moves focus to the cash field asynchronously, so typing waits until the field reports
        // focus.
        QTRY_VERIFY(u.page->findChild<Isian*>(QStringLiteral("isianTunai"))->punyaFokus());
        QTest::keyClicks(u.fokus(), QStringLiteral("50000"));
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
    }

    // A part on the note and F12: the sale with its answer shown.
    void jualSatu()
    {
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
    }

private Q_SLOTS:
    // Runs once, before any test slot.
    void initTestCase() { uji::siapkanLingkungan(); }

    void init()
    {
        // A fresh harness per slot, so no note, session counter, request log or print capture
        // carries over from the previous test.
        u = uji::KasirUji();
        QVERIFY(u.siapkan());
    }

    // Runs after every slot, even a failed one.
    void cleanup() { u.tutup(); }

    void tambahDuaKaliSatuBaris()
    {
        u.buka();
        // Scanning the same code twice must raise the quantity on one line to 2, not add a second
        // line, and must empty the search box each time.
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        QCOMPARE(u.page->barisNota().size(), 1);
        QCOMPARE(u.page->barisNota().first().qty, 2.0);
        QVERIFY(u.cari()->teks().isEmpty());
    }

    void stokHabisMerahDanDitolak()
    {
        // A held note keeps all three batteries.
        u.data().draft.append({1, QStringLiteral("Pak Budi"), 855000,
            Json{{"items", Json::array({Json{{"type", "part"}, {"id", 7}, {"qty", 3}}})}}, QDateTime(), QStringLiteral("Rina")});
        u.buka();
        Teks* stok = nullptr;
        // Finds the "stok" label whose parent row also shows the code; if several match, the last
        // one wins.
        for (Teks* t : u.page->findChildren<Teks*>(QStringLiteral("stok"))) {
            const QStringList isi = uji::KasirUji::teksDi(t->parentWidget());
            if (isi.contains(QStringLiteral("AKI-GTZ5S")))
                stok = t;
        }
        if (!stok) {
            // Not on the first page: search for it.
            u.tekan(Qt::Key_F2);
            QTest::keyClicks(u.fokus(), QStringLiteral("Aki"));
            // Waits for exactly one catalog hit and for loading to finish, so the "stok" label
            // read next belongs to the filtered result.
            QTRY_VERIFY(u.page->katalog().size() == 1 && !u.page->memuatKatalog());
            QTRY_VERIFY(!u.page->findChildren<Teks*>(QStringLiteral("stok")).isEmpty());
            stok = u.page->findChildren<Teks*>(QStringLiteral("stok")).first();
        }
        QCOMPARE(stok->teks(), QStringLiteral("0"));
        QCOMPARE(stok->gaya().c, QColor::fromRgba(0xFFC8262D));

        // Leaves the search and clears its text so the code typed next is treated as a scan, not
        // as a filter.
        u.tekan(Qt::Key_Escape);
        u.cari()->aturTeks(QString());
        u.ketikKode(QStringLiteral("AKI-GTZ5S"));
        QCOMPARE(u.pesanStatus(), QStringLiteral("Aki GS Astra GTZ5S: stok habis"));
        QCOMPARE(u.status()->keadaan(), BarStatus::Keadaan::galat);
        // A refused scan leaves the note empty, with the reason shown in the status bar in its
        // error state.
        QVERIFY(u.page->barisNota().isEmpty());
    }

    void tunaiKosongDanKurang()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        // 45.000 + 11 % tax.
        QCOMPARE(u.kembalian()->teks(), QStringLiteral("Rp 0"));
        QVERIFY(u.bayarAktif());

        u.tekan(Qt::Key_F5);
        QTRY_VERIFY(u.page->findChild<Isian*>(QStringLiteral("isianTunai"))->punyaFokus());
        // F5 selects the whole amount.
        QTest::keyClick(u.fokus(), Qt::Key_Backspace);
        // With the field empty the shortfall is the whole total, and the pay action is disabled.
        QCOMPARE(u.kembalian()->teks(), QStringLiteral("Kurang Rp 49.950"));
        QCOMPARE(u.kembalian()->gaya().c, QColor::fromRgba(0xFFC8262D));
        QVERIFY(!u.bayarAktif());
        u.tekan(Qt::Key_F12);
        // F12 while short must send nothing; the short wait gives a wrongly sent request time to
        // be recorded.
        QTest::qWait(50);
        QVERIFY(u.penjualan().isEmpty());

        QTest::keyClicks(u.fokus(), QStringLiteral("50000"));
        // Thousand separators are inserted while typing: "50000" shows as "50.000", leaving 50
        // change.
        QCOMPARE(u.page->findChild<Isian*>(QStringLiteral("isianTunai"))->teks(), QStringLiteral("50.000"));
        QCOMPARE(u.kembalian()->teks(), QStringLiteral("Rp 50"));
        QVERIFY(u.bayarAktif());

        // Twenty-three nines: the digits past the largest amount are
        // refused and the field keeps the twelve it showed.
        u.tekan(Qt::CTRL | Qt::Key_A);
        QTest::keyClicks(u.fokus(), QString(23, u'9'));
        QCOMPARE(u.page->findChild<Isian*>(QStringLiteral("isianTunai"))->teks(),
                 QStringLiteral("999.999.999.999"));
        QCOMPARE(u.kembalian()->teks(), QStringLiteral("Rp ") + format::angka(qint64(999999999999) - 49950));
    }

    void bayarSuksesDanSesi()
    {
        u.buka();
        jualSatu();
        const auto jual = u.penjualan();
        QCOMPARE(jual.size(), 1);
        const Json badan = jual.first().json();
        // The sale body must carry a client_request_id of exactly 24 lowercase hex characters.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{24}$"))
                    .match(json::keQ(badan["client_request_id"].get<std::string>()))
                    .hasMatch());
        QWidget* box = u.page->findChild<QWidget*>(QStringLiteral("kotakSelesai"));
        QVERIFY(box && box->isVisible());
        // The box's content shows once the event loop has run (the print
        // status may rebuild it meanwhile).
        QTRY_VERIFY(uji::KasirUji::teksDi(box).contains(QStringLiteral("Transaksi berhasil")));
        QVERIFY(uji::KasirUji::teksDi(box).contains(QStringLiteral("Nota INV/2412/0001 tercatat.")));
        // The session line counts notes and turnover on the page: one sale of 49.950.
        QCOMPARE(u.teksSesi(), QStringLiteral("Sesi ini: 1 nota · Omzet Rp 49.950"));
        QCOMPARE(u.data().penjualan.size(), 1);

        // Enter starts the next note with the counters kept.
        u.tekan(Qt::Key_Return);
        QVERIFY(!u.page->suksesTampil());
        QVERIFY(u.page->barisNota().isEmpty());
        QCOMPARE(u.teksSesi(), QStringLiteral("Sesi ini: 1 nota · Omzet Rp 49.950"));
    }

    void konflikMemuatUlangDanIdSama()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        // Catalog fetch count taken before the failure, so the reload after the conflict can be
        // detected.
        const int katalogSebelum = u.server->hitung("GET", "/catalog");
        u.server->skrip("POST", "/sales",
            fake::Balasan::galat(409, QStringLiteral("total_changed"), QStringLiteral("Total nota berubah. Periksa ulang nota.")));
        u.tekan(Qt::Key_F12);
        QTRY_COMPARE(u.penjualan().size(), 1);
        QTRY_VERIFY(!u.page->sedangMembayar());
        Teks* galat = u.page->findChild<Teks*>(QStringLiteral("galatBayar"));
        QTRY_COMPARE(galat->teks(), QStringLiteral("Total nota berubah. Periksa ulang nota."));
        // A 409 total_changed answer shows the server's message under the payment and also makes
        // the page fetch the catalog again.
        QTRY_VERIFY(u.server->hitung("GET", "/catalog") > katalogSebelum);

        // A second failure with the note unchanged: the retry must reuse the first attempt's id.
        u.server->skrip("POST", "/sales", fake::Balasan::galat(422, QStringLiteral("stock_short"), QStringLiteral("Stok kurang.")));
        u.tekan(Qt::Key_F12);
        QTRY_COMPARE(u.penjualan().size(), 2);
        QTRY_VERIFY(!u.page->sedangMembayar());
        const QString id1 = json::keQ(u.penjualan().at(0).json()["client_request_id"].get<std::string>());
        QCOMPARE(json::keQ(u.penjualan().at(1).json()["client_request_id"].get<std::string>()), id1);

        // A changed line: the next attempt carries a new id.
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        QCOMPARE(u.page->barisNota().first().qty, 2.0);
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        const QString id3 = json::keQ(u.penjualan().at(2).json()["client_request_id"].get<std::string>());
        QVERIFY(id3 != id1);
        QCOMPARE(id3.size(), 24);
    }

    void jawabanHilangSatuPenjualan()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        // With this flag set the service records the sale but the answer never reaches the page,
        // which shows an error instead of the success box.
        u.data().putuskanJawabanJual = true;
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(!u.penjualan().isEmpty());
        QTRY_VERIFY(!u.page->sedangMembayar());
        QVERIFY(!u.page->suksesTampil());
        QVERIFY(!u.page->findChild<Teks*>(QStringLiteral("galatBayar"))->teks().isEmpty());
        // The sale exists on the service side even though the page saw a failure.
        QCOMPARE(u.data().penjualan.size(), 1);

        // The connection is back; the cashier presses F12 again.
        u.data().putuskanJawabanJual = false;
        const int sebelum = int(u.penjualan().size());
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        // Every attempt carries the first id, and the service still holds one sale; the success
        // box then shows the invoice number of that first recorded sale.
        QCOMPARE(int(u.penjualan().size()), sebelum + 1);
        for (const fake::Permintaan& p : u.penjualan())
            QVERIFY(p.json()["client_request_id"] == u.penjualan().first().json()["client_request_id"]);
        QCOMPARE(u.data().penjualan.size(), 1);
        QTRY_VERIFY(uji::KasirUji::teksDi(u.page->findChild<QWidget*>(QStringLiteral("kotakSelesai")))
                        .contains(QStringLiteral("Nota INV/2412/0001 tercatat.")));
    }

    void notaTerkunciSelamaPenjualanBerjalan()
    {
        // A slow sale: while it is on its way the note and the payment take
        // no change, so a lost answer can only be retried with the same
        // note and the same request id.
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        // The reply is held back 1.5 s, so the keys below arrive while the sale is still in
        // progress.
        fake::Balasan lambat = fake::Balasan::data(Json{{"id", 7}, {"code", "INV/2412/0007"}, {"total", 49950}, {"change", 0}});
        lambat.tundaMs = 1500;
        u.server->skrip("POST", "/sales", lambat);
        u.tekan(Qt::Key_F12);
        QTRY_COMPARE(u.penjualan().size(), 1);
        QVERIFY(u.page->sedangMembayar());
        // Snapshot of every request so far; nothing typed during the sale may add to it.
        const int permintaan = int(u.server->log().size());

        // A scanned code, Esc, another method, a typed cash amount, a
        // quantity step: all refused.
        u.tekan(Qt::Key_F2);
        QTest::keyClicks(u.fokus(), QStringLiteral("KMP-VARIO-DP"));
        QTest::keyClick(u.fokus(), Qt::Key_Return);
        u.tekan(Qt::Key_Escape);
        u.tekan(Qt::Key_Escape);
        u.tekan(Qt::Key_F6);
        uji::KasirUji::buangLama();
        auto* tunai = u.page->findChild<Isian*>(QStringLiteral("isianTunai"));
        tunai->fokuskan();
        QTest::keyClicks(u.fokus(), QStringLiteral("7"));
        uji::KasirUji::buangLama();
        // The cash field still shows the total, 49.950, after a "7" was typed into it.
        QCOMPARE(u.page->findChild<Isian*>(QStringLiteral("isianTunai"))->teks(), QStringLiteral("49.950"));
        // Every visible line edit whose parent widget is 22 pixels high gets "5" and Return; none
        // of it may change the note.
        for (QLineEdit* e : u.page->findChildren<QLineEdit*>())
            if (e->parentWidget() && e->parentWidget()->height() == 22 && e->isVisible()) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("5"));
                QTest::keyClick(e, Qt::Key_Return);
            }
        QCOMPARE(u.page->barisNota().size(), 1);
        QCOMPARE(u.page->barisNota().first().qty, 1.0);
        // The cash method keeps its frame colour after F6, so the method did not change.
        QVERIFY(u.page->findChild<Tbl*>(QStringLiteral("metode_Tunai"))->param().warnaBingkai.has_value());
        QCOMPARE(int(u.server->log().size()), permintaan);

        // The held reply then arrives, and the body that was sent holds the note as it was at F12:
        // one line of quantity 1, paid in cash.
        QTRY_VERIFY(u.page->suksesTampil());
        QCOMPARE(u.penjualan().size(), 1);
        const Json badan = u.penjualan().first().json();
        QCOMPARE(badan["lines"].size(), size_t(1));
        QVERIFY(badan["lines"][0]["qty"] == Json(1));
        QVERIFY(badan["payment"]["method"] == Json("cash"));
    }

    void kotakSuksesMengunciNota()
    {
        u.buka();
        jualSatu();
        // What the sale used up (deposits, stock) is loaded again first.
        QVERIFY(uji::tungguMenganggur());
        const int permintaan = int(u.server->log().size());
        const QList<BarisNota> sebelum = u.page->barisNota();
        // Keys that would edit the note, pay, print or navigate; with the success box shown each
        // must be ignored.
        const QKeyCombination kunci[] = {Qt::Key_F4, Qt::Key_F8, Qt::Key_F10, Qt::CTRL | Qt::Key_D, Qt::Key_F1, Qt::Key_F12,
            Qt::Key_Escape, Qt::Key_F5, Qt::Key_F9, Qt::Key_PageDown};
        for (const QKeyCombination k : kunci)
            u.tekan(k);
        // Gives any wrongly handled key time to send a request or change the note before the
        // checks.
        QTest::qWait(100);
        QCOMPARE(int(u.server->log().size()), permintaan);
        QCOMPARE(u.page->barisNota().size(), sebelum.size());
        QCOMPARE(u.page->barisNota().first().qty, sebelum.first().qty);
        QVERIFY(u.page->suksesTampil());
        QCOMPARE(u.data().penjualan.size(), 1);
    }

    void strukSampelTertulis()
    {
        // The sample sale's receipt as the customer reads it, written out:
        // a receipt built wrong from the sale (no tax, another cashier, no
        // change) cannot pass. 58 mm paper, the clock fixed.
        u.buka();
        jualStrukSampel();
        // Each entry pairs a printer name with the raw bytes sent to it.
        QTRY_COMPARE(u.cetakan.size(), 1);
        const QByteArray byte = u.cetakan.first().second;
        // ESC @, font A, the lines, four lines of feed.
        QVERIFY(byte.startsWith(QByteArray::fromHex("1b401b4d00")));
        QVERIFY(byte.endsWith(QByteArray::fromHex("1b6404")));
        QVERIFY(byte.endsWith(QByteArray("\n") + QByteArray::fromHex("1b6404")));
        // Drops the 5-byte opening and the last 4 bytes (the final newline plus the 3-byte feed),
        // then splits what remains into lines.
        const QStringList baris = QString::fromLatin1(byte.mid(5, byte.size() - 9)).split(QLatin1Char('\n'));
        QCOMPARE(baris, strukSampel());
    }

    void cetakOtomatisSampaiDiPrinter_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::newRow("thermal 58 mm, ESC/POS") << int(KertasCetak::mm58);
        QTest::newRow("dot-matrix, ESC/P") << int(KertasCetak::dm);
    }

    void cetakOtomatisSampaiDiPrinter()
    {
        QFETCH(int, kertas);
        // The receipt settings are saved before buka(), so the page opens with the chosen paper
        // kind.
        PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
        atur.kertas = KertasCetak::Nilai(kertas);
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, atur));

        u.buka();
        jualSatu();
        QTRY_COMPARE(u.cetakan.size(), 1);
        // Automatic printing sends the job without any key press, to the printer named KASIR-UJI.
        QCOMPARE(u.cetakan.first().first, QStringLiteral("KASIR-UJI"));
        const QByteArray& byte = u.cetakan.first().second;
        QVERIFY(byte.contains("INV/2412/0001"));
        QVERIFY(byte.contains("Kampas Rem Depan Vario 125"));
        QWidget* box = u.page->findChild<QWidget*>(QStringLiteral("kotakSelesai"));
        QTRY_VERIFY(uji::KasirUji::teksDi(box).contains(QStringLiteral("Dikirim ke KASIR-UJI (teks).")));

        // Without automatic printing nothing prints until "Cetak Struk".
        u.tekan(Qt::Key_Return);
        atur.otomatis = false;
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, atur));
        jualSatu();
        QTest::qWait(100);
        // After 100 ms still only the first job: with otomatis off the sale alone prints nothing.
        QCOMPARE(u.cetakan.size(), 1);
        uji::KasirUji::buangLama();
        Tbl* cetak = u.page->findChild<Tbl*>(QStringLiteral("tombolCetakStruk"));
        // The print button sends the current sale's receipt as a second job.
        QTest::mouseClick(cetak, Qt::LeftButton);
        QTRY_COMPARE(u.cetakan.size(), 2);
        QVERIFY(u.cetakan.last().second.contains("INV/2412/0002"));
    }

    void cetakOtomatisLewatAntreanCups()
    {
        UJI_PERLU_CUPS();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
        atur.kertas = KertasCetak::mm58;
        // Points the receipt at the test queue with paper cutting on, so the cut is part of the
        // bytes compared below.
        atur.printer = antrean.nama();
        atur.potong = true;
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, atur));
        // The real sender: the job goes through the queue to its socket.
        u.pakaiCetakAsli();

        u.buka();
        jualStrukSampel();
        // Waits for the queue to report one finished job.
        QVERIFY(antrean.tungguSelesai(1));
        QWidget* box = u.page->findChild<QWidget*>(QStringLiteral("kotakSelesai"));
        QTRY_VERIFY(uji::KasirUji::teksDi(box).contains(QStringLiteral("Dikirim ke %1 (teks).").arg(antrean.nama())));

        // Exactly the ESC/POS job of the sample receipt, in one connection.
        QCOMPARE(antrean.data(), printer_mentah::byteThermal(strukSampel(), atur, JenisCetak::struk));
        QCOMPARE(antrean.sambungan(), 1);
        // With the real sender in use nothing goes to the in-memory capture.
        QVERIFY(u.cetakan.isEmpty());
    }

    void jawabanSetelahHalamanTutupDibuang()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        fake::Balasan lambat = fake::Balasan::data(Json{{"id", 7}, {"code", "INV/2412/0007"}, {"total", 49950}, {"change", 0}});
        // A reply held back 200 ms, so it arrives after the page is destroyed.
        lambat.tundaMs = 200;
        u.server->skrip("POST", "/sales", lambat);
        u.tekan(Qt::Key_F12);
        QTRY_COMPARE(u.penjualan().size(), 1);
        // Destroys the page while its sale request is still waiting for an answer.
        u.page.reset();
        // Waits twice the reply delay; the late answer must not print a receipt.
        QTest::qWait(400);
        QVERIFY(u.cetakan.isEmpty());
    }

    void gantiKendaraanMembuangJasa()
    {
        u.buka();
        // One service line and one part line before the vehicle kind changes.
        u.ketikKode(QStringLiteral("JS-SRV-MTR"));
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        QCOMPARE(u.page->barisNota().size(), 2);
        auto* segmen = u.page->findChild<SegmenDasar*>(QStringLiteral("segmenKendaraan"));
        QVERIFY(segmen);
        // Clicking the second segment switches the vehicle kind.
        QTest::mouseClick(segmen->segmen().at(1), Qt::LeftButton);
        // Only the service line is dropped; the part stays on the note and the status bar says
        // why.
        QCOMPARE(u.page->barisNota().size(), 1);
        QVERIFY(baris(*u.page, QStringLiteral("Kampas Rem Depan Vario 125")));
        QCOMPARE(u.pesanStatus(), QStringLiteral("Jasa dan paket di nota dibuang karena jenis kendaraan berganti — pilih lagi"));
        // The catalog is then fetched again with the new kind as a query parameter.
        QTRY_VERIFY(u.server->log().last().kueri.contains("kind=mobil"));
        QVERIFY(u.server->log().last().jalur.startsWith("/catalog"));
    }
};

UJI_MAIN_CUPS(TstKasirJual, QApplication)
#include "tst_kasir_jual.moc"
