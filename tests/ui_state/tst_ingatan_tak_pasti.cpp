// The memory of writes whose answer was lost: a write asks only where the
// lost one could be the same record, a lost write is settled only by what
// is known of that write, the memory belongs to the user and branch and is
// kept in the data folder (also past the runner that sent it), and the
// question names what was lost, the record found and its state, once each.
#include "services/api_klien.h"
#include "ui_state/berkas_tak_pasti.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/tanya_tak_pasti.h"

#include "tak_pasti_uji.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QCoro::Task<void> kirimSekaliIngat(int* hitung, bool hilang)
{
    ++*hitung;
    if (hilang)
        throw uji::tak_pasti::jawabanHilang();
    co_return;
}

// The orders of the supplier: none before the send, PO-2612-0008 after.
QCoro::Task<temuan_baru::Halaman<temuan_baru::Calon>> poSesudahKirim(std::shared_ptr<int> dicari)
{
    if ((*dicari)++ == 0)
        co_return temuan_baru::Halaman<temuan_baru::Calon>{};
    co_return temuan_baru::Halaman<temuan_baru::Calon>{
        {{8, {KunciRekaman::kode(QStringLiteral("PO-2612-0008")), QStringLiteral("PO-2612-0008")}}}, 1};
}

temuan_baru::Cari cariPoSesudahKirim()
{
    return temuan_baru::semuaHalaman<temuan_baru::Calon>(
        [n = std::make_shared<int>(0)](int) { return poSesudahKirim(n); },
        [](const temuan_baru::Calon& c) { return std::optional(c); });
}

struct BarisWo {
    qint64 id = 0;
    QString kode;
};

using KR = KunciRekaman;

// The writes the tables name.
PelaksanaAksi::TanpaId woBaruIngat(const QString& plat, const QString& booking = {})
{
    PelaksanaAksi::TanpaId t{.kiriman = QStringLiteral("WO baru ") + plat,
                             .jenis = QStringLiteral("wo-baru"),
                             .baru = true,
                             .kunci = {KR::plat(plat)}};
    if (!booking.isEmpty())
        t.kunci << KR::kode(booking);
    return t;
}
PelaksanaAksi::TanpaId estimasiBaruIngat(const QString& plat)
{
    return {.kiriman = QStringLiteral("Estimasi baru ") + plat,
            .jenis = QStringLiteral("estimasi-baru"),
            .baru = true,
            .kunci = {KR::plat(plat)}};
}
PelaksanaAksi::TanpaId bookingBaruIngat(const QString& plat)
{
    return {.kiriman = QStringLiteral("Booking baru ") + plat,
            .jenis = QStringLiteral("booking-baru"),
            .baru = true,
            .kunci = {KR::plat(plat)}};
}
PelaksanaAksi::TanpaId ubahRekaman(const QString& jenis, const QString& kode, const QString& kata = {})
{
    return {.kiriman = (kata.isEmpty() ? jenis : kata) + u' ' + kode, .jenis = jenis, .kunci = {KR::kode(kode)}};
}
PelaksanaAksi::TanpaId jadikanWoIngat(const QString& estimasi, const QString& plat)
{
    PelaksanaAksi::TanpaId t = ubahRekaman(QStringLiteral("jadikan-wo"), estimasi, QStringLiteral("Jadikan WO"));
    t.jenisBaru = QStringLiteral("wo-baru");
    t.kunciBaru = {KR::plat(plat)};
    return t;
}
PelaksanaAksi::TanpaId partBaruIngat(const QString& nama, quint64 asal)
{
    return {.kiriman = QStringLiteral("Part baru ") + nama,
            .jenis = QStringLiteral("part-baru"),
            .baru = true,
            .kunci = {KR::nama(QStringLiteral("part"), nama)},
            .asal = asal};
}
PelaksanaAksi::TanpaId pelangganBaruIngat(const QString& hp)
{
    return {.kiriman = QStringLiteral("Pelanggan baru ") + hp,
            .jenis = QStringLiteral("pelanggan-baru"),
            .baru = true,
            .kunci = {KR::hp(hp)}};
}
PelaksanaAksi::TanpaId kendaraanBaruIngat(const QString& plat)
{
    return {.kiriman = QStringLiteral("Kendaraan baru ") + plat,
            .jenis = QStringLiteral("kendaraan-baru"),
            .baru = true,
            .kunci = {KR::plat(plat)}};
}

