// The rules of receiving goods and of the supplier-discount and refund
// dialogs: typed quantities against what remains, the short flag, "Terima
// semua sisa", the dialogs' checks in their order, the payments a refund may
// come from and the texts shown of them; and the request bodies.
#include "data/koreksi_po.h"
#include "data/terima_po.h"
#include "services/pembelian_api_terima.h"

#include <QTest>

namespace {

// Builds a PO line whose sisa is qty minus diterima. For example, part 7, ordered 10 with 4
// received, has 6 left.
BarisPo barisTerimaPo(qint64 part, qint64 qty, qint64 diterima)
{
    BarisPo b;
    b.idPart = part;
    b.qty = qty;
    b.diterima = diterima;
    b.sisa = qty - diterima;
    return b;
}

// Ordered 10 / received 4 (part 7); 5 / 5 (part 8); 3 / 0 (part 9).
QList<BarisPo> po()
{
    return {barisTerimaPo(7, 10, 4), barisTerimaPo(8, 5, 5), barisTerimaPo(9, 3, 0)};
}

// Builds a payment; kembali marks a refund entry and defaults to false. The dapat argument fills
// dapatKembali, which bisaKembali uses below to decide whether the payment can be refunded from.
BayarPo bayar(qint64 id, qint64 jumlah, qint64 dapat, const QString& tanggal, const QString& akun,
              bool kembali = false)
{
    BayarPo b;
    b.id = id;
    b.jumlah = jumlah;
    b.dapatKembali = dapat;
    b.tanggal = tanggal;
    b.akun = akun;
    b.kembali = kembali;
    return b;
}

using Ketikan = terima_po::Ketikan;

} // namespace

// Registering Ketikan lets QTest carry it as a data column.
Q_DECLARE_METATYPE(terima_po::Ketikan)

