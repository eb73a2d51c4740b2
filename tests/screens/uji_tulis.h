#pragma once
// The table of every write the sample service serves (every route that is
// not a read), each row a page action as staff press it inside the shell:
// the service stores the write and its answer is lost, the page shows what
// was stored and says it may already be stored (or, for a write the service
// recognises by its id, sends it again safely), and the retry it invites
// leaves exactly one record, or the state the user asked for once.
//
// Each area of the program gives its rows in a header of its own
// (tulis_<area>.h: `inline QList<BarisTulis> barisTulis<Area>()`), run by
// its test (tst_tulis_<area>.cpp); tst_tulis_rute fails on a write route of
// the service that no row names, so a new write cannot skip the road.
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "ui_state/kilasan.h"
#include "utils/jam.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"

#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

namespace uji::tulis {

inline const QString mungkin = QStringLiteral("mungkin sudah tersimpan");

// The text of a flash without its error mark.
inline QString tanpaTanda(const QString& p) { return Kilasan::adalahGalat(p) ? p.mid(1) : p; }

class Fixture;

// One write as the user sends it.
struct Jalur {
    QByteArray method = "POST";
    // The path the press sends, as the service logs it (no query).
    QByteArray path{};
    // Opens the page (log in, open the menu entry, select the record, fill
    // the form) ready for the press.
    std::function<void()> buka{};
    // The press that sends the write (a click, a key).
    std::function<void()> kirim{};
    // The failure line the page shows after the press.
    std::function<QString()> pesan{};
    // Whether the screen shows what the service stored (after its reload).
    std::function<bool()> tampilTersimpan{};
    // Named in the page's message and in the question before a resend.
    QString kiriman{};
    // The write carries a request id the service recognises: the retry
    // sends it again without a question and the service keeps one record.
    bool adaIdPermintaan = false;
    // Replaces the whole lost-answer check for a route that is no write of
    // the shop's data (login, token refresh, logout).
    std::function<void()> ujiKhusus{};
    // For a write whose path or words hold what `buka` found (a record's id,
    // code or total): called once after it, filling `path` and `kiriman`.
    std::function<void(Jalur&)> sesudahBuka{};
    // For a write the stored state no longer offers, once the reload shows
    // it done (a cancelled order has no cancel button, a deleted row is
    // gone, a void on a note now BATAL, a closed cash session's result
    // view), or that the page itself now refuses (a receipt past what is
    // left, pressed inside): true when nothing is left to send again.
    // Checked in place of the retry's question; the line (when `pesan` is
    // given) as usual, and nothing sent again.
    std::function<bool()> tanpaUlang{};
    // The start of the page's line when the page keeps a sentence of its
    // own for a lost answer (empty: the kiriman and "mungkin sudah
    // tersimpan"); the question before the resend still names the kiriman.
    QString awalPesan{};
    // True when no record but the one of the write was written, checked last
    // (the press after the drop reached no other record).
    std::function<bool()> lainTidakTersentuh{};
};

// One row: a route of the service and the page action that sends it.
struct BarisTulis {
    const char* nama;
    QByteArray method;
    QByteArray pola; // the route's pattern, as the service registers it
    std::function<Jalur(Fixture&)> buat;
};

// The shell against the sample service, with the presses a row needs.
class Fixture : public uji::LayananSampel {
public:
    std::unique_ptr<Shell> shell;

    template <typename P> P* halaman(Menu m) { return static_cast<P*>(shell->halaman(m)); }

