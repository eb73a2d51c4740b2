/*
 * Tests the theme controller Tema. It covers loading the stored choice from preferences, and
 * choosing a theme, which is stored and bumps versi only when the palette colour changes. It also
 * covers the otomatis choice, whose green-or-red signal is asked only while the fake login value
 * is true: at once on login, then by a one-minute timer. Each test resets Tema and the two
 * preference keys in init, hooks in the login value with pasang, and loads through sinyalPalsu,
 * whose answers come from a queue the test fills.
 */
#include "services/preferensi.h"
#include "theme/tema.h"
#include "uji.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <deque>

namespace {

// Answers queued by the test; each request takes one (none when empty).
std::deque<std::optional<bool>> antrean;
// Counts every signal request, answered or not, so a test can tell whether one was made.
int jumlahPermintaan = 0;

// Passed to Tema::muat as the signal source; an empty answer stands for a failed check.
QCoro::Task<std::optional<bool>> sinyalPalsu()
{
    ++jumlahPermintaan;
    if (antrean.empty())
        co_return std::nullopt;
    const auto v = antrean.front();
    antrean.pop_front();
    co_return v;
}

// The accent the green choice derives to, for comparing against W::aksen.
QColor hijau() { return Palet::dari(pilihan_tema::aksen(PilihanTema::hijau)).aksen; }

} // namespace

class TstTema : public QObject {
    Q_OBJECT
    Nilai<bool>* masuk = nullptr;

    void pasang()
    {
        // The getter reads masuk when it is called, so later atur calls on it are seen.
        Tema::pasangStatusMasuk(masuk, [this] { return masuk->nilai(); });
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        // Tema and the queue are reset, and each test gets a fresh logged-out masuk; the two
        // preference keys are removed so muat starts with nothing stored.
        Tema::aturUlang();
        antrean.clear();
        jumlahPermintaan = 0;
        masuk = new Nilai<bool>(false, this);
        Preferensi::instance().hapus(QStringLiteral("zr_tema"));
        Preferensi::instance().hapus(QStringLiteral("zr_tema_otomatis_hijau"));
    }
    void cleanup()
    {
        // Tema is reset while masuk still exists, since pasang handed masuk to it.
        Tema::aturUlang();
        delete masuk;
        masuk = nullptr;
    }

    void awalnyaMerah()
    {
        QCOMPARE(Tema::aktif().nilai(), Palet::merah());
        QCOMPARE(Tema::pilihan().nilai(), PilihanTema::merah);
        QCOMPARE(W::aksen(), QColor::fromRgba(0xFFD8323A));
        QCOMPARE(W::aksenPucat(), QColor::fromRgba(0xFFFDECED));
    }

