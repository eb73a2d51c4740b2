// The return dialog worked with keys and clicks against the sample service:
// the settlement of a credit note (receivable first, then a refund through
// a chosen account), a lost connection that keeps the inputs, a lost answer
// whose line stays past the question before a resend, the
// replacement search (an older answer never replaces a newer one, at most
// five parts in stock, priced for the workshop's vehicles) and an extra
// payment for replacements worth more.
#include "screens/riwayat/dialog_retur.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "widgets/chip.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/stepper.h"
#include "widgets/tombol.h"

#include "../widgets/jendela_uji.h"
#include "dialog_uji.h"
#include "klik_uji.h"
#include "layanan_sampel.h"
#include "sampel_riwayat.h"
#include "uji.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using fake::Balasan;
using namespace uji::tampak;

namespace {

// A note of one part (60 000) and one service (40 000), no discounts or VAT,
// with `sisa` still owed.
Json notaJson(qint64 sisa)
{
    Json n =
        Json::parse(R"({"id":501,"code":"INV-2603-0501","created_at":"2026-03-10T03:00:00Z","status":"paid",
        "cashier":"Rina","customer":"Budi Santoso","items":[
          {"id":50101,"type":"part","name":"Kampas Rem Depan","price":60000,"qty":2},
          {"id":50102,"type":"jasa","name":"Servis Rem","price":40000,"qty":1}],
        "subtotal_jasa":40000,"subtotal_part":120000,"total":160000,
        "payments":[{"method":"cash","amount":100000},{"method":"tempo","amount":60000}]})");
    n["receivable_outstanding"] = sisa;
    return n;
}

Json part(qint64 id, const char* nama, qint64 stok, qint64 dipesan)
{
    return {{"id", id},        {"type", "part"}, {"name", nama},
            {"price", 100000}, {"stock", stok},  {"reserved", dipesan}};
}

QString teks(const QString& nama)
{
    auto* t = cari<Teks>(nama);
    return t ? t->teks() : QStringLiteral("(tidak tampak)");
}

void langkah(QWidget* stepper, bool tambah)
{
    QVERIFY2(uji::klikStepper(stepper, tambah), "stepper tidak ada");
}

bool bisaProses()
{
    auto* t = cari<Tbl>(QStringLiteral("retur-proses"));
    return t && !t->param().mati && bool(t->param().saatTekan);
}

} // namespace

class TstDialogRetur : public QObject, uji::LayananSampel {
    Q_OBJECT

    uji::Jendela _jendela;
    std::optional<QCoro::Task<std::optional<QString>>> _tugas;
    std::optional<std::optional<QString>> _hasil;

