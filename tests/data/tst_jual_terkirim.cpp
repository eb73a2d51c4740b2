// The sale kept while its outcome is unknown: written and read back as it
// was (every field, so the locked note, the resend and the receipt are the
// same after a restart), and anything else refused rather than half read.
#include "data/jual_terkirim.h"

#include <QTest>

namespace {

// Builds a catalogue item whose code follows its id (id 4 gives K-4), under a fixed group.
ItemKatalog jtItem(qint64 id, const QString& nama, qint64 harga)
{
    ItemKatalog k;
    k.id = id;
    k.kode = QStringLiteral("K-%1").arg(id);
    k.nama = nama;
    k.grup = QStringLiteral("Oli");
    k.harga = harga;
    return k;
}

// A walk-in cash sale of one part.
JualTerkirim jtTunai()
{
    // Cash of 50000 on a 49950 total leaves 50 in change. The time carries 650 milliseconds, so
    // losing them would show in the round trip.
    JualTerkirim j;
    j.badan = Json{{"client_request_id", "00112233445566778899aabb"}, {"total", 49950}};
    ItemKatalog k = jtItem(4, QStringLiteral("Kampas rem depan Vario"), 49950);
    k.stok = 12;
    j.nota.baris.append(BarisNota(k, 1));
    j.total = {.part = 49950, .total = 49950};
    j.ringkas = {.total = 49950, .sisa = 49950, .diterima = 50000, .kembali = 50};
    j.pilihan.dibayar = 50000;
    j.waktu = QDateTime(QDate(2026, 12, 17), QTime(4, 41, 2, 650), Qt::UTC);
    return j;
}

// A customer's note with wholesale tiers, a manual and a package line, a
// voucher split over services and parts, deposits and two payments.
JualTerkirim jtCampuran()
{
    // Many optional members get distinct values, so a field read into another field's place
    // changes the rewritten JSON.
    JualTerkirim j;
    j.badan = Json{{"client_request_id", "ffeeddccbbaa998877665544"}, {"payments", Json::array()}};
    ItemKatalog oli = jtItem(12, QStringLiteral("Oli Mesin 1L"), 54000);
    oli.stok = 3;
    oli.dipesan = 1;
    oli.konsinyasi = true;
    oli.hargaDaftar = 60000;
    oli.adaInfoTingkat = true;
    oli.tipeDd = QStringLiteral("persen");
    oli.nilaiDd = 2.5;
    oli.tingkat = {{4, 10}, {12, 12.5}};
    ItemKatalog servis = jtItem(5, QStringLiteral("Servis CVT"), 85000);
    servis.jasa = true;
    j.nota.baris.append(BarisNota(oli, 4));
    // A quantity of 1.5 and a discount of 2500.5 check that fractions survive the round trip.
    j.nota.baris.append(BarisNota(servis, 1.5));
    j.nota.baris.last().tipeDiskon = QStringLiteral("nominal");
    j.nota.baris.last().nilaiDiskon = 2500.5;
    // A line with id 0 and manual set, carrying its own cost and commission.
    j.nota.baris.append(
        BarisNota(jtItem(0, QStringLiteral("Las knalpot"), 75000), 1,
                  {.komisi = 5000, .komisiTipe = QStringLiteral("persen"), .manual = true, .modal = 40000}));
    j.nota.baris.append(BarisNota(jtItem(31, QStringLiteral("Filter udara"), 40000), 2,
                                  {.diskonTetap = 4000,
                                   .paketId = 3,
                                   .paketNama = QStringLiteral("Paket Servis Besar"),
                                   .terkunci = true}));
    // otomatisDibuang on the first line is one more flag that must come back as written.
    j.nota.baris[0].otomatisDibuang = true;
    j.nota.pelanggan = Pelanggan{.id = 9,
                                 .nama = QStringLiteral("Siti Rahmawati"),
                                 .telepon = QStringLiteral("081311112222"),
                                 .tipe = QStringLiteral("Member"),
                                 .persenDiskon = 5};
    j.nota.mobil = true;
    j.nota.diskon = DiskonNota{.mode = ModeDiskon::rupiah,
                               .nilai = 10000,
                               .cakupan = CakupanDiskon::tarifBeda,
                               .alasanId = 2,
                               .alasanLabel = QStringLiteral("Promo"),
                               .kodeVoucher = QStringLiteral("DUAARAH"),
                               .modePart = ModeDiskon::persen,
                               .nilaiPart = 5,
                               .minBelanja = 100000,
                               .minBelanjaPart = 50000};
    j.nota.idDraf = 17;
    // Held stock is kept as pairs of item id and quantity; the ditolak row for /nota/tertahan/0
    // refuses a pair with one element.
    j.nota.tertahan = {{12, 2}, {31, 1}};
    j.total = {.jasa = 127500,
               .part = 371000,
               .diskonPelanggan = 3,
               .diskonNota = 28550,
               .diskonNotaJasa = 10000,
               .diskonNotaPart = 18550,
               .ppn = 51000,
               .total = 497680};
    // The deposit used, 300000, plus the remainder, 197680, makes up the total 497680.
    j.ringkas = {
        .total = 497680, .dpTersedia = 300000, .dpDipakai = 300000, .sisa = 197680, .diterima = 197680};
    j.pilihan.metode = MetodeBayar::kartu;
    j.pilihan.akun = AkunBank{.id = 1,
                              .bank = QStringLiteral("BCA"),
                              .noRekening = QStringLiteral("1234567890"),
                              .persenMdrQris = 0.7,
                              .minMdrQris = 100};
    j.pilihan.mesin = MesinEdc{.id = 2,
                               .label = QStringLiteral("EDC BRI"),
                               .mdrDebit = 1,
                               .mdrKredit = 2.5,
                               .mdrDebitLain = 1.5,
                               .mdrKreditLain = 3};
    j.pilihan.kredit = true;
    j.pilihan.bankLain = true;
    j.pilihan.teksPotongan = QStringLiteral("1,5");
    j.pilihan.digitKartu = QStringLiteral("4321");
    j.pilihan.kodeApproval = QStringLiteral("A1B2");
    j.pilihan.hariTempo = 14;
    j.pilihan.pakaiDp = false;
    BarisBayar tunai;
    tunai.jumlah = 97680;
    tunai.diterima = 100000;
    BarisBayar kartu;
    kartu.metode = MetodeBayar::kartu;
    kartu.jumlah = 100000;
    kartu.edc = j.pilihan.mesin;
    kartu.bank = j.pilihan.akun;
    kartu.digitKartu = QStringLiteral("9876");
    kartu.teksPotongan = QStringLiteral("2");
    // The two mixed payments, cash 97680 and card 100000, add up to the remainder 197680. The card
    // row reuses the chosen machine and account.
    j.pilihan.campuran = QList<BarisBayar>{tunai, kartu};
    j.waktu = QDateTime(QDate(2026, 12, 16), QTime(23, 59, 59), Qt::UTC);
    return j;
}

// A work order's note, by QRIS.
JualTerkirim jtWo()
{
    JualTerkirim j;
    j.badan = Json{{"client_request_id", "0a0b0c0d0e0f101112131415"}, {"work_order_id", 31}};
    BarisNota b(jtItem(7, QStringLiteral("Ganti oli"), 45000), 1, {.diskonTetap = 5000, .terkunci = true});
    j.nota.baris.append(b);
    WoAntrean wo;
    wo.id = 31;
    wo.kode = QStringLiteral("WO-2412-0031");
    wo.tahap = QStringLiteral("ready");
    wo.plat = QStringLiteral("B 3456 KJT");
    wo.kendaraan = QStringLiteral("Honda Vario 125");
    wo.pelanggan = QStringLiteral("Budi Santoso");
    wo.pelangganId = 3;
    wo.tipePelanggan = QStringLiteral("Umum");
    wo.persenDiskon = 0;
    wo.telepon = QStringLiteral("081200001111");
    wo.odometer = 15200;
    wo.mekanik = QStringLiteral("Joko");
    // The work order carries the note's lines, and bolakBalik checks its line count after reading
    // back.
    wo.baris = j.nota.baris;
    j.nota.wo = wo;
    j.total = {.jasa = 40000, .total = 40000};
    j.ringkas = {.total = 40000, .sisa = 40000, .diterima = 40000};
    j.pilihan.metode = MetodeBayar::qris;
    j.waktu = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    return j;
}

} // namespace

