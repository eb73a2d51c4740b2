#pragma once
// The write rows of the cashier (sales, held notes), sales history (voids, returns, receivables), cash
// sessions, login and branch.
#include "screens/cabang/isi_pilih_cabang.h"
#include "screens/cabang/pemilih_cabang.h"
#include "screens/kasir/dialog_nota_tersimpan.h"
#include "screens/kasir/dialog_pelanggan_baru.h"
#include "screens/kasir/kasir_page.h"
#include "screens/login/kartu_akun.h"
#include "screens/login/kartu_shift.h"
#include "screens/login/login_screen.h"
#include "screens/riwayat/riwayat_page.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "screens/shell/bar_atas.h"
#include "services/cabang_api.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "widgets/dialog/isi_pencarian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/menu_munculan.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"

#include "klik_uji.h"
#include "layar_uji.h"
#include "riwayat_uji.h"
#include "sampel_cabang.h"
#include "sampel_kasir.h"
#include "sampel_pelanggan.h"
#include "sampel_riwayat.h"
#include "uji_tulis.h"

#include <QLineEdit>
#include <QListWidget>

namespace uji::tulis {

namespace kasir_tulis {

// The sales history in the shell on the sample day, with the one note given
// (and a second one, when given).
inline void bukaRiwayat(Fixture& f, const Json& nota, const Json& kedua = Json())
{
    jam::aturSumber([] { return uji::riwayat::kini; });
    f.sampel->bagian<fake::DataRiwayat>().nota = {nota};
    if (!kedua.is_null())
        f.sampel->bagian<fake::DataRiwayat>().nota.append(kedua);
    f.bukaShell(uji::pemilik(), Menu::riwayat, [](Menu x, FokusHalaman* h) -> QWidget* {
        if (x == Menu::riwayat)
            return new RiwayatPage(h, {std::chrono::milliseconds(10)});
        return daftar_halaman::buat(x, h);
    });
    auto* s = f.halaman<RiwayatPage>(Menu::riwayat)->state();
    QTRY_VERIFY(!s->daftar()->memuat() && s->toko() && s->kini());
}

inline RiwayatPageState* riwayat(Fixture& f)
{
    return f.halaman<RiwayatPage>(Menu::riwayat)->state();
}

// The cashier page of the afternoon cashier (a running cash session) with
// one part on the note.
inline void bukaKasir(Fixture& f)
{
    f.bukaShell(QStringLiteral("kasir2"), QStringLiteral("kasir123"), Menu::kasir);
    KasirPage* p = f.halaman<KasirPage>(Menu::kasir);
    QTRY_VERIFY(!p->state().memuatKatalog() && p->state().toko());
    f.tekan(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("KMP-VARIO-DP"));
    f.tekan(Qt::Key_Return);
    QTRY_COMPARE(p->state().baris().size(), 1);
}

inline KasirPage* kasir(Fixture& f)
{
    return f.halaman<KasirPage>(Menu::kasir);
}

// A lost answer of a session request reads as a failed connection, never as
// data that may be stored.
inline void bukanTersimpan(const QString& pesan)
{
    QVERIFY2(!pesan.isEmpty(), "tanpa pesan");
    QVERIFY2(!pesan.contains(mungkin) && !pesan.contains(QStringLiteral("Data mungkin")), qPrintable(pesan));
    QVERIFY2(pesan.contains(QStringLiteral("Koneksi terputus")), qPrintable(pesan));
}

// The customer search shown (F4 on the cashier page), or null.
inline IsiPencarian* pencarianPelanggan()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* x = qobject_cast<IsiPencarian*>(w); x && x->isVisible())
            return x;
    return nullptr;
}

