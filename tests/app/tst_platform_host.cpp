// The platform services the host hands to the application at start-up: the
// application works through what it was handed, and takes its own for what
// the host left out.
#include "screens/root/pelta_app.h"
#include "services/jendela_ui.h"
#include "services/platform_host.h"

#include "uji.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

// What the host resolves (main.h, whose namespace `main` a test's main() hides).
extern "C" int ovra_app_mulai(int argc, const char* const* argv, const LayananPlatform* layanan);
extern "C" const LayananPlatform* ovra_layanan_platform();

namespace {

class PemilihPalsu final : public PemilihBerkas {
public:
    QCoro::Task<std::optional<QString>> pilihBerkas(QString, QStringList) override
    {
        co_return QStringLiteral("/tmp/bukti.pdf");
    }
};

class PenyimpananPalsu final : public PenyimpananAman {
public:
    QStringList dibaca;
    QCoro::Task<std::optional<QString>> baca(QString kunci) override
    {
        dibaca << kunci;
        co_return std::nullopt;
    }
    QCoro::Task<void> tulis(QString, QString) override { co_return; }
    QCoro::Task<void> hapus(QString) override { co_return; }
};

class CetakPalsu final : public PlatformCetak {
public:
    QCoro::Task<QStringList> daftarPrinter() override { co_return QStringList{QStringLiteral("Kasir-58")}; }
};

class LayarPalsu final : public InfoLayarPlatform {
public:
    std::optional<jendela::InfoLayar> layarUtama() override
    {
        return jendela::InfoLayar{{1366, 728}, {1366, 768}};
    }
};

class JendelaPalsu final : public PengelolaJendela {
public:
    int disiapkan = 0;
    void siapkan() override { ++disiapkan; }
    bool maksimal() const override { return false; }
    void besarkan() override {}
    void pulihkan() override {}
    void kecilkan() override {}
    void tutup() override {}
    bool mulaiGeser() override { return false; }
};

} // namespace

QCoro::Task<void> pilihKe(std::shared_ptr<PemilihBerkas> pemilih, std::optional<std::optional<QString>>* ke)
{
    const QString judul = QStringLiteral("Pilih bukti nota");
    const QStringList ekstensi{QStringLiteral("jpg")};
    *ke = co_await pemilih->pilihBerkas(judul, ekstensi);
}

QFileDialog* dialogBerkasTerbuka()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

class TstPlatformHost : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void layananSendiriLengkap()
    {
        const LayananPlatform* sendiri = ovra_layanan_platform();
        QVERIFY(sendiri);
        QVERIFY(sendiri->pemilihBerkas && sendiri->penyimpananAman && sendiri->pencetakan &&
                sendiri->infoLayar && sendiri->pengelolaJendela);
        QCOMPARE(ovra_layanan_platform(), sendiri);
    }

    // The application's own file-open dialog answers the file typed and
    // opened with Enter, and nothing when it is closed with Esc.
    void pemilihSendiriMenjawab_data()
    {
        QTest::addColumn<bool>("buka");
        QTest::newRow("berkas dibuka") << true;
        QTest::newRow("ditutup") << false;
    }
    void pemilihSendiriMenjawab()
    {
        QFETCH(bool, buka);
        QTemporaryDir folder;
        const QString jalur = folder.filePath(QStringLiteral("nota.jpg"));
        QFile berkas(jalur);
        QVERIFY(berkas.open(QIODevice::WriteOnly));
        berkas.write("jpg");
        berkas.close();

        std::optional<std::optional<QString>> hasil;
        auto tugas = pilihKe(ovra_layanan_platform()->pemilihBerkas, &hasil);
        QTRY_VERIFY_WITH_TIMEOUT(dialogBerkasTerbuka(), 5000);
        QFileDialog* dialog = dialogBerkasTerbuka();
        if (buka) {
            auto* nama = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(nama);
            // Typed whole (the name box's completion list would take keys
            // typed one by one), then opened with Enter.
            nama->setText(jalur);
            QTest::keyClick(nama, Qt::Key_Return);
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        QTRY_VERIFY_WITH_TIMEOUT(hasil.has_value(), 5000);
        QCOMPARE(*hasil, buka ? std::optional<QString>(jalur) : std::nullopt);
        QTRY_VERIFY(!dialogBerkasTerbuka());
    }

    // The application starts on what the host handed: the window is set up
    // through the host's window management (the toolkit's own window stays
    // hidden), the session is restored from the host's secure storage, and
    // the print pipeline prints through the host's printing.
    void aplikasiMemakaiYangDiserahkan()
    {
        auto jendelaPalsu = std::make_shared<JendelaPalsu>();
        auto penyimpanan = std::make_shared<PenyimpananPalsu>();
        auto cetak = std::make_shared<CetakPalsu>();
        LayananPlatform diserahkan{nullptr, penyimpanan, cetak, std::make_shared<LayarPalsu>(), jendelaPalsu};

        const char* argv[] = {"\xE6\x9D\xB1\xE4\xBA\xAC", "", nullptr};
        QCOMPARE(ovra_app_mulai(2, argv, &diserahkan), 0);
        QTRY_VERIFY_WITH_TIMEOUT(jendela::jendelaUtama()->findChild<PeltaApp*>(), 10000);

        QCOMPARE(jendelaPalsu->disiapkan, 1);
        QVERIFY(!jendela::jendelaUtama()->isVisible());
        QVERIFY(penyimpanan->dibaca.contains(QStringLiteral("zv_token")));
        QCOMPARE(uji::tunggu(PlatformCetak::aktif().daftarPrinter()),
                 QStringList{QStringLiteral("Kasir-58")});

        const LayananPlatform& aktif = platform_host::aktif();
        QCOMPARE(aktif.penyimpananAman, diserahkan.penyimpananAman);
        QCOMPARE(aktif.infoLayar, diserahkan.infoLayar);
        QCOMPARE(aktif.pengelolaJendela, diserahkan.pengelolaJendela);
        // Left out by the host: the application's own file-open dialog.
        QCOMPARE(aktif.pemilihBerkas, ovra_layanan_platform()->pemilihBerkas);

        // A later hand-over replaces what it names and keeps the rest.
        auto pemilih = std::make_shared<PemilihPalsu>();
        platform_host::serahkan(LayananPlatform{pemilih, nullptr, nullptr, nullptr, nullptr});
        QCOMPARE(aktif.pemilihBerkas, std::shared_ptr<PemilihBerkas>(pemilih));
        QCOMPARE(aktif.pencetakan, std::shared_ptr<PlatformCetak>(cetak));
        QCOMPARE(uji::tunggu(aktif.pemilihBerkas->pilihBerkas(QString(), {})),
                 std::optional<QString>(QStringLiteral("/tmp/bukti.pdf")));

        // The login screen's reachability check is answered before the
        // program ends, so nothing is left waiting on the client.
        QVERIFY(uji::tungguMenganggur(20000));
    }
};

QTEST_MAIN(TstPlatformHost)
#include "tst_platform_host.moc"
