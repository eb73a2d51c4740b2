// Writes without a request id as staff meet a lost answer, inside the shell
// against the sample service, driven by real keys and clicks. The service
// stores the write and drops the connection: the page reloads and shows the
// stored state, says the data may already be stored, and the user's retry
// asks first; declining leaves exactly one stored record. A refused
// connection (nothing sent) stays a plain failure, and the retry once the
// service is back sends without a question.
#include "screens/opname/opname_page.h"
#include "screens/opname/opname_page_state.h"
#include "screens/riwayat/riwayat_page.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "screens/stok/stok_page.h"
#include "screens/stok/stok_page_state.h"
#include "screens/transfer_stok/transfer_stok_page.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "ui_state/kilasan.h"
#include "utils/jam.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"

#include "dialog_uji.h"
#include "klik_uji.h"
#include "layanan_sampel.h"
#include "riwayat_uji.h"
#include "sampel_riwayat.h"
#include "sampel_stok.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <functional>

using fake::Balasan;

namespace {

using uji::riwayat::kini;

// One write path: how its page opens ready for the write, the press that
// sends it, where it goes, the page's failure text and the stored state
// the screen shows.
struct Jalur {
    QByteArray method = "POST";
    QByteArray path;
    std::function<void()> buka;
    std::function<void()> kirim;
    std::function<QString()> pesan;
    std::function<bool()> tampilTersimpan;
    QString kiriman; // named in the question before a resend
    QString teksTanpaKoneksi = QStringLiteral("Tidak ada koneksi ke server. Coba lagi sebentar.");
};

} // namespace

