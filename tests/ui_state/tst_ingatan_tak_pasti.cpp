// A lost write is kept by the session, under the records as the user knows
// them: another runner (a new form, another page) asks before a write on
// the same record, also when the sender is gone; the question names the
// record as the screen does and describes it by its state after the drop;
// a bound list tells the runner of the user's own picks and keeps the
// touched record selected.
#include "services/api_klien.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/pelaksana_aksi.h"

#include <QTest>

#include <memory>

namespace {

QCoro::Task<void> kirimSekaliIngat(int* hitung, bool hilang)
{
    ++*hitung;
    if (!hilang)
        co_return;
    ApiException e(0, QStringLiteral("tak_pasti"),
                   QStringLiteral("Koneksi terputus sebelum server menjawab."));
    e.takPasti = true;
    e.terkirim = true;
    throw e;
}

QCoro::Task<bool> jawabIngat(QStringList* tanya, QString judul, QString pesan, bool ya)
{
    *tanya << judul + QStringLiteral(": ") + pesan;
    co_return ya;
}

struct BarisWo {
    qint64 id = 0;
    QString kode;
};

} // namespace

class TstIngatanTakPasti : public QObject {
    Q_OBJECT

    QStringList tanya;
    int hitung = 0;
    bool jawabYa = false;

    PelaksanaAksi::Opsi opsi()
    {
        return {.tanya = [this](QString judul, QString pesan, QString) {
            return jawabIngat(&tanya, judul, pesan, jawabYa);
        }};
    }
    PelaksanaAksi::Langkah langkah(bool hilang, PelaksanaAksi::TanpaId t)
    {
        return {.kirim = [this, hilang] { return kirimSekaliIngat(&hitung, hilang); },
                .tanpaId = std::move(t)};
    }

private Q_SLOTS:
    void init()
    {
        tanya.clear();
        hitung = 0;
        jawabYa = false;
    }

    // The first intake form is gone; a new one for the same plate, or a
    // work order from the booking, asks before its save; one for another
    // plate does not. A completed write on the record settles it.
    void sesiMengingatRekaman()
    {
        QObject sesi;
        new IngatanTakPasti(&sesi);
        {
            QObject form;
            form.setParent(&sesi);
            auto* p = new PelaksanaAksi(opsi(), &form);
            QCoro::waitFor(p->jalankan(langkah(true,
                                               {.kiriman = QStringLiteral("WO baru B 9001 SNM"),
                                                .rekaman = QStringLiteral("B 9001 SNM"),
                                                .juga = {QStringLiteral("BK-2612-0006")}})));
        }
        QCOMPARE(hitung, 1);
        QObject formBaru(&sesi);
        auto* p = new PelaksanaAksi(opsi(), &formBaru);
        QVERIFY(p->adaTakPasti(QStringLiteral("BK-2612-0006")));
        QVERIFY(!QCoro::waitFor(p->jalankan(langkah(
            false,
            {.kiriman = QStringLiteral("WO baru B 9001 SNM"), .rekaman = QStringLiteral("B 9001 SNM")}))));
        QCOMPARE(tanya.size(), 1);
        QVERIFY2(tanya.first().startsWith(QStringLiteral("Kirim ulang?")), qPrintable(tanya.first()));
        // The booking's own write names the booking.
        QVERIFY(
            !QCoro::waitFor(p->jalankan(langkah(false,
                                                {.kiriman = QStringLiteral("Booking BK-2612-0006 selesai"),
                                                 .rekaman = QStringLiteral("BK-2612-0006")}))));
        QCOMPARE(tanya.size(), 2);
        QVERIFY2(tanya.last().startsWith(QStringLiteral("Periksa dulu")), qPrintable(tanya.last()));
        QVERIFY(QCoro::waitFor(p->jalankan(langkah(
            false,
            {.kiriman = QStringLiteral("WO baru B 1234 XY"), .rekaman = QStringLiteral("B 1234 XY")}))));
        QCOMPARE(tanya.size(), 2);
        QCOMPARE(hitung, 2);
        jawabYa = true;
        QVERIFY(QCoro::waitFor(p->jalankan(langkah(
            false,
            {.kiriman = QStringLiteral("WO baru B 9001 SNM"), .rekaman = QStringLiteral("B 9001 SNM")}))));
        QVERIFY(!p->adaTakPasti(QStringLiteral("BK-2612-0006")));
        QVERIFY(QCoro::waitFor(p->jalankan(langkah(
            false,
            {.kiriman = QStringLiteral("WO baru B 9001 SNM"), .rekaman = QStringLiteral("B 9001 SNM")}))));
        QCOMPARE(tanya.size(), 3);
    }

