/*
 * Tests the purchase form model through its public calls: a form is created with `baru`, loaded
 * with `dari` or copied with `salinanDari`, then edited by typing, adding and removing lines and
 * choosing a fund source. The checks cover totals, validation messages, account choice, posting
 * text, the JSON sent for each line and the messages shown after saving. The helpers build a
 * catalog line for part 7 and fund accounts of a given kind. The order of `semuaAkun` decides
 * which account is picked by default.
 */
#include "data/form_belanja.h"
#include "utils/json.h"
#include "utils/format.h"

#include <QTest>

namespace {

// Builds a catalog line, since a part id is set. Only its quantity and price vary between tests.
BarisFormBelanja baris(qint64 qty, qint64 harga)
{
    BarisFormBelanja b;
    b.partId = 7;
    b.nama = QStringLiteral("Oli");
    b.satuan = QStringLiteral("btl");
    b.qty = qty;
    b.harga = harga;
    return b;
}

// Builds an account named "Akun <id>" with the given kind; its last field is left empty.
AkunDana akun(qint64 id, const char* jenis)
{
    return AkunDana{id, QString::fromLatin1(jenis), QStringLiteral("Akun ") + QString::number(id), std::nullopt};
}

// The order is part of the tests. The first cash account is id 2 and the first bank account is id
// 1, so these are the ids the default choice is expected to return.
const QList<AkunDana> semuaAkun{akun(1, "bank"), akun(2, "cash"), akun(3, "cash"), akun(4, "ewallet")};

} // namespace

