// The purchasing page as staff meet it, inside the shell against the sample
// service, driven by real keys and clicks: the first load and the detail,
// the status tabs by F6 and the open-orders tile, the two-way switch and a
// user who may only record direct purchases, the list's date labels, a
// draft's and a cancelled order's panel, cancelling on a second click, and
// printing on A4.
#include "data/form_po.h"
#include "screens/pembelian/daftar_po.h"
#include "screens/pembelian/panel_detail_po.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/pembelian/pembelian_page_state.h"
#include "screens/pembelian/po_view.h"
#include "screens/pembelian/po_view_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "services/pengaturan_cetak.h"
#include "theme/warna.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include "antrean_cups.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class TstPembelianPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    std::unique_ptr<uji::AntreanCups> antrean;

    PembelianPage* page() { return static_cast<PembelianPage*>(shell->halaman(Menu::pembelian)); }
    PoViewState* s() { return page()->po()->state(); }

    void buka(const PenggunaContoh& u = uji::pemilik())
    {
        shell = uji::tampilkan(std::make_unique<Shell>(u, Menu::pembelian, nullptr,
                                                       [](Menu m, FokusHalaman* f) -> QWidget* {
                                                           if (m == Menu::pembelian)
                                                               return new PembelianPage(
                                                                   f, {std::chrono::milliseconds(10)});
                                                           return daftar_halaman::buat(m, f);
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
        if (page()->po())
            QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail());
    }

    QStringList poTerkirim()
    {
        QStringList out;
        for (const QString& j : jalurTerkirim())
            if (j.contains(QStringLiteral("/purchase-orders")))
                out << j;
        return out;
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k);
    }
    QString pesan()
    {
        const QString p = s()->kilasan()->pesan();
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    QString teksDi(const QString& nama)
    {
        auto* t = qobject_cast<Teks*>(w(nama));
        return t ? t->teks() : QString();
    }
    const PoRuvo* baris(const QString& status)
    {
        for (const PoRuvo& r : s()->daftar()->baris())
            if (r.status == status)
                return &r;
        return nullptr;
    }
    // Selects the first row of that status by arrow keys.
    void pilih(const QString& status)
    {
        const PoRuvo* r = baris(status);
        QVERIFY2(r, qPrintable(status));
        const qint64 id = r->id;
        const int i = s()->daftar()->barisDari(id);
        for (int k = 0; k < s()->daftar()->jumlahBaris(); ++k)
            tekan(Qt::Key_Up);
        for (int k = 0; k < i; ++k)
            tekan(Qt::Key_Down);
        QTRY_VERIFY(s()->detail() && s()->detail()->id == id && !s()->memuatDetail());
    }
    QString labelHapus() { return static_cast<Tbl*>(w(QStringLiteral("tombolHapusBatalPo")))->param().label; }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        shell.reset();
        antrean.reset();
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        selesai();
    }

    void bukaMemuatDaftarLaluDetail()
    {
        buka();
        const QStringList k = poTerkirim();
        QVERIFY2(k.size() >= 2, qPrintable(jalurTerkirim().join(u'\n')));
        const qint64 pertama = s()->daftar()->baris().first().id;
        QCOMPARE(k[0], QStringLiteral("GET /purchase-orders?page=1&page_size=25"));
        QCOMPARE(k[1], QStringLiteral("GET /purchase-orders/%1").arg(pertama));
        QCOMPARE(s()->detail()->id, pertama);
        // The footer counts every order and values only the active ones.
        QCOMPARE(s()->daftar()->total(), 7);
        QVERIFY(
            teksDi(QStringLiteral("ringkasanPo")).startsWith(QStringLiteral("7 PO · Nilai halaman ini Rp ")));
    }

    void tabDanTile()
    {
        buka();
        // From "Semua" F6 walks the tabs; after "Batal" comes "Semua".
        const QStringList status{"draft", "pending", "partial", "received", "cancelled"};
        for (const QString& st : status) {
            tekan(Qt::Key_F6);
            QTRY_COMPARE(s()->status(), std::optional<QString>(st));
            QTRY_VERIFY(poTerkirim().last().endsWith(QStringLiteral("status=") + st));
        }
        tekan(Qt::Key_F6);
        QTRY_COMPARE(s()->status(), std::optional<QString>());
        QTRY_COMPARE(poTerkirim().last(), QStringLiteral("GET /purchase-orders?page=1&page_size=25"));
        // "PO terbuka" counts the partly received too, yet filters on ordered ones.
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(s()->jumlahTerbuka(), 3);
        klik(QStringLiteral("statPoTerbuka"));
        QTRY_COMPARE(poTerkirim().last(),
                     QStringLiteral("GET /purchase-orders?page=1&page_size=25&status=pending"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(s()->daftar()->jumlahBaris(), 2);
    }

    void sakelarMembuangTampilan()
    {
        buka();
        auto* sakelar = qobject_cast<SegmenDasar*>(w(QStringLiteral("sakelarPembelian")));
        QVERIFY(sakelar);
        QCOMPARE(sakelar->segmen().size(), size_t(2));
        QTest::mouseClick(sakelar->segmen().at(1), Qt::LeftButton);
        QTRY_VERIFY(!page()->po());
        QTRY_VERIFY(w(QStringLiteral("belanjaBelumTersedia")));
        QCOMPARE(teksDi(QStringLiteral("belanjaBelumTersedia")), QStringLiteral("Belum tersedia."));
        // Back again: a fresh view that loads from its first page.
        server->bersihkanLog();
        sakelar = qobject_cast<SegmenDasar*>(w(QStringLiteral("sakelarPembelian")));
        QTest::mouseClick(sakelar->segmen().at(0), Qt::LeftButton);
        QTRY_VERIFY(page()->po());
        QTRY_VERIFY(s()->detail());
        QCOMPARE(poTerkirim().first(), QStringLiteral("GET /purchase-orders?page=1&page_size=25"));
    }

    void hanyaBelanjaLangsung()
    {
        selesai();
        mulaiMasuk(41);
        buka(uji::pengguna(QStringLiteral("Staf Belanja"), {QStringLiteral("pembelian-langsung.read")}));
        QVERIFY(!page()->po());
        QVERIFY(page()->state()->belanja());
        auto* sakelar = qobject_cast<SegmenDasar*>(w(QStringLiteral("sakelarPembelian")));
        QVERIFY(sakelar);
        QCOMPARE(sakelar->segmen().size(), size_t(1));
        QTRY_VERIFY(w(QStringLiteral("belanjaBelumTersedia")));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY2(poTerkirim().isEmpty(), qPrintable(poTerkirim().join(u'\n')));
    }

    void labelTanggalDaftar()
    {
        buka();
        // The partly received order is due in exactly a week and still owed.
        const PoRuvo* sebagian = baris(QStringLiteral("partial"));
        QVERIFY(sebagian && sebagian->sisa >= 1);
        const auto jt = s()->jt(sebagian->jatuhTempoTanggal());
        QVERIFY(jt);
        QCOMPARE(jt->teks, QStringLiteral("JT ") + pembelian::tglRingkas(sebagian->jatuhTempoTanggal()));
        QCOMPARE(jt->warna, warna::peringatan);
        // Arriving today: "hari ini" while ordered, "—" once received.
        const PoRuvo* dipesan = nullptr;
        for (const PoRuvo& r : s()->daftar()->baris())
            if (r.status == QLatin1String("pending") && s()->selisihHari(*r.etaTanggal()) == 0)
                dipesan = &r;
        QVERIFY(dipesan);
        QCOMPARE(s()->tiba(*dipesan).teks, QStringLiteral("hari ini"));
        const PoRuvo* selesai = baris(QStringLiteral("received"));
        QCOMPARE(s()->selisihHari(*selesai->etaTanggal()), 0);
        QCOMPARE(s()->tiba(*selesai).teks, QStringLiteral("—"));
    }

    void drafDanBatal()
    {
        buka();
        pilih(QStringLiteral("draft"));
        QCOMPARE(teksDi(QStringLiteral("judulQtyPo")), QStringLiteral("PESAN"));
        QVERIFY(!w(QStringLiteral("tombolCetakPo")));
        QVERIFY(!w(QStringLiteral("blokBayarPo")));
        QCOMPARE(labelHapus(), QStringLiteral("Hapus Draft"));
        // Its total follows the form's rule, not "grand_total".
        QCOMPARE(teksDi(QStringLiteral("totalPo")), format::rp(form_po::totalDraf(*s()->detail())));
        // "Ubah Draft" is there in the disabled look until the form arrives.
        auto* ubah = static_cast<Tbl*>(w(QStringLiteral("tombolUbahDraft")));
        QVERIFY(ubah);
        QCOMPARE(ubah->toolTip(), QStringLiteral("Belum tersedia."));

        pilih(QStringLiteral("cancelled"));
        QCOMPARE(teksDi(QStringLiteral("judulQtyPo")), QStringLiteral("DITERIMA"));
        QVERIFY(!w(QStringLiteral("tombolCetakPo")));
        QVERIFY(!w(QStringLiteral("blokBayarPo")));
        auto* total = qobject_cast<Teks*>(w(QStringLiteral("totalPo")));
        QVERIFY(total->gaya().font.strikeOut());
        QList<QWidget*> log;
        for (QWidget* x : page()->findChildren<QWidget*>(QStringLiteral("barisLogPo")))
            if (x->isVisible())
                log << x;
        QVERIFY(!log.isEmpty());
        const auto teksLog = log.last()->findChildren<Teks*>();
        QVERIFY(std::any_of(teksLog.begin(), teksLog.end(),
                            [](Teks* t) { return t->teks() == QLatin1String("PO dibatalkan"); }));

        pilih(QStringLiteral("partial"));
        QCOMPARE(teksDi(QStringLiteral("judulQtyPo")), QStringLiteral("DITERIMA"));
        QVERIFY(w(QStringLiteral("tombolCetakPo")) && w(QStringLiteral("blokBayarPo")));
        QVERIFY(teksDi(QStringLiteral("rencanaPo")).startsWith(QStringLiteral("dari rencana PO Rp ")));
    }

    void batalkanDuaKlik()
    {
        buka();
        pilih(QStringLiteral("pending"));
        const DetailPo d = *s()->detail();
        QCOMPARE(labelHapus(), QStringLiteral("Batalkan PO"));
        server->bersihkanLog();
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_COMPARE(labelHapus(), QStringLiteral("Klik lagi untuk membatalkan"));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(poTerkirim().isEmpty());
        // Another order in between disarms.
        tekan(Qt::Key_Down);
        QTRY_VERIFY(s()->detail() && s()->detail()->id != d.id);
        pilih(QStringLiteral("pending"));
        QCOMPARE(s()->detail()->id, d.id);
        QCOMPARE(labelHapus(), QStringLiteral("Batalkan PO"));
        QVERIFY(!s()->konfirmHapus());
        // Two clicks: one request, then the order as the service has it.
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_VERIFY(s()->konfirmHapus());
        server->bersihkanLog();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_COMPARE(pesan(), d.kode + QStringLiteral(" dibatalkan"));
        QTRY_VERIFY(s()->detail() && s()->detail()->status == QLatin1String("cancelled") &&
                    !s()->memproses());
        QCOMPARE(hitung("POST", QStringLiteral("/purchase-orders/%1/cancel").arg(d.id).toUtf8()), 1);
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST")
                QCOMPARE(p.badan, QByteArray("{}"));
        QVERIFY(!w(QStringLiteral("tombolHapusBatalPo")));
    }

    void hapusDrafGagalDiPanel()
    {
        buka();
        pilih(QStringLiteral("draft"));
        const qint64 id = s()->detail()->id;
        server->skrip("POST", QStringLiteral("/purchase-orders/%1/delete-draft").arg(id).toUtf8(),
                      fake::Balasan::galat(422, QStringLiteral("invalid_status"),
                                           QStringLiteral("Draft sudah dikirim.")));
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_VERIFY(s()->konfirmHapus());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_COMPARE(teksDi(QStringLiteral("galatAksiPo")), QStringLiteral("Draft sudah dikirim."));
        QCOMPARE(labelHapus(), QStringLiteral("Hapus Draft"));
        QCOMPARE(s()->detail()->id, id);
        // Then it goes: the flash, and the first row is selected again.
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_VERIFY(s()->konfirmHapus());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QString kode = s()->detail()->kode;
        klik(QStringLiteral("tombolHapusBatalPo"));
        QTRY_COMPARE(pesan(), QStringLiteral("Draft ") + kode + QStringLiteral(" dihapus"));
        QTRY_VERIFY(s()->detail() && s()->detail()->id != id && !s()->memproses());
        QCOMPARE(s()->daftar()->barisDari(id), -1);
    }

    void cetak_data()
    {
        QTest::addColumn<bool>("ada");
        QTest::newRow("ke antrean") << true;
        QTest::newRow("printer tidak ada: merah") << false;
    }
    void cetak()
    {
        QFETCH(bool, ada);
        UJI_PERLU_CUPS();
        antrean = std::make_unique<uji::AntreanCups>();
        QVERIFY(antrean->siapkan());
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::po);
        a.printer = ada ? antrean->nama() : QStringLiteral("Printer Tidak Ada");
        PetaPengaturanCetak peta;
        peta[JenisCetak::po] = a;
        pengaturan_cetak::pengaturanCetak().aturPaksa(peta);
        buka();
        pilih(QStringLiteral("partial"));
        const QString kode = s()->detail()->kode;
        klik(QStringLiteral("tombolCetakPo"));
        QCOMPARE(pesan(), QStringLiteral("Mengirim PO ke printer…"));
        QTRY_VERIFY2_WITH_TIMEOUT(!pesan().startsWith(QStringLiteral("Mengirim")) && !s()->mencetak(),
                                  qPrintable(pesan()), 20000);
        QCOMPARE(Kilasan::adalahGalat(s()->kilasan()->pesan()), !ada);
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 5000);
        if (!ada) {
            QVERIFY2(pesan().contains(QStringLiteral("tidak ditemukan")), qPrintable(pesan()));
            return;
        }
        QVERIFY(antrean->tungguSelesai(1));
        QCOMPARE(antrean->atributJobTerakhir("job-name"), QStringLiteral("PO ") + kode);
        QVERIFY(antrean->data().contains("%PDF"));
    }
};

QTEST_MAIN(TstPembelianPage)
#include "tst_pembelian_page.moc"
