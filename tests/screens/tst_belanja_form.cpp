// The direct-purchase form inside the Belanja Langsung view, against the
// sample service and driven by keys and clicks: F4 and Ctrl+S on a blank
// form, a purchase recorded and then posted, a draft changed and a change
// cancelled, and a work-order purchase copied.
#include "screens/pembelian/belanja/belanja_view.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/belanja/form_belanja_state.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/dialog/isi_pencarian.h"
#include "widgets/isian.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Uses the server log, mulaiMasuk and selesai from uji::LayananSampel. Each test opens its own
// shell with buka().
class TstBelanjaForm : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    // These accessors look the page, view state and form state up again on every call, so they are
    // valid only while the direct-purchase view exists.
    PembelianPage* page() { return static_cast<PembelianPage*>(shell->halaman(Menu::pembelian)); }
    BelanjaViewState* s() { return page()->belanja()->state(); }
    FormBelanjaState* f() { return s()->form(); }

    void buka()
    {
        // A 10 ms search delay keeps the part picker's searches quick in tests.
        PembelianPage::Opsi opsi{.tundaCari = std::chrono::milliseconds(10)};
        // The page factory builds the purchase page with these options and leaves every other menu
        // to daftar_halaman::buat.
        shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::pembelian, nullptr,
                                                       [opsi](Menu m, FokusHalaman* fk) -> QWidget* {
                                                           if (m == Menu::pembelian)
                                                               return new PembelianPage(fk, opsi);
                                                           return daftar_halaman::buat(m, fk);
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
        QTRY_VERIFY(page()->po());
        auto* sakelar = qobject_cast<SegmenDasar*>(w(QStringLiteral("sakelarPembelian")));
        QVERIFY(sakelar);
        // The second segment of the switch opens the direct-purchase view; the purchase-order view
        // must be loaded first.
        QTest::mouseClick(sakelar->segmen().at(1), Qt::LeftButton);
        QTRY_VERIFY(page()->belanja());
        // Every period: the sample's purchases lie in the past weeks.
        s()->aturPeriode(QStringLiteral("Semua"));
        // Waits until the list has loaded, a detail is shown and the accounts are known; the later
        // steps read the detail and the saved account_id.
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail() && !s()->akun().isEmpty());
    }

    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        // Keys go to the focused widget, or to the page when nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k, m);
    }
    QString teksDi(const QString& nama)
    {
        auto* t = qobject_cast<Teks*>(w(nama));
        return t ? t->teks() : QString();
    }
    QString pesan()
    {
        const QString p = s()->kilasan()->pesan();
        // Error messages carry a leading marker that mid(1) strips, so tests compare the plain
        // text.
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    // Only saves are counted: POST to /direct-purchases (create) or PUT to /direct-purchases/<id>
    // (update).
    QList<fake::Permintaan> simpanan()
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if ((p.method == "POST" && p.jalur == "/direct-purchases") ||
                (p.method == "PUT" && p.jalur.startsWith("/direct-purchases/")))
                out << p;
        return out;
    }
    void pilihToko(const QString& awalToko, const QString& status)
    {
        // Picks the first row whose seller starts with the prefix and whose status matches, then
        // waits until that row's detail has finished loading.
        for (const BelanjaRuvo& r : s()->daftar()->baris())
            if (r.toko.startsWith(awalToko) && r.status == status) {
                s()->pilih(r.id);
                QTRY_VERIFY(s()->detail() && s()->detail()->id == r.id && !s()->memuatDetail());
                return;
            }
        // No match fails the test and names the prefix.
        QFAIL(qPrintable(awalToko));
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        // The shell is destroyed before the sample service stops.
        shell.reset();
        selesai();
    }

    // F4 opens a blank form with the focus on the seller; Ctrl+S on it
    // names only the first rule that fails and sends nothing.
    void simpanKosong()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->formTerbuka() && w(QStringLiteral("formBelanja")));
        // A blank form has no detail beside it and no row marked.
        QVERIFY(!s()->detail() && !s()->daftar()->idDitandai());
        QCOMPARE(teksDi(QStringLiteral("judulFormBelanja")), QStringLiteral("Belanja baru"));
        QTRY_VERIFY(QApplication::focusWidget() &&
                    QApplication::focusWidget() ==
                        qobject_cast<KotakIsian*>(w(QStringLiteral("isianToko")))->editor());
        QVERIFY(!w(QStringLiteral("galatFormBelanja")));
        tekan(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(w(QStringLiteral("galatFormBelanja")));
        QCOMPARE(teksDi(QStringLiteral("galatFormBelanja")), QStringLiteral("Isi nama toko / penjual"));
        // The second rule's message must not show while the first one fails.
        QVERIFY(!uji::tampak::tampil(QStringLiteral("Tambahkan minimal 1 barang")));
        QVERIFY(simpanan().isEmpty());
        // A row chosen drops the form without a question.
        tekan(Qt::Key_Escape);
        // Moving the selection is enough to close the form.
        s()->gerak(1);
        QTRY_VERIFY(!s()->formTerbuka() && s()->detail());
    }

    // A purchase recorded by keys (seller, a part from the picker with
    // Enter, Ctrl+S), selected once saved, then posted.
    void catatLaluPosting()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(QApplication::focusWidget() ==
                    qobject_cast<KotakIsian*>(w(QStringLiteral("isianToko")))->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Toko Onderdil Jaya"));
        klik(QStringLiteral("tambahSparepart"));
        IsiPencarian* p = nullptr;
        // Waits for the picker and its first result; Down then Return adds that part.
        QTRY_VERIFY((p = uji::tampak::cari<IsiPencarian>(QStringLiteral("isi-pencarian"))));
        QTRY_VERIFY(uji::tampak::cari<QWidget>(QStringLiteral("hasil-0")));
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Return);
        QTRY_COMPARE(f()->form()->baris.size(), 1);
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!uji::tampak::cari<IsiPencarian>(QStringLiteral("isi-pencarian")));
        const qint64 total = f()->form()->total();
        QVERIFY(total > 0);
        tekan(Qt::Key_S, Qt::ControlModifier);
        // The form closes after exactly one save request.
        QTRY_VERIFY(!s()->formTerbuka() && simpanan().size() == 1);
        // The message quotes the total as formatted rupiah, read before saving.
        QTRY_COMPARE(pesan(), QStringLiteral("Draf belanja disimpan · ") + format::rp(total));
        QTRY_VERIFY(s()->detail() && s()->detail()->toko == QStringLiteral("Toko Onderdil Jaya") &&
                    !s()->sibuk());
        QVERIFY(!s()->status());
        // The saved purchase becomes the selected row.
        QCOMPARE(s()->daftar()->idTerpilih(), s()->detail()->id);
        const Json badan = Json::parse(simpanan().first().badan.toStdString());
        // A purchase keyed in this way is sent with fund source kas and a numeric account.
        QCOMPARE(badan.at("fund_source"), Json("kas"));
        QVERIFY(badan.at("account_id").is_number_integer());
        QVERIFY(badan.at("items").at(0).contains("part_id"));
        // Posted from the detail panel.
        const QString kode = s()->detail()->kode;
        uji::klikTerlihat(shell.get(), QStringLiteral("tombolPosting"));
        QTRY_COMPARE(pesan(), kode + QStringLiteral(" diposting · stok bertambah"));
        QTRY_VERIFY(s()->detail() && s()->detail()->status == QStringLiteral("posted"));
    }

    // "Ubah Draf" opens the draft as saved; "Batal" selects it again; a
    // save sends it back with PUT.
    void ubahDraf()
    {
        buka();
        pilihToko(QStringLiteral("Warung"), QStringLiteral("draft"));
        const DetailBelanja d = *s()->detail();
        klik(QStringLiteral("tombolUbahDraf"));
        QTRY_VERIFY(s()->formTerbuka());
        QCOMPARE(teksDi(QStringLiteral("judulFormBelanja")), d.kode);
        QCOMPARE(teksDi(QStringLiteral("subFormBelanja")), QStringLiteral("Ubah draf"));
        QCOMPARE(f()->form()->baris.size(), d.baris.size());
        QCOMPARE(teksDi(QStringLiteral("totalBelanja")), format::rp(d.total));
        klik(QStringLiteral("tombolBatalForm"));
        // Cancel returns to the same draft's detail.
        QTRY_VERIFY(!s()->formTerbuka() && s()->detail() && s()->detail()->id == d.id);

        klik(QStringLiteral("tombolUbahDraf"));
        QTRY_VERIFY(s()->formTerbuka());
        f()->aturCatatan(QStringLiteral("  Lembur Sabtu  "));
        tekan(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!s()->formTerbuka() && simpanan().size() == 1);
        const fake::Permintaan put = simpanan().first();
        QCOMPARE(put.method, QByteArray("PUT"));
        QCOMPARE(put.jalur, QByteArray("/direct-purchases/") + QByteArray::number(d.id));
        const Json badan = Json::parse(put.badan.toStdString());
        // The note is sent trimmed of the spaces around it.
        QCOMPARE(badan.at("note"), Json("Lembur Sabtu"));
        // The draft's account is sent back unchanged.
        QCOMPARE(badan.at("account_id"), Json(*d.akunId));
        QTRY_VERIFY(s()->detail() && s()->detail()->id == d.id && s()->detail()->catatan == "Lembur Sabtu");
    }

    // A posted work-order purchase copied: a new purchase for stock with
    // its seller, fund source and lines, and nothing of its own.
    void duplikatWo()
    {
        buka();
        pilihToko(QStringLiteral("Bengkel Cat"), QStringLiteral("posted"));
        const DetailBelanja d = *s()->detail();
        klik(QStringLiteral("tombolDuplikat"));
        QTRY_VERIFY(s()->formTerbuka());
        QCOMPARE(teksDi(QStringLiteral("judulFormBelanja")), QStringLiteral("Belanja baru"));
        const FormBelanja& salin = *f()->form();
        // No id, so saving it creates a new purchase.
        QVERIFY(!salin.id);
        // The copy is always for stock, whatever the original's purpose was; its rounding is reset
        // to 0.
        QCOMPARE(salin.keperluan, QStringLiteral("stok"));
        QCOMPARE(salin.toko, d.toko);
        QCOMPARE(salin.sumber, d.sumber);
        QCOMPARE(salin.pembulatan, 0);
        QCOMPARE(salin.baris.size(), d.baris.size());
        QCOMPARE(qobject_cast<KotakIsian*>(w(QStringLiteral("isianToko")))->teks(), d.toko);
        // "Batal" on a new form selects the first row.
        klik(QStringLiteral("tombolBatalForm"));
        QTRY_VERIFY(!s()->formTerbuka() && s()->detail() &&
                    s()->detail()->id == s()->daftar()->baris().first().id);
    }
};

// Creates the QApplication and runs each private slot as a test.
QTEST_MAIN(TstBelanjaForm)
#include "tst_belanja_form.moc"
