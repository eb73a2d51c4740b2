#pragma once
// The write rows of the warehouse: the stock adjustment, stock transfers
// (send, receive, cancel) and stock opname (a new draft, saving a draft,
// posting, deleting a draft), each sent by keys and clicks.
#include "screens/opname/daftar_opname.h"
#include "screens/opname/editor_opname.h"
#include "screens/opname/model_hitung_opname.h"
#include "screens/opname/opname_page.h"
#include "screens/opname/opname_page_state.h"
#include "screens/opname/tabel_hitung_opname.h"
#include "screens/transfer_stok/transfer_stok_page.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"

#include "tulis_stok_katalog.h"

#include <QListView>

namespace uji::tulis::gudang {

inline TransferStokPageState* st(Fixture& f)
{
    return f.halaman<TransferStokPage>(Menu::transferStok)->state();
}
inline OpnamePage* op(Fixture& f)
{
    return f.halaman<OpnamePage>(Menu::opname);
}
inline OpnamePageState* so(Fixture& f)
{
    return op(f)->state();
}

// The transfer page with its searches quick.
inline QWidget* halamanTransfer(Menu x, FokusHalaman* fokus)
{
    if (x == Menu::transferStok)
        return new TransferStokPage(fokus, {std::chrono::milliseconds(10)});
    return daftar_halaman::buat(x, fokus);
}

inline Jalur penyesuaianStok(Fixture& f)
{
    Jalur j;
    j.path = "/stock/adjust";
    j.kiriman = QStringLiteral("Penyesuaian stok UJI-01 (Masuk 5)");
    // The stock read again is the one pressed on plus the change.
    j.diketahui = true;
    j.buka = [&f] {
        katalog::bukaPart(f);
        f.ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("5"));
    };
    j.kirim = [&f] { f.klik(QStringLiteral("tombolTerapkan")); };
    j.pesan = [&f] { return katalog::kilasan(f); };
    // The stock as stored, and the box emptied as after a completed
    // adjustment.
    j.tampilTersimpan = [&f] {
        auto* s = katalog::s(f);
        return !s->sibuk() && s->detail() && s->detail()->part.stok == 15 && s->qtyAdj().isEmpty();
    };
    // "Terapkan" then has nothing to send.
    j.tanpaUlang = [&f] {
        f.klik(QStringLiteral("tombolTerapkan"));
        return uji::tungguMenganggur() && !Fixture::pertanyaan();
    };
    return j;
}

// F4 on the transfer page: a new transfer to Cabang Depok (the one
// destination, taken by itself) of one unit of the first part offered.
inline void isiTransfer(Fixture& f)
{
    f.server->skrip("GET", "/stock-transfers/branches",
                    fake::Balasan::data(Json::parse(R"([{"id": 2, "name": "Cabang Depok"}])")), 5);
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(st(f)->form() && st(f)->form()->tujuan && !st(f)->hasilBarang().isEmpty());
    QTest::mouseClick(f.w(QStringLiteral("cariBarangTransfer")), Qt::LeftButton);
    f.tekan(Qt::Key_Down);
    f.tekan(Qt::Key_Return);
    QTRY_COMPARE(st(f)->form() ? st(f)->form()->total() : 0, 1);
}