// On the cashier page: F4, and the name typed into its search, answered.
inline void cariPelanggan(Fixture& f, const QString& nama)
{
    f.tekan(Qt::Key_F4);
    IsiPencarian* cari = nullptr;
    QTRY_VERIFY((cari = pencarianPelanggan()) && !cari->memuat());
    QTest::keyClicks(QApplication::focusWidget(), nama);
    QTRY_VERIFY(!cari->memuat() && cari->kotakCari()->teks() == nama);
    QTest::qWait(IsiPencarian::jedaKetikMs + 50);
    QTRY_VERIFY(!cari->memuat());
}

// On the cashier page: the new-customer dialog opened from F4's "+
// Pelanggan Baru", the name proposed by the search and the phone typed.
inline void isiPelangganBaru(Fixture& f, const QString& nama, const QString& hp)
{
    cariPelanggan(f, nama);
    if (QTest::currentTestFailed())
        return;
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("kaki:+ Pelanggan Baru")));
    IsiPelangganBaru* isi = nullptr;
    QTRY_VERIFY((isi = uji::tampak::cari<IsiPelangganBaru>(QStringLiteral("isiPelangganBaru"))) &&
                !isi->status().memuatTipe);
    QCOMPARE(isi->status().nama, nama);
    f.tekan(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), hp);
    QTRY_COMPARE(isi->status().telepon, hp);
}

// The cashier, logged in, with the new-customer dialog filled in.
inline void bukaPelangganBaru(Fixture& f, const QString& nama, const QString& hp)
{
    // Logged in as the app does, so that the account's permissions hold.
    f.bukaShell(layanan::selesaiMasuk(f.masukSebagai(QStringLiteral("kasir2"), QStringLiteral("kasir123"))),
                Menu::kasir);
    QTRY_VERIFY(!kasir(f)->state().memuatKatalog() && kasir(f)->state().toko());
    isiPelangganBaru(f, nama, hp);
}

// The id of the customer the sample service holds under a phone (0: none).
inline qint64 denganHp(Fixture& f, const QString& hp)
{
    for (const fake::PelangganMaster& p : f.sampel->bagian<fake::DataPelanggan>().pelanggan)
        if (format::hanyaDigit(p.telepon) == hp)
            return p.id;
    return 0;
}

// The customers the sample service holds under a phone.
inline qint64 jumlahDenganHp(Fixture& f, const QString& hp)
{
    const auto& d = f.sampel->bagian<fake::DataPelanggan>().pelanggan;
    return std::count_if(d.cbegin(), d.cend(), [&hp](const fake::PelangganMaster& p) {
        return format::hanyaDigit(p.telepon) == hp;
    });
}

inline QString pesanKasir(Fixture& f)
{
    return tanpaTanda(kasir(f)->findChild<Kilasan*>()->pesan());
}

// The parts of a catalog item the held notes hold, as the cashier's catalog
// last loaded it (its "tertahan" badge); -1 while it is not listed.
inline qint64 tertahanKatalog(Fixture& f, qint64 id)
{
    for (const ItemKatalog& k : kasir(f)->state().katalog())
        if (k.id == id && !k.jasa)
            return k.dipesan;
    return -1;
}

// The stock of a catalog item as the cashier's catalog last loaded it, and
// as the service holds it now; -1 while it is not listed.
inline qint64 stokKatalog(Fixture& f, qint64 id)
{
    for (const ItemKatalog& k : kasir(f)->state().katalog())
        if (k.id == id && !k.jasa)
            return k.stok.value_or(-1);
    return -1;
}
inline qint64 stokLayanan(Fixture& f, int id)
{
    const fake::ItemSampel* it = f.sampel->bagian<fake::DataKasir>().cariItem(id);
    return it && it->stok ? *it->stok : -1;
}

} // namespace kasir_tulis

