// The session service against the sample service on loopback: start-up
// restore, login, logout, session end, and the small requests of the login
// screen.
#include "data/menu.h"
#include "services/akun_tersimpan.h"
#include "services/layanan.h"
#include "services/penyimpanan_aman.h"
#include "services/preferensi.h"

#include "layanan_sampel.h"
#include "sampel_pengguna.h"
#include "sampel_sesi.h"
#include "uji.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The app's fixed message for a service that cannot be reached; the service's own text never
// replaces it.
const QString pesanTakTerhubung = QStringLiteral("Tidak bisa terhubung ke server. Periksa koneksi lalu coba lagi.");
// The app's fixed message for server-side faults such as 500, 502 and 503.
const QString pesanServer = QStringLiteral("Server sedang bermasalah. Tunggu sebentar lalu coba lagi.");

} // namespace

// The test object is also the sample fixture: server, kunci (the secure-store double), sampel,
// masukSebagai, pulihkan, adaPasangan and putuskan come from uji::LayananSampel, and init and
// cleanup start and stop a fresh sample service for each test.
class TstLayanan : public QObject, uji::LayananSampel {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void init() { mulai(); }
    void cleanup() { selesai(); }

    void tanpaPasanganTakAdaPermintaan()
    {
        // Right after init, with no stored token pair, no user is active and the server log is
        // empty, so start-up sends nothing.
        QVERIFY(!layanan::penggunaAktif()());
        QVERIFY(server->log().isEmpty());
    }

    void masukBelumAktif()
    {
        // A leftover session message is set first to show that a login clears it.
        layanan::pesanSesi().atur(QStringLiteral("Sesi sudah berakhir."));
        QSignalSpy aktif(&layanan::penggunaAktif(), &NilaiDasar::berubah);
        // The identity carries surrounding spaces and the saved account below is plain kasir, so
        // login trims it; false turns remember-me off, stored as zr_ingat false.
        const PenggunaContoh u = masukSebagai(QStringLiteral("  kasir "), QStringLiteral("kasir123"), false);
        QCOMPARE(u.nama, QStringLiteral("Rina Lestari"));
        QVERIFY(u.wajibBukaShift);
        QVERIFY(!u.punyaSesiKas);
        // masukSebagai alone does not make the user active: the signal count stays 0 until
        // selesaiMasuk is called below, which raises it to 1.
        QCOMPARE(aktif.count(), 0);
        QVERIFY(!layanan::penggunaAktif()());
        QVERIFY(!layanan::pesanSesi()());
        QCOMPARE(Preferensi::instance().benar(QStringLiteral("zr_ingat")), std::optional<bool>(false));
        QCOMPARE(Preferensi::instance().teks(QStringLiteral("zr_cabang")), std::optional<QString>(u.namaCabang));
        QCOMPARE(layanan::namaTokoAktif()(), QStringLiteral("Bengkel Maju Jaya Motor"));
        QCOMPARE(layanan::kategoriBengkelAktif()(), std::optional<QString>(QStringLiteral("motor")));
        QCOMPARE(Preferensi::instance().teks(QStringLiteral("zr_nama_toko")), std::optional<QString>(QStringLiteral("Bengkel Maju Jaya Motor")));

        const auto akun = akun_tersimpan::muatAkunTersimpan();
        QCOMPARE(akun.size(), 1);
        QCOMPARE(akun.first().identitas, QStringLiteral("kasir"));
        QCOMPARE(akun.first().peran, QStringLiteral("Kasir"));
        // Neither the password nor anything of the secure store lands in the
        // preference file.
        QFile berkas(Preferensi::instance().berkas());
        // The raw preference file is searched for the password, for the access and refresh tokens
        // taken from the zv_token JSON (keys a and r) and for the device id.
        QVERIFY(berkas.open(QIODevice::ReadOnly));
        const QByteArray isi = berkas.readAll();
        QVERIFY(!isi.contains("kasir123"));
        // kunci->isi is what the secure-store double holds, so the tokens read from it are exactly
        // those that must not appear in the preference file.
        const Json pasangan = Json::parse(kunci->isi.value(QStringLiteral("zv_token")).toStdString());
        QVERIFY(!isi.contains(QByteArray::fromStdString(pasangan.at("a").get<std::string>())));
        QVERIFY(!isi.contains(QByteArray::fromStdString(pasangan.at("r").get<std::string>())));
        QVERIFY(!isi.contains(kunci->isi.value(QStringLiteral("zv_device_uid")).toUtf8()));

        layanan::selesaiMasuk(u);
        QCOMPARE(aktif.count(), 1);
        QCOMPARE(layanan::penggunaAktif()()->nama, QStringLiteral("Rina Lestari"));
    }

