// The rules behind the cashier's dialogs, without a widget: the line and
// note discount refusals and the 10 % cap without "kasir.update", a manual
// line, and every refusal of the mixed payment.
#include "data/kasir_campuran.h"
#include "data/kasir_diskon.h"
#include "data/kasir_manual.h"

#include <QTest>

namespace {

// A bank account carrying only its id and bank name, enough for a row that needs an account.
AkunBank akunBca(qint64 id)
{
    AkunBank a;
    a.id = id;
    a.bank = QStringLiteral("BCA");
    return a;
}

// Builds a payment row that passes its method's own checks: qris and transfer get account 1, kartu
// gets EDC machine 1. The refusal rows then strip one field to trigger a single rule.
BarisBayar barisKasirDiskon(MetodeBayar m, qint64 jumlah)
{
    BarisBayar b;
    b.metode = m;
    b.jumlah = jumlah;
    if (m == MetodeBayar::qris || m == MetodeBayar::transfer)
        b.bank = akunBca(1);
    if (m == MetodeBayar::kartu)
        b.edc = MesinEdc{.id = 1, .label = QStringLiteral("EDC BCA")};
    return b;
}

} // namespace

class TstKasirDiskon : public QObject {
    Q_OBJECT

private slots:
    // Worked rows on an 80000 line: 12.5% cuts 10000 to leave 70000, while the cap without
    // permission is 10%, Rp 8.000. A comma and a dot both read as the decimal mark, since "12,5"
    // and "12.5" preview the same cut.
    void diskonBaris_data()
    {
        QTest::addColumn<QString>("tipe");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<qint64>("nilaiBaris");
        QTest::addColumn<bool>("izin");
        QTest::addColumn<QString>("pratinjau");
        QTest::addColumn<QString>("galat");
        QTest::newRow("12,5% tanpa izin") << "persen" << "12,5" << qint64(80000) << false
                                          << "Potongan Rp 10.000 · baris menjadi Rp 70.000"
                                          << "Tanpa izin Ubah Kasir diskon baris maksimal 10% (Rp 8.000).";
        QTest::newRow("10% tepat batas") << "persen" << "10" << qint64(80000) << false
                                         << "Potongan Rp 8.000 · baris menjadi Rp 72.000" << "";
        QTest::newRow("12,5% dengan izin") << "persen" << "12.5" << qint64(80000) << true
                                           << "Potongan Rp 10.000 · baris menjadi Rp 70.000" << "";
        // At 150% the preview clamps the cut to the whole line, Rp 80.000, yet the value is still
        // refused for passing 100%.
        QTest::newRow("150%") << "persen" << "150" << qint64(80000) << true
                              << "Potongan Rp 80.000 · baris menjadi Rp 0" << "Diskon persen maksimal 100%.";
        // A nominal 90000 on an 80000 line likewise previews a cut of 80000 while being refused.
        QTest::newRow("rupiah di atas nilai baris") << "nominal" << "90000" << qint64(80000) << true
                                                    << "Potongan Rp 80.000 · baris menjadi Rp 0"
                                                    << "Diskon tidak boleh melebihi nilai baris (Rp 80.000).";
        // Text that is not a number reads as 0, so the preview shows no cut and the refusal asks
        // for a value.
        QTest::newRow("huruf") << "persen" << "abc" << qint64(80000) << true
                               << "Potongan Rp 0 · baris menjadi Rp 80.000"
                               << "Isi nilai diskon, atau pilih Hapus diskon.";
        // A 50% discount on a zero-value line is not refused even without permission, and its
        // preview cut is 0.
        QTest::newRow("harga 0 persen lolos") << "persen" << "50" << qint64(0) << false
                                              << "Potongan Rp 0 · baris menjadi Rp 0" << "";
    }
    // The text is parsed once and the same number feeds both the preview and the refusal; value_or
    // turns no refusal into the empty string the rows expect.
    void diskonBaris()
    {
        QFETCH(QString, tipe);
        QFETCH(QString, teks);
        QFETCH(qint64, nilaiBaris);
        QFETCH(bool, izin);
        QFETCH(QString, pratinjau);
        QFETCH(QString, galat);
        const double nilai = kasir::nilaiDiskonTeks(teks);
        QCOMPARE(kasir::pratinjauDiskonBaris(tipe, nilai, nilaiBaris), pratinjau);
        QCOMPARE(kasir::tolakDiskonBaris(tipe, nilai, nilaiBaris, izin).value_or(QString()), galat);
    }

    // 12.5% of 80000 stores a discount of 10000; applying a default-built discount afterwards
    // clears both the amount and the type.
    void diskonBarisDiterapkan()
    {
        ItemKatalog it;
        it.id = 4;
        it.harga = 80000;
        BarisNota b(it, 1);
        kasir::terapkanDiskonBaris(b, {.tipe = QStringLiteral("persen"), .nilai = 12.5});
        QCOMPARE(b.diskon(), 10000);
        kasir::terapkanDiskonBaris(b, {});
        QCOMPARE(b.diskon(), 0);
        QVERIFY(!b.tipeDiskon);
    }