    // The question names records as the screen does and describes the lost
    // one by its state after the drop, not by what the screen shows later.
    void pertanyaanDenganNamaDanKeadaanSendiri()
    {
        QString tampil = QStringLiteral("LAMPU-H4");
        int stok = 5;
        PelaksanaAksi p(opsi());
        const auto keadaan = [&] { return QStringLiteral("Stok %1 sekarang %2.").arg(tampil).arg(stok); };
        QCoro::waitFor(p.jalankan(langkah(true,
                                          {.kiriman = QStringLiteral("Penyesuaian stok LAMPU-H4 (Masuk 5)"),
                                           .rekaman = QStringLiteral("part:LAMPU-H4"),
                                           .nama = QStringLiteral("LAMPU-H4"),
                                           .keadaan = keadaan})));
        // The screen moves on to another part.
        tampil = QStringLiteral("KABEL-BUSI-U");
        stok = 0;
        QVERIFY(!QCoro::waitFor(
            p.jalankan(langkah(false,
                               {.kiriman = QStringLiteral("Penyesuaian stok KABEL-BUSI-U (Masuk 1)"),
                                .rekaman = QStringLiteral("part:KABEL-BUSI-U"),
                                .nama = QStringLiteral("KABEL-BUSI-U"),
                                .keadaan = keadaan}))));
        QCOMPARE(tanya.size(), 1);
        const QString q = tanya.first();
        QVERIFY2(!q.contains(QStringLiteral("part:")), qPrintable(q));
        QVERIFY2(q.contains(QStringLiteral("Stok LAMPU-H4 sekarang 5.")), qPrintable(q));
        QVERIFY2(!q.contains(QStringLiteral("sekarang 0")), qPrintable(q));
        QVERIFY2(q.contains(QStringLiteral("untuk KABEL-BUSI-U, bukan LAMPU-H4")), qPrintable(q));
    }

    // The same words on another record are another write: not "Kirim
    // ulang?", and its success settles nothing of the lost one.
    void kataSamaRekamanLain()
    {
        QObject sesi;
        new IngatanTakPasti(&sesi);
        auto* p = new PelaksanaAksi(opsi(), &sesi);
        const QString kata = QStringLiteral("Nonaktifkan Busi Standar");
        QCoro::waitFor(
            p->jalankan(langkah(true, {.kiriman = kata, .rekaman = QStringLiteral("part:BUSI-A")})));
        jawabYa = true;
        QVERIFY(QCoro::waitFor(
            p->jalankan(langkah(false, {.kiriman = kata, .rekaman = QStringLiteral("part:BUSI-B")}))));
        QCOMPARE(tanya.size(), 1);
        QVERIFY2(tanya.first().startsWith(QStringLiteral("Periksa dulu")), qPrintable(tanya.first()));
        QVERIFY(p->adaTakPasti(QStringLiteral("part:BUSI-A")));
        QVERIFY(QCoro::waitFor(
            p->jalankan(langkah(false, {.kiriman = kata, .rekaman = QStringLiteral("part:BUSI-A")}))));
        QCOMPARE(tanya.size(), 2);
        QVERIFY2(tanya.last().startsWith(QStringLiteral("Kirim ulang?")), qPrintable(tanya.last()));
    }

    // A pick by the user in a bound list releases the guard for the record
    // picked; a selection the program makes (a reload) does not. The
    // record the drop touched stays selected through the reload.
    void pilihanPenggunaDanSemat_data()
    {
        QTest::addColumn<bool>("olehPengguna");
        QTest::newRow("picked by the user") << true;
        QTest::newRow("selected by a reload") << false;
    }
    void pilihanPenggunaDanSemat()
    {
        QFETCH(bool, olehPengguna);
        QObject halaman;
        auto* daftar = new DaftarBaris<BarisWo>({}, &halaman);
        auto* p = new PelaksanaAksi(opsi(), &halaman);
        daftar->isi({{1, QStringLiteral("WO-1")}, {2, QStringLiteral("WO-2")}}, 2);
        daftar->pilih(1);
        QCoro::waitFor(p->jalankan(langkah(
            true, {.kiriman = QStringLiteral("WO-1 ke Selesai"), .rekaman = QStringLiteral("WO-1")})));
        // Pinned: a reload without it keeps it selected.
        QCOMPARE(daftar->idTersemat(), std::optional<qint64>(1));
        daftar->isi({{2, QStringLiteral("WO-2")}}, 1);
        QCOMPARE(daftar->idTerpilih(), std::optional<qint64>(1));
        if (olehPengguna) {
            const DaftarBerhalaman::OlehPengguna pengguna;
            daftar->pilih(2);
        } else {
            daftar->pilih(2);
        }
        const bool terkirim = QCoro::waitFor(p->jalankan(langkah(
            false, {.kiriman = QStringLiteral("WO-2 ke Selesai"), .rekaman = QStringLiteral("WO-2")})));
        QCOMPARE(terkirim, olehPengguna);
        QCOMPARE(tanya.size(), olehPengguna ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TstIngatanTakPasti)
#include "tst_ingatan_tak_pasti.moc"