inline Jalur kirimTransfer(Fixture& f)
{
    Jalur j;
    j.path = "/stock-transfers";
    j.kiriman = QStringLiteral("Transfer ke Cabang Depok (1 unit)");
    // Found: a transfer to that branch with that part, sent after.
    j.diketahui = true;
    auto awal = std::make_shared<int>(0);
    j.buka = [&f, awal] {
        f.bukaShell(uji::pemilik(), Menu::transferStok, &halamanTransfer);
        QTRY_VERIFY(!st(f)->daftar()->memuat());
        *awal = st(f)->halaman() ? st(f)->halaman()->total : 0;
        isiTransfer(f);
    };
    j.kirim = [&f] { f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
    j.pesan = [&f] { return tanpaTanda(st(f)->kilasan()->pesan()); };
    // As after a send: the form closed, the list holding the stored
    // transfer, shown beside it (the one the reload found).
    j.tampilTersimpan = [&f, awal] {
        const TransferStokPageState* s = st(f);
        qint64 terbaru = 0;
        for (const TransferStokRuvo& t : s->daftar()->baris())
            terbaru = std::max(terbaru, t.id);
        return !s->daftar()->memuat() && !s->kirimBerjalan() && s->halaman() &&
            s->halaman()->total == *awal + 1 && !s->form() && s->detail() && s->detail()->id == terbaru &&
            s->daftar()->idTerpilih() == terbaru;
    };
    // Ctrl+S then has no form to send.
    j.tanpaUlang = [&f] { return katalog::simpanKosong(f); };
    return j;
}

// Receiving (transfer 4, sent here from Cabang Depok) or cancelling
// (transfer 3, sent from here): confirmed in the page's question. Once the
// reload shows it done, its button is gone.
inline Jalur aksiTransfer(Fixture& f, bool terima, bool dikirim = false)
{
    Jalur j;
    const qint64 id = terima ? 4 : 3;
    const QString tombol =
        terima ? QStringLiteral("tombolTerimaBarang") : QStringLiteral("tombolBatalkanTransfer");
    j.path = "/stock-transfers/" + QByteArray::number(id) + (terima ? "/receive" : "/cancel");
    j.kiriman = (terima ? QStringLiteral("Penerimaan transfer ") : QStringLiteral("Pembatalan transfer ")) +
        QStringLiteral("TS-2412-%1").arg(id, 4, 10, QLatin1Char('0'));
    // The transfer read again stands received or cancelled.
    j.diketahui = true;
    j.buka = [&f, id, tombol, dikirim] {
        f.bukaShell(uji::pemilik(), Menu::transferStok, &halamanTransfer);
        QTRY_VERIFY(!st(f)->daftar()->memuat());
        if (dikirim) {
            // Only the sent ones: the write takes the transfer out of them.
            f.klik(QStringLiteral("chip:Dikirim"));
            QTRY_VERIFY(st(f)->status() == QLatin1String("sent") && !st(f)->daftar()->memuat());
        }
        st(f)->pilih(id);
        QTRY_VERIFY(st(f)->detail() && st(f)->detail()->id == id);
        QVERIFY(f.w(tombol));
    };
    j.kirim = [&f, tombol] {
        f.klik(tombol);
        QTRY_VERIFY(f.w(QStringLiteral("tombol-konfirmasi")));
        f.klik(QStringLiteral("tombol-konfirmasi"));
    };
    j.pesan = [&f] { return tanpaTanda(st(f)->kilasan()->pesan()); };
    j.tampilTersimpan = [&f, terima, id, dikirim] {
        return !st(f)->memproses() && st(f)->detail() && st(f)->detail()->id == id &&
            st(f)->daftar()->idTerpilih() == id && (!dikirim || st(f)->daftar()->barisDari(id) < 0) &&
            st(f)->detail()->status == (terima ? StatusTransfer::received : StatusTransfer::cancelled);
    };
    j.tanpaUlang = [&f, tombol] { return !f.w(tombol); };
    if (dikirim)
        j.tempat = tombol;
    return j;
}

inline void bukaOpname(Fixture& f)
{
    f.bukaShell(uji::pemilik(), Menu::opname);
    QTRY_VERIFY(!so(f)->daftar()->memuat());
    QCOMPARE(so(f)->daftar()->jumlahBaris(), 2);
}

// The draft OP-2412-0003 (id 3: the second row) open in the editor.
inline void bukaDrafOpname(Fixture& f)
{
    bukaOpname(f);
    auto* daftar = op(f)->daftar()->tampilan();
    QTest::mouseClick(daftar->viewport(), Qt::LeftButton, {},
                      daftar->visualRect(daftar->model()->index(1, 0)).center());
    QTRY_VERIFY(so(f)->editor() && so(f)->detail());
    QCOMPARE(so(f)->detail()->id, 3);
}

// The first row's count field open for typing (it may be open already:
// the editor starts there).
inline void bukaHitungan(Fixture& f)
{
    TabelHitungOpname* t = op(f)->editor()->tabel();
    const auto terbuka = [t] {
        QWidget* x = QApplication::focusWidget();
        return x && x->objectName() == QLatin1String("isianHitung") && t->currentIndex().row() == 0;
    };
    if (!terbuka()) {
        const QRect r = t->visualRect(t->model()->index(0, ModelHitungOpname::kHitung));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }
    QTRY_VERIFY(terbuka());
}

// F4 in the editor: the search for parts, its result `i` picked, closed.
inline void tambahSparepart(Fixture& f, int i)
{
    const qsizetype n = so(f)->baris().size();
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(f.w(QStringLiteral("hasil-%1").arg(i)));
    f.klik(QStringLiteral("hasil-%1").arg(i));
    QTRY_COMPARE(so(f)->baris().size(), n + 1);
    f.tekan(Qt::Key_Escape);
    QTRY_VERIFY(!f.w(QStringLiteral("isi-pencarian")));
    // The table takes the keys again.
    QTRY_VERIFY(op(f)->editor()->isAncestorOf(QApplication::focusWidget()));
}

// F4 on the list: a new session with the first `jumlah` of the two parts
// the search offers (6, 7).
inline void isiSesiBaru(Fixture& f, int jumlah)
{
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(so(f)->editor());
    for (int i = 0; i < jumlah; ++i)
        tambahSparepart(f, i);
}

// A new session with part 6 of the two parts the search offers (6, 7), or
// with both.
inline Jalur drafOpname(Fixture& f, int jumlah = 1)
{
    Jalur j;
    j.path = "/stock-opnames";
    j.kiriman = QStringLiteral("Draf opname baru (%1 sparepart)").arg(jumlah);
    // Found: a draft of that part, stored after.
    j.diketahui = true;
    j.buka = [&f, jumlah] {
        bukaOpname(f);
        Json part = Json::array();
        for (const int id : {6, 7})
            part.push_back(Json{{"id", id},
                                {"stock", 15},
                                {"reserved", 0},
                                {"sku", "SKU-" + std::to_string(id)},
                                {"name", "Part " + std::to_string(id)},
                                {"unit", "pcs"},
                                {"reserved_wo", 0},
                                {"reserved_draft", 0}});
        f.server->skrip("GET", "/stock-opnames/pickable-parts", fake::Balasan::data(part), 10);
        isiSesiBaru(f, jumlah);
    };
    j.kirim = [&f] { f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
    j.pesan = [&f] { return tanpaTanda(so(f)->kilasan()->pesan()); };
    // The draft list shows the stored session, and the editor goes on with
    // it (the one the reload found) as after a save, nothing unsaved.
    j.tampilTersimpan = [&f] {
        const OpnamePageState* s = so(f);
        qint64 terbaru = 0;
        for (const SesiOpnameRuvo& x : s->daftar()->baris())
            terbaru = std::max(terbaru, x.id);
        return !s->sibuk() && !s->daftar()->memuat() && s->daftar()->jumlahBaris() == 3 && s->editor() &&
            s->id() == terbaru && s->detail() && s->detail()->id == terbaru && !s->berubah();
    };
    // "Simpan Draf" then has nothing to send.
    j.tanpaUlang = [&f] {
        f.klik(QStringLiteral("tombolSimpanDraf"));
        const std::optional<qint64> id = so(f)->id();
        return uji::tungguMenganggur() && !Fixture::pertanyaan() && id &&
            f.hitung("PUT", "/stock-opnames/" + QByteArray::number(*id)) == 0;
    };
    return j;
}

// A count typed into the draft's first row and saved: the editor keeps it.
inline Jalur simpanDrafOpname(Fixture& f)
{
    Jalur j;
    j.method = "PUT";
    j.path = "/stock-opnames/3";
    j.kiriman = QStringLiteral("Draf opname OP-2412-0003");
    // The draft read again holds the count sent.
    j.diketahui = true;
    j.buka = [&f] {
        bukaDrafOpname(f);
        bukaHitungan(f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
        QTRY_VERIFY(so(f)->berubah());
    };
    j.kirim = [&f] { f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
    j.pesan = [&f] { return tanpaTanda(so(f)->kilasan()->pesan()); };
    j.tampilTersimpan = [&f] {
        return !so(f)->sibuk() && so(f)->editor() &&
            so(f)->baris().value(0).fisik == std::optional<qint64>(9);
    };
    return j;
}

// Posting or deleting the draft: once the service holds it posted or gone,
// the editor is left for the list and no editable draft remains.
inline Jalur akhiriOpname(Fixture& f, bool posting)
{
    Jalur j;
    const QString tombol = posting ? QStringLiteral("tombolPosting") : QStringLiteral("tombolHapusDraf");
    j.path = posting ? "/stock-opnames/3/post" : "/stock-opnames/3/delete-draft";
    j.kiriman = (posting ? QStringLiteral("Posting opname ") : QStringLiteral("Penghapusan draf opname ")) +
        QStringLiteral("OP-2412-0003");
    // The session read again stands posted, or is gone.
    j.diketahui = true;
    j.buka = [&f] { bukaDrafOpname(f); };
    j.kirim = [&f, tombol] {
        f.klik(tombol);
        QTRY_VERIFY(so(f)->yakinPosting() || so(f)->yakinHapus());
        f.klik(tombol);
    };
    j.pesan = [&f] { return tanpaTanda(so(f)->kilasan()->pesan()); };
    j.tampilTersimpan = [&f] { return !so(f)->sibuk() && !so(f)->editor() && !so(f)->daftar()->memuat(); };
    j.tanpaUlang = [&f, tombol] { return !so(f)->editor() && !f.w(tombol); };
    return j;
}

// A new session counted and posted at once: it is saved first, and the
// posting whose answer is lost is named by the session's code.
inline Jalur postingOpnameBaru(Fixture& f)
{
    Jalur j = akhiriOpname(f, true);
    j.path = "/stock-opnames/5/post";
    j.kiriman = QStringLiteral("Posting opname OP-2412-0005");
    j.buka = [&f] {
        drafOpname(f).buka();
        bukaHitungan(f);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
        QTRY_VERIFY(so(f)->ringkasan().dihitung == 1);
    };
    return j;
}

inline QList<BarisTulis> barisTulisGudang()
{
    return {
        {"penyesuaian stok", "POST", "/stock/adjust", &penyesuaianStok},
        {"kirim transfer", "POST", "/stock-transfers", &kirimTransfer},
        {"terima transfer", "POST", "/stock-transfers/{id}/{aksi}",
         [](Fixture& f) { return aksiTransfer(f, true); }},
        {"batalkan transfer", "POST", "/stock-transfers/{id}/{aksi}",
         [](Fixture& f) { return aksiTransfer(f, false); }},
        {"terima transfer di saringan Dikirim", "POST", "/stock-transfers/{id}/{aksi}",
         [](Fixture& f) { return aksiTransfer(f, true, true); }},
        {"batalkan transfer di saringan Dikirim", "POST", "/stock-transfers/{id}/{aksi}",
         [](Fixture& f) { return aksiTransfer(f, false, true); }},
        {"draf opname baru", "POST", "/stock-opnames", [](Fixture& f) { return drafOpname(f); }},
        {"simpan draf opname", "PUT", "/stock-opnames/{id}", &simpanDrafOpname},
        {"posting opname", "POST", "/stock-opnames/{id}/{aksi}",
         [](Fixture& f) { return akhiriOpname(f, true); }},
        {"posting opname baru", "POST", "/stock-opnames/{id}/{aksi}", &postingOpnameBaru},
        {"hapus draf opname", "POST", "/stock-opnames/{id}/{aksi}",
         [](Fixture& f) { return akhiriOpname(f, false); }},
    };
}

} // namespace uji::tulis::gudang
