// The stock-transfer page as staff meet it, inside the shell against the
// sample service, driven by real keys and clicks: the first load with its
// selection and filters, a new transfer filled by keys and sent (and an
// empty one refused), receiving after the confirmation, cancelling after
// the danger question, printing the delivery note, the rows with a long
// branch name, and F4 without the permission.
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "screens/transfer_stok/daftar_transfer_stok.h"
#include "screens/transfer_stok/transfer_stok_page.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "services/pengaturan_cetak.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "antrean_cups.h"
#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListView>
#include <QPrintDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using fake::Balasan;

class TstTransferStokPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    std::unique_ptr<uji::AntreanCups> antrean;

    TransferStokPage* page() { return static_cast<TransferStokPage*>(shell->halaman(Menu::transferStok)); }
    TransferStokPageState* s() { return page()->state(); }

    void buka(const PenggunaContoh& u = uji::pemilik())
    {
        shell = uji::tampilkan(std::make_unique<Shell>(u, Menu::transferStok, nullptr,
                                                       [](Menu m, FokusHalaman* f) -> QWidget* {
                                                           if (m == Menu::transferStok)
                                                               return new TransferStokPage(
                                                                   f, {std::chrono::milliseconds(10)});
                                                           return daftar_halaman::buat(m, f);
                                                       }),
                               {1366, 768});
        QVERIFY(shell);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail());
    }
    QList<fake::Permintaan> kiriman(const QByteArray& method)
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == method && p.jalur.startsWith("/stock-transfers"))
                out.append(p);
        return out;
    }
    QByteArray kueriDaftar()
    {
        const auto get = kiriman("GET");
        for (auto it = get.crbegin(); it != get.crend(); ++it)
            if (it->jalur == "/stock-transfers")
                return it->kueri;
        return {};
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(QKeyCombination k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), k.key(), k.keyboardModifiers());
    }
    QString pesan()
    {
        const QString p = s()->kilasan()->pesan();
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    bool pesanGalat() { return Kilasan::adalahGalat(s()->kilasan()->pesan()); }
    // Transfer 4, sent from Cabang A with 12 units in three lines.
    static Json detail4(bool bisaBatal)
    {
        Json j = Json::parse(R"({"id": 4, "code": "TS-2412-0004", "from_branch": "Cabang A", "to_branch": "Cabang B",
            "status": "sent", "items": [{"qty": 3, "sku": "A", "name": "Oli"}, {"qty": 5, "sku": "B", "name": "Busi"},
                                        {"qty": 4, "sku": "C", "name": "Aki"}]})");
        j[bisaBatal ? "can_cancel" : "can_receive"] = true;
        return j;
    }
    static QPrintDialog* dialogCetak()
    {
        for (QWidget* x : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(x); d && d->isVisible())
                return d;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        shell.reset();
        antrean.reset();
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        selesai();
    }

    // The first row is selected with its detail; the arrows in the search
    // step; a direction and a status go out and come back out.
    void muatDanSaring()
    {
        buka();
        QCOMPARE(kueriDaftar(), QByteArray("page=1&page_size=25"));
        const auto* m = page()->daftar()->model();
        QVERIFY(m->rowCount() >= 3);
        QCOMPARE(s()->detail()->id, m->baris(0).id);
        tekan(Qt::Key_F2);
        tekan(Qt::Key_Down);
        QTRY_VERIFY(s()->detail() && s()->detail()->id == m->baris(1).id);
        tekan(Qt::Key_Up);
        QTRY_VERIFY(s()->detail() && s()->detail()->id == m->baris(0).id);

        const QPointer<QWidget> diterima = w(QStringLiteral("chip:Diterima"));
        QTest::mouseClick(diterima, Qt::LeftButton);
        QTRY_COMPARE(kueriDaftar(), QByteArray("status=received&page=1&page_size=25"));
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail() && s()->detail()->status == StatusTransfer::received);
        // The chips are set in place, not built again with the list.
        QCOMPARE(w(QStringLiteral("chip:Diterima")), diterima.data());
        QVERIFY(w(QStringLiteral("tombolCetakSuratJalan")) && !w(QStringLiteral("tombolTerimaBarang")));
        QTest::mouseClick(w(QStringLiteral("chip:Semua status")), Qt::LeftButton);
        QTRY_COMPARE(kueriDaftar(), QByteArray("page=1&page_size=25"));
        tekan(Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" 0003 "));
        QTRY_COMPARE(kueriDaftar(), QByteArray("q=0003&page=1&page_size=25"));
        QTRY_COMPARE(page()->daftar()->model()->rowCount(), 1);
    }

    // An empty form is refused with what is missing; filled by keys (one
    // destination chosen by itself, part 12 three times, part 40 once) it
    // sends the lines and flashes the code.
    void kirimBaru()
    {
        buka();
        server->skrip("GET", "/stock-transfers/branches", Balasan::data(Json::parse(R"([{"id": 7, "name": "Cabang B"},
                                                                                      {"id": 8, "name": "Cabang C"}])")));
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("formTransfer")) && s()->cabang().size() == 2);
        server->bersihkanLog();
        tekan(Qt::CTRL | Qt::Key_S);
        QTRY_VERIFY(w(QStringLiteral("teksLengkapi")));
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("teksLengkapi")))->teks(),
                 QStringLiteral("Lengkapi: Cabang tujuan, Minimal 1 barang"));
        QVERIFY(kiriman("POST").isEmpty());

        server->skrip("GET", "/stock-transfers/pickable-parts",
                      Balasan::data(Json::parse(R"([{"id": 12, "free": 5, "sku": "OLI", "name": "Oli", "unit": "botol"},
                                                    {"id": 40, "free": 1, "sku": "BUSI", "name": "Busi", "unit": null}])")),
                      5);
        server->skrip("GET", "/stock-transfers/branches", Balasan::data(Json::parse(R"([{"id": 7, "name": "Cabang B"}])")));
        tekan(Qt::Key_F4); // a fresh form: one destination now, chosen by itself
        QTRY_VERIFY(s()->form() && s()->form()->tujuan == std::optional<qint64>(7) && s()->hasilBarang().size() == 2);
        QVERIFY(!w(QStringLiteral("teksLengkapi")));
        QWidget* cari = w(QStringLiteral("cariBarangTransfer"));
        QTest::mouseClick(cari, Qt::LeftButton);
        tekan(Qt::Key_Down);
        for (int i = 0; i < 3; ++i)
            tekan(Qt::Key_Return);
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Return);
        tekan(Qt::Key_Return); // free stock 1: stays 1
        QTRY_COMPARE(s()->form()->total(), 4);
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("ringkasanForm")))->teks(), QStringLiteral("2 jenis · 4 unit"));

        // An overlong quantity stops at 999999 (over the free stock, never 0);
        // typing 3 over it takes 3 again.
        auto* qty =
            qobject_cast<QLineEdit*>(qobject_cast<KotakIsian*>(w(QStringLiteral("qtyKirim")))->editor());
        QTest::mouseClick(qty, Qt::LeftButton);
        QTest::keyClick(qty, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(qty, QString(20, u'9'));
        QCOMPARE(qty->text(), QStringLiteral("999999"));
        QCOMPARE(s()->form()->baris.first().qty, 999999);
        // The count of the header with its thousands marks.
        QCOMPARE(qobject_cast<Teks*>(w(QStringLiteral("ringkasanForm")))->teks(),
                 QStringLiteral("2 jenis · 1.000.000 unit"));
        QTest::keyClick(qty, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(qty, QStringLiteral("3"));
        QCOMPARE(s()->form()->baris.first().qty, 3);

        server->skrip("POST", "/stock-transfers", Balasan::data(Json{{"transfer_code", "TS-0007"}}));
        tekan(Qt::CTRL | Qt::Key_S);
        QTRY_COMPARE(pesan(), QStringLiteral("Transfer TS-0007 dikirim — stok cabang ini berkurang"));
        QCOMPARE(kiriman("POST").size(), 1);
        QCOMPARE(json::keBytes(kiriman("POST")[0].json()),
                 QByteArray(R"({"to_branch_id":7,"lines":[{"part_id":12,"qty":3},{"part_id":40,"qty":1}]})"));
        QTRY_VERIFY(!s()->form() && s()->detail());
        QVERIFY(!w(QStringLiteral("formTransfer")));
    }

    // "Terima barang" asks with the lines, units and branches; confirming
    // receives and reloads.
    void terima()
    {
        server->skrip("GET", "/stock-transfers/4", Balasan::data(detail4(false)));
        buka();
        QCOMPARE(s()->detail()->id, 4);
        server->bersihkanLog();
        klik(QStringLiteral("tombolTerimaBarang"));
        QTRY_VERIFY(w(QStringLiteral("pesan-konfirmasi")));
        QCOMPARE(qobject_cast<Paragraf*>(w(QStringLiteral("pesan-konfirmasi")))->teks(),
                 QStringLiteral("3 jenis barang (12 unit) dari Cabang A akan masuk ke stok Cabang B."));
        klik(QStringLiteral("tombol-konfirmasi"));
        QTRY_COMPARE(pesan(), QStringLiteral("TS-2412-0004 diterima — stok bertambah"));
        QCOMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].jalur, QByteArray("/stock-transfers/4/receive"));
        QCOMPARE(kiriman("POST")[0].json(), Json::object());
        QTRY_VERIFY(!s()->memproses() && s()->detail() && s()->detail()->status == StatusTransfer::received);
    }

    // "Batalkan Transfer" asks the danger question (Enter does not confirm)
    // with the units going back; confirmed, it cancels and flashes the
    // result: 2800 ms done, 7000 ms refused.
    void batalkan_data()
    {
        QTest::addColumn<bool>("berhasil");
        QTest::addColumn<QString>("hasil");
        QTest::addColumn<int>("ms");
        QTest::newRow("berhasil") << true << "TS-2412-0004 dibatalkan — stok kembali" << 2800;
        QTest::newRow("ditolak") << false << "Transfer sudah diterima." << 7000;
    }
    void batalkan()
    {
        QFETCH(bool, berhasil);
        QFETCH(QString, hasil);
        QFETCH(int, ms);
        server->skrip("GET", "/stock-transfers/4", Balasan::data(detail4(true)));
        server->skrip("POST", "/stock-transfers/4/cancel",
                      berhasil ? Balasan::data(Json::object())
                               : Balasan::galat(409, QStringLiteral("conflict"), QStringLiteral("Transfer sudah diterima.")));
        buka();
        QCOMPARE(s()->detail()->id, 4);
        server->bersihkanLog();
        klik(QStringLiteral("tombolBatalkanTransfer"));
        QTRY_VERIFY(w(QStringLiteral("pesan-konfirmasi")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Batalkan TS-2412-0004?")));
        QCOMPARE(qobject_cast<Paragraf*>(w(QStringLiteral("pesan-konfirmasi")))->teks(),
                 QStringLiteral("12 unit dikembalikan ke stok Cabang A. Transfer yang sudah dibatalkan tidak bisa "
                                "dibuka lagi."));
        QCOMPARE(qobject_cast<Tbl*>(w(QStringLiteral("tombol-konfirmasi")))->param().label,
                 QStringLiteral("Batalkan transfer"));
        tekan(Qt::Key_Return);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(w(QStringLiteral("pesan-konfirmasi")));
        QVERIFY(kiriman("POST").isEmpty());
        klik(QStringLiteral("tombol-konfirmasi"));
        QTRY_COMPARE(pesan(), hasil);
        QCOMPARE(pesanGalat(), !berhasil);
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), ms);
        QCOMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].jalur, QByteArray("/stock-transfers/4/cancel"));
        QTRY_VERIFY(!s()->memproses());
    }

    // A double press on "Cetak Surat Jalan" prints one job; the result
    // stays 5000 ms.
    void cetakSekali()
    {
        UJI_PERLU_CUPS();
        antrean = std::make_unique<uji::AntreanCups>();
        QVERIFY(antrean->siapkan());
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::suratJalan);
        a.printer = antrean->nama();
        PetaPengaturanCetak peta;
        peta[JenisCetak::suratJalan] = a;
        pengaturan_cetak::pengaturanCetak().aturPaksa(peta);
        buka();
        const QString kode = s()->detail()->kode;
        klik(QStringLiteral("tombolCetakSuratJalan"));
        klik(QStringLiteral("tombolCetakSuratJalan"));
        QCOMPARE(pesan(), QStringLiteral("Mengirim surat jalan ") + kode + QStringLiteral(" ke printer…"));
        QTRY_VERIFY2_WITH_TIMEOUT(!s()->mencetak(), qPrintable(pesan()), 20000);
        QVERIFY2(!pesanGalat(), qPrintable(pesan()));
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 5000);
        QVERIFY(antrean->tungguSelesai(1));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(antrean->sambungan(), 1);
    }

    // Without a printer the system print dialog opens; closed with Esc, the
    // page says "Cetak dibatalkan." as a plain message.
    void cetakDibatalkan()
    {
        buka();
        klik(QStringLiteral("tombolCetakSuratJalan"));
        QTRY_VERIFY(dialogCetak());
        QTimer::singleShot(0, qApp, [] {
            if (QPrintDialog* d = dialogCetak())
                QTest::keyClick(d, Qt::Key_Escape);
        });
        QTRY_COMPARE(pesan(), QStringLiteral("Cetak dibatalkan."));
        QVERIFY(!pesanGalat());
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 5000);
        QVERIFY(!s()->mencetak());
    }

    // Rows are 26 high; a branch name too long for its cell is cut and its
    // whole text is the cell's tooltip.
    void barisPanjang()
    {
        const QString panjang = QStringLiteral("Cabang Bengkel Maju Jaya Cibinong Raya Kilometer Empat Puluh Dua");
        Json daftar = Json::parse(R"({"rows": [{"id": 4, "code": "TS-2412-0004", "to_branch": "Cabang B",
            "status": "sent", "direction": "keluar", "item_count": 3, "created_at": "2026-03-09T08:00:00"}],
            "kpi": {"total": 1}})");
        daftar["rows"][0]["from_branch"] = panjang.toStdString();
        server->skrip("GET", "/stock-transfers", Balasan::data(daftar));
        buka();
        auto* v = page()->daftar()->tampilan();
        const QRect r = v->visualRect(v->model()->index(0, 0));
        QCOMPARE(r.height(), 26);
        // The "DARI" cell: after the code, direction and date columns.
        const QPoint titik(r.left() + 10 + 104 + 8 + 62 + 8 + 70 + 8 + 10, r.center().y());
        QHelpEvent tanya(QEvent::ToolTip, titik, v->viewport()->mapToGlobal(titik));
        QApplication::sendEvent(v->viewport(), &tanya);
        QTRY_COMPARE(QToolTip::text(), panjang);
        QToolTip::hideText();
    }

    // Without "transfer-stok.create" an employee sees no new-transfer button
    // and F4 says why.
    void tanpaIzin()
    {
        buka(uji::pengguna(QStringLiteral("Gudang"), {QStringLiteral("transfer-stok.read")}));
        QVERIFY(!w(QStringLiteral("tombolTransferBaru")));
        tekan(Qt::Key_F4);
        QCOMPARE(pesan(), TransferStokPageState::teksTanpaIzin);
        QVERIFY(pesanGalat());
        QVERIFY(!s()->form());
    }
};

UJI_MAIN_CUPS(TstTransferStokPage, QApplication)
#include "tst_transfer_stok_page.moc"
