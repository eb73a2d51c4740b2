// Writes without a request id as staff meet a lost answer, inside the shell
// against the sample service, driven by real keys and clicks. The service
// stores the write and drops the connection: the page reloads and shows the
// stored state, says the data may already be stored, and the user's retry
// asks first; declining leaves exactly one stored record. A refused
// connection (nothing sent) stays a plain failure, and the retry once the
// service is back sends without a question.
#include "screens/riwayat/riwayat_page.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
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
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <functional>

namespace {

using uji::riwayat::kini;
using uji::riwayat::notaPiutang;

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
        shell = uji::tampilkan(std::make_unique<Shell>(u, m, nullptr,
                                                       [](Menu x, FokusHalaman* f) -> QWidget* {
                                                           if (x == Menu::riwayat)
                                                               return new RiwayatPage(
                                                                   f, {std::chrono::milliseconds(10)});
                                                           return daftar_halaman::buat(x, f);
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    static QString tanpaTanda(const QString& p) { return Kilasan::adalahGalat(p) ? p.mid(1) : p; }

    // ---- The write paths ----

    Jalur bayarPiutang()
    {
        Jalur j;
        j.path = "/receivables/501/payments";
        j.kiriman = QStringLiteral("Pembayaran Rp 40.000 untuk INV-2603-0501");
        const auto s = [this] { return halaman<RiwayatPage>(Menu::riwayat)->state(); };
        j.buka = [this, s] {
            sampel->bagian<fake::DataRiwayat>().nota = {notaPiutang(100000)};
            bukaShell(uji::pemilik(), Menu::riwayat);
            QTRY_VERIFY(!s()->daftar()->memuat() && s()->toko() && s()->kini());
            auto* jumlah = qobject_cast<Isian*>(w(QStringLiteral("jumlahTerima")));
            QTest::mouseClick(jumlah->editor(), Qt::LeftButton);
            QTest::keyClick(jumlah->editor(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(jumlah->editor(), QStringLiteral("40000"));
        };
        j.kirim = [this] { klik(QStringLiteral("riwayat-terima")); };
        j.pesan = [s] { return tanpaTanda(s()->kilasan()->pesan()); };
        j.tampilTersimpan = [s] { return !s()->sibuk() && s()->kini() && s()->kini()->sisaPiutang == 60000; };
        return j;
    }

    Jalur retur()
    {
        Jalur j;
        j.path = "/sales/501/returns";
        j.kiriman = QStringLiteral("Retur INV-2603-0501 (1 item)");
        j.teksTanpaKoneksi =
            QStringLiteral("Tidak ada koneksi ke server. Coba lagi — retur mungkin belum tercatat.");
        const auto s = [this] { return halaman<RiwayatPage>(Menu::riwayat)->state(); };
        j.buka = [this, s] {
            sampel->bagian<fake::DataRiwayat>().nota = {notaPiutang(20000)};
            bukaShell(uji::pemilik(), Menu::riwayat);
            QTRY_VERIFY(!s()->daftar()->memuat() && s()->toko() && s()->kini());
            klik(QStringLiteral("riwayat-retur"));
            QTRY_VERIFY(uji::tampak::cari(QStringLiteral("dialogRetur")));
            QVERIFY(uji::klikStepper(uji::tampak::cari(QStringLiteral("retur-qty-0")), true));
            uji::tampak::klik(uji::tampak::cari(QStringLiteral("retur-chip:Salah beli")));
            auto* akun = uji::tampak::cari<PilihDasar>(QStringLiteral("retur-akun"));
            QTest::mouseClick(akun, Qt::LeftButton);
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto* opsi = QApplication::activePopupWidget()->findChild<QListWidget*>();
            QTest::keyClick(opsi, Qt::Key_Home);
            QTest::keyClick(opsi, Qt::Key_Return);
        };
        j.kirim = [] { uji::tampak::klik(uji::tampak::cari(QStringLiteral("retur-proses"))); };
        j.pesan = [] {
            auto* t = uji::tampak::cari<Teks>(QStringLiteral("retur-pesan"));
            return t ? t->teks() : QString();
        };
        // Behind the dialog the history shows the recorded return.
        j.tampilTersimpan = [s] {
            return !s()->daftar()->memuat() && s()->kini() && !s()->kini()->retur.isEmpty();
        };
        return j;
    }

    Jalur jalur(const QString& nama)
    {
        if (nama == QLatin1String("bayar piutang"))
            return bayarPiutang();
        return retur();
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
        for (const char* n : {"bayar piutang", "retur"}) {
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
