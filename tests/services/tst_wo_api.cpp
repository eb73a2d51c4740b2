/*
 * Tests the work-order requests and several related calls against the sample service. The path
 * builders are checked in a table, along with the board page with its filters and stage counts and
 * the detail and its 404. It also checks malformed page replies and vehicle and mechanic lookups.
 * Print-checklist parsing is shown to fall back to empty lists. A work order and an estimate are
 * built from one form. Booking status changes and the change signal of the work-order handover
 * value are also covered. QtTest runs each slot between init's mulaiMasuk(1) and cleanup's
 * selesai().
 */
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/booking_api.h"
#include "services/estimasi_api.h"
#include "services/layanan.h"
#include "services/wo_api.h"

#include "layanan_sampel.h"
#include "sampel_wo.h"
#include "uji.h"
#include "uji_json.h"

#include <QSignalSpy>
#include <QTest>

using fake::Balasan;

class TstWoApi : public QObject, uji::LayananSampel {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    // The key order is page, page_size, q, stage, mechanic_id. The search is trimmed, spaces
    // become '+', and other characters are UTF-8 percent-encoded, for example é as %C3%A9 and & as
    // %26.
    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        QTest::newRow("cari dan tahap")
            << wo_api::jalurHalamanWo(2, QStringLiteral("  B 1234 XY "), 25, QStringLiteral("hold"))
            << "/work-orders?page=2&page_size=25&q=B+1234+XY&stage=hold";
        QTest::newRow("mekanik") << wo_api::jalurHalamanWo(1, QString(), 50, QStringLiteral("work"), 7)
                                 << "/work-orders?page=1&page_size=50&stage=work&mechanic_id=7";
        QTest::newRow("cari kosong") << wo_api::jalurHalamanWo(1, QStringLiteral("   "), 25)
                                     << "/work-orders?page=1&page_size=25";
        // The vehicle lookup trims the text but keeps its case: " b 12 " gives q=b+12.
        QTest::newRow("cari kendaraan")
            << wo_api::jalurCariKendaraan(QStringLiteral(" b 12 ")) << "/vehicles/lookup?q=b+12";
        QTest::newRow("cari beraksen") << wo_api::jalurHalamanWo(1, QStringLiteral("Rém&1"), 25)
                                       << "/work-orders?page=1&page_size=25&q=R%C3%A9m%261";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harap);
        QCOMPARE(jalur, harap);
    }

    void halamanDariLayanan()
    {
        // The counts per stage come with the page.
        const HalamanWoRuvo h = uji::tunggu(wo_api::muatHalamanWo(1, QString(), 25));
        // Every open work order of the sample, newest first; paid and
        // cancelled ones are not on the board.
        QCOMPARE(h.total, qint64(6));
        QCOMPARE(h.rows.first().kode, QStringLiteral("WO-2412-0036"));
        QVERIFY(h.rows.first().garansi);
        QCOMPARE(h.jumlah.value("queue"), qint64(2));
        QCOMPARE(h.jumlah.value("ready"), qint64(2));
        // The plate search and the hold stage together narrow the board to one row.
        const HalamanWoRuvo tunggu =
            uji::tunggu(wo_api::muatHalamanWo(1, QStringLiteral("b 4321"), 25, QStringLiteral("hold")));
        QCOMPARE(tunggu.rows.size(), 1);
        QCOMPARE(tunggu.rows[0].alasanTunggu,
                 std::optional<QString>(QStringLiteral("Kampas rem Brio indent")));
        const HalamanWoRuvo joko = uji::tunggu(wo_api::muatHalamanWo(1, QString(), 25, std::nullopt, 7));
        QCOMPARE(joko.rows.size(), 1);
        QCOMPARE(joko.rows[0].mekanikNama, std::optional<QString>(QStringLiteral("Joko")));

        const WoRuvo d = uji::tunggu(wo_api::muatDetailWo(1));
        QCOMPARE(d.catatan.size(), 2);
        QCOMPARE(d.item.size(), 3);
        // An unknown id comes back as an ApiException with status 404.
        QCOMPARE(uji::galatApi(wo_api::muatDetailWo(999)).status, 404);
        // The cashier's queue, on the same path without paging, stays a list
        // of the billable work orders.
        QCOMPARE(uji::tunggu(layanan::klienWajib().ambil(QStringLiteral("/work-orders"))).size(), size_t(5));
    }

    void halamanBentukSalah()
    {
        // The script key includes the query string. An object without rows and a bare array both
        // fail to read.
        server->skrip("GET", "/work-orders?page=1&page_size=25", Balasan::data(Json{{"total", 3}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(wo_api::muatHalamanWo(1, QString(), 25)));
        server->skrip("GET", "/work-orders?page=1&page_size=25", Balasan::data(Json::array()));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(wo_api::muatHalamanWo(1, QString(), 25)));
        server->skrip(
            "GET", "/work-orders?page=1&page_size=25",
            Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Layanan sedang gangguan.")));
        // A 500 reply reaches the caller with the service's own message.
        QCOMPARE(uji::galatApi(wo_api::muatHalamanWo(1, QString(), 25)).message,
                 QStringLiteral("Layanan sedang gangguan."));
    }

    void kendaraanDanMekanik()
    {
        const auto k = uji::tunggu(wo_api::cariKendaraan(QStringLiteral(" b 3456 ")));
        QCOMPARE(k.size(), 1);
        QCOMPARE(k[0].namaPemilik, QStringLiteral("Siti Rahmawati"));
        // An unknown plate gives an empty list, not an error.
        QVERIFY(uji::tunggu(wo_api::cariKendaraan(QStringLiteral("ZZ 9"))).isEmpty());
        const auto m = uji::tunggu(wo_api::muatMekanik());
        QCOMPARE(m.size(), 4);
        QCOMPARE(m[2].ketersediaan, QStringLiteral("free"));
        QVERIFY(!m[1].catatan);
    }

    // Parsing is lenient: list entries become strings (3 becomes "3"), and a service error gives
    // two empty lists instead of throwing. In the second row inspection is not a list, and both
    // lists come back empty even though condition holds one entry.
    void checklist_data()
    {
        QTest::addColumn<QByteArray>("balasan");
        QTest::addColumn<QStringList>("kondisi");
        QTest::addColumn<QStringList>("pemeriksaan");
        QTest::newRow("hanya inspection")
            << QByteArray(R"({"data":{"inspection":["Rem",3]}})") << QStringList() << QStringList{"Rem", "3"};
        QTest::newRow("bukan daftar") << QByteArray(R"({"data":{"inspection":"Rem","condition":["Lecet"]}})")
                                      << QStringList() << QStringList();
        QTest::newRow("galat layanan") << QByteArray() << QStringList() << QStringList();
    }
    void checklist()
    {
        QFETCH(QByteArray, balasan);
        QFETCH(QStringList, kondisi);
        QFETCH(QStringList, pemeriksaan);
        // An empty reply column selects a scripted 500; any other value is sent raw as a 200 JSON
        // reply.
        server->skrip("GET", "/work-orders/print-checklists",
                      balasan.isEmpty() ? Balasan::galat(500, "x", "y")
                                        : Balasan::mentah(200, balasan, "application/json"));
        const ChecklistCetak c = uji::tunggu(wo_api::muatChecklistCetak());
        QCOMPARE(c.kondisi, kondisi);
        QCOMPARE(c.pemeriksaan, pemeriksaan);
    }

    void buatWoDanEstimasi()
    {
        FormWo f;
        f.plat = QStringLiteral("b 77 ab");
        f.kendaraan = QStringLiteral("Honda Beat");
        f.nama = QStringLiteral("Tono");
        f.keluhan = QStringLiteral("Ganti oli");
        f.jasaDipilih = {QStringLiteral("101")};
        f.partDipilih = {{1, 2}};
        // One service and one part of qty 2 give two items. The body sent must equal p.json()
        // exactly.
        const PermintaanWoBaru p = wo_baru::susunPermintaan(f, {});
        const HasilBuat h = uji::tunggu(wo_api::buatWo(p));
        QVERIFY(!h.kode.isEmpty());
        QCOMPARE(server->log().last().json(), p.json());
        const WoRuvo baru = uji::tunggu(wo_api::muatDetailWo(h.id));
        // The form's lower-case plate reads back upper-cased in the detail.
        QCOMPARE(baru.plat, QStringLiteral("B 77 AB"));
        QCOMPARE(baru.item.size(), 2);
        QCOMPARE(baru.part()[0].qty, 2.0);

        // The same request object is reused to create an estimate, posted to /estimates.
        const HasilBuat e = uji::tunggu(estimasi_api::buatEstimasi(p, std::nullopt, QStringLiteral("x")));
        QCOMPARE(e.kode, QStringLiteral("EST-2412-0001"));
        QCOMPARE(server->log().last().jalur, QByteArray("/estimates"));
    }

    void statusBooking()
    {
        // selesai maps to /done and tidakHadir maps to /no-show, and each sends an empty object
        // body.
        uji::tunggu(booking_api::ubahStatusBooking(12, StatusBooking::selesai));
        uji::tunggu(booking_api::ubahStatusBooking(13, StatusBooking::tidakHadir));
        QCOMPARE(jalurTerkirim(), (QStringList{"POST /bookings/12/done", "POST /bookings/13/no-show"}));
        QCOMPARE(server->log().first().json(), Json::object());
        server->bersihkanLog();
        try {
            // terjadwal has no action. It throws std::invalid_argument before any request, so the
            // freshly cleared log stays empty.
            uji::tunggu(booking_api::ubahStatusBooking(12, StatusBooking::terjadwal));
            QFAIL("scheduled must fail");
        } catch (const std::invalid_argument& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Tidak ada aksi ke terjadwal"));
        }
        QVERIFY(server->log().isEmpty());
    }

    void nilaiSerahTerima()
    {
        // This is a reference to one shared value. Setting the same value twice emits berubah only
        // once, and clearing it emits again.
        auto& kasir = wo_api::woUntukKasir();
        QSignalSpy ubah(&kasir, &NilaiDasar::berubah);
        kasir.atur(33);
        kasir.atur(33);
        QCOMPARE(ubah.size(), 1);
        kasir.atur(std::nullopt);
        QCOMPARE(ubah.size(), 2);
    }
};

// The moc include below is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TstWoApi)
#include "tst_wo_api.moc"
