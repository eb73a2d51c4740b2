#pragma once
// New records and adjustments of the stock pages whose answer was lost,
// met again another way than the same press: the form the reload closed
// onto the record it found, corrected and saved (a change of that record:
// it asks nothing and the service holds one record), a form opened afresh
// for the same record within the visit of the page (it asks once, naming
// the record found) or for another (it asks nothing), the same after the
// page was left, a logout or a restart (the record found guards no
// longer), a write on the record the reload found (it settles the lost
// one), and another branch (its own lost writes only). Each row drops one
// write's answer, comes back its way, saves, and asserts the question or
// the records the service then holds.
#include "screens/cabang/isi_pilih_cabang.h"
#include "screens/cabang/pemilih_cabang.h"
#include "screens/shell/bar_atas.h"
#include "screens/shell/menu_muat.h"
#include "screens/shell/sesi.h"
#include "services/cabang_api.h"
#include "services/opname_api.h"
#include "widgets/dialog/overlay.h"

#include "tulis_stok.h"
#include "tulis_stok_pintu.h"

namespace uji::tulis::kembali {

// One way back to a lost write.
struct Kembali {
    // The write whose answer is lost, as its row of the table sends it.
    std::function<Jalur(Fixture&)> jalur;
    // After the drop: the way back, up to the save pressed again.
    std::function<void(Fixture&)> lagi;
    // The question that save asks ("Periksa dulu", declined), read once the
    // drop's reload is in (it names what the reload found); none: it asks
    // nothing and sends.
    std::function<QString(Fixture&)> tanya{};
    // How many of the records the row is about the service holds at the
    // end, and how many it must.
    std::function<int(Fixture&)> rekaman{};
    int jumlah = 1;
    // The way back changes the record the reload found (the form closed
    // onto it): that write's method and path, sent at once, once, and the
    // lost one not again.
    QByteArray methodUbah{};
    std::function<QByteArray(Fixture&)> pathUbah{};
    // After the question is declined, the same save pressed again: a
    // record found asks once, so it goes at once.
    std::function<void(Fixture&)> sekaliLagi{};
};

// How many of the service's records (parts, services, packages) carry one
// of these names.
template <typename T> int hitungNama(const QList<T>& semua, const QStringList& nama)
{
    int n = 0;
    for (const T& x : semua)
        n += nama.contains(x.nama) ? 1 : 0;
    return n;
}

inline fake::DataStok& stokSampel(Fixture& f)
{
    return f.sampel->bagian<fake::DataStok>();
}

// The code the service gave the record of that name (the part's SKU).
template <typename T, typename K> QString kodeSampel(const QList<T>& semua, const QString& nama, K kode)
{
    for (const T& x : semua)
        if (x.nama == nama)
            return x.*kode;
    return {};
}

inline QString skuPart(Fixture& f, const QString& nama)
{
    return kodeSampel(stokSampel(f).part, nama, &fake::PartStokSampel::sku);
}

// The list's row stored last (the largest id).
template <typename T> T terbaru(DaftarBaris<T>* d)
{
    T x{};
    for (const T& b : d->baris())
        if (b.id > x.id)
            x = b;
    return x;
}

// The question that shows, declined: its text and its confirming button's
// label (read before, checked after: nothing is left waiting on it when a
// check fails).
inline std::pair<QString, QString> tolak(Fixture& f)
{
    Paragraf* p = nullptr;
    [&p] { QTRY_VERIFY((p = Fixture::pertanyaan()) != nullptr); }();
    if (!p)
        return {};
    const std::pair<QString, QString> hasil{p->teks(),
                                            katalog::label(f, QStringLiteral("tombol-konfirmasi"))};
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
    [] { QTRY_VERIFY(!Fixture::pertanyaan()); }();
    return hasil;
}

inline void simpanForm(Fixture& f)
{
    f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
}

// The form the reload closed onto the part it found, its name corrected
// (or, `formBaru`, a form opened afresh with F4 for `nama`, priced),
// saved.
inline std::function<void(Fixture&)> partLagi(const QString& nama, bool formBaru)
{
    return [nama, formBaru](Fixture& f) {
        if (formBaru) {
            f.tekan(Qt::Key_F4);
            QTRY_VERIFY(katalog::s(f)->baru() && katalog::s(f)->formPart()->nama.isEmpty());
            f.ketik(QStringLiteral("isianHargaJual"), QStringLiteral("30000"));
        }
        f.ketik(QStringLiteral("isianNamaPart"), nama);
        simpanForm(f);
    };
}

// The user leaves the page for another menu entry of the top bar and comes
// back to it.
inline void tinggalkanHalaman(Fixture& f, Menu halaman)
{
    MenuMuat* strip = f.shell->barAtas()->strip();
    QVERIFY(strip);
    std::optional<Menu> lain;
    for (const Menu m : strip->tampil())
        if (m != halaman && !lain)
            lain = m;
    QVERIFY(lain && strip->tampil().contains(halaman));
    QTest::mouseClick(strip->item(*lain), Qt::LeftButton);
    QTRY_VERIFY(f.shell->halaman(*lain) && f.shell->halaman(*lain)->isVisible());
    QVERIFY(uji::tungguMenganggur());
    QTest::mouseClick(strip->item(halaman), Qt::LeftButton);
    QTRY_VERIFY(f.shell->halaman(halaman) && f.shell->halaman(halaman)->isVisible());
    QVERIFY(uji::tungguMenganggur());
}

// How the user comes back to the stock page after the drop: the page left
// for another and back, or a logout and login (`mulaiUlang`: the app
// started again between) onto the page; then a new part's form for the
// lost part's name, priced, saved.
enum class Jalan { halaman, keluar, mulaiUlang };
inline std::function<void(Fixture&)> partSesudah(Jalan jalan)
{
    return [jalan](Fixture& f) {
        if (jalan == Jalan::halaman)
            tinggalkanHalaman(f, Menu::stok);
        else
            f.masukLagi(Menu::stok, jalan == Jalan::mulaiUlang);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(!katalog::s(f)->daftarPart()->memuat() && !katalog::s(f)->satuan().isEmpty());
        partLagi(QStringLiteral("Busi Uji Baru"), true)(f);
    };
}

// The page's part of that name at the service.
inline QByteArray pathPart(Fixture& f, const QString& nama)
{
    return "/master/parts/" + QByteArray::number(katalog::idSampel(stokSampel(f).part, nama));
}

// The lost new part "Busi Uji Baru", as the question names it with the
// stored part the reload found.
inline QString partHilang(Fixture& f)
{
    return QStringLiteral(
               "Barang baru Busi Uji Baru mungkin sudah tersimpan sebagai %1 saat koneksi terputus tadi.")
        .arg(skuPart(f, QStringLiteral("Busi Uji Baru")));
}

inline QList<std::pair<const char*, Kembali>> semua()
{
    const auto partBaru = [](const QStringList& nama) {
        return [nama](Fixture& f) { return hitungNama(stokSampel(f).part, nama); };
    };
    const auto paketBaru = [](const QStringList& nama) {
        return [nama](Fixture& f) { return hitungNama(stokSampel(f).paket, nama); };
    };
    const auto drafOpname = [](Fixture&) {
        return int(uji::tunggu(opname_api::muatDaftarOpname(true, 1, 100)).total);
    };
    const QString bukanPerlu = QStringLiteral(" hanya bila data yang tampil memang memerlukannya.");
    return {
        // The form shows the part found: its correction is a change of it.
        {"barang baru, nama dibetulkan",
         {.jalur = &katalog::partBaru,
          .lagi = partLagi(QStringLiteral("Busi Uji Bagus"), false),
          .rekaman = partBaru({QStringLiteral("Busi Uji Baru"), QStringLiteral("Busi Uji Bagus")}),
          .methodUbah = "PUT",
          .pathUbah = [](Fixture& f) { return pathPart(f, QStringLiteral("Busi Uji Bagus")); }}},
        {"barang baru, harga dibetulkan",
         {.jalur = &katalog::partBaru,
          .lagi =
              [](Fixture& f) {
                  f.ketik(QStringLiteral("isianHargaJual"), QStringLiteral("27500"));
                  simpanForm(f);
              },
          // One part of that name, at the corrected price.
          .rekaman =
              [](Fixture& f) {
                  const QList<fake::PartStokSampel>& semua = stokSampel(f).part;
                  const fake::PartStokSampel* p =
                      stokSampel(f).cariPart(int(katalog::idSampel(semua, QStringLiteral("Busi Uji Baru"))));
                  return p && p->hargaJual == 27500 ? hitungNama(semua, {QStringLiteral("Busi Uji Baru")})
                                                    : 0;
              },
          .methodUbah = "PUT",
          .pathUbah = [](Fixture& f) { return pathPart(f, QStringLiteral("Busi Uji Baru")); }}},
        // F4 afresh: only a lost new part of that name could be the same.
        {"barang baru, formulir baru dengan nama lain",
         {.jalur = &katalog::partBaru,
          .lagi = partLagi(QStringLiteral("Kampas Uji"), true),
          .rekaman = partBaru({QStringLiteral("Busi Uji Baru"), QStringLiteral("Kampas Uji")}),
          .jumlah = 2}},
        // Within the visit it asks, once: pressed again, it goes.
        {"barang baru, formulir baru dengan nama sama",
         {.jalur = &katalog::partBaru,
          .lagi = partLagi(QStringLiteral("Busi uji baru"), true),
          .tanya =
              [bukanPerlu](Fixture& f) {
                  return partHilang(f) + QStringLiteral(" Kirim Barang baru Busi uji baru") + bukanPerlu;
              },
          .rekaman = partBaru({QStringLiteral("Busi Uji Baru"), QStringLiteral("Busi uji baru")}),
          .jumlah = 2,
          .sekaliLagi =
              [](Fixture& f) {
                  QTRY_VERIFY(!katalog::s(f)->sibuk());
                  simpanForm(f);
              }}},
        // The visit ended: the part found guards no longer.
        {"barang baru, nama sama sesudah halaman ditinggal",
         {.jalur = &katalog::partBaru,
          .lagi = partSesudah(Jalan::halaman),
          .rekaman = partBaru({QStringLiteral("Busi Uji Baru")}),
          .jumlah = 2}},
        {"barang baru, nama sama sesudah keluar dan masuk lagi",
         {.jalur = &katalog::partBaru,
          .lagi = partSesudah(Jalan::keluar),
          .rekaman = partBaru({QStringLiteral("Busi Uji Baru")}),
          .jumlah = 2}},
        {"barang baru, nama sama sesudah aplikasi dibuka lagi",
         {.jalur = &katalog::partBaru,
          .lagi = partSesudah(Jalan::mulaiUlang),
          .rekaman = partBaru({QStringLiteral("Busi Uji Baru")}),
          .jumlah = 2}},
        {"jasa baru, nama dibetulkan",
         {.jalur = &katalog::jasaBaru,
          .lagi =
              [](Fixture& f) {
                  f.ketik(QStringLiteral("isianNamaJasa"), QStringLiteral("Cuci Karburator Motor"));
                  simpanForm(f);
              },
          .rekaman =
              [](Fixture& f) {
                  return hitungNama(
                      stokSampel(f).jasa,
                      {QStringLiteral("Cuci Karburator"), QStringLiteral("Cuci Karburator Motor")});
              },
          .methodUbah = "PUT",
          .pathUbah =
              [](Fixture& f) {
                  return "/master/services/" +
                      QByteArray::number(
                             katalog::idSampel(stokSampel(f).jasa, QStringLiteral("Cuci Karburator Motor")));
              }}},
        // The editor closed onto the package found: "Ubah" opens it, and
        // its correction is a change of it.
        {"paket baru, nama dibetulkan",
         {.jalur = &katalog::paketBaru,
          .lagi =
              [](Fixture& f) {
                  QTRY_VERIFY(katalog::s(f)->paket() && !katalog::s(f)->paket()->isi.isEmpty());
                  f.klik(QStringLiteral("paket-ubah"));
                  QTRY_VERIFY(f.w(QStringLiteral("dialogPaket")));
                  f.ketik(QStringLiteral("paket-nama"), QStringLiteral("Paket Uji Dua"));
                  f.klik(QStringLiteral("paket-simpan"));
              },
          .rekaman = paketBaru({QStringLiteral("Paket Uji"), QStringLiteral("Paket Uji Dua")}),
          .methodUbah = "PUT",
          .pathUbah =
              [](Fixture& f) {
                  return "/manage/service-packages/" +
                      QByteArray::number(
                             katalog::idSampel(stokSampel(f).paket, QStringLiteral("Paket Uji Dua")));
              }}},
        // Another editor for another package.
        {"paket baru, editor baru dengan nama lain",
         {.jalur = &katalog::paketBaru,
          .lagi =
              [](Fixture& f) {
                  katalog::isiPaketBaru(f, QStringLiteral("Paket Hemat Uji"));
                  f.klik(QStringLiteral("paket-simpan"));
              },
          .rekaman = paketBaru({QStringLiteral("Paket Uji"), QStringLiteral("Paket Hemat Uji")}),
          .jumlah = 2}},
        {"paket baru, nama sama sesudah halaman ditinggal",
         {.jalur = &katalog::paketBaru,
          .lagi =
              [](Fixture& f) {
                  tinggalkanHalaman(f, Menu::stok);
                  katalog::isiPaketBaru(f, QStringLiteral("Paket Uji"));
                  f.klik(QStringLiteral("paket-simpan"));
              },
          .rekaman = paketBaru({QStringLiteral("Paket Uji")}),
          .jumlah = 2}},
        // The editor goes on with the session found: another part in it is
        // a change of it.
        {"draf opname baru, satu sparepart lagi",
         {.jalur = [](Fixture& f) { return gudang::drafOpname(f); },
          .lagi =
              [](Fixture& f) {
                  gudang::tambahSparepart(f, 1);
                  simpanForm(f);
              },
          .rekaman = drafOpname,
          .jumlah = 3,
          .methodUbah = "PUT",
          .pathUbah =
              [](Fixture& f) {
                  return "/stock-opnames/" + QByteArray::number(gudang::so(f)->id().value_or(0));
              }}},
        // "‹ Kembali" (the session found holds nothing unsaved), F4 and the
        // same two parts: a new session of the found one's parts asks,
        // naming it; the service holds one.
        {"draf opname baru, editor baru dengan sparepart sama",
         {.jalur = [](Fixture& f) { return gudang::drafOpname(f, 2); },
          .lagi =
              [](Fixture& f) {
                  f.klik(QStringLiteral("tombolKembaliOpname"));
                  QTRY_VERIFY(!gudang::so(f)->editor());
                  gudang::isiSesiBaru(f, 2);
                  simpanForm(f);
              },
          .tanya =
              [](Fixture&) {
                  return QStringLiteral("Draf opname baru (2 sparepart) mungkin sudah tersimpan sebagai "
                                        "OP-2412-0005 saat koneksi terputus tadi. Kirim lagi hanya bila "
                                        "OP-2412-0005 bukan kiriman itu.");
              },
          .rekaman = drafOpname,
          .jumlah = 3}},
        {"draf opname baru, sparepart sama sesudah keluar dan masuk lagi",
         {.jalur = [](Fixture& f) { return gudang::drafOpname(f); },
          .lagi =
              [](Fixture& f) {
                  f.masukLagi(Menu::opname);
                  QTRY_VERIFY(!gudang::so(f)->daftar()->memuat());
                  gudang::isiSesiBaru(f, 1);
                  simpanForm(f);
              },
          .rekaman = drafOpname,
          .jumlah = 4}},
        // The form closed onto the transfer found: a new form to the same
        // branch with the same part asks, naming it.
        {"transfer, formulir baru dengan satu unit lagi",
         {.jalur = &gudang::kirimTransfer,
          .lagi =
              [](Fixture& f) {
                  gudang::isiTransfer(f);
                  f.ketik(QStringLiteral("qtyKirim"), QStringLiteral("2"));
                  QTRY_COMPARE(gudang::st(f)->form() ? gudang::st(f)->form()->total() : 0, 2);
                  simpanForm(f);
              },
          .tanya =
              [bukanPerlu](Fixture& f) {
                  return QStringLiteral(
                             "Transfer ke Cabang Depok (1 unit) mungkin sudah tersimpan sebagai %1 saat "
                             "koneksi terputus tadi. Kirim yang sekarang")
                             .arg(terbaru(gudang::st(f)->daftar()).kode) +
                      bukanPerlu;
              }}},
        {"transfer, formulir sama sesudah aplikasi dibuka lagi",
         {.jalur = &gudang::kirimTransfer,
          .lagi =
              [](Fixture& f) {
                  f.masukLagi(Menu::transferStok, true);
                  QTRY_VERIFY(!gudang::st(f)->daftar()->memuat());
                  gudang::isiTransfer(f);
                  simpanForm(f);
              }}},
    };
}

// The row: stored with its answer dropped, the page's line and reload;
// then the way back and its save: the question (declined, nothing more
// sent) or the write sent at once; then the records at the service.
inline void periksa(Fixture& f, const Kembali& k)
{
    Jalur j = k.jalur(f);
    f.siapkan(j);
    if (QTest::currentTestFailed())
        return;
    f.putusSekali(j);
    j.kirim();
    QTRY_VERIFY2(j.pesan().startsWith(j.kiriman + QLatin1Char(' ') + mungkin), qPrintable(j.pesan()));
    QTRY_VERIFY(j.tampilTersimpan());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    const QString tanya = k.tanya ? k.tanya(f) : QString();
    k.lagi(f);
    if (QTest::currentTestFailed())
        return;
    if (tanya.isEmpty() && k.pathUbah) {
        QTRY_VERIFY(uji::tungguMenganggur() && !Fixture::pertanyaan() &&
                    f.hitung(k.methodUbah, k.pathUbah(f)) == 1);
        QCOMPARE(f.hitung(j.method, j.path), 1);
    } else if (tanya.isEmpty()) {
        QTRY_COMPARE(f.hitung(j.method, j.path), 2);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!Fixture::pertanyaan());
    } else {
        const auto [teks, tombol] = tolak(f);
        QCOMPARE(teks, tanya);
        QCOMPARE(tombol, QStringLiteral("Tetap Kirim"));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(f.hitung(j.method, j.path), 1);
        if (k.sekaliLagi) {
            k.sekaliLagi(f);
            QTRY_COMPARE(f.hitung(j.method, j.path), 2);
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(!Fixture::pertanyaan());
        }
    }
    if (k.rekaman)
        QCOMPARE(k.rekaman(f), k.jumlah);
}