    void muat_data()
    {
        // The columns are the stored zr_tema, the stored green flag, the expected choice and the
        // expected accent.
        QTest::addColumn<QVariant>("tersimpan");
        QTest::addColumn<QVariant>("hijauTersimpan");
        QTest::addColumn<int>("pilihan");
        QTest::addColumn<uint>("aksen");
        QTest::newRow("tidak ada") << QVariant() << QVariant() << int(PilihanTema::merah) << 0xFFD8323Au;
        QTest::newRow("biru") << QVariant(QStringLiteral("biru")) << QVariant() << int(PilihanTema::biru) << 0xFF2563EBu;
        // Names are case-sensitive, so Hijau falls back to red, as does a stored number.
        QTest::newRow("nama lain") << QVariant(QStringLiteral("Hijau")) << QVariant() << int(PilihanTema::merah) << 0xFFD8323Au;
        QTest::newRow("bukan teks") << QVariant(7) << QVariant() << int(PilihanTema::merah) << 0xFFD8323Au;
        // With otomatis, the stored flag alone picks green; false or no flag gives red.
        QTest::newRow("otomatis hijau") << QVariant(QStringLiteral("otomatis")) << QVariant(true)
                                        << int(PilihanTema::otomatis) << 0xFF16A34Au;
        QTest::newRow("otomatis merah") << QVariant(QStringLiteral("otomatis")) << QVariant(false)
                                        << int(PilihanTema::otomatis) << 0xFFD8323Au;
        QTest::newRow("otomatis tanpa sinyal") << QVariant(QStringLiteral("otomatis")) << QVariant()
                                               << int(PilihanTema::otomatis) << 0xFFD8323Au;
    }
    void muat()
    {
        QFETCH(QVariant, tersimpan);
        QFETCH(QVariant, hijauTersimpan);
        QFETCH(int, pilihan);
        QFETCH(uint, aksen);
        auto& pref = Preferensi::instance();
        // A string is stored as text, any other valid value as an integer, and an invalid value
        // not at all.
        if (tersimpan.typeId() == QMetaType::QString)
            pref.simpanTeks(QStringLiteral("zr_tema"), tersimpan.toString());
        else if (tersimpan.isValid())
            pref.simpanBulat(QStringLiteral("zr_tema"), tersimpan.toInt());
        if (hijauTersimpan.isValid())
            pref.simpanBenar(QStringLiteral("zr_tema_otomatis_hijau"), hijauTersimpan.toBool());
        pasang();
        uji::tunggu(Tema::muat(&sinyalPalsu));
        QCOMPARE(int(Tema::pilihan().nilai()), pilihan);
        QCOMPARE(Tema::aktif().nilai().aksen.rgba(), aksen);
        // Loading sets the palette without asking for a rebuild, and with
        // nobody logged in no signal is asked.
        QCOMPARE(Tema::versi().nilai(), 0);
        QCOMPARE(jumlahPermintaan, 0);
        QVERIFY(!Tema::pewaktuSinyal());
    }

    void pilihMenyimpanDanMenaikkanVersi()
    {
        pasang();
        uji::tunggu(Tema::muat(&sinyalPalsu));
        // The spies start after muat, so only the choices below are counted.
        QSignalSpy versi(&Tema::versi(), &NilaiDasar::berubah);
        QSignalSpy pilihan(&Tema::pilihan(), &NilaiDasar::berubah);
        uji::tunggu(Tema::pilih(PilihanTema::hijau));
        QCOMPARE(Tema::versi().nilai(), 1);
        QCOMPARE(versi.count(), 1);
        QCOMPARE(pilihan.count(), 1);
        QCOMPARE(W::aksen(), hijau());
        QCOMPARE(W::aksenPucat(), Palet::dari(hijau()).aksenPucat);
        QCOMPARE(Preferensi::instance().teks(QStringLiteral("zr_tema")), QStringLiteral("hijau"));

        // The same choice again: stored again, nothing rebuilt.
        Preferensi::instance().hapus(QStringLiteral("zr_tema"));
        uji::tunggu(Tema::pilih(PilihanTema::hijau));
        QCOMPARE(versi.count(), 1);
        QCOMPARE(Preferensi::instance().teks(QStringLiteral("zr_tema")), QStringLiteral("hijau"));

        uji::tunggu(Tema::pilih(PilihanTema::merah));
        QCOMPARE(Tema::aktif().nilai(), Palet::merah());
        // Going back to red is another colour change, so versi reaches 2.
        QCOMPARE(Tema::versi().nilai(), 2);
    }

    void otomatisYangSamaWarnanyaTidakMembangunUlang()
    {
        pasang();
        uji::tunggu(Tema::muat(&sinyalPalsu));
        uji::tunggu(Tema::pilih(PilihanTema::otomatis));
        // The cached signal is "not green": still red, so no rebuild.
        QCOMPARE(Tema::versi().nilai(), 0);
        QCOMPARE(Preferensi::instance().teks(QStringLiteral("zr_tema")), QStringLiteral("otomatis"));
        // Nobody is logged in, so choosing otomatis asks for no signal.
        QCOMPARE(jumlahPermintaan, 0);
    }