class TstFormBelanja : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The subtotal is the sum of qty × price: 2×10000 + 1×5000 = 25000. The total then adds
    // shipping and rounding: 25000 + 3000 + 500 = 28500, and with rounding of −300 it is 27700.
    void total()
    {
        FormBelanja f;
        f.baris << baris(2, 10000) << baris(1, 5000);
        f.ongkir = 3000;
        f.pembulatan = 500;
        QCOMPARE(f.subtotal(), 25000);
        QCOMPARE(format::rp(f.total()), QStringLiteral("Rp 28.500"));
        f.pembulatan = -300;
        QCOMPARE(f.total(), 27700);
        // A typed amount beyond qint64 saturates rather than wrapping.
        f.baris << baris(std::numeric_limits<qint64>::max() / 2, 3);
        QCOMPARE(f.subtotal(), std::numeric_limits<qint64>::max());
    }

    // Only the first failing check is reported, in a fixed order: a blank shop (after trimming)
    // comes before missing lines, a line with quantity or price 0 comes next, and cash or transfer
    // without an account comes last. Out of pocket needs no account, and an empty message means
    // the form is valid.
    void galat_data()
    {
        QTest::addColumn<QString>("toko");
        QTest::addColumn<QList<BarisFormBelanja>>("lines");
        QTest::addColumn<QString>("sumber");
        QTest::addColumn<bool>("adaAkun");
        QTest::addColumn<QString>("harap");
        const QList<BarisFormBelanja> satu{baris(1, 100)};
        QTest::newRow("toko kosong dan tanpa baris") << "  " << QList<BarisFormBelanja>() << "kas" << false
                                                     << "Isi nama toko / penjual";
        QTest::newRow("tanpa baris") << "Toko" << QList<BarisFormBelanja>() << "kas" << true
                                     << "Tambahkan minimal 1 barang";
        QTest::newRow("qty 0") << "Toko" << QList<BarisFormBelanja>{baris(1, 100), baris(0, 100)} << "kas" << true
                               << "Jumlah dan harga wajib diisi";
        QTest::newRow("harga kosong") << "Toko" << QList<BarisFormBelanja>{baris(1, 0)} << "kas" << true
                                      << "Jumlah dan harga wajib diisi";
        QTest::newRow("kas tanpa akun") << "Toko" << satu << "kas" << false << "Pilih akun sumber dana";
        QTest::newRow("transfer tanpa akun") << "Toko" << satu << "transfer" << false << "Pilih akun sumber dana";
        QTest::newRow("pribadi tanpa akun") << "Toko" << satu << "pribadi" << false << "";
        QTest::newRow("kas dengan akun") << "Toko" << satu << "kas" << true << "";
    }
    void galat()
    {
        QFETCH(QString, toko);
        QFETCH(QList<BarisFormBelanja>, lines);
        QFETCH(QString, sumber);
        QFETCH(bool, adaAkun);
        FormBelanja f;
        f.toko = toko;
        f.baris = lines;
        f.sumber = sumber;
        // The account id is set whatever the source is, so the rows test only whether the source
        // needs one.
        if (adaAkun)
            f.akunId = 2;
        QTEST(f.galat(), "harap");
    }

    // The chosen account is the first in the list that fits the source: cash takes the first
    // "cash" account (2), and transfer takes the bank account (1). When nothing fits, the id stays
    // 0 and the hint names the missing kind of account.
    void sumberDana_data()
    {
        QTest::addColumn<QList<AkunDana>>("daftar");
        QTest::addColumn<QString>("sumber");
        QTest::addColumn<int>("akunId"); // 0: none
        QTest::addColumn<QString>("petunjuk");
        QTest::newRow("kas") << semuaAkun << "kas" << 2 << "Pilih akun…";
        QTest::newRow("transfer: akun bukan kas pertama") << semuaAkun << "transfer" << 1 << "Pilih akun…";
        const QList<AkunDana> tanpaKas{akun(1, "bank")};
        QTest::newRow("kas tanpa akun kas") << tanpaKas << "kas" << 0 << "Belum ada akun kas aktif";
        QTest::newRow("transfer tanpa bank") << QList<AkunDana>{akun(2, "cash")} << "transfer" << 0
                                             << "Belum ada akun bank aktif";
    }
    void sumberDana()
    {
        QFETCH(QList<AkunDana>, daftar);
        QFETCH(QString, sumber);
        QFETCH(int, akunId);
        // `baru` makes its own account choice first, and `aturSumber` chooses again for the new
        // source, so the result does not depend on the starting choice.
        FormBelanja f = FormBelanja::baru(daftar, QDateTime::currentDateTime());
        f.aturSumber(sumber, daftar);
        QCOMPARE(f.sumber, sumber);
        QCOMPARE(f.akunId.value_or(0), akunId);
        QTEST(form_belanja::petunjukAkun(sumber, daftar), "petunjuk");
        // Out of pocket holds no account, whatever was chosen before.
        f.aturSumber(QStringLiteral("pribadi"), daftar);
        QVERIFY(!f.akunId);
        QVERIFY(form_belanja::akunCocok(QStringLiteral("pribadi"), daftar).isEmpty());
    }

    // A new form takes the first cash account, prints the time as year-month-day and
    // hours:minutes:seconds, starts with purpose "stok" and source "kas", and has no id. A list
    // with no cash account leaves the account empty. Year 987 is printed with three digits, not
    // padded to four.
    void formBaru()
    {
        const QDateTime waktu(QDate(2025, 3, 5), QTime(9, 4, 7));
        const FormBelanja f = FormBelanja::baru(semuaAkun, waktu);
        QCOMPARE(f.akunId, std::optional<qint64>(2));
        QCOMPARE(f.waktu, QStringLiteral("2025-03-05 09:04:07"));
        QCOMPARE(f.keperluan, QStringLiteral("stok"));
        QCOMPARE(f.sumber, QStringLiteral("kas"));
        QVERIFY(!f.id);
        QVERIFY(!FormBelanja::baru({akun(1, "bank")}, waktu).akunId);
        QCOMPARE(form_belanja::teksWaktu(QDateTime(QDate(987, 12, 31), QTime(23, 59, 59))),
                 QStringLiteral("987-12-31 23:59:59"));
    }

    // Dots are read as thousands separators, so "12.500" becomes 12500. The largest quantity
    // accepted is 999999, and "1.000.000" is refused, keeping the old value. Text that is not a
    // number sets 0. An index outside the list, whether 5 or −1, changes nothing.
    void ketik()
    {
        FormBelanja f;
        f.baris << baris(1, 1);
        f.ketikHarga(0, QStringLiteral("12.500"));
        QCOMPARE(f.baris[0].harga, 12500);
        QCOMPARE(format::angka(f.baris[0].harga), QStringLiteral("12.500"));
        f.ketikQty(0, QStringLiteral("999.999"));
        QCOMPARE(f.baris[0].qty, 999999);
        // Past the largest quantity the text is not taken.
        f.ketikQty(0, QStringLiteral("1.000.000"));
        QCOMPARE(f.baris[0].qty, 999999);
        f.ketikQty(0, QStringLiteral("abc"));
        QCOMPARE(f.baris[0].qty, 0);
        f.ketikQty(5, QStringLiteral("3")); // no such line: nothing changes
        f.hapusBaris(-1);
        QCOMPARE(f.baris.size(), 1);
        f.hapusBaris(0);
        QVERIFY(f.baris.isEmpty());
    }

    // An empty form has no posting text. Two manual lines with the same name stay separate lines.
    // For a "stok" purchase the posting text adds up the quantities of every line: 2 + 3 + 1 = 6.
    // The "operasional" purpose gives no posting text, and "wo" is shown as "stok".
    void barisDanPosting()
    {
        FormBelanja f;
        QCOMPARE(f.teksPosting(), QString());
        BarisFormBelanja katalog = baris(2, 1000);
        katalog.sku = QStringLiteral("OLI-1");
        katalog.stok = 1200;
        f.baris << katalog;
        f.tambahManual(BarisBelanja{std::nullopt, 3, QStringLiteral("Baut"), QStringLiteral("pcs"), 3, 500, true});
        f.tambahManual(BarisBelanja{std::nullopt, 3, QStringLiteral("Baut"), QStringLiteral("pcs"), 1, 500, true});
        QCOMPARE(f.baris.size(), 3); // non-catalog items never merge
        QVERIFY(f.baris[1].nonKatalog());
        QCOMPARE(f.baris[1].satuanId, std::optional<qint64>(3));
        // A catalog line shows its SKU, its unit and its stock with a dot separator. A line
        // without SKU or stock shows only its unit.
        QCOMPARE(f.baris[0].meta(), QStringLiteral("OLI-1 · btl · stok 1.200"));
        QCOMPARE(f.baris[1].meta(), QStringLiteral("Non-katalog · pcs"));
        BarisFormBelanja tersimpan = baris(1, 1);
        QCOMPARE(tersimpan.meta(), QStringLiteral("btl"));
        QCOMPARE(f.teksPosting(), QStringLiteral("· Saat diposting: stok bertambah 6 unit dan HPP dirata-ratakan"));
        f.keperluan = QStringLiteral("operasional");
        QCOMPARE(f.teksPosting(), QString());
        f.keperluan = QStringLiteral("wo");
        QCOMPARE(f.keperluanTampil(), QStringLiteral("stok"));
    }

    void dariDraf()
    {
        // The draft has two lines: a catalog line for part 7, flagged manual, and a line with a
        // null part id.
        const DetailBelanja d = DetailBelanja::dariJson(Json::parse(R"({
            "id": 31, "code": "BL-0031", "status": "draft", "purpose": "wo", "store_name": "Toko A",
            "receipt_no": "N-9", "fund_source": "transfer", "note": "titip", "account_id": 4,
            "purchased_at": "2025-03-05 14:30:07", "shipping_cost": 2000, "rounding_amount": -300,
            "items": [{"part_id": 7, "unit_id": 2, "name": "Oli", "unit": "btl", "qty": 2, "cost_price": 45000,
                       "manual": true},
                      {"part_id": null, "unit_id": 3, "name": "Kawat", "unit": "m", "qty": 5, "cost_price": 900,
                       "manual": true}],
            "attachments": [{"id": 5, "name": "nota.jpg"}]})"));
        const QDateTime kini(QDate(2025, 3, 9), QTime(8, 0, 1));
        // The loaded form keeps the draft's id, code, time and rounding. Its total is 2×45000 +
        // 5×900 + 2000 − 300 = 96200.
        const FormBelanja f = FormBelanja::dari(d, kini);
        QCOMPARE(f.id, std::optional<qint64>(31));
        QCOMPARE(f.kode, QStringLiteral("BL-0031"));
        QCOMPARE(f.waktu, QStringLiteral("2025-03-05 14:30:07"));
        QCOMPARE(f.pembulatan, -300);
        QCOMPARE(f.total(), 90000 + 4500 + 2000 - 300);
        QCOMPARE(f.lampiran.size(), 1);
        // The draft JSON has no SKU or stock, so the loaded line's meta shows only its unit.
        QVERIFY(!f.baris[0].manual); // a catalog line is never manual
        QVERIFY(f.baris[1].nonKatalog());
        QVERIFY(f.baris[0].sku.isEmpty() && !f.baris[0].stok);
        QCOMPARE(f.baris[0].meta(), QStringLiteral("btl"));

        // The copy is a new form: it has no id, its purpose goes back to "stok" and it takes the
        // current time. It keeps the source, the account, the shop and the lines, but clears the
        // receipt number, the note, the attachments, the shipping and the rounding.
        const FormBelanja salin = FormBelanja::salinanDari(d, kini);
        QVERIFY(!salin.id);
        QCOMPARE(salin.keperluan, QStringLiteral("stok"));
        QCOMPARE(salin.sumber, QStringLiteral("transfer"));
        QCOMPARE(salin.akunId, std::optional<qint64>(4));
        QCOMPARE(salin.toko, QStringLiteral("Toko A"));
        QCOMPARE(salin.waktu, QStringLiteral("2025-03-09 08:00:01"));
        QVERIFY(salin.noNota.isEmpty() && salin.catatan.isEmpty() && salin.lampiran.isEmpty());
        QCOMPARE(salin.ongkir, 0);
        QCOMPARE(salin.pembulatan, 0);
        QCOMPARE(salin.baris, f.baris);

        // Without its own time a draft takes the time it is opened.
        const DetailBelanja tanpaWaktu = DetailBelanja::dariJson(Json::parse(R"({"id": 1})"));
        QCOMPARE(FormBelanja::dari(tanpaWaktu, kini).waktu, QStringLiteral("2025-03-09 08:00:01"));
    }

    void kirimBaris()
    {
        FormBelanja f;
        BarangBeli oli;
        oli.id = 7;
        oli.sku = QStringLiteral("OLI-1");
        oli.nama = QStringLiteral("Oli");
        oli.satuan = QStringLiteral("btl");
        oli.hargaBeli = 45000;
        oli.stok = 12;
        oli.satuanId = 2;
        // The first insert takes the item's purchase price of 45000. The test then types 40000
        // over it, and a second insert of the same part only adds 1 to the quantity.
        f.masukkanBarang(oli);
        f.baris[0].harga = 40000;
        f.masukkanBarang(oli); // one more; the typed price stays
        QCOMPARE(f.baris.size(), 1);
        QCOMPARE(f.baris[0].qty, 2);
        QCOMPARE(f.baris[0].harga, 40000);
        QCOMPARE(f.baris[0].meta(), QStringLiteral("OLI-1 · btl · stok 12"));
        f.tambahManual(BarisBelanja{std::nullopt, std::nullopt, QStringLiteral("Lem"), QStringLiteral("tube"), 1, 8000,
                                    true});
        // A catalog line sends its part id, unit id, quantity and cost price. A manual line sends
        // its name instead and leaves out the unit id it does not have. The dumped text is
        // compared as a whole, so key order matters.
        const QList<BarisKirimBelanja> kirim = f.kirimBaris();
        QCOMPARE(kirim[0].json().dump(), std::string(R"({"part_id":7,"unit_id":2,"qty":2,"cost_price":40000})"));
        QCOMPARE(kirim[1].json().dump(), std::string(R"({"manual_name":"Lem","qty":1,"cost_price":8000})"));
    }

    void pesanSimpan()
    {
        // Each result is a message paired with a warning flag. The optional third argument counts
        // uploads whose outcome is unknown, and when it is given the message asks the user to
        // check the attachments before attaching them again.
        QCOMPARE(form_belanja::pesanSimpan(28500, 0),
                 std::make_pair(QStringLiteral("Draf belanja disimpan · Rp 28.500"), false));
        QCOMPARE(form_belanja::pesanSimpan(28500, 1),
                 std::make_pair(QStringLiteral("Draf disimpan, tetapi 1 bukti gagal diunggah — lampirkan lagi dari "
                                               "detail."),
                                true));
        // A proof whose answer was lost is not to be attached again unseen.
        QCOMPARE(form_belanja::pesanSimpan(28500, 1, 2),
                 std::make_pair(
                     QStringLiteral("Draf disimpan; 2 bukti mungkin sudah terunggah, 1 gagal diunggah — "
                                    "periksa lampiran di detail sebelum melampirkan lagi."),
                     true));
        QCOMPARE(form_belanja::keteranganSumber(QStringLiteral("pribadi")),
                 QStringLiteral("Staf menalangi — masuk Pencairan Dana (reimburse) untuk pemilik"));
        QCOMPARE(form_belanja::labelAkun(QStringLiteral("transfer")), QStringLiteral("Rekening bank"));
    }
};

QTEST_APPLESS_MAIN(TstFormBelanja)
#include "tst_form_belanja.moc"
