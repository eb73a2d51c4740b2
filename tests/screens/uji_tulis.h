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
#include "screens/kasir/kasir_page.h"
#include "screens/shell/bar_atas.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "services/layanan.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/kilasan.h"
#include "ui_state/tanya_tak_pasti.h"
#include "utils/jam.h"
#include "widgets/isian.h"
#include "widgets/menu_munculan.h"
#include "widgets/paragraf.h"
#include "widgets/tombol.h"

#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace uji::tulis {

inline const QString mungkin = QStringLiteral("mungkin sudah tersimpan");

// A question's text with the time its state was read written "{jam}"
// ("Saat dimuat ulang pukul {jam}, …"), for comparing whole texts.
inline QString tanpaJam(const QString& teks)
{
    static const QRegularExpression jam(QStringLiteral(R"(pukul \d\d:\d\d)"));
    QString t = teks;
    return t.replace(jam, QStringLiteral("pukul {jam}"));
}

// A door question's text with the time each write was sent written
// "{waktu}" ("WO baru B 4545 UJI (dikirim {waktu}) belum jelas: …").
inline QString tanpaWaktuKirim(const QString& teks)
{
    static const QRegularExpression waktu(QStringLiteral(R"(dikirim \d{1,2} \S+ \d\d:\d\d)"));
    QString t = teks;
    return t.replace(waktu, QStringLiteral("dikirim {waktu}"));
}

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
    // The control the press uses, for a record that leaves the list's tab
    // or filter with the write: after the drop its spot on the screen is
    // pressed again, whatever sits there now, a question declined; no write
    // may reach another record, and this one stays sent once (hilang: after
    // its own check, twice, as an armed control takes two; tempatSama: at
    // once after the drop).
    QString tempat{};
    // True when no record but the one of the write was written, checked last
    // (the press after the drop reached no other record).
    std::function<bool()> lainTidakTersentuh{};
    // The reload after the drop shows the write stored (the record found
    // for a new one, the change applied, the deleted record gone): its
    // outcome is known and no door names it (logging out goes at once).
    // False: it stays unknown, and the doors name it.
    bool diketahui = false;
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
    // The main window, 1366x768, and the shell inside it as the app lays
    // it out: dialogs open over the window, beside the shell.
    std::unique_ptr<QWidget> jendela;
    QPointer<Shell> shell;

    template <typename P> P* halaman(Menu m) { return static_cast<P*>(shell->halaman(m)); }

    // Logs the user in (the active user, as the app makes it) and shows the
    // shell on that menu entry; buatHalaman makes pages (null: the
    // program's own).
    void bukaShell(const PenggunaContoh& u, Menu m, daftar_halaman::Pembuat buatHalaman = {})
    {
        if (!buatHalaman)
            buatHalaman = daftar_halaman::buat;
        if (!jendela) {
            jendela = std::make_unique<QWidget>(nullptr, Qt::Window);
            auto* tata = new QVBoxLayout(jendela.get());
            tata->setContentsMargins(0, 0, 0, 0);
            jendela->resize(1366, 768);
            jendela->show();
            QVERIFY(QTest::qWaitForWindowExposed(jendela.get()));
        }
        tutupShell();
        if (layanan::penggunaAktif().nilai() != u)
            layanan::penggunaAktif().atur(u);
        shell = new Shell(u, m, nullptr, std::move(buatHalaman));
        jendela->layout()->addWidget(shell);
        shell->show();
        QVERIFY(shell->isVisible());
    }
    void bukaShell(const QString& nama, const QString& sandi, Menu m, daftar_halaman::Pembuat buatHalaman = {})
    {
        bukaShell(masukSebagai(nama, sandi), m, std::move(buatHalaman));
    }
    // The shell goes (the user still logged in).
    void tutupShell()
    {
        delete shell.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Logs out as the app does (the shell goes, nobody is active) and in
    // again as the same user on that entry; `mulaiUlang`: the app starts
    // again between (its memory read back from the data folder).
    void masukLagi(Menu m, bool mulaiUlang = false)
    {
        const PenggunaContoh u = *layanan::penggunaAktif().nilai();
        tutupShell();
        layanan::penggunaAktif().atur(std::nullopt);
        layanan::penggunaMasuk().atur(std::nullopt);
        if (mulaiUlang)
            IngatanTakPasti::aplikasi().aturFolder(IngatanTakPasti::aplikasi().folder());
        bukaShell(u, m);
    }
    // The entry of the top bar's user menu with that label, clicked.
    void menuPengguna(const QString& label)
    {
        QTest::mouseClick(shell->barAtas()->chip(), Qt::LeftButton);
        MenuMunculan* m = shell->barAtas()->menuPengguna();
        QVERIFY(m);
        const int i = int(m->label().indexOf(label));
        QVERIFY2(i >= 0, qPrintable(label));
        QTest::mouseClick(m->baris().at(i), Qt::LeftButton);
    }
    // The visible widget of that name in the window: on the shell or in a
    // dialog over it.
    QWidget* w(const QString& nama) { return uji::terlihat(jendela.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(jendela.get(), nama); }
    void tekan(QKeyCombination k)
    {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : shell.data(), k.key(), k.keyboardModifiers());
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
    // The line of a lost answer on a page does not fade: the page's flash
    // that says it has no timer to clear it. The flashes that say it, for
    // garisMasihAda.
    QList<QPointer<Kilasan>> garisTetap()
    {
        QList<QPointer<Kilasan>> tetap;
        const QList<Kilasan*> semua = jendela ? jendela->findChildren<Kilasan*>() : QList<Kilasan*>{};
        for (Kilasan* k : semua) {
            if (!k->pesan().contains(mungkin))
                continue;
            [k] { QVERIFY2(!k->pewaktu(), qPrintable(k->pesan())); }();
            tetap.append(k);
        }
        return tetap;
    }
    // Those flashes still say it (nothing acted on the record or left it).
    static void garisMasihAda(const QList<QPointer<Kilasan>>& tetap)
    {
        for (const QPointer<Kilasan>& k : tetap)
            QVERIFY2(k && k->ditahan() && k->pesan().contains(mungkin),
                     k ? qPrintable(k->pesan()) : "hilang");
    }
    // While the question before a resend is open, no button says it is
    // saving: nothing is on its way.
    static void tanpaMenyimpan()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<Tbl*>(w); t && t->isVisible())
                QVERIFY2(!t->param().label.startsWith(QStringLiteral("Menyimpan")),
                         qPrintable(t->objectName() + QStringLiteral(": ") + t->param().label));
    }
    // A question names records as the screen does: none of the keys the
    // pages file them under shows.
    static void tanpaKunciDalam(const QString& teks)
    {
        static const QRegularExpression kunci(QStringLiteral(R"((\b(part|jasa|paket|hp):)|draf-\d|pelanggan-hp-)"));
        QVERIFY2(!kunci.match(teks).hasMatch(), qPrintable(teks));
    }

    // Opens the row's page ready for the press (see Jalur::buka).
    void siapkan(Jalur& j)
    {
        j.buka();
        if (QTest::currentTestFailed())
            return;
        if (j.sesudahBuka)
            j.sesudahBuka(j);
        QVERIFY(uji::tungguMenganggur());
    }
    // The service stores the row's next write and drops its answer once.
    void putusSekali(const Jalur& j)
    {
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan(j.method + ':' + j.path, putus);
    }

    // The lost-answer check of one write: stored and answer dropped once;
    // the page's line and screen; the retry asks (or, with a request id,
    // goes again without asking) and one record stays.
    void hilang(Jalur j)
    {
        if (j.ujiKhusus) {
            j.ujiKhusus();
            return;
        }
        siapkan(j);
        if (QTest::currentTestFailed())
            return;
        const QPoint titik = ambilTempat(j);
        putusSekali(j);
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
            periksaPintu(j);
            if (j.pesan)
                QTRY_VERIFY2(j.pesan().startsWith(awal), qPrintable(j.pesan()));
            garisTetap();
            server->bersihkanGangguan();
            QVERIFY(j.tanpaUlang());
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(!pertanyaan());
            QCOMPARE(hitung(j.method, j.path), 1);
            QVERIFY(j.tampilTersimpan());
            tekanTempatLagi(j, titik);
            periksaLain(j);
            return;
        }
        QTRY_VERIFY2(j.pesan().startsWith(awal), qPrintable(j.pesan()));
        QCOMPARE(hitung(j.method, j.path), 1);
        // The reload shows what the service stored.
        QTRY_VERIFY(j.tampilTersimpan());
        QVERIFY(uji::tungguMenganggur());
        periksaPintu(j);
        const QList<QPointer<Kilasan>> tetap = garisTetap();
        server->bersihkanGangguan();
        // The retry the screen invites asks first, naming what was sent.
        j.kirim();
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QVERIFY2(tanya->teks().startsWith(j.kiriman + QLatin1Char(' ') + mungkin), qPrintable(tanya->teks()));
        tanpaKunciDalam(tanya->teks());
        tanpaMenyimpan();
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung(j.method, j.path), 1);
        // Declined: nothing went, and the page's line still says what is
        // unknown.
        garisMasihAda(tetap);
        QTRY_VERIFY(j.tampilTersimpan());
        tekanTempatLagi(j, titik);
        periksaLain(j);
    }
    // The doors name the write only while its outcome is unknown.
    static void periksaPintu(const Jalur& j)
    {
        const auto dinamai = [&j] {
            const auto t = tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar);
            return t && t->pesan.contains(j.kiriman);
        };
        QTRY_VERIFY2(dinamai() != j.diketahui,
                     qPrintable(j.kiriman + (j.diketahui ? QStringLiteral(": still named at the doors")
                                                         : QStringLiteral(": not named at the doors"))));
    }
    static void periksaLain(const Jalur& j)
    {
        if (j.lainTidakTersentuh)
            QVERIFY(j.lainTidakTersentuh());
    }

    // The centre of the row's `tempat` control in the window (none without).
    QPoint ambilTempat(const Jalur& j)
    {
        if (j.tempat.isEmpty())
            return {};
        QWidget* x = w(j.tempat);
        if (!x) {
            QTest::qFail(qPrintable(QStringLiteral("tidak tampil: ") + j.tempat), __FILE__, __LINE__);
            return {};
        }
        return x->mapTo(jendela.get(), x->rect().center());
    }
    // The spot pressed again after the drop (see Jalur::tempat).
    void tekanTempatLagi(const Jalur& j, QPoint titik)
    {
        if (!j.tempat.isEmpty())
            tekanTitik(j, titik, 2);
    }
    // Presses the window's spot `kali` times, each a press of its own (not
    // the second half of a double click), declining a question that shows;
    // then no write but the row's own reached the service, and that once,
    // and the row's record shows what was stored.
    void tekanTitik(const Jalur& j, QPoint titik, int kali)
    {
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < kali; ++i) {
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            if (QWidget* x = jendela->childAt(titik))
                QTest::mouseClick(x, Qt::LeftButton, {}, x->mapFrom(jendela.get(), titik));
            QVERIFY(uji::tungguMenganggur());
            if (Paragraf* tanya = pertanyaan()) {
                tanpaKunciDalam(tanya->teks());
                uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
                QTRY_VERIFY(!pertanyaan());
                QVERIFY(uji::tungguMenganggur());
            }
        }
        for (const fake::Permintaan& p : server->log())
            QVERIFY2(p.method == "GET" || (p.method == j.method && p.jalur == j.path),
                     qPrintable(QString::fromLatin1(p.method + ' ' + p.jalur)));
        QCOMPARE(hitung(j.method, j.path), 1);
        QVERIFY(j.tampilTersimpan());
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

    // After the drop, the same spot of the window pressed again, as a user
    // clicks twice (the list may have moved its selection under the
    // pointer): no write reaches another record than the one of the drop, a
    // question that shows is declined, and `tampilTersimpan` (the record of
    // the drop, shown and selected with what was stored) holds, written once.
    void tempatSama(Jalur j)
    {
        siapkan(j);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!j.tempat.isEmpty(), j.kiriman.toUtf8().constData());
        const QPoint titik = ambilTempat(j);
        if (QTest::currentTestFailed())
            return;
        putusSekali(j);
        j.kirim();
        if (j.pesan)
            QTRY_VERIFY2(j.pesan().startsWith(j.kiriman + QLatin1Char(' ') + mungkin), qPrintable(j.pesan()));
        QTRY_VERIFY(j.tampilTersimpan());
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();
        tekanTitik(j, titik, 1);
    }

    void mulaiUji()
    {
        jam::aturSumber({});
        mulaiMasuk(1);
    }
    void akhiriUji()
    {
        tutupShell();
        jendela.reset();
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