    // What the sample accounts offer a newcomer, read the way the app reads them.
    void akunSampel_data()
    {
        QTest::addColumn<QString>("identitas");
        QTest::addColumn<bool>("pemilik");
        QTest::addColumn<bool>("wajibBuka");
        QTest::addColumn<bool>("sesiKas");
        QTest::addColumn<QString>("jam");
        // The owner has no shift, so the expected hours are empty; cashier hours use the jam()
        // form start–end.
        QTest::newRow("owner") << "pemilik" << true << false << false << "";
        QTest::newRow("cashier to open") << "kasir" << false << true << false << "08:00–16:00";
        QTest::newRow("cashier running") << "081200000003" << false << true << true << "13:00–21:00";
    }
    void akunSampel()
    {
        QFETCH(QString, identitas);
        QFETCH(bool, pemilik);
        QFETCH(bool, wajibBuka);
        QFETCH(bool, sesiKas);
        QFETCH(QString, jam);
        // Only the owner account uses pemilik123; both cashier accounts use kasir123.
        const QString sandi = identitas == u"pemilik" ? QStringLiteral("pemilik123") : QStringLiteral("kasir123");
        const PenggunaContoh u = masukSebagai(identitas, sandi);
        QCOMPARE(u.akunPemilik(), pemilik);
        QCOMPARE(u.pemilik, pemilik);
        QCOMPARE(u.wajibBukaShift, wajibBuka);
        QCOMPARE(u.punyaSesiKas, sesiKas);
        QCOMPARE(u.shift ? u.shift->jam() : QString(), jam);
        // Menu::untuk gives the whole menu only to the owner; a cashier gets a smaller one.
        QCOMPARE(Menu::untuk(u) == Menu::semua(), pemilik);
        // The profile of a later restore is the same user.
        pulihkan();
        QCOMPARE(layanan::penggunaAktif()(), std::optional<PenggunaContoh>(u));
    }

    void masukGagalTakMenyimpan()
    {
        try {
            // A wrong password gives 401, pesanGalat passes the service's message through
            // unchanged, and nothing is stored: no pair, no zr_ingat, no saved account.
            masukSebagai(QStringLiteral("kasir"), QStringLiteral("salah"));
            QFAIL("login with a wrong password succeeded");
        } catch (const ApiException& e) {
            QCOMPARE(e.status, 401);
            QCOMPARE(layanan::pesanGalat(e), e.message);
        }
        QVERIFY(!adaPasangan());
        QVERIFY(!Preferensi::instance().ada(QStringLiteral("zr_ingat")));
        QVERIFY(akun_tersimpan::muatAkunTersimpan().isEmpty());
    }

    // The next start after a login without remember-me logs out.
    void tanpaIngatKeluarSaatMulai()
    {
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"), false);
        QVERIFY(adaPasangan());
        // The log is cleared so the counts only cover the restore: with remember-me off it sends
        // one logout, never asks /me, drops the pair and shows no fault.
        server->bersihkanLog();
        pulihkan();
        QCOMPARE(server->hitung("POST", "/auth/logout"), 1);
        QCOMPARE(server->hitung("GET", "/me"), 0);
        QVERIFY(!adaPasangan());
        QVERIFY(!layanan::penggunaAktif()());
        QVERIFY(!layanan::gangguanPulihSesi()());
    }

    void ingatTakAdaSesiDipulihkan_data()
    {
        QTest::addColumn<bool>("hapusIngat");
        // An absent zr_ingat and a true one both count as remembered, so both rows restore the
        // session.
        QTest::newRow("absent") << true;
        QTest::newRow("true") << false;
    }
    void ingatTakAdaSesiDipulihkan()
    {
        QFETCH(bool, hapusIngat);
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"), true);
        if (hapusIngat)
            Preferensi::instance().hapus(QStringLiteral("zr_ingat"));
        // The shop name is reset so the restore is shown to reload it, with exactly one GET /shop
        // and no logout.
        layanan::namaTokoAktif().atur(QStringLiteral("OVRA POS"));
        server->bersihkanLog();
        pulihkan();
        QVERIFY(layanan::penggunaAktif()());
        QCOMPARE(layanan::penggunaAktif()()->username, QStringLiteral("kasir"));
        QCOMPARE(layanan::namaTokoAktif()(), QStringLiteral("Bengkel Maju Jaya Motor"));
        QCOMPARE(server->hitung("POST", "/auth/logout"), 0);
        QCOMPARE(server->hitung("GET", "/shop"), 1);
    }

