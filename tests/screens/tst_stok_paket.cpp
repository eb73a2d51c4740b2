// The Produk Paket tab's panel as a store keeper meets it, inside the shell
// against the sample service: a package with its tariffs and components,
// one made by another branch (only switched on or off here), "Ubah Paket"
// before the components came, and the two-click delete whose arm never
// passes to another package.
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"

#include "sampel_stok.h"
#include "stok_uji.h"

using fake::Gangguan;

class TstStokPaket : public QObject, StokUji {
    Q_OBJECT

    // The package tab with the first row selected and its components loaded.
    void bukaPaket()
    {
        masuk();
        s()->aturMode(StokPageState::modePaket);
        QTRY_VERIFY(!s()->daftarPaket()->memuat() && s()->paket() && !s()->paket()->isi.isEmpty());
        server->bersihkanLog();
    }
    // Selects the package by id (as a click on its row) and waits for its components.
    void pilihPaket(qint64 id)
    {
        s()->pilih(id);
        QTRY_VERIFY(s()->paket() && s()->paket()->id == id && !s()->paket()->isi.isEmpty());
    }
    QString teks(const QString& nama)
    {
        if (auto* p = qobject_cast<Paragraf*>(w(nama)))
            return p->teks();
        auto* t = qobject_cast<Teks*>(w(nama));
        return t ? t->teks() : QStringLiteral("(tidak ada)");
    }
    QStringList komponen()
    {
        QStringList out;
        for (QWidget* b : shell->findChildren<QWidget*>(QStringLiteral("barisIsiPaket"))) {
            if (!b->isVisible())
                continue;
            QStringList bagian;
            for (Teks* t : b->findChildren<Teks*>())
                bagian << t->teks();
            out << bagian.join(QLatin1Char(' '));
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulai(); }
    void cleanup()
    {
        shell.reset();
        selesai();
    }

    // A package whose branch has its own car tariff shows it with the head
    // office's in the tariff line; components show their quantities.
    void rincian()
    {
        bukaPaket();
        pilihPaket(202);
        QCOMPARE(teks(QStringLiteral("judulFormStok")), QStringLiteral("PKT-OLI-MBL"));
        QCOMPARE(teks(QStringLiteral("catatanFormStok")), QStringLiteral("Bisa diubah"));
        QCOMPARE(teks(QStringLiteral("teksTarifCabangPaket")),
                 QStringLiteral("Cabang ini memakai tarif khusus (utama: mobil Rp 420.000 · motor Rp 0)."));
        QVERIFY(w(QStringLiteral("paket-tarif-cabang")));
        QCOMPARE(komponen().size(), 3);
        pilihPaket(206);
        QCOMPARE(komponen(), (QStringList{QStringLiteral("Poles Body ×1"),
                                          QStringLiteral("Jasa Ganti Oli ×0.5")}));
        QVERIFY(w(QStringLiteral("selIsiPaket"))->findChildren<Teks*>().last()->teks().contains(
            QStringLiteral("1 komponen terblokir")));
    }

    // A package made by another branch: no "Hapus", no "Ubah Paket", and
    // the status switch acts for this branch on the first click.
    void bukanPembuat()
    {
        bukaPaket();
        pilihPaket(206);
        QCOMPARE(teks(QStringLiteral("catatanFormStok")), QStringLiteral("Hanya lihat (bukan cabang pembuat)"));
        QVERIFY(!w(QStringLiteral("paket-hapus")));
        QVERIFY(!w(QStringLiteral("paket-ubah")));
        QCOMPARE(labelTbl(QStringLiteral("paket-status")), QStringLiteral("Nonaktifkan di cabang ini"));
        klik(QStringLiteral("paket-status"));
        QTRY_COMPARE(badan("POST", "/manage/service-packages/206/status"), QList<std::string>{"{}"});
        QTRY_COMPARE(pesan(), QStringLiteral("Paket Poles Kilat dinonaktifkan"));
    }

    // "Ubah Paket" before the components came is refused and opens nothing.
    void ubahSebelumIsi()
    {
        bukaPaket();
        server->gangguan("/manage/service-packages/{id}", Gangguan::tunda(800));
        s()->pilih(203);
        QTRY_VERIFY(s()->paket() && s()->paket()->id == 203);
        QVERIFY(s()->paket()->isi.isEmpty());
        QVERIFY(w(QStringLiteral("memuatIsiPaket")));
        klik(QStringLiteral("paket-ubah"));
        QCOMPARE(pesan(), galat(QStringLiteral("Isi paket masih dimuat, coba sebentar lagi.")));
        QTRY_VERIFY(!s()->paket()->isi.isEmpty());
    }

    // The delete arm stays with its package: selecting another shows
    // "Hapus" again; "Hapus" then "Yakin hapus?" deletes and reloads.
    void hapus()
    {
        bukaPaket();
        pilihPaket(201);
        klik(QStringLiteral("paket-hapus"));
        QCOMPARE(labelTbl(QStringLiteral("paket-hapus")), QStringLiteral("Yakin hapus?"));
        pilihPaket(202);
        QCOMPARE(labelTbl(QStringLiteral("paket-hapus")), QStringLiteral("Hapus"));
        klik(QStringLiteral("paket-hapus"));
        QVERIFY(badan("DELETE", "/manage/service-packages/202").isEmpty());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        klik(QStringLiteral("paket-hapus"));
        QTRY_COMPARE(hitung("DELETE", "/manage/service-packages/202"), 1);
        QTRY_COMPARE(pesan(), QStringLiteral("Paket Paket Ganti Oli Mobil dihapus"));
        QVERIFY(!sampel->bagian<fake::DataStok>().cariPaket(202));
        QTRY_VERIFY(s()->paket() && s()->paket()->id != 202);
        QCOMPARE(labelTbl(QStringLiteral("paket-hapus")), QStringLiteral("Hapus"));
    }
};

QTEST_MAIN(TstStokPaket)
#include "tst_stok_paket.moc"