struct DuaIngatan {
    PelaksanaAksi::TanpaId hilang;
    PelaksanaAksi::TanpaId lalu;
};

struct BarisIngatan {
    const char* nama;
    DuaIngatan dua;
    // The question's title; empty: sent with no question.
    QString judul{};
    // Said yes to, and whether the lost write remains after.
    bool ya = false;
    bool tersisa = false;
};

QList<BarisIngatan> tabelBertanyaIngat()
{
    static const quint64 form = IngatanTakPasti::asalBaru();
    static const quint64 formLain = IngatanTakPasti::asalBaru();
    const QString ulang = QStringLiteral("Kirim ulang?");
    const QString periksa = QStringLiteral("Periksa dulu");
    return {
        {"WO baru, plat sama ditulis lain", {woBaruIngat("B 3456 KJT"), woBaruIngat("b3456kjt")}, periksa},
        {"WO baru, plat sama", {woBaruIngat("B 3456 KJT"), woBaruIngat("B 3456 KJT")}, ulang},
        {"WO baru, plat lain", {woBaruIngat("B 3456 KJT"), woBaruIngat("B 1234 XY")}},
        {"WO baru, booking plat sama", {woBaruIngat("B 3456 KJT"), bookingBaruIngat("B 3456 KJT")}},
        {"WO dari booking, jadwal booking", {woBaruIngat("B 9001 SNM", "BK-2612-0004"), ubahRekaman("jadwal-booking", "BK-2612-0004")}},
        {"WO dari booking, WO dari booking sama",
         {woBaruIngat("B 9001 SNM", "BK-2612-0004"), woBaruIngat("B 9001 SNM", "BK-2612-0004")}, ulang},
        {"booking terlambat, booking plat lain", {bookingBaruIngat("B 2121 TND"), bookingBaruIngat("B 3131 RFS")}},
        {"estimasi kedua plat sama", {estimasiBaruIngat("B 3456 KJT"), estimasiBaruIngat("B 3456 KJT")}, ulang},
        {"Jadikan WO hilang, F4 plat sama", {jadikanWoIngat("EST-2411-0010", "B 5678 AB"), woBaruIngat("B 5678 AB")}, periksa},
        {"WO baru hilang, Jadikan WO plat sama", {woBaruIngat("B 5678 AB"), jadikanWoIngat("EST-2411-0010", "B 5678 AB")}, periksa},
        {"part baru, nama dibetulkan di form sama", {partBaruIngat("Busi X", form), partBaruIngat("Busi Y", form)}, periksa},
        {"part baru, form baru nama lain", {partBaruIngat("Busi X", form), partBaruIngat("Busi Y", formLain)}},
        {"perubahan item, tahap WO sama", {ubahRekaman("item", "WO-2412-0035"), ubahRekaman("tahap-wo", "WO-2412-0035")}, periksa},
        {"tahap WO, WO lain jenis lain", {ubahRekaman("tahap-wo", "WO-2412-0035"), ubahRekaman("km-wo", "WO-2412-0036")}},
        {"penerimaan PO, bayar PO lain", {ubahRekaman("po-terima", "PO-2612-0001"), ubahRekaman("po-bayar", "PO-2612-0002")}},
        {"kendaraan baru, pelanggan baru hp lain", {kendaraanBaruIngat("B 7777 ZZ"), pelangganBaruIngat("081399887766")}},
        {"pelanggan baru, hp sama ditulis lain", {pelangganBaruIngat("0812-3456-789"), pelangganBaruIngat("+62 8123456789")},
         periksa},
    };
}

