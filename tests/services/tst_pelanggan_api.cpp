/*
 * Tests the customer, vehicle and service-history requests against the sample service. The pure
 * path and body builders are compared to exact strings and JSON. Saves, status toggles, lists and
 * paged searches are checked through both the server's request log and the sample data they
 * change. Replies of the wrong shape must throw GalatBaca, and service errors must arrive as
 * ApiException with their status and message. Each test starts with a stored token pair and an
 * empty request log, so any log count covers only that test's own requests.
 */
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/pelanggan_api.h"
#include "services/riwayat_servis_api.h"

#include "layanan_sampel.h"
#include "sampel_pelanggan.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

#include <algorithm>

using fake::Balasan;
using namespace pelanggan_api;

class TstPelangganApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    fake::DataPelanggan& data() { return sampel->bagian<fake::DataPelanggan>(); }
    // Returns the path of the last logged request, including its query string.
    QByteArray terakhir() { return server->log().last().jalurLengkap(); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    // The log is cleared after the pair is stored, so counts such as the 2 in
    // cariMenurutIdLewatHalaman start from zero.
    void init()
    {
        mulai();
        simpanPasangan(1);  // the owner
        server->bersihkanLog();
    }
    void cleanup() { selesai(); }

    // Default options give status=semua, sort=terbaru and page=1. Parameters appear in a fixed
    // order: q, tier_id, status, receivable_only or due_only, sort, page, page_size. Each flag is
    // added only when it is set.
    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harapan");
        QTest::newRow("bawaan") << jalurPelanggan(25, {}) << "/master/customers?status=semua&sort=terbaru&page=1&page_size=25";
        OpsiPelanggan spasi;
        spasi.kata = QStringLiteral("   ");
        // A keyword of only spaces is trimmed to nothing, so q is omitted.
        QTest::newRow("kata spasi") << jalurPelanggan(25, spasi) << "/master/customers?status=semua&sort=terbaru&page=1&page_size=25";
        OpsiPelanggan kata;
        // The keyword is trimmed, spaces become '+' and '&' becomes %26.
        kata.kata = QStringLiteral("  siti rahma & co ");
        kata.tipeId = 2;
        QTest::newRow("kata dan tipe") << jalurPelanggan(25, kata)
                                       << "/master/customers?q=siti+rahma+%26+co&tier_id=2&status=semua&sort=terbaru&page=1&page_size=25";
        OpsiPelanggan piutang;
        piutang.berpiutang = true;
        piutang.urut = QStringLiteral("piutang");
        piutang.halaman = 3;
        QTest::newRow("piutang") << jalurPelanggan(15, piutang)
                                 << "/master/customers?status=semua&receivable_only=1&sort=piutang&page=3&page_size=15";
        OpsiPelanggan nonaktif;
        nonaktif.status = QStringLiteral("nonaktif");
        nonaktif.jatuhTempo = true;
        QTest::newRow("nonaktif tempo") << jalurPelanggan(25, nonaktif)
                                        << "/master/customers?status=nonaktif&due_only=1&sort=terbaru&page=1&page_size=25";
        // Vehicles sort by tempo unless the options say otherwise.
        QTest::newRow("kendaraan") << jalurKendaraan(10, {}) << "/master/vehicles?sort=tempo&page=1&page_size=10";
        OpsiKendaraan mobil;
        mobil.jenis = QStringLiteral("mobil");
        mobil.jatuhTempo = true;
        QTest::newRow("kendaraan mobil") << jalurKendaraan(10, mobil) << "/master/vehicles?kind=mobil&due_only=1&sort=tempo&page=1&page_size=10";
        OpsiKendaraan milik;
        milik.pelangganId = 3;
        QTest::newRow("kendaraan pelanggan") << jalurKendaraan(50, milik) << "/master/vehicles?customer_id=3&sort=tempo&page=1&page_size=50";
        // Only the id that is given appears in the service-history path.
        QTest::newRow("riwayat kendaraan") << jalurRiwayatServis(std::nullopt, 7, 10) << "/service-history?vehicle_id=7&page=1&page_size=10";
        QTest::newRow("riwayat pelanggan") << jalurRiwayatServis(3, std::nullopt, 5) << "/service-history?customer_id=3&page=1&page_size=5";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harapan);
        QCOMPARE(jalur, harapan);
    }

    void badan()
    {
        // Phone, name and address are trimmed. A tier id of 0 is still sent as 0, and an empty
        // note is sent as "".
        QCOMPARE(badanPelanggan(QStringLiteral(" 0812 "), QStringLiteral(" Ani "), 0, {.id = {}, .jenis = QStringLiteral("perusahaan"),
                                                                                         .alamat = QStringLiteral(" Jl. A "), .catatan = {}}),
            Json::parse(R"({"name":"Ani","phone":"0812","tier_id":0,"customer_type":"perusahaan","address":"Jl. A","note":""})"));
        // In the vehicle row, true becomes kind "mobil", the absent year becomes null, and brand
        // and model are trimmed.
        DataKendaraan k{{QStringLiteral(" B 1 A "), true, QStringLiteral("Toyota "), QStringLiteral(" Avanza"), std::nullopt, 1200},
            std::nullopt, 4, QString()};
        QCOMPARE(badanKendaraan(k), Json::parse(R"({"customer_id":4,"plate_number":"B 1 A","kind":"mobil","brand":"Toyota",
            "model":"Avanza","year":null,"odometer":1200,"note":""})"));
    }

    // Saving through the service: a new customer takes the reply's id, an
    // existing one keeps its own whatever the reply says.
    void simpan()
    {
        // With no id option the save is a POST, and the returned id must exist in the sample data.
        const qint64 baru = uji::tunggu(simpanPelanggan(QStringLiteral("0812345678"), QStringLiteral("Ani"), 1));
        QCOMPARE(server->log().last().method, QByteArray("POST"));
        QVERIFY(data().cariPelanggan(int(baru)));
        // The scripted PUT reply claims id 99, but the call returns 3, the id it was given.
        server->skrip("PUT", "/master/customers/3", Balasan::data({{"id", 99}}));
        QCOMPARE(uji::tunggu(simpanPelanggan(QStringLiteral("0215550123"), QStringLiteral("CV"), 3, {.id = 3})), 3);
        // The new vehicle belongs to the customer just created. Its id is read from the reply, and
        // the sample must record that owner.
        DataKendaraan k{{QStringLiteral("B 5 X"), false, {}, {}, 2020, 10}, std::nullopt, baru, {}};
        const Json jawab = uji::tunggu(simpanKendaraan(k));
        QVERIFY(idDariBalasan(jawab));
        QCOMPARE(data().cariKendaraan(int(*idDariBalasan(jawab)))->pemilikId, int(baru));
        // Deleting uses HTTP DELETE and removes the vehicle from the sample data.
        uji::tunggu(hapusKendaraan(*idDariBalasan(jawab)));
        QCOMPARE(server->log().last().method, QByteArray("DELETE"));
        QVERIFY(!data().cariKendaraan(int(*idDariBalasan(jawab))));
    }

    // Only 1 or true count as active. 0, false, null and a missing key all read as inactive.
    void status_data()
    {
        QTest::addColumn<QString>("balasan");
        QTest::addColumn<bool>("aktif");
        QTest::newRow("1") << R"({"is_active": 1})" << true;
        QTest::newRow("true") << R"({"is_active": true})" << true;
        QTest::newRow("0") << R"({"is_active": 0})" << false;
        QTest::newRow("false") << R"({"is_active": false})" << false;
        QTest::newRow("null") << R"({"is_active": null})" << false;
        QTest::newRow("tanpa kunci") << R"({})" << false;
    }
    void status()
    {
        QFETCH(QString, balasan);
        server->skrip("POST", "/master/customers/2/status", Balasan::data(Json::parse(balasan.toStdString())));
        QTEST(uji::tunggu(ubahStatusPelanggan(2)), "aktif");
        // The toggle's request body is an empty JSON object.
        QCOMPARE(server->log().last().json(), Json::object());
    }

    void daftarDariLayanan()
    {
        const auto h = uji::tunggu(muatPelanggan(25));
        QCOMPARE(h.total, data().pelanggan.size());
        // The last customer in the sample list comes first in the reply.
        QCOMPARE(h.baris.first().nama, data().pelanggan.last().nama);  // newest first
        // The sample data carries some receivables, so the KPI figure must be positive.
        QVERIFY(KpiMaster::dariJson(&h.kpi).piutang > 0);
        const auto tipe = uji::tunggu(muatTipeMaster());
        QCOMPARE(tipe.size(), data().tier.size());
        QCOMPARE(tipe[1].persenDiskon, 5.0);
        const auto r = uji::tunggu(muatRiwayatServis(std::nullopt, 12));
        QVERIFY(r.size() >= 2);
        const auto wo = std::find_if(r.begin(), r.end(), [](const RiwayatServisRuvo& x) { return x.kode == QLatin1String("WO-2412-0020"); });
        QVERIFY(wo != r.end());
        QCOMPARE(*wo->mekanik, QStringLiteral("Joko"));
        // Check-in times must never increase from one row to the next.
        for (int i = 1; i < r.size(); ++i)
            QVERIFY(*r[i - 1].masuk >= *r[i].masuk);  // newest first
    }

    // A customer is found by id through the pages of 10 of its search; the
    // search ends with the last page.
    void cariMenurutIdLewatHalaman()
    {
        // Adds fifteen customers named "Budi 0" to "Budi 14", with ids 700 to 714. They are
        // appended, so newest-first puts Budi 14 to Budi 5 on page 1 and Budi 4 to Budi 0 on page
        // 2.
        for (int i = 0; i < 15; ++i) {
            fake::PelangganMaster m;
            m.id = 700 + i;
            m.kode = QStringLiteral("PLG-X%1").arg(i);
            m.nama = QStringLiteral("Budi %1").arg(i);
            // The number is zero-padded to two digits, so i = 3 gives "089900000003".
            m.telepon = QStringLiteral("0899000000%1").arg(i, 2, 10, QLatin1Char('0'));
            data().pelanggan.append(m);
        }
        // The oldest match is on the second page.
        const auto p = uji::tunggu(cariPelangganMenurutId(QStringLiteral("Budi"), 700));
        QVERIFY(p);
        QCOMPARE(p->nama, QStringLiteral("Budi 0"));
        // Id 700 is found only on page 2, so exactly two requests are sent.
        QCOMPARE(server->log().size(), 2);
        QCOMPARE(terakhir(), QByteArray("/master/customers?q=Budi&status=semua&sort=terbaru&page=2&page_size=10"));
        server->bersihkanLog();
        // No match has id 2, so the search reads both pages and stops after the last one, again
        // sending two requests.
        QVERIFY(!uji::tunggu(cariPelangganMenurutId(QStringLiteral("Budi"), 2)));
        QCOMPARE(server->log().size(), 2);
    }

    void jawabanSalahGagal_data()
    {
        QTest::addColumn<QByteArray>("jalur");
        QTest::addColumn<QString>("data");
        QTest::newRow("tipe bukan daftar") << QByteArray("/master/customer-tiers") << R"({"rows": []})";
        QTest::newRow("riwayat tanpa rows") << QByteArray("/service-history") << R"({"total": 1})";
        QTest::newRow("pelanggan baru tanpa id") << QByteArray("/master/customers") << R"({"code": "X"})";
    }
    void jawabanSalahGagal()
    {
        QFETCH(QByteArray, jalur);
        QFETCH(QString, data);
        // Only the customer path is scripted as a POST, the save. The other two are GET list
        // requests.
        const QByteArray method = jalur == "/master/customers" ? "POST" : "GET";
        server->skrip(method, jalur, Balasan::data(Json::parse(data.toStdString())));
        if (method == "POST")
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(simpanPelanggan(QStringLiteral("0812345678"), QStringLiteral("A"), 1)));
        else if (jalur == "/service-history")
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(muatRiwayatServis(1)));
        else
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(muatTipeMaster()));
    }

    // A 500 reply must reach the caller as ApiException carrying the status and the reply's
    // message. If the call returns normally, QFAIL ends the test.
    void galatLayananSampai()
    {
        server->skrip("GET", "/master/vehicles", Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Gangguan")));
        try {
            uji::tunggu(muatKendaraan(10));
            QFAIL("tidak gagal");
        } catch (const ApiException& e) {
            QCOMPARE(e.status, 500);
            QCOMPARE(e.message, QStringLiteral("Gangguan"));
        }
    }

    // The service history's own request and rows.
    void halamanServisJalur_data()
    {
        // detail=1 is sent unless rinci is false, and dates are sent as yyyy-MM-dd. Keyword,
        // warranty, customer, mechanic and vehicle are added only when given.
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harapan");
        riwayat_servis_api::OpsiServis daftar;
        daftar.dari = QDate(2026, 11, 14);
        daftar.sampai = QDate(2026, 12, 13);
        QTest::newRow("halaman") << riwayat_servis_api::jalurHalamanServis(1, std::nullopt, QStringLiteral("done"), 25, daftar)
                                 << "/service-history?page=1&page_size=25&detail=1&stage=done&date_from=2026-11-14&date_to=2026-12-13";
        riwayat_servis_api::OpsiServis lain;
        lain.rinci = false;
        QTest::newRow("kendaraan") << riwayat_servis_api::jalurHalamanServis(1, 42, QStringLiteral("done"), 10, lain)
                                   << "/service-history?page=1&page_size=10&stage=done&vehicle_id=42";
        riwayat_servis_api::OpsiServis cari;
        cari.kata = QStringLiteral(" ban depan ");
        cari.garansi = true;
        cari.pelangganId = 3;
        cari.mekanikId = 5;
        QTest::newRow("cari") << riwayat_servis_api::jalurHalamanServis(2, std::nullopt, std::nullopt, 15, cari)
                              << "/service-history?page=2&page_size=15&detail=1&q=ban+depan&warranty=1&customer_id=3&mechanic_id=5";
    }
    void halamanServisJalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harapan);
        QCOMPARE(jalur, harapan);
    }

    void halamanServis()
    {
        // The reply has rows but no total or KPI, so both read as 0.
        server->skrip("GET", "/service-history", Balasan::data(Json::parse(R"({"rows": [
            {"id": 1, "vehicle": " — ", "complaint": "  rem  ", "is_warranty": 1, "total": 150000.9,
             "checked_in_at": "2026-12-01T02:00:00Z",
             "items": [{"type": "jasa", "name": "Servis ringan"}, {"type": "part", "name": "Oli"}, {"name": "X"}], "notes": [1]},
            {"id": 2, "stage": "ready", "is_warranty": true}]})")));
        const HalamanServis h = uji::tunggu(riwayat_servis_api::muatHalamanServis(1, std::nullopt, std::nullopt, 25));
        QCOMPARE(h.total, 0);
        QCOMPARE(h.kpi.totalNilai, 0);
        const ServisRiwayat& a = h.baris[0];
        // A vehicle of " — " reads as empty, and the complaint is trimmed.
        QCOMPARE(a.kendaraan, QString());
        QCOMPARE(a.keluhan, QStringLiteral("rem"));
        // is_warranty 1 does not count as a warranty, while true in the second row does.
        QVERIFY(!a.garansi);
        // 150000.9 becomes 150000, dropping the fraction instead of rounding.
        QCOMPARE(a.total, 150000);
        // Only the item typed "jasa" is listed as a service. The other two items, "part" and the
        // untyped one, make jumlahPart 2.
        QCOMPARE(a.namaJasa, QStringList{QStringLiteral("Servis ringan")});
        QCOMPARE(a.jumlahPart, 2);
        QVERIFY(a.adaCatatan);
        // A row with no stage is labelled "Menunggu", while stage "ready" gives "Siap bayar".
        QCOMPARE(a.label(), QStringLiteral("Menunggu"));
        // 02:00 UTC is shown as 09:00, seven hours later.
        QCOMPARE(a.masuk.time().hour(), 9);  // Jakarta
        QVERIFY(h.baris[1].garansi);
        QCOMPARE(h.baris[1].label(), QStringLiteral("Siap bayar"));
        // With no check-in time, the row takes today's date.
        QCOMPARE(h.baris[1].masuk.date(), QDate::currentDate());
        // A check-in value that is not a timestamp makes the whole page fail with GalatBaca.
        server->skrip("GET", "/service-history", Balasan::data(Json::parse(R"({"rows": [{"id": 1, "checked_in_at": "kemarin"}]})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(riwayat_servis_api::muatHalamanServis(1, std::nullopt, std::nullopt, 25)));
    }
};

QTEST_GUILESS_MAIN(TstPelangganApi)
#include "tst_pelanggan_api.moc"