// The lost new part "Busi Uji Baru", then the part the reload found for it
// picked in the list, its price changed and saved: no question (it is that
// record), and the write settles the lost one.
inline void temuanDitulis(Fixture& f)
{
    Jalur j = katalog::partBaru(f);
    f.siapkan(j);
    if (QTest::currentTestFailed())
        return;
    f.putusSekali(j);
    j.kirim();
    QTRY_VERIFY2(j.pesan().startsWith(j.kiriman + QLatin1Char(' ') + mungkin), qPrintable(j.pesan()));
    QTRY_VERIFY(j.tampilTersimpan());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    QCOMPARE(IngatanTakPasti::aplikasi().diketahui().size(), 1);

    StokPageState* s = katalog::s(f);
    qint64 id = 0;
    for (const fake::PartStokSampel& p : stokSampel(f).part)
        if (p.nama == QLatin1String("Busi Uji Baru"))
            id = p.id;
    QVERIFY(id > 0);
    const QByteArray jalur = "/master/parts/" + QByteArray::number(id);
    pintu::klikBaris(pintu::halamanStok(f)->daftar(StokPageState::modePart)->tampilan(),
                     s->daftarPart()->barisDari(id));
    QTRY_VERIFY(!s->baru() && s->formPart() && s->formPart()->id == id);
    QTRY_VERIFY(f.hitung("GET", jalur + "/branch-overrides") > 0);
    QVERIFY(uji::tungguMenganggur());
    f.ketik(QStringLiteral("isianHargaJual"), QStringLiteral("26000"));
    QTRY_VERIFY(s->kotor());
    simpanForm(f);
    QTRY_COMPARE(f.hitung("PUT", jalur), 1);
    QTRY_VERIFY(!s->sibuk());
    QVERIFY(!Fixture::pertanyaan());
    QVERIFY(IngatanTakPasti::aplikasi().diketahui().isEmpty());
    QCOMPARE(f.hitung("POST", j.path), 1);
}