    // In the refusal message the cap is Rp 20.000, which is 10% of the first amount passed,
    // 200000: 11% and Rp 20.001 exceed it and are refused, while 10% and Rp 20.000 are allowed.
    void diskonNota_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("nilai");
        QTest::addColumn<int>("cakupan");
        QTest::addColumn<bool>("izin");
        QTest::addColumn<QString>("galat");
        const int persen = int(ModeDiskon::persen), rupiah = int(ModeDiskon::rupiah), jasa = int(CakupanDiskon::jasa);
        const QString batas = QStringLiteral("Tanpa izin Ubah Kasir diskon manual maksimal 10% (Rp 20.000). Minta persetujuan atasan.");
        QTest::newRow("jasa 11%") << persen << qint64(11) << jasa << false << batas;
        QTest::newRow("jasa 10%") << persen << qint64(10) << jasa << false << "";
        QTest::newRow("jasa Rp 20.000") << rupiah << qint64(20000) << jasa << false << "";
        QTest::newRow("jasa Rp 20.001") << rupiah << qint64(20001) << jasa << false << batas;
        QTest::newRow("dengan izin 100%") << persen << qint64(100) << jasa << true << "";
        // The value is a whole number, so a typed 12.5 would arrive as 125 and meet the 100% limit
        // even with permission.
        QTest::newRow("12.5 dibaca 125") << persen << qint64(125) << jasa << true << "Diskon persen maksimal 100%.";
        // Zero counts as an empty value and is refused even with permission.
        QTest::newRow("kosong") << persen << qint64(0) << jasa << true << "Isi nilai diskon.";
    }
    void diskonNota()
    {
        QFETCH(int, mode);
        QFETCH(qint64, nilai);
        QFETCH(int, cakupan);
        QFETCH(bool, izin);
        QFETCH(QString, galat);
        QCOMPARE(kasir::tolakDiskonNota(ModeDiskon(mode), nilai, CakupanDiskon(cakupan), 200000, 50000, izin)
                     .value_or(QString()),
            galat);
    }

    // A service quantity out of range is clamped ("0" becomes 0.1, "1000" becomes 999.9) while a
    // part quantity outside 1 to 999 is refused; an all-space name counts as empty, and 150
    // characters is the longest name accepted. The qty column of refused rows is never read.
    void itemManual_data()
    {
        QTest::addColumn<bool>("isJasa");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<qint64>("harga");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("galat");
        const QString salahJasa = QStringLiteral("Jumlah jasa (FRT) 0,1 sampai 999,9.");
        const QString salahPart = QStringLiteral("Jumlah part bilangan bulat 1 sampai 999.");
        QTest::newRow("jasa 0 jadi 0,1") << true << "Antar" << "0" << qint64(10000) << 0.1 << "";
        QTest::newRow("jasa 1000 jadi 999,9") << true << "Antar" << "1000" << qint64(10000) << 999.9 << "";
        QTest::newRow("jasa huruf") << true << "Antar" << "x" << qint64(10000) << 0.0 << salahJasa;
        QTest::newRow("part 0") << false << "Sekrup" << "0" << qint64(10000) << 0.0 << salahPart;
        QTest::newRow("part 1000") << false << "Sekrup" << "1000" << qint64(10000) << 0.0 << salahPart;
        QTest::newRow("nama kosong") << false << "  " << "1" << qint64(10000) << 0.0 << "Nama item wajib diisi.";
        QTest::newRow("nama 150") << false << QString(150, QLatin1Char('a')) << "1" << qint64(1) << 1.0 << "";
        QTest::newRow("nama 151") << false << QString(151, QLatin1Char('a')) << "1" << qint64(1) << 0.0
                                  << "Nama maksimal 150 karakter.";
        QTest::newRow("harga 0") << false << "Sekrup" << "1" << qint64(0) << 0.0 << "Harga harus lebih dari nol.";
    }
    void itemManual()
    {
        QFETCH(bool, isJasa);
        QFETCH(QString, nama);
        QFETCH(QString, jumlah);
        QFETCH(qint64, harga);
        QFETCH(double, qty);
        QFETCH(QString, galat);
        // Both a cost of 5000 and a commission of 7000 are supplied in every row, so the checks
        // below show which one the line keeps.
        const kasir::HasilItemManual h =
            kasir::barisManual({.jasa = isJasa, .nama = nama, .jumlah = jumlah, .harga = harga, .modal = 5000, .komisi = 7000},
                true);
        QCOMPARE(h.galat, galat);
        // A line is returned exactly when there is no error text.
        QCOMPARE(h.baris.has_value(), galat.isEmpty());
        if (!h.baris)
            return;
        QCOMPARE(h.baris->qty, qty);
        QVERIFY(h.baris->manual);
        QCOMPARE(h.baris->item.grup, QStringLiteral("Manual"));
        // A part carries its cost, a service its commission; never the other.
        QCOMPARE(h.baris->modal, isJasa ? std::nullopt : std::optional<qint64>(5000));
        QCOMPARE(h.baris->komisi, isJasa ? std::optional<qint64>(7000) : std::nullopt);
    }

    // Each refused row breaks one rule on otherwise valid rows; the zero-amount row puts a valid
    // cash row first, so a later row alone can fail the whole set.
    void campuranDitolak_data()
    {
        QTest::addColumn<QList<BarisBayar>>("rows");
        QTest::addColumn<bool>("pelanggan");
        QTest::addColumn<QString>("galat");
        BarisBayar tanpaAkun = barisKasirDiskon(MetodeBayar::transfer, 100000);
        tanpaAkun.bank.reset();
        BarisBayar tanpaMesin = barisKasirDiskon(MetodeBayar::kartu, 100000);
        tanpaMesin.edc.reset();
        BarisBayar potongan = barisKasirDiskon(MetodeBayar::kartu, 100000);
        // A potongan text of 12 lies outside the accepted 0 to 10%.
        potongan.teksPotongan = QStringLiteral("12");
        BarisBayar kurang = barisKasirDiskon(MetodeBayar::tunai, 100000);
        kurang.diterima = 50000;
        BarisBayar pas = barisKasirDiskon(MetodeBayar::tunai, 100000);
        BarisBayar hari = barisKasirDiskon(MetodeBayar::tempo, 100000);
        // 366 days lies one past the accepted 1 to 365.
        hari.hariTempo = 366;
        const BarisBayar tempo = barisKasirDiskon(MetodeBayar::tempo, 100000);
        QTest::newRow("jumlah nol") << QList<BarisBayar>{pas, barisKasirDiskon(MetodeBayar::qris, 0)} << true
                                    << "Jumlah tiap baris harus lebih dari nol.";
        QTest::newRow("transfer tanpa rekening") << QList<BarisBayar>{tanpaAkun} << true << "Pilih rekening untuk Transfer.";
        QTest::newRow("kartu tanpa mesin") << QList<BarisBayar>{tanpaMesin} << true << "Pilih mesin EDC untuk Kartu.";
        QTest::newRow("potongan 12") << QList<BarisBayar>{potongan} << true << "Potongan bank Kartu harus angka 0 sampai 10%.";
        QTest::newRow("tunai diterima kurang") << QList<BarisBayar>{kurang} << true
                                               << "Uang diterima tunai kurang dari jumlahnya.";
        // This row alone passes pelanggan false, and only there is tempo refused for want of a
        // customer.
        QTest::newRow("tempo tanpa pelanggan") << QList<BarisBayar>{tempo} << false
                                               << "Tempo membutuhkan pelanggan — pilih pelanggan dulu.";
        QTest::newRow("tempo 366 hari") << QList<BarisBayar>{hari} << true << "Jatuh tempo 1 sampai 365 hari.";
        // Two otherwise valid tempo rows are refused together.
        QTest::newRow("dua tempo") << QList<BarisBayar>{tempo, tempo} << true << "Tempo cukup satu baris.";
        // The cash row pas never sets diterima and the set still passes, so an unset received
        // amount is not read as short.
        QTest::newRow("tunai kosong lolos") << QList<BarisBayar>{pas, tempo} << true << "";
    }
    void campuranDitolak()
    {
        QFETCH(QList<BarisBayar>, rows);
        QFETCH(bool, pelanggan);
        QFETCH(QString, galat);
        QCOMPARE(kasir::tolakCampuran(rows, pelanggan).value_or(QString()), galat);
    }

    // Starting with no preset row gives one row for the whole 250000 with no account. After the
    // first row is cut to 100000, the added row takes qris, the next method in the list, the
    // remaining 150000 and the only account, id 7.
    void campuranBarisBaru()
    {
        const QList<MetodeBayar> metode{MetodeBayar::tunai, MetodeBayar::qris, MetodeBayar::kartu};
        const QList<AkunBank> akun{akunBca(7)};
        QList<BarisBayar> rows = kasir::barisCampuranAwal(std::nullopt, metode, 250000);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().jumlah, 250000);
        QVERIFY(!rows.first().bank);
        rows[0].jumlah = 100000;
        kasir::tambahBarisCampuran(rows, metode, 250000, akun, {});
        QCOMPARE(rows.at(1).metode, MetodeBayar::qris);
        QCOMPARE(rows.at(1).jumlah, 150000);
        QCOMPARE(rows.at(1).bank->id, 7);
        // Five more additions go past the cap, and the list stays at maksBarisCampuran rows.
        for (int i = 0; i < 5; ++i)
            kasir::tambahBarisCampuran(rows, metode, 250000, akun, {});
        QCOMPARE(rows.size(), kasir::maksBarisCampuran);
        // With 250000 first, a second figure one lower reads as Kurang Rp 1 and one higher as
        // Lebih Rp 1.
        QCOMPARE(kasir::teksSelisihCampuran(250000, 249999), QStringLiteral("Kurang Rp 1"));
        QCOMPARE(kasir::teksSelisihCampuran(250000, 250001), QStringLiteral("Lebih Rp 1"));
    }
};

QTEST_GUILESS_MAIN(TstKasirDiskon)
#include "tst_kasir_diskon.moc"
