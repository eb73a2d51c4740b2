// What the shell and the root view show of the version check, the
// announcements and the connection: the update banner and its closing per
// version, the mandatory-update cover with its refused and copied link, the
// announcement strips, and the badge that checks again when clicked.
#include "screens/pembaruan/layar_wajib_update.h"
#include "screens/pembaruan/spanduk_pembaruan.h"
#include "screens/pembaruan/strip_spanduk.h"
#include "screens/pengumuman/spanduk_pengumuman.h"
#include "screens/root/pelta_app.h"
#include "screens/shell/bar_atas.h"
#include "screens/shell/shell.h"
#include "services/fon.h"
#include "services/koneksi.h"
#include "services/pembaruan.h"
#include "services/pengumuman_api.h"
#include "services/preferensi.h"
#include "utils/jam.h"
#include "widgets/lencana_koneksi.h"
#include "widgets/paragraf.h"

#include "layanan_sampel.h"
#include "layar_uji.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QTest>

namespace {

QWidget* anak(QWidget* w, const QString& nama)
{
    return w->findChild<QWidget*>(nama);
}

} // namespace

class TstPembaruanLayar : public QObject {
    Q_OBJECT

    uji::LayananSampel sesi;
    uji::PembukaCatat pembuka;

    std::unique_ptr<Shell> shell()
    {
        return uji::tampilkan(
            std::make_unique<Shell>(uji::kasir(), Menu::kasir, nullptr, daftar_halaman::buat, &pembuka),
            {1366, 768});
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init()
    {
        sesi.mulai();
        pembuka.dibuka.clear();
        pembuka.disalin.clear();
        pembaruan::infoPembaruan().atur(std::nullopt);
        pembaruan::versiSpandukDitutup().atur(std::nullopt);
        Preferensi::instance().hapus(QStringLiteral("pengumuman_ditutup"));
        pengumuman_api::pengumumanDitutup().atur({});
        koneksi::catatHubungan(true);
    }
    void cleanup() { sesi.selesai(); }

    void spanduk()
    {
        auto s = shell();
        QVERIFY(s);
        auto* spanduk = s->findChild<SpandukPembaruan*>();
        QVERIFY(spanduk);
        QVERIFY(!spanduk->isVisible());

        // Notes of several lines on one line; "Unduh" opens the link.
        pembaruan::infoPembaruan().atur(InfoPembaruan{QStringLiteral("2.1.0"), false, true,
                                                      QStringLiteral("Cetak label.\nLaporan kas."),
                                                      QStringLiteral("https://unduh.ovrapos.co.id/a.exe")});
        QVERIFY(spanduk->isVisible());
        QCOMPARE(spanduk->strip()->teks(),
                 QStringLiteral("Versi 2.1.0 tersedia  ·  Cetak label. Laporan kas."));
        QTest::mouseClick(anak(spanduk, QStringLiteral("spanduk-unduh")), Qt::LeftButton);
        QCOMPARE(pembuka.dibuka, QList<QUrl>{QUrl(QStringLiteral("https://unduh.ovrapos.co.id/a.exe"))});

        // Closed for 2.1.0; an answer for 2.1.1 shows it again.
        QTest::mouseClick(anak(spanduk, QStringLiteral("spanduk-tutup")), Qt::LeftButton);
        QVERIFY(!spanduk->isVisible());
        pembaruan::infoPembaruan().atur(InfoPembaruan{QStringLiteral("2.1.0"), false, true, {}, {}});
        QVERIFY(!spanduk->isVisible());
        pembaruan::infoPembaruan().atur(InfoPembaruan{QStringLiteral("2.1.1"), false, true, {}, {}});
        QVERIFY(spanduk->isVisible());
        QCOMPARE(spanduk->strip()->teks(), QStringLiteral("Versi 2.1.1 tersedia"));
        QVERIFY(!anak(spanduk->strip(), QStringLiteral("spanduk-unduh")));

        // Mandatory, or without a version: no banner.
        pembaruan::infoPembaruan().atur(InfoPembaruan{QStringLiteral("2.2.0"), true, true, {}, {}});
        QVERIFY(!spanduk->isVisible());
        pembaruan::infoPembaruan().atur(InfoPembaruan{std::nullopt, false, true, {}, {}});
        QVERIFY(!spanduk->isVisible());
    }

    // A mandatory answer covers the whole window; an http link is refused,
    // copied and explained; a later answer that is not mandatory lifts it.
    void wajib()
    {
        PeltaApp w(&pembuka);
        uji::tampilkan(w);
        QVERIFY(!w.penutup());
        pembaruan::infoPembaruan().atur(InfoPembaruan{QStringLiteral("2.1.0"), true, true,
                                                      QStringLiteral("Wajib."),
                                                      QStringLiteral("http://unduh.ovrapos.co.id/a.exe")});
        auto* layar = qobject_cast<LayarWajibUpdate*>(w.penutup());
        QVERIFY(layar);
        QVERIFY(!w.isi()->isEnabled());
        QCOMPARE(static_cast<Paragraf*>(anak(layar, QStringLiteral("teks-wajib-update")))->teks(),
                 QStringLiteral("Versi 2.1.0 wajib dipasang untuk melanjutkan. Versi terpasang: 2.0.10."));
        QTest::mouseClick(anak(layar, QStringLiteral("tombol-perbarui")), Qt::LeftButton);
        QVERIFY(pembuka.dibuka.isEmpty());
        QCOMPARE(pembuka.disalin, QStringList{QStringLiteral("http://unduh.ovrapos.co.id/a.exe")});
        QCOMPARE(
            layar->galat(),
            QStringLiteral("Browser tidak bisa dibuka. Alamat unduhan sudah disalin: tempel di browser."));
        QTRY_VERIFY(anak(layar, QStringLiteral("galat-wajib-update")));

        // A later mandatory answer without a version: the fixed text.
        pembaruan::infoPembaruan().atur(InfoPembaruan{std::nullopt, true, false, {}, {}});
        QCOMPARE(w.penutup(), layar);
        QTRY_COMPARE(
            static_cast<Paragraf*>(anak(layar, QStringLiteral("teks-wajib-update")))->teks(),
            QStringLiteral("Versi Ovra POS ini sudah terlalu lama. Pasang versi terbaru untuk melanjutkan."));
        QVERIFY(!anak(layar, QStringLiteral("tombol-perbarui")));

        pembaruan::infoPembaruan().atur(InfoPembaruan{QStringLiteral("2.1.0"), false, true, {}, {}});
        QVERIFY(!w.penutup());
        QVERIFY(w.isi()->isEnabled());
    }

    void pengumuman()
    {
        auto s = shell();
        QVERIFY(s);
        auto* spanduk = s->findChild<SpandukPengumuman*>();
        // The shell fetched the sample's announcements at its start.
        QTRY_COMPARE(spanduk->strip().size(), 2);
        StripSpanduk* pertama = spanduk->strip().at(0);
        QCOMPARE(pertama->objectName(), QStringLiteral("pengumuman-1"));
        QCOMPARE(pertama->param().warna.latar, QColor::fromRgba(0xFFFBF0D6));
        QVERIFY(!spanduk->strip().at(1)->param().isi);
        QTest::mouseClick(anak(pertama, QStringLiteral("pengumuman-tutup-1")), Qt::LeftButton);
        QCOMPARE(spanduk->strip().size(), 1);
        QCOMPARE(spanduk->strip().at(0)->objectName(), QStringLiteral("pengumuman-2"));
        // Logout empties the banner; the next shell fetches at once.
        s.reset();
        QVERIFY(pengumuman_api::daftarPengumuman().nilai().isEmpty());
        // The first shell's requests may still be on their way under load.
        QVERIFY(uji::tungguMenganggur());
        const int sebelum = sesi.hitung("GET", "/announcements");
        s = shell();
        QTRY_COMPARE(sesi.hitung("GET", "/announcements"), sebelum + 1);
        QTRY_COMPARE(s->findChild<SpandukPengumuman*>()->strip().size(), 1);
    }

    // The badge follows the state; a click pings at once and the tooltip
    // names the time of the last answer.
    void lencana()
    {
        jam::aturSumber([] { return QDateTime(QDate(2025, 3, 3), QTime(9, 5, 7)); });
        auto s = shell();
        QVERIFY(s);
        LencanaKoneksi* l = s->barAtas()->lencanaKoneksi();
        QTRY_VERIFY(sesi.hitung("GET", "/app-version") >= 1); // the monitor's first ping
        QCOMPARE(l->teks(), QStringLiteral("Online"));
        koneksi::catatHubungan(false);
        QCOMPARE(l->teks(), QStringLiteral("Offline"));
        QCOMPARE(l->petunjuk(),
                 QStringLiteral("Tidak terhubung ke server. Transaksi baru tidak bisa disimpan sampai "
                                "tersambung. Klik untuk memeriksa ulang."));
        const int sebelum = sesi.hitung("GET", "/app-version");
        QTest::mouseClick(l, Qt::LeftButton);
        // Another request's answer may turn the badge back first; the
        // click's own ping follows.
        QTRY_COMPARE(sesi.hitung("GET", "/app-version"), sebelum + 1);
        QTRY_COMPARE(l->teks(), QStringLiteral("Online"));
        QCOMPARE(
            l->petunjuk(),
            QStringLiteral("Terhubung ke server · terakhir menjawab 09:05:07. Klik untuk memeriksa ulang."));
        s.reset();
        jam::aturSumber({});
    }
};

QTEST_MAIN(TstPembaruanLayar)
#include "tst_pembaruan_layar.moc"
