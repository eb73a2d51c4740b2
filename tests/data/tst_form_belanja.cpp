#include "data/form_belanja.h"
#include "utils/format.h"

#include <QTest>

namespace {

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

AkunDana akun(qint64 id, const char* jenis)
{
    return AkunDana{id, QString::fromLatin1(jenis), QStringLiteral("Akun ") + QString::number(id), std::nullopt};
}

const QList<AkunDana> semuaAkun{akun(1, "bank"), akun(2, "cash"), akun(3, "cash"), akun(4, "ewallet")};

} // namespace

class TstFormBelanja : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        if (adaAkun)
            f.akunId = 2;
        QTEST(f.galat(), "harap");
    }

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

    void ketik()
    {
        FormBelanja f;
        f.baris << baris(1, 1);
        f.ketikHarga(0, QStringLiteral("12.500"));
        QCOMPARE(f.baris[0].harga, 12500);
        QCOMPARE(format::angka(f.baris[0].harga), QStringLiteral("12.500"));
        f.ketikQty(0, QStringLiteral("abc"));
        QCOMPARE(f.baris[0].qty, 0);
        f.ketikQty(5, QStringLiteral("3")); // no such line: nothing changes
        f.hapusBaris(-1);
        QCOMPARE(f.baris.size(), 1);
        f.hapusBaris(0);
        QVERIFY(f.baris.isEmpty());
    }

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

    void pesanSimpan()
    {
        QCOMPARE(form_belanja::pesanSimpan(28500, 0),
                 std::make_pair(QStringLiteral("Draf belanja disimpan · Rp 28.500"), false));
        QCOMPARE(form_belanja::pesanSimpan(28500, 1),
                 std::make_pair(QStringLiteral("Draf disimpan, tetapi 1 bukti gagal diunggah — lampirkan lagi dari "
                                               "detail."),
                                true));
        QCOMPARE(form_belanja::keteranganSumber(QStringLiteral("pribadi")),
                 QStringLiteral("Staf menalangi — masuk Pencairan Dana (reimburse) untuk pemilik"));
        QCOMPARE(form_belanja::labelAkun(QStringLiteral("transfer")), QStringLiteral("Rekening bank"));
    }
};

QTEST_APPLESS_MAIN(TstFormBelanja)
#include "tst_form_belanja.moc"
