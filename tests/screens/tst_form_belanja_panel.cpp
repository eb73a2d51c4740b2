// The direct-purchase form as staff meet it, against the sample service:
// lines from the part picker and the non-catalog dialog with their typed
// quantities and prices, the totals, the fund source and its account, the
// body a save sends, the order Tab walks, and a save whose second proof
// fails to go up.
#include "screens/pembelian/belanja/form_belanja_state.h"
#include "screens/pembelian/belanja/panel_form_belanja.h"
#include "services/pembelian_api_belanja.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/json.h"
#include "widgets/dialog/isi_pencarian.h"
#include "widgets/isian.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "uji_json.h"
#include "uji.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Qt Test fixture that drives PanelFormBelanja through its FormBelanjaState against the sample
// service it inherits from uji::LayananSampel, which supplies server, mulaiMasuk and selesai. Each
// test builds a fresh window with buka, and cleanup destroys it.
class TstFormBelanjaPanel : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<QWidget> jendela;
    // Parented to jendela, so this pointer dangles after cleanup until the next buka. The tests
    // read the last flash message through pesan().
    Kilasan* kilasan = nullptr;
    // Owned by jendela like kilasan. Tests call it directly (simpan, tambahBerkas, form) alongside
    // driving the panel's widgets.
    FormBelanjaState* s = nullptr;
    // Ids handed to the setelahSimpan callback. A successful save appends exactly one, and init
    // clears the list before each test.
    QList<qint64> tersimpan;
    // Loaded in buka and returned by the state's akun lambda. A server script set before buka
    // therefore changes what the form sees.
    QList<AkunDana> akun;
    QList<SatuanRuvo> satuan;

    // Finishes at once so the state's save path can await it. An empty optional id is recorded as
    // 0.
    QCoro::Task<void> catatSimpan(qint64 id)
    {
        tersimpan << id;
        co_return;
    }

    // The order matters: the state gets kilasan and pelaksana, is opened before the panel is built
    // so the panel shows an open form, and the window must be active for typing and Tab to reach
    // focused widgets.
    void buka()
    {
        jendela = std::make_unique<QWidget>();
        kilasan = new Kilasan(jendela.get());
        auto* pelaksana = new PelaksanaAksi({}, jendela.get());
        // uji::tunggu blocks until the request task completes, so the lists are filled before the
        // state is constructed.
        akun = uji::tunggu(pembelian_api::muatAkunBelanja());
        satuan = uji::tunggu(pembelian_api::muatSatuanBelanja());
        s = new FormBelanjaState(
            {.kilasan = kilasan,
             .pelaksana = pelaksana,
             .setelahSimpan = [this](std::optional<qint64> id) { return catatSimpan(id.value_or(0)); },
             .akun = [this] { return akun; },
             .satuan = [this] { return satuan; }},
            jendela.get());
        s->buka();
        auto* panel = new PanelFormBelanja(s, {}, jendela.get());
        panel->resize(440, 740);
        jendela->resize(1366, 768);
        jendela->show();
        QApplication::setActiveWindow(jendela.get());
        // A failed QVERIFY here only returns from buka. The calling test goes on and fails at its
        // next check.
        QVERIFY(QTest::qWaitForWindowActive(jendela.get()));
    }

    // Returns the ke-th visible descendant with that object name, in findChildren order, and
    // nullptr if there is none. Hidden widgets are not counted, so with two lines shown,
    // w("hargaBelanja", 1) is the second line's price.
    QWidget* w(const QString& nama, int ke = 0)
    {
        int i = 0;
        for (QWidget* x : jendela->findChildren<QWidget*>(nama))
            if (x->isVisible() && i++ == ke)
                return x;
        return nullptr;
    }
    // A missing or non-Teks widget yields a placeholder string, so a comparison fails with a
    // readable value instead of dereferencing null.
    QString teks(const QString& nama)
    {
        auto* t = qobject_cast<Teks*>(w(nama));
        return t ? t->teks() : QStringLiteral("<tidak tampil>");
    }
    void klik(QWidget* x)
    {
        QVERIFY(x);
        QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
    }
    // Types into a field as a user does: click, select all, the keys.
    void ketik(QWidget* kotak, const QString& isi)
    {
        // Works on the QLineEdit inside KotakIsian, because keys sent to the wrapper would not
        // edit its text.
        auto* k = qobject_cast<KotakIsian*>(kotak);
        QVERIFY(k);
        auto* e = qobject_cast<QLineEdit*>(k->editor());
        QTest::mouseClick(e, Qt::LeftButton);
        // Select-all then Backspace empties the field first, so the typed text replaces whatever
        // was there instead of being appended.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, isi);
    }
    // Picks the first rows of the part picker, each once, then "Selesai".
    void pilihPart(int jumlah)
    {
        klik(w(QStringLiteral("tambahSparepart")));
        IsiPencarian* p = nullptr;
        // The picker opens asynchronously, so the test polls until it appears.
        QTRY_VERIFY((p = uji::tampak::cari<IsiPencarian>(QStringLiteral("isi-pencarian"))));
        for (int i = 0; i < jumlah; ++i) {
            QWidget* baris = nullptr;
            // Rows are named hasil-0, hasil-1, and so on. Picking a row that already has a line
            // raises that line's qty instead of adding a new line.
            QTRY_VERIFY((baris = uji::tampak::cari<QWidget>(QStringLiteral("hasil-") + QString::number(i))));
            klik(baris);
        }
        // Escape goes to whatever holds focus inside the picker. The wait that follows keeps a
        // later pilihPart from finding the closing dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!uji::tampak::cari<IsiPencarian>(QStringLiteral("isi-pencarian")));
    }
    // Walks the request log newest first and returns the body of the latest request with that
    // method to a /direct-purchases path, skipping attachment uploads. After a save and its
    // uploads, this is the create body; with no match it returns a null Json.
    Json badanTerakhir(const QByteArray& method)
    {
        const QList<fake::Permintaan> log = server->log();
        for (auto it = log.crbegin(); it != log.crend(); ++it)
            if (it->method == method && it->jalur.startsWith("/direct-purchases") && !it->jalur.contains("/attachments"))
                return Json::parse(it->badan.toStdString());
        return Json();
    }
    // Counts every attachment POST the server received, whether the service accepted or refused
    // it.
    int unggahan() const
    {
        int n = 0;
        for (const fake::Permintaan& p : server->log())
            n += p.method == "POST" && p.jalur.endsWith("/attachments");
        return n;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    // Every test starts from mulaiMasuk(1) and an empty save record.
    void init()
    {
        mulaiMasuk(1);
        tersimpan.clear();
    }
    void cleanup()
    {
        // Resetting the window first deletes the panel, state and kilasan before selesai tears the
        // fixture down.
        jendela.reset();
        selesai();
    }

    // Two catalog lines typed to 2 × 10.000 and 1 × 5.000, shipping 3.000
    // and rounding 500; picking a part again adds one to its line.
    void totalBelanja()
    {
        buka();
        QCOMPARE(teks(QStringLiteral("judulFormBelanja")), QStringLiteral("Belanja baru"));
        QVERIFY(w(QStringLiteral("kosongBarisBelanja")));
        pilihPart(2);
        QTRY_COMPARE(s->form()->baris.size(), 2);
        pilihPart(1);
        QTRY_COMPARE(s->form()->baris[0].qty, 2);
        QCOMPARE(s->form()->baris.size(), 2);
        ketik(w(QStringLiteral("hargaBelanja"), 0), QStringLiteral("10000"));
        ketik(w(QStringLiteral("qtyBelanja"), 1), QStringLiteral("1"));
        // The dotted "5.000" is read as 5000, and the plain "10000" typed above is shown back
        // grouped as "10.000".
        ketik(w(QStringLiteral("hargaBelanja"), 1), QStringLiteral("5.000"));
        ketik(w(QStringLiteral("isianOngkir")), QStringLiteral("3000"));
        ketik(w(QStringLiteral("isianPembulatan")), QStringLiteral("500"));
        QCOMPARE(qobject_cast<KotakIsian*>(w(QStringLiteral("hargaBelanja"), 0))->teks(), QStringLiteral("10.000"));
        QCOMPARE(teks(QStringLiteral("totalBelanja")), QStringLiteral("Rp 28.500"));
        QVERIFY(uji::tampak::tampil(QStringLiteral("· Saat diposting: stok bertambah 3 unit dan HPP dirata-ratakan")));
        // Letters only: the price is empty and counts 0.
        ketik(w(QStringLiteral("hargaBelanja"), 1), QStringLiteral("abc"));
        QCOMPARE(s->form()->baris[1].harga, 0);
        QCOMPARE(qobject_cast<KotakIsian*>(w(QStringLiteral("hargaBelanja"), 1))->teks(), QString());
        QCOMPARE(teks(QStringLiteral("totalBelanja")), QStringLiteral("Rp 23.500"));
    }

    // No cash account: the picker says so and the form asks for one; out of
    // pocket the same form is valid and sends "account_id": null.
    void tanpaAkunKas()
    {
        // The only account returned is of type bank, so there is no cash account for the default
        // source to take.
        server->skrip("GET", "/direct-purchases/accounts",
                      fake::Balasan::data(Json::array({Json{{"id", 9}, {"type", "bank"}, {"name", "BCA Bengkel"}}})));
        buka();
        QVERIFY(!s->form()->akunId);
        QCOMPARE(qobject_cast<PilihDasar*>(w(QStringLiteral("pilihAkun")))->teksTampil(),
                 QStringLiteral("Belum ada akun kas aktif"));
        ketik(w(QStringLiteral("isianToko")), QStringLiteral("Toko Onderdil Jaya"));
        pilihPart(1);
        QTRY_COMPARE(s->form()->baris.size(), 1);
        // The default source still needs an account, so validation stops this save and the
        // callback is never reached.
        uji::tunggu(s->simpan());
        QCOMPARE(teks(QStringLiteral("galatFormBelanja")), QStringLiteral("Pilih akun sumber dana"));
        QVERIFY(tersimpan.isEmpty());

        // "Transfer" takes the first account that is not cash.
        auto* sumber = qobject_cast<SegmenDasar*>(w(QStringLiteral("segmenSumber")));
        // Segment indexes here are 1 for Transfer and 2 for out of pocket.
        klik(sumber->segmen()[1]);
        QCOMPARE(s->form()->akunId, std::optional<qint64>(9));
        QCOMPARE(teks(QStringLiteral("labelAkun")), QStringLiteral("Rekening bank"));
        klik(sumber->segmen()[2]);
        // Under out of pocket the account picker is not visible, so w finds nothing.
        QVERIFY(!w(QStringLiteral("pilihAkun")));
        QCOMPARE(teks(QStringLiteral("keteranganSumber")),
                 QStringLiteral("Staf menalangi — masuk Pencairan Dana (reimburse) untuk pemilik"));
        QVERIFY(!w(QStringLiteral("galatFormBelanja")));
        uji::tunggu(s->simpan());
        QTRY_COMPARE(tersimpan.size(), 1);
        const Json badan = badanTerakhir("POST");
        QCOMPARE(badan.at("fund_source"), Json("pribadi"));
        QVERIFY(badan.contains("account_id") && badan.at("account_id").is_null());
        QCOMPARE(badan.at("store_name"), Json("Toko Onderdil Jaya"));
        // A successful save closes the form, so form() becomes empty.
        QVERIFY(!s->form());
        QVERIFY(kilasan->pesan().startsWith(QStringLiteral("Draf belanja disimpan · Rp ")));
    }

    // Tab runs down the form: the fields above the lines, the line's
    // quantity and price, then the buttons and fields under them.
    void urutanTab()
    {
        buka();
        pilihPart(1);
        QTRY_COMPARE(s->form()->baris.size(), 1);
        // Focus often lands on an unnamed inner editor or a qt_-named internal child. The lambda
        // checks the widget, then its children, then its parent, and takes the first user-set
        // name, so the line edit inside isianToko reports "isianToko".
        const auto nama = [](QWidget* x) {
            if (!x)
                return QString();
            QList<QWidget*> calon{x};
            calon << x->findChildren<QWidget*>() << x->parentWidget();
            for (QWidget* c : calon)
                if (c && !c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
                    return c->objectName();
            return QString();
        };
        klik(qobject_cast<KotakIsian*>(w(QStringLiteral("isianToko")))->editor());
        QStringList urut{nama(QApplication::focusWidget())};
        // Fourteen Tab presses plus the starting widget give the fifteen names compared below.
        for (int i = 0; i < 14; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            urut << nama(QApplication::focusWidget());
        }
        QCOMPARE(urut,
                 (QStringList{"isianToko", "isianNoNota", "segmenKeperluan", "segmenSumber", "pilihAkun",
                              "qtyBelanja", "hargaBelanja", "tambahSparepart", "tambahNonKatalog",
                              "isianOngkir", "isianPembulatan", "isianCatatan", "lampirkanBukti",
                              "tombolBatalForm", "tombolSimpanDraf"}));
    }

    // A non-catalog item goes by its name and unit, never by a part id.
    void barisNonKatalog()
    {
        // Trace: 3 × 7.500 = 22.500, shown as the total and in the save message.
        buka();
        ketik(w(QStringLiteral("isianToko")), QStringLiteral("Warung Las"));
        klik(w(QStringLiteral("tambahNonKatalog")));
        QWidget* nama = nullptr;
        QTRY_VERIFY((nama = uji::tampak::cari<QWidget>(QStringLiteral("isian-nama"))));
        ketik(nama, QStringLiteral("Kawat las"));
        ketik(uji::tampak::cari<QWidget>(QStringLiteral("isian-qty")), QStringLiteral("3"));
        ketik(uji::tampak::cari<QWidget>(QStringLiteral("isian-harga")), QStringLiteral("7500"));
        klik(uji::tampak::cari<QWidget>(QStringLiteral("tombol-tambahkan")));
        QTRY_COMPARE(s->form()->baris.size(), 1);
        QVERIFY(uji::tampak::adaTeksBerawal(QStringLiteral("Non-katalog · ")));
        QCOMPARE(teks(QStringLiteral("totalBelanja")), QStringLiteral("Rp 22.500"));
        uji::tunggu(s->simpan());
        QTRY_COMPARE(tersimpan.size(), 1);
        const Json item = badanTerakhir("POST").at("items").at(0);
        QVERIFY(!item.contains("part_id"));
        QCOMPARE(item.at("manual_name"), Json("Kawat las"));
        QVERIFY(item.at("unit_id").is_number_integer());
        QCOMPARE(item.at("qty"), Json(3));
        QCOMPARE(item.at("cost_price"), Json(7500));
        // Exactly four keys means that besides manual_name, unit_id, qty and cost_price nothing
        // else is sent, including no part_id.
        QCOMPARE(item.size(), 4u);
        QCOMPARE(kilasan->pesan(), QStringLiteral("Draf belanja disimpan · Rp 22.500"));
    }

    // Two pending proofs, the second refused: the draft is saved with the
    // first proof and the message counts one failure.
    void buktiGagal()
    {
        // Two pending files of 1000 and 5242881 bytes are added straight to the state. Only the
        // second one's upload is refused by the service.
        buka();
        ketik(w(QStringLiteral("isianToko")), QStringLiteral("Toko Ban"));
        pilihPart(1);
        QTRY_COMPARE(s->form()->baris.size(), 1);
        s->tambahBerkas(QStringLiteral("nota.jpg"), QByteArray(1000, 'x'));
        s->tambahBerkas(QStringLiteral("besar.pdf"), QByteArray(5242881, 'x'));
        QTRY_VERIFY(uji::tampak::tampil(QStringLiteral("besar.pdf")));
        QCOMPARE(teks(QStringLiteral("judulBukti")), QStringLiteral("Bukti nota"));
        QVERIFY(uji::tampak::tampil(QStringLiteral("diunggah saat disimpan")));
        // Clicking the button instead of calling simpan exercises the panel's wiring to the state.
        klik(w(QStringLiteral("tombolSimpanDraf")));
        QTRY_COMPARE(tersimpan.size(), 1);
        // The proofs go after the draft, each on its own.
        QTRY_COMPARE(unggahan(), 2);
        QTRY_VERIFY(Kilasan::adalahGalat(kilasan->pesan()));
        // mid(1) skips the message's first character, so the comparison covers only the readable
        // text.
        QCOMPARE(kilasan->pesan().mid(1),
                 QStringLiteral("Draf disimpan, tetapi 1 bukti gagal diunggah — lampirkan lagi dari detail."));
        QVERIFY(!s->form());
        // Reloads the saved draft from the service to confirm only nota.jpg was attached.
        const DetailBelanja d = uji::tunggu(pembelian_api::muatDetailBelanja(tersimpan.first()));
        QCOMPARE(d.lampiran.size(), 1);
        QCOMPARE(d.lampiran.first().nama, QStringLiteral("nota.jpg"));
        QCOMPARE(d.toko, QStringLiteral("Toko Ban"));
    }

    // A refused create keeps the form, its lines and its pending proof.
    void simpanGagal()
    {
        // The create is scripted to fail with 422, so no draft id exists and the upload step never
        // starts.
        buka();
        ketik(w(QStringLiteral("isianToko")), QStringLiteral("Toko Ban"));
        pilihPart(1);
        QTRY_COMPARE(s->form()->baris.size(), 1);
        s->tambahBerkas(QStringLiteral("nota.jpg"), QByteArray(10, 'x'));
        server->skrip("POST", "/direct-purchases",
                      fake::Balasan::galat(422, QStringLiteral("invalid"), QStringLiteral("Toko ditolak.")));
        klik(w(QStringLiteral("tombolSimpanDraf")));
        QTRY_COMPARE(kilasan->pesan().mid(1), QStringLiteral("Toko ditolak."));
        QVERIFY(s->form() && s->form()->berkasTunda.size() == 1);
        QCOMPARE(unggahan(), 0);
        QVERIFY(tersimpan.isEmpty());
        // The state is no longer busy after the failure, so the form can be saved again.
        QVERIFY(!s->sibuk());
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in order. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstFormBelanjaPanel)
#include "tst_form_belanja_panel.moc"