inline QList<BarisTulis> barisTulisKasir()
{
    using namespace kasir_tulis;
    return {
        {"sale", "POST", "/sales",
         [](Fixture& f) {
             Jalur j;
             j.path = "/sales";
             j.adaIdPermintaan = true;
             j.buka = [&f] { bukaKasir(f); };
             j.kirim = [&f] { f.tekan(Qt::Key_F12); };
             j.pesan = [&f] { return kasir(f)->state().galatBayar().value_or(QString()); };
             // The answer of the repeat shows; the service kept one sale.
             j.tampilTersimpan = [&f] {
                 return kasir(f)->state().hasil().has_value() &&
                     f.sampel->bagian<fake::DataKasir>().jualTercatat.size() == 1;
             };
             return j;
         }},
        {"held note", "POST", "/drafts",
         [](Fixture& f) {
             Jalur j;
             j.path = "/drafts";
             j.buka = [&f] { bukaKasir(f); };
             j.kiriman = QStringLiteral("Nota 1 item, Rp 49.950");
             j.kirim = [&f] { f.tekan(Qt::Key_F8); };
             j.pesan = [&f] { return pesanKasir(f); };
             // The list of held notes shows the stored one, the catalog the
             // part it holds; the note is emptied as after a hold.
             j.tampilTersimpan = [&f] {
                 return !kasir(f)->state().menyimpanDraf() && kasir(f)->state().daftarDraf().size() == 1 &&
                     f.sampel->bagian<fake::DataKasir>().draft.size() == 1 &&
                     kasir(f)->state().baris().isEmpty() && tertahanKatalog(f, 4) == 1;
             };
             // Nothing is left to hold again: F8 sends nothing.
             j.tanpaUlang = [&f] {
                 f.tekan(Qt::Key_F8);
                 return uji::tungguMenganggur() && !Fixture::pertanyaan() &&
                     kasir(f)->state().baris().isEmpty();
             };
             // The held note that appeared in the list since the send is the one
             // stored: known.
             j.diketahui = true;
             return j;
         }},
        {"held note delete", "DELETE", "/drafts/{id}",
         [](Fixture& f) {
             Jalur j;
             j.method = "DELETE";
             // Two held notes; the newest is listed first and highlighted.
             auto& data = f.sampel->bagian<fake::DataKasir>();
             for (const char* label : {"Nota Pak Budi", "Nota Bu Sari"})
                 data.draft.append(fake::DraftSampel{data.idDraftBerikut++, QString::fromUtf8(label), 50000,
                                                     Json{{"items", Json::array()}}, jam::sekarang(),
                                                     QStringLiteral("Agus Setiawan")});
             const qint64 id = data.draft.last().id;
             j.path = "/drafts/" + QByteArray::number(id);
             j.kiriman = QStringLiteral("Hapus nota tersimpan \"Nota Bu Sari\"");
             j.buka = [&f, id] {
                 f.bukaShell(QStringLiteral("kasir2"), QStringLiteral("kasir123"), Menu::kasir);
                 QTRY_COMPARE(kasir(f)->state().daftarDraf().size(), 2);
                 f.tekan(Qt::Key_F3);
                 IsiNotaTersimpan* isi = nullptr;
                 QTRY_VERIFY((isi = uji::tampak::cari<IsiNotaTersimpan>(QStringLiteral("isiNotaTersimpan"))));
                 QTRY_VERIFY(isi->terpilih());
                 QCOMPARE(isi->terpilih()->id, id);
             };
             // Delete in the dialog's search field asks; Enter confirms.
             j.kirim = [&f] {
                 f.tekan(Qt::Key_Delete);
                 QTRY_VERIFY(Fixture::pertanyaan());
                 f.tekan(Qt::Key_Return);
             };
             j.pesan = [&f] { return pesanKasir(f); };
             j.tampilTersimpan = [&f, id] {
                 const auto& d = kasir(f)->state().daftarDraf();
                 return d.size() == 1 && d.first().id != id;
             };
             // The list in the dialog no longer holds the note, and its
             // highlight does not move onto the other one: Delete pressed
             // again at the same spot finds nothing to delete.
             j.tanpaUlang = [&f, id] {
                 auto* isi = uji::tampak::cari<IsiNotaTersimpan>(QStringLiteral("isiNotaTersimpan"));
                 if (!isi)
                     return false;
                 const auto d = isi->tersaring();
                 if (std::any_of(d.cbegin(), d.cend(), [&](const RingkasanDraft& r) { return r.id == id; }))
                     return false;
                 f.tekan(Qt::Key_Delete);
                 return uji::tungguMenganggur() && !Fixture::pertanyaan() && !isi->terpilih() &&
                     !uji::tampak::cari(QStringLiteral("tombolHapusDraf"));
             };
             // The other note is still held.
             j.lainTidakTersentuh = [&f, id] {
                 const auto& d = f.sampel->bagian<fake::DataKasir>().draft;
                 return f.hitung("DELETE", "/drafts/" + QByteArray::number(id - 1)) == 0 && d.size() == 1 &&
                     d.first().id == id - 1;
             };
             // The list no longer holds it: known.
             j.diketahui = true;
             return j;
         }},
        // The cashier's new customer ("Simpan & Pakai"): the customer stored
        // under that phone since the send is taken for the note as after a
        // save, the dialog closed; one customer in the end.
        {"cashier new customer", "POST", "/master/customers",
         [](Fixture& f) {
             Jalur j;
             j.path = "/master/customers";
             const QString hp = QStringLiteral("081377772222");
             j.kiriman = QStringLiteral("Pelanggan baru Joko Susilo (%1)").arg(hp);
             j.buka = [&f, hp] { bukaPelangganBaru(f, QStringLiteral("Joko Susilo"), hp); };
             j.kirim = [] { uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombolSimpanPelanggan"))); };
             j.tampilTersimpan = [&f, hp] {
                 const auto& p = kasir(f)->state().nota().pelanggan;
                 return !uji::tampak::cari(QStringLiteral("isiPelangganBaru")) && p &&
                     p->nama == QStringLiteral("Joko Susilo") && jumlahDenganHp(f, hp) == 1 &&
                     p->id == denganHp(f, hp);
             };
             // The dialog is gone: nothing is left to save again.
             j.tanpaUlang = [] { return !uji::tampak::cari(QStringLiteral("isiPelangganBaru")); };
             // The customer that appeared under the phone since the send is the
             // one stored: known.
             j.diketahui = true;
             return j;
         }},
        {"void", "POST", "/sales/{id}/void",
         [](Fixture& f) {
             Jalur j;
             j.path = "/sales/501/void";
             j.kiriman = QStringLiteral("Pembatalan INV-2603-0501");
             j.buka = [&f] {
                 bukaRiwayat(f, uji::riwayat::notaPiutang(0));
                 f.klik(QStringLiteral("riwayat-batalkan"));
                 QTRY_VERIFY(f.w(QStringLiteral("kotakBatal")));
                 f.klik(QStringLiteral("alasanBatal"));
                 QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("salah input"));
                 QTRY_COMPARE(riwayat(f)->alasanBatal(), QStringLiteral("salah input"));
             };
             j.kirim = [&f] { f.klik(QStringLiteral("batal-ya")); };
             j.pesan = [&f] { return tanpaTanda(riwayat(f)->kilasan()->pesan()); };
             j.tampilTersimpan = [&f] {
                 return !riwayat(f)->sibuk() && riwayat(f)->kini() && riwayat(f)->kini()->batal &&
                     !riwayat(f)->bukaBatal();
             };
             // The box closed on the note now BATAL, and its button is gone.
             j.tanpaUlang = [&f] {
                 return !f.w(QStringLiteral("kotakBatal")) && !f.w(QStringLiteral("riwayat-batalkan"));
             };
             // The note reads BATAL: known.
             j.diketahui = true;
             return j;
         }},
        // Under the "Lunas" tab the void takes the note off the tab: it stays
        // selected and shown as the service holds it (BATAL), and the same
        // spot pressed again finds no void button, not the next note's.
        {"void off its tab", "POST", "/sales/{id}/void",
         [](Fixture& f) {
             Jalur j;
             j.path = "/sales/501/void";
             j.kiriman = QStringLiteral("Pembatalan INV-2603-0501");
             j.buka = [&f] {
                 Json kedua = uji::riwayat::notaPiutang(0);
                 kedua["id"] = 502;
                 kedua["code"] = "INV-2603-0502";
                 kedua["created_at"] = "2026-03-10T05:30:00Z";
                 bukaRiwayat(f, uji::riwayat::notaPiutang(0), kedua);
                 f.tekan(Qt::Key_F6);
                 QTRY_VERIFY(riwayat(f)->status() == QStringLiteral("Lunas") &&
                             !riwayat(f)->daftar()->memuat() && riwayat(f)->daftar()->jumlahBaris() == 2);
                 QCOMPARE(riwayat(f)->kini()->id, qint64(501));
                 f.klik(QStringLiteral("riwayat-batalkan"));
                 QTRY_VERIFY(f.w(QStringLiteral("kotakBatal")));
                 f.klik(QStringLiteral("alasanBatal"));
                 QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("salah input"));
                 QTRY_COMPARE(riwayat(f)->alasanBatal(), QStringLiteral("salah input"));
             };
             j.kirim = [&f] { f.klik(QStringLiteral("batal-ya")); };
             j.pesan = [&f] { return tanpaTanda(riwayat(f)->kilasan()->pesan()); };
             j.tampilTersimpan = [&f] {
                 return !riwayat(f)->sibuk() && riwayat(f)->daftar()->jumlahBaris() == 1 &&
                     riwayat(f)->kini() && riwayat(f)->kini()->id == 501 && riwayat(f)->kini()->batal &&
                     !riwayat(f)->bukaBatal();
             };
             j.tanpaUlang = [&f] {
                 return !f.w(QStringLiteral("kotakBatal")) && !f.w(QStringLiteral("riwayat-batalkan"));
             };
             j.lainTidakTersentuh = [&f] {
                 for (const Json& n : f.sampel->bagian<fake::DataRiwayat>().nota)
                     if (n.value("id", 0) == 502 && n.value("status", "") != "paid")
                         return false;
                 return f.hitung("POST", "/sales/502/void") == 0;
             };
             // The note reads BATAL: known.
             j.diketahui = true;
             return j;
         }},
        {"receivable payment", "POST", "/receivables/{id}/payments",
         [](Fixture& f) {
             Jalur j;
             j.path = "/receivables/501/payments";
             j.kiriman = QStringLiteral("Pembayaran Rp 40.000 untuk INV-2603-0501");
             j.buka = [&f] {
                 bukaRiwayat(f, uji::riwayat::notaPiutang(100000));
                 auto* jumlah = qobject_cast<Isian*>(f.w(QStringLiteral("jumlahTerima")));
                 QVERIFY(jumlah);
                 QTest::mouseClick(jumlah->editor(), Qt::LeftButton);
                 QTest::keyClick(jumlah->editor(), Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(jumlah->editor(), QStringLiteral("40000"));
             };
             j.kirim = [&f] { f.klik(QStringLiteral("riwayat-terima")); };
             j.pesan = [&f] { return tanpaTanda(riwayat(f)->kilasan()->pesan()); };
             // The amount typed goes, as after an answer.
             j.tampilTersimpan = [&f] {
                 auto* jumlah = qobject_cast<Isian*>(f.w(QStringLiteral("jumlahTerima")));
                 return !riwayat(f)->sibuk() && riwayat(f)->kini() &&
                     riwayat(f)->kini()->sisaPiutang == 60000 && riwayat(f)->jumlahTerima().isEmpty() &&
                     jumlah && jumlah->teks() != QStringLiteral("40.000");
             };
             // The receivable shows the payment taken off: known.
             j.diketahui = true;
             return j;
         }},
        {"return", "POST", "/sales/{id}/returns",
         [](Fixture& f) {
             Jalur j;
             j.path = "/sales/501/returns";
             j.kiriman = QStringLiteral("Retur INV-2603-0501 (Kampas Rem Depan Vario 125 ×1)");
             j.buka = [&f] {
                 bukaRiwayat(f, uji::riwayat::notaPiutang(20000));
                 f.klik(QStringLiteral("riwayat-retur"));
                 QTRY_VERIFY(uji::tampak::cari(QStringLiteral("dialogRetur")));
                 QVERIFY(uji::klikStepper(uji::tampak::cari(QStringLiteral("retur-qty-0")), true));
                 uji::tampak::klik(uji::tampak::cari(QStringLiteral("retur-chip:Salah beli")));
                 auto* akun = uji::tampak::cari<PilihDasar>(QStringLiteral("retur-akun"));
                 QTest::mouseClick(akun, Qt::LeftButton);
                 QTRY_VERIFY(QApplication::activePopupWidget());
                 auto* opsi = QApplication::activePopupWidget()->findChild<QListWidget*>();
                 QTest::keyClick(opsi, Qt::Key_Home);
                 QTest::keyClick(opsi, Qt::Key_Return);
             };
             j.kirim = [] { uji::tampak::klik(uji::tampak::cari(QStringLiteral("retur-proses"))); };
             // The dialog's line while it shows, else the history's.
             j.pesan = [&f] {
                 auto* t = uji::tampak::cari<Teks>(QStringLiteral("retur-pesan"));
                 return t ? t->teks() : tanpaTanda(riwayat(f)->kilasan()->pesan());
             };
             // Closed as after an answer: the history names the return
             // recorded.
             j.awalPesan = QStringLiteral("Retur RT-");
             // The history shows the recorded return, the dialog closed on
             // it as after an answer.
             j.tampilTersimpan = [&f] {
                 return !uji::tampak::cari(QStringLiteral("dialogRetur")) &&
                     !riwayat(f)->daftar()->memuat() && riwayat(f)->kini() &&
                     riwayat(f)->kini()->retur.size() == 1;
             };
             // The dialog is gone: nothing is left to send again.
             j.tanpaUlang = [] { return !uji::tampak::cari(QStringLiteral("dialogRetur")); };
             // The note shows the return: known.
             j.diketahui = true;
             return j;
         }},
        {"cash session close", "POST", "/cash-sessions/close",
         [](Fixture& f) {
             Jalur j;
             j.path = "/cash-sessions/close";
             j.kiriman = QStringLiteral("Tutup shift (kas fisik Rp 1.960.000)");
             j.buka = [&f] {
                 const PenggunaContoh u = layanan::selesaiMasuk(
                     f.masukSebagai(QStringLiteral("kasir2"), QStringLiteral("kasir123")));
                 f.bukaShell(u, Menu::riwayat);
                 f.menuPengguna(QStringLiteral("Tutup shift…"));
                 QTRY_VERIFY(uji::tampak::cari(QStringLiteral("tutup-shift-fisik")));
                 auto* fisik = qobject_cast<QLineEdit*>(
                     uji::tampak::cari<KotakIsian>(QStringLiteral("tutup-shift-fisik"))->editor());
                 fisik->setFocus();
                 QTest::keyClicks(fisik, QStringLiteral("1960000"));
             };
             // Arms, then sends.
             j.kirim = [] {
                 auto* t = uji::tampak::cari(QStringLiteral("tutup-shift-tutup"));
                 QVERIFY(t);
                 uji::tampak::klik(t);
                 uji::tampak::klik(t);
             };
             // The service closed it: the result view with its print.
             j.tampilTersimpan = [] {
                 return uji::tampak::cari(QStringLiteral("tutup-shift-cetak")) != nullptr;
             };
             j.tanpaUlang = [] { return !uji::tampak::cari(QStringLiteral("tutup-shift-tutup")); };
             // The running session is gone: known.
             j.diketahui = true;
             return j;
         }},
        {"cash session open", "POST", "/cash-sessions/open",
         [](Fixture& f) {
             Jalur j;
             j.path = "/cash-sessions/open";
             j.kiriman = QStringLiteral("Buka shift (kas awal Rp 500.000)");
             auto layar = std::make_shared<std::unique_ptr<LoginScreen>>();
             j.buka = [&f, layar] {
                 const PenggunaContoh u = f.masukSebagai(QStringLiteral("kasir"), QStringLiteral("kasir123"));
                 *layar = std::make_unique<LoginScreen>(u);
                 uji::tampilkan(**layar);
                 QTRY_VERIFY(qobject_cast<KartuShift*>((*layar)->kartu()));
                 auto* kas = qobject_cast<KartuShift*>((*layar)->kartu())->isianKas();
                 kas->fokuskan();
                 QTest::keyClick(kas->editor(), Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(kas->editor(), QStringLiteral("500000"));
             };
             j.kirim = [layar] {
                 auto* kas = qobject_cast<KartuShift*>((*layar)->kartu())->isianKas();
                 QTest::keyClick(kas->editor(), Qt::Key_Return);
             };
             // The service opened it: the screen moves on as after an answer.
             j.tampilTersimpan = [layar] { return (*layar)->status().langkah == LangkahLogin::selesai; };
             j.tanpaUlang = [layar] {
                 return !uji::cari<QWidget>((*layar).get(), QStringLiteral("tombol-buka-shift"));
             };
             // The running session read again: known.
             j.diketahui = true;
             return j;
         }},
        // The service issues a token pair and the answer is lost: the screen
        // says the connection failed, and the next try logs in.
        {"login", "POST", "/auth/login",
         [](Fixture& f) {
             Jalur j;
             j.ujiKhusus = [&f] {
                 LoginScreen w;
                 uji::tampilkan(w);
                 const auto fokus = [] { return QApplication::focusWidget(); };
                 QTRY_VERIFY(qobject_cast<KartuAkun*>(w.kartu()) &&
                             fokus() == qobject_cast<KartuAkun*>(w.kartu())->isianIdentitas()->editor());
                 QTest::keyClicks(fokus(), QStringLiteral("pemilik"));
                 QTest::keyClick(fokus(), Qt::Key_Return);
                 QTRY_COMPARE(fokus(), qobject_cast<KartuAkun*>(w.kartu())->isianSandi()->editor());
                 QTest::keyClicks(fokus(), QStringLiteral("pemilik123"));
                 f.server->bersihkanLog();
                 fake::Gangguan putus = fake::Gangguan::terputus();
                 putus.kali = 1;
                 f.server->gangguan("POST:/auth/login", putus);
                 QTest::keyClick(fokus(), Qt::Key_Return);
                 Teks* galat = nullptr;
                 QTRY_VERIFY((galat = uji::cari<Teks>(w.kartu(), QStringLiteral("teks-galat"))) &&
                             !galat->teks().isEmpty());
                 bukanTersimpan(galat->teks());
                 QCOMPARE(f.hitung("POST", "/auth/login"), 1);
                 QVERIFY(!Fixture::pertanyaan());
                 // The password is typed again, as after any failed login.
                 QTRY_COMPARE(fokus(), qobject_cast<KartuAkun*>(w.kartu())->isianSandi()->editor());
                 QTest::keyClicks(fokus(), QStringLiteral("pemilik123"));
                 QTest::keyClick(fokus(), Qt::Key_Return);
                 QTRY_COMPARE(w.status().langkah, LangkahLogin::selesai);
                 QCOMPARE(f.hitung("POST", "/auth/login"), 2);
             };
             return j;
         }},
        // The access token has run out; the refresh's answer is lost before
        // the service took it: the list says the connection failed, and the
        // next load refreshes and shows the list.
        {"token refresh", "POST", "/auth/refresh",
         [](Fixture& f) {
             Jalur j;
             j.ujiKhusus = [&f] {
                 bukaRiwayat(f, uji::riwayat::notaPiutang(0));
                 RiwayatPageState* s = riwayat(f);
                 const QDateTime nanti = QDateTime::currentDateTimeUtc().addSecs(2 * 3600);
                 jam::aturSumber([nanti] { return nanti; });
                 f.server->bersihkanLog();
                 f.server->skrip("POST", "/auth/refresh", fake::Balasan::terputus());
                 f.tekan(Qt::Key_F6);
                 QTRY_VERIFY(s->daftar()->galat().has_value());
                 bukanTersimpan(*s->daftar()->galat());
                 QCOMPARE(f.hitung("POST", "/auth/refresh"), 1);
                 f.tekan(Qt::Key_F6);
                 QTRY_VERIFY(!s->daftar()->memuat() && !s->daftar()->galat());
                 QCOMPARE(f.hitung("POST", "/auth/refresh"), 2);
             };
             return j;
         }},
        // The service ends the session and the answer is lost: the user is
        // logged out all the same, asked nothing.
        {"logout", "POST", "/auth/logout",
         [](Fixture& f) {
             Jalur j;
             j.ujiKhusus = [&f] {
                 const PenggunaContoh u = layanan::selesaiMasuk(
                     f.masukSebagai(QStringLiteral("kasir2"), QStringLiteral("kasir123")));
                 f.bukaShell(u, Menu::riwayat);
                 f.server->bersihkanLog();
                 fake::Gangguan putus = fake::Gangguan::terputus();
                 putus.kali = 1;
                 f.server->gangguan("POST:/auth/logout", putus);
                 f.menuPengguna(QStringLiteral("Keluar / ganti pengguna"));
                 QTRY_VERIFY(!layanan::penggunaAktif().nilai());
                 QTRY_VERIFY(!f.adaPasangan());
                 QCOMPARE(f.hitung("POST", "/auth/logout"), 1);
                 QVERIFY(!Fixture::pertanyaan());
             };
             return j;
         }},
        // The switch is stored and its answer lost: it names the branch to
        // show, so the chooser reads the list again, finds the branch active
        // and closes as after an answer; nothing is asked or sent again.
        {"branch switch", "PUT", "/me/active-branch",
         [](Fixture& f) {
             Jalur j;
             j.ujiKhusus = [&f] {
                 const PenggunaContoh u =
                     f.masukSebagai(QStringLiteral("supervisor"), QStringLiteral("super123"));
                 f.bukaShell(u, Menu::riwayat);
                 QTRY_VERIFY(cabang_api::cabangAktif().nilai().has_value());
                 const qint64 asal = cabang_api::cabangAktif().nilai()->idAktif;
                 QTest::mouseClick(f.shell->barAtas()->pemilihCabang(), Qt::LeftButton);
                 const auto pemilih = [&f]() -> IsiPilihCabang* {
                     RuteDialog* r = RuteDialog::teratas(f.shell.data());
                     return r ? r->findChild<IsiPilihCabang*>() : nullptr;
                 };
                 IsiPilihCabang* isi = nullptr;
                 QTRY_VERIFY((isi = pemilih()) && !isi->memuat());
                 f.server->bersihkanLog();
                 fake::Gangguan putus = fake::Gangguan::terputus();
                 putus.kali = 1;
                 f.server->gangguan("PUT:/me/active-branch", putus);
                 QTest::keyClick(isi, Qt::Key_Down);
                 QTest::keyClick(isi, Qt::Key_Return);
                 QTRY_VERIFY(!pemilih());
                 QTRY_VERIFY(cabang_api::cabangAktif().nilai() &&
                             cabang_api::cabangAktif().nilai()->idAktif != asal);
                 QCOMPARE(f.hitung("PUT", "/me/active-branch"), 1);
                 QVERIFY(!Fixture::pertanyaan());
             };
             return j;
         }},
    };
}

} // namespace uji::tulis
