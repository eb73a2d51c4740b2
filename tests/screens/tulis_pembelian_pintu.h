#pragma once
// The ways back to purchasing and money writes after an answer was lost:
// each row drops one write, comes back another way (a new form, the list,
// another record) and saves, then asserts the one record the service holds
// or the question the save met. A question comes only where the lost write
// could be the same record (a second order to the supplier, a second
// deposit of the payer, the same transfer or expense again, a write on the
// order whose receipt was lost); a write of another kind or with other
// values goes at once. Every question met reads as one sentence: no key,
// no run of words said twice.
#include "tulis_pembelian.h"

#include "widgets/tombol.h"

#include <QSet>

namespace uji::tulis::beli {

// No run of four words said twice.
inline bool tanpaFrasaGanda(const QString& teks)
{
    const QStringList kata = teks.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QSet<QString> dilihat;
    for (qsizetype i = 0; i + 4 <= kata.size(); ++i) {
        const QString frasa = kata.mid(i, 4).join(QLatin1Char(' '));
        if (dilihat.contains(frasa))
            return false;
        dilihat.insert(frasa);
    }
    return true;
}

// A question names records as the screen does and says nothing twice.
inline void periksaTanya(const QString& teks)
{
    Fixture::tanpaKunciDalam(teks);
    QVERIFY2(tanpaKunci(teks), qPrintable(teks));
    QVERIFY2(tanpaFrasaGanda(teks), qPrintable(teks));
    // A code names itself: no "PO PO-2612-0006".
    QVERIFY2(!teks.contains(QStringLiteral("PO PO-")), qPrintable(teks));
}

namespace pintu {

inline void putusSekali(Fixture& f, const QByteArray& method, const QByteArray& jalur)
{
    fake::Gangguan putus = fake::Gangguan::terputus();
    putus.kali = 1;
    f.server->gangguan(method + ':' + jalur, putus);
}
// The answer comes after the client's deadline (the work is done).
inline void terlambatSekali(Fixture& f, const QByteArray& method, const QByteArray& jalur)
{
    fake::Gangguan tunda = fake::Gangguan::tunda(3600);
    tunda.kali = 1;
    f.server->gangguan(method + ':' + jalur, tunda);
}

// While the question is open the save button under it does not say it is
// saving.
inline std::function<void()> tanpaMenyimpan(Fixture& f, const QString& tombol)
{
    return [&f, tombol] {
        auto* t = qobject_cast<Tbl*>(f.w(tombol));
        QVERIFY2(t, qPrintable(tombol));
        QVERIFY2(!t->param().label.startsWith(QStringLiteral("Menyimpan")), qPrintable(t->param().label));
    };
}

// The question the save met: checked (with `selamaTerbuka` while it is
// open), answered (`ya`: the confirming button), its text given; empty
// when none came.
inline QString jawab(bool ya, const std::function<void()>& selamaTerbuka = {})
{
    Paragraf* tanya = nullptr;
    if (!QTest::qWaitFor([&tanya] { return (tanya = Fixture::pertanyaan()) != nullptr; }, 3000))
        return {};
    const QString teks = tanya->teks();
    periksaTanya(teks);
    if (selamaTerbuka)
        selamaTerbuka();
    uji::tampak::klik(
        uji::tampak::cari(ya ? QStringLiteral("tombol-konfirmasi") : QStringLiteral("tombol-kembali")));
    [] { QTRY_VERIFY(!Fixture::pertanyaan()); }();
    return teks;
}
// No question came after the save (the page is idle again).
inline void tanpaTanya()
{
    QVERIFY(uji::tungguMenganggur());
    QVERIFY2(!Fixture::pertanyaan(),
             qPrintable(Fixture::pertanyaan() ? Fixture::pertanyaan()->teks() : QString()));
}

// ---- Purchase orders ----

// The drafts to CV Sumber Jaya Motor the list shows, newest first.
inline QList<PoRuvo> drafSumber(Fixture& f)
{
    QList<PoRuvo> out;
    for (const PoRuvo& r : po(f)->daftar()->baris())
        if (r.status == QLatin1String("draft") && r.pemasok == QLatin1String("CV Sumber Jaya Motor"))
            out << r;
    return out;
}

// A new order's draft saved under a lost answer: the stored draft's code.
inline QString drafHilang(Fixture& f)
{
    bukaPo(f);
    const int awal = drafSumber(f).size();
    isiPoBaru(f);
    if (QTest::currentTestFailed())
        return {};
    const QString kiriman = kirimanFormPo(f);
    [&] { QVERIFY(uji::tungguMenganggur()); }();
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/purchase-orders");
    jeda();
    f.klik(QStringLiteral("tombolSimpanDraftPo"));
    [&] {
        QTRY_VERIFY2(kilas(po(f)->kilasan()).startsWith(kiriman + u' ' + mungkin),
                     qPrintable(kilas(po(f)->kilasan())));
        QTRY_COMPARE(drafSumber(f).size(), awal + 1);
        QVERIFY(uji::tungguMenganggur());
    }();
    f.server->bersihkanGangguan();
    QString kode;
    qint64 id = 0;
    for (const PoRuvo& r : drafSumber(f))
        if (r.id > id) {
            id = r.id;
            kode = r.kode;
        }
    return kode;
}
// "Batal" on the order form, then a new form for the same supplier and
// part, saved as a draft.
inline void poBaruLagi(Fixture& f)
{
    jeda();
    if (po(f)->form())
        f.klik(QStringLiteral("tombolBatalFormPo"));
    QTRY_VERIFY(!po(f)->form());
    isiPoBaru(f);
    if (QTest::currentTestFailed())
        return;
    jeda();
    f.klik(QStringLiteral("tombolSimpanDraftPo"));
}

// A new order to the supplier goes at once: the second one sent, its form
// closed as after the save.
inline void poBaruLangsung(Fixture& f)
{
    poBaruLagi(f);
    if (QTest::currentTestFailed())
        return;
    tanpaTanya();
    QTRY_COMPARE(f.hitung("POST", "/purchase-orders"), 2);
    QTRY_VERIFY(!po(f)->form());
}

// The lost draft, found stored, then a second order to the supplier: the
// question names the draft the list showed, declined. It asked once: the
// next order to the supplier goes at once.
inline void drafDitanyaSekali(Fixture& f)
{
    const QString kode = drafHilang(f);
    QVERIFY(!kode.isEmpty());
    poBaruLagi(f);
    if (QTest::currentTestFailed())
        return;
    const QString teks = jawab(false, tanpaMenyimpan(f, QStringLiteral("tombolSimpanDraftPo")));
    QVERIFY2(teks.contains(kode), qPrintable(teks));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/purchase-orders"), 1);
    poBaruLangsung(f);
}

// The lost draft found in the list, opened and sent to the supplier: no
// question, and that settles it; then a new order to the supplier goes at
// once. One more order stored.
inline void drafDikirimDariDaftar(Fixture& f)
{
    const QString kode = drafHilang(f);
    QVERIFY(!kode.isEmpty());
    // The form closed onto it.
    QTRY_VERIFY(!po(f)->form() && po(f)->detail() && po(f)->detail()->kode == kode);
    qint64 id = 0;
    for (const PoRuvo& r : po(f)->daftar()->baris())
        if (r.kode == kode)
            id = r.id;
    QVERIFY(id > 0);
    klikBarisDaftar(f, QStringLiteral("daftarPo"), id);
    QTRY_VERIFY(po(f)->detail() && po(f)->detail()->id == id && !po(f)->memuatDetail());
    QVERIFY(uji::tungguMenganggur());
    jeda();
    f.klik(QStringLiteral("tombolUbahDraft"));
    QTRY_VERIFY(po(f)->form() && f.w(QStringLiteral("tombolKirimPo")));
    jeda();
    f.klik(QStringLiteral("tombolKirimPo"));
    tanpaTanya();
    QTRY_COMPARE(f.hitung("PUT", jalurPo(id, "")), 1);
    QTRY_VERIFY(po(f)->detail() && po(f)->detail()->id == id &&
                po(f)->detail()->status == QLatin1String("pending"));
    QVERIFY(uji::tungguMenganggur());

    const int awal = drafSumber(f).size();
    poBaruLangsung(f);
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(drafSumber(f).size(), awal + 1);
}

// A receipt on the partial order lost, then a payment: on another order
// (picked by the page, not by the user) it goes at once; on the same order
// it asks, naming the receipt, and is declined.
inline void terimaLaluBayar(Fixture& f, bool poSama)
{
    Po p;
    bukaSebagian(f, p);
    if (QTest::currentTestFailed())
        return;
    f.klik(QStringLiteral("tombolTerimaBarang"));
    QTRY_VERIFY(f.w(QStringLiteral("blokTerimaPo")));
    f.ketik(QStringLiteral("qtyTerima:2"), QStringLiteral("5"));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/goods-receipts/receive");
    jeda();
    f.klik(QStringLiteral("tombolSimpanPenerimaan"));
    const QString terima = QStringLiteral("Penerimaan 5 unit dari ") + p.awal->kode;
    QTRY_VERIFY2(teks(f, QStringLiteral("galatAksiPo")).startsWith(terima + u' ' + mungkin),
                 qPrintable(teks(f, QStringLiteral("galatAksiPo"))));
    QTRY_VERIFY(barisPo(f, 2) && barisPo(f, 2)->diterima == 9);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();

    qint64 id = p.id;
    if (!poSama) {
        pilihPo(f, QStringLiteral("pending"));
        id = po(f)->detail()->id;
        QVERIFY(id != p.id);
    }
    QTRY_VERIFY(f.w(QStringLiteral("tombolBayarPo")));
    f.ketik(QStringLiteral("nominalBayarPo"), QStringLiteral("100000"));
    jeda();
    f.klik(QStringLiteral("tombolBayarPo"));
    if (poSama) {
        const QString tanya = jawab(false);
        QVERIFY2(tanya.startsWith(terima + u' ' + mungkin), qPrintable(tanya));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(f.hitung("POST", jalurPo(id, "/payments")), 0);
    } else {
        tanpaTanya();
        QTRY_COMPARE(f.hitung("POST", jalurPo(id, "/payments")), 1);
    }
    QCOMPARE(f.hitung("POST", "/goods-receipts/receive"), 1);
}

// Everything left received on "Sebagian" with the answer lost: the order
// left the tab completed and stays shown. A payment on it then asks,
// naming the order in its stored state (received), not as gone from the
// list; declined.
inline void terimaSelesaiLaluBayar(Fixture& f)
{
    bukaTabPo(f, 3, QStringLiteral("partial"));
    if (QTest::currentTestFailed())
        return;
    const DetailPo d = *po(f)->detail();
    f.klik(QStringLiteral("tombolTerimaBarang"));
    QTRY_VERIFY(f.w(QStringLiteral("blokTerimaPo")));
    f.klik(QStringLiteral("tautanTerimaSemuaSisa"));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/goods-receipts/receive");
    jeda();
    f.klik(QStringLiteral("tombolSimpanPenerimaan"));
    QTRY_VERIFY(teks(f, QStringLiteral("galatAksiPo")).contains(mungkin));
    QTRY_VERIFY(po(f)->detail() && po(f)->detail()->id == d.id &&
                po(f)->detail()->status == QLatin1String("received") && po(f)->daftar()->barisDari(d.id) < 0);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();

    QTRY_VERIFY(f.w(QStringLiteral("tombolBayarPo")) && po(f)->akun());
    f.ketik(QStringLiteral("nominalBayarPo"), QStringLiteral("100000"));
    jeda();
    f.klik(QStringLiteral("tombolBayarPo"));
    const QString tanya = jawab(false);
    QVERIFY2(tanya.contains(d.kode + QStringLiteral(" sekarang Selesai")), qPrintable(tanya));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/goods-receipts/receive"), 1);
    QCOMPARE(f.hitung("POST", jalurPo(d.id, "/payments")), 0);
}

// An order to the supplier with the same total stored before (an earlier
// one, or another user's), then a new one whose answer is lost before the
// service stored anything: the older order is never taken for it. The
// doors name the lost order as unknown, without the older one; the next
// order to the supplier asks without naming it either, declined.
inline void poLamaSamaTakDisebut(Fixture& f)
{
    bukaPo(f);
    const int awal = drafSumber(f).size();
    isiPoBaru(f);
    if (QTest::currentTestFailed())
        return;
    jeda();
    f.klik(QStringLiteral("tombolSimpanDraftPo"));
    QTRY_VERIFY(!po(f)->form());
    QTRY_COMPARE(drafSumber(f).size(), awal + 1);
    QVERIFY(uji::tungguMenganggur());
    // The older order: the newest draft to the supplier now.
    QString lama;
    qint64 idLama = 0;
    for (const PoRuvo& r : drafSumber(f))
        if (r.id > idLama) {
            idLama = r.id;
            lama = r.kode;
        }

    isiPoBaru(f);
    if (QTest::currentTestFailed())
        return;
    const QString kiriman = kirimanFormPo(f);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    f.server->skrip("POST", "/purchase-orders", fake::Balasan::terputus());
    jeda();
    f.klik(QStringLiteral("tombolSimpanDraftPo"));
    QTRY_VERIFY2(kilas(po(f)->kilasan()).startsWith(kiriman + u' ' + mungkin),
                 qPrintable(kilas(po(f)->kilasan())));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(drafSumber(f).size(), awal + 1);
    const auto pintu =
        tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar);
    QVERIFY(pintu && pintu->pesan.contains(kiriman));
    QVERIFY2(!pintu->pesan.contains(lama), qPrintable(pintu->pesan));

