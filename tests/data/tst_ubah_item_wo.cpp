/*
 * Tests the work-order line editor helpers in ubah_item and the line-discount helpers in
 * diskon_baris. Lines come from a stored work order through dariWo, are edited with ubahQty,
 * tambahKatalog, tambahManual and aturDiskon, and the tests then check what berubah, catatanBaris,
 * teksDiskon and permintaan report. Data-driven slots pair an _data table with a slot that fetches
 * its columns. Two checks compare lines sent in a lost save against lines read back:
 * sebagaiTersimpan and samaIsi. The builder helpers fix values such as price 15000, catalog id
 * 101, stock 5 and 2 ordered, and the expected numbers depend on them.
 */
#include "data/ubah_item_wo.h"

#include "uji_json.h"

#include <QTest>

namespace {

// Builds one editor line the way the editor gets it from a stored order: a single item with id 5,
// price 15000 and catalog id 101, passed through dariWo so any fields dariWo derives are filled as
// in real use. Callers may then change katalogId or qty.
BarisEditorItem barisUbahItemWo(bool jasa, double qty, bool selesai = false)
{
    WoRuvo wo;
    ItemWoRuvo i;
    i.id = 5;
    i.jasa = jasa;
    i.qty = qty;
    i.harga = 15000;
    i.selesai = selesai;
    i.katalogId = 101;
    wo.item = {i};
    return ubah_item::dariWo(wo).first();
}

// Catalog entry with price 20000, stock 5 and 2 already ordered. tambahDariKatalog expects free
// stock 3 from these, that is 5 − 2.
ItemKatalog katalog(qint64 id, bool jasa)
{
    ItemKatalog k;
    k.id = id;
    k.jasa = jasa;
    k.nama = QStringLiteral("Item");
    k.harga = 20000;
    k.stok = 5;
    k.dipesan = 2;
    return k;
}

// A line as sent or as stored: a catalog item (or a manual one by name and
// price), its quantity and discount.
BarisEditorItem barisIsi(bool jasa, std::optional<qint64> katalogId, double qty,
                         std::optional<qint64> id = {}, std::optional<QString> tipeDiskon = {},
                         double nilaiDiskon = 0, const QString& nama = {}, qint64 harga = 0)
{
    BarisEditorItem b;
    b.jasa = jasa;
    b.katalogId = katalogId;
    b.id = id;
    b.qty = qty;
    b.tipeDiskon = std::move(tipeDiskon);
    b.nilaiDiskon = nilaiDiskon;
    // A manual line keeps the name it is given. A catalog line is named "Item <id>", and a missing
    // id shows as 0.
    b.nama = nama.isEmpty() ? QStringLiteral("Item %1").arg(katalogId.value_or(0)) : nama;
    b.harga = harga;
    return b;
}

// One samaIsi case: the lines sent, the lines found stored, and whether samaIsi should call them
// the same.
struct KasusIsi {
    const char* nama;
    QList<BarisEditorItem> dikirim;
    QList<BarisEditorItem> tersimpan;
    bool sama;
};

const QList<KasusIsi>& kasusIsi()
{
    // Static, so the table is built once and the index rows from samaIsi_data stay valid in
    // samaIsi. These cases do not count as changes: a different order, or an id given to a new
    // line. These do: quantity, discount, an added or removed line, a manual price, and service
    // versus part on the same catalog id.
    static const QList<KasusIsi> k{
        {"urutan lain",
         {barisIsi(true, 101, 1.1, 5), barisIsi(false, 7, 2, 6)},
         {barisIsi(false, 7, 2, 6), barisIsi(true, 101, 1.1, 5)},
         true},
        {"jumlah belum tersimpan", {barisIsi(true, 101, 1.1, 5)}, {barisIsi(true, 101, 1, 5)}, false},
        {"diskon belum tersimpan",
         {barisIsi(true, 101, 1, 5, QStringLiteral("nominal"), 5000)},
         {barisIsi(true, 101, 1, 5)},
         false},
        {"baris baru tersimpan dengan id",
         {barisIsi(true, 101, 1, 5), barisIsi(false, 9, 1)},
         {barisIsi(true, 101, 1, 5), barisIsi(false, 9, 1, 40)},
         true},
        {"baris baru belum tersimpan",
         {barisIsi(true, 101, 1, 5), barisIsi(false, 9, 1)},
         {barisIsi(true, 101, 1, 5)},
         false},
        {"baris dihapus belum tersimpan",
         {barisIsi(true, 101, 1, 5)},
         {barisIsi(true, 101, 1, 5), barisIsi(false, 9, 1, 40)},
         false},
        {"manual sama",
         {barisIsi(true, std::nullopt, 1, {}, {}, 0, QStringLiteral("Las"), 20000)},
         {barisIsi(true, std::nullopt, 1, 41, {}, 0, QStringLiteral("Las"), 20000)},
         true},
        {"manual harga lain",
         {barisIsi(true, std::nullopt, 1, {}, {}, 0, QStringLiteral("Las"), 20000)},
         {barisIsi(true, std::nullopt, 1, 41, {}, 0, QStringLiteral("Las"), 25000)},
         false},
        {"jasa dan part sekatalog", {barisIsi(true, 7, 1, 5)}, {barisIsi(false, 7, 1, 5)}, false},
    };
    return k;
}

} // namespace

