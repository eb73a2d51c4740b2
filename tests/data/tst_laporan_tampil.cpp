// What the report panels show, worked out from the records: changes and
// their colours, the chart's bars and labels, the payment bars when every
// amount is 0, merged expense lines, the aging buckets and counts, the
// aging and cash-session readers, and the WhatsApp payment reminder.
#include "data/baca_json.h"
#include "data/laporan_tampil.h"
#include "data/pesan_wa.h"

#include <QTest>

using laporan_page::Delta;
using laporan_page::Nada;

// Registers Delta with Qt's meta-type system so that addColumn<Delta> and QFETCH can use it as a
// column of the data table below.
Q_DECLARE_METATYPE(Delta)

class TstLaporanTampil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a current and a previous value with the result expected for an ordinary
    // figure (biasa) and for a cost (biaya). The text is the same in both, but the colour flips,
    // because a rise in a cost is bad. The "dasar negatif" row expects +50,0% for −50 against
    // −100, which fits a change measured against the size of the base, so the sign follows the
    // direction of the move.
    void delta_data()
    {
        QTest::addColumn<double>("kini");
        QTest::addColumn<double>("lalu");
        QTest::addColumn<Delta>("biasa");
        QTest::addColumn<Delta>("biaya");
        // (150 − 100) / 100 = +50%, written with a decimal comma and one decimal place.
        QTest::newRow("naik") << 150.0 << 100.0 << Delta{"+50,0%", Nada::hijau} << Delta{"+50,0%", Nada::merah};
        QTest::newRow("turun") << 50.0 << 100.0 << Delta{"-50,0%", Nada::merah} << Delta{"-50,0%", Nada::hijau};
        // No change is shown like a rise: +0,0% green, and red for a cost.
        QTest::newRow("sama") << 100.0 << 100.0 << Delta{"+0,0%", Nada::hijau} << Delta{"+0,0%", Nada::merah};
        // With a zero base no percentage exists, so a dash is shown; it is grey for an ordinary
        // figure but green for a cost.
        QTest::newRow("tanpa dasar") << 7.0 << 0.0 << Delta{"—", Nada::abu} << Delta{"—", Nada::hijau};
        QTest::newRow("dasar negatif") << -50.0 << -100.0 << Delta{"+50,0%", Nada::hijau}
                                       << Delta{"+50,0%", Nada::merah};
        // (10,000,000 − 8,000,000) / 8,000,000 = 25%.
        QTest::newRow("pendapatan") << 10'000'000.0 << 8'000'000.0 << Delta{"+25,0%", Nada::hijau}
                                    << Delta{"+25,0%", Nada::merah};
    }
    // Both functions get the same pair; QCOMPARE on Delta checks the text and the tone together.
    void delta()
    {
        QFETCH(double, kini);
        QFETCH(double, lalu);
        QFETCH(Delta, biasa);
        QFETCH(Delta, biaya);
        QCOMPARE(laporan_page::hitungDelta(kini, lalu), biasa);
        QCOMPARE(laporan_page::deltaBiaya(kini, lalu), biaya);
    }

    void ringkasan()
    {
        // The "laba" key is formatted as rupiah with dot thousands and no fraction, so 1,250,000.4
        // becomes Rp 1.250.000; "wo" gives a plain count.
        QCOMPARE(laporan_page::nilaiKpi("laba", 1'250'000.4), QStringLiteral("Rp 1.250.000"));
        QCOMPARE(laporan_page::nilaiKpi("wo", 37), QStringLiteral("37"));
        // deltaKpi takes an already computed percent: none gives a grey dash, and −3 gives a red
        // "-3,0%".
        QCOMPARE(laporan_page::deltaKpi(std::nullopt), (Delta{"—", Nada::abu}));
        QCOMPARE(laporan_page::deltaKpi(-3), (Delta{"-3,0%", Nada::merah}));
        // The largest value maps to 189. A value of 1 out of 10,000,000 would be far below one
        // unit, yet it still gets 2.0, so any non-zero amount stays visible. A zero maximum gives
        // 0 rather than a division by zero.
        QCOMPARE(laporan_page::tinggiBatang(1, 10'000'000), 2.0);
        QCOMPARE(laporan_page::tinggiBatang(0, 10'000'000), 0.0);
        QCOMPARE(laporan_page::tinggiBatang(10'000'000, 10'000'000), 189.0);
        QCOMPARE(laporan_page::tinggiBatang(0, 0), 0.0);
        // every payment 0: the largest counts as 1, so the bars stay empty
        QCOMPARE(laporan_page::porsiBayar(0, 0), 0.0);
        // 500 of 1000 is a share of 0.5.
        QCOMPARE(laporan_page::porsiBayar(500, 1000), 0.5);
        // The expected weights fit the amount counted in thousands, with a small amount such as
        // 400 still weighing 1.
        QCOMPARE(laporan_page::bobotKomposisi(400), 1);
        QCOMPARE(laporan_page::bobotKomposisi(2'000'000), 2000);
        // Unlike the other texts, this one uses a decimal point; 12.345 is cut to one decimal,
        // giving "12.3%".
        QCOMPARE(laporan_page::persenTitik(12.345), QStringLiteral("12.3%"));
    }

    // The label depends on how many days the chart spans. At 7 or 10 days it shows the short
    // weekday plus the day: 3 March 2025 is a Monday, so "Sen 3", and the 9th is a Sunday, so "Min
    // 9". At 14 days it shows only the number. At 31 days only odd days are labelled, and even
    // days get an empty label.
    void labelHari_data()
    {
        QTest::addColumn<QDate>("tanggal");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("label");
        QTest::newRow("7 hari") << QDate(2025, 3, 3) << 7 << "Sen 3";
        QTest::newRow("minggu") << QDate(2025, 3, 9) << 10 << "Min 9";
        QTest::newRow("14 hari") << QDate(2025, 3, 4) << 14 << "4";
        QTest::newRow("31 hari, ganjil") << QDate(2025, 3, 31) << 31 << "31";
        QTest::newRow("31 hari, genap") << QDate(2025, 3, 30) << 31 << "";
    }
    void labelHari()
    {
        QFETCH(QDate, tanggal);
        QFETCH(int, n);
        QFETCH(QString, label);
        QCOMPARE(laporan_page::labelHari(tanggal, n), label);
    }

    void itemDanMekanik()
    {
        // A zero total gives a contribution of 0 instead of dividing by it.
        QCOMPARE(laporan_page::kontribusi(500, 0), 0.0);
        // The shown limit is written with a thousands dot, while the full count 1523 is not.
        QCOMPARE(laporan_page::catatanTerpotong(1523),
                 QStringLiteral("Menampilkan 1.000 item teratas dari 1523; total di atas mencakup semua item."));
        // Zero hours shows a dash; other hours use a decimal comma.
        QCOMPARE(laporan_page::teksJamKerja(0.0), QStringLiteral("—"));
        QCOMPARE(laporan_page::teksJamKerja(12.5), QStringLiteral("12,5"));
        // A whole commission percent drops its decimals, and 7.5 keeps one with a comma.
        QCOMPARE(laporan_page::teksPersenKomisi(10.0), QStringLiteral("10%"));
        QCOMPARE(laporan_page::teksPersenKomisi(7.5), QStringLiteral("7,5%"));
        // Only mechanics with work in either period are kept: "Kosong" has no activity and is
        // dropped, and the others keep their order.
        KinerjaMekanikLap k;
        k.mekanik = {MekanikLap{.nama = "Lalu saja", .woLalu = 2, .jasaLalu = 100},
                     MekanikLap{.nama = "Kosong"}, MekanikLap{.nama = "Kini", .wo = 1}};
        const QList<MekanikLap> tampil = laporan_page::mekanikTampil(k);
        QCOMPARE(tampil.size(), 2);
        QCOMPARE(tampil.at(0).nama, QStringLiteral("Lalu saja"));
        // A mechanic with work only in the previous period shows a full drop of −100,0%.
        QCOMPARE(laporan_page::hitungDelta(0, 100).teks, QStringLiteral("-100,0%"));
    }

    // Expense names of the period first, then those only the previous
    // period has; a cost shows the minus sign, 0 none.
    void beban()
    {
        LabaRugiLap kini, lalu;
        // Names that repeat within a period are summed: Gaji 100 + 50 gives 150, which is compared
        // with last period's 90.
        kini.beban = {{"Gaji", 100}, {"Listrik", 20}, {"Gaji", 50}};
        lalu.beban = {{"Sewa", 70}, {"Gaji", 90}};
        const QList<laporan_page::BarisBeban> b = laporan_page::barisBeban(kini, lalu);
        QCOMPARE(b.size(), 3);
        QCOMPARE(b.at(0).nama, QStringLiteral("Gaji"));
        QCOMPARE(b.at(0).kini, 150);
        QCOMPARE(b.at(0).lalu, 90);
        QCOMPARE(b.at(1).lalu, 0);
        QCOMPARE(b.at(2).nama, QStringLiteral("Sewa"));
        QCOMPARE(b.at(2).kini, 0);
        // A cost is written with the typographic minus rather than the hyphen that hitungDelta
        // uses.
        QCOMPARE(laporan_page::angkaBiaya(6'000'000), QStringLiteral("−6.000.000"));
        QCOMPARE(laporan_page::angkaBiaya(0), QStringLiteral("0"));
    }

    void umur()
    {
        const QDate hari(2026, 3, 10);
        // The age counts whole days from the timestamp to the start of the given day. Midnight on
        // the 9th gives 1. 23:00 on the 9th is only an hour short of the 10th, so it gives 0. A
        // time on the day itself gives 0, and no date gives no age.
        QCOMPARE(laporan_page::umurHari(QDate(2026, 3, 9).startOfDay(), hari), 1);
        QCOMPARE(laporan_page::umurHari(QDateTime(QDate(2026, 3, 9), QTime(23, 0)), hari), 0);
        QCOMPARE(laporan_page::umurHari(QDateTime(QDate(2026, 3, 10), QTime(9, 0)), hari), 0);
        QCOMPARE(laporan_page::umurHari(std::nullopt, hari), std::nullopt);
        // Bucket codes map to indices 1 to 4, with "61-90" and "90+" sharing 3; an empty or
        // unknown code falls to 0.
        for (const auto& [kode, ember] : std::initializer_list<std::pair<const char*, int>>{
                 {"1-30", 1}, {"31-60", 2}, {"61-90", 3}, {"90+", 3}, {"macet", 4}, {"", 0}, {"x", 0}})
            QCOMPARE(laporan::emberUmur(kode), ember);
        QCOMPARE(laporan_page::lencanaEmber(0), QStringLiteral("Belum JT"));
        QCOMPARE(laporan_page::lencanaEmber(3), QStringLiteral("> 60 hr"));

        // Only 100 rows are loaded while the server reports 120. Three rows are "macet" and 97 are
        // "1-30", each with 1000 outstanding.
        UmurPiutangLap u;
        u.jumlahBaris = 120;
        for (int i = 0; i < 100; ++i)
            u.baris << PiutangLap{.ember = i < 3 ? "macet" : "1-30", .sisa = 1000};
        // The expected 117 equals the 120 reported rows less the 3 macet rows.
        QCOMPARE(laporan_page::jumlahTagihan(u), 117);
        // With no bucket chosen, the footer sums the 97 non-macet rows (97 × 1000). Bucket 4 gives
        // just the 3 macet rows (3 × 1000), and an empty bucket gives 0.
        QCOMPARE(laporan_page::sisaKaki(u, std::nullopt), 97'000);
        QCOMPARE(laporan_page::sisaKaki(u, 4), 3000);
        QCOMPARE(laporan_page::sisaKaki(u, 2), 0);
        QCOMPARE(laporan_page::jumlahEmber(u, 2), 0);
    }

    void bacaUmurDanKas()
    {
        // In this reply the outstanding amount is a string and the date carries a +07:00 offset,
        // while the second row has only a padded phone.
        const UmurPiutangLap u = UmurPiutangLap::dariJson(Json::parse(R"({"kpi": {"total": 5000, "overdue": 1},
            "rows_total": 3, "rows": [{"ref": "A", "bucket": "90+", "phone": "TMP0042", "outstanding": "5000",
            "date": "2026-03-01T10:00:00+07:00", "days_overdue": 4}, {"phone": " 0812-1 "}]})"));
        QCOMPARE(u.total, 5000);
        QCOMPARE(u.baris.size(), 2);
        // The phone value "TMP0042" is read as no phone at all, and the text "5000" is read as the
        // number 5000.
        QCOMPARE(u.baris.at(0).telepon, std::nullopt);
        QCOMPARE(u.baris.at(0).sisa, 5000);
        QCOMPARE(u.baris.at(0).tanggal->date(), QDate(2026, 3, 1));
        // The phone is trimmed, and a missing due date stays empty.
        QCOMPARE(u.baris.at(1).telepon, QStringLiteral("0812-1"));
        QCOMPARE(u.baris.at(1).jatuhTempo, std::nullopt);
        // Each shape fails: kpi that is not an object, rows that are not an array, a row that is
        // not an object, and a phone given as a number.
        for (const char* salah : {R"({"kpi": 1})", R"({"rows": {}})", R"({"rows": [1]})", R"({"rows": [{"phone": 8}]})"})
            QVERIFY_THROWS_EXCEPTION(GalatBaca, UmurPiutangLap::dariJson(Json::parse(salah)));

        // A null closing cash and an unreadable deposit time ("x") both become empty values
        // instead of failing.
        const KasSetoranLap k = KasSetoranLap::dariJson(Json::parse(R"({"total": 80, "kpi": {"total_difference": -3000},
            "rows": [{"status": "open", "closing_cash": null, "difference": 7500, "deposited_at": "x"}]})"));
        QCOMPARE(k.total, 80);
        QCOMPARE(k.totalSelisih, -3000);
        QCOMPARE(k.baris.at(0).kasTutup, std::nullopt);
        QCOMPARE(k.baris.at(0).disetor, std::nullopt);
        // A negative total keeps its minus after "Rp", a positive one gets a leading plus, and
        // zero has no sign.
        QCOMPARE(laporan_page::teksTotalSelisih(-3000), QStringLiteral("Rp -3.000"));
        QCOMPARE(laporan_page::teksTotalSelisih(12000), QStringLiteral("+Rp 12.000"));
        QCOMPARE(laporan_page::teksTotalSelisih(0), QStringLiteral("Rp 0"));
        // A surplus is amber with a plus and a shortage is red; zero and a missing value both use
        // the faint tone.
        QCOMPARE(laporan_page::teksSelisih(7500), (Delta{"+7.500", Nada::amber}));
        QCOMPARE(laporan_page::teksSelisih(-5000), (Delta{"-5.000", Nada::merah}));
        QCOMPARE(laporan_page::teksSelisih(0), (Delta{"0", Nada::samar}));
        QCOMPARE(laporan_page::teksSelisih(std::nullopt), (Delta{"—", Nada::samar}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, KasSetoranLap::dariJson(Json::parse(R"({"kpi": []})")));
    }

    // The message names the trimmed party, the reference, the source and the bolded outstanding
    // amount. A due-date line appears only when a due date exists, and "sudah lewat N hari" is
    // added only when the overdue day count is above 0. Without a due date, the day count of 5 is
    // ignored. The store name is trimmed, and a blank one turns "kami dari …" into just "kami".
    // Dates are written as d/M/yyyy without leading zeros.
    void pesanTagih_data()
    {
        QTest::addColumn<std::optional<QDateTime>>("jatuhTempo");
        QTest::addColumn<qint64>("hariLewat");
        QTest::addColumn<QString>("toko");
        QTest::addColumn<QString>("pesan");
        const QString awal = QStringLiteral("Halo Budi,\nkami dari Maju Motor mengingatkan tagihan INV-1 (Nota tempo) "
                                            "dengan sisa pembayaran *Rp 450.000*.\n");
        const QString akhir = QStringLiteral(
            "\nMohon konfirmasi jadwal pembayarannya. Abaikan pesan ini bila sudah membayar. Terima kasih.");
        const QDateTime tempo(QDate(2026, 3, 7), QTime(0, 0));
        QTest::newRow("lewat") << std::optional(tempo) << qint64(3) << "Maju Motor"
                               << awal + "Jatuh tempo 7/3/2026 — sudah lewat 3 hari.\n" + akhir;
        QTest::newRow("belum") << std::optional(tempo) << qint64(0) << "Maju Motor"
                               << awal + "Jatuh tempo 7/3/2026.\n" + akhir;
        QTest::newRow("tanpa tempo") << std::optional<QDateTime>() << qint64(5) << " Maju Motor " << awal + akhir;
        QTest::newRow("tanpa toko")
            << std::optional<QDateTime>() << qint64(0) << " "
            << QString(awal).replace(QStringLiteral("kami dari Maju Motor"), QStringLiteral("kami")) + akhir;
    }
    void pesanTagih()
    {
        QFETCH(std::optional<QDateTime>, jatuhTempo);
        QFETCH(qint64, hariLewat);
        QFETCH(QString, toko);
        QFETCH(QString, pesan);
        // The party " Budi " is padded on purpose, so the expected "Halo Budi," shows that it gets
        // trimmed.
        const PiutangLap p{.sumber = "Nota tempo", .ref = "INV-1", .pihak = " Budi ", .jatuhTempo = jatuhTempo,
                           .sisa = 450000, .hariLewat = hariLewat};
        QCOMPARE(wa::susunPesanWaTagih(p, toko), pesan);
    }
};

QTEST_GUILESS_MAIN(TstLaporanTampil)
#include "tst_laporan_tampil.moc"