    poBaruLagi(f);
    if (QTest::currentTestFailed())
        return;
    const QString tanya = jawab(false);
    QVERIFY2(tanya.startsWith(kiriman + u' ' + mungkin + QStringLiteral(" saat ")) && !tanya.contains(lama),
             qPrintable(tanya));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/purchase-orders"), 1);
    QCOMPARE(drafSumber(f).size(), awal + 1);
}

// ---- Direct purchases ----

// A proof sent to the seller's draft with its answer lost: from the
// detail's "+ Lampirkan", or with the save of the draft's form. The reload
// shows it stored; the draft's posting then asks first, naming the proof,
// as any change of the draft after a lost write on it. Declined, nothing
// goes. The proof shown stored asks once: the draft's deletion then goes at
// once, and the draft is deleted once.
inline void buktiLaluDrafBertanya(Fixture& f, bool dariForm)
{
    bukaBelanja(f, berkasBukti(QStringLiteral("nota hilang.jpg")));
    pilihDrafWarung(f);
    if (QTest::currentTestFailed())
        return;
    const DetailBelanja d = *bl(f)->detail();
    const QByteArray unggah = jalurBelanja(d.id, "/attachments");
    const QByteArray hapus = jalurBelanja(d.id, "/delete-draft");
    const QString bukti = QStringLiteral("Bukti ovra-uji-nota hilang.jpg");
    if (dariForm) {
        jeda();
        f.klik(QStringLiteral("tombolUbahDraf"));
        QTRY_VERIFY(bl(f)->formTerbuka() && f.w(QStringLiteral("lampirkanBukti")));
        f.klik(QStringLiteral("lampirkanBukti"));
        QTRY_COMPARE(bl(f)->form()->form()->berkasTunda.size(), 1);
    }
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    putusSekali(f, "POST", unggah);
    if (dariForm) {
        f.tekan(Qt::ControlModifier | Qt::Key_S);
    } else {
        jeda();
        f.klik(QStringLiteral("tautanLampirkan"));
    }
    QTRY_VERIFY2(
        kilas(bl(f)->kilasan())
            .contains(dariForm ? QStringLiteral("1 bukti mungkin sudah terunggah") : bukti + u' ' + mungkin),
        qPrintable(kilas(bl(f)->kilasan())));
    QTRY_VERIFY(!bl(f)->formTerbuka() && bl(f)->detail() && bl(f)->detail()->id == d.id &&
                bl(f)->detail()->lampiran.size() == d.lampiran.size() + 1);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();

    jeda();
    f.klik(QStringLiteral("tombolPosting"));
    const QString tanya = jawab(false);
    QVERIFY2(tanya.startsWith(bukti + u' ' + mungkin), qPrintable(tanya));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", jalurBelanja(d.id, "/post")), 0);

    duaKlik(f, QStringLiteral("tombolHapusDraf"));
    tanpaTanya();
    QTRY_COMPARE(f.hitung("POST", hapus), 1);
    QTRY_VERIFY(bl(f)->daftar()->barisDari(d.id) < 0);
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", hapus), 1);
    QCOMPARE(f.hitung("POST", unggah), 1);
}

// A new purchase saved under a lost answer, found stored as BL-…: the form
// closes onto it, as after the save. The same purchase entered again asks,
// naming it, within the visit of the page (declined); after the user left
// the page and came back it goes at once.
inline void belanjaDitemukanLagi(Fixture& f, bool pindahHalaman)
{
    const QString toko = QStringLiteral("Toko Sama Lagi");
    const auto diToko = [&f, &toko] {
        QList<BelanjaRuvo> out;
        for (const BelanjaRuvo& r : bl(f)->daftar()->baris())
            if (r.toko == toko)
                out << r;
        return out;
    };
    bukaBelanja(f);
    isiBelanjaBaru(f, toko, false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/direct-purchases");
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    QTRY_VERIFY(kilas(bl(f)->kilasan()).contains(mungkin));
    QTRY_VERIFY(diToko().size() == 1 && !bl(f)->formTerbuka() && bl(f)->detail() &&
                bl(f)->detail()->id == diToko().first().id);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    const QString kode = diToko().first().kode;

    if (pindahHalaman) {
        f.shell->buka(Menu::pengeluaran);
        QTRY_VERIFY(f.shell->halaman(Menu::pengeluaran) && !keluar(f)->daftar()->memuat());
        f.shell->buka(Menu::pembelian);
        QTRY_VERIFY(bl(f)->detail() && !bl(f)->daftar()->memuat());
        QVERIFY(uji::tungguMenganggur());
    }
    jeda();
    isiBelanjaBaru(f, toko, false);
    if (QTest::currentTestFailed())
        return;
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    if (pindahHalaman) {
        tanpaTanya();
        QTRY_COMPARE(f.hitung("POST", "/direct-purchases"), 2);
        QTRY_VERIFY(!bl(f)->formTerbuka());
        return;
    }
    const QString tanya = jawab(false);
    QVERIFY2(tanya.contains(QStringLiteral(" sebagai ") + kode + u' '), qPrintable(tanya));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/direct-purchases"), 1);
    QCOMPARE(diToko().size(), 1);
}

// ---- Deposits ----

inline void bukaDp(Fixture& f)
{
    f.bukaShell(uji::pemilik(), Menu::uangMuka);
    QTRY_VERIFY(!dp(f)->daftar()->memuat());
}
// F4, a walk-in payer and the amount typed by keys (the save: Enter).
inline void isiDpPenitip(Fixture& f, const QString& nama, const QString& jumlah)
{
    if (dp(f)->form()) {
        jeda();
        f.klik(QStringLiteral("tombolBatalDp"));
        QTRY_VERIFY(!dp(f)->form());
    }
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(f.w(QStringLiteral("kotakPilihWo")) && f.w(QStringLiteral("kotakPilihWo"))->hasFocus());
    f.tekan(Qt::ShiftModifier | Qt::Key_Tab);
    QTRY_VERIFY(f.w(QStringLiteral("bingkaiUntuk"))->hasFocus());
    f.tekan(Qt::Key_Right);
    f.tekan(Qt::Key_Right);
    QTRY_VERIFY(f.w(QStringLiteral("isianPenitip")));
    f.ketik(QStringLiteral("isianPenitip"), nama);
    f.tekan(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), jumlah);
}
inline int dpDari(Fixture& f, const QString& nama)
{
    int n = 0;
    for (const DpRuvo& r : dp(f)->daftar()->baris())
        n += r.atasNama == nama;
    return n;
}

// A refund of a held deposit lost, then a new deposit: it goes at once.
inline void kembaliLaluDpBaru(Fixture& f)
{
    bukaDp(f);
    QTRY_VERIFY(dp(f)->kini());
    const DpRuvo d = *dp(f)->kini();
    QTRY_VERIFY(f.w(QStringLiteral("tombolKembalikanDp")));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    const QByteArray jalur = QByteArray("/deposits/") + QByteArray::number(d.id) + "/refund";
    putusSekali(f, "POST", jalur);
    jeda();
    f.klik(QStringLiteral("tombolKembalikanDp"));
    QTRY_VERIFY(f.w(QStringLiteral("alasan-isian")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("batal servis"));
    f.tekan(Qt::Key_Return);
    QTRY_VERIFY2(kilas(dp(f)->kilasan()).contains(mungkin), qPrintable(kilas(dp(f)->kilasan())));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();

    isiDpPenitip(f, QStringLiteral("Bu Wulan"), QStringLiteral("75000"));
    f.tekan(Qt::Key_Return);
    tanpaTanya();
    QTRY_COMPARE(f.hitung("POST", "/deposits"), 1);
    QTRY_COMPARE(dpDari(f, QStringLiteral("Bu Wulan")), 1);
    QCOMPARE(f.hitung("POST", jalur), 1);
}

// A new deposit of Bu Wulan lost, the form closed, then another deposit of
// hers: asked, naming the lost one, declined; one deposit.
inline void dpPenitipSama(Fixture& f)
{
    bukaDp(f);
    isiDpPenitip(f, QStringLiteral("Bu Wulan"), QStringLiteral("75000"));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/deposits");
    f.tekan(Qt::Key_Return);
    const QString lama = QStringLiteral("Uang muka Rp 75.000 untuk Bu Wulan");
    QTRY_VERIFY2(kilas(dp(f)->kilasan()).startsWith(lama + u' ' + mungkin),
                 qPrintable(kilas(dp(f)->kilasan())));
    QTRY_COMPARE(dpDari(f, QStringLiteral("Bu Wulan")), 1);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();

    QString kode;
    for (const DpRuvo& r : dp(f)->daftar()->baris())
        if (r.atasNama == QLatin1String("Bu Wulan"))
            kode = r.kode;

    isiDpPenitip(f, QStringLiteral("bu  wulan"), QStringLiteral("50000"));
    f.tekan(Qt::Key_Return);
    const QString tanya = jawab(false, tanpaMenyimpan(f, QStringLiteral("tombolSimpanDp")));
    // Named as the list showed it; the payer typed is named as it is sent
    // and kept, blanks folded.
    QVERIFY2(tanya.startsWith(lama + u' ' + mungkin + QStringLiteral(" sebagai ") + kode + u' '),
             qPrintable(tanya));
    QVERIFY2(tanya.contains(QStringLiteral("Uang muka Rp 50.000 untuk bu wulan ")), qPrintable(tanya));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/deposits"), 1);
    QCOMPARE(dpDari(f, QStringLiteral("Bu Wulan")), 1);
}

// A new deposit of Bu Wulan lost and found in the list, the form closed
// onto it; that deposit refunded from the list (no question: a write on
// the found record), which settles the lost one; then another deposit of
// hers goes at once.
inline void dpDitemukanLaluDikembalikan(Fixture& f)
{
    bukaDp(f);
    isiDpPenitip(f, QStringLiteral("Bu Wulan"), QStringLiteral("75000"));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/deposits");
    f.tekan(Qt::Key_Return);
    QTRY_VERIFY(kilas(dp(f)->kilasan()).contains(mungkin));
    QTRY_COMPARE(dpDari(f, QStringLiteral("Bu Wulan")), 1);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    QTRY_VERIFY(!dp(f)->form());
    qint64 id = 0;
    for (const DpRuvo& r : dp(f)->daftar()->baris())
        if (r.atasNama == QLatin1String("Bu Wulan"))
            id = r.id;
    klikBarisDaftar(f, QStringLiteral("daftarUangMuka"), id);
    QTRY_VERIFY(dp(f)->kini() && dp(f)->kini()->id == id && f.w(QStringLiteral("tombolKembalikanDp")));
    jeda();
    f.klik(QStringLiteral("tombolKembalikanDp"));
    QTRY_VERIFY(f.w(QStringLiteral("alasan-isian")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("salah catat"));
    f.tekan(Qt::Key_Return);
    tanpaTanya();
    QTRY_COMPARE(f.hitung("POST", QByteArray("/deposits/") + QByteArray::number(id) + "/refund"), 1);
    QVERIFY(uji::tungguMenganggur());

    isiDpPenitip(f, QStringLiteral("Bu Wulan"), QStringLiteral("50000"));
    f.tekan(Qt::Key_Return);
    tanpaTanya();
    QTRY_COMPARE(f.hitung("POST", "/deposits"), 2);
}

// A refund stored with its answer lost, and the reload after it failing:
// the deposit still shows held and the doors name the refund. Sent again
// past the question, the service refuses it (no longer held): the line
// says why, the held list no longer shows it, nothing stays unknown and
// logging out goes at once.
inline void kembaliDitolakSaatUlang(Fixture& f)
{
    bukaDp(f);
    QTRY_VERIFY(dp(f)->kini() && f.w(QStringLiteral("tombolKembalikanDp")));
    const DpRuvo d = *dp(f)->kini();
    const QString kiriman =
        QStringLiteral("Pengembalian ") + d.kode + QStringLiteral(" (") + format::rp(d.jumlah) + u')';
    const QByteArray jalur = QByteArray("/deposits/") + QByteArray::number(d.id) + "/refund";
    const auto kembalikan = [&f] {
        jeda();
        f.klik(QStringLiteral("tombolKembalikanDp"));
        QTRY_VERIFY(f.w(QStringLiteral("alasan-isian")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("batal servis"));
        f.tekan(Qt::Key_Return);
    };
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    putusSekali(f, "POST", jalur);
    f.server->skrip(
        "GET", "/deposits",
        fake::Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Gangguan server.")));
    kembalikan();
    QTRY_VERIFY2(kilas(dp(f)->kilasan()).startsWith(kiriman + u' ' + mungkin),
                 qPrintable(kilas(dp(f)->kilasan())));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    QVERIFY(dp(f)->kini() && dp(f)->kini()->id == d.id && dp(f)->kini()->status == StatusDp::dipegang);
    const auto pintu =
        tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar);
    QVERIFY(pintu && pintu->pesan.contains(kiriman));

    kembalikan();
    const QString tanya = jawab(true);
    QVERIFY2(tanya.startsWith(kiriman + u' ' + mungkin), qPrintable(tanya));
    QTRY_COMPARE(kilas(dp(f)->kilasan()), QStringLiteral("Uang muka ini sudah tidak dipegang."));
    QVERIFY(Kilasan::adalahGalat(dp(f)->kilasan()->pesan()));
    // Reloaded: no longer among the held ones.
    QTRY_VERIFY(dp(f)->daftar()->barisDari(d.id) < 0);
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", jalur), 2);
    QVERIFY(IngatanTakPasti::aplikasi().semua().isEmpty());
    QVERIFY(!tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar));
    f.menuPengguna(QStringLiteral("Keluar / ganti pengguna"));
    QTRY_VERIFY(!layanan::penggunaAktif().nilai());
    QVERIFY(!Fixture::pertanyaan());
}

// ---- Cash and bank ----

inline void bukaKas(Fixture& f)
{
    f.bukaShell(uji::pemilik(), Menu::kasBank);
    QTRY_VERIFY(!kas(f)->mutasi()->memuat());
}
// F4 (the form closed first), the default accounts, the amount typed.
inline void isiTransfer(Fixture& f, const QString& jumlah)
{
    if (kas(f)->form()) {
        jeda();
        f.klik(QStringLiteral("tombolBatalFormTransfer"));
        QTRY_VERIFY(!kas(f)->form());
    }
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(kas(f)->form() && kas(f)->form()->dari && kas(f)->form()->ke);
    f.ketik(QStringLiteral("isianJumlahTransfer"), jumlah);
}
inline int transferSenilai(Fixture& f, qint64 jumlah)
{
    int n = 0;
    for (const TransferRuvo& r : kas(f)->transfer()->baris())
        n += r.jumlah == jumlah && !r.batal();
    return n;
}

// A void of a transfer lost, then a new transfer: it goes at once.
inline void batalLaluTransferBaru(Fixture& f)
{
    bukaKas(f);
    f.klik(QStringLiteral("tab:Setoran & Transfer"));
    QTRY_VERIFY(!kas(f)->transfer()->memuat() && kas(f)->kini());
    TransferRuvo t;
    for (const TransferRuvo& r : kas(f)->transfer()->baris())
        if (!r.batal() && !t.id)
            t = r;
    QVERIFY(t.id > 0);
    kas(f)->pilih(t.id);
    QTRY_VERIFY(f.w(QStringLiteral("tombolBatalkanTransferKas")));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    const QByteArray jalur = QByteArray("/account-transfers/") + QByteArray::number(t.id) + "/void";
    putusSekali(f, "POST", jalur);
    jeda();
    f.klik(QStringLiteral("tombolBatalkanTransferKas"));
    QTRY_VERIFY(f.w(QStringLiteral("alasan-isian")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("salah akun"));
    f.tekan(Qt::Key_Return);
    QTRY_VERIFY2(kilas(kas(f)->kilasan()).contains(mungkin), qPrintable(kilas(kas(f)->kilasan())));
    QTRY_VERIFY(kas(f)->kini() && kas(f)->kini()->id == t.id && kas(f)->kini()->batal());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();

    isiTransfer(f, QStringLiteral("50000"));
    const int awal = transferSenilai(f, 50000);
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    tanpaTanya();
    QTRY_COMPARE(f.hitung("POST", "/account-transfers"), 1);
    QTRY_COMPARE(transferSenilai(f, 50000), awal + 1);
    QCOMPARE(f.hitung("POST", jalur), 1);
}

// A new transfer lost, the form closed, the same transfer in a new form:
// asked, declined; one transfer.
inline void transferSama(Fixture& f)
{
    bukaKas(f);
    isiTransfer(f, QStringLiteral("50000"));
    const QString kiriman = kirimanTransfer(f, QStringLiteral("Rp 50.000"));
    QVERIFY(!kiriman.isEmpty());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/account-transfers");
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    QTRY_VERIFY2(kilas(kas(f)->kilasan()).startsWith(kiriman + u' ' + mungkin),
                 qPrintable(kilas(kas(f)->kilasan())));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    const int awal = transferSenilai(f, 50000);

    QString nama;
    qint64 id = 0;
    for (const TransferRuvo& r : kas(f)->transfer()->baris())
        if (r.jumlah == 50000 && !r.batal() && r.id > id) {
            id = r.id;
            nama = KasBankPageState::namaTransfer(r);
        }

    isiTransfer(f, QStringLiteral("50000"));
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    const QString tanya = jawab(false, tanpaMenyimpan(f, QStringLiteral("tombolSimpanTransfer")));
    // Named as the list showed it.
    QVERIFY2(tanya.startsWith(kiriman + u' ' + mungkin + QStringLiteral(" sebagai ") + nama + u' '),
             qPrintable(tanya));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/account-transfers"), 1);
    QCOMPARE(transferSenilai(f, 50000), awal);
}

// ---- Expenses ----

// F4 (the form closed first), the second category, the amount and the
// description typed by keys.
inline void isiPengeluaran(Fixture& f, const QString& jumlah, const QString& keterangan)
{
    if (keluar(f)->form()) {
        jeda();
        f.klik(QStringLiteral("keluar-batal"));
        QTRY_VERIFY(!keluar(f)->form());
    }
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(f.w(QStringLiteral("bingkaiKategori")) && f.w(QStringLiteral("bingkaiKategori"))->hasFocus());
    QTRY_VERIFY(keluar(f)->form()->akunId);
    f.tekan(Qt::Key_Right);
    f.tekan(Qt::Key_Tab);
    f.tekan(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), jumlah);
    f.tekan(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), keterangan);
}

// How the expense comes again after its late answer.
enum class Keluar { lainBaru, samaBaru, formSamaDiubah };

// A new expense answered too late, then: a new form with other values
// (goes at once), a new form with the same values (asks), or the same form
// with its amount corrected (asks). The line and the question say the
// answer came too late, not that the connection dropped. The service
// stored it and the reload finds it: the form closes onto it, as after the
// save. For the same form again the service stored nothing: its outcome
// stays unknown, and the form stays.
inline void pengeluaranTerlambat(Fixture& f, Keluar lagi)
{
    const bool tersimpan = lagi != Keluar::formSamaDiubah;
    bukaPengeluaran(f);
    isiPengeluaran(f, QStringLiteral("15000"), QStringLiteral("Galon air minum"));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    if (tersimpan) {
        terlambatSekali(f, "POST", "/expenses");
    } else {
        fake::Balasan terlambat = fake::Balasan::data(Json::object(), 201);
        terlambat.tundaMs = 3600;
        f.server->skrip("POST", "/expenses", terlambat);
    }
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    QTRY_VERIFY_WITH_TIMEOUT(kilas(keluar(f)->kilasan()).contains(mungkin), 8000);
    const QString baris = kilas(keluar(f)->kilasan());
    QVERIFY2(baris.contains(QStringLiteral("tepat waktu")) &&
                 !baris.contains(QStringLiteral("koneksi terputus")),
             qPrintable(baris));
    if (tersimpan)
        QTRY_VERIFY(jumlahPengeluaran(f, QStringLiteral("Galon air minum"), 15000) == 1 &&
                    !keluar(f)->form());
    QVERIFY(uji::tungguMenganggur());
    // The line stays, with the list reloaded under it.
    f.garisTetap();
    QCOMPARE(kilas(keluar(f)->kilasan()), baris);
    QCOMPARE(jumlahPengeluaran(f, QStringLiteral("Galon air minum"), 15000), tersimpan ? 1 : 0);
    f.server->bersihkanGangguan();

    switch (lagi) {
    case Keluar::lainBaru:
        isiPengeluaran(f, QStringLiteral("20000"), QStringLiteral("Sabun cuci"));
        break;
    case Keluar::samaBaru:
        isiPengeluaran(f, QStringLiteral("15000"), QStringLiteral("Galon air minum"));
        break;
    case Keluar::formSamaDiubah:
        QVERIFY(keluar(f)->form());
        f.ketik(QStringLiteral("isian-jumlah"), QStringLiteral("16000"));
        break;
    }
    // A new form leaves the late expense, and its line with it; the same
    // form corrected is still that expense.
    QCOMPARE(kilas(keluar(f)->kilasan()) == baris, lagi == Keluar::formSamaDiubah);
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    if (lagi == Keluar::lainBaru) {
        tanpaTanya();
        QTRY_COMPARE(f.hitung("POST", "/expenses"), 2);
        QTRY_COMPARE(jumlahPengeluaran(f, QStringLiteral("Sabun cuci"), 20000), 1);
    } else {
        const QString tanya = jawab(false, tanpaMenyimpan(f, QStringLiteral("keluar-simpan")));
        qint64 id = 0;
        for (const PengeluaranRuvo& p : keluar(f)->daftar()->baris())
            if (p.keterangan == QLatin1String("Galon air minum"))
                id = p.id;
        QVERIFY2(tanya.startsWith(QStringLiteral("Pengeluaran Rp 15.000")) &&
                     tanya.contains(QStringLiteral("server terlambat menjawab")) &&
                     !tanya.contains(QStringLiteral("koneksi terputus")),
                 qPrintable(tanya));
        // Named as the expense found.
        if (tersimpan)
            QVERIFY2(tanya.contains(QStringLiteral(" sebagai Pengeluaran #") + QString::number(id) + u' '),
                     qPrintable(tanya));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(f.hitung("POST", "/expenses"), 1);
    }
    QCOMPARE(jumlahPengeluaran(f, QStringLiteral("Galon air minum"), 15000), tersimpan ? 1 : 0);
}

// How the user goes on after a new expense was found stored.
enum class Lanjut { tetap, halamanLain, keluarMasuk, mulaiUlang };

// A new expense saved under a lost answer and found stored: its form
// closes onto "Pengeluaran #N", as after the save. The same expense again:
// within the visit of the page the save asks once, naming it, declined;
// after the user left the page, logged out or the app started again it
// goes at once.
inline void pengeluaranDitemukan(Fixture& f, Lanjut lanjut)
{
    bukaPengeluaran(f);
    isiPengeluaran(f, QStringLiteral("15000"), QStringLiteral("Galon air minum"));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/expenses");
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    QTRY_VERIFY(kilas(keluar(f)->kilasan()).contains(mungkin));
    QTRY_VERIFY(jumlahPengeluaran(f, QStringLiteral("Galon air minum"), 15000) == 1);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    QVERIFY(!keluar(f)->form());
    QVERIFY(keluar(f)->kini() && keluar(f)->kini()->keterangan == QLatin1String("Galon air minum"));
    const qint64 id = keluar(f)->kini()->id;
    QVERIFY(!tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar));

    switch (lanjut) {
    case Lanjut::tetap:
        break;
    case Lanjut::halamanLain:
        f.shell->buka(Menu::kasBank);
        QTRY_VERIFY(f.shell->halaman(Menu::kasBank) && !kas(f)->mutasi()->memuat());
        f.shell->buka(Menu::pengeluaran);
        break;
    case Lanjut::keluarMasuk:
    case Lanjut::mulaiUlang:
        f.masukLagi(Menu::pengeluaran, lanjut == Lanjut::mulaiUlang);
        break;
    }
    QTRY_VERIFY(!keluar(f)->daftar()->memuat() && !keluar(f)->akun().isEmpty() &&
                !keluar(f)->kategori().isEmpty());
    QVERIFY(uji::tungguMenganggur());
    isiPengeluaran(f, QStringLiteral("15000"), QStringLiteral("Galon air minum"));
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    if (lanjut == Lanjut::tetap) {
        const QString tanya = jawab(false);
        QVERIFY2(tanya.startsWith(QStringLiteral("Pengeluaran Rp 15.000")) &&
                     tanya.contains(QStringLiteral(" sebagai Pengeluaran #") + QString::number(id) + u' '),
                 qPrintable(tanya));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(f.hitung("POST", "/expenses"), 1);
        QCOMPARE(jumlahPengeluaran(f, QStringLiteral("Galon air minum"), 15000), 1);
        return;
    }
    tanpaTanya();
    QTRY_COMPARE(f.hitung("POST", "/expenses"), 2);
    QTRY_VERIFY(!keluar(f)->form());
}

// The list filtered on a category, an expense's category changed and its
// answer lost: the list no longer shows it, and its form closed as after
// the save. The memory keeps it, for the visit, as the service holds it
// (stored as sent, on its day). Picked again under its new category and
// saved again unchanged, the save asks, naming it so, declined.
inline void kategoriPengeluaranHilang(Fixture& f)
{
    bukaPengeluaran(f);
    pilihPengeluaranBiasa(f);
    if (QTest::currentTestFailed())
        return;
    const PengeluaranRuvo p = *keluar(f)->kini();
    // The category filter by keys, to the expense's own.
    const auto saringKategori = [&f](qint64 kategori) {
        f.w(QStringLiteral("bingkaiFilterKategori"))->setFocus();
        for (int i = 0; i < 20 && keluar(f)->kategoriId() != kategori; ++i) {
            f.tekan(Qt::Key_Right);
            QTRY_VERIFY(!keluar(f)->daftar()->memuat());
        }
        QCOMPARE(keluar(f)->kategoriId(), std::optional<qint64>(kategori));
    };
    saringKategori(p.kategoriId);
    klikBarisDaftar(f, QStringLiteral("daftarPengeluaran"), p.id);
    QTRY_VERIFY(keluar(f)->kini() && keluar(f)->kini()->id == p.id);
    jeda();
    f.klik(QStringLiteral("keluar-ubah"));
    QTRY_VERIFY(keluar(f)->form() && f.w(QStringLiteral("bingkaiKategori")));
    f.w(QStringLiteral("bingkaiKategori"))->setFocus();
    f.tekan(Qt::Key_Right);
    QTRY_VERIFY(keluar(f)->form()->kategoriId && *keluar(f)->form()->kategoriId != p.kategoriId);
    const qint64 kategoriBaru = *keluar(f)->form()->kategoriId;
    QString kategori;
    for (const KategoriBiaya& k : keluar(f)->kategori())
        if (k.id == kategoriBaru)
            kategori = k.nama;
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    const QByteArray jalur = QByteArray("/expenses/") + QByteArray::number(p.id);
    putusSekali(f, "PUT", jalur);
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    QTRY_VERIFY(kilas(keluar(f)->kilasan()).contains(mungkin));
    QTRY_VERIFY(keluar(f)->daftar()->barisDari(p.id) < 0 && !keluar(f)->form());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    const QList<IngatanTakPasti::Catatan>& diketahui = IngatanTakPasti::aplikasi().diketahui();
    QCOMPARE(diketahui.size(), 1);
    QVERIFY2(diketahui.first().keadaan.startsWith(QStringLiteral("Pengeluaran #") + QString::number(p.id) +
                                                  QStringLiteral(" sudah tercatat seperti itu pada ")),
             qPrintable(diketahui.first().keadaan));

    saringKategori(kategoriBaru);
    klikBarisDaftar(f, QStringLiteral("daftarPengeluaran"), p.id);
    QTRY_VERIFY(keluar(f)->kini() && keluar(f)->kini()->id == p.id);
    jeda();
    f.klik(QStringLiteral("keluar-ubah"));
    QTRY_VERIFY(keluar(f)->form() && keluar(f)->form()->id == p.id);
    f.tekan(Qt::ControlModifier | Qt::Key_S);
    const QString tanya = jawab(false);
    QVERIFY2(tanya.contains(QStringLiteral("Pengeluaran #") + QString::number(p.id) +
                            QStringLiteral(" sudah tercatat seperti itu")) &&
                 tanya.contains(u'(' + kategori + u')'),
             qPrintable(tanya));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("PUT", jalur), 1);
}

