// The cashier page driven with real keys against the sample service:
// adding within stock, cash tendered, the sale with its client request id
// across failures, the success box and what it locks, the vehicle kind, and
// the automatic receipt through a real print queue.
#include "antrean_cups.h"
#include "kasir_uji.h"

#include "services/pengaturan_cetak.h"
#include "services/printer_mentah.h"
#include "utils/struk_teks.h"
#include "widgets/segmen.h"

#include <QRegularExpression>

class TstKasirJual : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    static const BarisNota* baris(const KasirPage& p, const QString& nama)
    {
        for (const BarisNota& b : p.barisNota())
            if (b.item.nama == nama)
                return &b;
        return nullptr;
    }

    // A part on the note and F12: the sale with its answer shown.
    void jualSatu()
    {
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void init()
    {
        u = uji::KasirUji();
        QVERIFY(u.siapkan());
    }

    void cleanup() { u.tutup(); }

    void tambahDuaKaliSatuBaris()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        QCOMPARE(u.page->barisNota().size(), 1);
        QCOMPARE(u.page->barisNota().first().qty, 2.0);
        QVERIFY(u.cari()->teks().isEmpty());
    }

    void stokHabisMerahDanDitolak()
    {
        // A held note keeps all three batteries.
        u.data().draft.append({1, QStringLiteral("Pak Budi"), 855000,
            Json{{"items", Json::array({Json{{"type", "part"}, {"id", 7}, {"qty", 3}}})}}, QDateTime(), QStringLiteral("Rina")});
        u.buka();
        Teks* stok = nullptr;
        for (Teks* t : u.page->findChildren<Teks*>(QStringLiteral("stok"))) {
            const QStringList isi = uji::KasirUji::teksDi(t->parentWidget());
            if (isi.contains(QStringLiteral("AKI-GTZ5S")))
                stok = t;
        }
        if (!stok) {
            // Not on the first page: search for it.
            u.tekan(Qt::Key_F2);
            QTest::keyClicks(u.fokus(), QStringLiteral("Aki"));
            QTRY_VERIFY(u.page->katalog().size() == 1 && !u.page->memuatKatalog());
            QTRY_VERIFY(!u.page->findChildren<Teks*>(QStringLiteral("stok")).isEmpty());
            stok = u.page->findChildren<Teks*>(QStringLiteral("stok")).first();
        }
        QCOMPARE(stok->teks(), QStringLiteral("0"));
        QCOMPARE(stok->gaya().c, QColor::fromRgba(0xFFC8262D));

        u.tekan(Qt::Key_Escape);
        u.cari()->aturTeks(QString());
        u.ketikKode(QStringLiteral("AKI-GTZ5S"));
        QCOMPARE(u.pesanStatus(), QStringLiteral("Aki GS Astra GTZ5S: stok habis"));
        QCOMPARE(u.status()->keadaan(), BarStatus::Keadaan::galat);
        QVERIFY(u.page->barisNota().isEmpty());
    }

    void tunaiKosongDanKurang()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        // 45.000 + 11 % tax.
        QCOMPARE(u.kembalian()->teks(), QStringLiteral("Rp 0"));
        QVERIFY(u.bayarAktif());

        u.tekan(Qt::Key_F5);
        QTRY_VERIFY(u.page->findChild<Isian*>(QStringLiteral("isianTunai"))->punyaFokus());
        // F5 selects the whole amount.
        QTest::keyClick(u.fokus(), Qt::Key_Backspace);
        QCOMPARE(u.kembalian()->teks(), QStringLiteral("Kurang Rp 49.950"));
        QCOMPARE(u.kembalian()->gaya().c, QColor::fromRgba(0xFFC8262D));
        QVERIFY(!u.bayarAktif());
        u.tekan(Qt::Key_F12);
        QTest::qWait(50);
        QVERIFY(u.penjualan().isEmpty());

        QTest::keyClicks(u.fokus(), QStringLiteral("50000"));
        QCOMPARE(u.page->findChild<Isian*>(QStringLiteral("isianTunai"))->teks(), QStringLiteral("50.000"));
        QCOMPARE(u.kembalian()->teks(), QStringLiteral("Rp 50"));
        QVERIFY(u.bayarAktif());
    }

    void bayarSuksesDanSesi()
    {
        u.buka();
        jualSatu();
        const auto jual = u.penjualan();
        QCOMPARE(jual.size(), 1);
        const Json badan = jual.first().json();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{24}$"))
                    .match(json::keQ(badan["client_request_id"].get<std::string>()))
                    .hasMatch());
        QWidget* box = u.page->findChild<QWidget*>(QStringLiteral("kotakSelesai"));
        QVERIFY(box && box->isVisible());
        const QStringList isi = uji::KasirUji::teksDi(box);
        QVERIFY(isi.contains(QStringLiteral("Transaksi berhasil")));
        QVERIFY(isi.contains(QStringLiteral("Nota INV/2412/0001 tercatat.")));
        QCOMPARE(u.teksSesi(), QStringLiteral("Sesi ini: 1 nota · Omzet Rp 49.950"));
        QCOMPARE(u.data().penjualan.size(), 1);

        // Enter starts the next note with the counters kept.
        u.tekan(Qt::Key_Return);
        QVERIFY(!u.page->suksesTampil());
        QVERIFY(u.page->barisNota().isEmpty());
        QCOMPARE(u.teksSesi(), QStringLiteral("Sesi ini: 1 nota · Omzet Rp 49.950"));
    }

    void konflikMemuatUlangDanIdSama()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        const int katalogSebelum = u.server->hitung("GET", "/catalog");
        u.server->skrip("POST", "/sales",
            fake::Balasan::galat(409, QStringLiteral("total_changed"), QStringLiteral("Total nota berubah. Periksa ulang nota.")));
        u.tekan(Qt::Key_F12);
        QTRY_COMPARE(u.penjualan().size(), 1);
        QTRY_VERIFY(!u.page->sedangMembayar());
        Teks* galat = u.page->findChild<Teks*>(QStringLiteral("galatBayar"));
        QTRY_COMPARE(galat->teks(), QStringLiteral("Total nota berubah. Periksa ulang nota."));
        QTRY_VERIFY(u.server->hitung("GET", "/catalog") > katalogSebelum);

        u.server->skrip("POST", "/sales", fake::Balasan::galat(422, QStringLiteral("stock_short"), QStringLiteral("Stok kurang.")));
        u.tekan(Qt::Key_F12);
        QTRY_COMPARE(u.penjualan().size(), 2);
        QTRY_VERIFY(!u.page->sedangMembayar());
        const QString id1 = json::keQ(u.penjualan().at(0).json()["client_request_id"].get<std::string>());
        QCOMPARE(json::keQ(u.penjualan().at(1).json()["client_request_id"].get<std::string>()), id1);

        // A changed line: the next attempt carries a new id.
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        QCOMPARE(u.page->barisNota().first().qty, 2.0);
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        const QString id3 = json::keQ(u.penjualan().at(2).json()["client_request_id"].get<std::string>());
        QVERIFY(id3 != id1);
        QCOMPARE(id3.size(), 24);
    }

    void jawabanHilangSatuPenjualan()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.data().putuskanJawabanJual = true;
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(!u.penjualan().isEmpty());
        QTRY_VERIFY(!u.page->sedangMembayar());
        QVERIFY(!u.page->suksesTampil());
        QVERIFY(!u.page->findChild<Teks*>(QStringLiteral("galatBayar"))->teks().isEmpty());
        QCOMPARE(u.data().penjualan.size(), 1);

        // The connection is back; the cashier presses F12 again.
        u.data().putuskanJawabanJual = false;
        const int sebelum = int(u.penjualan().size());
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        QCOMPARE(int(u.penjualan().size()), sebelum + 1);
        for (const fake::Permintaan& p : u.penjualan())
            QVERIFY(p.json()["client_request_id"] == u.penjualan().first().json()["client_request_id"]);
        QCOMPARE(u.data().penjualan.size(), 1);
        QVERIFY(uji::KasirUji::teksDi(u.page->findChild<QWidget*>(QStringLiteral("kotakSelesai")))
                    .contains(QStringLiteral("Nota INV/2412/0001 tercatat.")));
    }

    void kotakSuksesMengunciNota()
    {
        u.buka();
        jualSatu();
        const int permintaan = int(u.server->log().size());
        const QList<BarisNota> sebelum = u.page->barisNota();
        const QKeyCombination kunci[] = {Qt::Key_F4, Qt::Key_F8, Qt::Key_F10, Qt::CTRL | Qt::Key_D, Qt::Key_F1, Qt::Key_F12,
            Qt::Key_Escape, Qt::Key_F5, Qt::Key_F9, Qt::Key_PageDown};
        for (const QKeyCombination k : kunci)
            u.tekan(k);
        QTest::qWait(100);
        QCOMPARE(int(u.server->log().size()), permintaan);
        QCOMPARE(u.page->barisNota().size(), sebelum.size());
        QCOMPARE(u.page->barisNota().first().qty, sebelum.first().qty);
        QVERIFY(u.page->suksesTampil());
        QCOMPARE(u.data().penjualan.size(), 1);
    }

    void cetakOtomatisSampaiDiPrinter_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::newRow("thermal 58 mm, ESC/POS") << int(KertasCetak::mm58);
        QTest::newRow("dot-matrix, ESC/P") << int(KertasCetak::dm);
    }

    void cetakOtomatisSampaiDiPrinter()
    {
        QFETCH(int, kertas);
        PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
        atur.kertas = KertasCetak::Nilai(kertas);
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, atur));

        u.buka();
        jualSatu();
        QTRY_COMPARE(u.cetakan.size(), 1);
        QCOMPARE(u.cetakan.first().first, QStringLiteral("KASIR-UJI"));
        const QByteArray& byte = u.cetakan.first().second;
        QVERIFY(byte.contains("INV/2412/0001"));
        QVERIFY(byte.contains("Kampas Rem Depan Vario 125"));
        QWidget* box = u.page->findChild<QWidget*>(QStringLiteral("kotakSelesai"));
        QTRY_VERIFY(uji::KasirUji::teksDi(box).contains(QStringLiteral("Dikirim ke KASIR-UJI (teks).")));

        // Without automatic printing nothing prints until "Cetak Struk".
        u.tekan(Qt::Key_Return);
        atur.otomatis = false;
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, atur));
        jualSatu();
        QTest::qWait(100);
        QCOMPARE(u.cetakan.size(), 1);
        uji::KasirUji::buangLama();
        Tbl* cetak = u.page->findChild<Tbl*>(QStringLiteral("tombolCetakStruk"));
        QTest::mouseClick(cetak, Qt::LeftButton);
        QTRY_COMPARE(u.cetakan.size(), 2);
        QVERIFY(u.cetakan.last().second.contains("INV/2412/0002"));
    }

    void cetakOtomatisLewatAntreanCups()
    {
        if (!uji::AntreanCups::penjadwalJalan())
            QSKIP("Penjadwal CUPS tidak berjalan (jalankan lewat scripts/test-env.sh).");
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
        atur.kertas = KertasCetak::mm58;
        atur.printer = antrean.nama();
        atur.potong = true;
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, atur));
        // The real sender: the job goes through the queue to its socket.
        printer_mentah::kirimDokumenMentah = u.pengirimAsli;

        u.buka();
        jualSatu();
        QVERIFY(antrean.tungguSelesai(1));
        QWidget* box = u.page->findChild<QWidget*>(QStringLiteral("kotakSelesai"));
        QTRY_VERIFY(uji::KasirUji::teksDi(box).contains(QStringLiteral("Dikirim ke %1 (teks).").arg(antrean.nama())));

        // Exactly the ESC/POS job of this sale's receipt, in one connection.
        const std::optional<DataStruk>& data = u.page->strukSelesai();
        QVERIFY(data);
        QCOMPARE(data->noNota, QStringLiteral("INV/2412/0001"));
        const QByteArray harap =
            printer_mentah::byteThermal(struk::susunStruk(*data, atur.isi, atur.kertas.kolom(), false), atur, JenisCetak::struk);
        QVERIFY(harap.contains("INV/2412/0001"));
        QVERIFY(harap.contains("Kampas Rem Depan Vario 125"));
        QCOMPARE(antrean.data(), harap);
        QCOMPARE(antrean.sambungan(), 1);
        QVERIFY(u.cetakan.isEmpty());
    }

    void jawabanSetelahHalamanTutupDibuang()
    {
        u.buka();
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        fake::Balasan lambat = fake::Balasan::data(Json{{"id", 7}, {"code", "INV/2412/0007"}, {"total", 49950}, {"change", 0}});
        lambat.tundaMs = 200;
        u.server->skrip("POST", "/sales", lambat);
        u.tekan(Qt::Key_F12);
        QTRY_COMPARE(u.penjualan().size(), 1);
        u.page.reset();
        QTest::qWait(400);
        QVERIFY(u.cetakan.isEmpty());
    }

    void gantiKendaraanMembuangJasa()
    {
        u.buka();
        u.ketikKode(QStringLiteral("JS-SRV-MTR"));
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        QCOMPARE(u.page->barisNota().size(), 2);
        auto* segmen = u.page->findChild<SegmenDasar*>(QStringLiteral("segmenKendaraan"));
        QVERIFY(segmen);
        QTest::mouseClick(segmen->segmen().at(1), Qt::LeftButton);
        QCOMPARE(u.page->barisNota().size(), 1);
        QVERIFY(baris(*u.page, QStringLiteral("Kampas Rem Depan Vario 125")));
        QCOMPARE(u.pesanStatus(), QStringLiteral("Jasa dan paket di nota dibuang karena jenis kendaraan berganti — pilih lagi"));
        QTRY_VERIFY(u.server->log().last().kueri.contains("kind=mobil"));
        QVERIFY(u.server->log().last().jalur.startsWith("/catalog"));
    }
};

QTEST_MAIN(TstKasirJual)
#include "tst_kasir_jual.moc"
