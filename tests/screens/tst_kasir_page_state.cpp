// The cashier's state without its page, against the sample service: the
// sale's client request id is kept across a failed sale and a change of
// the payment method, and every change of the note drops it.
#include "kasir_uji.h"

class TstKasirPageState : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    // The state after one failed sale of one item: an id is kept.
    void gagalSekali(std::unique_ptr<KasirPageState>& s)
    {
        s = std::make_unique<KasirPageState>(KasirPageState::Opsi{.msTundaCari = 10});
        s->muatAwal();
        QTRY_VERIFY_WITH_TIMEOUT(!s->memuatKatalog() && !s->katalog().isEmpty() && s->toko(), 5000);
        QVERIFY(uji::tunggu(s->pindai(QStringLiteral("KMP-VARIO-DP"))).first);
        u.server->skrip("POST", "/sales", fake::Balasan::galat(500, QStringLiteral("server"), QStringLiteral("Gangguan.")));
        s->bayar();
        QTRY_VERIFY(!s->membayar() && s->galatBayar());
    }

    QByteArray idTerkirim(int ke)
    {
        const QList<fake::Permintaan> jual = u.penjualan();
        return jual.size() > ke ? QByteArray::fromStdString(jual.at(ke).json()["client_request_id"].get<std::string>())
                                : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(u.siapkan()); }
    void cleanupTestCase() { u.tutup(); }
    void init() { u.server->bersihkanLog(); }

    void idTetapSetelahGagalDanGantiMetode()
    {
        std::unique_ptr<KasirPageState> s;
        gagalSekali(s);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(s->baris().size(), 1);
        const std::optional<QString> id = s->idPermintaan();
        QVERIFY(id);
        s->pilihMetode(MetodeBayar::qris);
        s->pilihMetode(MetodeBayar::tunai);
        s->ubahPilihan([](PilihanBayar& p) { p.dibayar = 100000; });
        QCOMPARE(s->idPermintaan(), id);
        // The retried sale repeats the id and goes through.
        s->bayar();
        QTRY_VERIFY(s->hasil());
        QCOMPARE(u.penjualan().size(), 2);
        QCOMPARE(idTerkirim(0), id->toUtf8());
        QCOMPARE(idTerkirim(1), id->toUtf8());
    }

    void perubahanNotaMelepasId_data()
    {
        QTest::addColumn<int>("ubah");
        QTest::newRow("tambah item") << 0;
        QTest::newRow("ubah jumlah") << 1;
        QTest::newRow("hapus baris") << 2;
        QTest::newRow("pakai uang muka") << 3;
        QTest::newRow("ganti kendaraan") << 4;
        QTest::newRow("kosongkan") << 5;
    }
    void perubahanNotaMelepasId()
    {
        QFETCH(int, ubah);
        std::unique_ptr<KasirPageState> s;
        gagalSekali(s);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(s->idPermintaan());
        switch (ubah) {
        case 0: s->tambah(s->katalog().last()); break;
        case 1: s->ubahQty(0, 2); break;
        case 2: s->hapusBaris(0); break;
        case 3: s->aturPakaiDp(false); break;
        case 4: s->gantiKendaraan(!s->nota().mobil); break;
        case 5: s->kosongkan(); break;
        }
        QVERIFY(!s->idPermintaan());
        QVERIFY(!s->galatBayar());
    }
};

QTEST_MAIN(TstKasirPageState)
#include "tst_kasir_page_state.moc"