QList<BarisIngatan> tabelSelesaiIngat()
{
    return {
        {"dikirim ulang dan dijawab", {woBaruIngat("B 3456 KJT"), woBaruIngat("B 3456 KJT")}, {}, true, false},
        {"booking plat sama tersimpan", {woBaruIngat("B 3456 KJT"), bookingBaruIngat("B 3456 KJT")}, {}, false, true},
        {"booking dijadwal ulang", {woBaruIngat("B 9001 SNM", "BK-2612-0004"), ubahRekaman("jadwal-booking", "BK-2612-0004")},
         {}, false, true},
        {"Tetap Kirim WO baru plat sama", {woBaruIngat("B 3456 KJT"), woBaruIngat("B 3456 KJT", "BK-1")}, {}, true, false},
        {"Tetap Kirim estimasi plat sama", {woBaruIngat("B 3456 KJT"), estimasiBaruIngat("B 3456 KJT")}, {}, true, true},
        {"perubahan lain pada rekaman sama", {ubahRekaman("item", "WO-2412-0035"), ubahRekaman("tahap-wo", "WO-2412-0035")}, {},
         true, false},
        {"perubahan pada rekaman lain", {ubahRekaman("tahap-wo", "WO-2412-0035"), ubahRekaman("tahap-wo", "WO-2412-0036")}, {},
         true, true},
    };
}

} // namespace

class TstIngatanTakPasti : public QObject {
    Q_OBJECT

    std::unique_ptr<IngatanTakPasti> ingatan;
    QStringList tanya;
    int hitung = 0;
    bool jawabYa = false;