// Lets JualTerkirim be a column type in the data-driven tests and be read with QFETCH.
Q_DECLARE_METATYPE(JualTerkirim)

class TstJualTerkirim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Written and read back: the same JSON again (each field read into its
    // own place: the sample values differ), the same body to send, and the
    // words the questions name it by.
    void bolakBalik_data()
    {
        QTest::addColumn<JualTerkirim>("jual");
        QTest::addColumn<QString>("kiriman");
        // The label counts lines, not quantities. The mixed sample has four lines whose quantities
        // add to 8.5, and its total is shown with dots between thousands.
        QTest::newRow("walk-in, cash") << jtTunai() << QStringLiteral("Penjualan 1 item, Rp 49.950");
        QTest::newRow("customer, voucher, mixed payment")
            << jtCampuran() << QStringLiteral("Penjualan 4 item, Rp 497.680");
        QTest::newRow("work order, QRIS") << jtWo() << QStringLiteral("Penjualan 1 item, Rp 40.000");
    }
    void bolakBalik()
    {
        QFETCH(JualTerkirim, jual);
        QFETCH(QString, kiriman);
        const Json tulis = jual_terkirim::keJson(jual);
        // Through the text form, as the file keeps it.
        const std::optional<JualTerkirim> baca = jual_terkirim::dariJson(Json::parse(tulis.dump()));
        QVERIFY(baca);
        // Writing again what was read must give the same text, which compares every written member
        // at once.
        QCOMPARE(QString::fromStdString(jual_terkirim::keJson(*baca).dump()),
                 QString::fromStdString(tulis.dump()));
        // The body to send is compared as JSON, so it is resent exactly as it was.
        QVERIFY(baca->badan == jual.badan);
        // idPermintaan gives the same request id before and after the round trip.
        QCOMPARE(jual_terkirim::idPermintaan(*baca), jual_terkirim::idPermintaan(jual));
        QCOMPARE(jual_terkirim::kiriman(*baca), kiriman);
        QCOMPARE(baca->total, jual.total);
        QCOMPARE(baca->waktu, jual.waktu);
        QCOMPARE(baca->nota.baris.size(), jual.nota.baris.size());
        for (qsizetype i = 0; i < jual.nota.baris.size(); ++i) {
            // Each line's gross and discount are worked out again from the fields read back, and
            // must match the originals.
            QCOMPARE(baca->nota.baris.at(i).kotor(), jual.nota.baris.at(i).kotor());
            QCOMPARE(baca->nota.baris.at(i).diskon(), jual.nota.baris.at(i).diskon());
        }
        QCOMPARE(baca->nota.wo.has_value(), jual.nota.wo.has_value());
        if (jual.nota.wo) {
            QCOMPARE(baca->nota.wo->kode, jual.nota.wo->kode);
            QCOMPARE(baca->nota.wo->baris.size(), jual.nota.baris.size());
        }
    }

    // What this build did not write is refused whole: a member missing or
    // of another kind anywhere in it, an unknown method, a body without its
    // request id.
    void ditolak_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("nilai"); // empty: the member removed
        // A version other than the one written is refused.
        QTest::newRow("another version") << "/versi"
                                         << "2";
        QTest::newRow("no body") << "/badan"
                                 << "";
        QTest::newRow("body without request id") << "/badan/client_request_id"
                                                 << "";
        // A request id that is present but empty is refused, like a missing one.
        QTest::newRow("empty request id") << "/badan/client_request_id"
                                          << "\"\"";
        QTest::newRow("body not an object") << "/badan"
                                            << "[]";
        QTest::newRow("lines not a list") << "/nota/baris"
                                          << "{}";
        QTest::newRow("quantity as text") << "/nota/baris/0/qty"
                                          << "\"1\"";
        // Prices are whole numbers, so 1.5 is refused rather than rounded.
        QTest::newRow("price as a fraction") << "/nota/baris/0/item/harga"
                                             << "1.5";
        QTest::newRow("line without its item") << "/nota/baris/0/item"
                                               << "";
        QTest::newRow("customer without a name") << "/nota/pelanggan/nama"
                                                 << "";
        QTest::newRow("unknown discount scope") << "/nota/diskon/cakupan"
                                                << "\"semuanya\"";
        QTest::newRow("held stock not a pair") << "/nota/tertahan/0"
                                               << "[12]";
        QTest::newRow("no total") << "/total/total"
                                  << "";
        QTest::newRow("unknown method") << "/pilihan/metode"
                                        << "\"cek\"";
        QTest::newRow("mixed row without amount") << "/pilihan/campuran/1/jumlah"
                                                  << "";
        QTest::newRow("card machine rate as text") << "/pilihan/mesin/mdr_debit"
                                                   << "\"1\"";
    }
    void ditolak()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, nilai);
        // Starts from the mixed sample, which has a customer, a discount, held stock, a card
        // machine and mixed payment rows, so each path below exists.
        Json j = jual_terkirim::keJson(jtCampuran());
        // The unchanged document must be accepted, so any refusal comes only from the one change.
        QVERIFY(jual_terkirim::dariJson(j));
        const Json::json_pointer p(jalur.toStdString());
        // Without this check, a wrong path would make j.at throw or make the erase do nothing,
        // instead of testing a refusal.
        QVERIFY2(j.contains(p), qPrintable(jalur));
        // An empty value erases the member from its parent object by its last key; any other value
        // is parsed and put in its place.
        if (nilai.isEmpty())
            j.at(p.parent_pointer()).erase(p.back());
        else
            j.at(p) = Json::parse(nilai.toStdString());
        QVERIFY(!jual_terkirim::dariJson(j));
    }

    void bukanObjek()
    {
        // null, a list, a text and an empty object are all refused.
        for (const char* teks : {"null", "[]", "\"penjualan\"", "{}"})
            QVERIFY2(!jual_terkirim::dariJson(Json::parse(teks)), teks);
    }
};

// Runs without a GUI application.
QTEST_GUILESS_MAIN(TstJualTerkirim)
#include "tst_jual_terkirim.moc"
