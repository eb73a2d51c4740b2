// The estimate page as staff meet it, inside the shell against the sample
// service, driven by real keys and clicks: the first load and the tabs,
// selection by keys, the decision, cancel and convert actions, what the
// detail says when its lines are missing, WhatsApp, and printing to a real
// CUPS queue on 58 mm paper.
#include "screens/estimasi/daftar_estimasi.h"
#include "screens/estimasi/estimasi_page.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "ui_state/model_daftar.h"
#include "screens/estimasi/panel_detail_estimasi.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "screens/wo/form_wo_baru.h"
#include "screens/wo/form_wo_baru_state.h"
#include "screens/wo/wo_page.h"
#include "screens/wo/wo_page_state.h"
#include "services/estimasi_api.h"
#include "services/pembuka_tautan.h"
#include "services/pengaturan_cetak.h"
#include "services/wo_api.h"
#include "widgets/bar_status.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "ui_state/kilasan.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include "antrean_cups.h"
#include "klik_uji.h"
#include "layanan_sampel.h"
#include "layar_uji.h"
#include "poppler_uji.h"
#include "shell_uji.h"
#include "teks_utuh.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using fake::Balasan;
namespace pu = poppler_uji;

namespace {

// Records each URL asked to be opened instead of opening it, and reports success. Copy requests
// are ignored. kirimWa reads the recorded list.
struct PembukaUji : PembukaTautan {
    QList<QUrl> dibuka;
    bool buka(const QUrl& url) override
    {
        dibuka.append(url);
        return true;
    }
    void salin(const QString&) override {}
};

} // namespace