class TstTerimaPo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void periksa_data()
    {
        QTest::addColumn<Ketikan>("ketik");
        QTest::addColumn<QString>("galat");
        QTest::addColumn<QString>("kirim"); // part:qty, …
        QTest::addColumn<bool>("kurang");
        QTest::addColumn<qint64>("jumlah");
        // Zero and blank entries count as nothing typed, so both rows get the same error and send
        // nothing.
        QTest::newRow("kosong") << Ketikan{} << "Isi jumlah yang diterima"
                                << "" << false << qint64(0);
        QTest::newRow("nol saja") << Ketikan{{7, "0"}, {9, ""}} << "Isi jumlah yang diterima"
                                  << "" << false << qint64(0);
        // Part 7 has 6 left, so typing 4 is a partial receipt and sets kurang, while typing 6
        // fills the line and does not.
        QTest::newRow("sebagian") << Ketikan{{7, "4"}} << ""
                                  << "7:4" << true << qint64(4);
        QTest::newRow("sisa penuh") << Ketikan{{7, "6"}} << ""
                                    << "7:6" << false << qint64(6);
        // One over-receipt rejects the whole entry: part 9's valid 1 is not sent either, and
        // jumlah drops to 0. Part 8 has nothing left, so it refuses even 1.
        QTest::newRow("melebihi sisa") << Ketikan{{7, "7"}, {9, "1"}} << "Jumlah terima melebihi sisa pesanan"
                                       << "" << false << qint64(0);
        QTest::newRow("baris habis diketik") << Ketikan{{8, "1"}} << "Jumlah terima melebihi sisa pesanan"
                                             << "" << false << qint64(0);
        // A line left blank is not counted as short, even though part 9 still has 3 to come.
        QTest::newRow("baris kosong bukan kurang") << Ketikan{{7, "6"}, {9, ""}} << ""
                                                   << "7:6" << false << qint64(6);
        // Lines are sent in PO order, 7 before 9, whatever order they were typed in. Receiving 2
        // of part 7's 6 makes the receipt short, and the total is 5.
        QTest::newRow("urutan baris PO") << Ketikan{{9, "3"}, {7, "2"}} << ""
                                         << "7:2,9:3" << true << qint64(5);
        // Non-digits are stripped, not refused: "1a2" reads as 12, which exceeds part 7's 6.
        QTest::newRow("bukan digit dibuang") << Ketikan{{7, "1a2"}} << "Jumlah terima melebihi sisa pesanan"
                                             << "" << false << qint64(0);
    }
    // Joining the sent lines as part:qty lets one string column check both their values and their
    // order.
    void periksa()
    {
        QFETCH(Ketikan, ketik);
        const terima_po::Periksa p = terima_po::periksa(po(), ketik);
        QTEST(p.galat, "galat");
        QStringList kirim;
        for (const BarisTerimaPo& b : p.baris)
            kirim << QStringLiteral("%1:%2").arg(b.partId).arg(b.qty);
        QTEST(kirim.join(u','), "kirim");
        QTEST(p.kurang, "kurang");
        QTEST(p.jumlah, "jumlah");
    }

    void ringkasDanSemuaSisa()
    {
        // ringkas returns the typed total and the short flag for the on-screen note, without the
        // checks that periksa applies.
        QCOMPARE(terima_po::ringkas(po(), {}), (terima_po::Ringkas{0, false}));
        QCOMPARE(terima_po::ringkas(po(), {{7, "4"}}), (terima_po::Ringkas{4, true}));
        // Over-receipt still counts in the note; the check refuses it.
        QCOMPARE(terima_po::ringkas(po(), {{7, "7"}, {9, "3"}}), (terima_po::Ringkas{10, false}));
        // lebih tests one line's typed quantity against that line's sisa: 7 exceeds part 7's 6,
        // and 6 does not.
        QVERIFY(terima_po::lebih({{7, "7"}}, po()[0]));
        QVERIFY(!terima_po::lebih({{7, "6"}}, po()[0]));
        // Lines with nothing left get no entry; earlier entries go.
        QCOMPARE(terima_po::semuaSisa(po()), (Ketikan{{7, "6"}, {9, "3"}}));
        // Receiving every remaining quantity sums to 6 + 3 = 9 and is never short.
        QCOMPARE(terima_po::ringkas(po(), terima_po::semuaSisa(po())), (terima_po::Ringkas{9, false}));
    }

    // The checks run in a fixed order: amount, then the remaining bill, then the reason. So the
    // over-limit row reports the overrun, although its two-letter reason would also fail.
    void galatDiskon_data()
    {
        QTest::addColumn<qint64>("jumlah");
        QTest::addColumn<QString>("alasan");
        QTest::addColumn<QString>("galat");
        QTest::newRow("nol") << qint64(0) << "abc"
                             << "Isi jumlah diskon";
        // The limit in the message is the remaining bill, written with dots as thousands
        // separators.
        QTest::newRow("melebihi sisa") << qint64(150000) << "ab"
                                       << "Diskon melebihi sisa tagihan (Rp 100.000)";
        QTest::newRow("alasan 2 huruf") << qint64(100000) << "ab"
                                        << "Isi alasan (minimal 3 huruf)";
        // The reason is trimmed before its length is counted, so "ab" padded with spaces still
        // falls short of three letters.
        QTest::newRow("alasan spasi") << qint64(100000) << "  ab  "
                                      << "Isi alasan (minimal 3 huruf)";
        QTest::newRow("boleh") << qint64(100000) << "abc"
                               << "";
    }
    void galatDiskon()
    {
        QFETCH(qint64, jumlah);
        QFETCH(QString, alasan);
        // Every row is checked against a remaining bill of 100000.
        QTEST(koreksi_po::galatDiskon(jumlah, 100000, alasan), "galat");
    }

    // The refund checks run amount, limit, account, then reason. The zero row lacks both an
    // account and a reason, yet it reports only the amount.
    void galatKembali_data()
    {
        QTest::addColumn<qint64>("jumlah");
        QTest::addColumn<bool>("adaAkun");
        QTest::addColumn<QString>("alasan");
        QTest::addColumn<QString>("galat");
        QTest::newRow("nol") << qint64(0) << false << ""
                             << "Isi jumlah yang dikembalikan";
        QTest::newRow("melebihi") << qint64(250000) << true << "abc"
                                  << "Jumlah melebihi yang bisa dikembalikan (Rp 200.000)";
        QTest::newRow("tanpa akun") << qint64(200000) << false << "abc"
                                    << "Pilih akun tujuan uang kembali";
        QTest::newRow("alasan pendek") << qint64(200000) << true << "a"
                                       << "Isi alasan (minimal 3 huruf)";
        QTest::newRow("boleh") << qint64(200000) << true << "barang kosong"
                               << "";
    }
    void galatKembali()
    {
        QFETCH(qint64, jumlah);
        QFETCH(bool, adaAkun);
        QFETCH(QString, alasan);
        // The refundable limit is 200000, and the account is either id 1 or none.
        QTEST(koreksi_po::galatKembali(jumlah, 200000, adaAkun ? std::optional<qint64>(1) : std::nullopt,
                                       alasan),
              "galat");
    }

    // The percent prints with a dot and no trailing zeros. A zero discount leaves its part out of
    // the text entirely.
    void teksTagihan_data()
    {
        QTest::addColumn<double>("persen");
        QTest::addColumn<QString>("teks");
        QTest::newRow("2,5") << 2.5 << "Tagihan Rp 1.000.000 · diskon PO sudah 2.5% · sisa Rp 100.000";
        QTest::newRow("10") << 10.0 << "Tagihan Rp 1.000.000 · diskon PO sudah 10% · sisa Rp 100.000";
        QTest::newRow("0") << 0.0 << "Tagihan Rp 1.000.000 · sisa Rp 100.000";
    }
    void teksTagihan()
    {
        QFETCH(double, persen);
        DetailPo d;
        d.totalAkhir = 1000000;
        d.sisa = 100000;
        d.diskonPersen = persen;
        QTEST(koreksi_po::teksTagihan(d), "teks");
    }

    void bisaKembaliDanLabel()
    {
        DetailPo d;
        // Payment 2 is a refund entry with a negative amount, and payment 3 has nothing
        // refundable. Both are left out, so only 1 and 4 remain, in their listed order.
        d.pembayaran = {
            bayar(1, 500000, 200000, QStringLiteral("2025-03-05 10:00:00"), QStringLiteral("Kas Toko")),
            bayar(2, -300000, 5, {}, {}, true), bayar(3, 100000, 0, QStringLiteral("kemarin"), {}),
            bayar(4, 75000, 75000, QStringLiteral("bukan tanggal"), {})};
        const QList<BayarPo> bisa = koreksi_po::bisaKembali(d);
        QCOMPARE(bisa.size(), 2);
        QCOMPARE(bisa[0].id, 1);
        QCOMPARE(bisa[1].id, 4);
        // The label shows the date, then the account, then the payment's own amount of 500.000,
        // not the 200000 that may be refunded.
        QVERIFY(koreksi_po::labelBayar(bisa[0]).startsWith(QStringLiteral("5 Mar")));
        QVERIFY(koreksi_po::labelBayar(bisa[0]).endsWith(QStringLiteral(" · Kas Toko · 500.000")));
        // An unreadable time and an empty account both read "—".
        QCOMPARE(koreksi_po::labelBayar(bisa[1]), QStringLiteral("— · — · 75.000"));
    }

    void badan()
    {
        using namespace pembelian_api;
        // The delivery note number is trimmed before it is sent, and comparing the dump string
        // also fixes the key order.
        QCOMPARE(
            badanTerimaPo(5, {{7, 4}}, QStringLiteral(" SJ-12 "), QStringLiteral("tutup")).dump(),
            std::string(
                R"({"po_id":5,"items":[{"part_id":7,"qty":4}],"sj_no":"SJ-12","discrepancy_action":"tutup"})"));
        // Blanks only: no delivery note; no action: none named.
        QCOMPARE(badanTerimaPo(5, {{7, 6}, {9, 3}}, QStringLiteral("   "), std::nullopt).dump(),
                 std::string(R"({"po_id":5,"items":[{"part_id":7,"qty":6},{"part_id":9,"qty":3}]})"));
        // Both correction bodies trim the reason and carry the date as given. Only the refund body
        // adds account_id.
        QCOMPARE(badanDiskonPo(QStringLiteral(" abc "), 100000, QStringLiteral("2025-06-15")).dump(),
                 std::string(R"({"amount":100000,"paid_at":"2025-06-15","reason":"abc"})"));
        QCOMPARE(
            badanKembalikanPo(1, QStringLiteral("tidak ada barang "), 200000, QStringLiteral("2025-06-15"))
                .dump(),
            std::string(
                R"({"amount":200000,"paid_at":"2025-06-15","account_id":1,"reason":"tidak ada barang"})"));
    }
};

QTEST_GUILESS_MAIN(TstTerimaPo)
#include "tst_terima_po.moc"
