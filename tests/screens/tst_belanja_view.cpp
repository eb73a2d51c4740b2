// The direct-purchase view as staff meet it, inside the shell against the
// sample service, driven by real keys and clicks: the first loads of a
// given day, the period and status filters with their counters, the
// selection by arrow keys, a draft's and a posted purchase's panel and
// what each offers, posting with the low-balance question, deleting a
// draft on a second click, and proofs picked from disk (the size limit, a
// pipe, the name sent) and removed.
#include "screens/pembelian/belanja/baris_berkas.h"
#include "screens/pembelian/belanja/belanja_view.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/kerangka_halaman.h"
#include "screens/shell/shell.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "widgets/chip.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include "dialog_uji.h"
#include "klik_uji.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Each test slot builds a fresh Shell through buka(), whose factory gives the purchasing page a 10
// ms search delay and a file-picker hook that counts its calls and answers with jalurDipilih. The
// base uji::LayananSampel supplies the server, its request log and the login and teardown calls
// that init and cleanup make. Tests read the view's state through s() and check what the page sent
// by filtering server->log() with belanjaTerkirim and kiriman. Helpers find visible widgets by
// object name, so a null from w() means the widget is not offered. Each test calls buka() or
// bukaSiap() before it touches page() or s().
class TstBelanjaView : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    // One directory serves the whole run; berkas() overwrites a file of the same name because
    // WriteOnly truncates it.
    QTemporaryDir dir;
    // What the proof dialog answers next; none: cancelled.
    std::optional<QString> jalurDipilih;
    // Counts calls of the pilihBerkas hook. init zeroes it, so buktiPipaDanBatal can tell that a
    // cancelled dialog was still opened once.
    int dialogDibuka = 0;

    // The static_cast holds because buka's factory builds a PembelianPage for Menu::pembelian.
    PembelianPage* page() { return static_cast<PembelianPage*>(shell->halaman(Menu::pembelian)); }
    // Only usable after buka has waited for belanja() to become non-null.
    BelanjaViewState* s() { return page()->belanja()->state(); }

    // Finishes at once with its argument, giving the picker hook the task type it must return.
    // std::nullopt plays the cancelled dialog.
    static QCoro::Task<std::optional<QString>> jawabDialog(std::optional<QString> jalur) { co_return jalur; }

    void buka()
    {
        // The lambda reads jalurDipilih when it is called, not when it is built, so a test sets
        // the answer before clicking "tautanLampirkan".
        PembelianPage::Opsi opsi{.tundaCari = std::chrono::milliseconds(10), .pilihBerkas = [this] {
                                     ++dialogDibuka;
                                     return jawabDialog(jalurDipilih);
                                 }};
        // Only the purchasing menu gets the test options; every other menu is built by
        // daftar_halaman::buat. The window is 1366×768.
        shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::pembelian, nullptr,
                                                       [opsi](Menu m, FokusHalaman* f) -> QWidget* {
                                                           if (m == Menu::pembelian)
                                                               return new PembelianPage(f, opsi);
                                                           return daftar_halaman::buat(m, f);
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
        // Waits for the purchase-order view first, because that is where the owner lands.
        QTRY_VERIFY(page()->po());
        // The owner starts on purchase orders; the switch leads here.
        auto* sakelar = qobject_cast<SegmenDasar*>(w(QStringLiteral("sakelarPembelian")));
        QVERIFY(sakelar);
        // Segment 1 of the switch leads to direct purchases; the next wait needs the page to
        // expose that view.
        QTest::mouseClick(sakelar->segmen().at(1), Qt::LeftButton);
        QTRY_VERIFY(page()->belanja());
    }
    void bukaSiap()
    {
        buka();
        // Ready means the list has stopped loading, a detail is shown and the accounts have
        // arrived. Tests that post or read the panel depend on all three.
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail() && !s()->akun().isEmpty());
    }

    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        // Keys go to whichever widget has focus, as a user's keys would, and fall back to the page
        // when nothing is focused.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k, m);
    }
    QString pesan()
    {
        const QString p = s()->kilasan()->pesan();
        // Error messages carry one leading marker character. It is stripped here so comparisons
        // use plain text, while pesanGalat reads the raw message to tell the kind.
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    // A press after this is no part of a double click begun before.
    static void jedaKlik() { QTest::qWait(QApplication::doubleClickInterval() + 50); }
    bool pesanGalat() { return Kilasan::adalahGalat(s()->kilasan()->pesan()); }
    // Tries Paragraf and then Teks. It returns an empty string when neither matches or the widget
    // is hidden, so a comparison fails instead of crashing.
    QString teksDi(const QString& nama)
    {
        if (auto* p = qobject_cast<Paragraf*>(w(nama)))
            return p->teks();
        auto* t = qobject_cast<Teks*>(w(nama));
        return t ? t->teks() : QString();
    }
    // Reads a Tbl button's label; used to see the armed "Klik lagi untuk menghapus" state of the
    // delete button.
    QString label(const QString& nama) { return static_cast<Tbl*>(w(nama))->param().label; }
    // The prefix ends in '?', so only list queries count; detail loads such as "GET
    // /direct-purchases/5" are left out.
    QStringList belanjaTerkirim()
    {
        QStringList out;
        for (const QString& j : jalurTerkirim())
            if (j.startsWith(QStringLiteral("GET /direct-purchases?")))
                out << j;
        return out;
    }
    // Matches POSTs by path suffix, so "/post" picks only the posting calls and "/attachments"
    // only the uploads.
    QList<fake::Permintaan> kiriman(const QByteArray& akhiran)
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur.endsWith(akhiran))
                out << p;
        return out;
    }
    // Selects the first listed purchase that fits, by arrow keys.
    void pilih(const std::function<bool(const BelanjaRuvo&)>& cocok)
    {
        // -1 marks "nothing found", and the QVERIFY below fails the test in that case.
        qint64 id = -1;
        for (const BelanjaRuvo& r : s()->daftar()->baris())
            if (cocok(r)) {
                id = r.id;
                break;
            }
        QVERIFY(id >= 0);
        const int i = s()->daftar()->barisDari(id);
        // One Up per row reaches the first row from any start, provided Up stops at the top. From
        // there i Downs land on the target; for i = 2 in a six-row list that is six Ups and then
        // two Downs.
        for (int k = 0; k < s()->daftar()->jumlahBaris(); ++k)
            tekan(Qt::Key_Up);
        for (int k = 0; k < i; ++k)
            tekan(Qt::Key_Down);
        // Waits until the detail of that id has finished loading, not just until the row is
        // highlighted.
        QTRY_VERIFY(s()->detail() && s()->detail()->id == id && !s()->memuatDetail());
    }
    void pilihKode(const QString& awalToko, const QString& status)
    {
        // A row fits when its store name starts with awalToko and its status string equals status,
        // such as "draft" or "posted".
        pilih([&](const BelanjaRuvo& r) { return r.toko.startsWith(awalToko) && r.status == status; });
    }
    QString berkas(const QString& nama, qint64 ukuran)
    {
        // Writes ukuran bytes of 'z'. On an open failure it returns an empty path, not
        // std::nullopt.
        QFile f(dir.filePath(nama));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(QByteArray(ukuran, 'z'));
        return f.fileName();
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        // Clears the picker answer and the counter so a test that sets neither sees a cancelled
        // dialog.
        mulaiMasuk(1);
        jalurDipilih.reset();
        dialogDibuka = 0;
    }
    void cleanup()
    {
        // The shell goes first, while the service it talks to still exists. The clock source is
        // then reset so later tests use the default clock.
        shell.reset();
        jam::aturSumber({});
        selesai();
    }

    void bukaPadaTanggal()
    {
        // Opened on 10 March 2025: the list of the last seven days and the
        // period's counters.
        jam::aturSumber([] { return QDateTime(QDate(2025, 3, 10), QTime(9, 30)); });
        buka();
        // The two go out together: the service may take either first.
        QTRY_COMPARE(belanjaTerkirim().size(), 2);
        QStringList terkirim = belanjaTerkirim();
        // Sorting makes the comparison independent of which request the service logged first.
        terkirim.sort();
        QCOMPARE(
            terkirim,
            QStringList(
                {QStringLiteral(
                     "GET /direct-purchases?page=1&page_size=10&date_from=2025-03-04&date_to=2025-03-10"),
                 QStringLiteral(
                     "GET /direct-purchases?page=1&page_size=25&date_from=2025-03-04&date_to=2025-03-10")}));
        // Nothing in that week: the empty texts, no selection.
        QTRY_VERIFY(uji::tampak::tampil(QStringLiteral("Tidak ada catatan belanja pada filter ini.")));
        QVERIFY(
            uji::tampak::tampil(QStringLiteral("Pilih catatan belanja di daftar, atau catat belanja baru.")));
        // With no rows the pagination text reads 0–0 of 0.
        QCOMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("0–0 dari 0"));
    }

    void periode_data()
    {
        QTest::addColumn<QString>("periode");
        QTest::addColumn<QString>("kueri");
        QTest::newRow("hari ini") << "Hari ini"
                                  << "&date_from=2025-03-10&date_to=2025-03-10";
        // "Bulan ini" starts on the first of the month and ends today.
        QTest::newRow("bulan ini") << "Bulan ini"
                                   << "&date_from=2025-03-01&date_to=2025-03-10";
        // 30 days including today: 29 days back from 10 March, across February 2025's 28 days, is
        // 9 February.
        QTest::newRow("30 hari") << "30 hari"
                                 << "&date_from=2025-02-09&date_to=2025-03-10";
        // "Semua" sends no date parameters at all.
        QTest::newRow("semua") << "Semua"
                               << "";
    }
    void periode()
    {
        QFETCH(QString, periode);
        QFETCH(QString, kueri);
        // Ten minutes before midnight, yet every expected query still ends on 10 March.
        jam::aturSumber([] { return QDateTime(QDate(2025, 3, 10), QTime(23, 50)); });
        buka();
        QTRY_COMPARE(belanjaTerkirim().size(), 2);
        // Clearing the log means the next count holds only the requests caused by the segment
        // click.
        server->bersihkanLog();
        auto* segmen = qobject_cast<SegmenDasar*>(w(QStringLiteral("segmenPeriodeBelanja")));
        QVERIFY(segmen);
        // The segment index is found by the label's position in periodePilihan().
        QTest::mouseClick(segmen->segmen().at(size_t(BelanjaViewState::periodePilihan().indexOf(periode))),
                          Qt::LeftButton);
        QTRY_COMPARE(belanjaTerkirim().size(), 2);
        QStringList terkirim = belanjaTerkirim();
        terkirim.sort();
        QCOMPARE(terkirim, QStringList({QStringLiteral("GET /direct-purchases?page=1&page_size=10") + kueri,
                                        QStringLiteral("GET /direct-purchases?page=1&page_size=25") + kueri}));
        // The counter tiles are back once the new period has loaded.
        QTRY_VERIFY(w(QStringLiteral("statDiposting")));
    }

    void saringDanHitungan()
    {
        bukaSiap();
        // Every sample purchase lies in the last seven days.
        const KpiBelanja k = s()->kpiPeriode();
        // All six sample purchases fall in the period, and three of them are drafts.
        QCOMPARE(k.total, 6);
        QCOMPARE(k.draf, 3);
        QCOMPARE(static_cast<TabHitung*>(w(QStringLiteral("tab:Draf")))->param().jumlah, QStringLiteral("3"));
        QCOMPARE(teksDi(QStringLiteral("jumlahBelanja")), QStringLiteral("6 catatan"));
        QCOMPARE(teksDi(QStringLiteral("nilaiDipostingBelanja")),
                 QStringLiteral("Diposting ") + format::rp(k.nilai));
        // The drafts tile filters by status; the period's counts stay.
        server->bersihkanLog();
        // The tile sets the status filter; the query carries status=draft before the period's
        // dates.
        uji::tampak::klik(w(QStringLiteral("statDrafMenunggu")));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->jumlahBaris() == 3);
        QVERIFY(belanjaTerkirim().contains(
            QStringLiteral("GET /direct-purchases?page=1&page_size=25&status=draft&date_from=") +
            s()->rentang().first.value() + QStringLiteral("&date_to=") + s()->rentang().second.value()));
        // The "Semua" tab still shows 6 while the list shows 3, so the tab counts come from the
        // period and not from the filtered list.
        QTRY_COMPARE(static_cast<TabHitung*>(w(QStringLiteral("tab:Semua")))->param().jumlah,
                     QStringLiteral("6"));
        QVERIFY(static_cast<TabHitung*>(w(QStringLiteral("tab:Draf")))->param().aktif);
        // The search: F2, typed text, the first page after the delay.
        server->bersihkanLog();
        // F2 moves focus to the search field, which is why the typed text goes to focusWidget().
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("sinar"));
        QTRY_VERIFY(!belanjaTerkirim().isEmpty() &&
                    belanjaTerkirim().last().contains(QStringLiteral("q=sinar")));
        QTRY_VERIFY(!s()->daftar()->memuat());
        // Only one sample purchase matches "sinar" among the drafts.
        QCOMPARE(s()->daftar()->jumlahBaris(), 1);
        // The arrows in the search field step the list.
        tekan(Qt::Key_Down);
        // Down, pressed inside the search field, selects the first row of the result.
        QCOMPARE(s()->daftar()->idTerpilih(), s()->daftar()->baris().first().id);
    }

    void apaYangDitawarkan()
    {
        bukaSiap();
        // A posted purchase: only a copy.
        pilihKode(QStringLiteral("Toko Sparepart"), QStringLiteral("posted"));
        QVERIFY(w(QStringLiteral("tombolDuplikat")));
        QVERIFY(!w(QStringLiteral("tombolHapusDraf")) && !w(QStringLiteral("tombolUbahDraf")) &&
                !w(QStringLiteral("tombolPosting")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Ongkos kirim")));
        // Its proofs cannot be removed.
        const int sebelum = int(server->log().size());
        // The posted purchase has at least one proof row, so a remove mark exists to click.
        auto barisBerkas = page()->findChildren<BarisBerkas*>(QStringLiteral("barisBerkas"));
        QVERIFY(!barisBerkas.isEmpty());
        uji::tampak::klik(barisBerkas.first()->tandaHapus());
        // Waits for idleness before comparing the log size, so any removal request would already
        // have shown up.
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(int(server->log().size()), sebelum);

        // A work-order draft: delete and post, not changed in the form.
        pilihKode(QStringLiteral("Toko Bangunan"), QStringLiteral("draft"));
        // This draft carries no proof, so its panel shows the "required before posting" text and
        // the attach link.
        QVERIFY(w(QStringLiteral("tombolHapusDraf")) && w(QStringLiteral("tombolPosting")));
        QVERIFY(!w(QStringLiteral("tombolUbahDraf")) && !w(QStringLiteral("tombolDuplikat")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Belum ada — wajib dilampirkan sebelum diposting.")));
        QVERIFY(w(QStringLiteral("tautanLampirkan")));
        // Another draft: all three.
        pilihKode(QStringLiteral("Warung"), QStringLiteral("draft"));
        QVERIFY(w(QStringLiteral("tombolHapusDraf")) && w(QStringLiteral("tombolUbahDraf")) &&
                w(QStringLiteral("tombolPosting")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Catatan: Makan siang tim saat lembur.")));

        // Out of pocket, approved, no buyer named.
        pilihKode(QStringLiteral("SPBU"), QStringLiteral("posted"));
        // An out-of-pocket purchase shows its reimbursement state in "teksTalangan".
        QCOMPARE(teksDi(QStringLiteral("teksTalangan")),
                 QStringLiteral("Talangan karyawan: Disetujui, menunggu transfer"));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Uang pribadi (talangan)")));
        // Rounded down, no shipping, no proofs: no proofs section.
        pilihKode(QStringLiteral("Bengkel Cat"), QStringLiteral("posted"));
        // This purchase has a rounding line and no shipping line; the rounding is shown as -300.
        QVERIFY(w(QStringLiteral("totalPembulatanBelanja")) && !w(QStringLiteral("totalOngkirBelanja")));
        QVERIFY(uji::tampak::tampil(format::rp(-300)));
        QVERIFY(!w(QStringLiteral("blokBukti")));
    }

    void hapusDrafDuaKali()
    {
        bukaSiap();
        pilihKode(QStringLiteral("Warung"), QStringLiteral("draft"));
        const DetailBelanja d = *s()->detail();
        // The pause keeps this click from pairing with any earlier press.
        jedaKlik();
        // The first click only arms the button: its label changes and no "/delete-draft" request
        // goes out.
        klik(QStringLiteral("tombolHapusDraf"));
        QCOMPARE(label(QStringLiteral("tombolHapusDraf")), QStringLiteral("Klik lagi untuk menghapus"));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(kiriman("/delete-draft").isEmpty());
        // Another selection disarms it.
        tekan(Qt::Key_Down);
        QTRY_VERIFY(s()->detail() && s()->detail()->id != d.id);
        pilih([&](const BelanjaRuvo& r) { return r.id == d.id; });
        QCOMPARE(label(QStringLiteral("tombolHapusDraf")), QStringLiteral("Hapus Draf"));
        // Armed again, then a double click: one deletion.
        jedaKlik();
        klik(QStringLiteral("tombolHapusDraf"));
        QTRY_COMPARE(label(QStringLiteral("tombolHapusDraf")), QStringLiteral("Klik lagi untuk menghapus"));
        jedaKlik();
        auto* tombol = w(QStringLiteral("tombolHapusDraf"));
        // Both clicks of a double click reach the armed button. Only one deletion request may
        // result, and the list then holds 5 rows instead of 6.
        uji::klikGanda(tombol, [] {});
        QTRY_COMPARE(pesan(), QStringLiteral("Draf ") + d.kode + QStringLiteral(" dihapus"));
        QTRY_VERIFY(!s()->sibuk() && s()->detail());
        QCOMPARE(kiriman("/delete-draft").size(), 1);
        // The first row of the new answer is selected.
        QCOMPARE(s()->daftar()->idTerpilih(), s()->daftar()->baris().first().id);
        QCOMPARE(s()->daftar()->total(), 5);
    }

    // An arrow that lands on the purchase already shown selects it again:
    // its detail reloads, and an armed deletion or an open form goes.
    void panahPilihLagi_data()
    {
        // "hapus" arms the deletion, "ubah" opens the draft in the form and "baru" opens a new
        // form with F4.
        QTest::addColumn<QString>("keadaan");
        QTest::newRow("hapus siap") << "hapus";
        QTest::newRow("ubah draf") << "ubah";
        QTest::newRow("form baru") << "baru";
    }
    void panahPilihLagi()
    {
        QFETCH(QString, keadaan);
        bukaSiap();
        klik(QStringLiteral("tab:Draf"));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->jumlahBaris() == 3);
        // Keys go straight to the view's frame, whatever widget has focus.
        QWidget* kerangka = page()->belanja()->findChild<KerangkaHalaman*>();
        QVERIFY(kerangka);
        // Up on the drafts tab selects row 0 of its three rows.
        QTest::keyClick(kerangka, Qt::Key_Up);
        const qint64 id = s()->daftar()->idBaris(0);
        QTRY_VERIFY(s()->detail() && s()->detail()->id == id && !s()->memuatDetail());
        jedaKlik();
        if (keadaan == QLatin1String("hapus")) {
            klik(QStringLiteral("tombolHapusDraf"));
            QTRY_VERIFY(s()->hapusSiap());
        } else if (keadaan == QLatin1String("ubah")) {
            klik(QStringLiteral("tombolUbahDraf"));
            QTRY_VERIFY(s()->formTerbuka());
        } else {
            QTest::keyClick(kerangka, Qt::Key_F4);
            QTRY_VERIFY(s()->formTerbuka());
        }
        const QByteArray jalur = "/direct-purchases/" + QByteArray::number(id);
        // The detail GETs for this id are counted before the second Up.
        const int dimuat = hitung("GET", jalur);
        // Up on row 0 stays on row 0 but still selects it again: one more detail GET, and the
        // armed deletion and the open form are dropped.
        QTest::keyClick(kerangka, Qt::Key_Up);
        QTRY_COMPARE(hitung("GET", jalur), dimuat + 1);
        QTRY_VERIFY(s()->detail() && s()->detail()->id == id && !s()->memuatDetail());
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(id));
        QVERIFY(!s()->hapusSiap());
        QVERIFY(!s()->formTerbuka());
        QCOMPARE(label(QStringLiteral("tombolHapusDraf")), QStringLiteral("Hapus Draf"));
    }

    // A double click on "Posting" (the question may come up between its
    // clicks), then the question answered by a click or by Enter.
    void postingSaldoKurang_data()
    {
        // "tetap" answers by confirming and not by going back, "enter" answers with Return, and
        // "diAntara" waits for the question to appear between the two clicks.
        QTest::addColumn<bool>("tetap");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("diAntara");
        QTest::newRow("Tetap posting") << true << false << false;
        QTest::newRow("Enter") << true << true << false;
        QTest::newRow("Enter, tanya di antara klik") << true << true << true;
        QTest::newRow("Kembali") << false << false << false;
    }
    void postingSaldoKurang()
    {
        QFETCH(bool, tetap);
        QFETCH(bool, enter);
        QFETCH(bool, diAntara);
        bukaSiap();
        // The stock draft from the small till, which cannot cover it.
        pilihKode(QStringLiteral("Toko Sparepart"), QStringLiteral("draft"));
        const DetailBelanja d = *s()->detail();
        auto* posting = w(QStringLiteral("tombolPosting"));
        jedaKlik();
        // The empty callback runs between the two clicks, and only the "diAntara" row waits there
        // for the dialog.
        uji::klikGanda(posting, [diAntara] {
            if (diAntara)
                QVERIFY(
                    QTest::qWaitFor([] { return uji::tampak::cari(QStringLiteral("tombol-konfirmasi")); }));
        });
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Saldo akun kurang")));
        QVERIFY(uji::tampak::cari<Paragraf>(QStringLiteral("pesan-konfirmasi"))
                    ->teks()
                    .startsWith(QStringLiteral("Saldo Kas Kecil Bengkel")));
        auto* ya = uji::tampak::cari<Tbl>(QStringLiteral("tombol-konfirmasi"));
        QCOMPARE(ya->param().label, QStringLiteral("Tetap posting"));
        // Only one post has gone out after the double click, with an empty body "{}"; the second
        // click did not send another.
        QCOMPARE(kiriman("/post").size(), 1);
        QCOMPARE(kiriman("/post")[0].badan, QByteArray("{}"));
        // Return goes to the focused widget, which the dialog answers with "Tetap posting".
        if (enter)
            tekan(Qt::Key_Return);
        else
            uji::tampak::klik(tetap ? static_cast<QWidget*>(ya)
                                    : uji::tampak::cari(QStringLiteral("tombol-kembali")));
        if (!tetap) {
            // Going back sends no second post and leaves no action error, and the purchase stays a
            // draft.
            QTRY_VERIFY(!s()->sibuk());
            QVERIFY(uji::tungguMenganggur());
            QCOMPARE(kiriman("/post").size(), 1);
            QVERIFY(s()->galatAksi().isEmpty());
            QVERIFY(s()->detail()->draf());
            return;
        }
        // A stock purchase reports "stok bertambah"; an operational one reports its total instead,
        // as postingOperasionalLewatKeyboard shows.
        QTRY_COMPARE(pesan(), d.kode + QStringLiteral(" diposting · stok bertambah"));
        QTRY_VERIFY(!s()->sibuk() && s()->detail() && !s()->detail()->draf());
        QCOMPARE(kiriman("/post").size(), 2);
        // The confirmed retry sends confirm_low_balance true.
        QCOMPARE(kiriman("/post")[1].badan, QByteArray(R"({"confirm_low_balance":true})"));
        // Still selected, shown as posted: only a copy is offered.
        QCOMPARE(s()->detail()->id, d.id);
        QTRY_VERIFY(w(QStringLiteral("tombolDuplikat")) && !w(QStringLiteral("tombolPosting")));
    }

    void postingOperasionalLewatKeyboard()
    {
        bukaSiap();
        pilihKode(QStringLiteral("Warung"), QStringLiteral("draft"));
        const DetailBelanja d = *s()->detail();
        auto* posting = qobject_cast<Tbl*>(w(QStringLiteral("tombolPosting")));
        // Space on the focused button posts. This draft draws no low-balance question, so a single
        // post is enough.
        posting->setFocus();
        tekan(Qt::Key_Space);
        QTRY_COMPARE(pesan(), d.kode + QStringLiteral(" diposting · ") + format::rp(d.total));
        QCOMPARE(kiriman("/post").size(), 1);
    }

    void galatPosting()
    {
        bukaSiap();
        pilihKode(QStringLiteral("Warung"), QStringLiteral("draft"));
        // The service answers this draft's post with 422, and its message appears in
        // "galatAksiBelanja".
        server->skrip("POST", QStringLiteral("/direct-purchases/%1/post").arg(s()->detail()->id).toUtf8(),
                      fake::Balasan::galat(422, QStringLiteral("no_proof"),
                                           QStringLiteral("Lampirkan bukti nota dulu.")));
        klik(QStringLiteral("tombolPosting"));
        QTRY_COMPARE(teksDi(QStringLiteral("galatAksiBelanja")),
                     QStringLiteral("Lampirkan bukti nota dulu."));
        QVERIFY(s()->detail()->draf());
        // A selection clears it.
        tekan(Qt::Key_Down);
        QTRY_VERIFY(s()->galatAksi().isEmpty());
    }

    void bukti_data()
    {
        QTest::addColumn<qint64>("ukuran");
        QTest::addColumn<bool>("terkirim");
        // 5 MB is 5 × 1024 × 1024 = 5242880 bytes. A file of exactly that size is sent; one byte
        // more is refused before any upload.
        QTest::newRow("tepat 5 MB") << qint64(5242880) << true;
        QTest::newRow("lebih sebait") << qint64(5242881) << false;
    }
    void bukti()
    {
        QFETCH(qint64, ukuran);
        QFETCH(bool, terkirim);
        bukaSiap();
        pilihKode(QStringLiteral("Warung"), QStringLiteral("draft"));
        const qint64 id = s()->detail()->id;
        // The file name contains a space, and it must reach the multipart filename unchanged.
        jalurDipilih = berkas(QStringLiteral("nota warung.jpg"), ukuran);
        klik(QStringLiteral("tautanLampirkan"));
        if (!terkirim) {
            QTRY_COMPARE(pesan(), QStringLiteral("Ukuran berkas maksimal 5 MB."));
            QVERIFY(pesanGalat());
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(kiriman("/attachments").isEmpty());
            return;
        }
        QTRY_COMPARE(pesan(), QStringLiteral("Bukti nota diunggah: nota warung.jpg"));
        const auto unggah = kiriman("/attachments");
        QCOMPARE(unggah.size(), 1);
        QCOMPARE(unggah[0].jalur, QStringLiteral("/direct-purchases/%1/attachments").arg(id).toUtf8());
        QVERIFY(unggah[0].badan.contains(
            R"(Content-Disposition: form-data; name="file"; filename="nota warung.jpg")"));
        // The body is bigger than the file because the multipart headers surround it.
        QVERIFY(unggah[0].badan.size() > ukuran);
        QTRY_VERIFY(s()->detail() && s()->detail()->lampiran.size() == 1);
        // Removed at once, without a question; a double click removes once.
        auto* baris = page()->findChild<BarisBerkas*>(QStringLiteral("barisBerkas"));
        QTRY_VERIFY(baris && baris->isVisible());
        QCOMPARE(baris->nama(), QStringLiteral("nota warung.jpg"));
        jedaKlik();
        // Removal asks no question. Both clicks of the double click land, yet only one "/remove"
        // request goes out.
        uji::klikGanda(baris->tandaHapus(), [] {});
        QTRY_COMPARE(pesan(), QStringLiteral("Bukti dihapus: nota warung.jpg"));
        QTRY_VERIFY(s()->detail() && s()->detail()->lampiran.isEmpty());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(kiriman("/remove").size(), 1);
    }

    void buktiPipaDanBatal()
    {
        bukaSiap();
        pilihKode(QStringLiteral("Warung"), QStringLiteral("draft"));
        // Cancelled: nothing shown, nothing sent.
        klik(QStringLiteral("tautanLampirkan"));
        QTRY_COMPARE(dialogDibuka, 1);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(s()->kilasan()->pesan().isEmpty());
        // A pipe named like a photo: an error, nothing sent, and the window
        // keeps answering meanwhile.
        const QString pipa = dir.filePath(QStringLiteral("x.jpg"));
        // Under POSIX, opening a FIFO for reading blocks until a writer opens it, and this one
        // never gets a writer.
        QCOMPARE(::mkfifo(pipa.toLocal8Bit().constData(), 0600), 0);
        jalurDipilih = pipa;
        QElapsedTimer t;
        t.start();
        klik(QStringLiteral("tautanLampirkan"));
        QTRY_VERIFY(!s()->kilasan()->pesan().isEmpty());
        // The message must appear within five seconds, so the window cannot have hung on the pipe.
        QVERIFY(t.elapsed() < 5000);
        QVERIFY(pesanGalat());
        QCOMPARE(pesan(), QStringLiteral("Terjadi galat tak terduga. Coba lagi."));
        QVERIFY(kiriman("/attachments").isEmpty());
    }
};

// QTEST_MAIN creates the QApplication for the run. The moc include that follows is needed because
// this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstBelanjaView)
#include "tst_belanja_view.moc"
