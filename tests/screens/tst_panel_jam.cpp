// The login clock panel: clock and date from the clock seam, the device
// facts, and the reachability check against the sample service.
#include "screens/login/info_sistem.h"
#include "screens/login/panel_jam.h"
#include "services/pengaturan_cetak.h"
#include "utils/jam.h"
#include "widgets/ringkas.h"

#include "layar_uji.h"
#include "sesi_uji.h"

#include <QTimer>

namespace {

// Expected dot colours: the server dot reads `hijau` once the service has answered, and `kuning`
// while the first check is pending or after a failed check.
const QColor hijau = QColor::fromRgba(0xFF3DDC84);
const QColor kuning = QColor::fromRgba(0xFFF5B83D);
// Status line while the service counts as reachable. `belum` replaces it only after a failed
// check, and `siap` returns with the next good check.
const QString siap = QStringLiteral("Terminal siap · silakan masuk untuk memulai");
const QString belum = QStringLiteral("Server belum terjangkau · periksa koneksi");

} // namespace

// Each test builds its own PanelJam against the fake service that `sesi` starts and stops around
// it.
class TstPanelJam : public QObject {
    Q_OBJECT
    uji::SesiUji sesi;

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        sesi.mulai();
        // The intervals are static, so they are reset before every test. jamBerputarSendiri lowers
        // the tick to 10 ms and terputusLaluTersambungLagi lowers the server check to 50 ms;
        // without the reset, those values would carry into later tests.
        PanelJam::intervalDetakMs = 1000;
        PanelJam::intervalServerMs = 20000;
    }
    void cleanup()
    {
        // Drops the clock source installed by jamBerputarSendiri. That lambda captures a local of
        // that test by reference and would dangle once the test returns.
        jam::aturSumber({});
        sesi.selesai();
    }

    void sebelumJawabanLaluTerhubung()
    {
        // The 300 ms delay keeps the first check pending, so the "Memeriksa…" state can be read
        // synchronously right after construction.
        auto b = fake::Balasan::data(Json::object());
        b.tundaMs = 300;
        sesi.server->skrip("GET", "/app-version", b);
        PanelJam p;
        // The check is already running at construction and is then repeated by this timer at the
        // interval set in init.
        QCOMPARE(p.pewaktuServer()->interval(), 20000);
        QVERIFY(p.pewaktuServer()->isActive());
        QCOMPARE(p.teksServer(), QStringLiteral("Memeriksa…"));
        QCOMPARE(p.titikServer(), kuning);
        // While checking, the status already reads `siap`; only a failed check switches it to
        // `belum`.
        QCOMPARE(p.teksStatus(), siap);
        QCOMPARE(uji::cari<InfoSistem>(&p, QStringLiteral("info-server"))->nilai(), QStringLiteral("Memeriksa…"));
        // QTRY polls until the delayed reply arrives and the text flips to "Terhubung".
        QTRY_COMPARE(p.teksServer(), QStringLiteral("Terhubung"));
        QCOMPARE(p.titikServer(), hijau);
        QCOMPARE(uji::cari<InfoSistem>(&p, QStringLiteral("info-server"))->warnaTitik(), hijau);
        // A fresh session has no receipt printer configured, so the printer row shows its
        // placeholder.
        QCOMPARE(uji::cari<InfoSistem>(&p, QStringLiteral("info-printer"))->nilai(), QStringLiteral("Belum diatur"));
    }

    void printerNotaDariPengaturan()
    {
        PanelJam p;
        // The row is fetched once, before the saves. The checks below therefore show that this
        // same widget updates live when the settings are saved, not only when the panel is built.
        auto* sel = uji::cari<InfoSistem>(&p, QStringLiteral("info-printer"));
        // The original settings are kept so the last save can restore them, which brings the
        // placeholder back.
        const PengaturanCetak semula = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk,
                                                            semula.salin({.printer = QStringLiteral("EPSON TM-T82")})));
        QCOMPARE(sel->nilai(), QStringLiteral("EPSON TM-T82"));
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, semula));
        QCOMPARE(sel->nilai(), QStringLiteral("Belum diatur"));
    }

    void statusGalatTetapTerjangkau()
    {
        sesi.server->skrip("GET", "/app-version", fake::Balasan::galat(503, QStringLiteral("maintenance"), QStringLiteral("Sedang perawatan.")));
        PanelJam p;
        // An HTTP error answer still counts as reachable. `terjangkau` stays unset while the check
        // is pending, so QTRY waits for it to be set and the next line checks that it is true.
        QTRY_VERIFY(p.terjangkau());
        QCOMPARE(*p.terjangkau(), true);
        QCOMPARE(p.teksServer(), QStringLiteral("Terhubung"));
    }

    // The cable comes out, then goes back in: each periodic check shows it.
    void terputusLaluTersambungLagi()
    {
        // Shortened so the periodic rechecks fall well within QTRY's default wait.
        PanelJam::intervalServerMs = 50;
        sesi.putuskan("GET", "/app-version");
        PanelJam p;
        QTRY_COMPARE(p.teksServer(), QStringLiteral("Terputus"));
        QCOMPARE(p.titikServer(), kuning);
        QCOMPARE(p.teksStatus(), belum);
        // Clearing the scripts removes the disconnect, so the next periodic check on the same
        // panel succeeds without rebuilding it.
        sesi.server->bersihkanSkrip();
        QTRY_COMPARE(p.teksServer(), QStringLiteral("Terhubung"));
        QCOMPARE(p.teksStatus(), siap);
    }

    void jamBerputarSendiri()
    {
        // Two seconds before midnight, so one tick later the time and the day both change.
        QDateTime sekarang(QDate(2026, 12, 14), QTime(23, 59, 58));
        // The seam returns the captured variable, so reassigning `sekarang` below moves the time
        // the panel sees without building a new panel.
        jam::aturSumber([&sekarang] { return sekarang; });
        PanelJam::intervalDetakMs = 10;
        PanelJam p;
        // Hours and minutes with a dot and no seconds: 23:59:58 shows as "23.59".
        QCOMPARE(p.teksJam(), QStringLiteral("23.59"));
        QCOMPARE(p.teksTanggal(), QStringLiteral("Senin, 14 Desember 2026"));
        // Jumping past midnight means the next 10 ms tick must refresh both the time and the
        // weekday line.
        sekarang = QDateTime(QDate(2026, 12, 15), QTime(0, 0, 1));
        QTRY_COMPARE(p.teksJam(), QStringLiteral("00.00"));
        QCOMPARE(p.teksTanggal(), QStringLiteral("Selasa, 15 Desember 2026"));
    }

    void infoPerangkat()
    {
        {
            // Scoped so this panel is destroyed before the login below, which stores the shop and
            // branch.
            PanelJam p;
            QCOMPARE(uji::cari<Teks>(&p, QStringLiteral("nama-toko"))->teks(), QStringLiteral("OVRA POS"));
            // No login has stored a branch yet, so the row shows a dash. The terminal row takes
            // its value from layanan::namaPc.
            QCOMPARE(uji::cari<InfoSistem>(&p, QStringLiteral("info-cabang"))->nilai(), QStringLiteral("—"));
            QCOMPARE(uji::cari<InfoSistem>(&p, QStringLiteral("info-terminal"))->nilai(), layanan::namaPc());
        }
        // a login stores the shop and branch for the next showing
        uji::tunggu(layanan::masuk(QStringLiteral("kasir"), QStringLiteral("kasir123"), true));
        PanelJam p;
        QCOMPARE(uji::cari<Teks>(&p, QStringLiteral("nama-toko"))->teks(), QStringLiteral("BENGKEL MAJU JAYA MOTOR"));
        QCOMPARE(uji::cari<InfoSistem>(&p, QStringLiteral("info-cabang"))->nilai(), QStringLiteral("Bengkel Maju Jaya Pusat"));
    }
};

QTEST_MAIN(TstPanelJam)
#include "tst_panel_jam.moc"