    PelaksanaAksi::Opsi opsi()
    {
        return {.tanya = [this](QString judul, QString pesan,
                                QString) { return uji::tak_pasti::jawab(&tanya, judul, pesan, jawabYa); },
                .ingatan = ingatan.get()};
    }
    PelaksanaAksi::Langkah langkah(bool hilang, PelaksanaAksi::TanpaId t)
    {
        return {.kirim = [this, hilang] { return kirimSekaliIngat(&hitung, hilang); }, .tanpaId = std::move(t)};
    }
    // The lost write sent by a runner that is gone (a closed form) or by
    // the one given.
    void hilangkan(PelaksanaAksi::TanpaId t, PelaksanaAksi* lewat = nullptr)
    {
        std::unique_ptr<PelaksanaAksi> sendiri;
        if (!lewat) {
            sendiri = std::make_unique<PelaksanaAksi>(opsi());
            lewat = sendiri.get();
        }
        QCoro::waitFor(lewat->jalankan(langkah(true, std::move(t))));
    }

private Q_SLOTS:
    void init()
    {
        ingatan = std::make_unique<IngatanTakPasti>();
        // A user at a branch, as in the app: the keys carry that branch.
        ingatan->aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("kepala"), QStringLiteral("Pusat")});
        tanya.clear();
        hitung = 0;
        jawabYa = false;
    }

    // A write asks only where the lost one could be the same record: the
    // very same write, a change on the record of a lost change, a new
    // record of the lost one's kind on one of its natural keys, or the
    // next send of the form that sent it.
    void bertanya_data()
    {
        QTest::addColumn<int>("i");
        const QList<BarisIngatan> b = tabelBertanyaIngat();
        for (int i = 0; i < b.size(); ++i)
            QTest::newRow(b[i].nama) << i;
    }
    void bertanya()
    {
        QFETCH(int, i);
        const BarisIngatan b = tabelBertanyaIngat().at(i);
        // At a branch, as the app keeps it: the keys carry the branch.
        ingatan->aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("kasir"), QStringLiteral("Pusat")});
        PelaksanaAksi p(opsi());
        // The first was sent by a form of its own, gone since, unless it
        // names its sender.
        hilangkan(b.dua.hilang, b.dua.hilang.asal != 0 ? &p : nullptr);
        const bool terkirim = QCoro::waitFor(p.jalankan(langkah(false, b.dua.lalu)));
        QCOMPARE(terkirim, b.judul.isEmpty());
        QCOMPARE(tanya.size(), b.judul.isEmpty() ? 0 : 1);
        if (!b.judul.isEmpty())
            QVERIFY2(tanya.first().startsWith(b.judul + u':'), qPrintable(tanya.first()));
        QCOMPARE(hitung, b.judul.isEmpty() ? 2 : 1);
    }

    // Settled only by what is known of the lost write itself.
    void diselesaikan_data()
    {
        QTest::addColumn<int>("i");
        const QList<BarisIngatan> b = tabelSelesaiIngat();
        for (int i = 0; i < b.size(); ++i)
            QTest::newRow(b[i].nama) << i;
    }
    void diselesaikan()
    {
        QFETCH(int, i);
        const BarisIngatan b = tabelSelesaiIngat().at(i);
        hilangkan(b.dua.hilang);
        jawabYa = b.ya;
        PelaksanaAksi p(opsi());
        QVERIFY(QCoro::waitFor(p.jalankan(langkah(false, b.dua.lalu))));
        QCOMPARE(ingatan->semua().size(), b.tersisa ? 1 : 0);
    }

    // A lost new order the reload found as PO-2612-0008: the question keeps
    // naming it, a write on that order settles it, a new order to the
    // supplier asks until then.
    void rekamanDitemukan()
    {
        const PelaksanaAksi::TanpaId po{
            .kiriman = QStringLiteral("Draft PO ke Sumber Jaya (2 barang, Rp 90.000)"),
            .jenis = QStringLiteral("po-baru"),
            .baru = true,
            .kunci = {KR::pemasok(7)},
            .keadaan = [] { return QStringLiteral("Daftar kini memuat PO-2612-0008 (Draft)."); },
            .cariTemuan = cariPoSesudahKirim()};
        hilangkan(po);
        QVERIFY(ingatan->semua().isEmpty());
        QCOMPARE(ingatan->diketahui().size(), 1);
        PelaksanaAksi p(opsi());
        PelaksanaAksi::TanpaId lagi = po;
        lagi.keadaan = {};
        lagi.cariTemuan = {};
        lagi.kiriman = QStringLiteral("PO ke Sumber Jaya (3 barang, Rp 120.000)");
        // The same write again is no "Kirim ulang?": its record was found.
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(false, po))));
        QVERIFY2(tanya.value(0).startsWith(QStringLiteral("Periksa dulu:")), qPrintable(tanya.value(0)));
        QVERIFY2(tanya.value(0).contains(QStringLiteral("PO-2612-0008")), qPrintable(tanya.value(0)));
        // Asked once: the user has seen what was stored.
        QVERIFY(ingatan->diketahui().isEmpty());
        QVERIFY(QCoro::waitFor(p.jalankan(langkah(false, lagi))));
        QCOMPARE(tanya.size(), 1);
        // Found again: sent on from the list, no question, and it is settled.
        PelaksanaAksi::TanpaId lagiHilang = po;
        lagiHilang.cariTemuan = cariPoSesudahKirim();
        hilangkan(lagiHilang);
        QCOMPARE(ingatan->diketahui().size(), 1);
        QVERIFY(QCoro::waitFor(p.jalankan(langkah(false, ubahRekaman(QStringLiteral("po-kirim"), QStringLiteral("PO-2612-0008"))))));
        QCOMPARE(tanya.size(), 1);
        QVERIFY(ingatan->diketahui().isEmpty());
    }

    // The question names records as the screen does, the lost one by its
    // state after the drop, each phrase once; a late answer is no dropped
    // connection.
    void pertanyaan_data()
    {
        QTest::addColumn<QString>("kiriman");
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("temuan");
        QTest::addColumn<bool>("habisWaktu");
        QTest::addColumn<QString>("kirimanKini");
        QTest::addColumn<bool>("sama");
        QTest::addColumn<bool>("lain");
        QTest::addColumn<QString>("judul");
        QTest::addColumn<QStringList>("ada");
        QTest::newRow("sama") << "Pengembalian DP-2412-004 (Rp 300.000)" << "DP-2412-004 sekarang Dikembalikan."
                              << "" << false << "Pengembalian DP-2412-004 (Rp 300.000)" << true << false
                              << "Kirim ulang?" << QStringList{"koneksi terputus", "DP-2412-004 sekarang Dikembalikan."};
        QTest::newRow("terlambat") << "Pengeluaran Rp 50.000 (Listrik)" << "" << "" << true
                                   << "Pengeluaran Rp 50.000 (Listrik)" << true << false << "Kirim ulang?"
                                   << QStringList{"server terlambat menjawab"};
        QTest::newRow("ditemukan") << "Uang muka Rp 300.000 untuk Pak Walk (motor hitam)" << ""
                                   << "DP-2412-009" << false << "Uang muka Rp 300.000 untuk Pak Walk (motor hitam)"
                                   << true << false << "Periksa dulu" << QStringList{"sebagai DP-2412-009"};
        QTest::newRow("ditemukan, keadaan menamainya")
            << "Pelanggan baru Joko Susilo (081377772222)" << "Sudah terdaftar: Joko Susilo (081377772222)."
            << "Joko Susilo (081377772222)" << false << "Pelanggan baru Joko Susilo (081377772222)" << true << false
            << "Periksa dulu" << QStringList{"yang tercatat itu"};
        QTest::newRow("kata sama rekaman lain")
            << "Uang muka Rp 300.000 untuk Pak Walk (motor hitam)" << "" << "" << false
            << "Uang muka Rp 300.000 untuk Pak Walk (motor hitam)" << false << true << "Periksa dulu"
            << QStringList{"Kirim yang sekarang"};
        QTest::newRow("rekaman lain") << "Penyesuaian stok LAMPU-H4 (Masuk 5)" << "Stok LAMPU-H4 sekarang 5." << ""
                                      << false << "Penyesuaian stok KABEL-BUSI-U (Masuk 1)" << false << true
                                      << "Periksa dulu"
                                      << QStringList{"Saat dimuat ulang tadi, stok LAMPU-H4 sekarang 5.", "Kirim Penyesuaian stok KABEL-BUSI-U"};
        // The same form corrected: what it sends now is not said over again.
        QTest::newRow("form dibetulkan")
            << "Pengeluaran Rp 15.000 (Operasional) dari Kas Laci"
            << ""
            << "" << true << "Pengeluaran Rp 16.000 (Operasional) dari Kas Laci" << false << false
            << "Periksa dulu" << QStringList{"Kirim yang sekarang hanya bila"};
        QTest::newRow("tulisan lain pada PO sama")
            << "Penerimaan 5 unit dari PO-2612-0003"
            << "PO-2612-0003 sekarang Sebagian, sisa hutang Rp 2.100.000."
            << "" << false << "Pembayaran Rp 100.000 ke CV Sumber Jaya Motor untuk PO-2612-0003" << false
            << false << "Periksa dulu" << QStringList{"Kirim Pembayaran Rp 100.000 ke CV Sumber Jaya Motor"};
    }
    void pertanyaan()
    {
        QFETCH(QString, kiriman);
        QFETCH(QString, keadaan);
        QFETCH(QString, temuan);
        QFETCH(bool, habisWaktu);
        QFETCH(QString, kirimanKini);
        QFETCH(bool, sama);
        QFETCH(bool, lain);
        QFETCH(QString, judul);
        QFETCH(QStringList, ada);
        IngatanTakPasti::Catatan c;
        c.kiriman = kiriman;
        c.keadaan = keadaan;
        c.habisWaktu = habisWaktu;
        if (!temuan.isEmpty())
            c.temuan = IngatanTakPasti::Temuan{KR::kode(temuan), temuan};
        const tanya_tak_pasti::Pertanyaan p =
            tanya_tak_pasti::susun(c, {.kiriman = kirimanKini, .nama = {}, .sama = sama, .lain = lain});
        QCOMPARE(p.judul, judul);
        QVERIFY2(p.pesan.startsWith(kiriman + QStringLiteral(" mungkin sudah tersimpan")), qPrintable(p.pesan));
        for (const QString& s : ada)
            QVERIFY2(p.pesan.contains(s), qPrintable(p.pesan + QStringLiteral(" | ") + s));
        QCOMPARE(p.pesan.contains(QStringLiteral("koneksi terputus")), !habisWaktu);
        // No run of four words said twice.
        const QStringList kata = p.pesan.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QSet<QString> dilihat;
        for (qsizetype i = 0; i + 4 <= kata.size(); ++i) {
            const QString frasa = kata.mid(i, 4).join(QLatin1Char(' '));
            QVERIFY2(!dilihat.contains(frasa), qPrintable(p.pesan));
            dilihat.insert(frasa);
        }
    }

    // The memory belongs to the user and branch: a lost adjustment at one
    // branch is nothing at another, and there again back at the first,
    // after a restart too (a new memory on the same folder).
    void lingkupDanBerkas()
    {
        QTemporaryDir folder;
        ingatan->aturFolder(folder.path());
        ingatan->aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("gudang"), QStringLiteral("Pusat")});
        const PelaksanaAksi::TanpaId adj = ubahRekaman(QStringLiteral("penyesuaian-stok"), QStringLiteral("UJI-01"),
                                                QStringLiteral("Penyesuaian stok (Masuk 5)"));
        hilangkan(adj);
        ingatan->aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("gudang"), QStringLiteral("Depok")});
        QVERIFY(ingatan->semua().isEmpty());
        {
            PelaksanaAksi p(opsi());
            QVERIFY(QCoro::waitFor(p.jalankan(langkah(false, adj))));
            QVERIFY(tanya.isEmpty());
        }
        // Back at Pusat the very same adjustment is offered again as it was.
        ingatan->aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("gudang"), QStringLiteral("Pusat")});
        {
            PelaksanaAksi p(opsi());
            QVERIFY(!QCoro::waitFor(p.jalankan(langkah(false, adj))));
            QVERIFY2(tanya.value(0).startsWith(QStringLiteral("Kirim ulang?:")), qPrintable(tanya.value(0)));
        }
        ingatan->aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("kasir"), QStringLiteral("Pusat")});
        QVERIFY(ingatan->semua().isEmpty());
        ingatan->aturLingkup(std::nullopt);
        // The app starts again.
        IngatanTakPasti lagi;
        lagi.aturFolder(folder.path());
        lagi.aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("gudang"), QStringLiteral("Pusat")});
        QCOMPARE(lagi.semua().size(), 1);
        QCOMPARE(lagi.semua().constFirst().kiriman, adj.kiriman);
        QCOMPARE(lagi.semua().constFirst().kunci.constFirst().cabang(), QStringLiteral("Pusat"));
        QVERIFY(lagi.pesanBerkas().isEmpty());
    }

    // A file that cannot be read is set aside with a line, never read as
    // empty over the kept one, never a crash.
    void berkasRusak_data()
    {
        QTest::addColumn<QByteArray>("isi");
        QTest::newRow("bukan JSON") << QByteArray("{\"versi\": 1, \"catatan\": [");
        QTest::newRow("versi tak terbaca") << QByteArray(R"({"versi": "dua", "catatan": []})");
        QTest::newRow("catatan cacat") << QByteArray(R"({"versi": 1, "catatan": [{"kiriman": 5}]})");
        QTest::newRow("kunci cacat")
            << QByteArray(R"({"versi":1,"catatan":[{"jenis":"x","baru":false,"kiriman":"X","sidik":"","kunci":[{"jenis":"apa"}],)"
                          R"("jenis_baru":"","kunci_baru":[],"nama":"","keadaan":"","habis_waktu":false,)"
                          R"("waktu":"2026-12-17T03:00:00.000Z","id_permintaan":"","data":null}]})");
    }
    void berkasRusak()
    {
        QFETCH(QByteArray, isi);
        QTemporaryDir folder;
        const IngatanTakPasti::Lingkup l{QStringLiteral("kasir"), QStringLiteral("Pusat")};
        const QString jalur = berkas_tak_pasti::jalur(folder.path(), l);
        QFile f(jalur);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(isi);
        f.close();
        ingatan->aturFolder(folder.path());
        ingatan->aturLingkup(l);
        QVERIFY(ingatan->semua().isEmpty());
        QVERIFY2(ingatan->pesanBerkas().contains(QStringLiteral("disisihkan")), qPrintable(ingatan->pesanBerkas()));
        QVERIFY(!QFile::exists(jalur));
        const QStringList sisih = QDir(folder.path()).entryList({QStringLiteral("*.rusak-*")});
        QCOMPARE(sisih.size(), 1);
        QFile s(QDir(folder.path()).filePath(sisih.constFirst()));
        QVERIFY(s.open(QIODevice::ReadOnly));
        QCOMPARE(s.readAll(), isi);
        // The memory goes on: a new lost write is kept in a new file.
        hilangkan(woBaruIngat(QStringLiteral("B 1 A")));
        QVERIFY(QFile::exists(jalur));
    }

    // A file that did not open, or that a newer version wrote, is left as it
    // is: never set aside, never written over; this run keeps the writes
    // itself (across a logout) and says so.
    void berkasTertutup_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("tidak terbuka") << true;
        QTest::newRow("versi lebih baru") << false;
    }
    void berkasTertutup()
    {
        QFETCH(bool, folder);
        QTemporaryDir dasar;
        const IngatanTakPasti::Lingkup l{QStringLiteral("kasir"), QStringLiteral("Pusat")};
        const QString jalur = berkas_tak_pasti::jalur(dasar.path(), l);
        const QByteArray isi = R"({"versi": 2, "catatan": [{"baru": "dari versi berikutnya"}]})";
        if (folder) {
            // (Run as root every file opens: a folder in its place does not.)
            QVERIFY(QDir().mkpath(jalur));
        } else {
            QFile f(jalur);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(isi);
            f.close();
        }
        ingatan->aturFolder(dasar.path());
        ingatan->aturLingkup(l);
        QVERIFY2(ingatan->pesanBerkas().contains(QStringLiteral("dibiarkan apa adanya")),
                 qPrintable(ingatan->pesanBerkas()));
        hilangkan(woBaruIngat(QStringLiteral("B 1 A")));
        QCOMPARE(ingatan->semua().size(), 1);
        QVERIFY(!ingatan->tersimpanDiKomputer());
        // Across a logout and back: still kept, still said.
        ingatan->aturLingkup(std::nullopt);
        ingatan->aturLingkup(l);
        QCOMPARE(ingatan->semua().size(), 1);
        QVERIFY(!ingatan->tersimpanDiKomputer());
        QVERIFY(QDir(dasar.path()).entryList({QStringLiteral("*.rusak-*")}).isEmpty());
        if (folder) {
            QVERIFY(QFileInfo(jalur).isDir());
        } else {
            QFile f(jalur);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), isi);
        }
    }

    // A user or branch name never reaches the path.
    void jalurTanpaNama()
    {
        const QString j = berkas_tak_pasti::jalur(QStringLiteral("/x"), {QStringLiteral("../../etc/passwd"),
                                                                        QStringLiteral("a/b")});
        QVERIFY(j.startsWith(QStringLiteral("/x/tak-pasti-")));
        QVERIFY(!j.mid(3).contains(QLatin1Char('/')));
        QVERIFY(!j.contains(QStringLiteral("..")));
    }

    // The runner is gone before the answer is lost (the page closed, the
    // user logged out): the write is kept all the same, at the scope it
    // was sent in.
    void pengirimSudahTiada()
    {
        QTemporaryDir folder;
        ingatan->aturFolder(folder.path());
        const IngatanTakPasti::Lingkup kasir{QStringLiteral("kasir"), QStringLiteral("Pusat")};
        ingatan->aturLingkup(kasir);
        auto* p = new PelaksanaAksi(opsi());
        QTimer pintu;
        pintu.setSingleShot(true);
        PelaksanaAksi::Langkah langkah{.kirim = [t = &pintu] { return uji::tak_pasti::hilangSaat(t); },
                                       .tanpaId = woBaruIngat(QStringLiteral("B 3456 KJT"))};
        auto tugas = p->jalankan(std::move(langkah));
        QVERIFY(p->mengirim());
        delete p;
        ingatan->aturLingkup(std::nullopt);
        pintu.start(0);
        QCoro::waitFor(std::move(tugas));
        ingatan->aturLingkup(kasir);
        QCOMPARE(ingatan->semua().size(), 1);
        QCOMPARE(ingatan->semua().constFirst().kiriman, QStringLiteral("WO baru B 3456 KJT"));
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
        QCoro::waitFor(p->jalankan(langkah(true, ubahRekaman(QStringLiteral("tahap-wo"), QStringLiteral("WO-1")))));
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
        const bool terkirim =
            QCoro::waitFor(p->jalankan(langkah(false, ubahRekaman(QStringLiteral("tahap-wo"), QStringLiteral("WO-2")))));
        QCOMPARE(terkirim, olehPengguna);
        QCOMPARE(tanya.size(), olehPengguna ? 0 : 1);
    }

};

QTEST_GUILESS_MAIN(TstIngatanTakPasti)
#include "tst_ingatan_tak_pasti.moc"
