// The purchase-order form's rules: totals, validation, a picked part's
// line, the supplier's payment terms, a form made from a loaded draft, the
// arrival date, and the low-stock suggestion's group and quantities.
#include "data/form_po.h"

#include <QTest>

namespace {

// Builds a line for part 1 with the given quantity and price; its last two fields are left empty.
BarisFormPo barisFormPo(qint64 qty, qint64 harga)
{
    return {1, QStringLiteral("Kampas"), QStringLiteral("KMP"), QStringLiteral("set"), qty, harga, {}, {}};
}

// Every item costs 10000. The last supplier is optional and is what the suggestion groups by.
BarangBeli barang(qint64 id, qint64 stok, qint64 min, std::optional<QString> pemasok = std::nullopt)
{
    BarangBeli b;
    b.id = id;
    b.nama = QStringLiteral("Part %1").arg(id);
    b.stok = stok;
    b.stokMin = min;
    b.hargaBeli = 10000;
    b.pemasokTerakhir = std::move(pemasok);
    return b;
}

// A fixed "now", so day counts and dates do not depend on when the tests run.
const QDateTime kini(QDate(2026, 3, 10), QTime(15, 30));

} // namespace

class TstFormPo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each expected result is {subtotal, discount, tax, total}. Example: 3×12500 = 37500, 10% off
    // is 3750, and 11% tax on 33750 is 3712.5, rounded to 3713; shipping is not taxed, so the
    // total is 33750 + 3713 + 5000 = 42463. "2,5" reads as 2.5%. A discount of 150 counts as 100.
    // Text that cannot be read means no discount. Lines with price 0 add nothing, so 5% of 999 =
    // 49.95 rounds to 50.
    void hitung_data()
    {
        QTest::addColumn<QList<BarisFormPo>>("isi");
        QTest::addColumn<QString>("diskon");
        QTest::addColumn<qint64>("ongkir");
        QTest::addColumn<double>("pajak");
        QTest::addColumn<form_po::Hitungan>("harap");
        QTest::newRow("contoh") << QList{barisFormPo(3, 12500)} << "10" << qint64(5000) << 11.0
                                << form_po::Hitungan{37500, 3750, 3713, 42463};
        QTest::newRow("koma") << QList{barisFormPo(2, 10000)} << "2,5" << qint64(0) << 0.0
                              << form_po::Hitungan{20000, 500, 0, 19500};
        QTest::newRow("di atas 100 dihitung 100")
            << QList{barisFormPo(1, 10000)} << "150" << qint64(0) << 11.0 << form_po::Hitungan{10000, 10000, 0, 0};
        QTest::newRow("tak terbaca") << QList{barisFormPo(1, 10000)} << "1.2.3" << qint64(0) << 11.0
                                     << form_po::Hitungan{10000, 0, 1100, 11100};
        QTest::newRow("kosong") << QList<BarisFormPo>{} << "" << qint64(7000) << 11.0
                                << form_po::Hitungan{0, 0, 0, 7000};
        QTest::newRow("harga 0") << QList{barisFormPo(4, 0), barisFormPo(1, 999)} << "" << qint64(0) << 5.0
                                 << form_po::Hitungan{999, 0, 50, 1049};
    }
    void hitung()
    {
        QFETCH(QList<BarisFormPo>, isi);
        FormPo f;
        f.baris = isi;
        QFETCH(QString, diskon);
        f.diskon = diskon;
        QFETCH(qint64, ongkir);
        f.ongkir = ongkir;
        QFETCH(double, pajak);
        f.pajak = pajak;
        QTEST(f.hitung(), "harap");
    }

    // Messages come in order: supplier, then lines, then quantity 0, then discount range, and 100
    // itself is allowed. Saving a draft is still allowed with no supplier or no lines, but not
    // with a quantity of 0 or a discount out of range.
    void galat_data()
    {
        QTest::addColumn<bool>("pemasok");
        QTest::addColumn<QList<BarisFormPo>>("isi");
        QTest::addColumn<QString>("diskon");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<bool>("draf");
        QTest::newRow("kosong") << false << QList<BarisFormPo>{} << ""
                                << "Pilih supplier dulu" << true;
        QTest::newRow("tanpa barang") << true << QList<BarisFormPo>{} << ""
                                      << "Tambahkan minimal 1 barang" << true;
        QTest::newRow("qty 0") << true << QList{barisFormPo(2, 1), barisFormPo(0, 1)} << "150"
                               << "Jumlah barang tidak boleh 0" << false;
        QTest::newRow("diskon 150") << true << QList{barisFormPo(2, 1)} << "150"
                                    << "Diskon harus antara 0 dan 100%" << false;
        QTest::newRow("diskon minus") << true << QList{barisFormPo(2, 1)} << "-1"
                                      << "Diskon harus antara 0 dan 100%" << false;
        QTest::newRow("tanpa pemasok, qty 0") << false << QList{barisFormPo(0, 1)} << ""
                                              << "Pilih supplier dulu" << false;
        QTest::newRow("sah") << true << QList{barisFormPo(1, 0)} << "100"
                             << "" << true;
    }
    void galat()
    {
        QFETCH(bool, pemasok);
        QFETCH(QList<BarisFormPo>, isi);
        QFETCH(QString, diskon);
        FormPo f;
        if (pemasok)
            f.pemasok = PemasokRuvo{1, QStringLiteral("Toko A"), {}, {}};
        f.baris = isi;
        f.diskon = diskon;
        QTEST(f.galat(), "pesan");
        QTEST(f.bolehDraf(), "draf");
    }

    void masukkan_data()
    {
        QTest::addColumn<qint64>("stok");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("qty");
        // When the stock is below the minimum the suggested quantity grows: stock 2 with minimum 5
        // gives 8. Stock that covers the minimum, or having no minimum, gives 1. The last row is
        // capped at 99999.
        QTest::newRow("di bawah minimum") << qint64(2) << qint64(5) << qint64(8);
        QTest::newRow("cukup") << qint64(20) << qint64(5) << qint64(1);
        QTest::newRow("tanpa minimum") << qint64(0) << qint64(0) << qint64(1);
        QTest::newRow("minus") << qint64(-3) << qint64(60000) << qint64(99999);
    }
    void masukkan()
    {
        QFETCH(qint64, stok);
        QFETCH(qint64, min);
        FormPo f;
        BarangBeli b = barang(7, stok, min);
        // The last purchase price is used before the item's cost price.
        b.hargaTerakhir = 9500;
        f.masukkan(b);
        QCOMPARE(f.baris.size(), 1);
        QTEST(f.baris[0].qty, "qty");
        QCOMPARE(f.baris[0].hargaBeli, 9500);
        QCOMPARE(f.baris[0].stok, stok);
        const qint64 awal = f.baris[0].qty;
        f.masukkan(b);
        QCOMPARE(f.baris.size(), 1);
        QCOMPARE(f.baris[0].qty, awal + 1);
        // Without a last price the cost price is the line's.
        f.masukkan(barang(8, 0, 1));
        QCOMPARE(f.baris[1].hargaBeli, 10000);
    }

    // The method follows the supplier's terms: "30 hari" and "10" give "Tempo", "COD" gives
    // "Tunai", and "0" leaves the method as it was. The supplier is replaced on each call.
    void pemasok()
    {
        FormPo f;
        f.aturPemasok({1, QStringLiteral("A"), {}, QStringLiteral("30 hari")});
        QCOMPARE(f.metode, QStringLiteral("Tempo"));
        f.aturPemasok({2, QStringLiteral("B"), {}, QStringLiteral("COD")});
        QCOMPARE(f.metode, QStringLiteral("Tunai"));
        f.metode = QStringLiteral("Cek");
        f.aturPemasok({3, QStringLiteral("C"), {}, QStringLiteral("0")});
        QCOMPARE(f.metode, QStringLiteral("Cek"));
        QCOMPARE(f.pemasok->id, 3);
        f.aturPemasok({4, QStringLiteral("D"), {}, QStringLiteral("10")});
        QCOMPARE(f.metode, QStringLiteral("Tempo"));
    }

    // The arrival date becomes a day count from now: 2026-03-15 is 5 days, a date already past
    // counts as 1, and no date gives the default of 2. "Cek" is kept as the method, while "Giro"
    // or no method gives "Tunai".
    void dari_data()
    {
        QTest::addColumn<QString>("eta");
        QTest::addColumn<QString>("metode");
        QTest::addColumn<int>("hari");
        QTest::addColumn<QString>("metodeForm");
        QTest::newRow("kemarin") << "2026-03-09"
                                 << "Cek" << 1 << "Cek";
        QTest::newRow("lima hari") << "2026-03-15 00:00:00"
                                   << "Giro" << 5 << "Tunai";
        QTest::newRow("tanpa eta") << ""
                                   << "" << 2 << "Tunai";
    }
    void dari()
    {
        QFETCH(QString, eta);
        QFETCH(QString, metode);
        DetailPo d;
        d.id = 12;
        d.kode = QStringLiteral("PO-2603-0012");
        d.idPemasok = 4;
        d.namaPemasok = QStringLiteral("UD Ban");
        if (!eta.isEmpty())
            d.eta = eta;
        if (!metode.isEmpty())
            d.metode = metode;
        d.diskonPersen = 2.5;
        d.pajakPersen = 5;
        d.ongkir = 40000;
        d.catatan = QStringLiteral("cepat");
        BarisPo busi;
        busi.idPart = 3;
        busi.qty = 4;
        busi.hargaBeli = 95000;
        busi.nama = QStringLiteral("Busi");
        d.baris = {busi};
        const FormPo f = FormPo::dari(d, kini);
        QCOMPARE(f.id, 12);
        QCOMPARE(f.pemasok, (PemasokRuvo{4, QStringLiteral("UD Ban"), QString(), QString()}));
        QTEST(f.etaHari, "hari");
        QTEST(f.metode, "metodeForm");
        // The draft's 2.5% discount is shown with a comma as the decimal mark.
        QCOMPARE(f.diskon, QStringLiteral("2,5"));
        QCOMPARE(f.pajak, 5.0);
        QCOMPARE(f.baris.size(), 1);
        // The draft has no stock figures, so a loaded line shows no stock and no minimum.
        QVERIFY(!f.baris[0].stok && !f.baris[0].stokMin);
        // The form's total must match the total worked out from the draft itself.
        QCOMPARE(f.hitung().total, form_po::totalDraf(d));
    }

    // Saved later, a draft's arrival counts again from that day.
    void tanggalEta()
    {
        // The default of 2 days from 2026-03-10 gives 2026-03-12. With 5 days counted from two
        // days later, the date is 2026-03-17.
        FormPo f;
        QCOMPARE(f.tanggalEta(kini), QStringLiteral("2026-03-12"));
        f.etaHari = 5;
        QCOMPARE(f.tanggalEta(kini.addDays(2)), QStringLiteral("2026-03-17"));
    }

    // Stock 0 with minimum 4 suggests 12. Stock 10 with minimum 4 still suggests 4. No minimum
    // gives 1, and a large minimum is capped at 99999.
    void saranQty_data()
    {
        QTest::addColumn<qint64>("stok");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("qty");
        QTest::newRow("kosong") << qint64(0) << qint64(4) << qint64(12);
        QTest::newRow("naik ke minimum") << qint64(10) << qint64(4) << qint64(4);
        QTest::newRow("tanpa minimum") << qint64(3) << qint64(0) << qint64(1);
        QTest::newRow("batas") << qint64(0) << qint64(50000) << qint64(99999);
    }
    void saranQty()
    {
        QFETCH(qint64, stok);
        QFETCH(qint64, min);
        const form_po::Saran s = form_po::saran({barang(1, stok, min)});
        QCOMPARE(s.baris.size(), 1);
        QTEST(s.baris[0].qty, "qty");
    }

    // The suggestion takes the supplier with the most items, and a tie goes to the supplier seen
    // first. Items with no supplier form their own group, which can win and gives an empty name.
    // Names are compared case by case. The chosen lines keep their input order.
    void saranKelompok_data()
    {
        const QString a = QStringLiteral("Toko A"), b = QStringLiteral("Toko B");
        QTest::addColumn<QList<BarangBeli>>("barang");
        QTest::addColumn<QString>("pemasok");
        QTest::addColumn<QList<qint64>>("id");
        QTest::newRow("terbanyak") << QList{barang(1, 0, 2, b), barang(2, 0, 2, a), barang(3, 0, 2, a),
                                            barang(4, 0, 2, b), barang(5, 0, 2, a)}
                                   << a << QList<qint64>{2, 3, 5};
        QTest::newRow("seri: yang pertama")
            << QList{barang(1, 0, 2, b), barang(2, 0, 2, a), barang(3, 0, 2, a), barang(4, 0, 2, b)} << b
            << QList<qint64>{1, 4};
        QTest::newRow("tanpa pemasok menang") << QList{barang(1, 0, 2), barang(2, 0, 2, a), barang(3, 0, 2)}
                                              << QString() << QList<qint64>{1, 3};
        QTest::newRow("huruf beda, kelompok beda")
            << QList{barang(1, 0, 2, QStringLiteral("toko a")), barang(2, 0, 2, a), barang(3, 0, 2, a)} << a
            << QList<qint64>{2, 3};
        QTest::newRow("tanpa barang") << QList<BarangBeli>{} << QString() << QList<qint64>{};
    }
    void saranKelompok()
    {
        QFETCH(QList<BarangBeli>, barang);
        const form_po::Saran s = form_po::saran(barang);
        QTEST(s.pemasok, "pemasok");
        QList<qint64> id;
        for (const BarisFormPo& b : s.baris)
            id << b.partId;
        QTEST(id, "id");
    }
};

QTEST_GUILESS_MAIN(TstFormPo)
#include "tst_form_po.moc"