    void buka(qint64 sisa, QList<AkunBank> bank = {})
    {
        auto& r = sampel->bagian<fake::DataRiwayat>();
        r.nota.append(notaJson(sisa));
        const NotaRiwayat n = NotaRiwayat::dariJson(notaJson(sisa));
        _hasil.reset();
        QCoro::connect(
            dialog_retur::tampilkan(_jendela.get(), n, 1, std::move(bank), std::chrono::milliseconds(10)),
            _jendela.get(), [this](std::optional<QString> h) { _hasil = std::move(h); });
        QTRY_VERIFY(cari(QStringLiteral("dialogRetur")));
    }
    QList<fake::Permintaan> kirimanRetur()
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur.endsWith("/returns"))
                out.append(p);
        return out;
    }
    void pilihAkunPertama()
    {
        auto* pilih = cari<PilihDasar>(QStringLiteral("retur-akun"));
        QVERIFY(pilih);
        QTest::mouseClick(pilih, Qt::LeftButton);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* opsi = QApplication::activePopupWidget()->findChild<QListWidget*>();
        QTest::keyClick(opsi, Qt::Key_Home);
        QTest::keyClick(opsi, Qt::Key_Return);
        QTRY_COMPARE(pilih->teksTampil(), QStringLiteral("Tunai (kas laci)"));
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        mulaiMasuk(1);
        QVERIFY(_jendela.buka({1366, 768}));
    }
    void cleanup()
    {
        _jendela.tutup();
        // A dialog left open gets its no-answer on the event loop, which
        // ends its coroutine (after the last test no loop runs again).
        QCoreApplication::processEvents();
        selesai();
    }

    // One brake pad back (60 000): 20 000 owed is cleared first and 40 000
    // refunded through the chosen account; with 100 000 owed it all goes to
    // the receivable, no account is asked and none is sent.
    void penyelesaian_data()
    {
        QTest::addColumn<qint64>("sisa");
        QTest::addColumn<QString>("kredit");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("kas");
        QTest::addColumn<QByteArray>("badan");
        QTest::newRow("sebagian refund")
            << qint64(20000) << "−Rp 20.000"
            << "Dikembalikan ke pelanggan"
            << "Rp 40.000"
            << QByteArray(
                   R"({"reason":"Barang cacat","returned_items":[{"sale_item_id":50101,"qty":1}],"account_id":1})");
        QTest::newRow("piutang menyerap")
            << qint64(100000) << "−Rp 60.000"
            << "Tidak ada uang dikembalikan"
            << "Rp 0"
            << QByteArray(R"({"reason":"Barang cacat","returned_items":[{"sale_item_id":50101,"qty":1}]})");
    }
    void penyelesaian()
    {
        QFETCH(qint64, sisa);
        buka(sisa);
        QVERIFY(
            tampil(QStringLiteral("Transaksi asal tetap tercatat; retur lebih dulu mengurangi piutang.")));
        QCOMPARE(teks(QStringLiteral("retur-pesan")), QStringLiteral("Atur jumlah pada item yang diretur."));
        QVERIFY(!bisaProses());
        langkah(cari(QStringLiteral("retur-qty-0")), true);
        QCOMPARE(teks(QStringLiteral("retur-baris-0")), QStringLiteral("60.000"));
        QCOMPARE(teks(QStringLiteral("retur-nilai-dikembalikan")), QStringLiteral("Rp 60.000"));
        QCOMPARE(teks(QStringLiteral("retur-label-1")), QStringLiteral("Mengurangi piutang nota"));
        QTEST(teks(QStringLiteral("retur-nilai-1")), "kredit");
        QTEST(teks(QStringLiteral("retur-label-2")), "label2");
        QTEST(teks(QStringLiteral("retur-nilai-2")), "kas");
        QCOMPARE(teks(QStringLiteral("retur-pesan")), QString());

        klik(cari(QStringLiteral("retur-chip:Barang cacat")));
        QCOMPARE(cari<Isian>(QStringLiteral("retur-alasan"))->teks(), QStringLiteral("Barang cacat"));
        const bool refund = sisa < 60000;
        QCOMPARE(cari(QStringLiteral("retur-akun")) != nullptr, refund);
        if (refund) {
            QCOMPARE(teks(QStringLiteral("retur-judul-akun")), QStringLiteral("REFUND DIBAYARKAN LEWAT"));
            QVERIFY(!bisaProses());
            pilihAkunPertama();
        }
        QVERIFY(bisaProses());
        server->bersihkanLog();
        // A double click sends one return.
        uji::klikGanda(cari(QStringLiteral("retur-proses")), [] {});
        QTRY_VERIFY(_hasil.has_value());
        QCOMPARE(*_hasil, std::optional<QString>(QStringLiteral("RT-0001")));
        QCOMPARE(kirimanRetur().size(), 1);
        QFETCH(QByteArray, badan);
        QCOMPARE(kirimanRetur().first().badan, badan);
    }

    // No answer: the footer says the return may not be recorded, and every
    // input stays for the next try, sent by Enter.
    void tanpaKoneksi()
    {
        buka(0);
        QVERIFY(tampil(QStringLiteral("Transaksi asal tetap lunas.")));
        langkah(cari(QStringLiteral("retur-qty-1")), true);
        QCOMPARE(teks(QStringLiteral("retur-baris-1")), QStringLiteral("4.000"));
        QCOMPARE(teks(QStringLiteral("retur-label-1")), QStringLiteral("Refund ke pelanggan"));
        QCOMPARE(teks(QStringLiteral("retur-nilai-1")), QStringLiteral("Rp 4.000"));
        klik(cari(QStringLiteral("retur-alasan")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("  salah servis "));
        pilihAkunPertama();
        server->tolakSambungan(true);
        QTest::keyClick(cari<Isian>(QStringLiteral("retur-alasan"))->editor(), Qt::Key_Return);
        QTRY_COMPARE(
            teks(QStringLiteral("retur-pesan")),
            QStringLiteral("Tidak ada koneksi ke server. Coba lagi — retur mungkin belum tercatat."));
        QVERIFY(!_hasil);
        QCOMPARE(cari<StepperQtyKetik>(QStringLiteral("retur-qty-1"))->editor()->text(),
                 QStringLiteral("0,1"));
        QCOMPARE(cari<Isian>(QStringLiteral("retur-alasan"))->teks(), QStringLiteral("  salah servis "));
        QCOMPARE(cari<PilihDasar>(QStringLiteral("retur-akun"))->teksTampil(),
                 QStringLiteral("Tunai (kas laci)"));
        QVERIFY(bisaProses());
        QCOMPARE(kirimanRetur().size(), 0);
        server->tolakSambungan(false);
        server->bersihkanLog();
        QTest::keyClick(cari<Isian>(QStringLiteral("retur-alasan"))->editor(), Qt::Key_Return);
        QTRY_VERIFY(_hasil.has_value() && _hasil->has_value());
        QCOMPARE(
            kirimanRetur().first().badan,
            QByteArray(
                R"({"reason":"salah servis","returned_items":[{"sale_item_id":50102,"qty":0.1}],"account_id":1})"));
    }

    // The answer lost and the note not read again: the footer says the
    // return may already be recorded. Sent again, it asks first; while the
    // question shows and after "Kembali" the line stays, and nothing went.
    void garisSesudahPertanyaan()
    {
        buka(0);
        langkah(cari(QStringLiteral("retur-qty-1")), true);
        klik(cari(QStringLiteral("retur-alasan")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("salah servis"));
        pilihAkunPertama();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:/sales/501/returns", putus);
        QTest::keyClick(cari<Isian>(QStringLiteral("retur-alasan"))->editor(), Qt::Key_Return);
        const QString awal = QStringLiteral("Retur INV-2603-0501 (Servis Rem ×0,1) mungkin sudah tersimpan");
        QTRY_VERIFY2(teks(QStringLiteral("retur-pesan")).startsWith(awal),
                     qPrintable(teks(QStringLiteral("retur-pesan"))));
        QTRY_VERIFY(bisaProses());
        const QString garis = teks(QStringLiteral("retur-pesan"));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::keyClick(cari<Isian>(QStringLiteral("retur-alasan"))->editor(), Qt::Key_Return);
        QTRY_VERIFY(cari(QStringLiteral("pesan-konfirmasi")));
        QCOMPARE(teks(QStringLiteral("retur-pesan")), garis);
        klik(cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!cari(QStringLiteral("pesan-konfirmasi")));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(teks(QStringLiteral("retur-pesan")), garis);
        QCOMPARE(kirimanRetur().size(), 1);
        QVERIFY(!_hasil);
    }

    // Enter saves from the field that has the focus, whichever it is.
    void enterDariIsian_data()
    {
        QTest::addColumn<QString>("isian");
        QTest::newRow("jumlah") << "retur-qty-0";
        QTest::newRow("cari pengganti") << "retur-cari";
        QTest::newRow("alasan") << "retur-alasan";
        QTest::newRow("kotak dialog") << "";
    }
    void enterDariIsian()
    {
        QFETCH(QString, isian);
        buka(0);
        langkah(cari(QStringLiteral("retur-qty-0")), true);
        klik(cari(QStringLiteral("retur-chip:Salah beli")));
        pilihAkunPertama();
        QVERIFY(bisaProses());
        QWidget* tujuan = isian.isEmpty() ? cari(QStringLiteral("retur-judul-akun")) : cari(isian);
        QVERIFY(tujuan);
        if (auto* stepper = qobject_cast<StepperQtyKetik*>(tujuan))
            tujuan = stepper->editor();
        else if (auto* kotak = qobject_cast<KotakIsian*>(tujuan))
            tujuan = kotak->editor();
        QTest::mouseClick(tujuan, Qt::LeftButton);
        server->bersihkanLog();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(_hasil.has_value() && _hasil->has_value());
        QCOMPARE(kirimanRetur().size(), 1);
    }

    // "oli" then "ban", the "oli" answer coming last: only "ban" parts show,
    // at most five, none without free stock. The sample workshop asks for
    // motorcycle prices; a car workshop for car prices.
    void cariPengganti()
    {
        const auto jalur = [](const char* q, bool mobil) {
            kasir_api::OpsiKatalog o;
            o.q = QString::fromLatin1(q);
            o.jenis = QStringLiteral("part");
            o.mobil = mobil;
            return kasir_api::jalurKatalog(o).toUtf8();
        };
        Balasan oli = Balasan::data(Json::array({part(1, "Oli MPX2", 10, 0)}));
        oli.tundaMs = 400;
        server->skrip("GET", jalur("oli", false), oli);
        Json ban = Json::array();
        ban.push_back(part(10, "Ban IRC 80/90", 5, 5));
        for (int i = 0; i < 7; ++i)
            ban.push_back(part(11 + i, "Ban FDR", 3, i == 2 ? 4 : 0));
        server->skrip("GET", jalur("ban", false), Balasan::data(ban));

        buka(0);
        klik(cari(QStringLiteral("retur-cari")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("oli"));
        QTRY_COMPARE(hitung("GET", "/catalog"), 1);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ban"));
        QTRY_VERIFY(cari(QStringLiteral("retur-hasil-0")) && !cari(QStringLiteral("retur-hasil-5")));
        // The "oli" answer comes later and is dropped.
        QTest::qWait(600);
        QList<qint64> id;
        for (int i = 0; cari(QStringLiteral("retur-hasil-%1").arg(i)); ++i)
            id.append(i);
        QCOMPARE(id.size(), 5);
        QVERIFY(tampil(QStringLiteral("stok 3")));
        QVERIFY(!tampil(QStringLiteral("stok 0")) && !tampil(QStringLiteral("stok -1")));
        QVERIFY(!tampil(QStringLiteral("Oli MPX2")));
        for (const fake::Permintaan& p : server->log())
            if (p.jalur == "/catalog")
                QVERIFY2(p.kueri.contains("&type=part&kind=motor&"), p.kueri.constData());

        // Enter takes the highlighted part; twice makes one row of two.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(cari(QStringLiteral("retur-pengganti-0")));
        QCOMPARE(cari<KotakIsian>(QStringLiteral("retur-cari"))->teks(), QString());
        QVERIFY(!cari(QStringLiteral("retur-hasil-0")));
        QVERIFY(tampil(QStringLiteral("Ban FDR")));
        QCOMPARE(teks(QStringLiteral("retur-nilai-pengganti")), QStringLiteral("−Rp 100.000"));
        QCOMPARE(teks(QStringLiteral("retur-label-1")), QStringLiteral("Pelanggan bayar tambahan"));
        QCOMPARE(teks(QStringLiteral("retur-nilai-1")), QStringLiteral("Rp 100.000"));
        QCOMPARE(teks(QStringLiteral("retur-judul-akun")), QStringLiteral("TAMBAHAN BAYAR DITERIMA LEWAT"));
        // The minus at one removes the row.
        QWidget* baris = cari(QStringLiteral("retur-pengganti-0"));
        langkah(baris->findChild<StepperQty*>(), false);
        QTRY_VERIFY(!cari(QStringLiteral("retur-pengganti-0")));
        QCOMPARE(teks(QStringLiteral("retur-label-1")), QStringLiteral("Impas (tanpa uang berpindah)"));

        layanan::kategoriBengkelAktif().atur(QStringLiteral("mobil"));
        server->bersihkanLog();
        klik(cari(QStringLiteral("retur-cari")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ban"));
        QTRY_COMPARE(hitung("GET", "/catalog"), 1);
        QVERIFY(server->log().last().kueri.contains("&kind=mobil&"));
        layanan::kategoriBengkelAktif().atur(QStringLiteral("motor"));
    }
};

QTEST_MAIN(TstDialogRetur)
#include "tst_dialog_retur.moc"
