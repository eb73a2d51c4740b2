// The sales-history page as staff meet it, inside the shell against the
// sample service on 10 Mar 2026, driven by real keys and clicks: the first
// load with its day headers and tiles, a cashier's sale under today, the
// search delay, the status tabs, period and method, paging by keys, the
// failure texts in place of the list, and the note's actions: void,
// receivable payment, return, WhatsApp and reprint to a real CUPS queue.
#include "data/nota_kasir.h"
#include "data/retur.h"
#include "screens/riwayat/daftar_riwayat.h"
#include "screens/riwayat/model_riwayat.h"
#include "screens/riwayat/riwayat_page.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "services/kasir_api.h"
#include "services/pembuka_tautan.h"
#include "services/pengaturan_cetak.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "widgets/chip.h"
#include "widgets/grid.h"
#include "widgets/isian.h"
#include "widgets/lencana.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include "antrean_cups.h"
#include "dialog_uji.h"
#include "klik_uji.h"
#include "layanan_sampel.h"
#include "riwayat_uji.h"
#include "poppler_uji.h"
#include "sampel_riwayat.h"
#include "sampel_sesi.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUrlQuery>

using fake::Balasan;

namespace {

using uji::riwayat::kini;
using uji::riwayat::notaPiutang;

// Stands in for the link opener: it records every URL and copied text, and bisa decides whether
// opening succeeds.
struct PembukaUjiRiwayatPage : PembukaTautan {
    bool bisa = true;
    QList<QUrl> dibuka;
    QStringList disalin;
    bool buka(const QUrl& url) override
    {
        dibuka.append(url);
        return bisa;
    }
    void salin(const QString& teks) override { disalin.append(teks); }
};

} // namespace