class TstHasilTakPastiHalaman : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    template <typename P> P* halaman(Menu m) { return static_cast<P*>(shell->halaman(m)); }
    void bukaShell(const PenggunaContoh& u, Menu m)
    {
        shell = uji::tampilkan(
            std::make_unique<Shell>(u, m, nullptr,
                                    [](Menu x, FokusHalaman* f) -> QWidget* {
                                        if (x == Menu::transferStok)
                                            return new TransferStokPage(f, {std::chrono::milliseconds(10)});
                                        if (x == Menu::riwayat)
                                            return new RiwayatPage(f, {std::chrono::milliseconds(10)});
                                        return daftar_halaman::buat(x, f);
                                    }),
            {1366, 768});
        QVERIFY(shell);
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(QKeyCombination k)
    {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : shell.get(), k.key(), k.keyboardModifiers());
    }
    void ketik(const QString& nama, const QString& teks)
    {
        auto* x = qobject_cast<Isian*>(w(nama));
        QVERIFY2(x, qPrintable(nama));
        x->fokuskan();
        QTest::keyClicks(x->editor(), teks);
    }
    static QString tanpaTanda(const QString& p) { return Kilasan::adalahGalat(p) ? p.mid(1) : p; }

    // ---- The write paths ----

    Jalur penyesuaianStok()
    {
        Jalur j;
        j.path = "/stock/adjust";
        j.kiriman = QStringLiteral("Penyesuaian stok UJI-01 (Masuk 5)");
        const auto s = [this] { return halaman<StokPage>(Menu::stok)->state(); };
        j.buka = [this, s] {
            fake::PartStokSampel p;
            p.id = 9001;
            p.sku = QStringLiteral("UJI-01");
            p.nama = QStringLiteral("Busi Uji");
            p.kategoriId = 3;
            p.satuanId = 1;
            p.stok = 10;
            p.hargaJual = 20000;
            sampel->bagian<fake::DataStok>().part.append(p);
            bukaShell(masukSebagai(QStringLiteral("gudang"), QStringLiteral("gudang123")), Menu::stok);
            QTRY_VERIFY(!s()->daftarPart()->memuat() && !s()->satuan().isEmpty());
            auto* cari = qobject_cast<KotakIsian*>(w(QStringLiteral("cariStok")));
            QTest::keyClicks(cari->editor(), QStringLiteral("Busi Uji"));
            QTRY_VERIFY(!s()->daftarPart()->memuat() && s()->daftarPart()->jumlahBaris() == 1);
            QTest::keyClick(cari->editor(), Qt::Key_Down);
            QTRY_VERIFY(s()->formPart() && s()->formPart()->id == 9001 && s()->detail());
            ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("5"));
        };
        j.kirim = [this] { klik(QStringLiteral("tombolTerapkan")); };
        j.pesan = [s] { return tanpaTanda(s()->kilasan()->pesan()); };
        j.tampilTersimpan = [s] { return !s()->sibuk() && s()->detail() && s()->detail()->part.stok == 15; };
        return j;
    }

    Jalur partBaru()
    {
        Jalur j = penyesuaianStok();
        j.path = "/master/parts";
        j.kiriman = QStringLiteral("Part baru Busi Uji Baru");
        const auto s = [this] { return halaman<StokPage>(Menu::stok)->state(); };
        const auto buka = j.buka;
        j.buka = [this, buka] {
            buka();
            tekan(Qt::Key_F4);
            ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Busi Uji Baru"));
            ketik(QStringLiteral("isianHargaJual"), QStringLiteral("25000"));
        };
        j.kirim = [this] { tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
        // The list under the search shows the stored part.
        j.tampilTersimpan = [s] {
            if (s()->sibuk())
                return false;
            for (const PartRuvo& p : s()->daftarPart()->baris())
                if (p.nama == QLatin1String("Busi Uji Baru"))
                    return true;
            return false;
        };
        return j;
    }

    Jalur kirimTransfer()
    {
        Jalur j;
        j.path = "/stock-transfers";
        j.kiriman = QStringLiteral("Transfer ke Cabang Depok (1 unit)");
        const auto s = [this] { return halaman<TransferStokPage>(Menu::transferStok)->state(); };
        auto awal = std::make_shared<int>(0);
        j.buka = [this, s, awal] {
            bukaShell(uji::pemilik(), Menu::transferStok);
            QTRY_VERIFY(!s()->daftar()->memuat());
            *awal = s()->halaman() ? s()->halaman()->total : 0;
            // One destination: the form takes it by itself.
            server->skrip("GET", "/stock-transfers/branches",
                          Balasan::data(Json::parse(R"([{"id": 2, "name": "Cabang Depok"}])")), 5);
            tekan(Qt::Key_F4);
            QTRY_VERIFY(s()->form() && s()->form()->tujuan && !s()->hasilBarang().isEmpty());
            QTest::mouseClick(w(QStringLiteral("cariBarangTransfer")), Qt::LeftButton);
            tekan(Qt::Key_Down);
            tekan(Qt::Key_Return);
            QTRY_COMPARE(s()->form()->total(), 1);
        };
        j.kirim = [this] { tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
        j.pesan = [s] { return tanpaTanda(s()->kilasan()->pesan()); };
        j.tampilTersimpan = [s, awal] {
            return !s()->daftar()->memuat() && s()->halaman() && s()->halaman()->total == *awal + 1;
        };
        return j;
    }

    Jalur drafOpname()
    {
        Jalur j;
        j.path = "/stock-opnames";
        j.kiriman = QStringLiteral("Draf opname baru (1 sparepart)");
        const auto s = [this] { return halaman<OpnamePage>(Menu::opname)->state(); };
        j.buka = [this, s] {
            bukaShell(uji::pemilik(), Menu::opname);
            QTRY_VERIFY(!s()->daftar()->memuat());
            QCOMPARE(s()->daftar()->jumlahBaris(), 2);
            server->skrip("GET", "/stock-opnames/pickable-parts",
                          Balasan::data(Json::array({Json{{"id", 6},
                                                          {"stock", 15},
                                                          {"reserved", 0},
                                                          {"sku", "SKU-6"},
                                                          {"name", "Part 6"},
                                                          {"unit", "pcs"},
                                                          {"reserved_wo", 0},
                                                          {"reserved_draft", 0}}})),
                          5);
            tekan(Qt::Key_F4);
            QTRY_VERIFY(s()->editor());
            tekan(Qt::Key_F4);
            klik(QStringLiteral("hasil-0"));
            QTRY_COMPARE(s()->baris().size(), 1);
            tekan(Qt::Key_Escape);
            QTRY_VERIFY(!w(QStringLiteral("isi-pencarian")));
        };
        j.kirim = [this] { tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
        j.pesan = [s] { return tanpaTanda(s()->kilasan()->pesan()); };
        // The draft list shows the stored session.
        j.tampilTersimpan = [s] { return !s()->daftar()->memuat() && s()->daftar()->jumlahBaris() == 3; };
        return j;
    }

    Jalur jalur(const QString& nama)
    {
        if (nama == QLatin1String("penyesuaian stok"))
            return penyesuaianStok();
        if (nama == QLatin1String("part baru"))
            return partBaru();
        if (nama == QLatin1String("kirim transfer"))
            return kirimTransfer();
        return drafOpname();
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        jam::aturSumber([] { return kini; });
        mulaiMasuk(1);
    }
    void cleanup()
    {
        shell.reset();
        selesai();
        jam::aturSumber({});
    }

    void kirimUlang_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<bool>("tolak");
        for (const char* n : {"penyesuaian stok", "part baru", "kirim transfer", "draf opname"}) {
            QTest::newRow((QByteArray(n) + ", answer lost").constData()) << QString::fromLatin1(n) << false;
            QTest::newRow((QByteArray(n) + ", refused").constData()) << QString::fromLatin1(n) << true;
        }
    }
    void kirimUlang()
    {
        QFETCH(QString, nama);
        QFETCH(bool, tolak);
        const Jalur j = jalur(nama);
        j.buka();
        if (QTest::currentTestFailed())
            return;
        server->bersihkanLog();
        if (tolak) {
            server->tolakSambungan(true);
            j.kirim();
            QTRY_COMPARE(j.pesan(), j.teksTanpaKoneksi);
            QCOMPARE(hitung(j.method, j.path), 0);
            server->tolakSambungan(false);
            QVERIFY(uji::tungguMenganggur());
            // Sent again at once: nothing was stored, nothing is asked.
            j.kirim();
            QTRY_VERIFY(j.tampilTersimpan());
            QVERIFY(!uji::tampak::cari(QStringLiteral("pesan-konfirmasi")));
            QCOMPARE(hitung(j.method, j.path), 1);
            return;
        }
        // Once: the reload that follows reads the same path.
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan(j.path, putus);
        j.kirim();
        QTRY_VERIFY2(j.pesan().startsWith(j.kiriman + QStringLiteral(" mungkin sudah tersimpan")),
                     qPrintable(j.pesan()));
        QCOMPARE(hitung(j.method, j.path), 1);
        // The reload shows what the service stored.
        QTRY_VERIFY(j.tampilTersimpan());
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();
        // The retry the screen invites asks first, naming what was sent.
        j.kirim();
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = uji::tampak::cari<Paragraf>(QStringLiteral("pesan-konfirmasi"))) != nullptr);
        QVERIFY2(tanya->teks().startsWith(j.kiriman + QStringLiteral(" mungkin sudah tersimpan")),
                 qPrintable(tanya->teks()));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("pesan-konfirmasi")));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung(j.method, j.path), 1);
        QTRY_VERIFY(j.tampilTersimpan());
    }
};

QTEST_MAIN(TstHasilTakPastiHalaman)
#include "tst_hasil_tak_pasti_halaman.moc"
