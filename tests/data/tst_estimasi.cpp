// Estimate records: the readers' defaults and refusals, the discount label,
// the printable record, and the WhatsApp text of an estimate.
#include "data/baca_json.h"
#include "data/estimasi.h"
#include "data/pesan_wa.h"

#include "uji_json.h"

#include <QTest>

namespace {

// The smallest record the reader accepts, with only id and code. Each test adds the fields it
// checks, so every other field must fall back to a default.
Json dasar()
{
    return Json{{"id", 12}, {"code", "EST-12"}};
}

// Builds a line whose unit price and total are both the net amount, so the subtotals and the
// message lines show that net amount directly.
ItemEstimasi itemEstimasi(bool jasa, const char* nama, double qty, qint64 net)
{
    ItemEstimasi i;
    i.jasa = jasa;
    i.nama = QString::fromUtf8(nama);
    i.qty = qty;
    i.harga = net;
    i.jumlah = net;
    return i;
}

} // namespace

class TstEstimasi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rounding keeps halves away from zero: 1234.5 gives 1235 and −2.5 gives −3. Null reads as 0.
    // A number in quotes or a boolean is refused with GalatBaca instead of being converted.
    void angka_data()
    {
        QTest::addColumn<QByteArray>("total");
        QTest::addColumn<qint64>("harap");
        QTest::addColumn<bool>("gagal");
        QTest::newRow("setengah ke atas") << QByteArray("1234.5") << qint64(1235) << false;
        QTest::newRow("negatif menjauhi nol") << QByteArray("-2.5") << qint64(-3) << false;
        QTest::newRow("null") << QByteArray("null") << qint64(0) << false;
        QTest::newRow("angka dalam teks ditolak") << QByteArray("\"1234\"") << qint64(0) << true;
        QTest::newRow("boolean ditolak") << QByteArray("true") << qint64(0) << true;
    }
    void angka()
    {
        QFETCH(QByteArray, total);
        QFETCH(qint64, harap);
        QFETCH(bool, gagal);
        Json j = dasar();
        // The dereference assumes every fixture text parses as JSON.
        j["total"] = *json::urai(total);
        if (gagal) {
            // A refused record has no total to compare, so the row stops here.
            QVERIFY_THROWS_EXCEPTION(GalatBaca, EstimasiRuvo::dariJson(j));
            return;
        }
        QCOMPARE(EstimasiRuvo::dariJson(j).total, harap);
    }

    // A flag is set only by a real JSON boolean. The string "true" and the number 1 both leave it
    // false without throwing, and can_cancel, which is absent here, is false too.
    void bendera()
    {
        Json j = dasar();
        j["is_expired"] = "true";
        j["can_decide"] = 1;
        j["can_convert"] = true;
        const EstimasiRuvo e = EstimasiRuvo::dariJson(j);
        QVERIFY(!e.kedaluwarsa);
        QVERIFY(!e.bisaPutuskan);
        QVERIFY(e.bisaJadiWo);
        QVERIFY(!e.bisaBatal);
    }

    // Known status strings map to their values. An unknown string or null falls back to menunggu.
    void status_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<int>("harap");
        QTest::newRow("converted") << QByteArray("\"converted\"") << int(StatusEstimasi::jadiWo);
        QTest::newRow("approved") << QByteArray("\"approved\"") << int(StatusEstimasi::disetujui);
        QTest::newRow("tak dikenal") << QByteArray("\"draft\"") << int(StatusEstimasi::menunggu);
        QTest::newRow("null") << QByteArray("null") << int(StatusEstimasi::menunggu);
    }
    void status()
    {
        QFETCH(QByteArray, status);
        QFETCH(int, harap);
        Json j = dasar();
        j["status"] = *json::urai(status);
        QCOMPARE(int(EstimasiRuvo::dariJson(j).status), harap);
        // A number as status is refused with GalatBaca, unlike an unknown string, which falls
        // back.
        j["status"] = 3;
        QVERIFY_THROWS_EXCEPTION(GalatBaca, EstimasiRuvo::dariJson(j));
    }

    void kendaraanDanPelanggan()
    {
        Json j = dasar();
        j["vehicle"] = "  Honda Vario 125 ";
        j["customer"] = "Budi";
        EstimasiRuvo e = EstimasiRuvo::dariJson(j);
        // Plain text is trimmed and taken as the vehicle. The plate then stays empty, and the
        // phone and the kind stay none.
        QCOMPARE(e.kendaraan, QStringLiteral("Honda Vario 125"));
        QCOMPARE(e.plat, QString());
        QCOMPARE(e.pelanggan, QStringLiteral("Budi"));
        QCOMPARE(e.telepon, std::nullopt);
        QCOMPARE(e.jenisKendaraan, std::nullopt);

        // In the object form the vehicle text is the brand and model joined, and a blank model is
        // dropped, leaving "Honda".
        j["vehicle"] = Json{{"plate", "B 1 A"}, {"brand", "Honda"}, {"model", " "}, {"kind", "mobil"}};
        j["customer"] = Json{{"name", " "}, {"phone", "TMP0042"}};
        // A created_at that cannot be read gives none instead of throwing.
        j["created_at"] = "bukan waktu";
        e = EstimasiRuvo::dariJson(j);
        QCOMPARE(e.plat, QStringLiteral("B 1 A"));
        QCOMPARE(e.kendaraan, QStringLiteral("Honda"));
        QCOMPARE(e.pelanggan, QString());
        // The customer object is read with a blank name giving empty text, and this phone value
        // giving none.
        QCOMPARE(e.telepon, std::nullopt);
        QCOMPARE(e.jenisKendaraan, std::optional<QString>(QStringLiteral("mobil")));
        QCOMPARE(e.dibuat, std::nullopt);
        // Optional texts are none rather than blank; a number reads as its text.
        j["note"] = "   ";
        j["valid_until"] = " 2026-02-06 ";
        j["created_by"] = 7;
        e = EstimasiRuvo::dariJson(j);
        QCOMPARE(e.catatan, std::nullopt);
        QCOMPARE(e.berlakuSampai, std::optional<QString>(QStringLiteral("2026-02-06")));
        QCOMPARE(e.dibuatOleh, std::optional<QString>(QStringLiteral("7")));
    }

    void baris()
    {
        Json j = dasar();
        // The first line has no qty and the second has no name. The second line's id is
        // fractional.
        j["items"] = Json::array({Json{{"type", "jasa"}, {"name", "Servis"}, {"price", 60000}, {"net", 60000}},
                                  Json{{"type", "part"}, {"qty", 1.5}, {"id", 4.9}, {"catalog_id", 12}}});
        EstimasiRuvo e = EstimasiRuvo::dariJson(j);
        QCOMPARE(e.item.size(), 2);
        QVERIFY(e.item[0].jasa);
        // A missing quantity reads as 1, and a fractional quantity is kept.
        QCOMPARE(e.item[0].qty, 1.0);
        QCOMPARE(e.item[1].qty, 1.5);
        // The fractional id 4.9 becomes 4, so ids are cut off, while the total is rounded.
        QCOMPARE(e.item[1].id, std::optional<qint64>(4));
        QCOMPARE(e.item[1].idKatalog, std::optional<qint64>(12));
        // A quantity given as text refuses the whole record, and so does a line that is not an
        // object.
        j["items"][1]["qty"] = "2";
        QVERIFY_THROWS_EXCEPTION(GalatBaca, EstimasiRuvo::dariJson(j));
        j["items"] = Json::array({1});
        QVERIFY_THROWS_EXCEPTION(GalatBaca, EstimasiRuvo::dariJson(j));
        // Lines that are not a list are no lines.
        j["items"] = "x";
        QVERIFY(EstimasiRuvo::dariJson(j).item.isEmpty());
    }

    void halaman()
    {
        const HalamanEstimasi h = HalamanEstimasi::dariJson(
            Json{{"rows", Json::array({dasar()})}, {"total", 40.4}, {"kpi", {{"pending", 3}, {"potential_value", 950000}}}});
        QCOMPARE(h.baris.size(), 1);
        // The page total rounds 40.4 down to 40. Summary counts missing from kpi read as 0, and an
        // empty page has a zero summary. Rows given as an object, or kpi given as a list, are
        // refused.
        QCOMPARE(h.total, qint64(40));
        QCOMPARE(h.ringkasan.menunggu, qint64(3));
        QCOMPARE(h.ringkasan.disetujui, qint64(0));
        QCOMPARE(h.ringkasan.nilaiBerpotensi, qint64(950000));
        QCOMPARE(HalamanEstimasi::dariJson(Json::object()).ringkasan.total, qint64(0));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanEstimasi::dariJson(Json{{"rows", Json::object()}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanEstimasi::dariJson(Json{{"kpi", Json::array()}}));
    }

    // No discount gives no label. A percent discount shows both the percent and the amount. A
    // percent type with value 0 shows only the amount, like a nominal discount. Amounts use dot
    // thousands and a minus sign before "Rp".
    void labelDiskon_data()
    {
        QTest::addColumn<qint64>("diskon");
        QTest::addColumn<QString>("tipe");
        QTest::addColumn<double>("nilai");
        QTest::addColumn<QString>("harap");
        QTest::newRow("tanpa diskon") << qint64(0) << QStringLiteral("persen") << 10.0 << QString();
        QTest::newRow("persen") << qint64(5000) << QStringLiteral("persen") << 10.0
                                << QStringLiteral("Diskon 10% −Rp 5.000");
        QTest::newRow("persen bernilai 0") << qint64(2500) << QStringLiteral("persen") << 0.0
                                           << QStringLiteral("Diskon −Rp 2.500");
        QTest::newRow("nominal") << qint64(5000) << QStringLiteral("nominal") << 5000.0
                                 << QStringLiteral("Diskon −Rp 5.000");
    }
    void labelDiskon()
    {
        QFETCH(qint64, diskon);
        QFETCH(QString, tipe);
        QFETCH(double, nilai);
        QFETCH(QString, harap);
        ItemEstimasi i;
        i.diskon = diskon;
        i.tipeDiskon = tipe;
        i.nilaiDiskon = nilai;
        QCOMPARE(i.labelDiskon().value_or(QString()), harap);
        // The has_value check tells "no label" apart from an empty label, which value_or alone
        // cannot.
        QCOMPARE(i.labelDiskon().has_value(), !harap.isEmpty());
    }

    void keStruk()
    {
        EstimasiRuvo e;
        e.kode = QStringLiteral("EST-1");
        e.total = 90000;
        e.item = {itemEstimasi(true, "Servis", 1, 60000), itemEstimasi(false, "Busi", 2, 40000)};
        // Without a shop the shop name is empty. With no creator, the given cashier name is used.
        // The unit is empty text, not none.
        DataStruk d = e.keStruk(std::nullopt, QStringLiteral("Rina"));
        QCOMPARE(d.namaToko, QString());
        QCOMPARE(d.kasir, QStringLiteral("Rina"));
        QCOMPARE(d.unit, std::optional<QString>(QString()));
        QCOMPARE(d.pelanggan, std::nullopt);
        QCOMPARE(d.plat, std::nullopt);
        QCOMPARE(d.noNota, QStringLiteral("EST-1"));
        // Lines are split into subtotals by the service flag: 60000 for service and 40000 for
        // parts.
        QCOMPARE(d.subtotalJasa, qint64(60000));
        QCOMPARE(d.subtotalPart, qint64(40000));
        // The service's total, not the sum of the lines.
        QCOMPARE(d.total, qint64(90000));
        QCOMPARE(d.baris[1].qty, 2.0);
        // The estimate's printable record hides the tax line when passed true.
        QVERIFY(d.sembunyikanPpn(true));

        TokoKasir toko;
        toko.nama = QStringLiteral("Bengkel");
        e.dibuatOleh = QStringLiteral("Agus");
        e.kendaraan = QStringLiteral("Honda Beat");
        e.plat = QStringLiteral("B 1 A");
        e.pelanggan = QStringLiteral("Budi");
        // With a shop and a creator, the creator replaces the cashier argument, and the unit joins
        // the vehicle and the plate with " · ".
        d = e.keStruk(toko, QStringLiteral("Rina"));
        QCOMPARE(d.namaToko, QStringLiteral("Bengkel"));
        QCOMPARE(d.kasir, QStringLiteral("Agus"));
        QCOMPARE(d.unit, std::optional<QString>(QStringLiteral("Honda Beat · B 1 A")));
        QCOMPARE(d.pelanggan, std::optional<QString>(QStringLiteral("Budi")));
    }

    void pesanWa()
    {
        EstimasiRuvo e;
        e.kode = QStringLiteral("EST-2412-0012");
        e.pelanggan = QStringLiteral(" Budi ");
        e.kendaraan = QStringLiteral("Honda Vario");
        e.plat = QStringLiteral("B 3456 KJT");
        e.total = 118000;
        e.berlakuSampai = QStringLiteral("2024-12-21");
        e.catatan = QStringLiteral("Oli promo");
        e.item = {itemEstimasi(true, "Servis", 1.5, 60000), itemEstimasi(false, "Oli", 2, 58000)};
        // The customer and shop names are trimmed. Service lines show no quantity, while part
        // lines show "x" and the quantity. The total is wrapped in asterisks, and the validity and
        // note lines appear only when those fields are set.
        QCOMPARE(wa::susunPesanWaEstimasi(e, QStringLiteral(" Maju Jaya ")),
                 QStringLiteral("Halo Budi,\nberikut estimasi biaya dari Maju Jaya untuk Honda Vario · B 3456 KJT:\n\n"
                                "- Servis: Rp 60.000\n- Oli x2: Rp 58.000\n\n*Total: Rp 118.000*\n"
                                "Harga berlaku sampai 2024-12-21.\nCatatan: Oli promo\n\n"
                                "No. estimasi EST-2412-0012. Mohon konfirmasi bila setuju. Terima kasih."));

        EstimasiRuvo polos;
        polos.kode = QStringLiteral("EST-9");
        // 17 lines is more than the message lists. Only the first 15 are written, and the other 2
        // are folded into one "… dan 2 item lainnya" line.
        for (int n = 0; n < 17; ++n)
            polos.item.append(itemEstimasi(false, "Baut", 1, 1000));
        const QString teks = wa::susunPesanWaEstimasi(polos, QStringLiteral(" "));
        // A blank shop and no customer shorten the greeting. The total still prints as Rp 0, since
        // only the record's total is used.
        QVERIFY(teks.startsWith(QStringLiteral("Halo,\nberikut estimasi biaya:\n\n- Baut x1: Rp 1.000\n")));
        QCOMPARE(teks.count(QStringLiteral("- Baut")), 15);
        QVERIFY(teks.contains(QStringLiteral("\n- … dan 2 item lainnya\n\n*Total: Rp 0*\n\nNo. estimasi EST-9.")));
    }
};

QTEST_GUILESS_MAIN(TstEstimasi)
#include "tst_estimasi.moc"