// server, sampel, hitung, putuskan, mulaiMasuk and selesai used below come from
// uji::LayananSampel.
class TstRiwayatPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    PembukaUjiRiwayatPage pembuka;

    // The static_cast relies on buka's factory building a RiwayatPage for Menu::riwayat.
    RiwayatPage* page() { return static_cast<RiwayatPage*>(shell->halaman(Menu::riwayat)); }
    RiwayatPageState* s() { return page()->state(); }
    ModelRiwayat* model() { return page()->daftar()->model(); }

    // tundaMs is the search delay given to the page; cariDanTab uses 300 to time it, the others
    // 10. Other menus are built as in the application.
    void buka(int tundaMs = 10)
    {
        shell = uji::tampilkan(
            std::make_unique<Shell>(
                uji::pemilik(), Menu::riwayat, nullptr,
                [this, tundaMs](Menu m, FokusHalaman* f) -> QWidget* {
                    if (m == Menu::riwayat)
                        return new RiwayatPage(f, {std::chrono::milliseconds(tundaMs), &pembuka});
                    return daftar_halaman::buat(m, f);
                }),
            {1366, 768});
        QVERIFY(shell);
        // The first load must finish before tests read notes or counts.
        QTRY_VERIFY(!s()->daftar()->memuat());
    }

    // Query strings of each GET /sales in request order, counted from the last bersihkanLog.
    QStringList kueriSales()
    {
        QStringList out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "GET" && p.jalur == "/sales")
                out.append(QString::fromUtf8(p.kueri));
        return out;
    }
    QWidget* w(const QString& nama)
    {
        for (QWidget* x : shell->findChildren<QWidget*>(nama))
            if (x->isVisible())
                return x;
        return nullptr;
    }
    void klik(const QString& nama)
    {
        QWidget* x = nullptr;
        // Waits for the widget to appear, since detail parts and tiles show only after their data
        // arrives.
        QTRY_VERIFY2((x = w(nama)) != nullptr, qPrintable(nama));
        QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
    }
    // Receipts go to that printer on that paper, as raw text or not.
    static PengaturanCetak aturStruk(KertasCetak kertas, bool teksLangsung, const QString& printer)
    {
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk);
        a.kertas = kertas;
        a.teksLangsung = teksLangsung;
        a.printer = printer;
        PetaPengaturanCetak peta;
        peta[JenisCetak::struk] = a;
        pengaturan_cetak::pengaturanCetak().aturPaksa(peta);
        return a;
    }
    void tekan(QKeyCombination k)
    {
        // Sends keys to the focused widget, or to the page when nothing has focus, so page
        // shortcuts are reached either way.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k.key(),
                        k.keyboardModifiers());
    }
    QString jumlahTab(const QString& tab)
    {
        auto* t = qobject_cast<TabHitung*>(w(QStringLiteral("tab:") + tab));
        // "?" marks a missing tab, apart from the empty count a tab such as "Lunas" shows.
        return t ? t->param().jumlah : QStringLiteral("?");
    }
    QString teks(const QString& nama)
    {
        auto* t = qobject_cast<Teks*>(w(nama));
        // "?" when the widget is missing or not a Teks.
        return t ? t->teks() : QStringLiteral("?");
    }
    QString teksKosong() { return page()->daftar()->teksKosong(); }
    // Notes of the page in the model's order, without the day headers.
    QList<NotaRiwayat> notaTampil()
    {
        QList<NotaRiwayat> out;
        for (int i = 0; i < model()->rowCount(); ++i)
            if (!model()->entri(i).kepala)
                out.append(model()->nota(i));
        return out;
    }
    // Sixty notes of the last seven days, one every two and a half hours.
    void enamPuluhNota()
    {
        auto& r = sampel->bagian<fake::DataRiwayat>();
        r.nota.clear();
        for (int i = 0; i < 60; ++i)
            r.nota.append(fake::notaSampel(2001 + i, kini.addSecs(-9000LL * i), i));
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        // The page's clock is fixed to kini, so each period query has fixed dates.
        jam::aturSumber([] { return kini; });
        mulaiMasuk(1);
    }
    void cleanup()
    {
        // The shell goes first, then the opener's record and the print settings are reset, the
        // service stops and the real clock returns.
        shell.reset();
        pembuka = PembukaUjiRiwayatPage();
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        selesai();
        jam::aturSumber({});
    }

    // Opening: the week up to today, the payment references and the shop;
    // the notes under day headers, the first one selected.
    void bukaHalaman()
    {
        buka(10);
        // The first load asks for the seven days ending on the clock's day, page 1, 25 notes a
        // page.
        QCOMPARE(kueriSales(),
                 QStringList{"paged=1&date_from=2026-03-04&date_to=2026-03-10&page=1&page_size=25"});
        // The payment references are fetched once; the shop may be fetched more than once.
        QTRY_VERIFY(hitung("GET", "/payment-refs") == 1 && hitung("GET", "/shop") >= 1);
        QTRY_VERIFY(!s()->akunBank().isEmpty() && s()->toko());
        // The receiving account defaults to the first bank account.
        QCOMPARE(*s()->akunTerima(), s()->akunBank().first().id);

        const QList<NotaRiwayat> nota = notaTampil();
        QCOMPARE(nota.size(), 25);
        // The first note is selected and is also the detail's current note.
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(nota.first().id));
        QCOMPARE(s()->kini()->id, nota.first().id);
        const auto& kepala = model()->entri(0).kepala;
        QVERIFY(kepala);
        QCOMPARE(kepala->hari, QDate(2026, 3, 10));
        // Counts today's notes on this page and sums their totals, a void note adding 0, to check
        // the first header's figures.
        qint64 nilai = 0;
        int jumlah = 0;
        for (const NotaRiwayat& n : nota)
            if (n.waktu.date() == QDate(2026, 3, 10)) {
                ++jumlah;
                nilai += n.batal ? 0 : n.total;
            }
        QCOMPARE(kepala->jumlah, jumlah);
        QCOMPARE(kepala->nilai, nilai);
        // Row 0 is the header and rows 1 to jumlah its notes, e.g. rows 1–4 for four notes today;
        // row jumlah+1 must not be a header of the same day.
        QVERIFY(!model()->entri(jumlah + 1).kepala.has_value() ||
                model()->entri(jumlah + 1).kepala->hari != kepala->hari);

        const RingkasanRiwayat& r = s()->ringkasan();
        // The pager reads from the service's total, e.g. "1–25 dari 60" for sixty notes.
        QCOMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("1–25 dari %1").arg(r.total));
        QCOMPARE(jumlahTab(QStringLiteral("Semua")), QString::number(r.total));
        QCOMPARE(jumlahTab(QStringLiteral("Batal")), QString::number(r.batal));
        QCOMPARE(jumlahTab(QStringLiteral("Lunas")), QString());
        QCOMPARE(teks(QStringLiteral("teksRentang")), QStringLiteral("4 Mar – 10 Mar"));
        QCOMPARE(page()->daftar()->teksTotalTampil(), format::rp(s()->totalTampil()));

        // The arrows walk the notes shown.
        tekan(Qt::Key_Down);
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(nota.at(1).id));
        // Two Ups from row 1 stop at the first note instead of wrapping.
        tekan(Qt::Key_Up);
        tekan(Qt::Key_Up);
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(nota.at(0).id));
        // Enter and Esc do nothing on the page.
        server->bersihkanLog();
        tekan(Qt::Key_Return);
        tekan(Qt::Key_Escape);
        QTest::qWait(50);
        QVERIFY(kueriSales().isEmpty());
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(nota.at(0).id));
    }

    // The detail panel follows the note the arrows select, in place (the
    // same widgets): code, status, totals, the unpaid rest only for an open
    // receivable, two info columns with a plate, no "Batalkan Nota" on a
    // void note; the log begins with the note's making.
    void panelDetail()
    {
        buka(10);
        // Kept to prove the detail updates its widgets instead of building new ones.
        QWidget* kode = w(QStringLiteral("kodeDetail"));
        QVERIFY(kode);
        const QList<NotaRiwayat> nota = notaTampil();
        bool adaBatal = false, adaPiutang = false, adaTanpaPlat = false;
        for (qsizetype i = 0; i < nota.size(); ++i) {
            // The first note is already selected; each later one is reached with Down.
            if (i > 0)
                tekan(Qt::Key_Down);
            const NotaRiwayat& n = nota.at(i);
            QCOMPARE(s()->kini()->id, n.id);
            QCOMPARE(w(QStringLiteral("kodeDetail")), kode);
            QCOMPARE(teks(QStringLiteral("kodeDetail")), n.kode);
            QCOMPARE(qobject_cast<Lencana*>(w(QStringLiteral("statusDetail")))->teks(), n.labelStatus());
            QCOMPARE(w(QStringLiteral("returDetail")) != nullptr, !n.retur.isEmpty());
            QCOMPARE(teks(QStringLiteral("totalDetail")), format::rp(n.total));
            QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("totalDetail")))->gaya().font.strikeOut(), n.batal);
            // The paid figure includes the down payment.
            QCOMPARE(teks(QStringLiteral("dibayarDetail")), format::rp(n.dibayar() + n.uangMuka));
            const bool sisa = n.sisaPiutang > 0 && !n.batal;
            QCOMPARE(w(QStringLiteral("sisaDetail")) != nullptr, sisa);
            if (sisa)
                QCOMPARE(teks(QStringLiteral("sisaDetail")), format::rp(n.sisaPiutang));
            QCOMPARE(w(QStringLiteral("infoDuaKolom")) != nullptr, n.plat.has_value());
            QCOMPARE(w(QStringLiteral("infoTigaKolom")) != nullptr, !n.plat.has_value());
            if (n.plat && !n.plat->isEmpty()) {
                // The plate ends the vehicle line as one piece a wrap never splits.
                const QString plat = QString(*n.plat).replace(QLatin1Char(' '), QChar(0x00A0));
                bool utuh = false;
                for (Teks* t : w(QStringLiteral("infoDuaKolom"))->findChildren<Teks*>())
                    utuh = utuh || t->teks().endsWith(plat);
                QVERIFY2(utuh, qPrintable(*n.plat));
            }
            bool tombolBatal = false;
            // The void button is looked for by label among the visible buttons of the detail.
            for (Tbl* t : page()->detail()->findChildren<Tbl*>())
                tombolBatal = tombolBatal || (t->isVisible() && t->param().label == QStringLiteral("Batalkan Nota"));
            QCOMPARE(tombolBatal, !n.batal);
            QCOMPARE(w(QStringLiteral("riwayat-retur")) != nullptr, retur::bisaRetur(n));
            QCOMPARE(w(QStringLiteral("kotakTerima")) != nullptr,
                     n.labelStatus() == QStringLiteral("PIUTANG"));
            adaBatal = adaBatal || n.batal;
            adaPiutang = adaPiutang || sisa;
            adaTanpaPlat = adaTanpaPlat || !n.plat;
        }
        // The sample must hold a void note, an open receivable and a note without a plate, or some
        // branches above went unchecked.
        QVERIFY(adaBatal && adaPiutang && adaTanpaPlat);
    }

    // Void: a reason of blanks sends nothing; the reason goes trimmed, once
    // for a double click; the flash names the note and the reload shows it
    // void. A refusal flashes the service's message as an error and keeps
    // the box with its reason.
    void batalkanNota_data()
    {
        QTest::addColumn<bool>("ditolak");
        QTest::newRow("dibatalkan") << false;
        QTest::newRow("ditolak 403") << true;
    }
    void batalkanNota()
    {
        QFETCH(bool, ditolak);
        buka(10);
        // Skips void and returned notes; the sample holds at least one that can still be voided.
        while (s()->kini()->batal || !s()->kini()->retur.isEmpty())
            tekan(Qt::Key_Down);
        const NotaRiwayat n = *s()->kini();
        const QByteArray jalur = "/sales/" + QByteArray::number(n.id) + "/void";
        // The refused case scripts a 403 for this note's void path only.
        if (ditolak)
            server->skrip("POST", jalur, Balasan::galat(403, QStringLiteral("forbidden"), QStringLiteral("Akses ditolak.")));
        klik(QStringLiteral("riwayat-batalkan"));
        QVERIFY(w(QStringLiteral("kotakBatal")));
        // While the box is open, the WhatsApp and void buttons are hidden.
        QVERIFY(!w(QStringLiteral("riwayat-kirim-wa")) && !w(QStringLiteral("riwayat-batalkan")));
        // Focus lands in the reason field's editor, whose parent is the alasanBatal widget.
        QCOMPARE(QApplication::focusWidget()->parentWidget(), w(QStringLiteral("alasanBatal")));
        server->bersihkanLog();
        // A reason of blanks only: confirming sends no POST.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("   "));
        klik(QStringLiteral("batal-ya"));
        QTest::qWait(50);
        const auto kiriman = [&] {
            QList<QByteArray> out;
            for (const fake::Permintaan& p : server->log())
                if (p.method == "POST")
                    out.append(p.jalur + ' ' + p.badan);
            return out;
        };
        QVERIFY(kiriman().isEmpty());

        klik(QStringLiteral("alasanBatal"));
        // End moves past the three blanks, so the state holds "   salah input " with both leading
        // and trailing blanks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("salah input "));
        QCOMPARE(s()->alasanBatal(), QStringLiteral("   salah input "));
        QWidget* ya = w(QStringLiteral("batal-ya"));
        // Two quick clicks on the confirm button must give one POST, carrying the reason trimmed.
        QTest::mouseClick(ya, Qt::LeftButton, {}, ya->rect().center());
        QTest::mouseClick(ya, Qt::LeftButton, {}, ya->rect().center());
        QTRY_VERIFY(!kiriman().isEmpty() && !s()->sibuk());
        QCOMPARE(kiriman(), QList<QByteArray>{jalur + R"( {"reason":"salah input"})"});
        // A refusal flashes the service's message as an error and keeps the box, its reason and
        // the note as they were.
        if (ditolak) {
            QCOMPARE(s()->kilasan()->pesan(), QString(Kilasan::tandaGalat) + QStringLiteral("Akses ditolak."));
            QVERIFY(w(QStringLiteral("kotakBatal")));
            QCOMPARE(s()->alasanBatal(), QStringLiteral("   salah input "));
            QVERIFY(!s()->kini()->batal);
            return;
        }
        // On success the note stays selected, shows void, and the box and void button are gone.
        QCOMPARE(s()->kilasan()->pesan(), n.kode + QStringLiteral(" dibatalkan"));
        QCOMPARE(s()->kini()->id, n.id);
        QVERIFY(s()->kini()->batal);
        QVERIFY(!w(QStringLiteral("kotakBatal")));
        QVERIFY(!w(QStringLiteral("riwayat-batalkan")));
    }

    // A sale the cashier records is listed under today once the page reloads.
    void penjualanKasir()
    {
        buka(10);
        // A real sale through the cashier service, one unit of the first catalogue item, paid with
        // the exact total.
        const auto katalog = uji::tunggu(kasir_api::muatKatalog({}));
        kasir_api::MasukanBayar m;
        m.baris = {BarisNota(katalog.at(0), 1)};
        m.total = kasir::hitungNota(m.baris, std::nullopt, 0, 11).total;
        m.diterima = m.total;
        // A new request id, so the service records this as a new sale.
        m.idPermintaan = kasir_api::idPermintaanBaru();
        const HasilBayar jual = uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));

        // F5 reloads; the new sale tops the list under today's header.
        tekan(Qt::Key_F5);
        QTRY_VERIFY(!notaTampil().isEmpty() && notaTampil().first().kode == jual.kode);
        QVERIFY(model()->entri(0).kepala && model()->entri(0).kepala->hari == QDate(2026, 3, 10));
        QCOMPARE(notaTampil().first().total, jual.total);
        // The sale's time equals kini because the clock is fixed.
        QCOMPARE(notaTampil().first().waktu, kini);
        // A silent reload keeps the note that was selected.
        QVERIFY(s()->daftar()->idTerpilih() != std::optional<qint64>(notaTampil().first().id));
    }

    // Typing loads once, 300 ms after the last key, from the first page;
    // "Piutang" asks for paid credit notes and shows only the open ones.
    void cariDanTab()
    {
        buka(300);
        // Moves to page index 1 first, so the search can be seen to reset it.
        tekan(Qt::Key_PageDown);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->halaman() == 1);
        server->bersihkanLog();
        // F2 puts focus in the search field.
        tekan(Qt::Key_F2);
        QElapsedTimer t;
        t.start();
        // The page returns to index 0 at once, before any request.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" ab "));
        QCOMPARE(s()->daftar()->halaman(), 0);
        QTRY_VERIFY(!kueriSales().isEmpty());
        // The load starts no earlier than 300 ms after the first key, the delay given to buka.
        QVERIFY2(t.elapsed() >= 300, qPrintable(QString::number(t.elapsed())));
        // Waiting past a second delay checks that only one request went out, with q trimmed to
        // "ab".
        QTest::qWait(350);
        QCOMPARE(kueriSales(),
                 QStringList{"paged=1&date_from=2026-03-04&date_to=2026-03-10&page=1&page_size=25&q=ab"});
        QTRY_VERIFY(!s()->daftar()->memuat());
        QVERIFY(!notaTampil().isEmpty());
        // Each note shown matches "ab" in its code, customer or plate, ignoring case.
        for (const NotaRiwayat& n : notaTampil())
            QVERIFY((n.kode + n.pelanggan + n.plat.value_or(QString()))
                        .contains(QStringLiteral("ab"), Qt::CaseInsensitive));

        // Nothing matches: the pager reads "0 dari 0" and the list says so.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
        QTRY_VERIFY(kueriSales().size() == 2 && !s()->daftar()->memuat());
        QCOMPARE(teksKosong(), QStringLiteral("Tidak ada transaksi pada periode dan filter ini."));
        QCOMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("0 dari 0"));
        // No notes still count as one page, and there is no current note, so Down selects nothing.
        QCOMPARE(s()->daftar()->jumlahHalaman(), 1);
        QVERIFY(!s()->kini());
        tekan(Qt::Key_Down);
        QVERIFY(!s()->daftar()->idTerpilih());

        // Six Backspaces empty the field: " ab " is four characters and "zz" two.
        for (int i = 0; i < 6; ++i)
            tekan(Qt::Key_Backspace);
        QTRY_VERIFY(kueriSales().size() == 3 && !s()->daftar()->memuat());
        server->bersihkanLog();
        // F6 walks the tabs: "Lunas", then "Piutang".
        tekan(Qt::Key_F6);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->status() == QStringLiteral("Lunas"));
        tekan(Qt::Key_F6);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->status() == QStringLiteral("Piutang"));
        // "Piutang" asks for paid credit-term notes and keeps only the open ones, so fewer notes
        // show than were loaded.
        QCOMPARE(kueriSales().last(),
                 QStringLiteral("paged=1&date_from=2026-03-04&date_to=2026-03-10&page=1&page_size=25&method="
                                "tempo&status=paid"));
        const QList<NotaRiwayat> piutang = notaTampil();
        QVERIFY(!piutang.isEmpty());
        QVERIFY(piutang.size() < s()->nota().size());
        for (const NotaRiwayat& n : piutang)
            QCOMPARE(n.labelStatus(), QStringLiteral("PIUTANG"));
        QCOMPARE(jumlahTab(QStringLiteral("Piutang")), QString::number(piutang.size()));
        QCOMPARE(jumlahTab(QStringLiteral("Lunas")), QString());
        // The pager counts the service's notes, before the tab's filter.
        QCOMPARE(s()->daftar()->teksPaginasi(),
                 QStringLiteral("1–%1 dari %2").arg(s()->nota().size()).arg(s()->daftar()->total()));
        // Two more F6 presses wrap the tabs back to "Semua".
        tekan(Qt::Key_F6);
        tekan(Qt::Key_F6);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->status() == QStringLiteral("Semua"));
    }

    // The period and the method are chosen with the mouse.
    void periodeDanMetode()
    {
        buka(10);
        auto* seg = qobject_cast<SegmenDasar*>(w(QStringLiteral("segmenPeriode")));
        QVERIFY(seg);
        // Segment 0 is today: from and to are the same day.
        QWidget* hariIni = seg->segmen().at(0);
        QTest::mouseClick(hariIni, Qt::LeftButton, {}, hariIni->rect().center());
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->periode() == QStringLiteral("Hari ini"));
        QCOMPARE(kueriSales().last(),
                 QStringLiteral("paged=1&date_from=2026-03-10&date_to=2026-03-10&page=1&page_size=25"));
        QCOMPARE(teks(QStringLiteral("teksRentang")), QStringLiteral("10 Mar"));
        // Segment 3 is the current month: it runs from the first of the month to today.
        QWidget* bulan = seg->segmen().at(3);
        QTest::mouseClick(bulan, Qt::LeftButton, {}, bulan->rect().center());
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->periode() == QStringLiteral("Bulan ini"));
        QCOMPARE(teks(QStringLiteral("teksRentang")), QStringLiteral("1 Mar – 10 Mar"));

        auto* pilih = qobject_cast<PilihDasar*>(w(QStringLiteral("pilihMetode")));
        QCOMPARE(pilih->teksTampil(), QStringLiteral("Semua metode"));
        QTest::mouseClick(pilih, Qt::LeftButton);
        auto* opsi = QApplication::activePopupWidget()->findChild<QListWidget*>();
        // Two Downs from "Semua metode" reach QRIS, sent as method=qris.
        QTest::keyClick(opsi, Qt::Key_Down);
        QTest::keyClick(opsi, Qt::Key_Down);
        QTest::keyClick(opsi, Qt::Key_Return);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->metode() == QStringLiteral("QRIS"));
        QCOMPARE(pilih->teksTampil(), QStringLiteral("QRIS"));
        QCOMPARE(kueriSales().last(),
                 QStringLiteral(
                     "paged=1&date_from=2026-03-01&date_to=2026-03-10&page=1&page_size=25&method=qris"));
        // The method summary of every shown note names QRIS, even for notes paid in several ways.
        for (const NotaRiwayat& n : notaTampil())
            QVERIFY(n.metodeRingkas().contains(QStringLiteral("QRIS")));
        // The tile of the page's receivables opens the "Piutang" tab.
        klik(QStringLiteral("statPiutang"));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->status() == QStringLiteral("Piutang"));
        QVERIFY(kueriSales().last().endsWith(QStringLiteral("&method=tempo&status=paid")));
    }

    // The summary tiles are one fixed set: another period sets their values
    // in place, each tile still as wide as its value once the row is laid out.
    void ubinDiTempat()
    {
        buka(10);
        const QStringList nama{QStringLiteral("statTransaksi"), QStringLiteral("statOmzet"),
                               QStringLiteral("statRataRata"), QStringLiteral("statPiutang")};
        QList<QWidget*> ubin;
        for (const QString& n : nama)
            ubin << w(n);
        // Expected tile values: the paid count, turnover, average per note and the receivables on
        // the page.
        const auto nilai = [&] {
            const RingkasanRiwayat& r = s()->ringkasan();
            return QStringList{format::angka(r.lunas), format::rp(r.omzet), format::rp(s()->rataRataNota()),
                               format::rp(s()->piutangHalaman())};
        };
        const auto periksa = [&] {
            const QStringList harap = nilai();
            for (int i = 0; i < nama.size(); ++i) {
                // The same widget as before proves the tile was updated, not replaced.
                QCOMPARE(w(nama[i]), ubin[i]);
                // The value is the tile's last Teks.
                Teks* t = ubin[i]->findChildren<Teks*>().last();
                QCOMPARE(t->teks(), harap[i]);
                // The row lays out again after the new values (a tile asks
                // for its figure's width, and gets it where the row has room).
                QTRY_VERIFY(ubin[i]->width() >= Teks::lebarTeks(harap[i], t->gaya()));
            }
        };
        periksa();
        const QStringList awal = nilai();
        // F2, Tab, Right moves the period from the week to the month, as saringLewatTombol shows
        // step by step.
        tekan(Qt::Key_F2);
        tekan(Qt::Key_Tab);
        tekan(Qt::Key_Right);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->periode() == QStringLiteral("Bulan ini"));
        // The values must change, or the second check would prove nothing.
        QVERIFY(nilai() != awal);
        periksa();
    }

    // Tab goes from the search to the period and on to the method; the
    // arrows step through their choices, and stop at either end without a
    // request.
    void saringLewatTombol()
    {
        buka(10);
        tekan(Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focused widget holds the period segment, so the arrows act on it.
        QCOMPARE(QApplication::focusWidget()->findChild<QWidget*>(QStringLiteral("segmenPeriode")),
                 w(QStringLiteral("segmenPeriode")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->periode() == QStringLiteral("Bulan ini"));
        QCOMPARE(kueriSales().last(),
                 QStringLiteral("paged=1&date_from=2026-03-01&date_to=2026-03-10&page=1&page_size=25"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->periode() == QStringLiteral("30 hari"));
        server->bersihkanLog();
        // Right on the last choice, "30 hari", does nothing and sends no request.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::qWait(50);
        QVERIFY(kueriSales().isEmpty());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->findChild<QWidget*>(QStringLiteral("pilihMetode")),
                 w(QStringLiteral("pilihMetode")));
        // Down on the method goes from "Semua" to "Tunai", sent as method=cash; Up goes back and
        // drops the parameter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->metode() == QStringLiteral("Tunai"));
        QVERIFY(kueriSales().last().endsWith(QStringLiteral("&method=cash")));
        QCOMPARE(qobject_cast<PilihDasar*>(w(QStringLiteral("pilihMetode")))->teksTampil(), QStringLiteral("Tunai"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->metode() == QStringLiteral("Semua"));
        QVERIFY(!kueriSales().last().contains(QStringLiteral("method=")));
    }

    // 60 notes at 25 a page; PgDn stops on the last page and loads it again.
    void halaman()
    {
        // Must run before buka so the first load sees sixty notes.
        enamPuluhNota();
        buka(10);
        QCOMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("1–25 dari 60"));
        // The column header stands over the rows, clear of their scroll bar.
        QListView* view = page()->daftar()->tampilan();
        // Once the scroll bar shows, the header matches the viewport's width, not the view's.
        QTRY_VERIFY(view->verticalScrollBar()->isVisible());
        auto* kepala = page()->daftar()->findChild<KepalaTabel*>();
        QTRY_COMPARE(kepala->width(), view->viewport()->width());
        // Down the page, then the next one: it opens on its first day's header.
        for (int i = 0; i < 20; ++i)
            tekan(Qt::Key_Down);
        // Page index 1 holds notes 26–50 and opens scrolled to its header row, so the row at y = 2
        // is row 0.
        tekan(Qt::Key_PageDown);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->halaman() == 1);
        QVERIFY(model()->entri(0).kepala);
        QTRY_COMPARE(view->indexAt(QPoint(5, 2)).row(), 0);
        // The third page holds the last ten: "51–60 dari 60".
        tekan(Qt::Key_PageDown);
        QTRY_COMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("51–60 dari 60"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        server->bersihkanLog();
        // PageDown on the last page reloads it; the query's page number counts from 1, so index 2
        // is page=3.
        tekan(Qt::Key_PageDown);
        QTRY_COMPARE(kueriSales().size(), 1);
        QVERIFY(kueriSales().first().contains(QStringLiteral("&page=3&")));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("51–60 dari 60"));

        // The notes became fewer: the page moves to the last one and loads.
        auto& r = sampel->bagian<fake::DataRiwayat>();
        // Thirty notes are left, so only two pages (1–25 and 26–30) remain. F5 first asks for page
        // 3 and then loads page 2.
        r.nota.erase(r.nota.begin(), r.nota.begin() + 30);
        server->bersihkanLog();
        tekan(Qt::Key_F5);
        QTRY_COMPARE(kueriSales().size(), 2);
        QVERIFY(kueriSales().at(1).contains(QStringLiteral("&page=2&")));
        QTRY_COMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("26–30 dari 30"));
        // The first PageUp reaches the first page; the second has nowhere to go.
        tekan(Qt::Key_PageUp);
        tekan(Qt::Key_PageUp);
        QTRY_COMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("1–25 dari 30"));
    }

    void galat_data()
    {
        QTest::addColumn<int>("jenis"); // 0 a note's total in text, 1 no connection, 2 the service's refusal
        QTest::addColumn<QString>("teks");
        QTest::newRow("total teks") << 0 << "Terjadi galat tak terduga. Coba lagi.";
        QTest::newRow("koneksi terputus") << 1 << "Koneksi terputus sebelum server menjawab. Coba lagi sebentar.";
        QTest::newRow("ditolak") << 2 << "Akses ditolak.";
    }
    void galat()
    {
        QFETCH(int, jenis);
        // The exact path of the first load, so each script catches that request.
        const QByteArray jalur = "/sales?paged=1&date_from=2026-03-04&date_to=2026-03-10&page=1&page_size=25";
        // A total sent as a string makes the page show the generic error text.
        if (jenis == 0)
            server->skrip(
                "GET", jalur,
                Balasan::data({{"rows", Json::array({{{"id", 1}, {"total", "1234"}}})}, {"total", 1}}));
        else if (jenis == 1)
            putuskan("GET", jalur);
        else
            server->skrip("GET", jalur,
                          Balasan::galat(403, QStringLiteral("forbidden"), QStringLiteral("Akses ditolak.")));
        buka(10);
        // QTEST compares against the "teks" column of this row; the list stays empty.
        QTEST(teksKosong(), "teks");
        QVERIFY(notaTampil().isEmpty());
        // A later answer shows its notes, and a total with a fraction loses it.
        server->bersihkanSkrip();
        server->skrip(
            "GET", jalur,
            Balasan::data(
                {{"rows", Json::array({{{"id", 1}, {"code", "INV-1"}, {"total", 1234.9}}})}, {"total", 1}}));
        tekan(Qt::Key_F5);
        QTRY_COMPARE(notaTampil().size(), 1);
        QCOMPARE(notaTampil().first().total, 1234);
        QCOMPARE(teksKosong(), QString());
    }
    // The receivable payment: 150 000 typed on 100 000 owed books the rest
    // into the shop's cash account once for a double click and says what
    // was handed back; QRIS without an account, or a shop without a cash
    // account, sends nothing; a shop record that failed at the start is
    // asked for again.
    void terimaPiutang_data()
    {
        QTest::addColumn<QString>("kasus");
        QTest::newRow("tunai lebih") << "tunai";
        QTest::newRow("toko gagal di awal") << "toko gagal";
        QTest::newRow("qris tanpa akun") << "qris";
        QTest::newRow("tanpa akun kas") << "tanpa kas";
    }
    void terimaPiutang()
    {
        QFETCH(QString, kasus);
        // One receivable note with 100,000 still owed.
        sampel->bagian<fake::DataRiwayat>().nota = {notaPiutang(100000)};
        if (kasus == QLatin1String("qris"))
            server->skrip("GET", "/payment-refs", Balasan::data({{"banks", Json::array()}}));
        if (kasus == QLatin1String("tanpa kas"))
            sampel->bagian<fake::DataSesi>().toko.erase("cash_account_id");
        if (kasus == QLatin1String("toko gagal"))
            server->skrip("GET", "/shop",
                          Balasan::galat(500, QStringLiteral("error"), QStringLiteral("Gangguan.")), 20);
        server->bersihkanLog();
        buka(10);
        QTRY_VERIFY(hitung("GET", "/shop") >= 1 && hitung("GET", "/payment-refs") >= 1);
        if (kasus == QLatin1String("toko gagal")) {
            // After a short wait the shop is still missing; the payment below needs it asked for
            // again.
            QTest::qWait(100);
            QVERIFY(!s()->toko());
            server->bersihkanSkrip();
        } else {
            QTRY_VERIFY(s()->toko());
        }
        QWidget* kotak = w(QStringLiteral("kotakTerima"));
        QVERIFY(kotak);
        // Scrolled into view under the note's lines, as a user would.
        for (QWidget* p = kotak->parentWidget(); p; p = p->parentWidget())
            if (auto* gulir = qobject_cast<QScrollArea*>(p)) {
                gulir->ensureWidgetVisible(kotak);
                break;
            }
        auto* jumlah = qobject_cast<Isian*>(w(QStringLiteral("jumlahTerima")));
        // The amount starts at the rest owed, grouped with dots.
        QCOMPARE(jumlah->teks(), QStringLiteral("100.000"));
        QCOMPARE(teks(QStringLiteral("catatanTerima")),
                 QStringLiteral("Pelunasan penuh · status menjadi LUNAS"));
        if (kasus == QLatin1String("qris")) {
            auto* seg = qobject_cast<SegmenDasar*>(w(QStringLiteral("metodeTerima")));
            // Through the window, as the pointer clicks.
            QWidget* qris = seg->segmen().at(1);
            // Clicked through the window, so the event reaches whatever lies at that point.
            QTest::mouseClick(shell->windowHandle(), Qt::LeftButton, {},
                              qris->mapTo(shell.get(), qris->rect().center()));
            QCOMPARE(s()->metodeTerima(), QStringLiteral("QRIS"));
            // QRIS shows an account picker, left unchosen here.
            QVERIFY(w(QStringLiteral("akunTerima")));
        }
        // The field shows what is typed, grouped; emptied it shows 0 and
        // "Terima" does nothing.
        QTest::mouseClick(jumlah->editor(), Qt::LeftButton);
        // Select-all and Backspace empty the field; it shows 0 and the button is disabled.
        QTest::keyClick(jumlah->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(jumlah->editor(), Qt::Key_Backspace);
        QCOMPARE(jumlah->teks(), QStringLiteral("0"));
        QVERIFY(qobject_cast<Tbl*>(w(QStringLiteral("riwayat-terima")))->param().mati);
        QTest::keyClick(jumlah->editor(), Qt::Key_A, Qt::ControlModifier);
        // 40,000 on 100,000 owed leaves 100,000 − 40,000 = 60,000.
        QTest::keyClicks(jumlah->editor(), QStringLiteral("40000"));
        QCOMPARE(jumlah->teks(), QStringLiteral("40.000"));
        QCOMPARE(teks(QStringLiteral("catatanTerima")), QStringLiteral("Bayar sebagian · sisa Rp 60.000"));
        QTest::keyClick(jumlah->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(jumlah->editor(), QStringLiteral("150000"));
        QCOMPARE(jumlah->teks(), QStringLiteral("150.000"));

        server->bersihkanLog();
        // A double click on "Terima"; the checks below expect a single POST.
        uji::klikGanda(w(QStringLiteral("riwayat-terima")), [] {});
        const auto kiriman = [&] {
            QList<QByteArray> out;
            for (const fake::Permintaan& p : server->log())
                if (p.method == "POST")
                    out.append(p.jalur + ' ' + p.badan);
            return out;
        };
        // QRIS without an account, or no cash account, flash an error and send nothing.
        if (kasus == QLatin1String("qris") || kasus == QLatin1String("tanpa kas")) {
            QTRY_VERIFY(!s()->kilasan()->pesan().isEmpty());
            QCOMPARE(s()->kilasan()->pesan(),
                     QString(Kilasan::tandaGalat) +
                         (kasus == QLatin1String("qris")
                              ? QStringLiteral("Pilih akun tujuan dulu.")
                              : QStringLiteral("Akun kas tunai cabang belum diatur di server.")));
            QTest::qWait(50);
            QVERIFY(kiriman().isEmpty());
            return;
        }
        QTRY_VERIFY(!kiriman().isEmpty() && !s()->sibuk());
        // One POST capped at the 100,000 owed, dated on the clock's day, into account 1.
        QCOMPARE(kiriman(),
                 QList<QByteArray>{
                     R"(/receivables/501/payments {"amount":100000,"paid_at":"2026-03-10","account_id":1})"});
        // 150,000 − 100,000 = 50,000 is named as handed back to the customer.
        QCOMPARE(
            s()->kilasan()->pesan(),
            QStringLiteral("Pembayaran Rp 100.000 diterima untuk INV-2603-0501 (hanya sebesar sisa tagihan; "
                           "kelebihan Rp 50.000 dikembalikan ke pelanggan)"));
        // The reload shows the note paid: no box, a log entry of the payment.
        QTRY_COMPARE(s()->kini()->sisaPiutang, qint64(0));
        QVERIFY(!w(QStringLiteral("kotakTerima")));
        QCOMPARE(s()->jumlahTerima(), QString());
        QCOMPARE(riwayat_page::log(*s()->kini()).at(1).teks,
                 QStringLiteral("Cicilan piutang Rp 100.000 → Akun #1"));
    }

    // A refused payment flashes the service's words and keeps the amount.
    void terimaDitolak()
    {
        sampel->bagian<fake::DataRiwayat>().nota = {notaPiutang(100000)};
        // Only the payment is refused; the first load works.
        server->skrip("POST", "/receivables/501/payments",
                      Balasan::galat(403, QStringLiteral("forbidden"), QStringLiteral("Akses ditolak.")));
        buka(10);
        QTRY_VERIFY(s()->toko());
        auto* jumlah = qobject_cast<Isian*>(w(QStringLiteral("jumlahTerima")));
        QTest::mouseClick(jumlah->editor(), Qt::LeftButton);
        // The typed 25,000 stays in the field after the refusal, and the amount owed is unchanged.
        QTest::keyClick(jumlah->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(jumlah->editor(), QStringLiteral("25000"));
        klik(QStringLiteral("riwayat-terima"));
        QTRY_COMPARE(s()->kilasan()->pesan(),
                     QString(Kilasan::tandaGalat) + QStringLiteral("Akses ditolak."));
        QTRY_VERIFY(!s()->sibuk());
        QCOMPARE(jumlah->teks(), QStringLiteral("25.000"));
        QCOMPARE(s()->kini()->sisaPiutang, qint64(100000));
    }

    // The return from the page: the payment references that failed at the
    // start are loaded for it, the refund goes through the cash drawer, and
    // the recorded return flashes and shows after the reload.
    void retur()
    {
        sampel->bagian<fake::DataRiwayat>().nota = {notaPiutang(20000)};
        const Balasan gagal = Balasan::galat(500, QStringLiteral("error"), QStringLiteral("Gangguan."));
        // Both the references and the shop fail at the start; the scripts are cleared before the
        // return is opened.
        server->skrip("GET", "/payment-refs", gagal, 20);
        server->skrip("GET", "/shop", gagal, 20);
        server->bersihkanLog();
        buka(10);
        QTRY_VERIFY(hitung("GET", "/shop") >= 1 && hitung("GET", "/payment-refs") >= 1);
        QTest::qWait(100);
        QVERIFY(!s()->toko());
        server->bersihkanSkrip();
        klik(QStringLiteral("riwayat-retur"));
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("dialogRetur")));
        // Opening the return loads them again, so both are there once the dialog shows.
        QVERIFY(s()->toko() && !s()->akunBank().isEmpty());
        // Raises the quantity of the first line by one.
        QVERIFY(uji::klikStepper(uji::tampak::cari(QStringLiteral("retur-qty-0")), true));
        QCOMPARE(uji::tampak::cari<Teks>(QStringLiteral("retur-nilai-2"))->teks(),
                 QStringLiteral("Rp 40.000"));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("retur-chip:Salah beli")));
        auto* akun = uji::tampak::cari<PilihDasar>(QStringLiteral("retur-akun"));
        QTest::mouseClick(akun, Qt::LeftButton);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* opsi = QApplication::activePopupWidget()->findChild<QListWidget*>();
        // One option more than the bank accounts; Home picks the first one.
        QCOMPARE(opsi->count(), 1 + int(s()->akunBank().size()));
        QTest::keyClick(opsi, Qt::Key_Home);
        QTest::keyClick(opsi, Qt::Key_Return);
        server->bersihkanLog();
        // The log is cleared so the one POST to the returns path can be counted.
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("retur-proses")));
        QTRY_COMPARE(s()->kilasan()->pesan(), QStringLiteral("Retur RT-0001 dicatat untuk INV-2603-0501"));
        QTRY_VERIFY(!s()->kini()->retur.isEmpty());
        QVERIFY(!uji::tampak::cari(QStringLiteral("dialogRetur")));
        QVERIFY(w(QStringLiteral("returDetail")));
        // The returned value clears the 20,000 owed.
        QCOMPARE(s()->kini()->sisaPiutang, qint64(0));
        QCOMPARE(hitung("POST", "/sales/501/returns"), 1);
    }

    // WhatsApp for a note without a phone: opened, the user picks the
    // contact; refused, the link is copied.
    void kirimWa_data()
    {
        QTest::addColumn<bool>("bisa");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("dibuka") << true
                                << "WhatsApp dibuka — pilih kontak pelanggan (nomor belum tersimpan).";
        QTest::newRow("ditolak") << false << "WhatsApp tidak bisa dibuka. Tautan disalin: tempel di browser.";
    }
    void kirimWa()
    {
        QFETCH(bool, bisa);
        // Opening fails in the refused case, which makes the page copy the link instead.
        pembuka.bisa = bisa;
        sampel->bagian<fake::DataRiwayat>().nota = {notaPiutang(100000)};
        buka(10);
        QTRY_VERIFY(s()->toko());
        klik(QStringLiteral("riwayat-kirim-wa"));
        QTRY_COMPARE(pembuka.dibuka.size(), 1);
        const QString url = pembuka.dibuka.first().toString(QUrl::FullyEncoded);
        // The link carries no phone number; the text opens with the greeting and names the rest
        // owed.
        QVERIFY2(
            url.startsWith(QStringLiteral("https://wa.me/?text=Halo%20Budi%20Santoso%2C%0Aterima%20kasih")),
            qPrintable(url));
        QVERIFY2(url.contains(QStringLiteral("Sisa%20tagihan%3A%20Rp%20100.000")), qPrintable(url));
        QFETCH(QString, pesan);
        QTRY_COMPARE(s()->kilasan()->pesan(), pesan);
        // A link is copied only when opening failed, and the copy is the full encoded URL.
        QCOMPARE(pembuka.disalin.size(), bisa ? 0 : 1);
        if (!bisa)
            QCOMPARE(pembuka.disalin.first(), url);
    }

    // Ctrl+P: 58 mm receipts as lines of 32 columns, raw or as a PDF job
    // named after the note; A4 as a PDF job "Nota <code>".
    void cetakUlang_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::addColumn<bool>("teksLangsung");
        QTest::newRow("58 mm teks") << int(KertasCetak::mm58) << true;
        QTest::newRow("58 mm PDF") << int(KertasCetak::mm58) << false;
        QTest::newRow("A4") << int(KertasCetak::a4) << false;
    }
    void cetakUlang()
    {
        QFETCH(int, kertas);
        QFETCH(bool, teksLangsung);
        UJI_PERLU_CUPS();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        const PengaturanCetak a =
            aturStruk(KertasCetak(static_cast<KertasCetak::Nilai>(kertas)), teksLangsung, antrean.nama());
        sampel->bagian<fake::DataRiwayat>().nota = {notaPiutang(100000)};
        buka(10);
        QTRY_VERIFY(s()->toko());
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_P));
        // The flash appears at once on Ctrl+P, before the job finishes.
        QCOMPARE(s()->kilasan()->pesan(), QStringLiteral("Mengirim INV-2603-0501 ke printer…"));
        QVERIFY(antrean.tungguSelesai(1));
        QTRY_VERIFY2(!s()->kilasan()->pesan().startsWith(QStringLiteral("Mengirim")),
                     qPrintable(s()->kilasan()->pesan()));
        // The final flash must not be an error.
        QVERIFY2(!Kilasan::adalahGalat(s()->kilasan()->pesan()), qPrintable(s()->kilasan()->pesan()));
        const QByteArray data = antrean.data();
        const bool pdf = !teksLangsung;
        QCOMPARE(data.contains("%PDF"), pdf);
        // A PDF is read from its %PDF marker, since bytes may come before it; raw text is read as
        // Latin-1.
        const QString t = pdf ? poppler_uji::teks(data.mid(data.indexOf("%PDF"))) : QString::fromLatin1(data);
        QVERIFY2(t.contains(QStringLiteral("INV-2603-0501")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("Kampas Rem Depan")));
        // An A4 reprint is named "Nota" plus the code; the column checks below are for thermal
        // only.
        if (a.kertas == KertasCetak::a4) {
            QCOMPARE(antrean.atributJobTerakhir("job-name"), QStringLiteral("Nota INV-2603-0501"));
            return;
        }
        // The rule line is exactly 32 dashes: 32 are found, 33 are not.
        QVERIFY2(t.contains(QString(32, u'-')) && !t.contains(QString(33, u'-')), qPrintable(t));
        // The raw lines, those with printer commands aside (poppler spaces a
        // PDF's text out by its own measure).
        for (const QString& b : t.split(QLatin1Char('\n')))
            QVERIFY2(pdf || b.size() <= 32 ||
                         std::any_of(b.begin(), b.end(), [](QChar c) { return c < u' '; }),
                     qPrintable(b));
        // A thermal PDF job is named by the code alone.
        if (pdf)
            QCOMPARE(antrean.atributJobTerakhir("job-name"), QStringLiteral("INV-2603-0501"));
    }

    // The shop's record outlives every use: a second reprint and a second
    // message still carry it.
    void tokoTiapCetakDanPesan()
    {
        UJI_PERLU_CUPS();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        aturStruk(KertasCetak::mm80, true, antrean.nama());
        sampel->bagian<fake::DataRiwayat>().nota = {notaPiutang(100000)};
        buka(10);
        QTRY_VERIFY(s()->toko());
        // The queue's data keeps growing, so awal marks where the next job's bytes begin.
        qsizetype awal = 0;
        for (int kali = 1; kali <= 2; ++kali) {
            tekan(QKeyCombination(Qt::CTRL, Qt::Key_P));
            QVERIFY(antrean.tungguSelesai(kali));
            QTRY_VERIFY2(!s()->kilasan()->pesan().startsWith(QStringLiteral("Mengirim")),
                         qPrintable(s()->kilasan()->pesan()));
            const QString struk = QString::fromLatin1(antrean.data().mid(awal));
            awal = antrean.data().size();
            // Each job carries the shop's name, address, phone, tax number and footer.
            for (const char* bagian : {"BENGKEL MAJU JAYA", "Jl. Raya Bogor No. 27", "021-8770 1234",
                                       "01.234.567.8-412.000", "Terima kasih atas kepercayaan"})
                QVERIFY2(struk.contains(QLatin1String(bagian)),
                         qPrintable(QStringLiteral("cetak %1 tanpa %2:\n%3")
                                        .arg(kali)
                                        .arg(bagian, QString(struk).replace(QChar(0), u'.'))));
            klik(QStringLiteral("riwayat-kirim-wa"));
            QTRY_COMPARE(pembuka.dibuka.size(), kali);
            // The message is read from the decoded text parameter of the link opened last.
            const QString pesan =
                QUrlQuery(pembuka.dibuka.last()).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
            QVERIFY2(pesan.contains(QStringLiteral("terima kasih sudah servis di Bengkel Maju Jaya Pusat")),
                     qPrintable(pesan));
        }
    }

    // Review pictures: a paid note, and the return dialog over a credit note.
    void tangkapan()
    {
        auto& r = sampel->bagian<fake::DataRiwayat>();
        r.nota = {notaPiutang(20000)};
        // A second note with nothing owed, paid in cash and QRIS; the page selects it first.
        Json lunas = notaPiutang(0);
        lunas["id"] = 502;
        lunas["code"] = "INV-2603-0502";
        lunas["created_at"] = "2026-03-10T06:50:00Z";
        lunas["payments"] = Json::parse(R"([{"method":"cash","amount":100000,"tendered":100000,"change":0},
                                             {"method":"qris","amount":60000,"bank":{"bank":"BCA","account_no":"1234567890"}}])");
        r.nota.append(lunas);
        buka(10);
        QTRY_VERIFY(s()->toko());
        QCOMPARE(s()->kini()->kode, QStringLiteral("INV-2603-0502"));
        // The waits let painting finish before each grab.
        QTest::qWait(200);
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QVERIFY(shell->grab().toImage().save(folder.filePath(QStringLiteral("tangkapan/riwayat_lunas.png"))));
        // Down moves to the credit note, whose return dialog is captured and then cancelled.
        tekan(Qt::Key_Down);
        klik(QStringLiteral("riwayat-retur"));
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("dialogRetur")));
        QVERIFY(uji::klikStepper(uji::tampak::cari(QStringLiteral("retur-qty-0")), true));
        QTest::qWait(200);
        QVERIFY(shell->grab().toImage().save(folder.filePath(QStringLiteral("tangkapan/riwayat_retur.png"))));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("retur-batal")));
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("dialogRetur")));
    }
};

UJI_MAIN_CUPS(TstRiwayatPage, QApplication)
#include "tst_riwayat_page.moc"
