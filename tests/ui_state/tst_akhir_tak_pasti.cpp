// How a lost write comes to an end the user can see: the reload after the
// drop judges it (the record found that appeared after the send, the change
// shown applied, or still unknown), the doors name only the unknown ones,
// a write known stored guards only the visit it was sent in and asks once,
// the user checks them off, a refusal on the resend ends it, and the memory
// says when it could not keep what it holds.
#include "services/api_klien.h"
#include "ui_state/berkas_tak_pasti.h"
#include "ui_state/daftar_tak_pasti.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/saldo_kurang.h"
#include "ui_state/tanya_tak_pasti.h"
#include "utils/format.h"

#include "tak_pasti_uji.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

using Calon = temuan_baru::Calon;

// The answer of a send: 200 stored, 0 lost, -1 the account's balance too
// low and the user not forcing it, else a refusal with that status.
QCoro::Task<void> kirimAkhir(int* hitung, int status)
{
    ++*hitung;
    if (status == 200)
        co_return;
    if (status == 0)
        throw uji::tak_pasti::jawabanHilang();
    if (status == -1)
        throw saldo_kurang::Ditolak{};
    throw ApiException(status, QStringLiteral("ditolak"), QStringLiteral("Sudah dikembalikan."));
}

QCoro::Task<void> tanpaApa()
{
    co_return;
}

QCoro::Task<void> gagalMuat()
{
    throw std::runtime_error("muat gagal");
    co_return;
}

// Page h of `ukuran` rows of the service's search `calon`; it fails when
// `gagal`.
QCoro::Task<temuan_baru::Halaman<Calon>> halamanCalon(const QList<Calon>* calon, const bool* gagal,
                                                      int ukuran, int h)
{
    if (*gagal)
        throw std::runtime_error("cari gagal");
    co_return temuan_baru::Halaman<Calon>{calon->mid(qsizetype(h - 1) * ukuran, ukuran), int(calon->size())};
}

// Whether a record's detail is the new one's: its id among `sama`; the
// detail fails to load when `gagal`.
QCoro::Task<bool> rincianSama(qint64 id, const QList<qint64>* sama, const bool* gagal)
{
    if (*gagal)
        throw std::runtime_error("rincian gagal");
    co_return sama->contains(id);
}

Calon calonPo(qint64 id, const QString& kode)
{
    return {id, {KunciRekaman::kode(kode), kode}};
}

} // namespace

class TstAkhirTakPasti : public QObject {
    Q_OBJECT

    std::unique_ptr<IngatanTakPasti> ingatan;
    QStringList tanya;
    int hitung = 0;
    bool jawabYa = false;
    // The service's search the look-up of a new record reads (its orders
    // are the records that could be the new one), and whether it fails;
    // how it reads it: the rows a page, at most `batas` pages, or the
    // first page of a search listed newest first (`terbaru`).
    QList<Calon> calon;
    bool cariGagal = false;
    int ukuran = 100;
    int batas = 10;
    bool terbaru = false;