// Each test builds a Shell on the estimate page against the sample service. shell and antrean are
// reset in cleanup, so every test starts from a new page.
class TstEstimasiPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    PembukaUji pembuka;
    std::unique_ptr<uji::AntreanCups> antrean;

    // The cast holds because buka's factory builds an EstimasiPage for Menu::estimasi.
    EstimasiPage* page() { return static_cast<EstimasiPage*>(shell->halaman(Menu::estimasi)); }
    EstimasiPageState* s() { return page()->state(); }

    void buka(QSize ukuran = {1366, 768})
    {
        // The estimate page gets a 10 ms interval and the recording opener. Every other menu page
        // comes from daftar_halaman::buat, so switching menus (as in jadikanWo) builds the real
        // pages.
        shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::estimasi, nullptr,
                                                       [this](Menu m, FokusHalaman* f) -> QWidget* {
                                                           if (m == Menu::estimasi)
                                                               return new EstimasiPage(
                                                                   f, {std::chrono::milliseconds(10), &pembuka});
                                                           return daftar_halaman::buat(m, f);
                                                       }),
                               ukuran);
        QVERIFY(shell);
        // Ready means the list has finished loading and a detail is shown. A failure here returns
        // only from buka, not from the calling test.
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail());
    }

    QList<fake::Permintaan> kiriman(const QByteArray& method)
    {
        // Keeps requests with the given method whose path starts with /estimates, in log order.
        // Other endpoints, such as work orders, are left out.
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == method && p.jalur.startsWith("/estimates"))
                out.append(p);
        return out;
    }
    QByteArray kueriTerakhir()
    {
        const auto get = kiriman("GET");
        // Walks backwards to find the newest GET of exactly /estimates, the list request, and
        // skips detail requests like /estimates/911. Returns an empty array if none was made.
        for (auto it = get.crbegin(); it != get.crend(); ++it)
            if (it->jalur == "/estimates")
                return it->kueri;
        return {};
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(Qt::Key k)
    {
        // Keys go to the focused widget. If nothing has focus they go to the page, so page
        // shortcuts such as F2 and F4 still arrive.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k);
    }
    // The flashed text, without its error mark.
    QString pesan()
    {
        const QString p = s()->kilasan()->pesan();
        // An error message carries a one-character mark in front, which mid(1) drops. Plain
        // messages are returned whole.
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    bool pesanGalat() { return Kilasan::adalahGalat(s()->kilasan()->pesan()); }
    QString teksDi(const QString& nama)
    {
        auto* t = qobject_cast<Teks*>(w(nama));
        return t ? t->teks() : QString();
    }
    // Selects the row with that code by arrow keys.
    void pilih(const QString& kode)
    {
        auto* m = page()->daftar()->model();
        int baris = -1;
        // If two rows had the same code, the last one would be chosen.
        for (int i = 0; i < m->rowCount(); ++i)
            if (m->baris(i).kode == kode)
                baris = i;
        QVERIFY2(baris >= 0, qPrintable(kode));
        // Pressing Up once per row reaches the first row from anywhere. Then Down is pressed once
        // per index. For example, with 7 rows and the target at index 3, that is 7 Up presses and
        // then 3 Down.
        for (int i = 0; i < m->rowCount(); ++i)
            tekan(Qt::Key_Up);
        for (int i = 0; i < baris; ++i)
            tekan(Qt::Key_Down);
        // The detail loads after the selection changes, so the wait is on the detail's code.
        QTRY_VERIFY(s()->detail() && s()->detail()->kode == kode);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        mulaiMasuk(1);
        // The recorded URLs are cleared so kirimWa counts only its own.
        pembuka.dibuka.clear();
    }
    void cleanup()
    {
        // The shell goes first, before the print queue it may still be sending to. The print
        // settings and both hand-over values are then cleared, so none leaks into the next test.
        shell.reset();
        antrean.reset();
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        estimasi_api::estimasiBaru().atur(std::nullopt);
        wo_api::woUntukDipilih().atur(std::nullopt);
        selesai();
    }

    // Totals and line amounts of twelve digits (the long sample) are shown
    // whole: the list's total column and the detail's amount column take
    // the room the names leave them, at both window sizes.
    void angkaDuaBelasDigit_data()
    {
        QTest::addColumn<QSize>("ukuran");
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void angkaDuaBelasDigit()
    {
        QFETCH(QSize, ukuran);
        // init has already started the normal sample, so it is stopped first and restarted with
        // the long values.
        selesai();
        mulaiMasuk(1, fake::OpsiSampel{.nilaiPanjang = true});
        buka(ukuran);
        klik(QStringLiteral("tab:Semua"));
        QTRY_VERIFY(!s()->daftar()->memuat() && page()->daftar()->model()->rowCount() == 7);
        qint64 terbesar = 0;
        for (const EstimasiRuvo& e : s()->daftar()->baris())
            terbesar = std::max(terbesar, e.total);
        // At least 100,000,000,000 means a total of 12 digits. Anything shorter would not test the
        // widths.
        QVERIFY2(terbesar >= 100'000'000'000, qPrintable(QString::number(terbesar)));
        pilih(QStringLiteral("EST-2411-0011"));
        QTRY_VERIFY(w(QStringLiteral("teksSubtotal")));
        // A short wait lets the detail paint before periksaTeksUtuh lists any text that does not
        // fit.
        QTest::qWait(100);
        const QStringList temuan = uji::periksaTeksUtuh(shell.get());
        QVERIFY2(temuan.isEmpty(), qPrintable(temuan.join(u'\n')));
    }

    void muatDanTab()
    {
        buka();
        // The first load asks for the waiting ones (pending), page 1, 25 per page.
        QCOMPARE(kueriTerakhir(), QByteArray("status=pending&page=1&page_size=25"));
        QCOMPARE(s()->status(), std::optional<StatusEstimasi>(StatusEstimasi::menunggu));
        QCOMPARE(page()->daftar()->model()->rowCount(), 3);
        QCOMPARE(s()->detail()->kode, QStringLiteral("EST-2411-0012"));
        QVERIFY(w(QStringLiteral("estimasi-setuju")) && w(QStringLiteral("estimasi-tolak")));
        QVERIFY(!w(QStringLiteral("estimasi-jadi-wo")));
        // "1–3 dari 3" uses an en dash and counts the 3 waiting rows.
        QCOMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("1–3 dari 3"));
        // Arrows: down to the next row, up twice stays on the first.
        tekan(Qt::Key_Down);
        // Down moves from 912 to 911. Two presses of Up then stop at the first row, not past it.
        QTRY_COMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(911));
        QTRY_VERIFY(w(QStringLiteral("teksSubtotal")));
        tekan(Qt::Key_Up);
        tekan(Qt::Key_Up);
        QTRY_COMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(912));

        klik(QStringLiteral("tab:Semua"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        // The Semua tab drops the status filter from the query, and the state's status becomes
        // std::nullopt.
        QCOMPARE(kueriTerakhir(), QByteArray("page=1&page_size=25"));
        QCOMPARE(s()->status(), std::nullopt);
        QCOMPARE(page()->daftar()->model()->rowCount(), 7);
        // The expired one reads so, in upper case in the detail.
        pilih(QStringLiteral("EST-2411-0009"));
        // The status badge gives its text through its accessible name (see tampilanStatus).
        QTRY_COMPARE(tampilanStatus(), QStringLiteral("KEDALUWARSA"));

        // Search: the typed words go out trimmed, from the first page.
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" budi "));
        QTRY_COMPARE(kueriTerakhir(), QByteArray("q=budi&page=1&page_size=25"));
        QTRY_COMPARE(page()->daftar()->model()->rowCount(), 1);
    }

    void tolakDanBatal()
    {
        buka();
        // Dismissed: nothing is sent.
        klik(QStringLiteral("estimasi-tolak"));
        QTRY_VERIFY(w(QStringLiteral("alasan-isian")));
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!w(QStringLiteral("alasan-isian")));
        QVERIFY(kiriman("POST").isEmpty());
        // Rejected with an empty reason: {}.
        klik(QStringLiteral("estimasi-tolak"));
        QTRY_VERIFY(w(QStringLiteral("alasan-isian")));
        // Return with the reason left empty still rejects, sending an empty JSON object.
        tekan(Qt::Key_Return);
        QTRY_COMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].jalur, QByteArray("/estimates/912/reject"));
        QCOMPARE(kiriman("POST")[0].json(), Json::object());
        QTRY_COMPARE(pesan(), QStringLiteral("EST-2411-0012 ditandai ditolak"));
        // The reload no longer holds it: the next waiting one is shown.
        QTRY_COMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(911));

        // Cancel asks for no note and sends {}.
        server->bersihkanLog();
        QTRY_VERIFY(w(QStringLiteral("estimasi-batal")));
        // Cancel shows only a confirmation. cariIsian checks that no text field is open over the
        // page.
        klik(QStringLiteral("estimasi-batal"));
        QTRY_VERIFY(w(QStringLiteral("tombol-konfirmasi")));
        QVERIFY(!cariIsian());
        klik(QStringLiteral("tombol-konfirmasi"));
        QTRY_COMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].jalur, QByteArray("/estimates/911/cancel"));
        QCOMPARE(kiriman("POST")[0].json(), Json::object());
        QTRY_COMPARE(pesan(), QStringLiteral("EST-2411-0011 dibatalkan"));

        // A failure shows the service's message as an error.
        server->bersihkanLog();
        // The approve of 909 is set to fail with 422 and a service message. The selection reaches
        // 909 after the list reloads without 911.
        server->skrip("POST", "/estimates/909/approve",
                      Balasan::galat(422, QStringLiteral("x"), QStringLiteral("Estimasi sudah kedaluwarsa.")));
        QTRY_COMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(909));
        QTRY_VERIFY(!s()->sibuk());
        // setujui is called on the state directly with the current estimate. The failure is
        // expected as an error flash carrying the service's text.
        s()->setujui(*s()->kini());
        QTRY_COMPARE(pesan(), QStringLiteral("Estimasi sudah kedaluwarsa."));
        QVERIFY(pesanGalat());
    }

    // A double click on "Pelanggan Setuju" approves the estimate shown,
    // once; the next one, shown after the reload, is untouched.
    void setujuKlikGanda()
    {
        buka();
        QCOMPARE(s()->detail()->kode, QStringLiteral("EST-2411-0012"));
        server->bersihkanLog();
        // The callback waits until the page is idle, 911 is selected and the approve button is
        // back. Only then can the test say the second click sent nothing more.
        uji::klikGanda(w(QStringLiteral("estimasi-setuju")), [&] {
            QTRY_VERIFY(!s()->sibuk() && s()->daftar()->idTerpilih() == std::optional<qint64>(911)
                && w(QStringLiteral("estimasi-setuju")));
        });
        QVERIFY(uji::tungguMenganggur());
        // Exactly one approve was sent, and it was for 912. The second click must not approve 911
        // after the reload.
        QCOMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].jalur, QByteArray("/estimates/912/approve"));
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(911));
        QCOMPARE(pesan(), QStringLiteral("EST-2411-0012 ditandai disetujui pelanggan"));
    }

    void jadikanWo_data()
    {
        QTest::addColumn<bool>("skrip");
        QTest::newRow("jawaban layanan contoh") << false;
        QTest::newRow("wo_id 7, wo_code WO-7") << true;
    }
    void jadikanWo()
    {
        QFETCH(bool, skrip);
        buka();
        // The Disetujui tab shows 910 first, and only approved estimates offer convert-wo.
        klik(QStringLiteral("tab:Disetujui"));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail() && s()->detail()->kode == QStringLiteral("EST-2411-0010"));
        if (skrip)
            server->skrip("POST", "/estimates/910/convert-wo", Balasan::data(Json{{"wo_id", 7}, {"wo_code", "WO-7"}}));
        server->bersihkanLog();
        klik(QStringLiteral("estimasi-jadi-wo"));
        // A successful convert switches the shell to the work order menu.
        QTRY_COMPARE(shell->menu(), Menu::workOrder);
        QCOMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].jalur, QByteArray("/estimates/910/convert-wo"));
        QVERIFY(pesan().startsWith(QStringLiteral("EST-2411-0010 dijadikan WO-")));
        if (skrip) {
            QCOMPARE(pesan(), QStringLiteral("EST-2411-0010 dijadikan WO-7"));
            return;
        }
        // The board shows the new work order selected.
        auto* papan = static_cast<WoPage*>(shell->halaman(Menu::workOrder));
        // The third space-separated word of the message is the new code. For example,
        // "EST-2411-0010 dijadikan WO-7" gives "WO-7".
        const QString kode = pesan().section(u' ', 2);
        QTRY_VERIFY(papan->state()->terpilih() && papan->state()->terpilih()->kode == kode);
        // The board has taken the hand-over, leaving it empty.
        QCOMPARE(wo_api::woUntukDipilih().nilai(), std::nullopt);
    }

    // A new estimate handed over: selected when the page opens, and later
    // from any tab (the page goes back to "Menunggu", first page).
    void estimasiBaru()
    {
        // Set before the page opens: the page selects 911 and empties the hand-over.
        estimasi_api::estimasiBaru().atur(911);
        buka();
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(911));
        QCOMPARE(estimasi_api::estimasiBaru().nilai(), std::nullopt);
        klik(QStringLiteral("tab:Semua"));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->status() == std::nullopt);
        // While on Semua, setting the hand-over switches the status to menunggu at once (checked
        // without waiting). The detail of 912 follows.
        estimasi_api::estimasiBaru().atur(912);
        QCOMPARE(s()->status(), std::optional<StatusEstimasi>(StatusEstimasi::menunggu));
        QTRY_VERIFY(s()->detail() && s()->detail()->id == 912);
        // The detail may arrive before the list's request reaches the service.
        QTRY_COMPARE(kueriTerakhir(), QByteArray("status=pending&page=1&page_size=25"));
        QCOMPARE(estimasi_api::estimasiBaru().nilai(), std::nullopt);
    }

    // F4 opens the intake form as a new estimate over the page: estimate-only,
    // the user as its creator; a click beside it keeps it, Esc closes it
    // without a request. Filled by keys and saved, the estimate is sent, the
    // page flashes it and shows it selected in "Menunggu", search kept.
    void estimasiBaruDariForm()
    {
        buka();
        klik(QStringLiteral("tab:Disetujui"));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->status() == StatusEstimasi::disetujui);
        // The Disetujui tab is picked first so the later save shows that the page goes back to
        // menunggu.
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("formWoBaru")));
        auto* form = static_cast<FormWoBaru*>(w(QStringLiteral("formWoBaru")));
        QVERIFY(form->state()->isi().estimasi);
        QVERIFY(w(QStringLiteral("tombolSimpanEstimasi")));
        // The estimate form offers only its own save. The WO save, save-as-estimate and
        // save-and-print buttons must all be missing.
        for (const char* tidak : {"tombolSimpanWo", "tombolSebagaiEstimasi", "tombolSimpanCetak"})
            QVERIFY2(!w(QLatin1String(tidak)), tidak);
        QVERIFY(!uji::cari<QWidget>(form, QStringLiteral("mekanik:Joko")));
        bool adaPembuat = false;
        for (const Teks* t : form->findChildren<Teks*>())
            adaPembuat = adaPembuat || t->teks().startsWith(QStringLiteral("Dibuat oleh Budi S. · "));
        QVERIFY(adaPembuat);
        QTRY_VERIFY(form->isAncestorOf(QApplication::focusWidget()));
        // A click at (4, 4) beside the form does not close it, unlike the reason dialog. Only
        // Escape does.
        QTest::mouseClick(RuteDialog::teratas(shell.get()), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::qWait(50);
        QVERIFY(w(QStringLiteral("formWoBaru")));
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!w(QStringLiteral("formWoBaru")));
        QTRY_VERIFY(page()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(kiriman("POST").isEmpty());

        // The button opens it too; the plate field has the keys.
        klik(QStringLiteral("tombolEstimasiBaru"));
        QTRY_VERIFY(w(QStringLiteral("formWoBaru")));
        form = static_cast<FormWoBaru*>(w(QStringLiteral("formWoBaru")));
        // The form waits until its service and vehicle type lists have loaded before the keys are
        // typed.
        QTRY_VERIFY(!form->state()->jasaTeratas().isEmpty() && !form->state()->tipe().isEmpty());
        QTRY_VERIFY(w(QStringLiteral("isianPlat"))->isAncestorOf(QApplication::focusWidget()));
        // Typed in lower case, the plate is expected in the body as "B 8080 EST".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b 8080 est"));
        const auto ketik = [&](const char* nama, const QString& teks) {
            auto* isian = qobject_cast<KotakIsian*>(w(QLatin1String(nama)));
            QVERIFY2(isian, nama);
            // Each field is clicked first, and the wait for its focus makes the typing go to that
            // field.
            QTest::mouseClick(isian->editor(), Qt::LeftButton, {}, QPoint(4, isian->editor()->height() / 2));
            QTRY_VERIFY(isian->editor()->hasFocus());
            QTest::keyClicks(isian->editor(), teks);
        };
        ketik("isianNama", QStringLiteral("Sari Wulandari"));
        ketik("isianKeluhan", QStringLiteral("Minta penawaran ganti kampas rem"));
        klik(QStringLiteral("jasa:101"));
        // After choosing service 101 the form reports no error, so saving is allowed.
        QTRY_VERIFY(form->state()->galatForm().isEmpty());
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        // The picture waits for the redrawn segments to be laid out.
        QTRY_VERIFY(std::ranges::all_of(qobject_cast<SegmenDasar*>(w(QStringLiteral("segmenBbm")))->segmen(),
                                        [](QWidget* x) { return x->isVisible() && x->width() > 0; }));
        QTest::qWait(200);
        QVERIFY(shell->grab().toImage().save(folder.filePath(QStringLiteral("tangkapan/estimasi_baru_terisi.png"))));
        // Ctrl+S opens the save dialog. The estimate is sent only on that dialog's button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(w(QStringLiteral("tombolSimpanEstimasiDialog")));
        QTest::qWait(200);
        QVERIFY(shell->grab().toImage().save(folder.filePath(QStringLiteral("tangkapan/estimasi_baru_simpan.png"))));
        klik(QStringLiteral("tombolSimpanEstimasiDialog"));
        QTRY_VERIFY(!w(QStringLiteral("formWoBaru")));
        QCOMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].jalur, QByteArray("/estimates"));
        const Json badan = kiriman("POST")[0].json();
        QCOMPARE(badan["vehicle"]["plate"], Json("B 8080 EST"));
        QCOMPARE(badan["customer"]["name"], Json("Sari Wulandari"));
        // An estimate is sent without a mechanic.
        QVERIFY(!badan.contains("mechanic_id"));

        QTRY_VERIFY(pesan().endsWith(QStringLiteral(" tersimpan")));
        QVERIFY(!pesanGalat());
        // "Estimasi " is 9 characters and " tersimpan" is 10. Cutting both leaves the code, and
        // the next line rebuilds the full message to confirm it.
        const QString kode = pesan().mid(9).chopped(10);
        QVERIFY2(pesan() == QStringLiteral("Estimasi ") + kode + QStringLiteral(" tersimpan"), qPrintable(pesan()));
        QCOMPARE(s()->status(), std::optional<StatusEstimasi>(StatusEstimasi::menunggu));
        QTRY_VERIFY(s()->detail() && s()->detail()->kode == kode);
        // The list is reloaded as menunggu page 1, and the saved estimate is both selected and in
        // the rows.
        QTRY_COMPARE(kueriTerakhir(), QByteArray("status=pending&page=1&page_size=25"));
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(s()->detail()->id));
        bool diDaftar = false;
        for (int i = 0; i < page()->daftar()->model()->rowCount(); ++i)
            diDaftar = diDaftar || page()->daftar()->model()->baris(i).kode == kode;
        QVERIFY(diDaftar);
        QCOMPARE(estimasi_api::estimasiBaru().nilai(), std::nullopt);
    }

    // The item editor opened from the detail: a saved change is flashed and
    // the detail shows the new lines.
    void ubahItem()
    {
        buka();
        klik(QStringLiteral("estimasi-ubah-item"));
        QWidget* hapus = nullptr;
        // The first widget whose name starts with hapus- is a line's remove mark. It is clicked,
        // then the editor is saved.
        QTRY_VERIFY((hapus = shell->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^hapus-"))).value(0)) !=
                    nullptr);
        QTest::mouseClick(hapus, Qt::LeftButton, {}, hapus->rect().center());
        klik(QStringLiteral("item-simpan"));
        QTRY_COMPARE(pesan(), QStringLiteral("Item EST-2411-0012 diperbarui"));
        // After the save, the detail is expected to hold 3 lines, and exactly one PUT was sent.
        QTRY_VERIFY(s()->detail() && s()->detail()->item.size() == 3);
        QCOMPARE(kiriman("PUT").size(), 1);
    }

    void rincianHilang_data()
    {
        QTest::addColumn<bool>("gagal");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("cetak");
        QTest::newRow("gagal dimuat") << true << QStringLiteral("Rincian tidak termuat: Server sibuk.")
                                      << QStringLiteral("Rincian estimasi gagal dimuat: Server sibuk.");
        QTest::newRow("tanpa item") << false << QStringLiteral("Estimasi ini belum punya item.")
                                    << QStringLiteral("Estimasi ini belum punya item.");
    }
    void rincianHilang()
    {
        QFETCH(bool, gagal);
        QFETCH(QString, panel);
        QFETCH(QString, cetak);
        buka();
        // Detail GETs of 911 either fail with 503 or return no items. Down selects 911 and loads
        // that detail.
        server->skrip("GET", "/estimates/911",
                      gagal ? Balasan::galat(503, QStringLiteral("sibuk"), QStringLiteral("Server sibuk."))
                            : Balasan::data(Json{{"id", 911}, {"code", "EST-2411-0011"}, {"items", Json::array()}}),
                      2);
        tekan(Qt::Key_Down);
        QTRY_COMPARE(teksDi(QStringLiteral("teksRincian")), panel);
        // With no lines there is nothing to send, so the WhatsApp button is hidden. Printing gives
        // the error flash from the data row.
        QVERIFY(!w(QStringLiteral("estimasi-kirim-wa")));
        klik(QStringLiteral("estimasi-cetak"));
        QTRY_COMPARE(pesan(), cetak);
        QVERIFY(pesanGalat());
    }

    void kirimWa()
    {
        buka();
        klik(QStringLiteral("estimasi-kirim-wa"));
        QTRY_COMPARE(pembuka.dibuka.size(), 1);
        // FullyEncoded writes spaces as %20, so the check matches the text prefix exactly.
        const QString url = pembuka.dibuka[0].toString(QUrl::FullyEncoded);
        QVERIFY2(url.startsWith(QStringLiteral("https://wa.me/6281234567890?text=Halo%20Budi%20Santoso")), qPrintable(url));
        QTRY_COMPARE(pesan(), QStringLiteral("WhatsApp dibuka — periksa pesan lalu tekan kirim."));
    }

    // 58 mm paper: raw ESC/POS text of 32 columns, or the same lines as a
    // PDF job named after the estimate.
    void cetak58_data()
    {
        QTest::addColumn<bool>("teksLangsung");
        QTest::newRow("teks mentah") << true;
        QTest::newRow("PDF") << false;
    }
    void cetak58()
    {
        QFETCH(bool, teksLangsung);
        UJI_PERLU_CUPS();
        // A queue is set up for the test, and the estimate's print settings are forced to it on 58
        // mm paper. cleanup resets both.
        antrean = std::make_unique<uji::AntreanCups>();
        QVERIFY(antrean->siapkan());
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::estimasi);
        a.kertas = KertasCetak::mm58;
        a.teksLangsung = teksLangsung;
        a.printer = antrean->nama();
        PetaPengaturanCetak peta;
        peta[JenisCetak::estimasi] = a;
        pengaturan_cetak::pengaturanCetak().aturPaksa(peta);

        buka();
        klik(QStringLiteral("estimasi-cetak"));
        // Waits for one job on the queue. Then the flash must no longer be the sending message and
        // must not be an error.
        QVERIFY(antrean->tungguSelesai(1));
        QTRY_VERIFY2(!pesan().startsWith(QStringLiteral("Mengirim")), qPrintable(pesan()));
        QVERIFY2(!pesanGalat(), qPrintable(pesan()));
        const QByteArray data = antrean->data();
        // Raw text has no PDF. The PDF's text is read from its %PDF offset, skipping any bytes
        // before it.
        QCOMPARE(data.contains("%PDF"), !teksLangsung);
        const QString teks =
            teksLangsung ? QString::fromLatin1(data) : pu::teks(data.mid(data.indexOf("%PDF")));
        QVERIFY2(teks.contains(QStringLiteral("ESTIMASI BIAYA")), qPrintable(teks));
        QVERIFY(teks.contains(QStringLiteral("EST-2411-0012")));
        QVERIFY(teks.contains(QStringLiteral("Kampas Rem Depan")));
        // A rule of exactly 32 dashes, with no run of 33, shows the receipt is 32 columns wide.
        QVERIFY2(teks.contains(QString(32, u'-')) && !teks.contains(QString(33, u'-')), qPrintable(teks));
        if (!teksLangsung)
            QCOMPARE(antrean->atributJobTerakhir("job-name"), QStringLiteral("Estimasi EST-2411-0012"));
    }

    // Review pictures of the page and of the item editor over it.
    void tangkapan()
    {
        buka();
        tekan(Qt::Key_Down);
        QTRY_VERIFY(s()->detail() && s()->detail()->id == 911);
        QTest::qWait(300);
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        const QImage halaman = shell->grab().toImage();
        // The grab must match the default 1366x768 window of buka.
        QCOMPARE(halaman.size(), QSize(1366, 768));
        QVERIFY(halaman.save(folder.filePath(QStringLiteral("tangkapan/estimasi.png"))));
        klik(QStringLiteral("estimasi-ubah-item"));
        QTRY_VERIFY(w(QStringLiteral("item-simpan")));
        QTest::qWait(300);
        QVERIFY(shell->grab().toImage().save(folder.filePath(QStringLiteral("tangkapan/estimasi_item.png"))));
        // The editor's answer reaches the detail on the next turn of the
        // event loop; the test ends once the editor is gone.
        const QPointer<RuteDialog> editor = RuteDialog::teratas(shell.get());
        QVERIFY(editor);
        klik(QStringLiteral("item-batal"));
        QTRY_VERIFY(!editor);
    }

private:
    QString tampilanStatus()
    {
        auto* l = w(QStringLiteral("lencanaStatus"));
        // The badge's accessible name is its text. An empty string means the badge is not shown.
        return l ? l->accessibleName() : QString();
    }
    bool cariIsian()
    {
        // Looks for a visible KotakIsian in the shell's window, outside the page and other than
        // its search box. That would be a text field in a dialog over the page.
        for (QWidget* x : QApplication::allWidgets())
            if (qobject_cast<KotakIsian*>(x) && x->isVisible() && x->window() == shell->window() &&
                x->objectName() != QStringLiteral("cariEstimasi") && !page()->isAncestorOf(x))
                return true;
        return false;
    }
};

// Builds a QApplication and runs this test case.
UJI_MAIN_CUPS(TstEstimasiPage, QApplication)
#include "tst_estimasi_page.moc"
