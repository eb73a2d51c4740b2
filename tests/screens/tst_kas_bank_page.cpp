// "Kas & Bank" as staff meet it, inside the shell against the sample
// service on 10 March 2026, driven by real keys and clicks: the first load
// and the ledger's filters (by clicks and by Tab and the arrows), a
// truncated ledger, a refused and a dropped account list, the form's checks
// and kinds, a save above the balance, the cancellation (by its button
// only) with its fee, its low-balance question and a second start, and a user without
// the right to manage transfers.
#include "data/kas_bank_aturan.h"
#include "screens/kas_bank/daftar_mutasi.h"
#include "screens/kas_bank/daftar_transfer_kas.h"
#include "screens/kas_bank/kas_bank_page.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"
#include "utils/jam.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "sampel_kas_bank.h"
#include "shell_uji.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using fake::Balasan;

namespace {

const QDateTime kiniKasBankPage(QDate(2026, 3, 10), QTime(10, 0));

// A shown paragraph whose text holds this.
bool paragrafMemuat(const QString& bagian)
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* p = qobject_cast<Paragraf*>(w); p && p->isVisible() && p->teks().contains(bagian))
            return true;
    return false;
}

// Whether the control's frame is drawn red: a reddish pixel on its left edge.
bool bingkaiMerah(QWidget* w)
{
    const QImage img = w->grab().toImage();
    for (int x = 0; x < 3; ++x)
        for (int y = img.height() / 4; y < img.height() * 3 / 4; ++y) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                return true;
        }
    return false;
}

} // namespace

class TstKasBankPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    KasBankPage* page() { return static_cast<KasBankPage*>(shell->halaman(Menu::kasBank)); }
    KasBankPageState* s() { return page()->state(); }

    void buka(const PenggunaContoh& u = uji::pemilik())
    {
        shell = uji::tampilkan(std::make_unique<Shell>(u, Menu::kasBank, nullptr,
                                                       [](Menu m, FokusHalaman* f) -> QWidget* {
                                                           if (m == Menu::kasBank)
                                                               return new KasBankPage(
                                                                   f, {std::chrono::milliseconds(10)});
                                                           return daftar_halaman::buat(m, f);
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
        QTRY_VERIFY(!s()->mutasi()->memuat() && !s()->transfer()->memuat());
    }
    // The page's requests, as "METHOD /path?query".
    QStringList terkirim()
    {
        QStringList out;
        for (const QString& j : jalurTerkirim()) {
            const QString jalur = j.section(u' ', 1);
            if (jalur == QLatin1String("/shop") || jalur.startsWith(QStringLiteral("/reports/cash-ledger")) ||
                jalur.startsWith(QStringLiteral("/account-transfers")))
                out << j;
        }
        return out;
    }
    QList<fake::Permintaan> kiriman(const QByteArray& jalur)
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur == jalur)
                out.append(p);
        return out;
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(int k, Qt::KeyboardModifiers m = {})
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), Qt::Key(k), m);
    }
    void ketik(const QString& t) { QTest::keyClicks(QApplication::focusWidget(), t); }
    QString teks(const QString& nama)
    {
        QWidget* x = w(nama);
        if (auto* t = qobject_cast<Teks*>(x))
            return t->teks();
        if (auto* p = qobject_cast<Paragraf*>(x))
            return p->teks();
        if (auto* k = qobject_cast<KotakIsian*>(x))
            return k->teks();
        if (auto* b = qobject_cast<Tbl*>(x))
            return b->param().label;
        return QString();
    }
    QString pesan()
    {
        const QString p = s()->kilasan()->pesan();
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    static void jeda() { QTest::qWait(QApplication::doubleClickInterval() + 50); }
    // Tab (or Shift+Tab) until the named control holds the focus.
    bool tabKe(const QString& nama, bool mundur = false)
    {
        for (int i = 0; i < 8; ++i) {
            QWidget* x = w(nama);
            if (x && (x->hasFocus() || x->isAncestorOf(QApplication::focusWidget())))
                return true;
            tekan(Qt::Key_Tab, mundur ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return false;
    }
    // F4 and the default accounts (the drawer to the first bank), then the
    // amount typed into its field.
    void formBaru(const QString& jumlah)
    {
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->form() && s()->form()->dari && s()->form()->ke);
        QTRY_VERIFY(w(QStringLiteral("bingkaiDariAkun")) && w(QStringLiteral("bingkaiDariAkun"))->hasFocus());
        QVERIFY(tabKe(QStringLiteral("isianJumlahTransfer")));
        ketik(jumlah);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        jam::aturSumber([] { return kiniKasBankPage; });
        mulaiMasuk(1);
    }
    void cleanup()
    {
        shell.reset();
        selesai();
        jam::aturSumber({});
    }

    // The shop, the ledger's accounts and the cash account's month, then the
    // transfers and their accounts. The figures and the footer follow; a
    // direction and a search go out and turn the footer's note amber; F6
    // switches tabs without a load.
    void muatAwal()
    {
        buka();
        QTRY_COMPARE(terkirim().size(), 5);
        const QStringList t = terkirim();
        QCOMPARE(t.mid(0, 3), (QStringList{"GET /shop", "GET /reports/cash-ledger",
                                           "GET /reports/cash-ledger?account_id=1&date_from=2026-03-01&date_to=2026-03-10"}));
        QCOMPARE(QSet<QString>(t.begin() + 3, t.end()),
                 (QSet<QString>{"GET /account-transfers?page=1&page_size=25", "GET /account-transfers/accounts"}));
        QCOMPARE(s()->akunId(), std::optional<qint64>(1));
        QVERIFY(page()->daftarMutasi()->model()->rowCount() > 10);
        QVERIFY(w(QStringLiteral("statSaldoAwal")) && w(QStringLiteral("statSaldoAkhir")));
        const QString jumlah = teks(QStringLiteral("jumlahMutasi"));
        QCOMPARE(jumlah, QString::number(s()->totalBaris()) + QStringLiteral(" mutasi"));
        QCOMPARE(teks(QStringLiteral("catatanSaldoMutasi")),
                 QStringLiteral("Saldo berjalan dihitung server dari awal periode"));

        server->bersihkanLog();
        auto* seg = qobject_cast<SegmenDasar*>(w(QStringLiteral("segmenArahMutasi")));
        QTest::mouseClick(seg->segmen().at(2), Qt::LeftButton);
        QTRY_COMPARE(terkirim(), (QStringList{"GET /reports/cash-ledger?account_id=1&date_from=2026-03-01&"
                                              "date_to=2026-03-10&direction=out"}));
        QTRY_VERIFY(!s()->mutasi()->memuat());
        for (int i = 0; i < page()->daftarMutasi()->model()->rowCount(); ++i)
            QVERIFY(!page()->daftarMutasi()->model()->baris(i).mutasi.masuk);
        QCOMPARE(teks(QStringLiteral("catatanSaldoMutasi")),
                 QStringLiteral("Ringkasan & saldo akhir mengikuti penyaring yang aktif"));
        klik(QStringLiteral("chip:Semua"));
        QTRY_COMPARE(terkirim().last(), QStringLiteral("GET /reports/cash-ledger?account_id=1&direction=out"));
        tekan(Qt::Key_F2);
        server->bersihkanLog();
        ketik(QStringLiteral("oli"));
        QTRY_COMPARE(terkirim(), (QStringList{"GET /reports/cash-ledger?account_id=1&direction=out&q=oli"}));

        tekan(Qt::Key_F6);
        QCOMPARE(s()->tab(), KasBankPageState::Tab::transfer);
        QVERIFY(w(QStringLiteral("daftarTransferKas")) && w(QStringLiteral("statTransferBulanIni")));
        QVERIFY(!w(QStringLiteral("daftarMutasi")));
        tekan(Qt::Key_F6);
        QCOMPARE(s()->tab(), KasBankPageState::Tab::mutasi);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(terkirim().size(), 1);
    }

    // From the search Tab reaches the account, the period and the direction;
    // the arrows step through their choices and load, and stop at either end
    // without a request. On the ledger F8 asks nothing and shows no hint.
    void saringLewatTombol()
    {
        buka();
        QVERIFY(!w(QStringLiteral("petunjukF8")));
        tekan(Qt::Key_F2);
        QVERIFY(tabKe(QStringLiteral("bingkaiAkunMutasi")));
        const qint64 akunKedua = s()->akunMutasi().at(1).id;
        server->bersihkanLog();
        tekan(Qt::Key_Right);
        QTRY_COMPARE(terkirim(),
                     QStringList{QStringLiteral("GET /reports/cash-ledger?account_id=%1&date_from="
                                                "2026-03-01&date_to=2026-03-10")
                                     .arg(akunKedua)});
        QCOMPARE(s()->akunId(), std::optional(akunKedua));
        tekan(Qt::Key_Left);
        QTRY_COMPARE(s()->akunId(), std::optional<qint64>(1));
        QTRY_VERIFY(!s()->mutasi()->memuat());

        tekan(Qt::Key_Tab);
        QVERIFY(w(QStringLiteral("kunciPeriodeMutasi"))->hasFocus());
        server->bersihkanLog();
        tekan(Qt::Key_Right);
        QTRY_COMPARE(terkirim(),
                     QStringList{"GET /reports/cash-ledger?account_id=1&date_from=2026-02-01&"
                                 "date_to=2026-02-28"});
        QCOMPARE(s()->periode(), QStringLiteral("Bulan lalu"));
        tekan(Qt::Key_Right);
        QTRY_COMPARE(terkirim().last(), QStringLiteral("GET /reports/cash-ledger?account_id=1"));
        QTRY_VERIFY(!s()->mutasi()->memuat());
        server->bersihkanLog();
        tekan(Qt::Key_Right);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(terkirim().isEmpty());
        QCOMPARE(s()->periode(), QStringLiteral("Semua"));

        tekan(Qt::Key_Tab);
        QVERIFY(w(QStringLiteral("kunciArahMutasi"))->hasFocus());
        tekan(Qt::Key_Right);
        QTRY_COMPARE(terkirim(), QStringList{"GET /reports/cash-ledger?account_id=1&direction=in"});
        QCOMPARE(s()->arah(), std::optional<QString>(QStringLiteral("in")));
        QTRY_VERIFY(!s()->mutasi()->memuat());
        server->bersihkanLog();
        tekan(Qt::Key_Left);
        QTRY_COMPARE(terkirim(), QStringList{"GET /reports/cash-ledger?account_id=1"});
        QVERIFY(!s()->arah());
        QTRY_VERIFY(!s()->mutasi()->memuat());
        server->bersihkanLog();
        tekan(Qt::Key_Left);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(terkirim().isEmpty());
        // Back to the period with Shift+Tab; F8 on the ledger does nothing.
        tekan(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(w(QStringLiteral("kunciPeriodeMutasi"))->hasFocus());
        tekan(Qt::Key_F8);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!w(QStringLiteral("alasan-isian")) && terkirim().isEmpty());
    }

    // 1 234 movements of which the newest 500 came: the footer says so in amber.
    void terpotong()
    {
        Json rows = Json::array();
        for (int i = 0; i < 500; ++i)
            rows.push_back({{"id", i + 1}, {"at", "2026-03-10T02:00:00Z"}, {"direction", "in"}, {"amount", 1000},
                            {"balance", 1000 * (500 - i)}, {"description", "Penjualan"}, {"type_label", "Penjualan"}});
        const Json jawab{{"kpi", {{"opening", 0}, {"in", 500000}, {"out", 0}, {"closing", 500000}}},
                         {"accounts", Json::array({{{"id", 1}, {"type", "cash"}, {"name", "Kas Laci"}}})},
                         {"rows", rows},
                         {"rows_total", 1234},
                         {"truncated", true}};
        server->skrip("GET", "/reports/cash-ledger", Balasan::data(jawab), 2);
        buka();
        QCOMPARE(page()->daftarMutasi()->model()->rowCount(), 500);
        auto* jumlah = qobject_cast<Teks*>(w(QStringLiteral("jumlahMutasi")));
        QCOMPARE(jumlah->teks(), QStringLiteral("1234 mutasi · hanya 500 terbaru ditampilkan (persempit periode)"));
        QCOMPARE(jumlah->gaya().c, QColor::fromRgba(warna::peringatan));
    }

    // Refused with 403: only the transfer tab, no F6 hint, F6 does nothing.
    void tanpaIzinMutasi()
    {
        server->skrip("GET", "/reports/cash-ledger",
                      Balasan::galat(403, QStringLiteral("forbidden"), QStringLiteral("Tidak ada akses.")));
        buka();
        QTRY_COMPARE(s()->tab(), KasBankPageState::Tab::transfer);
        QVERIFY(!s()->bisaMutasi());
        QVERIFY(!w(QStringLiteral("tab:Mutasi Akun")));
        QVERIFY(w(QStringLiteral("tab:Setoran & Transfer")));
        QVERIFY(!w(QStringLiteral("petunjukF6")) && w(QStringLiteral("petunjukF4")));
        QVERIFY(w(QStringLiteral("daftarTransferKas")));
        tekan(Qt::Key_F6);
        QCOMPARE(s()->tab(), KasBankPageState::Tab::transfer);
        // F5 does not ask for the refused accounts again.
        server->bersihkanLog();
        tekan(Qt::Key_F5);
        QTRY_COMPARE(terkirim(), QStringList{"GET /account-transfers?page=1&page_size=25"});
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(terkirim().size(), 1);
    }

    // A dropped connection on the accounts: its text in place of the rows,
    // the tab stays; F5 asks for the accounts and the ledger again.
    void putusLaluSegarkan()
    {
        putuskan("GET", "/reports/cash-ledger");
        buka();
        QTRY_COMPARE(page()->daftarMutasi()->teksKosong(),
                     QStringLiteral("Koneksi terputus sebelum server menjawab. Coba lagi sebentar."));
        QVERIFY(s()->bisaMutasi() && w(QStringLiteral("tab:Mutasi Akun")) && w(QStringLiteral("petunjukF6")));
        QCOMPARE(qobject_cast<PilihDasar*>(w(QStringLiteral("pilihAkunMutasi")))->teksTampil(),
                 QStringLiteral("Memuat akun…"));
        server->bersihkanSkrip();
        server->bersihkanLog();
        tekan(Qt::Key_F5);
        QTRY_VERIFY(page()->daftarMutasi()->model()->rowCount() > 0);
        QCOMPARE(terkirim().mid(0, 2),
                 (QStringList{"GET /reports/cash-ledger",
                              "GET /reports/cash-ledger?account_id=1&date_from=2026-03-01&date_to=2026-03-10"}));
        QCOMPARE(page()->daftarMutasi()->teksKosong(), QString());
    }

    // The drawer to a bank is a deposit; the same account on both sides is
    // refused with only "Ke akun" marked, and nothing is sent.
    void akunSama()
    {
        buka();
        formBaru(QStringLiteral("500000"));
        QCOMPARE(s()->tab(), KasBankPageState::Tab::transfer);
        QCOMPARE(teks(QStringLiteral("judulFormTransferKas")), QStringLiteral("Setoran ke bank"));
        QCOMPARE(teks(QStringLiteral("isianJumlahTransfer")), QStringLiteral("500.000"));
        QVERIFY(w(QStringLiteral("catatanLaciTransfer")));
        // The target steps back to the drawer itself.
        QVERIFY(tabKe(QStringLiteral("bingkaiKeAkun"), true));
        tekan(Qt::Key_Left);
        QCOMPARE(s()->form()->ke, s()->form()->dari);
        QCOMPARE(teks(QStringLiteral("judulFormTransferKas")), QStringLiteral("Transfer antar akun"));
        server->bersihkanLog();
        tekan(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(teks(QStringLiteral("teksLengkapiTransfer")), QStringLiteral("Lengkapi: Akun asal ≠ tujuan"));
        QWidget* dari = w(QStringLiteral("pilihDariAkun"));
        QWidget* ke = w(QStringLiteral("pilihKeAkun"));
        QVERIFY(bingkaiMerah(ke));
        QVERIFY(!bingkaiMerah(dari));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(kiriman("/account-transfers").isEmpty());
        // "⇄ Tukar" swaps; back to a bank the mark goes.
        tekan(Qt::Key_Right);
        QCOMPARE(teks(QStringLiteral("judulFormTransferKas")), QStringLiteral("Setoran ke bank"));
        QVERIFY(!bingkaiMerah(ke));
        klik(QStringLiteral("tautanTukar"));
        QCOMPARE(teks(QStringLiteral("judulFormTransferKas")), QStringLiteral("Tarik tunai"));
    }

    // The largest amount and a fee together pass the largest amount the
    // source may give: Ctrl+S is refused with a line that names what the
    // form has, and nothing is sent.
    void lewatBatasUang()
    {
        buka();
        formBaru(QStringLiteral("999999999999"));
        QVERIFY(tabKe(QStringLiteral("isianBiayaAdmin")));
        ketik(QStringLiteral("6500"));
        QCOMPARE(s()->form()->biayaAdmin, qint64(6500));
        server->bersihkanLog();
        tekan(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(
            pesan(),
            QStringLiteral("Total melebihi batas Rp 999.999.999.999. Kurangi jumlah atau biaya admin."));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(kiriman("/account-transfers").isEmpty());
        QVERIFY(s()->form());
    }

    // Saved from the "Dibatalkan" filter and refused for the drawer's
    // balance: "Tetap transfer" sends the same with the confirmation; the
    // filter goes back to "Semua", the new deposit is selected and listed
    // as "Setoran", and the drawer's ledger shows the money going out.
    void simpanSaldoKurang()
    {
        buka();
        klik(QStringLiteral("tab:Setoran & Transfer"));
        klik(QStringLiteral("chipStatus:Dibatalkan"));
        QTRY_VERIFY(s()->status() && !s()->transfer()->memuat());
        formBaru(QStringLiteral("500000"));
        ketik(QStringLiteral("x")); // refused: digits only
        QCOMPARE(s()->form()->jumlah, qint64(500000));
        server->skrip("POST", "/account-transfers",
                      Balasan::galat(409, QStringLiteral("low_balance"), QStringLiteral("Saldo Kas Laci kurang.")));
        // The review picture of the filled form.
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QTest::qWait(100);
        QVERIFY(shell->grab().toImage().save(folder.filePath(QStringLiteral("tangkapan/kas_bank_form.png"))));
        tekan(Qt::Key_Return);
        QTRY_VERIFY(w(QStringLiteral("pesan-konfirmasi")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Saldo akun kurang")));
        QCOMPARE(teks(QStringLiteral("tombol-konfirmasi")), QStringLiteral("Tetap transfer"));
        klik(QStringLiteral("tombol-konfirmasi"));
        QTRY_VERIFY(!s()->form());
        QCOMPARE(pesan(), QStringLiteral("Setoran Rp 500.000 tersimpan"));
        const auto post = kiriman("/account-transfers");
        QCOMPARE(post.size(), 2);
        QCOMPARE(json::keBytes(post[0].json()),
                 QByteArray(R"({"from_account_id":1,"to_account_id":4,"amount":500000,"transfer_date":"2026-03-10"})"));
        Json harap = post[0].json();
        harap["confirm_low_balance"] = true;
        QCOMPARE(post[1].json(), harap);
        QVERIFY(!s()->status());
        const qint64 baru = sampel->bagian<fake::DataKasBank>().transfer.last().id;
        QTRY_VERIFY(s()->kini() && s()->kini()->id == baru);
        QCOMPARE(kas_bank_aturan::jenis(s()->kini()->dariTunai, s()->kini()->keTunai), QStringLiteral("Setoran"));
        QVERIFY(w(QStringLiteral("catatanShiftTransferKas")));
        const auto* model = page()->daftarMutasi()->model();
        QTRY_VERIFY([&] {
            for (int i = 0; i < model->rowCount(); ++i) {
                const MutasiKas& m = model->baris(i).mutasi;
                if (!m.masuk && m.jumlah == 500000 && m.keterangan.startsWith(QStringLiteral("Transfer ke BCA")))
                    return true;
            }
            return false;
        }());
    }

    // Transfer 12 with a fee of 5 000, cancelled by a click (the page gives
    // it no key: F8 and the arrows do nothing): the reason dialog says so;
    // "salah akun" goes out, the target's low balance asks "Tetap batalkan",
    // confirmed by a click or Enter, and the same goes again confirmed;
    // while that runs a second start sends nothing.
    void batalkan_data()
    {
        QTest::addColumn<bool>("kunci");
        QTest::newRow("klik") << false;
        QTest::newRow("Enter") << true;
    }
    void batalkan()
    {
        QFETCH(bool, kunci);
        auto& d = sampel->bagian<fake::DataKasBank>();
        fake::TransferSampel t;
        t.id = 12;
        t.dariId = 1;
        t.keId = 4;
        t.jumlah = 500000;
        t.biaya = 5000;
        t.tanggal = kiniKasBankPage.date();
        t.oleh = QStringLiteral("Budi Santoso");
        t.dicatat = kiniKasBankPage;
        d.transfer.append(t);
        buka();
        klik(QStringLiteral("tab:Setoran & Transfer"));
        QTRY_VERIFY(s()->kini() && s()->kini()->id == 12);
        // The review picture of the transfer tab.
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QTest::qWait(100);
        QVERIFY(shell->grab().toImage().save(folder.filePath(QStringLiteral("tangkapan/kas_bank_transfer.png"))));

        QVERIFY(qobject_cast<Tbl*>(w(QStringLiteral("tombolBatalkanTransferKas")))->param().pintasan.isEmpty());
        QVERIFY(!w(QStringLiteral("petunjukF8")));
        for (Qt::Key k : {Qt::Key_F8, Qt::Key_Down, Qt::Key_Up})
            tekan(k);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!w(QStringLiteral("alasan-isian")));
        QCOMPARE(s()->kini()->id, 12);
        const auto mulaiBatal = [&] { klik(QStringLiteral("tombolBatalkanTransferKas")); };
        mulaiBatal();
        QTRY_VERIFY(w(QStringLiteral("alasan-isian")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Batalkan transfer #12?")) ||
                paragrafMemuat(QStringLiteral("Batalkan transfer #12?")));
        QVERIFY(paragrafMemuat(QStringLiteral("Rp 500.000 dikembalikan dari BCA 1234567890 ke Kas Laci; biaya admin "
                                              "Rp 5.000 ikut dihapus. Riwayat tetap tercatat.")) ||
                uji::tampak::tampil(QStringLiteral("Rp 500.000 dikembalikan dari BCA 1234567890 ke Kas Laci; biaya "
                                                   "admin Rp 5.000 ikut dihapus. Riwayat tetap tercatat.")));
        server->skrip("POST", "/account-transfers/12/void",
                      Balasan::galat(409, QStringLiteral("low_balance"), QStringLiteral("Saldo BCA kurang.")));
        Balasan lambat = Balasan::data(Json::object());
        lambat.tundaMs = 600;
        server->skrip("POST", "/account-transfers/12/void", lambat);
        ketik(QStringLiteral("salah akun"));
        tekan(Qt::Key_Return);
        QTRY_VERIFY(w(QStringLiteral("pesan-konfirmasi")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Saldo akun tujuan kurang")));
        QCOMPARE(teks(QStringLiteral("tombol-konfirmasi")), QStringLiteral("Tetap batalkan"));
        if (kunci)
            tekan(Qt::Key_Return);
        else
            klik(QStringLiteral("tombol-konfirmasi"));
        QTRY_COMPARE(kiriman("/account-transfers/12/void").size(), 2);
        QVERIFY(s()->membatalkan());
        QVERIFY(qobject_cast<Tbl*>(w(QStringLiteral("tombolBatalkanTransferKas")))->param().mati);
        jeda();
        mulaiBatal();
        QTest::qWait(50);
        QVERIFY(!w(QStringLiteral("alasan-isian")));
        QTRY_COMPARE(pesan(), QStringLiteral("Setoran #12 dibatalkan"));
        QTRY_VERIFY(!s()->membatalkan());
        // The scripted answers left the sample as it was: cancel it there.
        for (fake::TransferSampel& x : sampel->bagian<fake::DataKasBank>().transfer)
            x.batal = x.batal || x.id == 12;
        tekan(Qt::Key_F5);
        QTRY_VERIFY(s()->kini() && s()->kini()->id == 12 && s()->kini()->batal());
        QVERIFY(!w(QStringLiteral("tombolBatalkanTransferKas")));
        const auto post = kiriman("/account-transfers/12/void");
        QCOMPARE(post.size(), 2);
        QCOMPARE(json::keBytes(post[0].json()), QByteArray(R"({"reason":"salah akun"})"));
        QCOMPARE(json::keBytes(post[1].json()), QByteArray(R"({"reason":"salah akun","confirm_low_balance":true})"));
    }

    // Without the right: no new-transfer or cancel button, F4 says why.
    void tanpaIzinKelola()
    {
        server->skrip("GET", "/account-transfers",
                      Balasan::data(Json::parse(R"({"rows": [{"id": 3, "amount": 1000, "status": "posted",
                          "from": {"label": "Kas Laci", "type": "cash"}, "to": {"label": "BCA", "type": "bank"},
                          "date": "2026-03-09"}], "total": 1, "can_manage": false})")));
        buka();
        klik(QStringLiteral("tab:Setoran & Transfer"));
        QTRY_VERIFY(s()->kini());
        QVERIFY(!w(QStringLiteral("tombolSetoranTransfer")) && !w(QStringLiteral("petunjukF4")));
        QVERIFY(!w(QStringLiteral("tombolBatalkanTransferKas")) && !w(QStringLiteral("petunjukF8")));
        tekan(Qt::Key_F8);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!w(QStringLiteral("alasan-isian")));
        tekan(Qt::Key_F4);
        QCOMPARE(pesan(), KasBankPageState::teksTanpaIzin);
        QVERIFY(Kilasan::adalahGalat(s()->kilasan()->pesan()));
        QVERIFY(!s()->form());
    }
};

QTEST_MAIN(TstKasBankPage)
#include "tst_kas_bank_page.moc"
