// The expenses page as staff meet it, inside the shell against the sample
// service on 10 March 2026, driven by real keys and clicks: the first load,
// the periods and a system-made expense, the form's missing fields, a save
// above the balance with its question, a new expense dated yesterday with
// the automatic voucher, a create reply whose id is text, the two-click
// delete, the arrows inside the form, and the periods and the detail's
// buttons by keys alone.
#include "screens/pengeluaran/daftar_pengeluaran.h"
#include "screens/pengeluaran/pengeluaran_page.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "screens/uang_muka/kotak_pilih.h"
#include "services/pengaturan_cetak.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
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

#include <algorithm>

using fake::Balasan;

namespace {

const QDateTime kiniPengeluaranPage(QDate(2026, 3, 10), QTime(10, 0));

} // namespace

class TstPengeluaranPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    // The voucher prints the page started, and how each ends.
    QList<qint64> dicetak;
    std::optional<HasilCetak> hasilCetak;
    QStringList pesanan;

    PengeluaranPage* page() { return static_cast<PengeluaranPage*>(shell->halaman(Menu::pengeluaran)); }
    PengeluaranPageState* s() { return page()->state(); }

    static QCoro::Task<HasilCetak> cetakUji(TstPengeluaranPage* t, PengeluaranRuvo p)
    {
        t->dicetak.append(p.id);
        while (!t->hasilCetak)
            co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        co_return *t->hasilCetak;
    }

    void buka()
    {
        shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::pengeluaran, nullptr,
                                                       [this](Menu m, FokusHalaman* f) -> QWidget* {
                                                           if (m != Menu::pengeluaran)
                                                               return daftar_halaman::buat(m, f);
                                                           return new PengeluaranPage(
                                                               f, {.cetak = [this](PengeluaranRuvo p) {
                                                                   return cetakUji(this, p);
                                                               }});
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
        QTRY_VERIFY(!s()->daftar()->memuat());
        connect(s()->kilasan(), &Kilasan::berubah, this, [this] { pesanan << pesan(); });
    }
    QList<fake::Permintaan> kiriman(const QByteArray& method)
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == method && p.jalur.startsWith("/expense"))
                out.append(p);
        return out;
    }
    // The expense requests, as "METHOD /path?query".
    QStringList terkirim()
    {
        QStringList out;
        for (const QString& j : jalurTerkirim())
            if (j.section(u' ', 1).startsWith(QStringLiteral("/expense")))
                out << j;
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
        if (auto* k = qobject_cast<KotakPilih*>(x))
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
    // Opens a new form and fills it by keys: the first category, the
    // default account, the amount and the description.
    void isiForm(const QString& jumlah, const QString& keterangan)
    {
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("bingkaiKategori")) && w(QStringLiteral("bingkaiKategori"))->hasFocus());
        // The accounts may come after the form opened: it then takes the default one.
        QTRY_VERIFY(s()->form()->akunId);
        tekan(Qt::Key_Right);
        QCOMPARE(s()->form()->kategoriId, std::optional<qint64>(1));
        tekan(Qt::Key_Tab);
        QTRY_VERIFY(w(QStringLiteral("bingkaiAkun"))->hasFocus());
        tekan(Qt::Key_Tab);
        ketik(jumlah);
        tekan(Qt::Key_Tab);
        ketik(keterangan);
    }
    // Presses Tab until the named control (or the focus ring around it) has
    // the focus: false when a whole round of the page does not reach it.
    bool tabKe(const QString& nama)
    {
        for (int i = 0; i < 40; ++i) {
            QWidget* f = QApplication::focusWidget();
            QWidget* x = w(nama);
            if (f && x && (f == x || f->isAncestorOf(x)))
                return true;
            tekan(Qt::Key_Tab);
        }
        return false;
    }
    // Waits past the double-click interval, so the next click is a new one.
    static void jeda() { QTest::qWait(QApplication::doubleClickInterval() + 50); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        jam::aturSumber([] { return kiniPengeluaranPage; });
        mulaiMasuk(1);
        dicetak.clear();
        hasilCetak.reset();
        pesanan.clear();
    }
    void cleanup()
    {
        shell.reset();
        selesai();
        pengaturan_cetak::pengaturanCetak().atur({});
        jam::aturSumber({});
    }

    // Today's expenses, the categories and the accounts are asked for; the
    // first row is selected and stays on Arrow Up. "Semua" drops the dates;
    // a system-made expense shows its badge and only "Cetak Bukti".
    void muatDanOtomatis()
    {
        buka();
        QTRY_COMPARE(terkirim().size(), 3);
        QCOMPARE(terkirim(),
                 (QStringList{"GET /expenses?date_from=2026-03-10&date_to=2026-03-10&page=1&page_size=25",
                              "GET /expense-categories", "GET /expenses/accounts"}));
        const auto* model = page()->daftar()->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(model->baris(0).id));
        QCOMPARE(teks(QStringLiteral("judulPengeluaran")),
                 QStringLiteral("Pengeluaran #") + QString::number(model->baris(0).id));
        tekan(Qt::Key_Up);
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(model->baris(0).id));
        QVERIFY(w(QStringLiteral("keluar-hapus")) && w(QStringLiteral("keluar-ubah")));
        QVERIFY(!w(QStringLiteral("lencanaOtomatis")));

        klik(QStringLiteral("tab:Semua"));
        QTRY_VERIFY(!s()->daftar()->memuat() && model->rowCount() == 25);
        QCOMPARE(terkirim().last(), QStringLiteral("GET /expenses?page=1&page_size=25"));
        QCOMPARE(teks(QStringLiteral("jumlahPengeluaran")), QStringLiteral("41 catatan"));
        int sistem = -1;
        for (int i = 0; i < model->rowCount() && sistem < 0; ++i)
            if (!model->baris(i).akunId)
                sistem = i;
        QVERIFY(sistem > 0);
        for (int i = 0; i < sistem; ++i)
            tekan(Qt::Key_Down);
        QVERIFY(s()->kini());
        QCOMPARE(s()->kini()->id, model->baris(sistem).id);
        QVERIFY(w(QStringLiteral("lencanaOtomatis")) && w(QStringLiteral("catatanOtomatis")));
        QVERIFY(!w(QStringLiteral("keluar-hapus")) && !w(QStringLiteral("keluar-ubah")));
        QVERIFY(w(QStringLiteral("keluar-cetak")));
    }

    // An untouched new form lists what is missing and sends nothing;
    // without accounts "Akun" is among them.
    void formKurang_data()
    {
        QTest::addColumn<bool>("tanpaAkun");
        QTest::addColumn<QString>("harap");
        QTest::newRow("dengan akun") << false << "Lengkapi: Kategori, Jumlah, Keterangan";
        QTest::newRow("tanpa akun") << true << "Lengkapi: Kategori, Akun, Jumlah, Keterangan";
    }
    void formKurang()
    {
        QFETCH(bool, tanpaAkun);
        if (tanpaAkun)
            server->skrip("GET", "/expenses/accounts", Balasan::data(Json::array()), 5);
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("panelFormPengeluaran")));
        QCOMPARE(teks(QStringLiteral("judulFormPengeluaran")), QStringLiteral("Pengeluaran baru"));
        QCOMPARE(s()->daftar()->idTerpilih(), std::nullopt);
        tekan(Qt::Key_S, Qt::ControlModifier);
        QFETCH(QString, harap);
        QTRY_COMPARE(teks(QStringLiteral("keluar-lengkapi")), harap);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(kiriman("POST").isEmpty());
        QVERIFY(s()->form());
    }

    // Above the balance: the warning shows; the first POST has no
    // confirmation; the service's 409 asks "Saldo akun kurang" with "Tetap
    // catat"; "Kembali" sends nothing and keeps the form; confirming sends
    // the same body with "confirm_low_balance": true. Arrow Down in the
    // description keeps the form and its text.
    void saldoKurang()
    {
        buka();
        isiForm(QStringLiteral("999999999"), QStringLiteral("Renovasi bengkel"));
        QVERIFY(teks(QStringLiteral("keluar-saldo-kurang"))
                    .startsWith(QStringLiteral("Melebihi saldo akun (Rp ")));
        // The review picture of the filled form.
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QTest::qWait(100);
        QVERIFY(shell->grab().toImage().save(folder.filePath(QStringLiteral("tangkapan/pengeluaran_form.png"))));
        tekan(Qt::Key_Down);
        QVERIFY(s()->form());
        QCOMPARE(teks(QStringLiteral("isianKeterangan")), QStringLiteral("Renovasi bengkel"));
        QCOMPARE(s()->form()->keterangan, QStringLiteral("Renovasi bengkel"));

        tekan(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(w(QStringLiteral("pesan-konfirmasi")));
        QCOMPARE(kiriman("POST").size(), 1);
        const Json pertama = kiriman("POST")[0].json();
        QVERIFY(!pertama.contains("confirm_low_balance"));
        QCOMPARE(teks(QStringLiteral("tombol-konfirmasi")), QStringLiteral("Tetap catat"));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Saldo akun kurang")));
        klik(QStringLiteral("tombol-kembali"));
        QTRY_VERIFY(!w(QStringLiteral("pesan-konfirmasi")));
        QTRY_VERIFY(!s()->menyimpan());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(kiriman("POST").size(), 1);
        QVERIFY(s()->form());
        QCOMPARE(teks(QStringLiteral("keluar-simpan")), QStringLiteral("Catat Pengeluaran"));

        jeda();
        klik(QStringLiteral("keluar-simpan"));
        QTRY_VERIFY(w(QStringLiteral("pesan-konfirmasi")));
        klik(QStringLiteral("tombol-konfirmasi"));
        QTRY_VERIFY(!s()->form());
        Json harap = pertama;
        harap["confirm_low_balance"] = true;
        // The save starts afresh: unconfirmed, then confirmed.
        QCOMPARE(kiriman("POST").size(), 3);
        QCOMPARE(kiriman("POST")[1].json(), pertama);
        QCOMPARE(kiriman("POST")[2].json(), harap);
        QCOMPARE(pesan(), QStringLiteral("Pengeluaran Rp 999.999.999 dicatat"));
        // The list reloads after the save; the new expense is selected then.
        QTRY_VERIFY(s()->kini() && s()->kini()->id == 42);
    }

    // Money moved elsewhere after the page loaded its accounts: the form
    // shows the balance as it is now, whether it opens afterwards or was
    // open while the user went to another page and came back.
    void saldoSegar_data()
    {
        QTest::addColumn<bool>("formTerbuka");
        QTest::newRow("form dibuka sesudahnya") << false;
        QTest::newRow("kembali ke halaman") << true;
    }
    void saldoSegar()
    {
        QFETCH(bool, formTerbuka);
        buka();
        QTRY_VERIFY(!s()->akun().isEmpty());
        const AkunKeluar tunai = *std::find_if(s()->akun().begin(), s()->akun().end(),
                                               [](const AkunKeluar& a) { return a.tunai; });
        QVERIFY(tunai.saldo);
        const qint64 lama = *tunai.saldo;
        const auto pindahkan = [this, &tunai] {
            sampel->bagian<fake::DataKasBank>().catat(int(tunai.id), QDateTime::currentDateTime(), true,
                                                      5000000, QStringLiteral("Setoran dari bank"),
                                                      QStringLiteral("transfer"));
        };
        if (formTerbuka) {
            isiForm(QString::number(lama + 1), QStringLiteral("Beli oli"));
            QTRY_VERIFY(w(QStringLiteral("keluar-saldo-kurang")));
            pindahkan();
            shell->buka(Menu::kasBank);
            shell->buka(Menu::pengeluaran);
        } else {
            pindahkan();
            isiForm(QString::number(lama + 1), QStringLiteral("Beli oli"));
        }
        const auto saldoKini = [this, &tunai] {
            const AkunKeluar* a = pengeluaran::cariAkun(s()->akun(), tunai.id);
            return a && a->saldo ? *a->saldo : -1;
        };
        QTRY_COMPARE(saldoKini(), lama + 5000000);
        QCOMPARE(s()->form()->akunId, std::optional<qint64>(tunai.id));
        QTRY_VERIFY(!w(QStringLiteral("keluar-saldo-kurang")));
        auto* pilihAkun = qobject_cast<PilihDasar*>(w(QStringLiteral("pilihAkunForm")));
        QVERIFY(pilihAkun);
        QVERIFY2(pilihAkun->teksTampil().contains(format::rp(lama + 5000000)),
                 qPrintable(pilihAkun->teksTampil()));
    }

    // Dated yesterday while "Hari ini" is chosen, with a category filter
    // and a search: the period becomes "Semua", the filters clear, the new
    // expense is selected and, with automatic printing on, its voucher goes
    // to the printer after the success message.
    void kemarinCetakOtomatis()
    {
        PetaPengaturanCetak peta;
        PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::kasKeluar);
        atur.otomatis = true;
        peta[JenisCetak::kasKeluar] = atur;
        pengaturan_cetak::pengaturanCetak().atur(peta);
        buka();
        s()->aturKategori(1);
        tekan(Qt::Key_F2);
        ketik(QStringLiteral("bensin"));
        QTRY_COMPARE(terkirim().last(),
                     QStringLiteral("GET "
                                    "/expenses?q=bensin&date_from=2026-03-10&date_to=2026-03-10&category_id="
                                    "1&page=1&page_size=25"));
        isiForm(QStringLiteral("50000"), QStringLiteral("Bensin motor antar"));
        klik(QStringLiteral("keluar-tanggal"));
        QTRY_VERIFY(QApplication::focusWidget() &&
                    !w(QStringLiteral("isianKeterangan"))->isAncestorOf(QApplication::focusWidget()));
        tekan(Qt::Key_Left);
        tekan(Qt::Key_Return);
        QTRY_COMPARE(s()->form()->tanggal, QDate(2026, 3, 9));
        QCOMPARE(teks(QStringLiteral("keluar-tanggal")), QStringLiteral("9 Mar"));
        tekan(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(dicetak, QList<qint64>{42});
        QCOMPARE(s()->periode(), QStringLiteral("Semua"));
        QCOMPARE(s()->kategoriId(), std::nullopt);
        QCOMPARE(s()->daftar()->teksCari(), QString());
        QCOMPARE(teks(QStringLiteral("cariPengeluaran")), QString());
        QTRY_VERIFY(s()->kini() && s()->kini()->id == 42);
        QCOMPARE(s()->kini()->tanggal.date(), QDate(2026, 3, 9));
        const qsizetype i = pesanan.indexOf(QStringLiteral("Pengeluaran Rp 50.000 dicatat"));
        QVERIFY(i >= 0);
        QCOMPARE(pesanan.mid(i + 1), QStringList{"Mengirim bukti KK-0042 ke printer…"});
        QTRY_COMPARE(teks(QStringLiteral("keluar-cetak")), QStringLiteral("Mencetak…"));
        hasilCetak = HasilCetak{false, QStringLiteral("Cetak dibatalkan.")};
        QTRY_COMPARE(pesan(), QStringLiteral("Cetak dibatalkan."));
        QVERIFY(!Kilasan::adalahGalat(s()->kilasan()->pesan()));
        QCOMPARE(teks(QStringLiteral("keluar-cetak")), QStringLiteral("Cetak Bukti"));
    }

    // A create reply whose id is text: saved, reported as saved, the form
    // closed, and the service holds one new expense.
    void idTeks()
    {
        buka();
        isiForm(QStringLiteral("50000"), QStringLiteral("Bensin"));
        server->skrip("POST", "/expenses", Balasan::data(Json{{"id", "42"}}));
        tekan(Qt::Key_Return);
        QTRY_VERIFY(!s()->form());
        QCOMPARE(pesan(), QStringLiteral("Pengeluaran Rp 50.000 dicatat"));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(kiriman("POST").size(), 1);
        QVERIFY(dicetak.isEmpty());
        QVERIFY(s()->kini());
    }

    // By keys alone: Tab reaches the period tabs, where Right and Left step
    // the period (held at both ends, no reload there); Tab reaches the
    // detail's buttons, where Space prints the voucher and Enter arms, then
    // deletes, the expense shown; "Ubah" opens its form.
    void periodeDanTombolLewatKunci()
    {
        buka();
        QTRY_COMPARE(terkirim().size(), 3);
        tekan(Qt::Key_F2);
        QVERIFY(tabKe(QStringLiteral("bingkaiPeriode")));
        tekan(Qt::Key_Left);
        QCOMPARE(s()->periode(), QStringLiteral("Hari ini"));
        tekan(Qt::Key_Right);
        QCOMPARE(s()->periode(), QStringLiteral("7 hari"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(terkirim().last(), QStringLiteral("GET /expenses?date_from=2026-03-04&date_to=2026-03-10&page=1&page_size=25"));
        for (int i = 0; i < 5; ++i)
            tekan(Qt::Key_Right);
        QCOMPARE(s()->periode(), QStringLiteral("Semua"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QVERIFY(uji::tungguMenganggur());
        const qsizetype dikirim = terkirim().size();
        tekan(Qt::Key_Right);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(terkirim().size(), dikirim);
        // Up and Down still move the list from there.
        const std::optional<qint64> pertama = s()->daftar()->idTerpilih();
        tekan(Qt::Key_Down);
        QVERIFY(s()->daftar()->idTerpilih() != pertama);
        tekan(Qt::Key_Up);
        QCOMPARE(s()->daftar()->idTerpilih(), pertama);

        const PengeluaranRuvo p = *s()->kini();
        QVERIFY(p.akunId);
        QVERIFY(tabKe(QStringLiteral("keluar-cetak")));
        tekan(Qt::Key_Space);
        QTRY_COMPARE(dicetak, QList<qint64>{p.id});
        hasilCetak = HasilCetak{true, QString()};
        QTRY_COMPARE(teks(QStringLiteral("keluar-cetak")), QStringLiteral("Cetak Bukti"));

        QVERIFY(tabKe(QStringLiteral("keluar-hapus")));
        tekan(Qt::Key_Return);
        QCOMPARE(teks(QStringLiteral("keluar-hapus")), QStringLiteral("Yakin hapus?"));
        QVERIFY(kiriman("DELETE").isEmpty());
        tekan(Qt::Key_Return);
        QTRY_COMPARE(kiriman("DELETE").size(), 1);
        QCOMPARE(kiriman("DELETE")[0].jalur, QByteArray("/expenses/") + QByteArray::number(p.id));
        QTRY_VERIFY(s()->kini() && s()->kini()->id != p.id);

        for (int i = 0; i < 25 && !s()->kini()->akunId; ++i)
            tekan(Qt::Key_Down);
        QVERIFY(s()->kini()->akunId);
        QVERIFY(tabKe(QStringLiteral("keluar-ubah")));
        tekan(Qt::Key_Return);
        QTRY_VERIFY(s()->form());
        QVERIFY(w(QStringLiteral("panelFormPengeluaran")));
    }

    // The first click arms, the second deletes the expense shown, a third
    // while the delete runs sends nothing.
    void hapusDuaKlik()
    {
        buka();
        const PengeluaranRuvo p = *s()->kini();
        QCOMPARE(teks(QStringLiteral("keluar-hapus")), QStringLiteral("Hapus"));
        klik(QStringLiteral("keluar-hapus"));
        QCOMPARE(teks(QStringLiteral("keluar-hapus")), QStringLiteral("Yakin hapus?"));
        QVERIFY(kiriman("DELETE").isEmpty());
        server->gangguan("/expenses/{id}", fake::Gangguan::tunda(400));
        jeda();
        klik(QStringLiteral("keluar-hapus"));
        QTRY_COMPARE(kiriman("DELETE").size(), 1);
        jeda();
        klik(QStringLiteral("keluar-hapus"));
        QTRY_COMPARE(pesan(),
                     QStringLiteral("Pengeluaran ") + format::rp(p.jumlah) +
                         QStringLiteral(" dihapus · uang dikembalikan ke akun"));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(kiriman("DELETE").size(), 1);
        QCOMPARE(kiriman("DELETE")[0].jalur, QByteArray("/expenses/") + QByteArray::number(p.id));
        QCOMPARE(teks(QStringLiteral("keluar-hapus")), QStringLiteral("Hapus"));
        QTRY_VERIFY(s()->kini() && s()->kini()->id != p.id);
    }
};

QTEST_MAIN(TstPengeluaranPage)
#include "tst_pengeluaran_page.moc"