class TstUbahItemWo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Quantity editing. "+" and "-" move by the line's langkah(), and any other text goes through
    // bacaQtyKetik. Services take tenths, so 0,04 rises to 0.1 and 1000 is held at 999.9. Parts
    // take whole numbers from 1 to 999, and a decimal typed for a part leaves it unchanged. A
    // finished line never drops below its quantity but can still rise.
    void jumlah_data()
    {
        QTest::addColumn<bool>("jasa");
        QTest::addColumn<double>("awal");
        QTest::addColumn<bool>("selesai");
        QTest::addColumn<QString>("aksi"); // "-", "+" or a typed text
        QTest::addColumn<double>("harap");
        QTest::newRow("selesai dikurangi") << true << 2.0 << true << "-" << 2.0;
        QTest::newRow("selesai diketik 1") << true << 2.0 << true << "1" << 2.0;
        QTest::newRow("selesai ditambah") << true << 2.0 << true << "+" << 2.1;
        QTest::newRow("jasa 0,04") << true << 1.0 << false << "0,04" << 0.1;
        QTest::newRow("jasa 1000") << true << 1.0 << false << "1000" << 999.9;
        QTest::newRow("jasa 0.1 dikurangi") << true << 0.1 << false << "-" << 0.1;
        QTest::newRow("part 0") << false << 3.0 << false << "0" << 1.0;
        QTest::newRow("part 1500") << false << 3.0 << false << "1500" << 999.0;
        QTest::newRow("sparepart 1,5 ditolak") << false << 3.0 << false << "1,5" << 3.0;
        QTest::newRow("sparepart 1,5 ditolak") << false << 3.0 << false << "1.5" << 3.0;
        QTest::newRow("part kosong") << false << 3.0 << false << "" << 3.0;
    }
    void jumlah()
    {
        QFETCH(bool, jasa);
        QFETCH(double, awal);
        QFETCH(bool, selesai);
        QFETCH(QString, aksi);
        QFETCH(double, harap);
        BarisEditorItem b = barisUbahItemWo(jasa, awal, selesai);
        // The step is langkah() with the action's sign. A finished service at 2.0 plus one step
        // gives 2.1, so a service steps by 0.1. When bacaQtyKetik yields nothing, ubahQty is not
        // called and the start value stays.
        if (aksi == QLatin1String("-") || aksi == QLatin1String("+"))
            ubah_item::ubahQty(b, b.qty + (aksi == QLatin1String("+") ? 1 : -1) * b.langkah());
        else if (const auto q = ubah_item::bacaQtyKetik(jasa, aksi))
            ubah_item::ubahQty(b, *q);
        QCOMPARE(b.qty, harap);
    }

    // tambahKatalog adds 1 to an existing line with the same catalog id and kind: part 9 goes from
    // 2 to 3 to 4, and service 101 goes from 1.5 to 2.5. A new part 12 starts with qtyAwal 0 and
    // free stock 3. Raising it to 4 makes its note read new and over free stock, and
    // catatanMemperingatkan flags it.
    void tambahDariKatalog()
    {
        QList<BarisEditorItem> d{barisUbahItemWo(false, 2), barisUbahItemWo(true, 1.5)};
        // Moves the first line from catalog id 101 to 9, so it is the part the next two calls
        // match.
        d[0].katalogId = 9;
        ubah_item::tambahKatalog(d, katalog(9, false));
        ubah_item::tambahKatalog(d, katalog(9, false));
        QCOMPARE(d[0].qty, 4.0);
        ubah_item::tambahKatalog(d, katalog(101, true));
        QCOMPARE(d[1].qty, 2.5);
        // The same id as a service is another item than the part.
        ubah_item::tambahKatalog(d, katalog(9, true));
        QCOMPARE(d.size(), 3);
        ubah_item::tambahKatalog(d, katalog(12, false));
        QCOMPARE(d.last().stokBebas, std::optional<qint64>(3));
        QCOMPARE(d.last().qtyAwal, 0.0);
        ubah_item::ubahQty(d.last(), 4);
        QCOMPARE(ubah_item::catatanBaris(d.last()), QStringLiteral("Baru · Melebihi stok bebas (3)"));
        QVERIFY(ubah_item::catatanMemperingatkan(d.last()));
    }

    // Two stored lines at price 15000: a without a discount and b at 10 %. berubah compares the
    // editor list with the stored order. A discount dialog answer of 10.0004 counts as the stored
    // 10. Clearing a discount restores "no change" and the "Diskon" label. A nominal discount
    // shows as rupiah with dot thousands, a fractional percent with a comma. Dropping a line is a
    // change.
    void berubahDanDiskon()
    {
        WoRuvo wo;
        ItemWoRuvo a;
        a.id = 1;
        a.harga = 15000;
        a.katalogId = 3;
        ItemWoRuvo b = a;
        b.id = 2;
        b.tipeDiskon = QStringLiteral("persen");
        b.nilaiDiskon = 10;
        wo.item = {a, b};
        QList<BarisEditorItem> d = ubah_item::dariWo(wo);
        QVERIFY(!ubah_item::berubah(d, wo));
        // The discount dialog answered what the line had: no change.
        ubah_item::aturDiskon(d[1], QStringLiteral("persen"), 10.0004);
        QVERIFY(!ubah_item::berubah(d, wo));
        ubah_item::aturDiskon(d[0], QStringLiteral("persen"), 10);
        QCOMPARE(ubah_item::teksDiskon(d[0]), QStringLiteral("10%"));
        // 15000 less 10 % (1500) leaves 13500.
        QCOMPARE(d[0].nilaiBersih(), qint64(13500));
        QVERIFY(ubah_item::berubah(d, wo));
        ubah_item::aturDiskon(d[0], std::nullopt, 0);
        QVERIFY(!ubah_item::berubah(d, wo));
        QCOMPARE(ubah_item::teksDiskon(d[0]), QStringLiteral("Diskon"));
        ubah_item::aturDiskon(d[0], QStringLiteral("nominal"), 5000);
        QCOMPARE(ubah_item::teksDiskon(d[0]), QStringLiteral("-Rp 5.000"));
        ubah_item::aturDiskon(d[0], QStringLiteral("persen"), 2.5);
        QCOMPARE(ubah_item::teksDiskon(d[0]), QStringLiteral("2,5%"));
        d.removeLast();
        QVERIFY(ubah_item::berubah(d, wo));
    }

    // permintaan turns editor lines into request lines, and their json() is compared with the
    // expected body. The service at 1.5 whose discount was cleared sends a null type and value 0.
    // The existing manual part sends manual with its item_id 5 and no price. The new catalog part
    // sends id 12 and qty 2. The new manual line sends its name, the catalog price 20000 and cost
    // 1500. Lines whose discount was not touched send no discount keys.
    void badanPermintaan()
    {
        QList<BarisEditorItem> d{barisUbahItemWo(true, 1.5), barisUbahItemWo(false, 1)};
        d[1].katalogId.reset(); // an existing manual line
        ubah_item::aturDiskon(d[0], std::nullopt, 0);
        d[0].diskonBerubah = true; // its 10 % was taken off
        ubah_item::tambahKatalog(d, katalog(12, false));
        ubah_item::ubahQty(d.last(), 2);
        // A note line built from a catalog entry with id 0 at qty 2. Its name and cost are set by
        // hand, and tambahManual adds it as a manual line.
        BarisNota manual(katalog(0, false), 2);
        manual.item.nama = QStringLiteral("Baut");
        manual.modal = 1500;
        ubah_item::tambahManual(d, manual);
        const QList<BarisUbahItemWo> p = ubah_item::permintaan(d);
        Json lines = Json::array();
        for (const BarisUbahItemWo& b : p)
            lines.push_back(b.json());
        QCOMPARE(lines, Json::parse(R"([
            {"type":"jasa","id":101,"qty":1.5,"discount_type":null,"discount_value":0},
            {"manual":true,"item_id":5,"type":"part","qty":1},
            {"type":"part","id":12,"qty":2},
            {"manual":true,"name":"Baut","price":20000,"cost":1500,"type":"part","qty":2}
        ])"));
        // A manual service built directly. json() puts name, price (0 when unset), commission and
        // commission_type before type and qty (1 when unset). With kirimDiskon set, the discount
        // keys follow.
        BarisUbahItemWo jasaManual;
        jasaManual.jasa = true;
        jasaManual.nama = QStringLiteral("Las");
        jasaManual.komisi = 10;
        jasaManual.komisiTipe = QStringLiteral("persen");
        jasaManual.kirimDiskon = true;
        jasaManual.tipeDiskon = QStringLiteral("nominal");
        jasaManual.nilaiDiskon = 2500;
        QCOMPARE(jasaManual.json(), Json::parse(R"({"manual":true,"name":"Las","price":0,"commission":10,
            "commission_type":"persen","type":"jasa","qty":1,"discount_type":"nominal","discount_value":2500.0})"));
    }

    // After a lost save: the lines sent (Servis 101 to 1,1, part 12 added
    // at 2, the manual "Baut" at 3) taken as stored only when the record
    // read again holds exactly them. Stored lines: "id=item×qty" (item: a
    // catalog id, else a typed name; 101 is a service), "%n" a discount.
    void sebagaiTersimpan_data()
    {
        QTest::addColumn<double>("diskon"); // percent sent on the service; 0: none
        QTest::addColumn<QString>("tersimpan");
        QTest::addColumn<bool>("cocok");
        QTest::newRow("tersimpan") << 0.0 << "5=101×1.1 9=12×2 10=Baut×3" << true;
        QTest::newRow("urutan lain") << 0.0 << "10=Baut×3 5=101×1.1 9=12×2" << true;
        QTest::newRow("diskon tersimpan") << 10.0 << "5=101×1.1%10 9=12×2 10=Baut×3" << true;
        // The remaining rows must not match. A missing line, another quantity, another id for the
        // old service line, another manual name, an extra stored line and a sent discount that was
        // not stored each fail the match.
        QTest::newRow("belum tersimpan") << 0.0 << "5=101×1" << false;
        QTest::newRow("jumlah lain") << 0.0 << "5=101×1.1 9=12×1 10=Baut×3" << false;
        QTest::newRow("baris lama lain") << 0.0 << "6=101×1.1 9=12×2 10=Baut×3" << false;
        QTest::newRow("nama lain") << 0.0 << "5=101×1.1 9=12×2 10=Sekrup×3" << false;
        QTest::newRow("baris lebih") << 0.0 << "5=101×1.1 9=12×2 10=Baut×3 11=12×1" << false;
        QTest::newRow("diskon tidak tersimpan") << 10.0 << "5=101×1.1 9=12×2 10=Baut×3" << false;
    }
    void sebagaiTersimpan()
    {
        QFETCH(double, diskon);
        QFETCH(QString, tersimpan);
        QFETCH(bool, cocok);
        QList<BarisEditorItem> dikirim{barisUbahItemWo(true, 1)};
        ubah_item::ubahQty(dikirim[0], 1.1);
        if (diskon > 0)
            ubah_item::aturDiskon(dikirim[0], QStringLiteral("persen"), diskon);
        ubah_item::tambahKatalog(dikirim, katalog(12, false));
        ubah_item::ubahQty(dikirim.last(), 2);
        BarisNota manual(katalog(0, false), 3);
        manual.item.nama = QStringLiteral("Baut");
        ubah_item::tambahManual(dikirim, manual);

        WoRuvo wo;
        // Turns the stored text into a WoRuvo. A numeric item becomes a catalog id with the name
        // "Item", any other text becomes a manual name, and only 101 is a service.
        for (const QString& t : tersimpan.split(u' ')) {
            ItemWoRuvo i;
            const QStringList idIsi = t.split(u'=');
            i.id = idIsi[0].toLongLong();
            QStringList isi = idIsi[1].split(u'%');
            if (isi.size() > 1) {
                i.tipeDiskon = QStringLiteral("persen");
                i.nilaiDiskon = isi[1].toDouble();
            }
            const QStringList barang = isi[0].split(u'×');
            bool angka = false;
            const qint64 katalogId = barang[0].toLongLong(&angka);
            if (angka)
                i.katalogId = katalogId;
            i.nama = angka ? QStringLiteral("Item") : barang[0];
            i.jasa = katalogId == 101;
            i.qty = barang[1].toDouble();
            wo.item.append(i);
        }
        // sebagaiTersimpan gives the lines as stored only when the record holds exactly what was
        // sent; otherwise it gives nullopt.
        const std::optional<QList<BarisEditorItem>> hasil =
            ubah_item::sebagaiTersimpan(dikirim, ubah_item::dariWo(wo));
        QCOMPARE(hasil.has_value(), cocok);
        if (!cocok)
            return;
        // In the order sent, each line keeping its place in the editor, with
        // the stored id: nothing new, nothing changed.
        QList<qint64> id;
        // Each result keeps the sent line's urut, takes the stored id (5, 9, 10 in turn) and
        // carries no "Baru" note.
        for (qsizetype i = 0; i < hasil->size(); ++i) {
            QCOMPARE(hasil->at(i).urut, dikirim[i].urut);
            id.append(hasil->at(i).id.value_or(0));
            QVERIFY(!ubah_item::catatanBaris(hasil->at(i)).contains(QStringLiteral("Baru")));
        }
        QCOMPARE(id, (QList<qint64>{5, 9, 10}));
        // The overload taking a count reports no change for the matched lines, so the editor has
        // nothing left to send.
        QVERIFY(!ubah_item::berubah(*hasil, hasil->size()));
    }

    // Checks diskon_baris on a 15000 line. pratinjau previews the cut and the remaining line
    // value, and terapkan validates the text. A comma or a dot both work as the decimal point: 2,5
    // % of 15000 is 375, leaving 14625. Over 100 % or over the line value is an error, yet the
    // preview still shows the cut with the line floored at Rp 0. Text that cannot be read previews
    // the no-discount hint. Empty text does the same without an error.
    void diskonBaris_data()
    {
        QTest::addColumn<QString>("tipe");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("pratinjau");
        QTest::addColumn<QString>("galat");
        QTest::addColumn<double>("nilai");
        const QString kosong = QStringLiteral("Kosong / 0 = tanpa diskon.");
        QTest::newRow("2,5 persen") << "persen"
                                    << "2,5"
                                    << "Potongan Rp 375 → baris menjadi Rp 14.625"
                                    << "" << 2.5;
        QTest::newRow("2.5 persen") << "persen"
                                    << "2.5"
                                    << "Potongan Rp 375 → baris menjadi Rp 14.625"
                                    << "" << 2.5;
        QTest::newRow("100 persen") << "persen"
                                    << "100"
                                    << "Potongan Rp 15.000 → baris menjadi Rp 0"
                                    << "" << 100.0;
        // 100,5 % of 15000 is 15075, beyond the line value, so the preview floors the line at 0
        // and terapkan reports the percent limit.
        QTest::newRow("100.5 persen") << "persen"
                                      << "100.5"
                                      << "Potongan Rp 15.075 → baris menjadi Rp 0"
                                      << "Diskon persen maksimal 100." << 0.0;
        QTest::newRow("15000 rupiah") << "nominal"
                                      << "15000"
                                      << "Potongan Rp 15.000 → baris menjadi Rp 0"
                                      << "" << 15000.0;
        QTest::newRow("15001 rupiah") << "nominal"
                                      << "15001"
                                      << "Potongan Rp 15.001 → baris menjadi Rp 0"
                                      << "Diskon tidak boleh melebihi nilai baris (Rp 15.000)." << 0.0;
        QTest::newRow("dua titik") << "persen"
                                   << "1.2.3" << kosong << "Isian angka tidak valid." << 0.0;
        QTest::newRow("kosong") << "persen"
                                << "" << kosong << "" << 0.0;
    }
    void diskonBaris()
    {
        QFETCH(QString, tipe);
        QFETCH(QString, teks);
        QFETCH(QString, pratinjau);
        QFETCH(QString, galat);
        QFETCH(double, nilai);
        QCOMPARE(diskon_baris::pratinjau(tipe, teks, 15000), pratinjau);
        const diskon_baris::Hasil h = diskon_baris::terapkan(tipe, teks, 15000);
        QCOMPARE(h.galat, galat);
        // On success the value must match. The type is kept only when the value is above 0, so
        // empty text gives no type.
        if (galat.isEmpty()) {
            QCOMPARE(h.diskon->nilai, nilai);
            QCOMPARE(h.diskon->tipe, nilai > 0 ? std::optional<QString>(tipe) : std::nullopt);
        }
    }

    // Whether the lines a lost save sent are what the record now holds.
    void samaIsi_data()
    {
        // Rows carry only an index into kasusIsi, and each case's name becomes the row name.
        QTest::addColumn<int>("i");
        for (int i = 0; i < kasusIsi().size(); ++i)
            QTest::newRow(kasusIsi()[i].nama) << i;
    }
    void samaIsi()
    {
        QFETCH(int, i);
        const KasusIsi& k = kasusIsi()[i];
        QCOMPARE(ubah_item::samaIsi(k.dikirim, k.tersimpan), k.sama);
    }

    // teksAwal is the text a discount dialog starts with: empty for 0, a whole number without
    // decimals, and a fraction with a comma. angka reads that text back to the same value.
    void teksAwalDiskon()
    {
        QCOMPARE(diskon_baris::teksAwal(0), QString());
        QCOMPARE(diskon_baris::teksAwal(5000), QStringLiteral("5000"));
        QCOMPARE(diskon_baris::teksAwal(2.5), QStringLiteral("2,5"));
        QCOMPARE(diskon_baris::angka(diskon_baris::teksAwal(2.5)), std::optional<double>(2.5));
    }
};

QTEST_GUILESS_MAIN(TstUbahItemWo)
#include "tst_ubah_item_wo.moc"