    PelaksanaAksi::Opsi opsi()
    {
        return {.tanya = [this](QString judul, QString pesan,
                                QString) { return uji::tak_pasti::jawab(&tanya, judul, pesan, jawabYa); },
                .ingatan = ingatan.get()};
    }
    PelaksanaAksi::Langkah langkah(int status, PelaksanaAksi::TanpaId t)
    {
        return {.kirim = [this, status] { return kirimAkhir(&hitung, status); }, .tanpaId = std::move(t)};
    }
    static PelaksanaAksi::TanpaId kembali(const QString& kode)
    {
        return {.kiriman = QStringLiteral("Pengembalian ") + kode,
                .jenis = QStringLiteral("dp-kembali"),
                .kunci = {KunciRekaman::kode(kode)},
                .keadaan = [kode] { return kode + QStringLiteral(" sekarang Dikembalikan."); }};
    }
    PelaksanaAksi::TanpaId poBaru()
    {
        return {.kiriman = QStringLiteral("Draft PO ke Sumber Jaya (2 barang, Rp 90.000)"),
                .jenis = QStringLiteral("po-baru"),
                .baru = true,
                .kunci = {KunciRekaman::pemasok(7)},
                .cariTemuan = cariPo()};
    }
    temuan_baru::Cari cariPo()
    {
        std::function<QCoro::Task<temuan_baru::Halaman<Calon>>(int)> muat = [this, n = ukuran](int h) {
            return halamanCalon(&calon, &cariGagal, n, h);
        };
        std::function<std::optional<Calon>(const Calon&)> po = [](const Calon& c) -> std::optional<Calon> {
            if (!c.temuan.nama.startsWith(QStringLiteral("PO-")))
                return std::nullopt;
            return c;
        };
        if (terbaru)
            return temuan_baru::terbaruDulu<Calon>(std::move(muat), std::move(po));
        return temuan_baru::semuaHalaman<Calon>(std::move(muat), std::move(po), batas);
    }
    static QString pergi(const IngatanTakPasti& i)
    {
        const auto t = tanya_tak_pasti::sebelumPergi(i, tanya_tak_pasti::Pergi::keluar);
        return t ? t->pesan : QString();
    }

private Q_SLOTS:
    void init()
    {
        ingatan = std::make_unique<IngatanTakPasti>();
        ingatan->aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("akun-5"), QStringLiteral("Pusat")});
        tanya.clear();
        hitung = 0;
        jawabYa = false;
        calon.clear();
        cariGagal = false;
        ukuran = 100;
        batas = 10;
        terbaru = false;
    }

    // The reload's verdict: known stored only from what the reload showed
    // of this write; the doors name only what is still unknown.
    void putusan_data()
    {
        QTest::addColumn<bool>("baru");
        QTest::addColumn<bool>("berlaku");
        QTest::addColumn<bool>("muatGagal");
        // The service's search before and after the send (new records), in
        // its order: orders ("PO-…") and other rows; and how the look-up
        // reads it (rows a page; at most `batas` pages, or the first page
        // of a list newest first when `terbaru`).
        QTest::addColumn<QStringList>("sebelum");
        QTest::addColumn<QStringList>("sesudah");
        QTest::addColumn<bool>("cariGagalSebelum");
        QTest::addColumn<int>("ukuranCari");
        QTest::addColumn<int>("batasCari");
        QTest::addColumn<bool>("terbaruDulu");
        QTest::addColumn<bool>("tersimpan");
        QTest::addColumn<QString>("temuan");
        QTest::newRow("perubahan tampil berlaku") << false << true << false << QStringList() << QStringList()
                                                  << false << 100 << 10 << false << true << "";
        QTest::newRow("perubahan tidak tampil") << false << false << false << QStringList() << QStringList()
                                                << false << 100 << 10 << false << false << "";
        QTest::newRow("muat ulang gagal") << false << true << true << QStringList() << QStringList() << false
                                          << 100 << 10 << false << false << "";
        QTest::newRow("baru, muncul sesudah kirim") << true << false << false << QStringList{"PO-2612-0006"}
                                                    << QStringList{"PO-2612-0006", "PO-2612-0008"} << false
                                                    << 100 << 10 << false << true << "PO-2612-0008";
        // An identical older order, listed before the send only on another
        // page or tab: never the record found.
        QTest::newRow("baru, hanya yang lama")
            << true << false << false << QStringList{"PO-2612-0006"} << QStringList{"PO-2612-0006"} << false
            << 100 << 10 << false << false << "";
        QTest::newRow("baru, dua muncul")
            << true << false << false << QStringList() << QStringList{"PO-2612-0008", "PO-2612-0009"} << false
            << 100 << 10 << false << false << "";
        QTest::newRow("baru, pencarian awal gagal")
            << true << false << false << QStringList() << QStringList{"PO-2612-0008"} << true << 100 << 10
            << false << false << "";
        // The look-up stops at its page limit: an older order that moved
        // into the pages read is no record found, nor is anything else.
        QTest::newRow("baru, batas halaman")
            << true << false << false << QStringList{"PO-2612-0003", "PO-2612-0006"}
            << QStringList{"PO-2612-0006", "PO-2612-0003", "PO-2612-0008"} << false << 1 << 1 << false
            << false << "";
        // A search listed newest first: its first page, down to what was
        // there before.
        QTest::newRow("baru, terbaru dulu")
            << true << false << false << QStringList{"PO-2612-0006", "DP-2612-0005", "PO-2612-0003"}
            << QStringList{"DP-2612-0009", "PO-2612-0008", "PO-2612-0006", "DP-2612-0005", "PO-2612-0003"}
            << false << 3 << 1 << true << true << "PO-2612-0008";
        QTest::newRow("baru, terbaru dulu, sehalaman baru semua")
            << true << false << false << QStringList{"PO-2612-0006", "PO-2612-0003"}
            << QStringList{"DP-2612-0009", "PO-2612-0008", "PO-2612-0007", "PO-2612-0006", "PO-2612-0003"}
            << false << 2 << 1 << true << false << "";
        QTest::newRow("baru, terbaru dulu, tidak urut")
            << true << false << false << QStringList{"PO-2612-0006", "PO-2612-0003"}
            << QStringList{"PO-2612-0006", "PO-2612-0008", "PO-2612-0003"} << false << 3 << 1 << true << false
            << "";
    }
    void putusan()
    {
        QFETCH(bool, baru);
        QFETCH(bool, berlaku);
        QFETCH(bool, muatGagal);
        QFETCH(QStringList, sebelum);
        QFETCH(QStringList, sesudah);
        QFETCH(bool, cariGagalSebelum);
        QFETCH(int, ukuranCari);
        QFETCH(int, batasCari);
        QFETCH(bool, terbaruDulu);
        QFETCH(bool, tersimpan);
        QFETCH(QString, temuan);
        const auto calonDari = [](const QStringList& kode) {
            QList<Calon> c;
            for (const QString& k : kode)
                c << calonPo(k.right(4).toLongLong(), k);
            return c;
        };
        PelaksanaAksi::Opsi o = opsi();
        if (muatGagal)
            o.muatUlang = [] { return gagalMuat(); };
        else
            // The look-up after the drop finds the rows as they stand then.
            o.muatUlang = [this, s = calonDari(sesudah)] {
                calon = s;
                cariGagal = false;
                return tanpaApa();
            };
        PelaksanaAksi p(o);
        ukuran = ukuranCari;
        batas = batasCari;
        terbaru = terbaruDulu;
        PelaksanaAksi::TanpaId t = baru ? poBaru() : kembali(QStringLiteral("DP-2412-004"));
        t.berlaku = [berlaku] { return berlaku; };
        calon = calonDari(sebelum);
        cariGagal = cariGagalSebelum;
        int ditinggalkan = 0;
        t.saatTersimpan = [&ditinggalkan](const std::optional<IngatanTakPasti::Temuan>&) { ++ditinggalkan; };
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(0, t))));
        // Kept only while unknown; known stored, it guards this visit.
        QCOMPARE(ingatan->semua().size(), tersimpan ? 0 : 1);
        QCOMPARE(ingatan->diketahui().size(), tersimpan ? 1 : 0);
        const IngatanTakPasti::Catatan& c =
            tersimpan ? ingatan->diketahui().constFirst() : ingatan->semua().constFirst();
        QCOMPARE(c.putusan == IngatanTakPasti::Putusan::tersimpan, tersimpan);
        QCOMPARE(c.temuan ? c.temuan->nama : QString(), temuan);
        // The page leaves its form only for a write known stored.
        QCOMPARE(ditinggalkan, tersimpan ? 1 : 0);
        // The doors name it only while unknown.
        QCOMPARE(pergi(*ingatan).contains(t.kiriman), !tersimpan);
        QCOMPARE(ingatan->belumJelas().size(), tersimpan ? 0 : 1);
        // Pressed again: a write known stored is never a plain resend.
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(200, t))));
        QVERIFY2(tanya.value(0).startsWith(tersimpan || !temuan.isEmpty() ? QStringLiteral("Periksa dulu:")
                                                                         : QStringLiteral("Kirim ulang?:")),
                 qPrintable(tanya.value(0)));
        QCOMPARE(hitung, 1);
        // Once more: a write known stored asked once and let go; an unknown
        // one asks again.
        QCoro::waitFor(p.jalankan(langkah(200, t)));
        QCOMPARE(tanya.size(), tersimpan ? 1 : 2);
        QCOMPARE(hitung, tersimpan ? 2 : 1);
    }

    // The doors: on their way first ("masih dikirim"), then the unknown
    // ones newest first with what the reload showed; a memory that could
    // not keep them does not say it keeps them.
    void pintu()
    {
        IngatanTakPasti::Catatan lama;
        lama.jenis = QStringLiteral("wo-baru");
        lama.baru = true;
        lama.kiriman = QStringLiteral("WO baru B 4545 UJI");
        lama.keadaan = QStringLiteral("Belum ada WO untuk B 4545 UJI di daftar.");
        lama.waktu = QDateTime::currentDateTimeUtc().addSecs(-60);
        ingatan->catat(lama);
        IngatanTakPasti::Catatan baru = lama;
        baru.id.clear();
        baru.kiriman = QStringLiteral("WO baru B 7777 ZZ");
        baru.kunci = {KunciRekaman::plat(QStringLiteral("B 7777 ZZ"))};
        baru.keadaan.clear();
        baru.waktu = QDateTime::currentDateTimeUtc();
        ingatan->catat(baru);
        const quint64 n = ingatan->mulaiKirim(QStringLiteral("Penjualan 2 item, Rp 97.680"), QStringLiteral("id-1"));
        const QString p = pergi(*ingatan);
        // Each unknown one with when it was sent, as the list says it.
        const auto dikirim = [](const IngatanTakPasti::Catatan& c) {
            const QDateTime w = c.waktu.toLocalTime();
            return QStringLiteral("dikirim ") + format::tglRingkas(w) + u' ' + format::jamMenit(w);
        };
        QVERIFY2(
            p.startsWith(QStringLiteral("Penjualan 2 item, Rp 97.680 masih dikirim: jawabannya belum datang. "
                                        "WO baru B 7777 ZZ (%1); WO baru B 4545 UJI (%2 · Belum ada WO untuk "
                                        "B 4545 UJI di daftar) belum jelas: ")
                             .arg(dikirim(baru), dikirim(lama))),
            qPrintable(p));
        // In memory only (no folder): not said to stay on this computer.
        QVERIFY(!ingatan->tersimpanDiKomputer());
        QVERIFY2(p.endsWith(QStringLiteral("Catatannya tidak bisa disimpan di komputer ini; periksa dulu sebelum "
                                           "keluar.")),
                 qPrintable(p));
        ingatan->akhirKirim(n);
        QVERIFY(!pergi(*ingatan).contains(QStringLiteral("masih dikirim")));
        // What a page holds unsent is named too, and alone it is no write
        // of unknown outcome.
        const QString bukti = QStringLiteral("Bukti nota struk.jpg untuk BL-2612-0007");
        const quint64 pemegang = IngatanTakPasti::asalBaru();
        ingatan->aturTertahan(pemegang, bukti);
        QVERIFY2(pergi(*ingatan).contains(bukti + QStringLiteral(" belum dikirim dan ikut hilang bila keluar sekarang.")),
                 qPrintable(pergi(*ingatan)));
        ingatan->periksa(ingatan->semua().constFirst().id);
        ingatan->periksa(ingatan->semua().constFirst().id);
        const auto t = tanya_tak_pasti::sebelumPergi(*ingatan, tanya_tak_pasti::Pergi::tutupAplikasi);
        QVERIFY(t);
        QCOMPARE(t->judul, QStringLiteral("Ada yang belum dikirim"));
        QCOMPARE(t->pesan, bukti + QStringLiteral(" belum dikirim dan ikut hilang bila menutup aplikasi sekarang."));
        ingatan->aturTertahan(pemegang, {});
        QVERIFY(pergi(*ingatan).isEmpty());
    }

    // The list: each entry says what was sent, when and what is known; the
    // user checks it off and it ends (also for another window reading the
    // same file); a kept sale asks first.
    void daftarDanPeriksa()
    {
        QTemporaryDir folder;
        ingatan->aturFolder(folder.path());
        {
            PelaksanaAksi p(opsi());
            PelaksanaAksi::TanpaId t = kembali(QStringLiteral("DP-2412-004"));
            QCoro::waitFor(p.jalankan(langkah(0, t)));
        }
        ingatan->catatPenjualan(QStringLiteral("id-9"), QStringLiteral("Penjualan 1 item, Rp 10.000"), Json::object());
        const QList<daftar_tak_pasti::Entri> e = daftar_tak_pasti::susun(*ingatan);
        QCOMPARE(e.size(), 2);
        QCOMPARE(e[0].kiriman, QStringLiteral("Penjualan 1 item, Rp 10.000"));
        QVERIFY(daftar_tak_pasti::tanyaPeriksa(e[0]).has_value());
        QCOMPARE(e[1].kiriman, QStringLiteral("Pengembalian DP-2412-004"));
        QVERIFY2(e[1].dikirim.startsWith(QStringLiteral("Dikirim ")) && e[1].dikirim.endsWith(QStringLiteral("koneksi terputus")),
                 qPrintable(e[1].dikirim));
        QVERIFY2(e[1].keadaan.startsWith(QStringLiteral("Belum jelas. Saat dimuat ulang pukul ")) &&
                     e[1].keadaan.endsWith(QStringLiteral(", DP-2412-004 sekarang Dikembalikan.")),
                 qPrintable(e[1].keadaan));
        QVERIFY(!daftar_tak_pasti::tanyaPeriksa(e[1]).has_value());
        // Another window on the same folder checks one off.
        IngatanTakPasti lain;
        lain.aturFolder(folder.path());
        lain.aturLingkup(ingatan->lingkup());
        QCOMPARE(lain.semua().size(), 2);
        lain.periksa(e[1].id);
        ingatan->muatUlang();
        QCOMPARE(ingatan->semua().size(), 1);
        ingatan->periksa(e[0].id);
        QVERIFY(ingatan->semua().isEmpty());
        QVERIFY(pergi(*ingatan).isEmpty());
    }

    // Two windows of the app keep both their writes: each change reads the
    // file again under its lock.
    void duaJendela()
    {
        QTemporaryDir folder;
        ingatan->aturFolder(folder.path());
        IngatanTakPasti lain;
        lain.aturFolder(folder.path());
        lain.aturLingkup(ingatan->lingkup());
        PelaksanaAksi a(opsi());
        QCoro::waitFor(a.jalankan(langkah(0, kembali(QStringLiteral("DP-1")))));
        PelaksanaAksi b({.ingatan = &lain});
        QCoro::waitFor(b.jalankan(langkah(0, kembali(QStringLiteral("DP-2")))));
        IngatanTakPasti mulaiLagi;
        mulaiLagi.aturFolder(folder.path());
        mulaiLagi.aturLingkup(ingatan->lingkup());
        QCOMPARE(mulaiLagi.semua().size(), 2);
        QVERIFY(mulaiLagi.tersimpanDiKomputer());
        // The first window asks about what the second one lost before
        // sending the same, without anything else of it changing meanwhile.
        QVERIFY(!QCoro::waitFor(a.jalankan(langkah(200, kembali(QStringLiteral("DP-2"))))));
        QCOMPARE(tanya.size(), 1);
        QVERIFY2(tanya.value(0).contains(QStringLiteral("Pengembalian DP-2")), qPrintable(tanya.value(0)));
        QCOMPARE(hitung, 2);
    }

    // A folder that cannot be written: the memory keeps the write for this
    // run, and says it could not keep it on the computer.
    void folderTakBisaDitulis()
    {
        QTemporaryDir dasar;
        const QString berkas = QDir(dasar.path()).filePath(QStringLiteral("bukan-folder"));
        QFile f(berkas);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        ingatan->aturFolder(QDir(berkas).filePath(QStringLiteral("data")));
        QVERIFY(ingatan->tersimpanDiKomputer());
        PelaksanaAksi p(opsi());
        QCoro::waitFor(p.jalankan(langkah(0, kembali(QStringLiteral("DP-1")))));
        QCOMPARE(ingatan->semua().size(), 1);
        QVERIFY(!ingatan->tersimpanDiKomputer());
        QVERIFY(!pergi(*ingatan).contains(QStringLiteral("tetap di komputer ini")));
        // Still asked within this run, also after a logout and a login.
        const std::optional<IngatanTakPasti::Lingkup> l = ingatan->lingkup();
        ingatan->aturLingkup(std::nullopt);
        ingatan->aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("akun-9"), QStringLiteral("Pusat")});
        QVERIFY(ingatan->semua().isEmpty());
        ingatan->aturLingkup(l);
        QCOMPARE(ingatan->semua().size(), 1);
        QVERIFY(!ingatan->tersimpanDiKomputer());
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(200, kembali(QStringLiteral("DP-1"))))));
        QCOMPARE(tanya.size(), 1);
    }

    // Sent again after the question and refused by the service (also a
    // posting refused for the account's balance and not forced): it ends,
    // and the page shows the refusal.
    void ditolakSaatDikirimLagi_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("ditolak") << 422;
        QTest::newRow("konflik") << 409;
        QTest::newRow("saldo kurang, tidak dipaksa") << -1;
    }
    void ditolakSaatDikirimLagi()
    {
        QFETCH(int, status);
        PelaksanaAksi p(opsi());
        QCoro::waitFor(p.jalankan(langkah(0, kembali(QStringLiteral("DP-1")))));
        jawabYa = true;
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(status, kembali(QStringLiteral("DP-1"))))));
        QCOMPARE(tanya.size(), 1);
        QVERIFY(ingatan->semua().isEmpty());
        QVERIFY(pergi(*ingatan).isEmpty());
        // Refused without the question (another write on it): kept.
        QCoro::waitFor(p.jalankan(langkah(0, kembali(QStringLiteral("DP-2")))));
        QCoro::waitFor(p.jalankan(langkah(503, kembali(QStringLiteral("DP-2")))));
        QCOMPARE(ingatan->semua().size(), 1);
    }

    // A yes before a form opened holds for that form's first send about
    // the same lost record, not for another form.
    void setujuSebelumForm()
    {
        const PelaksanaAksi::TanpaId wo{.kiriman = QStringLiteral("WO baru B 3456 KJT"),
                                        .jenis = QStringLiteral("wo-baru"),
                                        .baru = true,
                                        .kunci = {KunciRekaman::plat(QStringLiteral("B 3456 KJT"))}};
        PelaksanaAksi p(opsi());
        QCoro::waitFor(p.jalankan(langkah(0, wo)));
        const quint64 form = IngatanTakPasti::asalBaru();
        PelaksanaAksi::TanpaId buka = wo;
        buka.asal = form;
        jawabYa = true;
        QVERIFY(QCoro::waitFor(p.tanyaDulu(buka)));
        QCOMPARE(tanya.size(), 1);
        // Another form is asked as before.
        jawabYa = false;
        PelaksanaAksi::TanpaId lain = wo;
        lain.asal = IngatanTakPasti::asalBaru();
        lain.kiriman = QStringLiteral("WO baru B 3456 KJT (ganti oli)");
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(200, lain))));
        QCOMPARE(tanya.size(), 2);
        // The form that was opened after the yes sends without asking again.
        PelaksanaAksi::TanpaId kirim = buka;
        kirim.kiriman = QStringLiteral("WO baru B 3456 KJT (servis)");
        QVERIFY(QCoro::waitFor(p.jalankan(langkah(200, kirim))));
        QCOMPARE(tanya.size(), 2);
        QVERIFY(ingatan->semua().isEmpty());
    }

    // A change known stored guards its spot while the user stays on that
    // record: picking another record or closing its page ends it. Nothing
    // known stored is kept or named.
    void diketahuiDilepas()
    {
        auto p = std::make_unique<PelaksanaAksi>(opsi());
        PelaksanaAksi::TanpaId t = kembali(QStringLiteral("DP-1"));
        t.berlaku = [] { return true; };
        QCoro::waitFor(p->jalankan(langkah(0, t)));
        QVERIFY(ingatan->semua().isEmpty());
        QCOMPARE(ingatan->diketahui().size(), 1);
        p->dipilih(KunciRekaman::kode(QStringLiteral("DP-1")));
        QCOMPARE(ingatan->diketahui().size(), 1);
        p->dipilih(KunciRekaman::kode(QStringLiteral("DP-2")));
        QVERIFY(ingatan->diketahui().isEmpty());

        QCoro::waitFor(p->jalankan(langkah(0, t)));
        QCOMPARE(ingatan->diketahui().size(), 1);
        p.reset();
        QVERIFY(ingatan->diketahui().isEmpty());
    }

    // A new record the reload found guards its natural key within the visit
    // of its page (another form of the same supplier asks, naming it), and
    // no longer once the page is left, after a logout or after a restart.
    void temuanSelamaKunjungan_data()
    {
        QTest::addColumn<QString>("lalu");
        QTest::addColumn<bool>("bertanya");
        QTest::newRow("dalam kunjungan") << "" << true;
        QTest::newRow("halaman ditinggal") << "tinggal" << false;
        QTest::newRow("keluar lalu masuk") << "keluar" << false;
        QTest::newRow("mulai ulang") << "mulai ulang" << false;
    }
    void temuanSelamaKunjungan()
    {
        QFETCH(QString, lalu);
        QFETCH(bool, bertanya);
        QTemporaryDir folder;
        ingatan->aturFolder(folder.path());
        calon = {calonPo(6, QStringLiteral("PO-2612-0006"))};
        PelaksanaAksi::Opsi o = opsi();
        o.muatUlang = [this] {
            calon << calonPo(8, QStringLiteral("PO-2612-0008"));
            return tanpaApa();
        };
        {
            PelaksanaAksi form(o);
            QCoro::waitFor(form.jalankan(langkah(0, poBaru())));
        }
        QVERIFY(ingatan->semua().isEmpty());
        QCOMPARE(ingatan->diketahui().size(), 1);
        QVERIFY(pergi(*ingatan).isEmpty());
        const std::optional<IngatanTakPasti::Lingkup> l = ingatan->lingkup();
        if (lalu == QLatin1String("tinggal")) {
            ingatan->akhiriKunjungan();
        } else if (lalu == QLatin1String("keluar")) {
            ingatan->aturLingkup(std::nullopt);
            ingatan->aturLingkup(l);
        } else if (lalu == QLatin1String("mulai ulang")) {
            ingatan->aturFolder(folder.path());
        }
        // Another form for the same supplier, the same routine order.
        PelaksanaAksi lain(opsi());
        PelaksanaAksi::TanpaId t = poBaru();
        t.cariTemuan = {};
        QCOMPARE(QCoro::waitFor(lain.jalankan(langkah(200, t))), !bertanya);
        QCOMPARE(tanya.size(), bertanya ? 1 : 0);
        if (bertanya)
            QVERIFY2(tanya.value(0).contains(QStringLiteral("PO-2612-0008")), qPrintable(tanya.value(0)));
        // Asked once at the most.
        QVERIFY(QCoro::waitFor(lain.jalankan(langkah(200, t))));
        QCOMPARE(tanya.size(), bertanya ? 1 : 0);
    }

    // The memory is the user's by the account's id; a file an older build
    // kept under the user's name is taken over once.
    void lingkupLama()
    {
        QTemporaryDir folder;
        IngatanTakPasti lama;
        lama.aturFolder(folder.path());
        lama.aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("kasir"), QStringLiteral("Pusat")});
        PelaksanaAksi p({.ingatan = &lama});
        QCoro::waitFor(p.jalankan(langkah(0, kembali(QStringLiteral("DP-1")))));
        const QString jalurLama = berkas_tak_pasti::jalur(folder.path(), *lama.lingkup());
        QVERIFY(QFile::exists(jalurLama));
        lama.aturLingkup(std::nullopt);

        ingatan->aturFolder(folder.path());
        ingatan->aturLingkup(
            IngatanTakPasti::Lingkup{QStringLiteral("akun-2"), QStringLiteral("Pusat"), QStringLiteral("kasir")});
        QCOMPARE(ingatan->semua().size(), 1);
        QVERIFY(!QFile::exists(jalurLama));
        // Another account without that name has none of it.
        ingatan->aturLingkup(IngatanTakPasti::Lingkup{QStringLiteral("akun-1"), QStringLiteral("Pusat")});
        QVERIFY(ingatan->semua().isEmpty());
    }

    // A look-up narrowed by what the rows do not carry (a session's parts):
    // of two records that appeared after the send, the one whose detail is
    // another record's is never the one found; a detail that cannot be
    // read leaves nothing found.
    void saringRincian_data()
    {
        QTest::addColumn<QList<qint64>>("sama");
        QTest::addColumn<bool>("rincianGagal");
        QTest::addColumn<QString>("temuan");
        QTest::newRow("satu cocok") << QList<qint64>{8} << false << "PO-2612-0008";
        QTest::newRow("dua cocok") << QList<qint64>{8, 9} << false << "";
        QTest::newRow("tak ada yang cocok") << QList<qint64>{} << false << "";
        QTest::newRow("rincian gagal") << QList<qint64>{8} << true << "";
    }
    void saringRincian()
    {
        QFETCH(QList<qint64>, sama);
        QFETCH(bool, rincianGagal);
        QFETCH(QString, temuan);
        PelaksanaAksi::Opsi o = opsi();
        bool gagal = false;
        o.muatUlang = [this, &gagal, rincianGagal] {
            calon = {calonPo(8, QStringLiteral("PO-2612-0008")), calonPo(9, QStringLiteral("PO-2612-0009"))};
            gagal = rincianGagal;
            return tanpaApa();
        };
        PelaksanaAksi p(o);
        PelaksanaAksi::TanpaId t = poBaru();
        t.cariTemuan = temuan_baru::saring(
            t.cariTemuan, [&sama, &gagal](qint64 id) { return rincianSama(id, &sama, &gagal); });
        QVERIFY(!QCoro::waitFor(p.jalankan(langkah(0, t))));
        QCOMPARE(ingatan->semua().size() + ingatan->diketahui().size(), 1);
        const IngatanTakPasti::Catatan& c =
            temuan.isEmpty() ? ingatan->semua().constFirst() : ingatan->diketahui().constFirst();
        QCOMPARE(c.temuan ? c.temuan->nama : QString(), temuan);
        QCOMPARE(c.putusan == IngatanTakPasti::Putusan::tersimpan, !temuan.isEmpty());
    }

    // The stored state as read at the reload: its sentence follows the
    // comma in small letters, but a record's name stays as the screen
    // shows it.
    void dibacaTadi_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("temuan");
        QTest::addColumn<QString>("keadaan");
        QTest::addColumn<QString>("dibaca");
        QTest::newRow("kalimat sendiri") << "UJI-01"
                                         << ""
                                         << "Stoknya sekarang 15."
                                         << "Saat dimuat ulang tadi, stoknya sekarang 15.";
        QTest::newRow("nama rekaman")
            << "Servis Ringan Motor"
            << ""
            << "Servis Ringan Motor sekarang tampil nonaktif."
            << "Saat dimuat ulang tadi, Servis Ringan Motor sekarang tampil nonaktif.";
        QTest::newRow("nama temuan") << "Bengkel"
                                     << "Oli Mesin Uji"
                                     << "Oli Mesin Uji tercatat Rp 45.000."
                                     << "Saat dimuat ulang tadi, Oli Mesin Uji tercatat Rp 45.000.";
        QTest::newRow("kode") << "DP-2412-004"
                              << ""
                              << "DP-2412-004 sekarang Dikembalikan."
                              << "Saat dimuat ulang tadi, DP-2412-004 sekarang Dikembalikan.";
    }
    void dibacaTadi()
    {
        QFETCH(QString, nama);
        QFETCH(QString, temuan);
        QFETCH(QString, keadaan);
        QFETCH(QString, dibaca);
        IngatanTakPasti::Catatan c;
        c.kiriman = QStringLiteral("Status ") + nama;
        c.nama = nama;
        c.keadaan = keadaan;
        if (!temuan.isEmpty())
            c.temuan = IngatanTakPasti::Temuan{KunciRekaman::kode(temuan), temuan};
        QCOMPARE(tanya_tak_pasti::dibacaTadi(c), dibaca);
        ingatan->catat(c);
        QCOMPARE(daftar_tak_pasti::susun(*ingatan).value(0).keadaan,
                 QStringLiteral("Belum jelas. ") + dibaca);
    }

    // Closing the page while a write is on its way: the door still knows.
    void dikirimSaatPintu()
    {
        QTimer pintu;
        pintu.setSingleShot(true);
        auto* p = new PelaksanaAksi(opsi());
        PelaksanaAksi::Langkah l{.kirim = [t = &pintu] { return uji::tak_pasti::hilangSaat(t); },
                                 .tanpaId = kembali(QStringLiteral("DP-7"))};
        auto tugas = p->jalankan(std::move(l));
        QVERIFY2(pergi(*ingatan).startsWith(QStringLiteral("Pengembalian DP-7 masih dikirim")), qPrintable(pergi(*ingatan)));
        delete p;
        pintu.start(0);
        QCoro::waitFor(std::move(tugas));
        QVERIFY2(pergi(*ingatan).startsWith(QStringLiteral("Pengembalian DP-7 (dikirim ")),
                 qPrintable(pergi(*ingatan)));
    }
};

QTEST_GUILESS_MAIN(TstAkhirTakPasti)
#include "tst_akhir_tak_pasti.moc"