    void pulihGagal_data()
    {
        QTest::addColumn<int>("status");  // 0: nothing listens any more
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("gangguan");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<bool>("pasanganTetap");
        // Unreachable and 5xx keep the pair and show the fixed fault message for a retry; the
        // session-ending 401 and 403 codes drop the pair and show the service's message on the
        // login screen; a 404 keeps the pair and shows neither.
        QTest::newRow("unreachable") << 0 << "" << pesanTakTerhubung << "" << true;
        QTest::newRow("503") << 503 << "maintenance" << pesanServer << "" << true;
        QTest::newRow("500") << 500 << "server_error" << pesanServer << "" << true;
        QTest::newRow("401 token_invalid") << 401 << "token_invalid" << ""
                                           << "Sesi Anda sudah berakhir. Silakan masuk kembali." << false;
        QTest::newRow("403 tenant_blocked") << 403 << "tenant_blocked" << ""
                                            << "Langganan bengkel ini sedang diblokir." << false;
        QTest::newRow("404") << 404 << "not_found" << "" << "" << true;
    }
    void pulihGagal()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(QString, gangguan);
        QFETCH(QString, pesan);
        QFETCH(bool, pasanganTetap);
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        // A stale fault is set first; every row expects it replaced by its own message or cleared.
        layanan::gangguanPulihSesi().atur(QStringLiteral("sisa percobaan lalu"));
        // Rows with no expected message still send a non-empty service message, to show that such
        // text never reaches pesanSesi.
        const QString pesanLayanan = pesan.isEmpty() ? QStringLiteral("Terjadi gangguan.") : pesan;
        if (status == 0)
            server.reset();
        else
            server->skrip("GET", "/me", fake::Balasan::galat(status, code, pesanLayanan));
        pulihkan();
        // The deletion after a session-ending answer is not waited for.
        QTRY_COMPARE(adaPasangan(), pasanganTetap);
        QVERIFY(!layanan::penggunaAktif()());
        QCOMPARE(layanan::gangguanPulihSesi()().value_or(QString()), gangguan);
        QCOMPARE(layanan::pesanSesi()().value_or(QString()), pesan);
    }

    // Retrying after a fault clears it and ends in the shell.
    void cobaLagiSetelahGangguan()
    {
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        // The 502 shows pesanServer, not the service's Bad gateway; a second pulihkanSesi then
        // succeeds, clears the fault and sets the active user.
        server->skrip("GET", "/me", fake::Balasan::galat(502, QStringLiteral("bad_gateway"), QStringLiteral("Bad gateway")));
        pulihkan();
        QCOMPARE(layanan::gangguanPulihSesi()(), std::optional<QString>(pesanServer));
        uji::tunggu(layanan::pulihkanSesi());
        QVERIFY(!layanan::gangguanPulihSesi()());
        QVERIFY(layanan::penggunaAktif()());
    }

    // A profile the app cannot read shows the fault screen instead of
    // breaking start-up; the pair stays for the retry.
    void profilTakTerbacaSaatPulih()
    {
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        // A /me body without the fields the profile reader needs gives the generic message, and
        // the pair is kept for the retry.
        server->skrip("GET", "/me", fake::Balasan::data(Json{{"employee", "Rina"}}));
        pulihkan();
        QVERIFY(!layanan::penggunaAktif()());
        QCOMPARE(layanan::gangguanPulihSesi()(), std::optional<QString>(QStringLiteral("Terjadi kesalahan. Coba lagi.")));
        QVERIFY(adaPasangan());
    }

    void kunciTakTerjangkauSaatPulih()
    {
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        // terputus makes the secure-store double unreachable, so the restore fails with
        // PenyimpananAmanGagal::pesanUmum instead of a network message.
        kunci->terputus = true;
        pulihkan();
        QVERIFY(!layanan::penggunaAktif()());
        QCOMPARE(layanan::gangguanPulihSesi()(), std::optional<QString>(PenyimpananAmanGagal::pesanUmum()));
    }

    void profilTakTerbacaSaatMasuk()
    {
        // The login reply issues tokens but its user has only a role, so masukSebagai throws and
        // neither the pair nor a saved account is kept.
        fake::Balasan b = fake::Balasan::data(Json{{"access_token", "ak_x"}, {"expires_in", 3600},
            {"refresh_token", "rf_x"}, {"user", {{"role", "Kasir"}}}});
        server->skrip("POST", "/auth/login", b);
        QVERIFY_THROWS_EXCEPTION(std::exception, masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        QVERIFY(!adaPasangan());
        QVERIFY(akun_tersimpan::muatAkunTersimpan().isEmpty());
    }

    void tokoGagalSaatMasuk_data()
    {
        QTest::addColumn<QString>("tersimpan");
        QTest::addColumn<QString>("harapan");
        // When /shop fails at login the name falls back to the stored zr_nama_toko, or to OVRA POS
        // if none was ever stored; the category is cleared either way.
        QTest::newRow("stored name") << "Bengkel Sumber Rejeki" << "Bengkel Sumber Rejeki";
        QTest::newRow("never stored") << "" << "OVRA POS";
    }
    void tokoGagalSaatMasuk()
    {
        QFETCH(QString, tersimpan);
        QFETCH(QString, harapan);
        if (!tersimpan.isEmpty())
            Preferensi::instance().simpanTeks(QStringLiteral("zr_nama_toko"), tersimpan);
        server->skrip("GET", "/shop", fake::Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Galat server")));
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        QCOMPARE(layanan::namaTokoAktif()(), harapan);
        QVERIFY(!layanan::kategoriBengkelAktif()());
    }

    void namaTokoKosongTakMengubah()
    {
        Preferensi::instance().simpanTeks(QStringLiteral("zr_nama_toko"), QStringLiteral("Bengkel Sumber Rejeki"));
        layanan::namaTokoAktif().atur(QStringLiteral("Bengkel Sumber Rejeki"));
        // A name of spaces only changes neither the active nor the stored name, while the category
        // from the same reply is still taken.
        server->skrip("GET", "/shop", fake::Balasan::data(Json{{"name", "   "}, {"workshop_category", "mobil"}}));
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        QCOMPARE(layanan::namaTokoAktif()(), QStringLiteral("Bengkel Sumber Rejeki"));
        QCOMPARE(Preferensi::instance().teks(QStringLiteral("zr_nama_toko")), std::optional<QString>(QStringLiteral("Bengkel Sumber Rejeki")));
        QCOMPARE(layanan::kategoriBengkelAktif()(), std::optional<QString>(QStringLiteral("mobil")));
    }

    void keluarMenghapus_data()
    {
        QTest::addColumn<bool>("putus");
        QTest::newRow("service answers") << false;
        QTest::newRow("service unreachable") << true;
    }
    void keluarMenghapus()
    {
        QFETCH(bool, putus);
        layanan::selesaiMasuk(masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        layanan::pesanSesi().atur(QStringLiteral("lama"));
        // The logout request is sent in both rows; when it cannot reach the service the pair, the
        // user and the session message are still cleared locally.
        if (putus)
            putuskan("POST", "/auth/logout");
        uji::tunggu(layanan::keluar());
        QVERIFY(server->hitung("POST", "/auth/logout") >= 1);
        QVERIFY(!adaPasangan());
        QVERIFY(!layanan::penggunaAktif()());
        QVERIFY(!layanan::pesanSesi()());
    }

    // Any request answered with a session-ending code logs the user out with
    // the message for the login screen.
    void sesiBerakhirSaatAktif_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<bool>("pasanganTetap");
        QTest::newRow("blocked") << 403 << "tenant_blocked" << "Langganan bengkel ini sedang diblokir." << false;
        QTest::newRow("revoked") << 401 << "device_revoked" << "Perangkat ini sudah dicabut aksesnya." << false;
        // The 426 row keeps the pair, and its login-screen message is the app's own text, not the
        // service's Harap perbarui.
        QTest::newRow("update") << 426 << "update_required"
                                << "Versi aplikasi ini sudah terlalu lama. Perbarui aplikasi untuk melanjutkan." << true;
    }
    void sesiBerakhirSaatAktif()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(QString, pesan);
        QFETCH(bool, pasanganTetap);
        layanan::selesaiMasuk(masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        // Any request can end the session; here the profit-signal request does, sinyalUntung gives
        // nullopt and the user is logged out with the row's message.
        server->skrip("GET", "/settings/theme-profit-signal",
            fake::Balasan::galat(status, code, status == 426 ? QStringLiteral("Harap perbarui.") : pesan));
        QCOMPARE(uji::tunggu(layanan::sinyalUntung()), std::nullopt);
        QVERIFY(!layanan::penggunaAktif()());
        QCOMPARE(layanan::pesanSesi()(), std::optional<QString>(pesan));
        QTRY_COMPARE(adaPasangan(), pasanganTetap);
    }

    void sinyalUntung()
    {
        QCOMPARE(uji::tunggu(layanan::sinyalUntung()), std::nullopt);  // no session yet
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        QCOMPARE(uji::tunggu(layanan::sinyalUntung()), std::optional<bool>(true));
        // Changing the sample session data flips the answer to false; a scripted text true is read
        // as false rather than as a fault, and only a lost connection gives nullopt.
        sampel->bagian<fake::DataSesi>().untung = false;
        QCOMPARE(uji::tunggu(layanan::sinyalUntung()), std::optional<bool>(false));
        server->skrip("GET", "/settings/theme-profit-signal", fake::Balasan::data(Json{{"is_profit", "true"}}));
        QCOMPARE(uji::tunggu(layanan::sinyalUntung()), std::optional<bool>(false));
        putuskan("GET", "/settings/theme-profit-signal");
        QCOMPARE(uji::tunggu(layanan::sinyalUntung()), std::nullopt);
    }

    void shiftTerakhir_data()
    {
        QTest::addColumn<QString>("data");  // "" leaves the sample's own reply
        QTest::addColumn<qint64>("kas");    // -1: none
        QTest::addColumn<QString>("tutup");
        // closing_cash is in whole units; closed_at 09:10Z shows as 16:10 in the test's time zone,
        // the same as the sample row.
        QTest::newRow("sample") << "" << qint64(2148000) << "2026-03-02 16:10";
        QTest::newRow("empty rows") << R"({"rows":[]})" << qint64(-1) << "";
        QTest::newRow("no rows") << R"({})" << qint64(-1) << "";
        QTest::newRow("no closing cash") << R"({"rows":[{"id":4,"closed_at":"2026-03-02T09:10:00Z"}]})" << qint64(-1) << "";
        QTest::newRow("closing cash null") << R"({"rows":[{"closing_cash":null}]})" << qint64(-1) << "";
        // 150000.5 rounds half up to 150001, and the fractional-second timestamp still parses.
        QTest::newRow("half rounds up") << R"({"rows":[{"closing_cash":150000.5,"closed_at":"2026-03-02T09:10:00.000000Z"}]})"
                                        << qint64(150001) << "2026-03-02 16:10";
        // An unreadable time keeps the amount with no closing time, a text amount such as 75000.00
        // is parsed, and a reply that is not an object gives no shift.
        QTest::newRow("unreadable time") << R"({"rows":[{"closing_cash":98000,"closed_at":"kemarin"}]})" << qint64(98000) << "";
        QTest::newRow("amount as text") << R"({"rows":[{"closing_cash":"75000.00"}]})" << qint64(75000) << "";
        QTest::newRow("not an object") << R"([1,2])" << qint64(-1) << "";
    }
    void shiftTerakhir()
    {
        QFETCH(QString, data);
        QFETCH(qint64, kas);
        QFETCH(QString, tutup);
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        if (!data.isEmpty())
            server->skrip("GET", "/cash-sessions?page=1", fake::Balasan::data(Json::parse(data.toStdString())));
        const auto s = uji::tunggu(layanan::shiftTerakhir());
        QCOMPARE(s.has_value(), kas >= 0);
        if (!s)
            return;
        QCOMPARE(s->kasPenutupan, kas);
        QCOMPARE(s->waktuTutup ? s->waktuTutup->toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString(), tutup);
    }

    void shiftTerakhirGagalTanpaLempar()
    {
        masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        // Both an error answer and a lost connection give nullopt instead of throwing.
        server->skrip("GET", "/cash-sessions?page=1", fake::Balasan::galat(500, QStringLiteral("x"), QStringLiteral("x")));
        QCOMPARE(uji::tunggu(layanan::shiftTerakhir()), std::nullopt);
        putuskan("GET", "/cash-sessions?page=1");
        QCOMPARE(uji::tunggu(layanan::shiftTerakhir()), std::nullopt);
    }

    void bukaShiftKas()
    {
        const PenggunaContoh u = masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        QVERIFY(u.wajibBukaShift && !u.punyaSesiKas);
        // The body is compared byte for byte: the amount goes out as a plain integer under
        // opening_cash.
        uji::tunggu(layanan::bukaShiftKas(250000));
        const auto log = server->log();
        const auto it = std::find_if(log.begin(), log.end(), [](const fake::Permintaan& p) { return p.jalur == "/cash-sessions/open"; });
        QVERIFY(it != log.end());
        QCOMPARE(it->badan, QByteArray(R"({"opening_cash":250000})"));
        // The next restore sees the running session.
        pulihkan();
        QVERIFY(layanan::penggunaAktif()()->punyaSesiKas);
        // A second open against the running session fails with 409; the user stays active because
        // 409 does not end the session.
        try {
            uji::tunggu(layanan::bukaShiftKas(100000));
            QFAIL("a second cash session was opened");
        } catch (const ApiException& e) {
            QCOMPARE(e.status, 409);
            QVERIFY(layanan::penggunaAktif()());  // not a session-ending answer
        }
    }

    void serverTerjangkau()
    {
        QVERIFY(uji::tunggu(layanan::serverTerjangkau()));
        // Any HTTP answer, even a 404, counts as reachable; only a failed connection counts as
        // not.
        server->skrip("GET", "/app-version", fake::Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Tidak ada.")));
        QVERIFY(uji::tunggu(layanan::serverTerjangkau()));

        // A port on which nothing listens.
        QTcpServer sementara;
        // The port is taken and released at once so nothing listens on it; siapkanLayanan then
        // points the client there with the same secure store.
        QVERIFY(sementara.listen(QHostAddress::LocalHost));
        const quint16 port = sementara.serverPort();
        sementara.close();
        uji::tunggu(layanan::siapkanLayanan(uji::opsiKlien(QStringLiteral("http://127.0.0.1:%1/api/mobile/v1").arg(port)), kunci));
        QVERIFY(!uji::tunggu(layanan::serverTerjangkau()));
    }

    void infoPerangkat()
    {
        auto info = layanan::infoPerangkat();
        // Before login the device info shows OVRA POS and a dash for the branch; after login it
        // shows the shop and the user's branch.
        QCOMPARE(info.namaToko, QStringLiteral("OVRA POS"));
        QCOMPARE(info.namaCabang, QStringLiteral("—"));
        QVERIFY(!info.namaPc.isEmpty());
        QCOMPARE(info.namaPc, layanan::namaPc());
        const PenggunaContoh u = masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        info = layanan::infoPerangkat();
        QCOMPARE(info.namaToko, QStringLiteral("Bengkel Maju Jaya Motor"));
        QCOMPARE(info.namaCabang, u.namaCabang);
    }

    void pesanGalat_data()
    {
        QTest::addColumn<int>("jenis");  // 0 ApiException, 1 other exception
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("harapan");
        QTest::newRow("network") << 0 << 0 << pesanTakTerhubung;
        QTest::newRow("service") << 0 << 409 << "Saldo deposit tidak cukup.";
        QTest::newRow("other") << 1 << 0 << "Terjadi kesalahan. Coba lagi.";
    }
    void pesanGalat()
    {
        QFETCH(int, jenis);
        QFETCH(int, status);
        QFETCH(QString, harapan);
        // The exception is captured as an exception_ptr and then rethrown, so both pesanGalat
        // overloads are checked on the same value: an ApiException with status 0 maps to
        // pesanTakTerhubung whatever its raw text, one with a service status keeps its message,
        // and any other exception gets the generic one.
        std::exception_ptr e;
        try {
            if (jenis == 0)
                throw ApiException(status, QStringLiteral("low_balance"),
                    status == 0 ? QStringLiteral("Tidak bisa terhubung ke server: Connection refused") : harapan);
            throw std::runtime_error("rusak");
        } catch (...) {
            e = std::current_exception();
        }
        QCOMPARE(layanan::pesanGalat(e), harapan);
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            QCOMPARE(layanan::pesanGalat(x), harapan);
        }
    }
};

QTEST_GUILESS_MAIN(TstLayanan)
#include "tst_layanan.moc"
