// The history dialog of the closed cash sessions against the sample
// service: two pages of the afternoon cashier appended by "Muat lebih
// banyak", the totals, a failed further page, and the cell texts.
#include "screens/shift/dialog_riwayat_shift.h"
#include "screens/shift/isi_riwayat_shift.h"
#include "screens/shift/riwayat_shift_state.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "ui_state/model_daftar.h"
#include "widgets/dialog/overlay.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "dialog_uji.h"
#include "dokumen_uji.h"
#include "layanan_sampel.h"
#include "layar_uji.h"
#include "uji.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTest>

using fake::Balasan;

// Runs the closed-session history dialog against the sample service, one scenario per test slot.
// init logs in sample user 3 before each slot, and cleanup destroys the window before calling
// selesai. buka opens the dialog on a fresh active window and returns its content once the topmost
// dialog route holds it. The completion callback sets _selesai, which tests poll to see the dialog
// end. The helpers look widgets up by object name among those shown, so a null result means the
// widget is hidden.
class TstDialogRiwayatShift : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<QWidget> _jendela;
    // Cleared in each buka, so a completion left over from an earlier dialog cannot satisfy
    // QTRY_VERIFY(_selesai).
    bool _selesai = false;

    IsiRiwayatShift* buka()
    {
        _jendela = std::make_unique<QWidget>();
        uji::tampilkan(*_jendela);
        // Returns null when the window cannot become active, so the slot's QVERIFY(isi) fails
        // early instead of waiting on keys that would never arrive; halamanGagal ignores the
        // result.
        if (!_jendela->isActiveWindow())
            return nullptr;
        _selesai = false;
        // The window is the context of the completion callback, so the callback is tied to the
        // window's lifetime; cleanup resets the window first.
        QCoro::connect(dialog_riwayat_shift::tampilkanDialogRiwayatShift(_jendela.get()), _jendela.get(),
                       [this] { _selesai = true; });
        IsiRiwayatShift* isi = nullptr;
        (void)QTest::qWaitFor([&] {
            RuteDialog* r = RuteDialog::teratas(_jendela.get());
            // The content is searched under the topmost route only, not the whole application.
            return r && (isi = r->findChild<IsiRiwayatShift*>()) != nullptr;
        });
        return isi;
    }
    template <typename T = QWidget> T* w(const QString& nama) const { return uji::tampak::cari<T>(nama); }
    void klik(QWidget* x) const
    {
        QVERIFY(x);
        QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
    }
    // Gives 0 while the list is not shown, as in the empty or error states.
    int baris() const
    {
        auto* v = w<QListView>(QStringLiteral("riwayat-shift-daftar"));
        return v ? v->model()->rowCount() : 0;
    }
    // The value shown by a total's tile.
    Teks* nilaiUbin(const QString& nama) const
    {
        // A missing tile gives an empty list and so a null result.
        QWidget* u = w(nama);
        const QList<Teks*> t = u ? u->findChildren<Teks*>() : QList<Teks*>();
        // The tile must hold exactly two Teks, with the value second; any other layout gives null,
        // so a QVERIFY or a call on the result fails loudly.
        return t.size() == 2 ? t.at(1) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    // Every slot starts logged in as sample user 3; kosong logs in again as user 1.
    void init() { mulaiMasuk(3); }
    void cleanup()
    {
        _jendela.reset();
        selesai();
    }

    void duaHalaman()
    {
        IsiRiwayatShift* isi = buka();
        QVERIFY(isi);
        // The first page fills to its page size of 25 rows.
        QTRY_COMPARE(baris(), 25);
        QCOMPARE(server->log().first().jalurLengkap(), QByteArray("/cash-sessions?page=1&page_size=25"));
        Teks* selisih = nilaiUbin(QStringLiteral("riwayat-shift-total-selisih"));
        QVERIFY(selisih);
        // A negative total uses the U+2212 minus sign before "Rp" and the error colour.
        QCOMPARE(selisih->teks(), QStringLiteral("−Rp 15.000"));
        QCOMPARE(selisih->gaya().c, kit::rgba(warna::galat));
        // The newest session first; one counted exactly in the first page.
        const auto* m = static_cast<const ModelDaftar<ShiftSelesai>*>(
            w<QListView>(QStringLiteral("riwayat-shift-daftar"))->model());
        // ditutup is an optional that is dereferenced here, so both sample rows must carry a
        // closing time.
        QVERIFY(*m->baris(0).ditutup > *m->baris(1).ditutup);
        // A difference that renders as "pas" means a count that matched exactly.
        QCOMPARE(tampilan_riwayat_shift::selisih(m->baris(0).selisih).first, QStringLiteral("pas"));

        // The page keys scroll the list from the dialog's focus.
        QScrollBar* gulir = w<QListView>(QStringLiteral("riwayat-shift-daftar"))->verticalScrollBar();
        QCOMPARE(gulir->value(), 0);
        // The keys go to whatever holds focus, not to the list, so the dialog itself must turn End
        // and Home into scrolling.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(gulir->value(), gulir->maximum());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(gulir->value(), 0);

        // The second page brings the remaining 5 of the 30 sessions: 25 + 5 = 30 rows.
        klik(w(QStringLiteral("riwayat-shift-lagi")));
        QTRY_COMPARE(baris(), 30);
        QCOMPARE(server->log().last().jalurLengkap(), QByteArray("/cash-sessions?page=2&page_size=25"));
        // The more button disappears once the row count reaches the total.
        QVERIFY(!w(QStringLiteral("riwayat-shift-lagi")));
        // The pause lets painting settle before the review picture is taken.
        QTest::qWait(200);
        QVERIFY(dokumen_uji::simpanTangkapan(_jendela->grab().toImage(), QStringLiteral("riwayat_shift")));

        klik(w(QStringLiteral("riwayat-shift-tutup")));
        // The close button finishes the dialog's coroutine.
        QTRY_VERIFY(_selesai);
    }

    // A page without its number keeps the one asked for; a failed further
    // page keeps the rows, says why under them and asks for the same page
    // again.
    void halamanGagal()
    {
        // The reply has no "page" field; total 30 with page_size 25 leaves one more page to load.
        Json satu{{"rows", Json::array()},
                  {"total", 30},
                  {"page_size", 25},
                  {"kpi", {{"total_sesi", 30}, {"sesi_cocok", 30}, {"total_selisih", 0}}}};
        // 25 identical full rows with zero difference, so the totals show "Rp 0".
        for (int i = 1; i <= 25; ++i)
            satu["rows"].push_back({{"id", i},
                                    {"opening_cash", 100000},
                                    {"closing_cash", 100000},
                                    {"expected_cash", 100000},
                                    {"difference", 0}});
        server->skrip("GET", "/cash-sessions", Balasan::data(satu));
        buka();
        QTRY_COMPARE(baris(), 25);
        // A zero total has no sign, unlike the negative total in duaHalaman.
        QCOMPARE(nilaiUbin(QStringLiteral("riwayat-shift-total-selisih"))->teks(), QStringLiteral("Rp 0"));
        server->skrip("GET", "/cash-sessions",
                      Balasan::galat(500, QStringLiteral("galat"), QStringLiteral("Gangguan.")));
        klik(w(QStringLiteral("riwayat-shift-lagi")));
        // The error paragraph appears under the rows that are already loaded.
        QTRY_VERIFY(w(QStringLiteral("riwayat-shift-galat")));
        QCOMPARE(w<Paragraf>(QStringLiteral("riwayat-shift-galat"))->teks(), QStringLiteral("Gangguan."));
        QCOMPARE(baris(), 25);
        // The same button retries, and page 2 shows that the missing page number kept page 1 as
        // the current page.
        klik(w(QStringLiteral("riwayat-shift-lagi")));
        QTRY_COMPARE(baris(), 30);
        QCOMPARE(server->log().last().jalurLengkap(), QByteArray("/cash-sessions?page=2&page_size=25"));
        QVERIFY(!w(QStringLiteral("riwayat-shift-galat")));
    }

    void muatPertamaGagal_data()
    {
        QTest::addColumn<bool>("putus");
        QTest::addColumn<QString>("teks");
        // A server error shows the server's message as it came.
        QTest::newRow("galat") << false << "Gangguan.";
        // A dropped connection shows a fixed message instead.
        QTest::newRow("koneksi terputus") << true << "Koneksi terputus sebelum server menjawab. Coba lagi sebentar.";
    }
    void muatPertamaGagal()
    {
        QFETCH(bool, putus);
        QFETCH(QString, teks);
        // putuskan drops the connection for this method and path.
        if (putus)
            putuskan("GET", "/cash-sessions");
        else
            server->skrip("GET", "/cash-sessions",
                          Balasan::galat(500, QStringLiteral("galat"), QStringLiteral("Gangguan.")));
        buka();
        // The first-load error replaces the empty-state text, in the error colour, and the totals
        // row is not shown.
        QTRY_COMPARE(w<Teks>(QStringLiteral("riwayat-shift-kosong"))->teks(), teks);
        QCOMPARE(w<Teks>(QStringLiteral("riwayat-shift-kosong"))->gaya().c, kit::rgba(warna::galat));
        QVERIFY(!w(QStringLiteral("riwayat-shift-total")));
    }

    void kosong()
    {
        // Logs in again as sample user 1, replacing init's login; this user has no closed
        // sessions.
        mulaiMasuk(1);
        buka();
        QTRY_COMPARE(w<Teks>(QStringLiteral("riwayat-shift-kosong"))->teks(),
                     QStringLiteral("Belum ada shift yang ditutup."));
    }

    void teksSelisih_data()
    {
        QTest::addColumn<bool>("ada");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("sel");
        QTest::addColumn<QString>("total");
        // Each row gives: whether a difference exists, its amount, the cell text and the totals
        // text.
        QTest::newRow("nol") << true << qint64(0) << "pas"
                             << "Rp 0";
        // The cell drops "Rp" and the totals keep it after the sign; both use U+2212 for a
        // shortfall.
        QTest::newRow("kurang") << true << qint64(-2000) << "−2.000"
                                << "−Rp 2.000";
        QTest::newRow("lebih") << true << qint64(15000) << "+15.000"
                               << "+Rp 15.000";
        // An absent difference shows an em dash, while the totals text still formats n = 0 as "Rp
        // 0".
        QTest::newRow("tiada") << false << qint64(0) << "—"
                               << "Rp 0";
    }
    void teksSelisih()
    {
        QFETCH(bool, ada);
        QFETCH(qint64, n);
        QFETCH(QString, sel);
        QFETCH(QString, total);
        // Only .first, the text of each returned pair, is checked.
        QCOMPARE(tampilan_riwayat_shift::selisih(ada ? std::optional<qint64>(n) : std::nullopt).first, sel);
        QCOMPARE(tampilan_riwayat_shift::totalSelisih(n).first, total);
    }
};

QTEST_MAIN(TstDialogRiwayatShift)
#include "tst_dialog_riwayat_shift.moc"