    // Logs the user in and shows the shell on that menu entry at 1366x768;
    // buatHalaman makes pages (null: the program's own).
    void bukaShell(const PenggunaContoh& u, Menu m, daftar_halaman::Pembuat buatHalaman = {})
    {
        if (!buatHalaman)
            buatHalaman = daftar_halaman::buat;
        shell = uji::tampilkan(std::make_unique<Shell>(u, m, nullptr, std::move(buatHalaman)), {1366, 768});
        QVERIFY(shell);
    }
    void bukaShell(const QString& nama, const QString& sandi, Menu m, daftar_halaman::Pembuat buatHalaman = {})
    {
        bukaShell(masukSebagai(nama, sandi), m, std::move(buatHalaman));
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(QKeyCombination k)
    {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : shell.get(), k.key(), k.keyboardModifiers());
    }
    // Types into the named field (its text selected first, so it replaces).
    void ketik(const QString& nama, const QString& teks)
    {
        auto* x = qobject_cast<KotakIsian*>(w(nama));
        QVERIFY2(x, qPrintable(nama));
        x->fokuskan();
        QTest::keyClick(x->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(x->editor(), teks);
    }
    // The question before a resend, when one shows.
    static Paragraf* pertanyaan() { return uji::tampak::cari<Paragraf>(QStringLiteral("pesan-konfirmasi")); }

    // The lost-answer check of one write: stored and answer dropped once;
    // the page's line and screen; the retry asks (or, with a request id,
    // goes again without asking) and one record stays.
    void hilang(Jalur j)
    {
        if (j.ujiKhusus) {
            j.ujiKhusus();
            return;
        }
        j.buka();
        if (QTest::currentTestFailed())
            return;
        if (j.sesudahBuka)
            j.sesudahBuka(j);
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan(j.method + ':' + j.path, putus);
        j.kirim();
        if (j.adaIdPermintaan) {
            // Sent again with the same id: the service keeps one record.
            QTRY_VERIFY2(j.tampilTersimpan(), qPrintable(j.pesan ? j.pesan() : QString()));
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(!pertanyaan());
            return;
        }
        const QString awal = j.awalPesan.isEmpty() ? j.kiriman + QLatin1Char(' ') + mungkin : j.awalPesan;
        if (j.tanpaUlang) {
            QTRY_VERIFY(j.tampilTersimpan());
            QVERIFY(uji::tungguMenganggur());
            if (j.pesan)
                QTRY_VERIFY2(j.pesan().startsWith(awal), qPrintable(j.pesan()));
            server->bersihkanGangguan();
            QVERIFY(j.tanpaUlang());
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(!pertanyaan());
            QCOMPARE(hitung(j.method, j.path), 1);
            QVERIFY(j.tampilTersimpan());
            periksaLain(j);
            return;
        }
        QTRY_VERIFY2(j.pesan().startsWith(awal), qPrintable(j.pesan()));
        QCOMPARE(hitung(j.method, j.path), 1);
        // The reload shows what the service stored.
        QTRY_VERIFY(j.tampilTersimpan());
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();
        // The retry the screen invites asks first, naming what was sent.
        j.kirim();
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QVERIFY2(tanya->teks().startsWith(j.kiriman + QLatin1Char(' ') + mungkin), qPrintable(tanya->teks()));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung(j.method, j.path), 1);
        QTRY_VERIFY(j.tampilTersimpan());
        periksaLain(j);
    }
    static void periksaLain(const Jalur& j)
    {
        if (j.lainTidakTersentuh)
            QVERIFY(j.lainTidakTersentuh());
    }

    // A refused connection (nothing sent): the page's plain failure line,
    // and the retry once the service is back sends without a question.
    void ditolak(const Jalur& j, const QString& pesan)
    {
        j.buka();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        server->tolakSambungan(true);
        j.kirim();
        QTRY_COMPARE(j.pesan(), pesan);
        QCOMPARE(hitung(j.method, j.path), 0);
        server->tolakSambungan(false);
        QVERIFY(uji::tungguMenganggur());
        j.kirim();
        QTRY_VERIFY(j.tampilTersimpan());
        QVERIFY(!pertanyaan());
        QCOMPARE(hitung(j.method, j.path), 1);
    }

    void mulaiUji()
    {
        jam::aturSumber({});
        mulaiMasuk(1);
    }
    void akhiriUji()
    {
        shell.reset();
        selesai();
        jam::aturSumber({});
    }
};

// The rows' columns and one row each.
inline void tambahBaris(const QList<BarisTulis>& baris)
{
    QTest::addColumn<int>("i");
    for (int i = 0; i < baris.size(); ++i)
        QTest::newRow(baris[i].nama) << i;
}

} // namespace uji::tulis