// Switches the branch with the chip in the top bar to row `baris` of the
// chooser (0 Pusat, 1 Cabang Depok). `belumJelas`: the write the leave
// question names first, "Tetap Ganti Cabang" pressed; empty: none shows.
inline void gantiCabang(Fixture& f, int baris, const QString& belumJelas)
{
    const int muat = f.shell->muatUlang();
    QTRY_VERIFY(cabang_api::cabangAktif().nilai());
    PemilihCabang* chip = f.shell->barAtas()->pemilihCabang();
    QVERIFY(chip);
    QTest::mouseClick(chip, Qt::LeftButton);
    if (!belumJelas.isEmpty()) {
        Paragraf* p = nullptr;
        QTRY_VERIFY((p = Fixture::pertanyaan()) != nullptr);
        const QString teks = p->teks();
        const QString tombol = katalog::label(f, QStringLiteral("tombol-konfirmasi"));
        f.klik(QStringLiteral("tombol-konfirmasi"));
        QVERIFY2(teks.startsWith(belumJelas + QStringLiteral(" (")) && teks.contains(QStringLiteral(") belum jelas")),
                 qPrintable(teks));
        QCOMPARE(tombol, QStringLiteral("Tetap Ganti Cabang"));
    }
    IsiPilihCabang* isi = nullptr;
    QTRY_VERIFY(RuteDialog::teratas(f.shell) &&
                (isi = RuteDialog::teratas(f.shell)->findChild<IsiPilihCabang*>()) && !isi->memuat());
    QVERIFY(!Fixture::pertanyaan());
    QTest::mouseClick(isi->baris().at(baris), Qt::LeftButton);
    QTRY_COMPARE(f.shell->muatUlang(), muat + 1);
    QTRY_VERIFY(f.halaman<StokPage>(Menu::stok));
}