// ---- A resend the service refuses ----

// A posting of the seller's draft whose answer was lost before the service
// stored anything: the draft still shows a draft, and the doors name the
// posting. Sent again past the question, the service refuses it: for the
// account's balance (`saldo`), declined at its question, or outright. The
// refusal ends it: the line under the top bar and the doors no longer name
// it, and logging out goes at once.
inline void postingDitolakSaatUlang(Fixture& f, bool saldo)
{
    bukaBelanja(f);
    pilihDrafWarung(f);
    if (QTest::currentTestFailed())
        return;
    const DetailBelanja d = *bl(f)->detail();
    const QByteArray jalur = jalurBelanja(d.id, "/post");
    const QString kiriman =
        QStringLiteral("Posting ") + d.kode + QStringLiteral(" (") + format::rp(d.total) + u')';
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    f.server->skrip("POST", jalur, fake::Balasan::terputus());
    jeda();
    f.klik(QStringLiteral("tombolPosting"));
    QTRY_VERIFY2(bl(f)->galatAksi().startsWith(kiriman + u' ' + mungkin), qPrintable(bl(f)->galatAksi()));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(bl(f)->detail() && bl(f)->detail()->id == d.id && bl(f)->detail()->draf());
    const auto pintu =
        tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar);
    QVERIFY(pintu && pintu->pesan.contains(kiriman));
    QCOMPARE(IngatanTakPasti::aplikasi().belumJelas().size(), 1);

    f.server->skrip("POST", jalur,
                    saldo
                        ? fake::Balasan::galat(409, QStringLiteral("low_balance"),
                                               QStringLiteral("Saldo Kas Laci tinggal Rp 1.000, kurang untuk "
                                                              "belanja ini."))
                        : fake::Balasan::galat(422, QStringLiteral("invalid_status"),
                                               QStringLiteral("Belanja ini tidak bisa diposting.")));
    jeda();
    f.klik(QStringLiteral("tombolPosting"));
    const QString tanya = jawab(true);
    QVERIFY2(tanya.startsWith(kiriman + u' ' + mungkin), qPrintable(tanya));
    if (saldo) {
        // The balance's own question: "Kembali".
        const QString kurang = jawab(false);
        QVERIFY2(kurang.contains(QStringLiteral("kurang untuk belanja ini")), qPrintable(kurang));
    } else {
        QTRY_COMPARE(bl(f)->galatAksi(), QStringLiteral("Belanja ini tidak bisa diposting."));
    }
    QTRY_VERIFY(IngatanTakPasti::aplikasi().belumJelas().isEmpty());
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", jalur), 2);
    QVERIFY(!tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar));
    QVERIFY(!bl(f)->galatAksi().contains(mungkin));
    f.menuPengguna(QStringLiteral("Keluar / ganti pengguna"));
    QTRY_VERIFY(!layanan::penggunaAktif().nilai());
    QVERIFY(!Fixture::pertanyaan());
}

