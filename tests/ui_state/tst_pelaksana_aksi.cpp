// The pages' action runner: one action at a time under a guard that opens
// only after the reload that follows the action.
#include "ui_state/pelaksana_aksi.h"

#include <QCoroSignal>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// A step the test lets finish when it chooses.
class Pintu : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void lepas(bool gagal);
};

// Lets the awaiting steps run on (a signal resumes its awaiter from the
// event loop).
void lepaskan(Pintu& pintu, bool gagal)
{
    Q_EMIT pintu.lepas(gagal);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QCoro::Task<void> tungguPintu(Pintu* pintu, QStringList* jejak, QString nama)
{
    *jejak << nama;
    const bool gagal = co_await qCoro(pintu, &Pintu::lepas);
    if (gagal)
        throw std::runtime_error("ditolak");
    *jejak << nama + QStringLiteral(" selesai");
}

// A question the test answers yes when it chooses.
QCoro::Task<bool> tanyaPintu(Pintu* pintu)
{
    co_await qCoro(pintu, &Pintu::lepas);
    co_return true;
}

} // namespace

class TstPelaksanaAksi : public QObject {
    Q_OBJECT

    Pintu kirim, muat, sesudah;
    QStringList jejak;

    PelaksanaAksi::Langkah langkah(const QString& nama)
    {
        return {.kirim = [this, nama] { return tungguPintu(&kirim, &jejak, nama); },
            .hasil = [this](std::exception_ptr gagal) { jejak << (gagal ? QStringLiteral("galat") : QStringLiteral("ok")); },
            .sesudah = [this] { return tungguPintu(&sesudah, &jejak, QStringLiteral("sesudah")); }};
    }
    PelaksanaAksi::Opsi opsi(bool muatSaatGagal)
    {
        return {.muatUlang = [this] { return tungguPintu(&muat, &jejak, QStringLiteral("muat")); },
            .muatUlangSaatGagal = muatSaatGagal, .ingatan = nullptr};
    }

private Q_SLOTS:
    void init() { jejak.clear(); }

    // While an action runs (its request, the reload after it, the steps
    // after that) every other start is refused and sends nothing; the guard
    // opens only at the end, and says so twice in all.
    void satuSatuSampaiMuatUlang_data()
    {
        QTest::addColumn<bool>("gagal");
        QTest::addColumn<bool>("muatSaatGagal");
        QTest::addColumn<QStringList>("urutan");
        QTest::newRow("berhasil") << false << false
                                  << QStringList{"A", "A selesai", "ok", "muat", "muat selesai", "sesudah",
                                         "sesudah selesai"};
        QTest::newRow("gagal") << true << false << QStringList{"A", "galat"};
        QTest::newRow("gagal, papan memuat ulang") << true << true
                                                   << QStringList{"A", "galat", "muat", "muat selesai"};
    }
    void satuSatuSampaiMuatUlang()
    {
        QFETCH(bool, gagal);
        QFETCH(bool, muatSaatGagal);
        QFETCH(QStringList, urutan);
        PelaksanaAksi p(opsi(muatSaatGagal));
        QSignalSpy sibuk(&p, &PelaksanaAksi::sibukBerubah);
        std::optional<bool> hasil;
        const auto jalan = [&]() -> QCoro::Task<void> { hasil = co_await p.jalankan(langkah(QStringLiteral("A"))); };
        auto tugas = jalan();
        QVERIFY(p.sibuk());
        QCOMPARE(sibuk.size(), 1);
        // A second start while the first still runs.
        const auto coba = [&] {
            if (!p.sibuk())
                return;
            auto kedua = p.jalankan(langkah(QStringLiteral("B")));
            QVERIFY(kedua.isReady());
            QVERIFY(!QCoro::waitFor(std::move(kedua)));
        };
        coba();
        lepaskan(kirim, gagal);
        coba();
        lepaskan(muat, false);
        coba();
        lepaskan(sesudah, false);
        QVERIFY(hasil.has_value());
        QCOMPARE(*hasil, !gagal);
        QVERIFY(!p.sibuk());
        QCOMPARE(sibuk.size(), 2);
        QCOMPARE(jejak, urutan);
        // Open again: the next action runs.
        jejak.clear();
        auto lagi = p.jalankan(langkah(QStringLiteral("C")));
        QCOMPARE(jejak, QStringList{"C"});
        lepaskan(kirim, true);
        lepaskan(muat, false);
        QVERIFY(lagi.isReady());
    }

    // A reload that fails still opens the guard.
    void muatUlangGagalTetapMembuka()
    {
        PelaksanaAksi p(opsi(false));
        auto tugas = p.jalankan(langkah(QStringLiteral("A")));
        lepaskan(kirim, false);
        lepaskan(muat, true);
        QVERIFY(p.sibuk()); // the steps after the reload still run
        lepaskan(sesudah, false);
        QVERIFY(tugas.isReady());
        QVERIFY(!p.sibuk());
    }

    // A runner destroyed while its request is out runs nothing after it.
    void dihapusSaatBerjalan()
    {
        auto p = std::make_unique<PelaksanaAksi>(opsi(true));
        auto tugas = p->jalankan(langkah(QStringLiteral("A")));
        p.reset();
        lepaskan(kirim, false);
        QVERIFY(tugas.isReady());
        QCOMPARE(jejak, (QStringList{"A", "A selesai"}));
    }

    // A runner destroyed while its question before a resend is open (its
    // page closed): the answer that comes after touches nothing of it,
    // sends nothing, and the lost write stays.
    void dihapusSaatBertanya()
    {
        Pintu tanya;
        IngatanTakPasti ingatan;
        IngatanTakPasti::Catatan c;
        c.jenis = QStringLiteral("uji");
        c.kiriman = QStringLiteral("Kiriman A");
        c.kunci = {KunciRekaman::kode(QStringLiteral("A-1"))};
        ingatan.catat(c);
        PelaksanaAksi::Opsi o = opsi(false);
        o.tanya = [&tanya](QString, QString, QString) { return tanyaPintu(&tanya); };
        o.ingatan = &ingatan;
        auto p = std::make_unique<PelaksanaAksi>(o);
        PelaksanaAksi::Langkah l = langkah(QStringLiteral("A"));
        l.tanpaId = PelaksanaAksi::TanpaId{.kiriman = c.kiriman, .jenis = c.jenis, .kunci = c.kunci};
        auto tugas = p->jalankan(std::move(l));
        QVERIFY(!tugas.isReady());
        p.reset();
        lepaskan(tanya, false);
        QVERIFY(tugas.isReady());
        QVERIFY(jejak.isEmpty());
        QCOMPARE(ingatan.semua().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstPelaksanaAksi)
#include "tst_pelaksana_aksi.moc"
