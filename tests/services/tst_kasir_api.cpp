/*
 * Drives the cashier requests against the sample service while signed in as the cashier. It covers
 * the catalog, package, price, customer, payment-reference, deposit and queue reads, with the
 * exact paths they send. It then covers sales paid by each method, by deposits, by mixed rows and
 * for a work order. Totals are computed with kasir::hitungNota and the VAT the shop reports, and
 * the service checks them and refuses a total that no longer matches. A request id kept by
 * IdPermintaanNota makes a repeated sale answer with the first sale. Held notes go through save,
 * list, load, replace and delete.
 */
#include "data/kasir.h"
#include "data/kasir_draft.h"
#include "data/nota_kasir.h"
#include "services/api_klien.h"
#include "services/kasir_api.h"
#include "data/baca_json.h"

#include "layanan_sampel.h"
#include "sampel_kasir.h"
#include "sampel_sesi.h"
#include "uji.h"

#include <QTest>

using fake::Balasan;

namespace {

// Returns the compact JSON text of a value, so comparisons check the exact members and number
// forms such as 4000.0.
QString teks(const Json& j) { return QString::fromStdString(j.dump()); }

// Finds a catalog item by id in a loaded list. A missing id stops the whole run through qFatal
// instead of continuing with a blank item.
ItemKatalog cari(const QList<ItemKatalog>& daftar, qint64 id)
{
    for (const ItemKatalog& k : daftar)
        if (k.id == id)
            return k;
    qFatal("item %lld tidak ada", id);
}

} // namespace

class TstKasirApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    fake::DataKasir& data() { return sampel->bagian<fake::DataKasir>(); }
    // VAT of the sample shop (11 %), as the cashier reads it.
    double ppn() { return uji::tunggu(kasir_api::muatTokoKasir()).persenPpn; }

    // Lists each logged request as the method, a space and the full path with its query, in send
    // order, for exact comparison.
    QStringList jalurTerkirim()
    {
        QStringList out;
        for (const fake::Permintaan& p : server->log())
            out.append(QString::fromUtf8(p.method + ' ' + p.jalurLengkap()));
        return out;
    }

    // A sale of the sample catalog: a service and two oils, total computed
    // the way the cashier computes it.
    kasir_api::MasukanBayar notaContoh(MetodeBayar metode)
    {
        const auto katalog = uji::tunggu(kasir_api::muatKatalog({}));
        kasir_api::MasukanBayar m;
        // Service 101 once and oil 1 twice. The totals traced in the tests below come from these
        // two lines.
        m.baris = {BarisNota(cari(katalog, 101), 1), BarisNota(cari(katalog, 1), 2)};
        m.metode = metode;
        // There is no note discount and no member percent, only the shop's VAT, so this is the
        // total the service checks for these lines.
        m.total = kasir::hitungNota(m.baris, std::nullopt, 0, ppn()).total;
        // A fresh request id is taken for each note, so every call of notaContoh makes a separate
        // sale.
        m.idPermintaan = kasir_api::idPermintaanBaru();
        return m;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    // A logged-in cashier.
    void init() { mulaiMasuk(2); }
    void cleanup() { selesai(); }

    // Every read is called once and the log is then compared whole, so the calls here must stay in
    // this order.
    void bacaanSampaiKeLayanan()
    {
        using namespace kasir_api;
        const auto katalog = uji::tunggu(muatKatalog({}));
        QVERIFY(!katalog.isEmpty());
        for (const ItemKatalog& k : katalog)
            QVERIFY2(k.id != 3 && k.id != 103, "car items in a motorcycle search");
        QVERIFY(cari(katalog, 1).adaInfoTingkat);
        QCOMPARE(cari(katalog, 1).tingkat.size(), 2);

        // The search is trimmed and the customer id reaches the query. The two oils come back in
        // the service's order.
        const auto cariOli = uji::tunggu(muatKatalog({.q = QStringLiteral(" oli "), .jenis = QStringLiteral("part"), .mobil = true, .pelangganId = 3}));
        QCOMPARE(cariOli.size(), 2);
        QCOMPARE(cariOli.at(0).nama, QStringLiteral("Oli Shell Helix HX7 10W-40 4L"));
        QCOMPARE(cariOli.at(1).nama, QStringLiteral("Filter Oli Avanza/Xenia"));
        QCOMPARE(uji::tunggu(muatKatalog({.q = QStringLiteral("spooring & balancing"), .mobil = true})).size(), 1);

        const auto kategori = uji::tunggu(muatKategori());
        QCOMPARE(kategori.size(), 3 + 5);
        const auto paket = uji::tunggu(muatPaket(false, QString()));
        QCOMPARE(paket.size(), 2);  // the inactive package has no price
        const DetailPaket detail = uji::tunggu(muatDetailPaket(201, false));
        QCOMPARE(detail.komponen.size(), 3);
        QVERIFY(!detail.diAtasNormal);
        QVERIFY(uji::tunggu(muatDetailPaket(203, false)).diAtasNormal);
        // Three ids are asked for and two answers come back. The ids go out joined by commas, in
        // the given order.
        const auto harga = uji::tunggu(muatInfoHarga({1, 12, 4}, 3));
        QCOMPARE(harga.size(), size_t(2));
        QCOMPARE(teks(harga.at(1)["default_discount"]), QStringLiteral(R"({"type":"nominal","value":4000.0})"));
        const auto pelanggan = uji::tunggu(cariPelanggan(QStringLiteral("siti")));
        QCOMPARE(pelanggan.size(), 1);
        QCOMPARE(pelanggan.at(0).persenDiskon, qint64(5));
        // An empty search still sends q= with no value and returns all five customers.
        QCOMPARE(uji::tunggu(cariPelanggan(QString())).size(), 5);
        const auto ref = uji::tunggu(muatRefBayar());
        QCOMPARE(ref.bank.size(), 3);
        QCOMPARE(ref.edc.size(), 2);
        QCOMPARE(uji::tunggu(muatUangMuka(2, std::nullopt)).size(), 2);
        QCOMPARE(uji::tunggu(muatUangMuka(std::nullopt, 3)).size(), 1);
        // With neither a customer nor a work order, the request is still sent and answers no
        // deposits.
        QVERIFY(uji::tunggu(muatUangMuka(std::nullopt, std::nullopt)).isEmpty());
        QCOMPARE(uji::tunggu(muatAlasanDiskon()).size(), 4);
        const auto antrean = uji::tunggu(muatAntreanWo());
        QCOMPARE(antrean.size(), 5);
        QVERIFY(antrean.at(0).siapBayar());
        QVERIFY(!antrean.at(1).siapBayar());
        QVERIFY(antrean.at(2).mobil);
        QCOMPARE(antrean.at(4).telepon, QString());  // TMP placeholder

        // Every catalog read adds limit=50 and with_tiers=1. kind is motor unless mobil is asked
        // for, and a package detail carries the kind too.
        QCOMPARE(jalurTerkirim(), (QStringList{
            QStringLiteral("GET /catalog?kind=motor&limit=50&with_tiers=1"),
            QStringLiteral("GET /catalog?q=oli&type=part&kind=mobil&limit=50&with_tiers=1&customer_id=3"),
            QStringLiteral("GET /catalog?q=spooring+%26+balancing&kind=mobil&limit=50&with_tiers=1"),
            QStringLiteral("GET /catalog/categories"),
            QStringLiteral("GET /catalog/packages?kind=motor"),
            QStringLiteral("GET /catalog/packages/201?kind=motor"),
            QStringLiteral("GET /catalog/packages/203?kind=motor"),
            QStringLiteral("GET /catalog/wholesale?ids=1,12,4&with_tiers=1&customer_id=3"),
            QStringLiteral("GET /customers?q=siti"),
            QStringLiteral("GET /customers?q="),
            QStringLiteral("GET /payment-refs"),
            QStringLiteral("GET /deposits/available?customer_id=2"),
            QStringLiteral("GET /deposits/available?wo_id=3"),
            QStringLiteral("GET /deposits/available"),
            QStringLiteral("GET /discount-reasons"),
            QStringLiteral("GET /work-orders"),
        }));
        // Each request carried the signed-in bearer token.
        for (const fake::Permintaan& p : server->log())
            QVERIFY(p.bearer().startsWith(QLatin1String("ak_")));
    }

    void infoHargaKosongTanpaPermintaan()
    {
        // An empty id list answers at once, with nothing sent to the service.
        QVERIFY(uji::tunggu(kasir_api::muatInfoHarga({}, 3)).empty());
        QVERIFY(server->log().isEmpty());
    }

    void pindai()
    {
        // The scanned code is trimmed. An unknown code gives an empty result rather than an error.
        const auto oli = uji::tunggu(kasir_api::pindaiKatalog(QStringLiteral(" 8997001100012 "), false, std::nullopt));
        QVERIFY(oli);
        QCOMPARE(oli->id, qint64(1));
        QVERIFY(!uji::tunggu(kasir_api::pindaiKatalog(QStringLiteral("0000"), false, std::nullopt)));
        // A scripted 500 on the scan reaches the caller as an ApiException. The logged path shows
        // kind=mobil for true, plus the customer id.
        server->skrip("GET", "/catalog/scan", Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Gangguan")));
        QCOMPARE(uji::galatApi(kasir_api::pindaiKatalog(QStringLiteral("X"), true, 2)).status, 500);
        QCOMPARE(server->log().last().jalurLengkap(), QByteArray("/catalog/scan?code=X&kind=mobil&with_tiers=1&customer_id=2"));
    }

    void voucher()
    {
        // The code is trimmed and upper-cased. The query sends the sum, 150000, as subtotal,
        // beside the separate service and part subtotals.
        const DiskonNota v = uji::tunggu(kasir_api::validasiVoucher(QStringLiteral(" hemat10 "), 100000, 50000));
        QCOMPARE(server->log().last().jalurLengkap(),
            QByteArray("/vouchers/validate?code=HEMAT10&subtotal=150000&subtotal_jasa=100000&subtotal_part=50000&split=1"));
        QCOMPARE(v.kodeVoucher, std::optional<QString>(QStringLiteral("HEMAT10")));
        QCOMPARE(v.mode, ModeDiskon::persen);
        QCOMPARE(v.nilai, qint64(10));
        QCOMPARE(v.cakupan, CakupanDiskon::semua);
        QCOMPARE(uji::tunggu(kasir_api::validasiVoucher(QStringLiteral("duaarah"), 100000, 50000)).cakupan, CakupanDiskon::tarifBeda);

        const ApiException tidakAda = uji::galatApi(kasir_api::validasiVoucher(QStringLiteral("entah"), 1, 1));
        QCOMPARE(tidakAda.status, 404);
        QCOMPARE(tidakAda.message, QStringLiteral("Kode voucher tidak dikenal."));
        // A service subtotal of 99,999 is refused with voucher_min_purchase.
        QCOMPARE(uji::galatApi(kasir_api::validasiVoucher(QStringLiteral("JASA25"), 99999, 50000)).code,
            QStringLiteral("voucher_min_purchase"));
    }

    void bentukBalasanSalah()
    {
        // Each scripted reply has a wrong shape for its reader: a catalog row with no id, an
        // object where the queue list belongs, a list for the payment references and a list for
        // the sale answer. All four throw GalatBaca.
        server->skrip("GET", "/catalog", Balasan::data(Json::parse(R"([{"name": "tanpa id"}])")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(kasir_api::muatKatalog({})));
        server->skrip("GET", "/work-orders", Balasan::data(Json::object()));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(kasir_api::muatAntreanWo()));
        server->skrip("GET", "/payment-refs", Balasan::data(Json::array()));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(kasir_api::muatRefBayar()));
        server->skrip("POST", "/sales", Balasan::data(Json::array()));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(kasir_api::bayarKasir(Json::object())));
    }

    void tokoKasir()
    {
        server->skrip("GET", "/shop", Balasan::data(Json::parse(R"({"name": "Bengkel Maju Jaya",
            "branch_name": "Bengkel Maju Jaya Pusat", "tax_percent": 11, "methods": {"tempo": false},
            "workshop_category": "mobil"})")));
        const TokoKasir t = uji::tunggu(kasir_api::muatTokoKasir());
        // The branch name is used rather than the shop name.
        QCOMPARE(t.nama, QStringLiteral("Bengkel Maju Jaya Pusat"));
        QCOMPARE(t.persenPpn, 11.0);
        // A method switched off in methods is not active, and the workshop category mobil sets
        // bengkelMobil.
        QVERIFY(!t.metodeAktif(MetodeBayar::tempo));
        QVERIFY(t.bengkelMobil);
    }

    void jualPerMetode_data()
    {
        QTest::addColumn<int>("metode");
        QTest::addColumn<QString>("pembayaran");
        QTest::addColumn<qint64>("kembalian");
        // Only cash gives change: 200,000 tendered minus 195,360 is 4,640. The text is the stored
        // payment member, compared exactly.
        QTest::newRow("cash") << int(MetodeBayar::tunai) << R"({"method":"cash","tendered":200000})" << qint64(4640);
        QTest::newRow("qris") << int(MetodeBayar::qris) << R"({"method":"qris","bank_account_id":1,"mdr_percent":0.7})" << qint64(0);
        QTest::newRow("card") << int(MetodeBayar::kartu)
                              << R"({"method":"card","edc_machine_id":1,"card_last4":"4321","approval_code":"A77","card_type":"debit","card_scope":"own"})"
                              << qint64(0);
        QTest::newRow("transfer") << int(MetodeBayar::transfer) << R"({"method":"transfer","bank_account_id":1})" << qint64(0);
        QTest::newRow("credit terms") << int(MetodeBayar::tempo) << R"({"method":"tempo","tempo_days":30})" << qint64(0);
    }
    void jualPerMetode()
    {
        QFETCH(int, metode);
        QFETCH(QString, pembayaran);
        QFETCH(qint64, kembalian);
        // Credit terms are switched on in the sample shop so the tempo method is active for this
        // row.
        sampel->bagian<fake::DataSesi>().toko["methods"]["tempo"] = true;
        auto m = notaContoh(static_cast<MetodeBayar>(metode));
        const auto ref = uji::tunggu(kasir_api::muatRefBayar());
        m.diterima = 200000;
        m.bank = ref.bank.at(0);
        m.edc = ref.edc.at(0);
        m.digitKartu = QStringLiteral("4321");
        m.kodeApproval = QStringLiteral("A77");
        if (m.metode == MetodeBayar::qris)
            m.persenPotongan = 0.7;
        m.pelanggan = uji::tunggu(kasir_api::cariPelanggan(QStringLiteral("bambang"))).at(0);
        // The total is recomputed because the chosen customer's member percent enters it. For this
        // customer it stays at 195,360.
        m.total = kasir::hitungNota(m.baris, std::nullopt, m.pelanggan->persenDiskon, ppn()).total;
        QCOMPARE(m.total, qint64(195360));  // (60,000 + 2 × 62,000 − 2 × 4,000) + 11 % VAT

        const HasilBayar h = uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));
        QCOMPARE(h.total, qint64(195360));
        QCOMPARE(h.kembalian, kembalian);
        QVERIFY(h.kode.startsWith(QLatin1String("INV/")));
        QCOMPARE(data().penjualan.size(), 1);
        QCOMPARE(teks(data().penjualan.at(0)["payment"]), pembayaran);
        // Item 1 stock reads 22 after two were sold.
        QCOMPARE(*data().cariItem(1)->stok, qint64(22));
    }

    void jualDenganDeposit()
    {
        auto m = notaContoh(MetodeBayar::tunai);
        m.pelanggan = uji::tunggu(kasir_api::cariPelanggan(QStringLiteral("Siti"))).at(0);
        m.total = kasir::hitungNota(m.baris, std::nullopt, m.pelanggan->persenDiskon, ppn()).total;
        // Siti's 5 % off 176,000 is 8,800, leaving 167,200. Adding 11 % VAT, 18,392, gives
        // 185,592.
        QCOMPARE(m.total, qint64(185592));
        const auto dp = uji::tunggu(kasir_api::muatUangMuka(m.pelanggan->id, std::nullopt));
        for (const UangMuka& u : dp) {
            m.idDp.append(u.id);
            m.jumlahDp += u.jumlah;
        }
        // Siti's deposits add up to 200,000, which is more than the note.
        QCOMPARE(m.jumlahDp, qint64(200000));
        m.jumlahDp = m.total;  // the deposits cover the whole note
        const HasilBayar h = uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));
        QCOMPARE(h.total, qint64(185592));
        QCOMPARE(teks(data().penjualan.at(0)["payment"]), QStringLiteral(R"({"method":"deposit","deposit_ids":[1,3]})"));
        // 150,000 of the first and 35,592 of the second deposit are used.
        const auto sisa = uji::tunggu(kasir_api::muatUangMuka(m.pelanggan->id, std::nullopt));
        QCOMPARE(sisa.size(), 1);
        // 200,000 minus 185,592 leaves 14,408, held in the one deposit still open.
        QCOMPARE(sisa.at(0).jumlah, qint64(14408));
    }

    void jualCampuran()
    {
        auto m = notaContoh(MetodeBayar::tunai);
        const auto ref = uji::tunggu(kasir_api::muatRefBayar());
        BarisBayar tunai;
        tunai.jumlah = 95360;
        tunai.diterima = 100000;
        BarisBayar kartu;
        kartu.metode = MetodeBayar::kartu;
        kartu.jumlah = 100000;
        kartu.edc = ref.edc.at(1);
        kartu.kredit = true;
        // Cash of 95,360 plus card of 100,000 adds up to the 195,360 total. The 100,000 tendered
        // for the cash row leaves 4,640 change.
        m.campuran = QList<BarisBayar>{tunai, kartu};
        const HasilBayar h = uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));
        QCOMPARE(h.kembalian, qint64(4640));
        // Mixed rows are stored under payments, with no single payment member.
        QVERIFY(!data().penjualan.at(0).contains("payment"));
        QCOMPARE(data().penjualan.at(0)["payments"].size(), size_t(2));

        // Rows that do not add up to the total are refused.
        auto salah = notaContoh(MetodeBayar::tunai);
        tunai.jumlah = 1000;
        salah.campuran = QList<BarisBayar>{tunai};
        // A single cash row of 1,000 falls short of the total, so the service answers
        // payment_mismatch.
        QCOMPARE(uji::galatApi(kasir_api::bayarKasir(kasir_api::susunBadanBayar(salah))).code, QStringLiteral("payment_mismatch"));
    }

    // The same note keeps its id: a repeated sale answers the first answer
    // and books nothing twice; a changed note gets a new id and a new sale.
    void idPermintaanDipakaiUlang()
    {
        // ambil returns the same id on each call until lepas is called, so the retried sale below
        // repeats the first request id.
        kasir_api::IdPermintaanNota id;
        auto m = notaContoh(MetodeBayar::tunai);
        m.diterima = 200000;
        m.idPermintaan = id.ambil();
        const HasilBayar pertama = uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));
        m.idPermintaan = id.ambil();
        const HasilBayar ulang = uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));
        QCOMPARE(ulang.id, pertama.id);
        QCOMPARE(ulang.kode, pertama.kode);
        QCOMPARE(data().penjualan.size(), 1);
        QCOMPARE(*data().cariItem(1)->stok, qint64(22));
        const auto& log = server->log();
        // The last two posted bodies carry the same client_request_id.
        QCOMPARE(teks(log.at(log.size() - 1).json()["client_request_id"]), teks(log.at(log.size() - 2).json()["client_request_id"]));

        // The note changes: the next attempt is a new sale.
        id.lepas();
        // One oil instead of two changes the note, so after lepas a new id is taken.
        m.baris[1].qty = 1;
        m.baris[1].sinkronDd();
        m.total = kasir::hitungNota(m.baris, std::nullopt, 0, ppn()).total;
        m.idPermintaan = id.ambil();
        const HasilBayar kedua = uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));
        QVERIFY(kedua.id != pertama.id);
        QCOMPARE(data().penjualan.size(), 2);
        // The second sale takes one more oil, so stock falls from 22 to 21.
        QCOMPARE(*data().cariItem(1)->stok, qint64(21));
    }

    void totalBerubah()
    {
        auto m = notaContoh(MetodeBayar::tunai);
        m.diterima = 500000;
        // The sample's price for service 101 is raised while the note still holds the old price,
        // so the total sent no longer matches.
        data().cariItem(101)->harga = 65000;  // the price changed on the service
        const ApiException e = uji::galatApi(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));
        QCOMPARE(e.status, 409);
        QCOMPARE(e.code, QStringLiteral("total_changed"));
        QVERIFY(data().penjualan.isEmpty());
        // A refused attempt is not remembered: the same id goes through once the total is right.
        m.total = kasir::hitungNota(m.baris, std::nullopt, 0, ppn()).total + 5550;
        QCOMPARE(uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m))).total, qint64(200910));
    }

    void jualWorkOrder()
    {
        const auto antrean = uji::tunggu(kasir_api::muatAntreanWo());
        const WoAntrean& wo = antrean.at(0);
        kasir_api::MasukanBayar m;
        m.woId = wo.id;
        // The work order's own lines and its member percent give the total, and the sale sends the
        // work order id.
        m.baris = wo.baris;
        m.total = kasir::hitungNota(wo.baris, std::nullopt, wo.persenDiskon, ppn()).total;
        QCOMPARE(m.total, qint64(166611));  // 158,000 less the member's 5 %, plus 11 % VAT
        m.metode = MetodeBayar::transfer;
        m.idPermintaan = kasir_api::idPermintaanBaru();
        const HasilBayar h = uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));
        QCOMPARE(h.total, qint64(166611));
        QCOMPARE(h.catatanServis.size(), 1);
        // A work order sale is stored without a lines member of its own.
        QVERIFY(!data().penjualan.at(0).contains("lines"));
        // The billed work order leaves the queue, which goes from five to four.
        QCOMPARE(uji::tunggu(kasir_api::muatAntreanWo()).size(), 4);

        // A work order that is not ready cannot be billed.
        m.woId = antrean.at(1).id;
        m.idPermintaan = kasir_api::idPermintaanBaru();
        // The second queued work order was shown as not ready to pay in the reads test.
        QCOMPARE(uji::galatApi(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m))).code, QStringLiteral("wo_not_ready"));
    }

    void draftPulangPergi()
    {
        const auto katalog = uji::tunggu(kasir_api::muatKatalog({}));
        const Pelanggan siti = uji::tunggu(kasir_api::cariPelanggan(QStringLiteral("Siti"))).at(0);
        // Oil three times, service 102 at 1.5, and a manual service carrying a commission of
        // 10,000.
        QList<BarisNota> baris{BarisNota(cari(katalog, 1), 3), BarisNota(cari(katalog, 102), 1.5)};
        ItemKatalog manual;
        manual.nama = QStringLiteral("Las dudukan knalpot");
        manual.jasa = true;
        manual.harga = 40000;
        baris.append(BarisNota(manual, 1, {.komisi = 10000, .manual = true}));
        DiskonNota d;
        d.nilai = 10;
        d.cakupan = CakupanDiskon::jasa;
        d.alasanId = 1;
        d.alasanLabel = QStringLiteral("Pelanggan tetap");
        // The cart to hold is for Siti, with a 10 % note discount on services only, given with a
        // reason.
        const Json cart = kasir::susunCartDraft(baris, d, false, siti);
        const qint64 total = kasir::hitungNota(baris, d, siti.persenDiskon, ppn()).total;

        // With no id, a new held note is created and its id returned.
        const qint64 id = uji::tunggu(kasir_api::simpanDraft(cart, std::nullopt, total));
        // The posted body: its members in this order, with these values.
        const Json badan = server->log().last().json();
        QStringList kunci;
        for (auto it = badan.begin(); it != badan.end(); ++it)
            kunci << QString::fromStdString(it.key());
        QCOMPARE(kunci, (QStringList{QStringLiteral("label"), QStringLiteral("total"), QStringLiteral("cart")}));
        QVERIFY(badan["label"].is_null());
        // Oil 3 x 62.000 less 3 x 4.000 = 174.000; CVT service 1.5 x 75.000 =
        // 112.500; manual 40.000. Siti's 5 % of 326.500 = 16.325; 10 % off
        // the services (152.500) = 15.250; 11 % tax on 294.925 = 32.442.
        QCOMPARE(badan["total"].get<qint64>(), qint64(327367));
        QCOMPARE(teks(badan["cart"]), teks(cart));
        const auto daftar = uji::tunggu(kasir_api::daftarDraft());
        QCOMPARE(daftar.size(), 1);
        QCOMPARE(daftar.at(0).id, id);
        // The held note's title is the customer's name.
        QCOMPARE(daftar.at(0).judul(), QStringLiteral("Siti Rahmawati"));
        QCOMPARE(daftar.at(0).total, total);
        // The three lines count as three items, whatever their quantities.
        QCOMPARE(daftar.at(0).jumlahItem, qint64(3));
        QCOMPARE(daftar.at(0).namaPegawai, std::optional<QString>(QStringLiteral("Rina Lestari")));
        // The held oil is reserved on the service.
        QCOMPARE(cari(uji::tunggu(kasir_api::muatKatalog({})), 1).tersedia(), std::optional<qint64>(21));

        const DraftKasir dimuat = uji::tunggu(kasir_api::muatDraft(id));
        QCOMPARE(teks(dimuat.cart), teks(cart));
        QCOMPARE(dimuat.pelangganId(), std::optional<qint64>(siti.id));
        QCOMPARE(*dimuat.diskon(), d);
        // The manual third line carries the text id m-2 rather than a catalog number.
        QCOMPARE(teks(dimuat.items().at(2)["id"]), QStringLiteral(R"("m-2")"));

        // Holding again under the same id replaces it.
        QCOMPARE(uji::tunggu(kasir_api::simpanDraft(kasir::susunCartDraft(baris.mid(0, 1), std::nullopt, false, siti), id, 1)), id);
        // Replacing the note with the oil line alone leaves one item.
        QCOMPARE(uji::tunggu(kasir_api::daftarDraft()).at(0).jumlahItem, qint64(1));

        uji::tunggu(kasir_api::hapusDraft(id));
        QCOMPARE(server->log().last().method, QByteArray("DELETE"));
        QCOMPARE(server->log().last().jalur, QByteArray("/drafts/") + QByteArray::number(id));
        QVERIFY(uji::tunggu(kasir_api::daftarDraft()).isEmpty());
        // Loading a deleted draft answers 404.
        QCOMPARE(uji::galatApi(kasir_api::muatDraft(id)).status, 404);
    }
};

QTEST_GUILESS_MAIN(TstKasirApi)
#include "tst_kasir_api.moc"
