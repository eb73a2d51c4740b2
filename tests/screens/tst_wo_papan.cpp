// The work-order board's loading, selection and action runner, and the
// intake form's save, against the sample service.
#include "screens/wo/form_wo_baru_state.h"
#include "screens/wo/wo_page_state.h"
#include "services/api_klien.h"
#include "services/estimasi_api.h"
#include "services/layanan.h"
#include "services/pengaturan_cetak.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"

#include "layanan_sampel.h"
#include "sampel_wo.h"
#include "uji.h"
#include "uji_json.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

using fake::Balasan;

namespace {

Json halamanWoPapan(qint64 total, std::initializer_list<int> ids)
{
    Json rows = Json::array();
    for (int id : ids)
        rows.push_back(Json{{"id", id}, {"code", "WO-" + std::to_string(id)}});
    return Json{{"rows", rows}, {"total", total}, {"counts", {{"queue", total}}}};
}

QList<qint64> idBaris(const WoPageState& s)
{
    QList<qint64> out;
    for (const WoRuvo& w : s.daftarWo())
        out << w.id;
    return out;
}

QCoro::Task<void> kirimPost(QString jalur)
{
    co_await layanan::klienWajib().ambil(jalur, QStringLiteral("POST"), Json::object());
}

} // namespace

class TstWoPapan : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<WoPageState> state;
    QList<Menu> menuDibuka;

    WoPageState& mulaiPapan()
    {
        WoPageState::Opsi opsi{
            {.bukaMenu = [this](Menu m) { menuDibuka << m; }, .tundaCari = std::chrono::milliseconds(10)}};
        opsi.segarBerkala = std::chrono::hours(1);
        state = std::make_unique<WoPageState>(std::move(opsi));
        state->mulai();
        [&] { QTRY_VERIFY(!state->daftar()->memuat()); }();
        return *state;
    }
    // The query of the last list load.
    QByteArray kueriTerakhir()
    {
        const auto log = server->log();
        for (auto it = log.crbegin(); it != log.crend(); ++it)
            if (it->jalur == "/work-orders" && it->method == "GET")
                return it->kueri;
        return {};
    }
    int hitungKueri(const QByteArray& kueri)
    {
        int n = 0;
        for (const fake::Permintaan& p : server->log())
            n += p.jalur == "/work-orders" && p.kueri == kueri;
        return n;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        mulai();
        simpanPasangan(1);
        server->bersihkanLog();
        menuDibuka.clear();
    }
    void cleanup()
    {
        state.reset();
        wo_api::woBaruDariBooking().atur(std::nullopt);
        estimasi_api::estimasiBaru().atur(std::nullopt);
        selesai();
    }

    void muatPertama()
    {
        WoPageState& s = mulaiPapan();
        QCOMPARE(s.daftar()->total(), qint64(6));
        QCOMPARE(s.daftar()->idTerpilih(), std::optional<qint64>(6));
        QTRY_VERIFY(s.detail().has_value());
        QCOMPARE(s.terpilih()->kode, QStringLiteral("WO-2412-0036"));
        QTRY_COMPARE(s.daftarMekanik().size(), 4);
        QVERIFY(!s.daftar()->galat());
        // The list model shows the rows in the chosen order: by code, newest first.
        ModelDaftar<WoRuvo> model(s.daftar());
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("WO-2412-0036"));
        QVERIFY(model.data(model.index(0), ModelDaftarDasar::PeranDipilih).toBool());
        s.aturUrut(QStringLiteral("wo"));
        QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("WO-2412-0031"));
        s.aturUrut(QStringLiteral("total"));
        QCOMPARE(model.baris(0).kode,
                 QStringLiteral("WO-2412-0033")); // the largest estimate first
        // A mechanic who is not in the loaded list filters nothing.
        s.aturMekanik(QStringLiteral("Bejo"));
        QTRY_VERIFY(!s.daftar()->memuat());
        QCOMPARE(kueriTerakhir(), QByteArray("page=1&page_size=25"));
        s.aturMekanik(QStringLiteral("Rudi"));
        QTRY_COMPARE(idBaris(s), QList<qint64>{2});
        QCOMPARE(kueriTerakhir(), QByteArray("page=1&page_size=25&mechanic_id=8"));
    }

    // Page 6 of 60 work orders at 25 a page does not exist: the board moves
    // to page 3 and loads it, and never shows the first answer.
    void halamanDiluarBatas()
    {
        WoPageState& s = mulaiPapan();
        server->bersihkanLog();
        server->skrip("GET", "/work-orders?page=6&page_size=25", Balasan::data(halamanWoPapan(60, {99})));
        server->skrip("GET", "/work-orders?page=3&page_size=25", Balasan::data(halamanWoPapan(60, {51, 52})));
        QSignalSpy daftar(&s, &WoPageState::daftarBerubah);
        s.daftar()->aturHalaman(5);
        QTRY_COMPARE(daftar.size(), 1);
        QCOMPARE(s.daftar()->halaman(), 2);
        QCOMPARE(idBaris(s), (QList<qint64>{51, 52}));
        QCOMPARE(hitungKueri("page=6&page_size=25"), 1);
        QCOMPARE(hitungKueri("page=3&page_size=25"), 1);
        QCOMPARE(s.daftar()->idTerpilih(), std::optional<qint64>(51));

        // No match at all: one page, nothing selected, no detail.
        server->skrip("GET", "/work-orders?page=1&page_size=25&q=zzz", Balasan::data(halamanWoPapan(0, {})));
        s.daftar()->aturCari(QStringLiteral("zzz"));
        QTRY_COMPARE(daftar.size(), 2);
        QCOMPARE(s.daftar()->halaman(), 0);
        QCOMPARE(s.daftar()->jumlahHalaman(), 1);
        QVERIFY(!s.daftar()->idTerpilih() && !s.detail());

        // More than 999 pages: the pager offers 999.
        server->skrip("GET", "/work-orders?page=1&page_size=25&q=semua", Balasan::data(halamanWoPapan(100000, {1})));
        s.daftar()->aturCari(QStringLiteral("semua"));
        QTRY_COMPARE(daftar.size(), 3);
        QCOMPARE(s.daftar()->jumlahHalaman(), 999);
    }

    // A search and then a tab change: the search's answer, arriving last, is
    // dropped.
    void jawabanBasiDibuang()
    {
        WoPageState& s = mulaiPapan();
        Balasan lambat = Balasan::data(halamanWoPapan(1, {77}));
        lambat.tundaMs = 400;
        server->skrip("GET", "/work-orders?page=1&page_size=25&q=beat", lambat);
        QSignalSpy daftar(&s, &WoPageState::daftarBerubah);
        s.daftar()->aturCari(QStringLiteral("beat"));
        QTRY_COMPARE(hitungKueri("page=1&page_size=25&q=beat"), 1);
        s.aturTab(QStringLiteral("Tunggu Part"));
        QTRY_COMPARE(daftar.size(), 1);
        QCOMPARE(idBaris(s), QList<qint64>{}); // "beat" has no work order waiting for parts
        QTest::qWait(600);
        QCOMPARE(daftar.size(), 1);
        QCOMPARE(kueriTerakhir(), QByteArray("page=1&page_size=25&q=beat&stage=hold"));
    }

    // The board shown again while its first load is still out: the silent
    // reload overtakes it and the first answer, arriving last, is dropped.
    // When the reload fails, its failure ends the waiting instead of
    // "Memuat…" staying for ever; when it succeeds, the work order handed
    // over for selection stays selected.
    void muatDiamMenyalipMuatPertama_data()
    {
        QTest::addColumn<bool>("gagal");
        QTest::newRow("muat ulang gagal") << true;
        QTest::newRow("muat ulang berhasil") << false;
    }
    void muatDiamMenyalipMuatPertama()
    {
        QFETCH(bool, gagal);
        Balasan lambat = Balasan::data(halamanWoPapan(2, {98, 99}));
        lambat.tundaMs = 400;
        server->skrip("GET", "/work-orders?page=1&page_size=25", lambat);
        if (gagal)
            server->skrip("GET", "/work-orders?page=1&page_size=25",
                          Balasan::galat(503, "maintenance", "Layanan sedang perawatan."));
        wo_api::woUntukDipilih().atur(3);
        WoPageState::Opsi opsi;
        opsi.segarBerkala = std::chrono::hours(1);
        state = std::make_unique<WoPageState>(std::move(opsi));
        WoPageState& s = *state;
        s.mulai();
        QVERIFY(s.daftar()->memuat());
        QTRY_COMPARE(hitungKueri("page=1&page_size=25"), 1);
        s.segarSaatTampil();
        QTRY_VERIFY(!s.daftar()->memuat());
        QTest::qWait(600);
        QVERIFY(!s.daftar()->memuat());
        if (gagal) {
            QCOMPARE(s.daftar()->galat(), std::optional<QString>(QStringLiteral("Layanan sedang perawatan.")));
            QCOMPARE(idBaris(s), QList<qint64>{});
        } else {
            QVERIFY(!s.daftar()->galat());
            QCOMPARE(s.daftar()->total(), qint64(6));
            QCOMPARE(s.daftar()->idTerpilih(), std::optional<qint64>(3));
            QTRY_COMPARE(s.detail() ? s.detail()->id : 0, qint64(3));
        }
    }

    // Two reloads of the same selection: the full record of the later one
    // stays, though the earlier one's answer comes last.
    void detailBasiDibuang()
    {
        WoPageState& s = mulaiPapan();
        QTRY_VERIFY(s.detail().has_value());
        Balasan lama = Balasan::data(Json{{"id", 6}, {"code", "WO-LAMA"}});
        lama.tundaMs = 400;
        server->skrip("GET", "/work-orders/6", lama);
        server->skrip("GET", "/work-orders/6", Balasan::data(Json{{"id", 6}, {"code", "WO-BARU"}}));
        server->bersihkanLog();
        s.muat(true);
        QTRY_COMPARE(server->hitung("GET", "/work-orders/6"), 1);
        uji::tunggu(s.muat(true));
        QTRY_COMPARE(s.detail()->kode, QStringLiteral("WO-BARU"));
        QTest::qWait(600);
        QCOMPARE(s.detail()->kode, QStringLiteral("WO-BARU"));
    }

    // A tick made while the selection's detail is loading stays when the
    // late answer, read before the tick, comes in.
    void centangTidakDitimpaDetailLama()
    {
        WoPageState& s = mulaiPapan();
        QTRY_VERIFY(s.detail().has_value() && !s.detail()->item.isEmpty());
        const WoRuvo wo = *s.detail();
        const ItemWoRuvo baris = wo.item.first();
        fake::Gangguan lambat = fake::Gangguan::tunda(400);
        lambat.kali = 1;
        server->gangguan("/work-orders/{id}", lambat);
        server->bersihkanLog();
        s.muatDetail();
        QTRY_COMPARE(server->hitung("GET", "/work-orders/" + QByteArray::number(wo.id)), 1);
        s.balikCentang(wo.id, baris.id);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(s.detail()->item.first().selesai, !baris.selesai);
    }

    void pilihanDanMuatUlang()
    {
        WoPageState& s = mulaiPapan();
        s.pilih(3);
        QTRY_COMPARE(s.detail() ? s.detail()->id : 0, qint64(3));
        uji::tunggu(s.muat(true));
        QCOMPARE(s.daftar()->idTerpilih(), std::optional<qint64>(3));
        QVERIFY(s.detail());
        // The selection leaves the page: the first row is selected, the detail
        // cleared.
        s.aturTab(QStringLiteral("Menunggu"));
        QTRY_VERIFY(!s.daftar()->memuat());
        QCOMPARE(s.daftar()->idTerpilih(), std::optional<qint64>(6));
        s.gerak(1);
        QCOMPARE(s.daftar()->idTerpilih(), std::optional<qint64>(5));
        s.gerak(1);
        QCOMPARE(s.daftar()->idTerpilih(), std::optional<qint64>(5));
    }

    void muatGagal()
    {
        WoPageState& s = mulaiPapan();
        const QList<qint64> awal = idBaris(s);
        // A silent reload that fails changes nothing.
        server->skrip("GET", "/work-orders?page=1&page_size=25", Balasan::galat(500, "x", "Gangguan"));
        uji::tunggu(s.muat(true));
        QCOMPARE(idBaris(s), awal);
        QVERIFY(!s.daftar()->galat());
        // A shown one keeps the rows and says why: the request went out and
        // the connection dropped before the answer.
        putuskan("GET", "/work-orders?page=1&page_size=25");
        uji::tunggu(s.muat());
        QCOMPARE(s.daftar()->galat(),
                 std::optional<QString>(QStringLiteral("Koneksi terputus sebelum server menjawab. Coba lagi sebentar.")));
        QCOMPARE(idBaris(s), awal);
        QVERIFY(!s.daftar()->memuat());
        server->bersihkanSkrip();
        uji::tunggu(s.muat(true));
        QVERIFY(!s.daftar()->galat());
    }

    void aksiSibukDanGagal()
    {
        WoPageState& s = mulaiPapan();
        Balasan lambat = Balasan::data(Json::object());
        lambat.tundaMs = 300;
        server->skrip("POST", "/work-orders/6/advance", lambat);
        server->bersihkanLog();
        WoRuvo wo;
        wo.id = 6;
        wo.kode = QStringLiteral("WO-2412-0036");
        auto pertama = s.aksi(
            wo, QStringLiteral("→ Dikerjakan WO-2412-0036"), jenis_tulisan::tahapWo, {},
            [] { return kirimPost(QStringLiteral("/work-orders/6/advance")); },
            QStringLiteral("WO-2412-0036 dikerjakan"));
        QVERIFY(s.sibuk());
        QVERIFY(!uji::tunggu(s.aksi(
            wo, QStringLiteral("Tunggu Part WO-2412-0036"), jenis_tulisan::tahapWo, {},
            [] { return kirimPost(QStringLiteral("/work-orders/6/hold")); }, QStringLiteral("x"))));
        QCOMPARE(s.kilasan()->pesan(), QString());
        QVERIFY(uji::tunggu(std::move(pertama)));
        QVERIFY(!s.sibuk());
        QCOMPARE(s.kilasan()->pesan(), QStringLiteral("WO-2412-0036 dikerjakan"));
        QCOMPARE(server->hitung("POST", "/work-orders/6/hold"), 0);
        QCOMPARE(server->hitung("GET", "/work-orders"), 1);

        putuskan("POST", "/work-orders/6/cancel");
        server->bersihkanLog();
        QVERIFY(!uji::tunggu(s.aksi(
            wo, QStringLiteral("Pembatalan WO-2412-0036"), jenis_tulisan::batalWo, {},
            [] { return kirimPost(QStringLiteral("/work-orders/6/cancel")); }, QStringLiteral("x"))));
        QVERIFY(Kilasan::adalahGalat(s.kilasan()->pesan()));
        // Sent and unanswered: it may have been carried out.
        QCOMPARE(Kilasan::teksTampil(s.kilasan()->pesan()),
                 QStringLiteral("Pembatalan WO-2412-0036 mungkin sudah tersimpan: koneksi terputus sebelum server "
                                "menjawab. Periksa dulu sebelum mengirim lagi agar tidak ganda."));
        // The line stays until the user acts on the work order or leaves it.
        QVERIFY(!s.kilasan()->pewaktu());
        QVERIFY(s.kilasan()->ditahan());
        QCOMPARE(server->hitung("GET", "/work-orders"), 1);
        QVERIFY(!s.sibuk());
    }

    void serahTerimaDanEstimasi()
    {
        WoPageState& s = mulaiPapan();
        wo_api::woBaruDariBooking().atur(
            wo_api::BookingUntukWo{12, QStringLiteral("Rem bunyi"), QStringLiteral("B 9 Z")});
        QVERIFY(s.formBuka());
        QCOMPARE(s.dariBooking()->id, qint64(12));
        QVERIFY(!wo_api::woBaruDariBooking().nilai());

        s.estimasiTersimpan({41, QStringLiteral("EST-0041")});
        QVERIFY(!s.formBuka());
        QCOMPARE(s.kilasan()->pesan(), QStringLiteral("Estimasi EST-0041 tersimpan"));
        QCOMPARE(estimasi_api::estimasiBaru().nilai(), std::optional<qint64>(41));
        QCOMPARE(menuDibuka, QList<Menu>{Menu::estimasi});
    }

    // ---- The intake form's save ----

    void formKurangTidakMengirim()
    {
        FormWoBaruState f({});
        uji::tunggu(f.simpan());
        QVERIFY(f.tampilGalat());
        QCOMPARE(wo_baru::teksLengkapi(f.galatForm()),
                 QStringLiteral("Lengkapi: No. Polisi, Nama, Keluhan, Pekerjaan / sparepart"));
        QVERIFY(server->log().isEmpty());
    }

    void formTersimpan()
    {
        WoPageState& s = mulaiPapan();
        // The form was opened for a booking: the board marks it done.
        s.bukaBaru(wo_api::BookingUntukWo{12, QStringLiteral("Ganti oli"), QStringLiteral("B 77 AB"),
                                          QStringLiteral("BK-2612-0012")});
        std::optional<std::pair<HasilBuat, bool>> tersimpan;
        FormWoBaruState f({.saatWoTersimpan = [&](HasilBuat h, bool cetak) {
            tersimpan = {h, cetak};
            s.woTersimpan(h, cetak);
        }});
        f.ubah([](FormWo& w) {
            w.bookingId = 12;
            w.plat = QStringLiteral("b 77 ab");
            w.nama = QStringLiteral("Tono");
            w.keluhan = QStringLiteral("Ganti oli");
            w.jasaDipilih = {QStringLiteral("101")};
        });
        QCOMPARE(f.isi().plat, QStringLiteral("B 77 AB"));
        // Save and print, to a printer that is not installed.
        PengaturanCetak atur = PengaturanCetak::bawaan(JenisCetak::wo);
        atur.kertas = KertasCetak::a5;
        atur.printer = QStringLiteral("Tidak Ada");
        pengaturan_cetak::pengaturanCetak().aturPaksa({{JenisCetak::wo, atur}});
        server->skrip("POST", "/bookings/12/done", Balasan::galat(500, "x", "Gangguan"));
        // The board's own first requests (the detail of its selection) end first.
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        auto simpan = f.simpan(true);
        QVERIFY(f.sibuk());
        uji::tunggu(f.simpan()); // a second save while one runs does nothing
        uji::tunggu(std::move(simpan));
        QCOMPARE(server->hitung("POST", "/work-orders"), 1);
        const QList<fake::Permintaan> log = server->log();
        const auto kirim = std::find_if(log.cbegin(), log.cend(), [](const fake::Permintaan& p) {
            return p.method == "POST" && p.jalur == "/work-orders";
        });
        QCOMPARE(kirim->json(), f.susunPermintaan().json());
        QVERIFY(tersimpan && tersimpan->second);
        QVERIFY(!f.sibuk() && !f.galat());
        // The board shows the new work order selected on the first page of all
        // active ones.
        QCOMPARE(s.kilasan()->pesan(), tersimpan->first.kode + QStringLiteral(" dibuat"));
        QTRY_VERIFY(!s.daftar()->memuat());
        QCOMPARE(s.daftar()->idTerpilih(), std::optional<qint64>(tersimpan->first.id));
        QCOMPARE(s.daftarWo().first().plat, QStringLiteral("B 77 AB"));
        // The booking's completion, refused, once; then the new work order
        // goes to the printer and the outcome shows behind the booking's
        // failure. (Without any queue installed the listing itself fails.)
        QTRY_COMPARE(server->hitung("POST", "/bookings/12/done"), 1);
        QTRY_VERIFY(Kilasan::teksTampil(s.kilasan()->pesan()).contains(QStringLiteral("ditemukan.")) ||
                    Kilasan::teksTampil(s.kilasan()->pesan()).contains(QStringLiteral("Gagal mencetak: ")));
        QVERIFY(Kilasan::adalahGalat(s.kilasan()->pesan()));
        const QString pesan = Kilasan::teksTampil(s.kilasan()->pesan());
        const QString booking = QStringLiteral("BK-2612-0012 belum tertandai Selesai: ");
        QVERIFY2(pesan.startsWith(booking), qPrintable(pesan));
        QVERIFY2(pesan.contains(QStringLiteral(" Printer \"Tidak Ada\" tidak ditemukan.")) ||
                     pesan.contains(QStringLiteral(" Gagal mencetak: ")),
                 qPrintable(pesan));
        QCOMPARE(server->hitung("POST", "/bookings/12/done"), 1);
        QVERIFY(server->hitung("GET", "/work-orders/" + QByteArray::number(tersimpan->first.id)) >= 2);
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
    }

    void formGagal_data()
    {
        QTest::addColumn<bool>("putus");
        QTest::addColumn<QString>("galat");
        QTest::newRow("tanpa jawaban") << true
                                       << "Koneksi terputus. WO mungkin sudah tersimpan — cek daftar dulu "
                                          "sebelum mencoba lagi agar tidak "
                                          "ganda. Belum ada WO baru untuk B 1 di daftar.";
        QTest::newRow("ditolak") << false << "Kendaraan diblokir.";
    }
    void formGagal()
    {
        QFETCH(bool, putus);
        QFETCH(QString, galat);
        bool dipanggil = false;
        QStringList ditanya;
        int muatUlang = 0;
        FormWoBaruState f({.saatWoTersimpan = [&](HasilBuat, bool) { dipanggil = true; },
                           .muatUlang = [&]() -> QCoro::Task<void> {
                               ++muatUlang;
                               co_return;
                           },
                           .tanya = [&](QString, QString pesan, QString) -> QCoro::Task<bool> {
                               ditanya << pesan;
                               co_return false;
                           }});
        f.ubah([](FormWo& w) {
            w.plat = QStringLiteral("B 1");
            w.kendaraanId = 3;
            w.keluhan = QStringLiteral("x");
            w.partDipilih = {{1, 1}};
        });
        if (putus)
            putuskan("POST", "/work-orders");
        else
            server->skrip("POST", "/work-orders", Balasan::galat(422, "blocked", galat), 2);
        uji::tunggu(f.simpan());
        QCOMPARE(f.galat().value_or(QStringLiteral("<none>")), galat);
        QVERIFY(!f.sibuk() && !dipanggil);
        // The form itself never sends the work order again, and the network
        // layer does not repeat it. After a lost answer the opener reloads,
        // and saving again asks first: declined, nothing goes out.
        QCOMPARE(server->hitung("POST", "/work-orders"), 1);
        QCOMPARE(muatUlang, putus ? 1 : 0);
        uji::tunggu(f.simpan());
        QCOMPARE(ditanya.size(), putus ? 1 : 0);
        if (putus)
            QVERIFY(ditanya.first().startsWith(QStringLiteral("WO baru B 1 mungkin sudah tersimpan")));
        QCOMPARE(server->hitung("POST", "/work-orders"), putus ? 1 : 2);
        QVERIFY(!f.sibuk() && !dipanggil);
    }
};

QTEST_MAIN(TstWoPapan)
#include "tst_wo_papan.moc"
