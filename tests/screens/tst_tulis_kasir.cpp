// Every write of the cashier (sales, held notes), sales history (voids, returns, receivables), cash sessions,
// login and branch with its answer lost: see uji_tulis.h. Besides: a refused connection (nothing sent) stays
// a plain failure and the retry sends without a question; double presses of a held note; the ways back
// after a drop (a new login, a restart, Esc, another note, another customer), each ending in one stored
// record or a question; a kept sale checked off in the list of kept writes; and the login's cash-session
// step asking before it leaves with a kept sale.
#include "tulis_kasir.h"

#include "data/jual_terkirim.h"
#include "screens/login/kartu_pilih.h"
#include "screens/root/penjaga_tutup.h"
#include "services/koneksi.h"
#include "services/pengaturan_cetak.h"
#include "utils/bulat.h"
#include "widgets/stepper.h"
#include "widgets/tombol.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

class TstTulisKasir : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisKasir();

    // Types digits into a field with its text selected, as a user replaces it.
    static void ketikAngka(QLineEdit* e, const QString& digit)
    {
        QVERIFY(e);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, digit);
    }
    static QLineEdit* editor(const QString& nama)
    {
        auto* k = uji::tampak::cari<KotakIsian>(nama);
        return k ? qobject_cast<QLineEdit*>(k->editor()) : nullptr;
    }

    // The cashier's sale, dropped on every try as `--putus POST:/sales`
    // does: the service stores it and each answer is lost, the stack's own
    // repeats included. Waits until the page knows the outcome is unknown.
    void jualHilang()
    {
        KasirPageState& s = uji::tulis::kasir_tulis::kasir(*this)->state();
        // The catalog's search for the code typed has run.
        QTest::qWait(KasirPageState::Opsi{}.msTundaCari + 50);
        QVERIFY(uji::tungguMenganggur());
        const qint64 stokAwal = uji::tulis::kasir_tulis::stokKatalog(*this, 4);
        QVERIFY(stokAwal > 0);
        server->bersihkanLog();
        server->gangguan("POST:/sales", fake::Gangguan::terputus());
        tekan(Qt::Key_F12);
        QTRY_VERIFY(s.jualTakPasti() && !s.membayar());
        QVERIFY2(s.galatBayar().value_or(QString()).contains(uji::tulis::mungkin),
                 qPrintable(s.galatBayar().value_or(QString())));
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 1);
        // The catalog shows the stock the service holds, the sale's part
        // taken, as after a held note.
        namespace kt = uji::tulis::kasir_tulis;
        QTRY_COMPARE(kt::stokKatalog(*this, 4), kt::stokLayanan(*this, 4));
        QCOMPARE(kt::stokLayanan(*this, 4), stokAwal - 1);
        // The note takes no change meanwhile: a catalog row clicked adds
        // nothing (the same request id would stand for another note).
        const QList<BarisNota> sebelum = s.baris();
        klik(QStringLiteral("barisKatalog"));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(s.baris().size(), sebelum.size());
        QCOMPARE(s.baris().first().qty, sebelum.first().qty);
    }
    // The receipt of a sale is offered, not printed by itself: no print
    // dialog over the shell. Undone when the returned guard goes.
    static auto tanpaCetakOtomatis()
    {
        const PengaturanCetak asal = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
        PengaturanCetak atur = asal;
        atur.otomatis = false;
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, atur));
        return qScopeGuard([asal] { uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, asal)); });
    }
    // Every sale sent carries the request id of the first one stored.
    bool satuIdPermintaan()
    {
        const Json id = sampel->bagian<fake::DataKasir>().jualTercatat.first().badan["client_request_id"];
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur == "/sales" && p.json()["client_request_id"] != id)
                return false;
        return !id.is_null();
    }
    // A code typed into the search field with Enter, as a scanner does; the
    // note then has `baris` lines.
    void tambahKode(const QString& kode, int baris)
    {
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), kode);
        tekan(Qt::Key_Return);
        QTRY_COMPARE(uji::tulis::kasir_tulis::kasir(*this)->state().baris().size(), baris);
    }
    // The sales the app's memory keeps as unknown.
    static int jualDiingat()
    {
        const auto& semua = IngatanTakPasti::aplikasi().semua();
        return int(std::count_if(semua.cbegin(), semua.cend(), [](const IngatanTakPasti::Catatan& c) {
            return !c.idPermintaan.isEmpty();
        }));
    }
    // Answers the shown question: "Kembali" or its confirming button; its
    // title and text.
    std::pair<QString, QString> jawab(bool ya)
    {
        Paragraf* tanya = nullptr;
        [&] { QTRY_VERIFY((tanya = pertanyaan()) != nullptr); }();
        if (!tanya)
            return {};
        QString judul;
        for (Teks* t : tanya->parentWidget()->findChildren<Teks*>())
            if (t->isVisible() && judul.isEmpty())
                judul = t->teks();
        const QString teks = tanya->teks();
        uji::tampak::klik(
            uji::tampak::cari(ya ? QStringLiteral("tombol-konfirmasi") : QStringLiteral("tombol-kembali")));
        [&] { QTRY_VERIFY(!pertanyaan()); }();
        return {judul, teks};
    }
    // Two payments for the note (Rp 10.000 cash, the rest by QRIS), set in
    // the mixed-payment dialog.
    void pakaiCampuran()
    {
        klik(QStringLiteral("tautanCampuran"));
        QWidget* d = nullptr;
        QTRY_VERIFY((d = uji::tampak::cari(QStringLiteral("dialogCampuran"))));
        ketikAngka(qobject_cast<QLineEdit*>(d->findChild<Isian*>(QStringLiteral("campuranJumlah"))->editor()),
                   QStringLiteral("10000"));
        QTest::mouseClick(d->findChild<Tbl*>(QStringLiteral("campuranTambah")), Qt::LeftButton);
        Tbl* terapkan = nullptr;
        QTRY_VERIFY((terapkan = uji::tampak::cari<Tbl>(QStringLiteral("campuranTerapkan"))) &&
                    !terapkan->param().mati);
        QTest::mouseClick(terapkan, Qt::LeftButton, {}, terapkan->rect().center());
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("dialogCampuran")));
        const auto& campuran = uji::tulis::kasir_tulis::kasir(*this)->state().pilihan().campuran;
        QTRY_VERIFY(campuran && campuran->size() == 2);
    }

    // F4 on the cashier, a customer searched by name and picked with Down
    // and Enter.
    void pilihPelanggan(const QString& nama)
    {
        uji::tulis::kasir_tulis::cariPelanggan(*this, nama);
        QCOMPARE(uji::tulis::kasir_tulis::pencarianPelanggan()->jumlahItem(), 1);
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Return);
        QTRY_VERIFY(!uji::tulis::kasir_tulis::pencarianPelanggan());
    }
    // The login of `kasir` from the account an earlier login saved: picked
    // with Enter, its password typed, up to the step that shows next (the
    // cash session, or the finished card when one runs).
    void masukAkunTersimpan(std::unique_ptr<LoginScreen>& layar)
    {
        const auto fokus = [] { return QApplication::focusWidget(); };
        layar = std::make_unique<LoginScreen>();
        uji::tampilkan(*layar);
        QTRY_VERIFY(qobject_cast<KartuPilih*>(layar->kartu()) && fokus() == layar.get());
        QTest::keyClick(layar.get(), Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<KartuAkun*>(layar->kartu()) &&
                    fokus() == qobject_cast<KartuAkun*>(layar->kartu())->isianSandi()->editor());
        QTest::keyClicks(fokus(), QStringLiteral("kasir123"));
        QTest::keyClick(fokus(), Qt::Key_Return);
        QTRY_VERIFY(layar->status().langkah != LangkahLogin::akun && !layar->status().sibuk);
    }

    uji::tulis::Jalur jalur(const char* nama)
    {
        for (const uji::tulis::BarisTulis& b : baris)
            if (qstrcmp(b.nama, nama) == 0)
                return b.buat(*this);
        qFatal("tidak ada baris %s", nama);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiUji(); }
    void cleanup() { akhiriUji(); }

    void jawabanHilang_data() { uji::tulis::tambahBaris(baris); }
    void jawabanHilang()
    {
        QFETCH(int, i);
        hilang(baris[i].buat(*this));
    }

    void tanpaKoneksi_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("receivable payment") << "receivable payment"
                                            << "Tidak ada koneksi ke server. Coba lagi sebentar.";
        QTest::newRow("return") << "return"
                                << "Tidak ada koneksi ke server. Coba lagi — retur mungkin belum tercatat.";
    }
    void tanpaKoneksi()
    {
        QFETCH(QString, nama);
        QFETCH(QString, pesan);
        ditolak(jalur(nama.toLatin1().constData()), pesan);
    }

    // Every number field of these pages at its largest value plus one
    // digit: the digit is refused, the field keeps the largest value, and
    // what is sent stays within it.
    void batasAngka_data()
    {
        QTest::addColumn<QString>("medan");
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<QString>("tampil");
        const QString uang13(13, u'9');
        QTest::newRow("counted cash") << "counted cash" << uang13 << "999.999.999.999";
        QTest::newRow("denomination count") << "denomination count" << QString(20, u'9') << "999999";
        QTest::newRow("opening cash") << "opening cash" << uang13 << "999.999.999.999";
        QTest::newRow("receivable payment") << "receivable payment" << uang13 << "999.999.999.999";
        QTest::newRow("cash tendered") << "cash tendered" << uang13 << "999.999.999.999";
        // Grouped again only when the dialog redraws.
        QTest::newRow("manual item price") << "manual item price" << uang13 << QString(12, u'9');
    }
    void batasAngka()
    {
        QFETCH(QString, medan);
        QFETCH(QString, ketik);
        QFETCH(QString, tampil);
        if (medan == QLatin1String("counted cash") || medan == QLatin1String("denomination count")) {
            uji::tulis::Jalur tutup = jalur("cash session close");
            tutup.buka();
            if (medan == QLatin1String("counted cash")) {
                ketikAngka(editor(QStringLiteral("tutup-shift-fisik")), ketik);
                QCOMPARE(editor(QStringLiteral("tutup-shift-fisik"))->text(), tampil);
            } else {
                klik(QStringLiteral("tutup-shift-tautan-pecahan"));
                auto* s = uji::tampak::cari<StepperQtyKetik>(QStringLiteral("pecahan-100000"));
                QVERIFY(s);
                ketikAngka(s->editor(), ketik);
                QCOMPARE(s->editor()->text(), tampil);
                // The sum of the counts at this largest value: tst_dialog_tutup_shift.
                return;
            }
            server->bersihkanLog();
            tutup.kirim();
            // The session's result view comes after the close and a reload:
            // on a loaded machine that takes longer than the usual wait.
            QTRY_VERIFY_WITH_TIMEOUT(tutup.tampilTersimpan(), 15000);
            const auto kirim = server->log();
            for (const fake::Permintaan& p : kirim)
                if (p.jalur == "/cash-sessions/close")
                    QVERIFY(p.json().value("closing_cash", qint64(-1)) <= bulat::uangMaks);
            return;
        }
        if (medan == QLatin1String("opening cash")) {
            uji::tulis::Jalur buka = jalur("cash session open");
            buka.buka();
            QLineEdit* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ketikAngka(e, ketik);
            QCOMPARE(e->text(), tampil);
            buka.kirim();
            // The login ends after the open and the session's reload.
            QTRY_VERIFY_WITH_TIMEOUT(buka.tampilTersimpan(), 15000);
            for (const fake::Permintaan& p : server->log())
                if (p.jalur == "/cash-sessions/open")
                    QCOMPARE(p.json().value("opening_cash", qint64(-1)), bulat::uangMaks);
            return;
        }
        if (medan == QLatin1String("receivable payment")) {
            jalur("receivable payment").buka();
            auto* jumlah = qobject_cast<Isian*>(w(QStringLiteral("jumlahTerima")));
            QVERIFY(jumlah);
            ketikAngka(qobject_cast<QLineEdit*>(jumlah->editor()), ketik);
            QCOMPARE(jumlah->teks(), tampil);
            return;
        }
        uji::tulis::kasir_tulis::bukaKasir(*this);
        if (medan == QLatin1String("cash tendered")) {
            tekan(Qt::Key_F5);
            QTRY_VERIFY(QApplication::focusWidget() == editor(QStringLiteral("isianTunai")));
            ketikAngka(editor(QStringLiteral("isianTunai")), ketik);
            QCOMPARE(editor(QStringLiteral("isianTunai"))->text(), tampil);
            return;
        }
        klik(QStringLiteral("tombolItemManual"));
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("dialogItemManual")));
        ketikAngka(editor(QStringLiteral("manualNama")), QStringLiteral("Las knalpot"));
        ketikAngka(editor(QStringLiteral("manualHarga")), ketik);
        QCOMPARE(editor(QStringLiteral("manualHarga"))->text(), tampil);
    }

    // A note at the largest inputs (a manual line of Rp 999.999.999.999,
    // twice): neither sold nor held, with the clear line; nothing negative.
    void totalLewatBatas()
    {
        uji::tulis::kasir_tulis::bukaKasir(*this);
        klik(QStringLiteral("tombolItemManual"));
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("dialogItemManual")));
        ketikAngka(editor(QStringLiteral("manualNama")), QStringLiteral("Las knalpot"));
        ketikAngka(editor(QStringLiteral("manualHarga")), QString(12, u'9'));
        ketikAngka(editor(QStringLiteral("manualJumlah")), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        KasirPage* p = uji::tulis::kasir_tulis::kasir(*this);
        QTRY_COMPARE(p->state().baris().size(), 2);
        QVERIFY(p->state().hitung().total > bulat::uangMaks);
        server->bersihkanLog();
        tekan(Qt::Key_F12);
        QTRY_COMPARE(p->state().galatBayar().value_or(QString()), QString::fromUtf8(bulat::pesanLewatUang));
        tekan(Qt::Key_F8);
        QTRY_COMPARE(uji::tulis::kasir_tulis::pesanKasir(*this), QString::fromUtf8(bulat::pesanLewatUang));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", "/sales"), 0);
        QCOMPARE(hitung("POST", "/drafts"), 0);
        QCOMPARE(p->state().baris().size(), 2);
        // Nothing on the page shows a negative amount.
        for (Teks* t : p->findChildren<Teks*>())
            if (t->isVisible())
                QVERIFY2(!t->teks().contains(QStringLiteral("Rp -")) &&
                             !t->teks().contains(QStringLiteral("Rp −")),
                         qPrintable(t->teks()));
    }

    // A sale whose answer is lost: the note stays, locked, with its sale;
    // every door that would empty or replace it asks first. "Kembali" keeps
    // both; "Selesaikan sekarang", once the service answers again, sends the
    // same sale with its request id: one sale stored, shown with its receipt
    // offered. The same item rung up after that is a sale of its own.
    void jualHilangPintu_data()
    {
        QTest::addColumn<QString>("pintu");
        QTest::newRow("Esc, mixed payment") << "esc";
        QTest::newRow("Batal") << "batal";
        QTest::newRow("F8 hold") << "f8";
        QTest::newRow("F3 held note") << "f3";
        QTest::newRow("work order to bill") << "wo";
    }
    void jualHilangPintu()
    {
        QFETCH(QString, pintu);
        namespace kt = uji::tulis::kasir_tulis;
        const auto cetak = tanpaCetakOtomatis();
        kt::bukaKasir(*this);
        KasirPage* p = kt::kasir(*this);
        KasirPageState& s = p->state();
        const auto& data = sampel->bagian<fake::DataKasir>();
        QTRY_VERIFY(!s.antrean().isEmpty());
        if (pintu == QLatin1String("esc"))
            pakaiCampuran();
        if (QTest::currentTestFailed())
            return;
        jualHilang();
        if (QTest::currentTestFailed())
            return;
        const auto tekanPintu = [&] {
            if (pintu == QLatin1String("esc")) {
                tekan(Qt::Key_Escape);
            } else if (pintu == QLatin1String("batal")) {
                Tbl* batal = nullptr;
                for (Tbl* t : p->findChildren<Tbl*>())
                    if (t->isVisible() && t->param().label == QLatin1String("Batal"))
                        batal = t;
                QVERIFY(batal);
                QTest::mouseClick(batal, Qt::LeftButton, {}, batal->rect().center());
            } else if (pintu == QLatin1String("f8")) {
                tekan(Qt::Key_F8);
            } else if (pintu == QLatin1String("f3")) {
                tekan(Qt::Key_F3);
            } else {
                klik(QStringLiteral("entriWo-WO-2412-0031"));
            }
        };
        tekanPintu();
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QVERIFY2(tanya->teks().startsWith(QStringLiteral("Penjualan 1 item, Rp 49.950 ") + uji::tulis::mungkin),
                 qPrintable(tanya->teks()));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(s.jualTakPasti());
        QCOMPARE(s.baris().size(), 1);
        QVERIFY(!s.nota().wo);
        QVERIFY(!uji::tampak::cari<IsiNotaTersimpan>(QStringLiteral("isiNotaTersimpan")));
        QCOMPARE(hitung("POST", "/drafts"), 0);
        QCOMPARE(data.jualTercatat.size(), 1);

        // Asked again and settled now, the service answering again.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        tekanPintu();
        QTRY_VERIFY(pertanyaan());
        server->bersihkanGangguan();
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
        QTRY_VERIFY(s.hasil().has_value());
        QVERIFY(!s.jualTakPasti());
        QCOMPARE(s.hasil()->kode, QStringLiteral("INV/2412/0001"));
        QTRY_VERIFY(w(QStringLiteral("tombolCetakStruk")));
        QCOMPARE(data.jualTercatat.size(), 1);
        QVERIFY(satuIdPermintaan());
        if (pintu == QLatin1String("esc"))
            QCOMPARE(data.jualTercatat.first().badan["payments"].size(), 2u);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!pertanyaan());

        // A new transaction: the same item again is a new sale.
        klik(QStringLiteral("tombolTransaksiBaru"));
        QTRY_VERIFY(!s.hasil() && s.baris().isEmpty());
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("KMP-VARIO-DP"));
        tekan(Qt::Key_Return);
        QTRY_COMPARE(s.baris().size(), 1);
        tekan(Qt::Key_F12);
        QTRY_VERIFY(s.hasil().has_value());
        QCOMPARE(s.hasil()->kode, QStringLiteral("INV/2412/0002"));
        QCOMPARE(data.jualTercatat.size(), 2);
        QVERIFY(data.jualTercatat.at(1).badan["client_request_id"] !=
                data.jualTercatat.at(0).badan["client_request_id"]);
    }

    // The connection goes and comes back (the top bar's badge checks it):
    // the sale goes again by itself, nothing asked. While its answer is
    // still lost it stays unknown, and the catalog shows the stock as the
    // service holds it after each such resend (another till sold
    // meanwhile); once answered, one sale, its receipt offered.
    void jualHilangKoneksiKembali()
    {
        namespace kt = uji::tulis::kasir_tulis;
        const auto cetak = tanpaCetakOtomatis();
        kt::bukaKasir(*this);
        KasirPageState& s = kt::kasir(*this)->state();
        jualHilang();
        if (QTest::currentTestFailed())
            return;
        // The service out of reach, then back.
        const auto putusLaluKembali = [this] {
            server->tolakSambungan(true);
            klik(QStringLiteral("lencana-koneksi"));
            QTRY_VERIFY(koneksi::koneksiTerputus().nilai());
            server->tolakSambungan(false);
            server->bersihkanLog();
            klik(QStringLiteral("lencana-koneksi"));
        };
        *sampel->bagian<fake::DataKasir>().cariItem(4)->stok -= 2;
        putusLaluKembali();
        QTRY_VERIFY(hitung("POST", "/sales") >= 1 && !s.membayar());
        QVERIFY(s.jualTakPasti() && !s.hasil());
        QTRY_COMPARE(kt::stokKatalog(*this, 4), kt::stokLayanan(*this, 4));
        // The catalog's answer starts no resend of its own: none comes.
        QVERIFY(uji::tungguMenganggur());
        const int kirim = hitung("POST", "/sales");
        QTest::qWait(300);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", "/sales"), kirim);

        server->bersihkanGangguan();
        putusLaluKembali();
        QTRY_VERIFY(s.hasil().has_value());
        QVERIFY(!pertanyaan());
        QTRY_VERIFY(w(QStringLiteral("tombolCetakStruk")));
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 1);
        QVERIFY(satuIdPermintaan());
    }

    // After a held-note write the catalog loads again: the free stock and
    // the "tertahan" badge count the parts held notes hold.
    void tulisDrafMemuatStok()
    {
        namespace kt = uji::tulis::kasir_tulis;
        kt::bukaKasir(*this);
        QTRY_COMPARE(kt::tertahanKatalog(*this, 4), qint64(0));
        tekan(Qt::Key_F8);
        QTRY_COMPARE(kt::tertahanKatalog(*this, 4), qint64(1));
        QTRY_VERIFY(kt::kasir(*this)->state().baris().isEmpty());
        tekan(Qt::Key_F3);
        IsiNotaTersimpan* isi = nullptr;
        QTRY_VERIFY((isi = uji::tampak::cari<IsiNotaTersimpan>(QStringLiteral("isiNotaTersimpan"))) &&
                    isi->terpilih());
        tekan(Qt::Key_Delete);
        QTRY_VERIFY(pertanyaan());
        tekan(Qt::Key_Return);
        QTRY_COMPARE(kt::tertahanKatalog(*this, 4), qint64(0));
        QVERIFY(sampel->bagian<fake::DataKasir>().draft.isEmpty());
    }

    // F8 F8 and a double click on "Simpan" hold the note once.
    void tahanSekali_data()
    {
        QTest::addColumn<bool>("klikGanda");
        QTest::newRow("F8 F8") << false;
        QTest::newRow("double click") << true;
    }
    void tahanSekali()
    {
        QFETCH(bool, klikGanda);
        uji::tulis::kasir_tulis::bukaKasir(*this);
        KasirPage* p = uji::tulis::kasir_tulis::kasir(*this);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(p->state().daftarDraf().isEmpty());
        server->bersihkanLog();
        if (klikGanda) {
            Tbl* simpan = nullptr;
            for (Tbl* t : p->findChildren<Tbl*>())
                if (t->isVisible() && t->param().label == QLatin1String("Simpan"))
                    simpan = t;
            QVERIFY(simpan);
            QTest::mouseClick(simpan, Qt::LeftButton, {}, simpan->rect().center());
            QTest::mouseDClick(simpan, Qt::LeftButton, {}, simpan->rect().center());
        } else {
            tekan(Qt::Key_F8);
            tekan(Qt::Key_F8);
        }
        QTRY_COMPARE(p->state().daftarDraf().size(), 1);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", "/drafts"), 1);
        QCOMPARE(sampel->bagian<fake::DataKasir>().draft.size(), 1);
    }

    // A sale whose answer is lost (two items), then the cashier leaves and
    // comes back as the same user at the same branch: the note comes back
    // locked with that sale and its line, the same items rung up again add
    // nothing, Esc asks about the sale, and F12 sends the very same body:
    // one sale. Logging out from the user menu asks first, naming the sale;
    // "Kembali" stays, the red button logs out.
    void jualSesudahMasukLagi_data()
    {
        QTest::addColumn<QString>("jalan");
        QTest::newRow("new login") << "masuk lagi";
        QTest::newRow("restart") << "mulai ulang";
        QTest::newRow("logout from the user menu") << "menu keluar";
        // The memory kept for the run only: there again at the next login.
        QTest::newRow("a read-only folder across a logout in the same run") << "hanya baca";
    }
    void jualSesudahMasukLagi()
    {
        QFETCH(QString, jalan);
        namespace kt = uji::tulis::kasir_tulis;
        const auto cetak = tanpaCetakOtomatis();
        QTemporaryDir dasar;
        if (jalan == QLatin1String("hanya baca")) {
            // The data folder cannot be made: a file stands in its way.
            const QString berkas = QDir(dasar.path()).filePath(QStringLiteral("bukan-folder"));
            QFile f(berkas);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            IngatanTakPasti::aplikasi().aturFolder(QDir(berkas).filePath(QStringLiteral("data")));
        }
        kt::bukaKasir(*this);
        tambahKode(QStringLiteral("BUSI-CPR9"), 2);
        jualHilang();
        if (QTest::currentTestFailed())
            return;
        const QString kiriman = QStringLiteral("Penjualan 2 item, Rp 75.480");
        QCOMPARE(jualDiingat(), 1);
        if (jalan == QLatin1String("hanya baca"))
            QVERIFY(!IngatanTakPasti::aplikasi().tersimpanDiKomputer());
        if (jalan == QLatin1String("menu keluar") || jalan == QLatin1String("hanya baca")) {
            menuPengguna(QStringLiteral("Keluar / ganti pengguna"));
            const auto [judul, teks] = jawab(false);
            QCOMPARE(judul, QStringLiteral("Ada kiriman belum jelas"));
            QVERIFY2(uji::tulis::tanpaWaktuKirim(teks).startsWith(
                         kiriman + QStringLiteral(" (dikirim {waktu}) belum jelas")),
                     qPrintable(teks));
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(layanan::penggunaAktif().nilai());
            QVERIFY(kt::kasir(*this)->state().jualTakPasti());
            QCOMPARE(hitung("POST", "/auth/logout"), 0);
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            menuPengguna(QStringLiteral("Keluar / ganti pengguna"));
            jawab(true);
            QTRY_VERIFY(!layanan::penggunaAktif().nilai());
            // Leaving is no check-off: the page going away keeps the sale
            // as it was, and asks for nothing more.
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(kt::kasir(*this)->state().jualTakPasti());
            QVERIFY(!kt::kasir(*this)->state().galatBayar().value_or(QString()).contains(
                QStringLiteral("diperiksa")));
            bukaShell(QStringLiteral("kasir2"), QStringLiteral("kasir123"), Menu::kasir);
        } else {
            masukLagi(Menu::kasir, jalan == QLatin1String("mulai ulang"));
        }
        KasirPageState& s = kt::kasir(*this)->state();
        QTRY_VERIFY(s.jualTakPasti());
        QCOMPARE(s.baris().size(), 2);
        QVERIFY2(s.galatBayar().value_or(QString()).startsWith(kiriman + QStringLiteral(" yang dikirim ")),
                 qPrintable(s.galatBayar().value_or(QString())));
        QCOMPARE(s.hitung().total, 75480);
        QTRY_VERIFY(!s.memuatKatalog() && s.toko());
        // The same items rung up again: the locked note takes none.
        klik(QStringLiteral("barisKatalog"));
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("KMP-VARIO-DP"));
        tekan(Qt::Key_Return);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(s.baris().size(), 2);
        QCOMPARE(s.baris().at(0).qty, 1.0);
        QCOMPARE(s.baris().at(1).qty, 1.0);
        // Esc asks about the sale; "Kembali" keeps the note locked.
        tekan(Qt::Key_Escape);
        const auto [judul, teks] = jawab(false);
        QCOMPARE(judul, QStringLiteral("Penjualan belum jelas"));
        QVERIFY2(teks.startsWith(kiriman + u' ' + uji::tulis::mungkin), qPrintable(teks));
        QVERIFY(s.jualTakPasti());
        QCOMPARE(s.baris().size(), 2);
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 1);

        server->bersihkanGangguan();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        tekan(Qt::Key_F12);
        QTRY_VERIFY(s.hasil().has_value());
        QCOMPARE(s.hasil()->kode, QStringLiteral("INV/2412/0001"));
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 1);
        QVERIFY(satuIdPermintaan());
        QCOMPARE(jualDiingat(), 0);
        QVERIFY(!pertanyaan());
    }

    // Another window of the app (another memory on the same data folder)
    // lost the answer of a sale of the same note: this window asks before
    // it sells it as a new one. "Kembali" sends nothing; "Selesaikan
    // sekarang" makes the note that sale and sends it with its request id:
    // one sale. Another note sells as usual.
    void jualJendelaLain()
    {
        namespace kt = uji::tulis::kasir_tulis;
        const auto cetak = tanpaCetakOtomatis();
        kt::bukaKasir(*this);
        KasirPageState& s = kt::kasir(*this)->state();
        QTest::qWait(KasirPageState::Opsi{}.msTundaCari + 50);
        QVERIFY(uji::tungguMenganggur());
        // The other window's sale of this note: stored, its answer lost.
        const TotalNota t = s.hitung();
        const QString id = QStringLiteral("cccccccccccccccccccccccc");
        JualTerkirim jual{.badan = kasir_api::susunBadanBayar(kasir_api::masukanBayar(
                              s.nota(), t, s.ringkas(t), s.daftarDp(), s.pilihan(), id)),
                          .nota = s.nota(),
                          .total = t,
                          .ringkas = s.ringkas(t),
                          .pilihan = s.pilihan(),
                          .waktu = jam::sekarang()};
        uji::tunggu(kasir_api::bayarKasir(jual.badan));
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 1);
        IngatanTakPasti lain;
        lain.aturFolder(IngatanTakPasti::aplikasi().folder());
        lain.aturLingkup(IngatanTakPasti::aplikasi().lingkup());
        lain.catatPenjualan(id, jual_terkirim::kiriman(jual), jual_terkirim::keJson(jual));
        QCOMPARE(jualDiingat(), 0);

        server->bersihkanLog();
        tekan(Qt::Key_F12);
        const auto [judul, teks] = jawab(false);
        QCOMPARE(judul, QStringLiteral("Penjualan belum jelas"));
        QVERIFY2(teks.startsWith(QStringLiteral("Penjualan 1 item, Rp 49.950 yang dikirim ")),
                 qPrintable(teks));
        QVERIFY2(teks.contains(uji::tulis::mungkin), qPrintable(teks));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", "/sales"), 0);
        QVERIFY(!s.terkunci());
        QCOMPARE(s.baris().size(), 1);

        QTest::qWait(QApplication::doubleClickInterval() + 50);
        tekan(Qt::Key_F12);
        jawab(true);
        QTRY_VERIFY(s.hasil().has_value());
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 1);
        QCOMPARE(hitung("POST", "/sales"), 1);
        QVERIFY(satuIdPermintaan());
        QCOMPARE(jualDiingat(), 0);

        // Another note sells as usual.
        klik(QStringLiteral("tombolTransaksiBaru"));
        QTRY_VERIFY(!s.hasil() && s.baris().isEmpty());
        tambahKode(QStringLiteral("BUSI-CPR9"), 1);
        tekan(Qt::Key_F12);
        QTRY_VERIFY(s.hasil().has_value());
        QVERIFY(!pertanyaan());
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 2);
    }

    // A sale whose answer is lost, checked off in the list of kept writes
    // (the user menu's "Kiriman belum jelas…"): its entry says "Selesaikan
    // sekarang" sends it, and "Sudah saya periksa" asks first; Enter and
    // "Kembali" end nothing. Confirmed, the note it locked is free and
    // empty with a line saying so, and the logout then goes at once.
    void jualDiperiksa()
    {
        namespace kt = uji::tulis::kasir_tulis;
        const auto cetak = tanpaCetakOtomatis();
        kt::bukaKasir(*this);
        KasirPageState& s = kt::kasir(*this)->state();
        jualHilang();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(jualDiingat(), 1);
        const QString id = IngatanTakPasti::aplikasi().semua().constLast().id;
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        menuPengguna(QStringLiteral("Kiriman belum jelas…"));
        QWidget* baris = nullptr;
        QTRY_VERIFY((baris = uji::tampak::cari(QStringLiteral("kiriman-") + id)));
        QStringList isi;
        for (Paragraf* p : baris->findChildren<Paragraf*>())
            isi << p->teks();
        QVERIFY2(isi.contains(QStringLiteral("Penjualan 1 item, Rp 49.950")), qPrintable(isi.join(u'|')));
        QVERIFY2(isi.join(u'|').contains(QStringLiteral("“BAYAR (F12)” di sana mengirimnya lagi")),
                 qPrintable(isi.join(u'|')));
        const auto periksa = [&] {
            uji::tampak::klik(baris->findChild<QWidget*>(QStringLiteral("tombol-periksa")));
        };
        periksa();
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QVERIFY2(
            tanya->teks().startsWith(QStringLiteral("Penjualan 1 item, Rp 49.950 belum jelas tersimpan.")),
            qPrintable(tanya->teks()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : jendela.get(),
                        Qt::Key_Return);
        QVERIFY(pertanyaan());
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(jualDiingat(), 1);
        QVERIFY(s.jualTakPasti());

        QTest::qWait(QApplication::doubleClickInterval() + 50);
        periksa();
        QTRY_VERIFY(pertanyaan());
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
        QTRY_COMPARE(jualDiingat(), 0);
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("kiriman-") + id));
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("daftar-tak-pasti-kosong")));
        QVERIFY(!s.jualTakPasti() && !s.terkunci());
        QVERIFY(s.baris().isEmpty());
        QCOMPARE(s.galatBayar().value_or(QString()),
                 QStringLiteral("Penjualan 1 item, Rp 49.950 ditandai sudah diperiksa; nota dikosongkan."));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-tutup")));
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("daftar-tak-pasti")));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 1);

        // Nothing unknown is left: the logout goes at once.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        menuPengguna(QStringLiteral("Keluar / ganti pengguna"));
        QTRY_VERIFY(!layanan::penggunaAktif().nilai());
        QVERIFY(!pertanyaan());
    }

    // The login screen's cash-session step after a typed login, with a sale
    // of this user kept from before: "← Bukan saya, ganti pengguna", Esc and
    // the window's close ask as the other doors do, naming the sale;
    // "Kembali" stays at the step, the red button goes.
    void pintuLangkahShift_data()
    {
        QTest::addColumn<QString>("pintu");
        QTest::newRow("back") << "kembali";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("window close") << "tutup";
    }
    void pintuLangkahShift()
    {
        QFETCH(QString, pintu);
        // A sale of `kasir` kept from an earlier login.
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        QVERIFY(IngatanTakPasti::aplikasi().lingkup());
        const QString kiriman = QStringLiteral("Penjualan 2 item, Rp 97.680");
        IngatanTakPasti::aplikasi().catatPenjualan(QStringLiteral("uji-shift"), kiriman, Json::object());
        uji::tunggu(layanan::keluar());
        QVERIFY(!IngatanTakPasti::aplikasi().lingkup());
        server->bersihkanLog();

        std::unique_ptr<LoginScreen> layar;
        masukAkunTersimpan(layar);
        if (QTest::currentTestFailed())
            return;
        new PenjagaTutup(layar.get(), layar.get());
        const auto fokus = [] { return QApplication::focusWidget(); };
        QTRY_VERIFY(layar->status().langkah == LangkahLogin::shift &&
                    qobject_cast<KartuShift*>(layar->kartu()));
        QVERIFY(!layanan::penggunaAktif().nilai());
        QVERIFY(uji::tungguMenganggur());
        const auto tekanPintu = [&] {
            if (pintu == QLatin1String("kembali"))
                uji::tampak::klik(uji::cari<QWidget>(layar.get(), QStringLiteral("tautan-bukan-saya")));
            else if (pintu == QLatin1String("esc"))
                QTest::keyClick(fokus() ? fokus() : layar.get(), Qt::Key_Escape);
            else
                layar->close();
        };
        tekanPintu();
        const auto [judul, teks] = jawab(false);
        QCOMPARE(judul, QStringLiteral("Ada kiriman belum jelas"));
        QVERIFY2(uji::tulis::tanpaWaktuKirim(teks).startsWith(
                     kiriman + QStringLiteral(" (dikirim {waktu}) belum jelas")),
                 qPrintable(teks));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(layar->isVisible());
        QCOMPARE(layar->status().langkah, LangkahLogin::shift);
        QVERIFY(layanan::penggunaMasuk().nilai());
        QCOMPARE(hitung("POST", "/auth/logout"), 0);

        QTest::qWait(QApplication::doubleClickInterval() + 50);
        tekanPintu();
        QTRY_VERIFY(pertanyaan());
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
        if (pintu == QLatin1String("tutup")) {
            QTRY_VERIFY(!layar->isVisible());
        } else {
            QTRY_COMPARE(layar->status().langkah, LangkahLogin::akun);
            QTRY_VERIFY(!layanan::penggunaMasuk().nilai());
            QCOMPARE(hitung("POST", "/auth/logout"), 1);
        }
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 0);
    }

    // The opening of a cash session with its answer lost. Unknown (the
    // running session could not be read again): pressed again, it asks
    // while the button does not say it is opening, and a "Kembali" leaves
    // the line; the next login of the user, now on the running session,
    // enters the cashier and the opening ends (no door names it). Known
    // stored (the session read again running): the login goes on, and after
    // the shift is closed (its answer lost too, read back closed) the next
    // opening asks nothing.
    void bukaShiftHilang_data()
    {
        QTest::addColumn<QString>("jalan");
        QTest::newRow("unknown, asked again") << "tanya lagi";
        QTest::newRow("unknown, next login on that session") << "masuk lagi";
        QTest::newRow("known stored, closed since, next opening") << "ditutup";
    }
    void bukaShiftHilang()
    {
        QFETCH(QString, jalan);
        const int jeda = LoginScreen::jedaSelesaiMs;
        LoginScreen::jedaSelesaiMs = 10;
        const auto pulih = qScopeGuard([jeda] { LoginScreen::jedaSelesaiMs = jeda; });
        const QString kiriman = QStringLiteral("Buka shift (kas awal Rp 500.000)");
        const auto bukaShift = [&](LoginScreen& layar) {
            QTRY_VERIFY(qobject_cast<KartuShift*>(layar.kartu()));
            auto* kas = qobject_cast<KartuShift*>(layar.kartu())->isianKas();
            kas->fokuskan();
            QTest::keyClick(kas->editor(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(kas->editor(), QStringLiteral("500000"));
            QTest::keyClick(kas->editor(), Qt::Key_Return);
        };
        const auto galat = [](LoginScreen& layar) {
            auto* t = uji::cari<Teks>(layar.kartu(), QStringLiteral("teks-galat"));
            return t ? t->teks() : QString();
        };
        const auto dinamai = [&kiriman] {
            const auto t =
                tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar);
            return t && t->pesan.contains(kiriman);
        };
        // The account saved by an earlier login.
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        uji::tunggu(layanan::keluar());
        std::unique_ptr<LoginScreen> layar;
        masukAkunTersimpan(layar);
        QVERIFY(layar->status().langkah == LangkahLogin::shift);
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:/cash-sessions/open", putus);
        QObject sela;
        if (jalan != QLatin1String("ditutup"))
            // The running session cannot be read after the opening.
            connect(server.get(), &fake::FakeServer::diterima, &sela, [this](const fake::Permintaan& p) {
                if (p.method == "POST" && p.jalur == "/cash-sessions/open")
                    server->skrip(
                        "GET", "/cash-sessions/current",
                        fake::Balasan::galat(503, QStringLiteral("busy"), QStringLiteral("Sibuk.")));
            });
        bukaShift(*layar);
        if (jalan == QLatin1String("ditutup")) {
            QTRY_VERIFY(layanan::penggunaAktif().nilai());
            QVERIFY(!dinamai());
            // The shift closed, its answer lost and read back closed: the
            // user is logged out.
            bukaShell(*layanan::penggunaAktif().nilai(), Menu::riwayat);
            layar.reset();
            menuPengguna(QStringLiteral("Tutup shift…"));
            QTRY_VERIFY(uji::tampak::cari(QStringLiteral("tutup-shift-fisik")));
            auto* fisik = qobject_cast<QLineEdit*>(
                uji::tampak::cari<KotakIsian>(QStringLiteral("tutup-shift-fisik"))->editor());
            fisik->setFocus();
            QTest::keyClicks(fisik, QStringLiteral("500000"));
            server->gangguan("POST:/cash-sessions/close", putus);
            auto* tutup = uji::tampak::cari(QStringLiteral("tutup-shift-tutup"));
            uji::tampak::klik(tutup);
            uji::tampak::klik(tutup);
            QTRY_VERIFY(uji::tampak::cari(QStringLiteral("tutup-shift-selesai")));
            uji::tampak::klik(uji::tampak::cari(QStringLiteral("tutup-shift-selesai")));
            QTRY_VERIFY(!layanan::penggunaAktif().nilai());
            tutupShell();
            // The next opening asks nothing.
            masukAkunTersimpan(layar);
            QCOMPARE(layar->status().langkah, LangkahLogin::shift);
            bukaShift(*layar);
            QTRY_VERIFY(layanan::penggunaAktif().nilai());
            QVERIFY(!pertanyaan());
            QCOMPARE(hitung("POST", "/cash-sessions/open"), 2);
            return;
        }
        QTRY_VERIFY2(galat(*layar).contains(kiriman + u' ' + uji::tulis::mungkin), qPrintable(galat(*layar)));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(dinamai());
        QCOMPARE(layar->status().langkah, LangkahLogin::shift);
        const QString garis = galat(*layar);
        if (jalan == QLatin1String("tanya lagi")) {
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::keyClick(qobject_cast<KartuShift*>(layar->kartu())->isianKas()->editor(), Qt::Key_Return);
            QTRY_VERIFY(pertanyaan());
            // Nothing is on its way while it asks.
            auto* tombol = uji::cari<QWidget>(layar.get(), QStringLiteral("tombol-buka-shift"));
            QVERIFY(tombol);
            for (Teks* t : tombol->findChildren<Teks*>())
                QVERIFY2(!t->teks().startsWith(QStringLiteral("Membuka shift")), qPrintable(t->teks()));
            QCOMPARE(galat(*layar), garis);
            const auto [judul, teks] = jawab(false);
            QCOMPARE(judul, QStringLiteral("Kirim ulang?"));
            QVERIFY2(teks.startsWith(kiriman + u' ' + uji::tulis::mungkin), qPrintable(teks));
            QVERIFY(uji::tungguMenganggur());
            QCOMPARE(galat(*layar), garis);
            QCOMPARE(layar->status().langkah, LangkahLogin::shift);
            QCOMPARE(hitung("POST", "/cash-sessions/open"), 1);
            return;
        }
        // "Bukan saya" asks, naming the opening; the user logs out and in.
        uji::tampak::klik(uji::cari<QWidget>(layar.get(), QStringLiteral("tautan-bukan-saya")));
        QVERIFY2(jawab(true).second.startsWith(kiriman), "the door names the opening");
        QTRY_COMPARE(layar->status().langkah, LangkahLogin::akun);
        QTRY_VERIFY(!layanan::penggunaMasuk().nilai());
        layar.reset();
        masukAkunTersimpan(layar);
        // The session runs: the login goes on to the cashier.
        QTRY_VERIFY(layanan::penggunaAktif().nilai());
        QVERIFY(layanan::penggunaAktif().nilai()->punyaSesiKas);
        bukaShell(*layanan::penggunaAktif().nilai(), Menu::kasir);
        layar.reset();
        QTRY_VERIFY(!uji::tulis::kasir_tulis::kasir(*this)->state().memuatKatalog());
        QVERIFY(!dinamai());
        QVERIFY(IngatanTakPasti::aplikasi().belumJelas().isEmpty());
        QCOMPARE(hitung("POST", "/cash-sessions/open"), 1);
        // Leaving asks nothing now.
        menuPengguna(QStringLiteral("Keluar / ganti pengguna"));
        QTRY_VERIFY(!layanan::penggunaAktif().nilai());
        QVERIFY(!pertanyaan());
    }

    // A kept unknown sale that cannot be read (not what this build writes,
    // or another sale's request id): the cashier page starts with an empty
    // note that sells as usual, a line naming it and where it was set
    // aside, and the memory no longer holds it.
    void jualRusak_data()
    {
        QTest::addColumn<bool>("idLain");
        QTest::newRow("not a sale") << false;
        QTest::newRow("another sale's request id") << true;
    }
    void jualRusak()
    {
        QFETCH(bool, idLain);
        namespace kt = uji::tulis::kasir_tulis;
        const auto cetak = tanpaCetakOtomatis();
        bukaShell(QStringLiteral("kasir2"), QStringLiteral("kasir123"), Menu::riwayat);
        Json data = Json{{"rusak", true}};
        if (idLain) {
            JualTerkirim j;
            j.badan = Json{{"client_request_id", "aaaaaaaaaaaaaaaaaaaaaaaa"}};
            ItemKatalog k;
            k.id = 4;
            k.nama = QStringLiteral("Kampas Rem Depan Vario 125");
            k.harga = 45000;
            j.nota.baris.append(BarisNota(k, 1));
            j.waktu = jam::sekarang();
            data = jual_terkirim::keJson(j);
        }
        const QString kiriman = QStringLiteral("Penjualan 2 item, Rp 97.680");
        IngatanTakPasti::aplikasi().catatPenjualan(QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbb"), kiriman, data);
        masukLagi(Menu::kasir, true);
        KasirPageState& s = kt::kasir(*this)->state();
        const QString baris = s.galatBayar().value_or(QString());
        QVERIFY2(baris.startsWith(kiriman +
                                  QStringLiteral(" yang belum jelas tidak terbaca di komputer ini; "
                                                 "catatannya disisihkan di folder data aplikasi.")),
                 qPrintable(baris));
        QVERIFY2(baris.endsWith(QStringLiteral("Periksa riwayat penjualan sebelum menjual ulang nota itu.")),
                 qPrintable(baris));
        QVERIFY(uji::tampak::tampil(baris));
        QVERIFY(!s.terkunci() && s.baris().isEmpty());
        QCOMPARE(jualDiingat(), 0);
        const QDir folder(IngatanTakPasti::aplikasi().folder());
        const QStringList sisih = folder.entryList({QStringLiteral("penjualan-rusak-*.json")});
        QCOMPARE(sisih.size(), 1);
        // The folder in words; the path stays in the log.
        QVERIFY(!baris.contains(QDir::toNativeSeparators(folder.path())));
        QFile f(folder.filePath(sisih.first()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const std::optional<Json> isi = json::urai(f.readAll());
        QVERIFY(isi && isi->value("data", Json()) == data &&
                isi->value("kiriman", std::string()) == kiriman.toStdString());

        // The next note sells as usual.
        QTRY_VERIFY(!s.memuatKatalog() && s.toko());
        tambahKode(QStringLiteral("KMP-VARIO-DP"), 1);
        QVERIFY(!s.galatBayar());
        tekan(Qt::Key_F12);
        QTRY_VERIFY(s.hasil().has_value());
        QCOMPARE(sampel->bagian<fake::DataKasir>().jualTercatat.size(), 1);
    }

    // A held note (F8) whose answer is lost, an item added while the reload
    // is on its way: the reload finds the note held, but the note on screen
    // is no longer the one held, so it stays with both lines.
    void drafDitambahSelamaMuat()
    {
        namespace kt = uji::tulis::kasir_tulis;
        const auto cetak = tanpaCetakOtomatis();
        kt::bukaKasir(*this);
        if (QTest::currentTestFailed())
            return;
        KasirPageState& s = kt::kasir(*this)->state();
        QTest::qWait(KasirPageState::Opsi{}.msTundaCari + 50);
        QVERIFY(uji::tungguMenganggur());
        tambahKode(QStringLiteral("KMP-VARIO-DP"), 1);
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:/drafts", putus);
        // The reads after the hold come late.
        QObject sela;
        connect(server.get(), &fake::FakeServer::diterima, &sela, [this](const fake::Permintaan& p) {
            if (p.method == "POST" && p.jalur == "/drafts")
                server->gangguan("GET:/drafts", fake::Gangguan::tunda(1500));
        });
        tekan(Qt::Key_F8);
        QTRY_COMPARE(hitung("POST", "/drafts"), 1);
        tambahKode(QStringLiteral("BUSI-CPR9"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!s.menyimpanDraf(), 15000);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(sampel->bagian<fake::DataKasir>().draft.size(), 1);
        QCOMPARE(s.baris().size(), 2);
    }

    // A held note (F8) whose answer is lost, then the way back. The reload
    // finds the held note stored (a held note that appeared since the send,
    // holding these lines): the note is emptied as after a hold, and within
    // this visit of the page a note with the same lines (rung up again, also
    // after another note is sold) asks once before it is held again, naming
    // that held note and the list as the screen shows it; "Kembali" leaves
    // one held note, and the next hold goes. After a restart nothing asks.
    // When the reload cannot read the held notes, or shows a held note of
    // the same total with other lines (another note), or the reopened held
    // note at the total sent but without the customer chosen, the hold stays
    // unknown: the note stays, the doors name it, and it asks each time (Esc
    // before the note is emptied, the same lines held again). A note with
    // another item holds with no question.
    void drafSesudahHilang_data()
    {
        // How the hold goes: "" a new note, stored; "total sama" a new note
        // not stored while another held note of its total appears;
        // "dilanjutkan" a held note reopened and given a customer, the change
        // not stored.
        QTest::addColumn<QString>("awal");
        QTest::addColumn<QString>("jalan");
        QTest::addColumn<bool>("tanpaBaca");
        // The question before the next hold; empty: none.
        QTest::addColumn<QString>("judul");
        QTest::newRow("held notes unread, quantity changed") << ""
                                                             << "qty" << true << "Periksa dulu";
        QTest::newRow("note emptied, rung up again") << ""
                                                     << "esc" << false << "Periksa dulu";
        QTest::newRow("held notes unread, Esc asks, rung up again") << ""
                                                                    << "esc" << true << "Kirim ulang?";
        QTest::newRow("another note sold, the same item next") << ""
                                                               << "jual" << false << "Periksa dulu";
        QTest::newRow("the same item after a restart") << ""
                                                       << "mulai ulang" << false << "";
        QTest::newRow("note emptied, another item") << ""
                                                    << "lain" << false << "";
        QTest::newRow("another held note at the same total") << "total sama"
                                                             << "sama" << false << "Kirim ulang?";
        QTest::newRow("held note reopened, customer not stored") << "dilanjutkan"
                                                                 << "sama" << false << "Kirim ulang?";
    }
    void drafSesudahHilang()
    {
        QFETCH(QString, awal);
        QFETCH(QString, jalan);
        QFETCH(bool, tanpaBaca);
        QFETCH(QString, judul);
        namespace kt = uji::tulis::kasir_tulis;
        const auto cetak = tanpaCetakOtomatis();
        auto& data = sampel->bagian<fake::DataKasir>();
        const auto& draf = data.draft;
        const Json kampas{{"type", "part"}, {"id", 4},  {"name", "Kampas Rem Depan Vario 125"},
                          {"price", 45000}, {"qty", 1}, {"manual", false}};
        QString kiriman = QStringLiteral("Nota 1 item, Rp 49.950");
        if (awal == QLatin1String("dilanjutkan")) {
            // A held note of the part, brought back (F3, Enter) and given a
            // customer of the general tier: its total stays.
            data.draft.append(
                fake::DraftSampel{data.idDraftBerikut++, QStringLiteral("Nota Bu Sari"), 49950,
                                  Json{{"items", Json::array({kampas})}, {"vehicleKind", "motor"}},
                                  jam::sekarang(), QStringLiteral("Agus Setiawan")});
            const qint64 id = draf.last().id;
            kiriman = QStringLiteral("Perubahan nota tersimpan #%1 (1 item, Rp 49.950)").arg(id);
            bukaShell(QStringLiteral("kasir2"), QStringLiteral("kasir123"), Menu::kasir);
            KasirPageState& s = kt::kasir(*this)->state();
            QTRY_VERIFY(s.daftarDraf().size() == 1 && !s.memuatKatalog() && s.toko());
            tekan(Qt::Key_F3);
            QTRY_VERIFY(uji::tampak::cari<IsiNotaTersimpan>(QStringLiteral("isiNotaTersimpan")));
            tekan(Qt::Key_Return);
            QTRY_VERIFY(s.nota().idDraf == id && s.baris().size() == 1);
            pilihPelanggan(QStringLiteral("Bambang"));
            QTRY_VERIFY(s.nota().pelanggan && s.nota().pelanggan->nama == QStringLiteral("Bambang Sutrisno"));
            QCOMPARE(s.hitung().total, 49950);
        } else {
            kt::bukaKasir(*this);
        }
        if (QTest::currentTestFailed())
            return;
        KasirPageState& s = kt::kasir(*this)->state();
        QTest::qWait(KasirPageState::Opsi{}.msTundaCari + 50);
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        QObject sela;
        if (awal.isEmpty()) {
            fake::Gangguan putus = fake::Gangguan::terputus();
            putus.kali = 1;
            server->gangguan("POST:/drafts", putus);
        } else {
            // The hold is not stored; its answer is lost all the same.
            server->skrip("POST", "/drafts", fake::Balasan::terputus());
        }
        if (awal == QLatin1String("total sama"))
            // Meanwhile another cashier holds a note of another part at the
            // same total.
            connect(server.get(), &fake::FakeServer::diterima, &sela, [&data](const fake::Permintaan& p) {
                if (p.method != "POST" || p.jalur != "/drafts")
                    return;
                const Json busi{{"type", "part"}, {"id", 6},  {"name", "Busi NGK CPR9EA-9"},
                                {"price", 45000}, {"qty", 1}, {"manual", false}};
                data.draft.append(
                    fake::DraftSampel{data.idDraftBerikut++, QStringLiteral("Nota Pak Budi"), 49950,
                                      Json{{"items", Json::array({busi})}, {"vehicleKind", "motor"}},
                                      jam::sekarang(), QStringLiteral("Rina")});
            });
        // The held notes cannot be read after the hold: its reload and the
        // look-up for the held note fail.
        if (tanpaBaca)
            connect(server.get(), &fake::FakeServer::diterima, &sela, [this](const fake::Permintaan& p) {
                if (p.method == "POST" && p.jalur == "/drafts")
                    server->skrip("GET", "/drafts",
                                  fake::Balasan::galat(503, QStringLiteral("busy"), QStringLiteral("Sibuk.")),
                                  2);
            });
        tekan(Qt::Key_F8);
        QTRY_VERIFY2(kt::pesanKasir(*this).startsWith(kiriman + u' ' + uji::tulis::mungkin),
                     qPrintable(kt::pesanKasir(*this)));
        QTRY_VERIFY(!s.menyimpanDraf());
        QVERIFY(uji::tungguMenganggur());
        // Stored and found: known, and the note left as after a hold.
        const bool tersimpan = awal.isEmpty() && !tanpaBaca;
        QCOMPARE(s.daftarDraf().size(), tanpaBaca ? 0 : 1);
        QCOMPARE(s.baris().size(), tersimpan ? 0 : 1);
        QCOMPARE(draf.size(), 1);
        QCOMPARE(
            bool(tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar)),
            !tersimpan);
        // The line stays, as on the other pages.
        Kilasan* garis = kt::kasir(*this)->findChild<Kilasan*>();
        QVERIFY(garis->ditahan() && !garis->pewaktu());

        if (jalan == QLatin1String("qty")) {
            tambahKode(QStringLiteral("KMP-VARIO-DP"), 1);
            QTRY_COMPARE(s.baris().first().qty, 2.0);
        } else if (jalan == QLatin1String("esc") || jalan == QLatin1String("lain")) {
            if (tanpaBaca) {
                // Asked, naming the hold; "Kembali" keeps the note.
                tekan(Qt::Key_Escape);
                const auto [judulEsc, teks] = jawab(false);
                QCOMPARE(judulEsc, QStringLiteral("Nota tersimpan belum jelas"));
                QVERIFY2(teks.startsWith(kiriman + u' ' + uji::tulis::mungkin), qPrintable(teks));
                // The list was not read again: nothing is said of it.
                QVERIFY2(!teks.contains(QStringLiteral("sekarang berisi")), qPrintable(teks));
                QVERIFY(uji::tungguMenganggur());
                QCOMPARE(s.baris().size(), 1);
                QVERIFY(garis->ditahan());
                QTest::qWait(QApplication::doubleClickInterval() + 50);
                tekan(Qt::Key_Escape);
                jawab(true);
            } else {
                tekan(Qt::Key_Escape);
            }
            QTRY_VERIFY(s.baris().isEmpty());
            QVERIFY(!pertanyaan());
            if (jalan == QLatin1String("lain"))
                tambahKode(QStringLiteral("BUSI-CPR9"), 1);
            else
                tambahKode(QStringLiteral("KMP-VARIO-DP"), 1);
        } else if (jalan == QLatin1String("jual")) {
            tambahKode(QStringLiteral("BUSI-CPR9"), 1);
            tekan(Qt::Key_F12);
            QTRY_VERIFY(s.hasil().has_value());
            klik(QStringLiteral("tombolTransaksiBaru"));
            QTRY_VERIFY(!s.hasil() && s.baris().isEmpty());
            tambahKode(QStringLiteral("KMP-VARIO-DP"), 1);
        } else if (jalan == QLatin1String("mulai ulang")) {
            masukLagi(Menu::kasir, true);
            QTRY_VERIFY(!kt::kasir(*this)->state().memuatKatalog() && kt::kasir(*this)->state().toko());
            tambahKode(QStringLiteral("KMP-VARIO-DP"), 1);
        }
        KasirPageState& k = kt::kasir(*this)->state();
        QVERIFY(uji::tungguMenganggur());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        tekan(Qt::Key_F8);
        if (judul.isEmpty()) {
            QTRY_VERIFY(k.baris().isEmpty() && !k.menyimpanDraf());
            QVERIFY(!pertanyaan());
            QCOMPARE(hitung("POST", "/drafts"), 2);
            QCOMPARE(draf.size(), 2);
            return;
        }
        const auto [judulTahan, teks] = jawab(false);
        QCOMPARE(judulTahan, judul);
        QVERIFY2(teks.startsWith(kiriman + u' ' + uji::tulis::mungkin), qPrintable(teks));
        if (tersimpan) {
            // Named as the list of held notes shows it, and the list as the
            // screen shows it now.
            QVERIFY2(teks.contains(QStringLiteral(" sebagai nota tersimpan \"Nota tanpa nama\" pukul ")),
                     qPrintable(teks));
            auto* jumlah = kt::kasir(*this)->findChild<Teks*>(QStringLiteral("jumlahNotaTersimpan"));
            QVERIFY(jumlah);
            QVERIFY2(teks.contains(QStringLiteral("berisi %1 nota.").arg(jumlah->teks())), qPrintable(teks));
        }
        tanpaKunciDalam(teks);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", "/drafts"), 1);
        QCOMPARE(draf.size(), 1);
        QCOMPARE(k.baris().size(), 1);
        QCOMPARE(k.baris().first().qty, jalan == QLatin1String("qty") ? 2.0 : 1.0);
        QTRY_COMPARE(kt::tertahanKatalog(*this, 4), qint64(awal == QLatin1String("total sama") ? 0 : 1));

        // Asked once about a hold known stored: the next hold goes. An
        // unknown one asks again.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        tekan(Qt::Key_F8);
        if (tersimpan) {
            QTRY_VERIFY(k.baris().isEmpty() && !k.menyimpanDraf());
            QVERIFY(!pertanyaan());
            QCOMPARE(hitung("POST", "/drafts"), 2);
            QCOMPARE(draf.size(), 2);
        } else {
            QCOMPARE(jawab(false).first, judul);
            QVERIFY(uji::tungguMenganggur());
            QCOMPARE(hitung("POST", "/drafts"), 1);
            QCOMPARE(k.baris().size(), 1);
        }
    }

    // A held note brought back (F3) and then deleted from the list with the
    // answer lost: the list read again no longer holds it, so the note's
    // next hold (F8) stores a new held note, not a change of the deleted one.
    void hapusDrafDilanjutkan()
    {
        namespace kt = uji::tulis::kasir_tulis;
        auto& data = sampel->bagian<fake::DataKasir>();
        const Json item{{"type", "part"}, {"id", 4},  {"name", "Kampas Rem Depan Vario 125"},
                        {"price", 45000}, {"qty", 1}, {"manual", false}};
        data.draft.append(fake::DraftSampel{data.idDraftBerikut++, QStringLiteral("Nota Bu Sari"), 49950,
                                            Json{{"items", Json::array({item})}, {"vehicleKind", "motor"}},
                                            jam::sekarang(), QStringLiteral("Agus Setiawan")});
        const qint64 id = data.draft.last().id;
        bukaShell(QStringLiteral("kasir2"), QStringLiteral("kasir123"), Menu::kasir);
        KasirPageState& s = kt::kasir(*this)->state();
        QTRY_VERIFY(s.daftarDraf().size() == 1 && !s.memuatKatalog() && s.toko());
        const auto bukaDaftar = [this]() -> IsiNotaTersimpan* {
            tekan(Qt::Key_F3);
            IsiNotaTersimpan* isi = nullptr;
            [&] {
                QTRY_VERIFY((isi = uji::tampak::cari<IsiNotaTersimpan>(QStringLiteral("isiNotaTersimpan"))) &&
                            isi->terpilih());
            }();
            return isi;
        };
        QVERIFY(bukaDaftar());
        tekan(Qt::Key_Return);
        QTRY_VERIFY(s.nota().idDraf == id && s.baris().size() == 1);
        QVERIFY(uji::tungguMenganggur());

        QTest::qWait(QApplication::doubleClickInterval() + 50);
        IsiNotaTersimpan* isi = bukaDaftar();
        QVERIFY(isi);
        QCOMPARE(isi->terpilih()->id, id);
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("DELETE:/drafts/" + QByteArray::number(id), putus);
        tekan(Qt::Key_Delete);
        QTRY_VERIFY(pertanyaan());
        tekan(Qt::Key_Return);
        QTRY_VERIFY(kt::pesanKasir(*this).contains(uji::tulis::mungkin));
        QTRY_VERIFY(s.daftarDraf().isEmpty() && !s.menyimpanDraf());
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(data.draft.isEmpty());
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("isiNotaTersimpan")));

        QTest::qWait(QApplication::doubleClickInterval() + 50);
        tekan(Qt::Key_F8);
        QTRY_VERIFY(s.baris().isEmpty() && !s.menyimpanDraf());
        QVERIFY(!pertanyaan());
        QCOMPARE(data.draft.size(), 1);
        QVERIFY(data.draft.first().id != id);
        QCOMPARE(hitung("POST", "/drafts"), 1);
    }

    // A new customer's save lost in the cashier's dialog: the customer
    // stored under its phone since the send is taken for the note and the
    // dialog closes, as after a save. The dialog opened again for a
    // customer: another phone goes with no question (another customer);
    // within this visit of the page the same phone asks once, naming the
    // customer stored under it, and "Kembali" leaves one (the next save
    // goes). After a restart the customer found guards nothing: the same
    // phone goes with no question.
    void pelangganSesudahHilang_data()
    {
        QTest::addColumn<QString>("hp");
        QTest::addColumn<bool>("tanya");
        QTest::addColumn<bool>("mulaiUlang");
        QTest::newRow("another phone") << "081399887766" << false << false;
        QTest::newRow("same phone") << "081377772222" << true << false;
        QTest::newRow("same phone after a restart") << "081377772222" << false << true;
    }
    void pelangganSesudahHilang()
    {
        QFETCH(QString, hp);
        QFETCH(bool, tanya);
        QFETCH(bool, mulaiUlang);
        namespace kt = uji::tulis::kasir_tulis;
        const QString nama = QStringLiteral("Joko Susilo");
        const QString hpHilang = QStringLiteral("081377772222");
        const QString kirimanHilang = QStringLiteral("Pelanggan baru Joko Susilo (%1)").arg(hpHilang);
        kt::bukaPelangganBaru(*this, nama, hpHilang);
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:/master/customers", putus);
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombolSimpanPelanggan")));
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("isiPelangganBaru")));
        QTRY_VERIFY(kt::kasir(*this)->state().nota().pelanggan);
        QCOMPARE(kt::kasir(*this)->state().nota().pelanggan->id, kt::denganHp(*this, hpHilang));
        QVERIFY(uji::tungguMenganggur());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        if (mulaiUlang) {
            masukLagi(Menu::kasir, true);
            QTRY_VERIFY(!kt::kasir(*this)->state().memuatKatalog() && kt::kasir(*this)->state().toko());
        }

        kt::isiPelangganBaru(*this, nama, hp);
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombolSimpanPelanggan")));
        if (tanya) {
            const auto [judul, teks] = jawab(false);
            QCOMPARE(judul, QStringLiteral("Periksa dulu"));
            QVERIFY2(teks.startsWith(kirimanHilang + u' ' + uji::tulis::mungkin), qPrintable(teks));
            QVERIFY2(teks.contains(QStringLiteral("sudah terdaftar: Joko Susilo (081377772222).")),
                     qPrintable(teks));
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(uji::tampak::cari(QStringLiteral("isiPelangganBaru")));
            QCOMPARE(hitung("POST", "/master/customers"), 1);
            QCOMPARE(kt::jumlahDenganHp(*this, hpHilang), 1);
            // Asked once: the user has seen the customer stored.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombolSimpanPelanggan")));
        }
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("isiPelangganBaru")));
        QVERIFY(!pertanyaan());
        const auto& p = kt::kasir(*this)->state().nota().pelanggan;
        QVERIFY(p && p->nama == nama && p->telepon == hp);
        QCOMPARE(hitung("POST", "/master/customers"), 2);
        QCOMPARE(kt::jumlahDenganHp(*this, hp), hp == hpHilang ? 2 : 1);
        QCOMPARE(kt::jumlahDenganHp(*this, hpHilang), hp == hpHilang ? 2 : 1);
    }
};

QTEST_MAIN(TstTulisKasir)
#include "tst_tulis_kasir.moc"