    void sinyalHanyaSaatAdaYangMasuk()
    {
        pasang();
        uji::tunggu(Tema::muat(&sinyalPalsu));
        uji::tunggu(Tema::pilih(PilihanTema::otomatis));
        QVERIFY(!Tema::pewaktuSinyal());

        // Logging in checks at once and then every minute.
        antrean = {true};
        // The request happens within atur itself, since the count is checked straight afterwards.
        masuk->atur(true);
        QCOMPARE(jumlahPermintaan, 1);
        QVERIFY(Tema::pewaktuSinyal());
        // The profit signal is asked once a minute.
        QCOMPARE(Tema::pewaktuSinyal()->interval(), 60 * 1000);
        QVERIFY(Tema::pewaktuSinyal()->isActive());
        QCOMPARE(W::aksen(), hijau());
        QCOMPARE(Tema::versi().nilai(), 1);
        // The green result is stored, and muat reads it when the choice is otomatis.
        QCOMPARE(Preferensi::instance().benar(QStringLiteral("zr_tema_otomatis_hijau")), true);

        // A failed check changes nothing.
        antrean = {std::nullopt};
        uji::tunggu(Tema::periksaSinyal());
        QCOMPARE(W::aksen(), hijau());

        // The timer keeps checking; "no profit" turns red.
        antrean = {false};
        // A 5 ms interval lets the timer fire within the wait. The count so far is 2 (login and
        // the explicit check), so reaching 3 needs a request from the timer.
        Tema::pewaktuSinyal()->setInterval(5);
        QTRY_VERIFY(jumlahPermintaan >= 3);
        QCOMPARE(Tema::aktif().nilai(), Palet::merah());
        QCOMPARE(Tema::versi().nilai(), 2);
        QCOMPARE(Preferensi::instance().benar(QStringLiteral("zr_tema_otomatis_hijau")), false);

        // Logging out stops the timer.
        masuk->atur(false);
        QVERIFY(!Tema::pewaktuSinyal());
        const int sebelum = jumlahPermintaan;
        // 30 ms covers several 5 ms intervals, so a timer still running would have asked again.
        QTest::qWait(30);
        QCOMPARE(jumlahPermintaan, sebelum);
    }

    void pilihanLainMenghentikanSinyal()
    {
        // Logged in before loading, with nothing stored, muat stays red and starts no timer.
        masuk->atur(true);
        pasang();
        uji::tunggu(Tema::muat(&sinyalPalsu));
        QVERIFY(!Tema::pewaktuSinyal());
        uji::tunggu(Tema::pilih(PilihanTema::otomatis));
        // Choosing otomatis while logged in asks at once; the empty queue answers nothing.
        QCOMPARE(jumlahPermintaan, 1);
        QVERIFY(Tema::pewaktuSinyal());
        uji::tunggu(Tema::pilih(PilihanTema::ungu));
        QVERIFY(!Tema::pewaktuSinyal());
        // Leaving otomatis stops the timer with no further request.
        QCOMPARE(jumlahPermintaan, 1);
    }

    void otomatisTersimpanMulaiMemeriksaSaatMuat()
    {
        Preferensi::instance().simpanTeks(QStringLiteral("zr_tema"), QStringLiteral("otomatis"));
        masuk->atur(true);
        // With otomatis stored and someone logged in, loading alone asks for the signal and turns
        // the theme green.
        antrean = {true};
        pasang();
        uji::tunggu(Tema::muat(&sinyalPalsu));
        QCOMPARE(jumlahPermintaan, 1);
        QCOMPARE(W::aksen(), hijau());
        QVERIFY(Tema::pewaktuSinyal());
    }

    void tanpaSumberSinyalTidakBerubah()
    {
        // The login value is hooked in directly, as pasang would do, and then Tema loads with no
        // signal source at all.
        Tema::pasangStatusMasuk(masuk, [this] { return masuk->nilai(); });
        masuk->atur(true);
        uji::tunggu(Tema::muat());
        uji::tunggu(Tema::pilih(PilihanTema::otomatis));
        uji::tunggu(Tema::periksaSinyal());
        // With no source, the check has no answer that could turn the theme green, so it stays
        // red.
        QCOMPARE(Tema::aktif().nilai(), Palet::merah());
    }
};

QTEST_GUILESS_MAIN(TstTema)
#include "tst_tema.moc"