inline void sesuaikan(Fixture& f)
{
    f.ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("5"));
    f.klik(QStringLiteral("tombolTerapkan"));
}

// A stock adjustment of UJI-01 lost at Pusat, the part's stock not read
// again either (its outcome stays unknown); at Cabang Depok the same
// adjustment of the same part is that branch's own write: sent at once;
// back at Pusat the lost one asks again ("Kirim ulang?", the stock as it
// is now), declined.
inline void cabangLain(Fixture& f)
{
    Jalur j = gudang::penyesuaianStok(f);
    f.siapkan(j);
    if (QTest::currentTestFailed())
        return;
    f.putusSekali(j);
    f.server->skrip("GET", "/stock/9001",
                    fake::Balasan::galat(503, QStringLiteral("sibuk"), QStringLiteral("Server sibuk.")), 3);
    j.kirim();
    QTRY_VERIFY2(j.pesan().startsWith(j.kiriman + QLatin1Char(' ') + mungkin), qPrintable(j.pesan()));
    QTRY_VERIFY(!katalog::s(f)->sibuk());
    QVERIFY(uji::tungguMenganggur());
    QTRY_COMPARE(IngatanTakPasti::aplikasi().belumJelas().size(), 1);
    f.server->bersihkanGangguan();
    f.server->bersihkanSkrip();

    gantiCabang(f, 1, j.kiriman);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(f.shell->sesi()->pengguna().namaCabang, QStringLiteral("Cabang Depok"));
    katalog::cariPart(f);
    sesuaikan(f);
    QTRY_COMPARE(f.hitung("POST", j.path), 2);
    QTRY_VERIFY(!katalog::s(f)->sibuk());
    QVERIFY(!Fixture::pertanyaan());
    QTRY_VERIFY(katalog::s(f)->detail() && katalog::s(f)->detail()->part.stok == 20);

    gantiCabang(f, 0, {});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(f.shell->sesi()->pengguna().cabangPusat);
    katalog::cariPart(f);
    sesuaikan(f);
    const auto [teks, tombol] = tolak(f);
    QCOMPARE(teks,
             QStringLiteral("Penyesuaian stok UJI-01 (Masuk 5) mungkin sudah tersimpan saat koneksi terputus "
                            "tadi. Stoknya sekarang 20. Kirim lagi hanya bila data yang tampil menunjukkan "
                            "belum tersimpan."));
    QCOMPARE(tombol, QStringLiteral("Kirim Lagi"));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", j.path), 2);
}

} // namespace uji::tulis::kembali
