// The Produk Paket tab's panel as a store keeper meets it, inside the shell
// against the sample service: a package with its tariffs and components,
// one made by another branch (only switched on or off here), "Ubah Paket"
// before the components came, the two-click delete whose arm never passes
// to another package, the editor without a save key, and the branch tariffs
// opened at their first field.
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"

#include "sampel_stok.h"
#include "stok_uji.h"

using fake::Gangguan;

class TstStokPaket : public QObject, StokUji {
    Q_OBJECT

    // The package tab with the first row selected and its components loaded.
    void bukaPaket(bool pusat = true)
    {
        masuk(pusat);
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
    // office's in the tariff line, the link that sets it whole at the line's
    // end; components show their quantities.
    void rincian()
    {
        bukaPaket();
        pilihPaket(202);
        QCOMPARE(teks(QStringLiteral("judulFormStok")), QStringLiteral("PKT-OLI-MBL"));
        QCOMPARE(teks(QStringLiteral("catatanFormStok")), QStringLiteral("Bisa diubah"));
        QCOMPARE(teks(QStringLiteral("teksTarifCabangPaket")),
                 QStringLiteral("Cabang ini memakai tarif khusus (utama: mobil Rp 420.000 · motor Rp 0)."));
        QWidget* kalimat = w(QStringLiteral("teksTarifCabangPaket"));
        QWidget* tautan = w(QStringLiteral("paket-tarif-cabang"));
        QVERIFY(kalimat && tautan && tautan->isVisible());
        QCOMPARE(tautan->width(), tautan->sizeHint().width());
        const QRect k(kalimat->mapTo(shell.get(), QPoint()), kalimat->size());
        const QRect t(tautan->mapTo(shell.get(), QPoint()), tautan->size());
        QString letak;
        QDebug(&letak) << "kalimat" << k << "tautan" << t;
        QVERIFY2(t.left() >= k.right() && t.top() < k.bottom() && t.bottom() > k.bottom() - k.height() / 2,
                 qPrintable(letak));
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
        // A refused action stays 6 s.
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 6000);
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

    // A new package by keyboard: the service found and taken with Down and
    // Enter; tariffs 0 and 0 are refused without a request; a car tariff
    // above the components' worth warns; the save sends the package.
    void paketBaru()
    {
        sampel->bagian<fake::DataStok>().jasa.append({5, QStringLiteral("JS-UJI"), QStringLiteral("Jasa Uji Paket"),
                                                      21, 100000, 0, QStringLiteral("persen"), 10, true});
        bukaPaket();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("dialogPaket")));
        QCOMPARE(labelTbl(QStringLiteral("paket-simpan")), QStringLiteral("Simpan Paket"));
        ketik(QStringLiteral("paket-nama"), QStringLiteral("Paket Uji"));
        ketik(QStringLiteral("paket-cari"), QStringLiteral("Jasa Uji Paket"));
        QTRY_VERIFY(w(QStringLiteral("calon-j5")));
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Return);
        QTRY_VERIFY(w(QStringLiteral("barisPaket-j5")));
        QCOMPARE(isian(QStringLiteral("paket-cari"))->teks(), QString());
        klik(QStringLiteral("paket-simpan"));
        QTRY_COMPARE(teks(QStringLiteral("paket-galat")),
                     QStringLiteral("Minimal satu tarif (mobil/motor) wajib diisi."));
        QVERIFY(badan("POST", "/manage/service-packages").isEmpty());

        ketik(QStringLiteral("paket-mobil"), QStringLiteral("105000"));
        QCOMPARE(isian(QStringLiteral("paket-mobil"))->teks(), QStringLiteral("105.000"));
        QWidget* peringatan = w(QStringLiteral("peringatan-harga-mobil"));
        QVERIFY(peringatan);
        QCOMPARE(peringatan->findChild<Paragraf*>()->teks(),
                 QStringLiteral("Mobil: Tarif lebih tinggi Rp 5.000 dari harga normal item (Rp 100.000). Di Kasir "
                                "yang ditagih tetap harga normal."));
        QVERIFY(!w(QStringLiteral("peringatan-harga-motor")));
        klik(QStringLiteral("paket-simpan"));
        QTRY_COMPARE(badan("POST", "/manage/service-packages"),
                     QList<std::string>{R"({"name":"Paket Uji","price_car":105000,"price_moto":0,"note":"","items":)"
                                        R"([{"item_type":"jasa","service_id":5,"qty":1.0,"price_car_override":null,)"
                                        R"("price_moto_override":null}]})"});
        QTRY_VERIFY(!w(QStringLiteral("dialogPaket")));
        QTRY_COMPARE(pesan(), QStringLiteral("Paket servis ditambahkan"));
    }

    // The editor has no save key: Ctrl+S after a change sends nothing and
    // its button shows no key. A second click while the save runs sends
    // nothing more.
    void simpanTanpaKunci()
    {
        bukaPaket();
        pilihPaket(202);
        klik(QStringLiteral("paket-ubah"));
        QTRY_VERIFY(w(QStringLiteral("dialogPaket")));
        QVERIFY(qobject_cast<Tbl*>(w(QStringLiteral("paket-simpan")))->param().pintasan.isEmpty());
        QTRY_VERIFY(isian(QStringLiteral("paket-nama"))->editor()->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Plus"));
        tekan(Qt::CTRL | Qt::Key_S);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(w(QStringLiteral("dialogPaket")));
        QVERIFY(badan("PUT", "/manage/service-packages/202").isEmpty());

        server->gangguan("/manage/service-packages/{id}", Gangguan::tunda(600));
        klik(QStringLiteral("paket-simpan"));
        QTRY_COMPARE(labelTbl(QStringLiteral("paket-simpan")), QStringLiteral("Menyimpan…"));
        klik(QStringLiteral("paket-simpan"));
        QTRY_VERIFY(!w(QStringLiteral("dialogPaket")));
        const QList<std::string> put = badan("PUT", "/manage/service-packages/202");
        QCOMPARE(put.size(), 1);
        QVERIFY(QString::fromStdString(put.first())
                    .startsWith(QStringLiteral(R"({"name":"Paket Ganti Oli Mobil Plus")")));
        QTRY_VERIFY(pesan().endsWith(QStringLiteral(" diperbarui")));
    }

    // A package whose components carry motorcycle prices in package opens
    // with the motorcycle tariff locked to their sum and nothing to save.
    void ubahTerkunci()
    {
        bukaPaket();
        pilihPaket(203);
        klik(QStringLiteral("paket-ubah"));
        QTRY_VERIFY(w(QStringLiteral("dialogPaket")));
        QVERIFY(!w(QStringLiteral("paket-motor"))->isEnabled());
        QVERIFY(w(QStringLiteral("paket-mobil"))->isEnabled());
        QCOMPARE(labelTbl(QStringLiteral("paket-simpan")), QStringLiteral("Simpan Perubahan"));
        QVERIFY(qobject_cast<Tbl*>(w(QStringLiteral("paket-simpan")))->param().mati);
        klik(QStringLiteral("paket-batal"));
        QTRY_VERIFY(!w(QStringLiteral("dialogPaket")));
        QVERIFY(badan("PUT", "/manage/service-packages/203").isEmpty());
    }

    // "Tarif per cabang" opens at its first field that takes a value: the
    // car tariff, or, with both tariffs locked to their items' sums, the
    // first item's car price; typed at once, Enter saves it.
    void tarifCabangFokus_data()
    {
        QTest::addColumn<bool>("terkunci");
        QTest::addColumn<QString>("isian");
        QTest::addColumn<QString>("dikirim");
        QTest::newRow("bebas") << false << QStringLiteral("tarif-paket-mobil")
                               << QStringLiteral(R"("price_car":7500)");
        QTest::newRow("tarif terkunci") << true << QStringLiteral("tarif-paket-ov-mobil-j102")
                                        << QStringLiteral(R"("ref_id":102,"price_car_override":7500)");
    }
    void tarifCabangFokus()
    {
        QFETCH(bool, terkunci);
        QFETCH(QString, isian);
        QFETCH(QString, dikirim);
        // Package 203 carries motorcycle prices in package; a car price locks the car tariff too.
        if (terkunci)
            sampel->bagian<fake::DataStok>().cariPaket(203)->isi[1].ovMobil = 50000;
        bukaPaket();
        pilihPaket(203);
        klik(QStringLiteral("paket-tarif-cabang"));
        QTRY_VERIFY(w(QStringLiteral("tarif-paket-mobil")));
        QCOMPARE(w(QStringLiteral("tarif-paket-mobil"))->isEnabled(), !terkunci);
        QTRY_VERIFY(QApplication::focusWidget() && w(isian)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7500"));
        QCOMPARE(this->isian(isian)->teks(), QStringLiteral("7.500"));
        tekan(Qt::Key_Return);
        const QByteArray jalur("/manage/service-packages/203/branch-prices");
        QTRY_COMPARE(badan("PUT", jalur).size(), 1);
        QVERIFY2(QString::fromStdString(badan("PUT", jalur).first()).contains(dikirim),
                 badan("PUT", jalur).first().c_str());
        QTRY_VERIFY(!w(QStringLiteral("dialogTarifPaket")));
    }

    // The tariff dialog names the active branch once, as the per-branch
    // price dialog does, whether or not its name already says "Cabang".
    void tarifCabangNama_data()
    {
        QTest::addColumn<bool>("pusat");
        QTest::addColumn<QString>("baris");
        QTest::newRow("pusat") << true
                               << "Cabang Bengkel Maju Jaya Pusat. Kosongkan kolom untuk mengikuti tarif utama paket.";
        QTest::newRow("depok") << false << "Cabang Depok. Kosongkan kolom untuk mengikuti tarif utama paket.";
    }
    void tarifCabangNama()
    {
        QFETCH(bool, pusat);
        QFETCH(QString, baris);
        bukaPaket(pusat);
        pilihPaket(203);
        klik(QStringLiteral("paket-tarif-cabang"));
        QTRY_VERIFY(w(QStringLiteral("cabangTarifPaket")));
        QCOMPARE(teks(QStringLiteral("cabangTarifPaket")), baris);
    }

    // "Tarif per cabang" where an item has a master car price in package:
    // the car tariff is locked and sent as null; an empty cell sends null,
    // a cell typed 0 sends 0. Enter saves.
    void tarifCabang()
    {
        sampel->bagian<fake::DataStok>().cariPaket(203)->isi[1].ovMobil = 50000;
        bukaPaket();
        pilihPaket(203);
        klik(QStringLiteral("paket-tarif-cabang"));
        QTRY_VERIFY(w(QStringLiteral("tarif-paket-mobil")));
        QVERIFY(!w(QStringLiteral("tarif-paket-mobil"))->isEnabled());
        QCOMPARE(isian(QStringLiteral("tarif-paket-mobil"))->teks(), QStringLiteral("105.000"));
        ketik(QStringLiteral("tarif-paket-ov-motor-j102"), QStringLiteral("0"));
        tekan(Qt::Key_Return);
        QTRY_COMPARE(badan("PUT", "/manage/service-packages/203/branch-prices"),
                     QList<std::string>{
                         R"({"price_car":null,"price_moto":null,"items":[)"
                         R"({"item_type":"jasa","ref_id":102,"price_car_override":null,"price_moto_override":0},)"
                         R"({"item_type":"part","ref_id":8,"price_car_override":null,"price_moto_override":null},)"
                         R"({"item_type":"part","ref_id":32,"price_car_override":null,"price_moto_override":null}]})"});
        QTRY_VERIFY(!w(QStringLiteral("dialogTarifPaket")));
        QTRY_COMPARE(pesan(), QStringLiteral("Tarif cabang untuk Paket CVT Premium tersimpan"));
    }
};

QTEST_MAIN(TstStokPaket)
#include "tst_stok_paket.moc"
