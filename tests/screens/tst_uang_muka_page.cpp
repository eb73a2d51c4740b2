// The customer-deposits page as staff meet it, inside the shell against the
// sample service, driven by real keys and clicks: the first load, the tabs
// and the search, what a user the service allows nothing sees, the receipt
// form (missing fields, the payer kinds, the QRIS charge, a double Enter,
// the arrows inside it) and the refund with its reason.
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "screens/uang_muka/daftar_uang_muka.h"
#include "screens/uang_muka/uang_muka_page.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "services/kasir_api.h"
#include "ui_state/kilasan.h"
#include "ui_state/model_daftar.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"

#include "klik_uji.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using fake::Balasan;

namespace {

// Bank accounts whose second one charges 0,7 % for QRIS from Rp 100.000.
Json refBayar()
{
    return Json{{"banks",
                 Json::array({Json{{"id", 1}, {"bank", "BCA"}, {"account_no", "1234567890"}},
                              Json{{"id", 2},
                                   {"bank", "Mandiri"},
                                   {"account_no", "1370012345678"},
                                   {"qris_mdr_percent", 0.7},
                                   {"qris_mdr_min_amount", 100000}}})},
                {"edc", Json::array()}};
}

} // namespace

class TstUangMukaPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    UangMukaPage* page() { return static_cast<UangMukaPage*>(shell->halaman(Menu::uangMuka)); }
    UangMukaPageState* s() { return page()->state(); }

    void buka()
    {
        shell = uji::tampilkan(
            std::make_unique<Shell>(uji::pemilik(), Menu::uangMuka, nullptr,
                                    [](Menu m, FokusHalaman* f) { return daftar_halaman::buat(m, f); }),
            {1366, 768});
        QVERIFY(shell);
        QTRY_VERIFY(!s()->daftar()->memuat());
    }
    QList<fake::Permintaan> kiriman(const QByteArray& method, const QByteArray& awal = "/deposits")
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == method && p.jalur.startsWith(awal))
                out.append(p);
        return out;
    }
    QList<QByteArray> kueriDaftar()
    {
        QList<QByteArray> out;
        for (const fake::Permintaan& p : kiriman("GET"))
            if (p.jalur == "/deposits")
                out.append(p.kueri);
        return out;
    }
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    void tekan(int k, Qt::KeyboardModifiers m = {})
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page(), Qt::Key(k), m);
    }
    void ketik(const QString& t) { QTest::keyClicks(QApplication::focusWidget(), t); }
    // Puts the focus into a named field.
    void kePada(const QString& nama)
    {
        auto* isian = qobject_cast<KotakIsian*>(w(nama));
        QVERIFY2(isian, qPrintable(nama));
        QTest::mouseClick(isian->editor(), Qt::LeftButton, {}, QPoint(4, isian->editor()->height() / 2));
        QTRY_VERIFY(isian->editor()->hasFocus());
    }
    QString teks(const QString& nama)
    {
        QWidget* x = w(nama);
        if (auto* t = qobject_cast<Teks*>(x))
            return t->teks();
        if (auto* p = qobject_cast<Paragraf*>(x))
            return p->teks();
        if (auto* k = qobject_cast<KotakIsian*>(x))
            return k->teks();
        return QString();
    }
    QString pesan()
    {
        const QString p = s()->kilasan()->pesan();
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    // Picks the first work order the picker finds for the text, by keys.
    void pilihWo(const QString& cari)
    {
        QTRY_VERIFY(w(QStringLiteral("kotakPilihWo")) && w(QStringLiteral("kotakPilihWo"))->hasFocus());
        tekan(Qt::Key_Space);
        QTRY_VERIFY(w(QStringLiteral("kotak-cari")));
        ketik(cari);
        QTRY_VERIFY(w(QStringLiteral("hasil-0")) && !w(QStringLiteral("hasil-1")));
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Return);
        QTRY_VERIFY(!w(QStringLiteral("kotak-cari")) && s()->form()->wo);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        shell.reset();
        selesai();
    }

    // The first showing asks for the held deposits and the bank accounts and
    // selects the first row; "Semua" leaves the state out; a typed search
    // goes out once, 300 ms after the last key.
    void muatTabDanCari()
    {
        buka();
        QCOMPARE(kueriDaftar(), QList<QByteArray>{"status=active&page=1&page_size=25"});
        QTRY_COMPARE(kiriman("GET", "/payment-refs").size(), 1);
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(page()->daftar()->model()->baris(0).id));
        QCOMPARE(teks(QStringLiteral("kodeDp")), page()->daftar()->model()->baris(0).kode);
        QCOMPARE(s()->ringkasan().jumlahDipegang, page()->daftar()->model()->rowCount());
        QVERIFY(w(QStringLiteral("tombolTerimaDp")) && w(QStringLiteral("petunjukTerimaDp")));
        QVERIFY(w(QStringLiteral("tombolKembalikanDp")));

        klik(QStringLiteral("tab:Semua"));
        QTRY_COMPARE(kueriDaftar().size(), 2);
        QCOMPARE(kueriDaftar().last(), QByteArray("page=1&page_size=25"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(page()->daftar()->model()->rowCount(), 9);
        QCOMPARE(teks(QStringLiteral("jumlahUangMuka")), QStringLiteral("9 uang muka"));

        // A used and a refunded deposit have no refund button.
        for (const char* tab : {"tab:Terpakai", "tab:Dikembalikan"}) {
            klik(QLatin1String(tab));
            QTRY_VERIFY(!s()->daftar()->memuat() && s()->kini());
            QVERIFY2(!w(QStringLiteral("tombolKembalikanDp")), tab);
        }
        QVERIFY(teks(QStringLiteral("teksAlasanDp")).startsWith(QStringLiteral("Dikembalikan: ")));

        tekan(Qt::Key_F2);
        const qsizetype sebelum = kueriDaftar().size();
        ketik(QStringLiteral("WO-7"));
        QTest::qWait(200);
        QCOMPARE(kueriDaftar().size(), sebelum);
        QTRY_COMPARE(kueriDaftar().size(), sebelum + 1);
        QCOMPARE(kueriDaftar().last(), QByteArray("status=refunded&q=WO-7&page=1&page_size=25"));
        QTest::qWait(400);
        QCOMPARE(kueriDaftar().size(), sebelum + 1);
    }

    // "can" {"create": 1} allows nothing: no button, no F4 hint, no refund;
    // F4 says why.
    void tanpaIzin()
    {
        server->skrip(
            "GET", "/deposits",
            Balasan::data(Json{{"rows", Json::array({Json{{"id", 1}, {"code", "DP-1"}, {"amount", 5000}}})},
                               {"total", 1},
                               {"can", {{"create", 1}}}}));
        buka();
        QVERIFY(s()->kini());
        QVERIFY(!w(QStringLiteral("tombolTerimaDp")));
        QVERIFY(!w(QStringLiteral("petunjukTerimaDp")));
        QVERIFY(!w(QStringLiteral("tombolKembalikanDp")));
        tekan(Qt::Key_F4);
        QCOMPARE(pesan(), QStringLiteral("Akun ini tidak punya izin menerima uang muka."));
        QVERIFY(Kilasan::adalahGalat(s()->kilasan()->pesan()));
        QVERIFY(!s()->form());
    }

    // Who may receive comes with the list: while none has loaded, F4 says
    // it must load first (not that the account may not). A tab loads it
    // again, and then F4 opens the form.
    void f4SebelumDaftarTermuat()
    {
        server->skrip(
            "GET", "/deposits",
            Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Server sedang sibuk.")));
        buka();
        QVERIFY(s()->daftar()->galat());
        tekan(Qt::Key_F4);
        QCOMPARE(pesan(), UangMukaPageState::teksBelumTermuat);
        QVERIFY(Kilasan::adalahGalat(s()->kilasan()->pesan()));
        QVERIFY(!s()->form());

        klik(QStringLiteral("tab:Dipegang"));
        QTRY_VERIFY(!s()->daftar()->memuat() && !s()->daftar()->galat() && s()->kini());
        QTRY_VERIFY(w(QStringLiteral("tombolTerimaDp")));
        tekan(Qt::Key_F4);
        QTRY_VERIFY(s()->form());
    }

    // A fresh form saved at once lists what is missing and sends nothing; a
    // work order chosen, then a walk-in payer's name: only the name goes. A
    // double Enter saves once; the new deposit shows selected on "Dipegang".
    void formPenitip()
    {
        buka();
        klik(QStringLiteral("tab:Semua"));
        QTRY_VERIFY(!s()->daftar()->memuat() && !s()->status());
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("panelFormDp")));
        QCOMPARE(s()->daftar()->idTerpilih(), std::nullopt);
        tekan(Qt::Key_Return);
        QTRY_COMPARE(teks(QStringLiteral("teksKurangDp")), QStringLiteral("Lengkapi: Work order, Jumlah"));
        QVERIFY(kiriman("POST").isEmpty());

        pilihWo(QStringLiteral("0032"));
        QCOMPARE(s()->form()->wo->kode, QStringLiteral("WO-2412-0032"));
        QCOMPARE(teks(QStringLiteral("teksKurangDp")), QStringLiteral("Lengkapi: Jumlah"));
        // To "Penitip (belum terdaftar)" by keys.
        tekan(Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(w(QStringLiteral("bingkaiUntuk"))->hasFocus());
        tekan(Qt::Key_Right);
        tekan(Qt::Key_Right);
        QTRY_VERIFY(w(QStringLiteral("isianPenitip")));
        QCOMPARE(teks(QStringLiteral("teksKurangDp")), QStringLiteral("Lengkapi: Nama penitip, Jumlah"));
        kePada(QStringLiteral("isianPenitip"));
        ketik(QStringLiteral("Bu Wulan"));
        tekan(Qt::Key_Tab);
        ketik(QStringLiteral("75000"));
        QCOMPARE(teks(QStringLiteral("isian-jumlah")), QStringLiteral("75.000"));
        tekan(Qt::Key_Return);
        tekan(Qt::Key_Return);
        QTRY_VERIFY(!s()->form());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].json(),
                 (Json{{"amount", 75000}, {"method", "cash"}, {"payer_name", "Bu Wulan"}}));
        QTRY_VERIFY(pesan().endsWith(QStringLiteral(" diterima · Rp 75.000")));
        QCOMPARE(s()->status(), std::optional<StatusDp>(StatusDp::dipegang));
        QTRY_VERIFY(s()->kini() && s()->kini()->atasNama == QStringLiteral("Bu Wulan"));
        QCOMPARE(pesan(),
                 QStringLiteral("Uang muka ") + s()->kini()->kode + QStringLiteral(" diterima · Rp 75.000"));
        QCOMPARE(kueriDaftar().last(), QByteArray("status=active&page=1&page_size=25"));
    }

    // QRIS to an account of 0,7 % from Rp 100.000: the account's charge
    // shows and nothing is sent for it; a typed 1,5 is sent; 12 is refused.
    // The deposit for work order 7 goes out as the service expects.
    void qrisUntukWo()
    {
        server->skrip("GET", "/payment-refs", Balasan::data(refBayar()));
        buka();
        server->skrip("GET", "/work-orders",
                      Balasan::data(Json{{"rows",
                                          Json::array({Json{{"id", 7},
                                                            {"code", "WO-7"},
                                                            {"plate", "B 7 AB"},
                                                            {"vehicle", "Honda Beat"},
                                                            {"customer", "Sari"},
                                                            {"stage", "work"}}})},
                                         {"total", 1}}),
                      10);
        tekan(Qt::Key_F4);
        pilihWo(QStringLiteral("WO-7"));
        QCOMPARE(s()->form()->wo->id, 7);
        tekan(Qt::Key_Tab);
        ketik(QStringLiteral("200000"));
        // Arrow Down in "Jumlah" keeps the form and its amount.
        tekan(Qt::Key_Down);
        tekan(Qt::Key_Up);
        QVERIFY(s()->form());
        QCOMPARE(s()->form()->jumlah, 200000);
        QVERIFY(w(QStringLiteral("isian-jumlah"))->isAncestorOf(QApplication::focusWidget()));
        tekan(Qt::Key_Tab);
        QTRY_VERIFY(w(QStringLiteral("bingkaiMetode"))->hasFocus());
        tekan(Qt::Key_Right);
        tekan(Qt::Key_Right);
        QCOMPARE(s()->form()->metode, QStringLiteral("qris"));
        tekan(Qt::Key_Tab);
        QTRY_VERIFY(w(QStringLiteral("bingkaiRekening"))->hasFocus());
        tekan(Qt::Key_Right);
        tekan(Qt::Key_Right);
        QCOMPARE(s()->form()->rekening->id, 2);
        QTRY_COMPARE(teks(QStringLiteral("isianPersenQris")), QStringLiteral("0,7"));
        QCOMPARE(teks(QStringLiteral("teksPotonganQris")),
                 QStringLiteral("Potongan Rp 1.400 (dicatat sebagai biaya) · yang benar-benar masuk rekening "
                                "Rp 198.600. Nominal uang muka tetap Rp 200.000."));
        QVERIFY(!s()->form()->permintaan().keJson().contains("mdr_percent"));
        // The review picture of the filled form.
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QTest::qWait(100);
        QVERIFY(shell->grab().toImage().save(folder.filePath(QStringLiteral("tangkapan/uang_muka_form_qris.png"))));

        tekan(Qt::Key_Tab);
        tekan(Qt::Key_A, Qt::ControlModifier);
        ketik(QStringLiteral("1,5"));
        QTRY_VERIFY(
            teks(QStringLiteral("teksPotonganQris")).startsWith(QStringLiteral("Potongan Rp 3.000 ")));
        QCOMPARE(s()->form()->permintaan().keJson()["mdr_percent"], Json(1.5));
        tekan(Qt::Key_A, Qt::ControlModifier);
        ketik(QStringLiteral("12"));
        tekan(Qt::Key_Return);
        QTRY_COMPARE(teks(QStringLiteral("teksKurangDp")), QStringLiteral("Lengkapi: Potongan 0–10%"));
        QVERIFY(kiriman("POST").isEmpty());
        // Emptied, the field follows the account again.
        tekan(Qt::Key_A, Qt::ControlModifier);
        tekan(Qt::Key_Backspace);
        QTRY_VERIFY(
            teks(QStringLiteral("teksPotonganQris")).startsWith(QStringLiteral("Potongan Rp 1.400 ")));

        server->skrip("POST", "/deposits",
                      Balasan::data(Json{{"id", 77},
                                         {"code", "DP-2412-077"},
                                         {"amount", 200000},
                                         {"method", "qris"},
                                         {"status", "active"},
                                         {"wo_code", "WO-7"}}));
        tekan(Qt::Key_Return);
        QTRY_VERIFY(!s()->form());
        QCOMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].json(),
                 (Json{{"amount", 200000}, {"method", "qris"}, {"bank_account_id", 2}, {"wo_id", 7}}));
        QCOMPARE(pesan(), QStringLiteral("Uang muka DP-2412-077 diterima · Rp 200.000"));
    }

    // A cash deposit taken here for a customer is what the cashier offers
    // for her next sale.
    void tunaiUntukKasir()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("kotakPilihWo")));
        tekan(Qt::Key_Tab, Qt::ShiftModifier);
        tekan(Qt::Key_Right);
        QTRY_VERIFY(w(QStringLiteral("kotakPilihPelanggan")));
        klik(QStringLiteral("kotakPilihPelanggan"));
        QTRY_VERIFY(w(QStringLiteral("kotak-cari")));
        ketik(QStringLiteral("Siti"));
        QTRY_VERIFY(w(QStringLiteral("hasil-0")) && !w(QStringLiteral("hasil-1")));
        klik(QStringLiteral("hasil-0"));
        QTRY_VERIFY(s()->form()->pelanggan);
        kePada(QStringLiteral("isian-jumlah"));
        ketik(QStringLiteral("1.250.000"));
        QCOMPARE(s()->form()->jumlah, 1250000);
        klik(QStringLiteral("tombolSimpanDp"));
        QTRY_VERIFY(!s()->form() && s()->kini() && s()->kini()->jumlah == 1250000);
        QCOMPARE(kiriman("POST")[0].json(),
                 (Json{{"amount", 1250000}, {"method", "cash"}, {"customer_id", 2}}));
        QList<qint64> ditawarkan;
        for (const UangMuka& u : uji::tunggu(kasir_api::muatUangMuka(2, std::nullopt)))
            ditawarkan << u.id;
        QVERIFY(ditawarkan.contains(s()->kini()->id));
    }

    // The refund asks for a reason (with the QRIS line when a charge was
    // booked), sends it once for a double Enter and reloads; a refusal keeps
    // the deposit held.
    void kembalikan()
    {
        buka();
        QCOMPARE(s()->kini()->kode, QStringLiteral("DP-2412-004"));
        // A double click opens the question, and its second press on the
        // barrier does not close it again.
        uji::klikGanda(w(QStringLiteral("tombolKembalikanDp")), [] {});
        QTest::qWait(100);
        QVERIFY(w(QStringLiteral("alasan-isian")));
        QStringList tampil;
        for (Teks* t : shell->findChildren<Teks*>())
            if (t->isVisible())
                tampil << t->teks();
        for (Paragraf* p : shell->findChildren<Paragraf*>())
            if (p->isVisible())
                tampil << p->teks();
        QVERIFY(tampil.contains(QStringLiteral("Kembalikan uang muka DP-2412-004?")));
        QVERIFY(tampil.contains(
            QStringLiteral("Rp 200.000 akan dikembalikan ke Pak Harun (Arunika putih) dan keluar "
                           "dari akun asal.\nPotongan QRIS Rp 1.400 ikut dibalik otomatis (bank "
                           "mengembalikannya).")));
        tekan(Qt::Key_Return);
        QTRY_VERIFY(w(QStringLiteral("alasan-galat")));
        QVERIFY(kiriman("POST").isEmpty());
        ketik(QStringLiteral(" batal servis "));
        // While the refund runs, its button takes no press and no question opens.
        server->gangguan("/deposits/{id}/refund", fake::Gangguan::tunda(400));
        tekan(Qt::Key_Return);
        tekan(Qt::Key_Return);
        QTRY_VERIFY(s()->sibuk() && !w(QStringLiteral("alasan-isian")));
        klik(QStringLiteral("tombolKembalikanDp"));
        QTest::qWait(100);
        QVERIFY(!w(QStringLiteral("alasan-isian")));
        QTRY_COMPARE(pesan(), QStringLiteral("DP-2412-004 dikembalikan · Rp 200.000"));
        server->bersihkanGangguan();
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(kiriman("POST").size(), 1);
        QCOMPARE(kiriman("POST")[0].jalur, QByteArray("/deposits/4/refund"));
        QCOMPARE(kiriman("POST")[0].json(), (Json{{"reason", "batal servis"}}));
        // It left "Dipegang": the first row of the reload is selected.
        QTRY_VERIFY(s()->kini() && s()->kini()->kode != QStringLiteral("DP-2412-004"));
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(page()->daftar()->model()->baris(0).id));
        QVERIFY(!w(QStringLiteral("alasan-isian")));

        server->skrip("POST", "/deposits/5/refund",
                      Balasan::galat(422, QStringLiteral("x"), QStringLiteral("Uang muka sudah dipakai.")));
        QCOMPARE(s()->kini()->id, 5);
        klik(QStringLiteral("tombolKembalikanDp"));
        QTRY_VERIFY(w(QStringLiteral("alasan-isian")));
        ketik(QStringLiteral("salah catat"));
        tekan(Qt::Key_Return);
        QTRY_COMPARE(pesan(), QStringLiteral("Uang muka sudah dipakai."));
        QVERIFY(Kilasan::adalahGalat(s()->kilasan()->pesan()));
        QCOMPARE(s()->kilasan()->pewaktu()->interval(), 6000);
        QCOMPARE(s()->kini()->status, StatusDp::dipegang);
        QVERIFY(w(QStringLiteral("tombolKembalikanDp")));
    }

    // Arrows reach the list from the search field and the page, not from the
    // form: there they close it and select the first row.
    void panahDanForm()
    {
        buka();
        tekan(Qt::Key_F4);
        QTRY_VERIFY(w(QStringLiteral("panelFormDp")));
        kePada(QStringLiteral("isian-jumlah"));
        ketik(QStringLiteral("50000"));
        tekan(Qt::Key_Down);
        QVERIFY(s()->form());
        QCOMPARE(s()->daftar()->idTerpilih(), std::nullopt);
        tekan(Qt::Key_F2);
        tekan(Qt::Key_Down);
        QVERIFY(!s()->form());
        QCOMPARE(s()->daftar()->idTerpilih(), std::optional<qint64>(page()->daftar()->model()->baris(0).id));
        const int n = page()->daftar()->model()->rowCount();
        for (int i = 0; i < n + 2; ++i)
            tekan(Qt::Key_Down);
        QCOMPARE(s()->daftar()->idTerpilih(),
                 std::optional<qint64>(page()->daftar()->model()->baris(n - 1).id));
    }
};

QTEST_MAIN(TstUangMukaPage)
#include "tst_uang_muka_page.moc"