// One row: how it drops, comes back and saves.
struct BarisPintu {
    const char* nama;
    std::function<void(Fixture&)> uji;
};

inline QList<BarisPintu> barisPintu()
{
    return {
        {"draf PO hilang, PO baru ke pemasok sama: bertanya sekali", &drafDitanyaSekali},
        {"draf PO hilang, dikirim dari daftar, lalu PO baru ke pemasok sama", &drafDikirimDariDaftar},
        {"PO sama tercatat lebih dulu, PO baru hilang tanpa tersimpan: tak disebut", &poLamaSamaTakDisebut},
        {"bukti di detail hilang, posting bertanya sekali lalu hapus draf",
         [](Fixture& f) { buktiLaluDrafBertanya(f, false); }},
        {"bukti dari form hilang, posting bertanya sekali lalu hapus draf",
         [](Fixture& f) { buktiLaluDrafBertanya(f, true); }},
        {"terima barang hilang, bayar PO lain", [](Fixture& f) { terimaLaluBayar(f, false); }},
        {"terima barang hilang, bayar PO yang sama", [](Fixture& f) { terimaLaluBayar(f, true); }},
        {"terima semua sisa hilang di tab Sebagian, bayar PO itu", &terimaSelesaiLaluBayar},
        {"pengembalian DP hilang, DP baru", &kembaliLaluDpBaru},
        {"DP baru hilang, DP baru penitip sama", &dpPenitipSama},
        {"DP baru hilang, ditemukan dan dikembalikan, DP baru penitip sama", &dpDitemukanLaluDikembalikan},
        {"pengembalian DP hilang tanpa muat ulang, dikirim lagi dan ditolak", &kembaliDitolakSaatUlang},
        {"pembatalan transfer hilang, transfer baru", &batalLaluTransferBaru},
        {"transfer baru hilang, transfer sama di form baru", &transferSama},
        {"pengeluaran terlambat, pengeluaran lain",
         [](Fixture& f) { pengeluaranTerlambat(f, Keluar::lainBaru); }},
        {"pengeluaran terlambat, nilai sama di form baru",
         [](Fixture& f) { pengeluaranTerlambat(f, Keluar::samaBaru); }},
        {"pengeluaran terlambat, form sama diubah",
         [](Fixture& f) { pengeluaranTerlambat(f, Keluar::formSamaDiubah); }},
        {"kategori pengeluaran diubah keluar saringan, simpan lagi", &kategoriPengeluaranHilang},
        {"pengeluaran ditemukan, sama lagi di kunjungan itu: bertanya",
         [](Fixture& f) { pengeluaranDitemukan(f, Lanjut::tetap); }},
        {"pengeluaran ditemukan, sama lagi setelah pindah halaman",
         [](Fixture& f) { pengeluaranDitemukan(f, Lanjut::halamanLain); }},
        {"pengeluaran ditemukan, sama lagi setelah keluar dan masuk",
         [](Fixture& f) { pengeluaranDitemukan(f, Lanjut::keluarMasuk); }},
        {"pengeluaran ditemukan, sama lagi setelah aplikasi dibuka ulang",
         [](Fixture& f) { pengeluaranDitemukan(f, Lanjut::mulaiUlang); }},
        {"belanja baru ditemukan, sama lagi di kunjungan itu: bertanya",
         [](Fixture& f) { belanjaDitemukanLagi(f, false); }},
        {"belanja baru ditemukan, sama lagi setelah pindah halaman",
         [](Fixture& f) { belanjaDitemukanLagi(f, true); }},
        {"posting hilang tanpa tersimpan, dikirim lagi dan saldo kurang",
         [](Fixture& f) { postingDitolakSaatUlang(f, true); }},
        {"posting hilang tanpa tersimpan, dikirim lagi dan ditolak",
         [](Fixture& f) { postingDitolakSaatUlang(f, false); }},
    };
}

} // namespace pintu

} // namespace uji::tulis::beli
