#pragma once
// The write rows of the customers page: a new customer, a customer's
// change, the active switch, and a vehicle added, changed and removed with
// the customer's save, each by the owner's keys and clicks; and the ways
// back after a lost one: the corrected name, another phone or plate, the
// same vehicle again, its plate held under another customer.
#include "screens/kasir/dialog_pelanggan_baru.h"
#include "screens/kasir/kasir_page.h"
#include "screens/pelanggan/pelanggan_page.h"
#include "screens/pelanggan/pelanggan_page_state.h"
#include "services/layanan.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/kunci_rekaman.h"
#include "utils/format.h"
#include "widgets/bar_status.h"
#include "widgets/baris_pilih.h"
#include "widgets/dialog/isi_pencarian.h"
#include "widgets/segmen.h"

#include "sampel_pelanggan.h"
#include "tulis_bengkel_wo.h"

namespace uji::tulis::pelanggan {

inline PelangganPageState* s(Fixture& f)
{
    return f.halaman<PelangganPage>(Menu::pelanggan)->state();
}

inline QString kilasan(Fixture& f)
{
    return tanpaTanda(s(f)->kilasan()->pesan());
}

// An active customer with a vehicle, and that vehicle, as the sample
// service holds them.
struct Contoh {
    fake::PelangganMaster c;
    fake::KendaraanMaster k;
};

inline Contoh contoh(Fixture& f)
{
    const auto& d = f.sampel->bagian<fake::DataPelanggan>();
    for (const fake::PelangganMaster& c : d.pelanggan)
        for (const fake::KendaraanMaster& k : d.kendaraan)
            if (c.aktif && k.pemilikId == c.id)
                return {c, k};
    return {};
}

inline std::optional<PelangganRuvo> baris(Fixture& f, qint64 id)
{
    for (const PelangganRuvo& p : s(f)->daftarPelanggan()->baris())
        if (p.id == id)
            return p;
    return std::nullopt;
}

// The page with customer id shown in its detail (0: none chosen).
inline void buka(Fixture& f, qint64 id)
{
    f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pelanggan);
    QTRY_VERIFY(!s(f)->daftar()->memuat() && s(f)->form() && !s(f)->memuatDetail());
    if (id) {
        const std::optional<PelangganRuvo> p = baris(f, id);
        QVERIFY(p);
        s(f)->pilihPelanggan(*p);
        QTRY_VERIFY(s(f)->form() && s(f)->form()->id == id && !s(f)->memuatDetail());
    }
    QVERIFY(uji::tungguMenganggur());
}

// A vehicle write of the customer's save: `ubah` changes the form, the save
// is "Simpan" and sends only the vehicle's request, whose answer is lost.
// The line names the vehicle's request; the reloaded list row and the
// panel, selected again from the service, show what was stored (the panel
// clean, its vehicles as the service holds them), so "Simpan" pressed again
// has nothing to send and "Reset" keeps the stored vehicle; the doors no
// longer name it.
inline Jalur jalurKendaraan(Fixture& f, const QByteArray& method, const QByteArray& path,
                            const QString& kendaraan, std::function<void()> ubah,
                            std::function<bool(const PelangganRuvo&)> tersimpan,
                            std::function<bool(const FormPlg&)> panel)
{
    const Contoh x = contoh(f);
    const auto tampil = [&f, id = x.c.id, tersimpan, panel] {
        const std::optional<PelangganRuvo> p = baris(f, id);
        return p && tersimpan(*p) && s(f)->form() && s(f)->form()->id == id && !s(f)->memuatDetail() &&
            !s(f)->menyimpan() && !s(f)->kotor() && panel(*s(f)->form());
    };
    return Jalur{.method = method,
                 .path = path,
                 .buka =
                     [&f, id = x.c.id, ubah] {
                         buka(f, id);
                         ubah();
                     },
                 .kirim = [&f] { f.klik(QStringLiteral("tombolSimpan")); },
                 .pesan = [&f] { return kilasan(f); },
                 .tampilTersimpan = tampil,
                 .kiriman = kendaraan,
                 .tanpaUlang =
                     [&f, tampil] {
                         f.klik(QStringLiteral("tombolSimpan"));
                         f.klik(QStringLiteral("tombolBatal"));
                         return uji::tungguMenganggur() && tampil();
                     },
                 // The vehicles read again show it stored, changed or gone: known.
                 .diketahui = true};
}

// The customers the sample service holds under a phone (its digits), and
// the newest of them.
inline qint64 jumlahDenganHp(Fixture& f, const QString& hp)
{
    const auto& d = f.sampel->bagian<fake::DataPelanggan>().pelanggan;
    return std::count_if(d.cbegin(), d.cend(), [&hp](const fake::PelangganMaster& p) {
        return format::hanyaDigit(p.telepon) == hp;
    });
}

inline std::optional<fake::PelangganMaster> denganHp(Fixture& f, const QString& hp)
{
    std::optional<fake::PelangganMaster> c;
    for (const fake::PelangganMaster& p : f.sampel->bagian<fake::DataPelanggan>().pelanggan)
        if (format::hanyaDigit(p.telepon) == hp)
            c = p;
    return c;
}

// The vehicles the sample service holds for a customer.
inline qint64 jumlahKendaraan(Fixture& f, qint64 pemilik)
{
    const auto& k = f.sampel->bagian<fake::DataPelanggan>().kendaraan;
    return std::count_if(k.cbegin(), k.cend(),
                         [pemilik](const fake::KendaraanMaster& v) { return v.pemilikId == pemilik; });
}

// ---- Coming back another way after a lost answer ----

// The question before a resend: its title, its text and the confirming
// button's label ("Kirim ulang?" and "Kirim Lagi" for the same write with
// nothing found for it, else "Periksa dulu" and "Tetap Kirim"), answered;
// and the label the panel's "Simpan" showed while it was open.
struct Tanya {
    QString judul;
    QString teks;
    QString tombol;
    QString simpan;
};

inline Tanya jawab(bool ya)
{
    Tanya t;
    Paragraf* p = nullptr;
    [&] { QTRY_VERIFY((p = Fixture::pertanyaan()) != nullptr); }();
    if (!p)
        return t;
    t.teks = p->teks();
    for (const QString& judul : {QStringLiteral("Periksa dulu"), QStringLiteral("Kirim ulang?")})
        if (uji::tampak::tampil(judul))
            t.judul = judul;
    if (auto* b = uji::tampak::cari<Tbl>(QStringLiteral("tombol-konfirmasi")))
        t.tombol = b->param().label;
    if (auto* b = uji::tampak::cari<Tbl>(QStringLiteral("tombolSimpan")))
        t.simpan = b->param().label;
    uji::tampak::klik(
        uji::tampak::cari(ya ? QStringLiteral("tombol-konfirmasi") : QStringLiteral("tombol-kembali")));
    [&] { QTRY_VERIFY(!Fixture::pertanyaan()); }();
    return t;
}

// A question names records as the screens do, never by a key.
inline bool tanpaKunci(const QString& teks)
{
    return !teks.contains(QStringLiteral("hp:")) && !teks.contains(QStringLiteral("pelanggan-hp"));
}

// A new customer typed on the customers page (the button, name, phone).
inline void ketikBaru(Fixture& f, const QString& nama, const QString& hp)
{
    f.klik(QStringLiteral("tombolPelangganBaru"));
    QTRY_VERIFY(s(f)->baru());
    f.ketik(QStringLiteral("isianNama"), nama);
    f.ketik(QStringLiteral("isianHp"), hp);
}

// The cashier's new-customer dialog from F4's "+ Pelanggan Baru" on the
// cashier page shown, the name typed in the search and the phone after it.
inline IsiPelangganBaru* dialogKasir(Fixture& f, const QString& nama, const QString& hp)
{
    KasirPage* k = f.halaman<KasirPage>(Menu::kasir);
    [&] { QTRY_VERIFY(!k->state().memuatKatalog() && k->state().toko()); }();
    f.tekan(Qt::Key_F4);
    IsiPencarian* cari = nullptr;
    [&] {
        QTRY_VERIFY((cari = uji::tampak::cari<IsiPencarian>(QStringLiteral("isi-pencarian"))) &&
                    !cari->memuat());
    }();
    if (!cari)
        return nullptr;
    QTest::keyClicks(QApplication::focusWidget(), nama);
    QTest::qWait(IsiPencarian::jedaKetikMs + 50);
    [&] { QTRY_VERIFY(!cari->memuat() && cari->kotakCari()->teks() == nama); }();
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("kaki:+ Pelanggan Baru")));
    IsiPelangganBaru* isi = nullptr;
    [&] {
        QTRY_VERIFY((isi = uji::tampak::cari<IsiPelangganBaru>(QStringLiteral("isiPelangganBaru"))) &&
                    !isi->status().memuatTipe);
    }();
    f.tekan(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), hp);
    return isi;
}

// The shell of the afternoon cashier (who may add customers) on a page.
inline void bukaKasir2(Fixture& f, Menu m)
{
    f.bukaShell(layanan::selesaiMasuk(f.masukSebagai(QStringLiteral("kasir2"), QStringLiteral("kasir123"))),
                m);
}

// Whether a lost write is still kept on the record key.
inline bool masihHilang(const KunciRekaman& k)
{
    return IngatanTakPasti::aplikasi().ada(k);
}

// New customer, Ctrl+S, answer lost: the panel holds the customer stored
// under the phone; the name corrected and saved is an edit of that customer
// (a PUT, no question: it is the record the reload found), never a second
// one, and it settles the lost one: the cashier's new customer with that
// phone no longer asks.
inline void baruLaluDibetulkan(Fixture& f)
{
    const QString hp = QStringLiteral("081288885555");
    buka(f, 0);
    ketikBaru(f, QStringLiteral("Sinta Dewi Lestar"), QStringLiteral("0812-8888-5555"));
    f.putusSekali({.method = "POST", .path = "/master/customers"});
    f.tekan(Qt::CTRL | Qt::Key_S);
    const QString kiriman = QStringLiteral("Pelanggan baru Sinta Dewi Lestar (0812-8888-5555)");
    QTRY_VERIFY2(kilasan(f).startsWith(kiriman + u' ' + mungkin), qPrintable(kilasan(f)));
    const std::optional<fake::PelangganMaster> c = denganHp(f, hp);
    QVERIFY(c);
    QTRY_VERIFY(!s(f)->baru() && s(f)->form() && s(f)->form()->id == c->id && !s(f)->memuatDetail());
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(s(f)->form()->kode, c->kode);
    QVERIFY(!s(f)->kotor());
    QVERIFY(masihHilang(KunciRekaman::hp(hp)));
    f.server->bersihkanGangguan();

    f.ketik(QStringLiteral("isianNama"), QStringLiteral("Sinta Dewi Lestari"));
    f.tekan(Qt::CTRL | Qt::Key_S);
    QTRY_COMPARE(f.hitung("PUT", "/master/customers/" + QByteArray::number(c->id)), 1);
    QTRY_VERIFY(!s(f)->kotor() && !s(f)->menyimpan() &&
                s(f)->form()->nama == QStringLiteral("Sinta Dewi Lestari"));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("POST", "/master/customers"), 1);
    QCOMPARE(jumlahDenganHp(f, hp), 1);
    QCOMPARE(denganHp(f, hp)->nama, QStringLiteral("Sinta Dewi Lestari"));
    // Known now: the line of the lost answer is gone, and so is the lost write.
    QVERIFY2(!kilasan(f).contains(mungkin), qPrintable(kilasan(f)));
    QVERIFY(!masihHilang(KunciRekaman::hp(hp)));

    // The cashier's new customer with that phone asks nothing: the user
    // chose to add one, and it is sent.
    f.shell->buka(Menu::kasir);
    IsiPelangganBaru* isi = dialogKasir(f, QStringLiteral("Sinta Dewi"), hp);
    QVERIFY(isi);
    QTRY_COMPARE(isi->status().telepon, hp);
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombolSimpanPelanggan")));
    QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("isiPelangganBaru")));
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("POST", "/master/customers"), 2);
}

// A lost new customer or a lost new vehicle, then a new customer with
// another phone and a vehicle with another plate: no lost write can be
// that record, so nothing asks and each is stored once.
inline void baruLainSetelahHilang(Fixture& f, bool kendaraanHilang)
{
    const QString hp = QStringLiteral("081277773333");
    if (kendaraanHilang) {
        buka(f, contoh(f).c.id);
        f.klik(QStringLiteral("tautanTambahKend"));
        f.ketik(QStringLiteral("isianPlat"), QStringLiteral("B 6464 UJI"));
        f.putusSekali({.method = "POST", .path = "/master/vehicles"});
        f.klik(QStringLiteral("tombolSimpan"));
    } else {
        buka(f, 0);
        ketikBaru(f, QStringLiteral("Rina Marlina"), QStringLiteral("081255551111"));
        f.putusSekali({.method = "POST", .path = "/master/customers"});
        f.tekan(Qt::CTRL | Qt::Key_S);
    }
    QTRY_VERIFY2(kilasan(f).contains(mungkin), qPrintable(kilasan(f)));
    QTRY_VERIFY(!s(f)->baru() && s(f)->form() && !s(f)->memuatDetail());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    f.server->bersihkanLog();

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    ketikBaru(f, QStringLiteral("Hendra Gunawan"), hp);
    f.ketik(QStringLiteral("isianPlat"), QStringLiteral("B 6565 UJI"));
    f.ketik(QStringLiteral("isianMerek"), QStringLiteral("Honda"));
    f.tekan(Qt::CTRL | Qt::Key_S);
    QTRY_COMPARE(kilasan(f), QStringLiteral("Ditambahkan: Hendra Gunawan"));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("POST", "/master/customers"), 1);
    QCOMPARE(f.hitung("POST", "/master/vehicles"), 1);
    QCOMPARE(jumlahDenganHp(f, hp), 1);
    QCOMPARE(jumlahKendaraan(f, denganHp(f, hp)->id), 1);
}

// The same phone on both screens of one session: a new customer whose
// answer was lost on one, then the same phone on the other. The reload
// found it stored (`tersimpan`): the user saw it, and it guarded only that
// visit of its page, so the other screen sends at once. The service stored
// nothing of it: its outcome stays unknown, and the other screen asks,
// declined: nothing stored. `kasirDulu`: the cashier's dialog first.
inline void hpDuaLayar(Fixture& f, bool kasirDulu, bool tersimpan)
{
    const QString hp = QStringLiteral("081366664444");
    const QString nama = QStringLiteral("Joko Susilo");
    bukaKasir2(f, kasirDulu ? Menu::kasir : Menu::pelanggan);
    if (tersimpan)
        f.putusSekali({.method = "POST", .path = "/master/customers"});
    else
        f.server->skrip("POST", "/master/customers", fake::Balasan::terputus());
    const auto dariPelanggan = [&f, &nama, &hp, tersimpan](bool hilang) {
        f.shell->buka(Menu::pelanggan);
        QTRY_VERIFY(!s(f)->daftar()->memuat() && s(f)->form() && !s(f)->memuatDetail());
        ketikBaru(f, nama, hp);
        f.tekan(Qt::CTRL | Qt::Key_S);
        if (hilang)
            QTRY_VERIFY2(kilasan(f).contains(mungkin) && s(f)->baru() != tersimpan, qPrintable(kilasan(f)));
    };
    const auto dariKasir = [&f, &nama, &hp, tersimpan](bool hilang) {
        f.shell->buka(Menu::kasir);
        IsiPelangganBaru* isi = dialogKasir(f, nama, hp);
        QVERIFY(isi);
        QTRY_COMPARE(isi->status().telepon, hp);
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombolSimpanPelanggan")));
        if (hilang && tersimpan) {
            // Stored and found by its phone: the dialog closed onto it, as
            // after a save.
            QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("isiPelangganBaru")));
        } else if (hilang) {
            // Not found: the dialog says so, closed ("Batal").
            QTRY_VERIFY(!isi->status().menyimpan && isi->status().galat &&
                        isi->status().galat->contains(mungkin));
            for (Tbl* t : isi->findChildren<Tbl*>())
                if (t->param().label == QStringLiteral("Batal"))
                    uji::tampak::klik(t);
            QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("isiPelangganBaru")));
        }
    };
    if (kasirDulu)
        dariKasir(true);
    else
        dariPelanggan(true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/master/customers"), 1);
    QCOMPARE(jumlahDenganHp(f, hp), tersimpan ? 1 : 0);
    f.server->bersihkanGangguan();
    if (kasirDulu)
        dariPelanggan(false);
    else
        dariKasir(false);
    if (QTest::currentTestFailed())
        return;
    if (tersimpan) {
        QTRY_COMPARE(f.hitung("POST", "/master/customers"), 2);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!Fixture::pertanyaan());
        return;
    }
    const Tanya t = jawab(false);
    QVERIFY2(t.teks.startsWith(QStringLiteral("Pelanggan baru %1 (%2) ").arg(nama, hp) + mungkin),
             qPrintable(t.teks));
    QVERIFY2(tanpaKunci(t.teks), qPrintable(t.teks));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/master/customers"), 1);
    QCOMPARE(jumlahDenganHp(f, hp), 0);
}

// Clicks the panel's row of the vehicle with that plate.
inline void klikKendaraan(Fixture& f, const QString& plat)
{
    BarisPilih* baris = nullptr;
    for (BarisPilih* b : f.jendela->findChildren<BarisPilih*>(QStringLiteral("barisKend")))
        if (b->isVisible() && b->accessibleName() == plat)
            baris = b;
    QVERIFY2(baris, qPrintable(plat));
    QTest::mouseClick(baris, Qt::LeftButton, {}, baris->rect().center());
    QTRY_VERIFY(s(f)->kendaraanForm() && s(f)->kendaraanForm()->plat == plat);
}

// A vehicle change of the customer with the answer lost: the line names it
// and the panel shows the customer as stored.
inline void ubahKendaraanHilang(Fixture& f, qint64 pelanggan, const fake::KendaraanMaster& k)
{
    buka(f, pelanggan);
    klikKendaraan(f, k.plat);
    f.ketik(QStringLiteral("isianModel"), QStringLiteral("Model Uji"));
    f.putusSekali({.method = "PUT", .path = "/master/vehicles/" + QByteArray::number(k.id)});
    f.klik(QStringLiteral("tombolSimpan"));
    const QString hilang = QStringLiteral("Perubahan kendaraan ") + k.plat + u' ' + mungkin;
    QTRY_VERIFY2(kilasan(f).startsWith(hilang), qPrintable(kilasan(f)));
    QTRY_VERIFY(s(f)->form() && s(f)->form()->id == pelanggan && !s(f)->memuatDetail() && !s(f)->kotor());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    f.server->bersihkanLog();
    QTest::qWait(QApplication::doubleClickInterval() + 50);
}

// A vehicle change whose answer was lost, then a new vehicle of the same
// customer: another record, so it goes with no question and is stored
// once. The lost vehicle changed again asks "Periksa dulu" naming what was
// sent and what is stored; "Simpan" does not read "Menyimpan…" while it is
// open, and declined, nothing is sent. The change was shown stored: it
// asks once, so the save pressed again goes.
inline void kendaraanBaruSetelahUbah(Fixture& f)
{
    const Contoh x = contoh(f);
    ubahKendaraanHilang(f, x.c.id, x.k);
    const QString hilang = QStringLiteral("Perubahan kendaraan ") + x.k.plat + u' ' + mungkin;

    f.klik(QStringLiteral("tautanTambahKend"));
    f.ketik(QStringLiteral("isianPlat"), QStringLiteral("B 6262 UJI"));
    f.ketik(QStringLiteral("isianMerek"), QStringLiteral("Honda"));
    f.klik(QStringLiteral("tombolSimpan"));
    QTRY_COMPARE(kilasan(f), QStringLiteral("Disimpan: ") + x.c.nama);
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("POST", "/master/vehicles"), 1);

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    klikKendaraan(f, x.k.plat);
    f.ketik(QStringLiteral("isianKm"), QString::number(x.k.odometer + 900));
    f.klik(QStringLiteral("tombolSimpan"));
    const Tanya t = jawab(false);
    QCOMPARE(t.judul, QStringLiteral("Periksa dulu"));
    QCOMPARE(t.tombol, QStringLiteral("Tetap Kirim"));
    QCOMPARE(t.simpan, QStringLiteral("Simpan"));
    QVERIFY2(t.teks.startsWith(hilang), qPrintable(t.teks));
    QVERIFY2(t.teks.contains(x.k.plat + QStringLiteral(" tercatat pada ") + x.c.nama), qPrintable(t.teks));
    QVERIFY2(t.teks.contains(QStringLiteral("Model Uji")), qPrintable(t.teks));
    QVERIFY2(tanpaKunci(t.teks), qPrintable(t.teks));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("PUT", "/master/vehicles/" + QByteArray::number(x.k.id)), 0);
    QVERIFY(!masihHilang(KunciRekaman::plat(x.k.plat)));
    QVERIFY2(!kilasan(f).contains(mungkin), qPrintable(kilasan(f)));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    f.klik(QStringLiteral("tombolSimpan"));
    QTRY_COMPARE(f.hitung("PUT", "/master/vehicles/" + QByteArray::number(x.k.id)), 1);
    QTRY_VERIFY(!s(f)->kotor() && !s(f)->menyimpan());
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
}

// A vehicle change whose answer was lost, then the customer's other
// vehicle picked in the panel and changed: another record, no question.
inline void kendaraanLainSetelahUbah(Fixture& f)
{
    const auto& d = f.sampel->bagian<fake::DataPelanggan>();
    QList<fake::KendaraanMaster> milik;
    for (const fake::KendaraanMaster& k : d.kendaraan)
        if (k.pemilikId == 2) // Siti Rahmawati
            milik.append(k);
    QCOMPARE(milik.size(), 2);
    ubahKendaraanHilang(f, 2, milik[0]);

    klikKendaraan(f, milik[1].plat);
    f.ketik(QStringLiteral("isianModel"), QStringLiteral("Avanza Uji"));
    f.klik(QStringLiteral("tombolSimpan"));
    QTRY_COMPARE(f.hitung("PUT", "/master/vehicles/" + QByteArray::number(milik[1].id)), 1);
    QTRY_VERIFY(!s(f)->kotor() && !s(f)->menyimpan());
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("PUT", "/master/vehicles/" + QByteArray::number(milik[0].id)), 0);
    QCOMPARE(f.sampel->bagian<fake::DataPelanggan>().cariKendaraan(milik[1].id)->model,
             QStringLiteral("Avanza Uji"));
}

// A new vehicle with the answer lost; the service holds its plate: under
// another customer since before the send (it refused the vehicle), or
// under this one (stored). The plate typed again, "Simpan" asks, never
// "belum tercatat": stored here, "Periksa dulu" naming the vehicle as
// stored; under the other customer, the state read names that customer,
// and the vehicle listed before the send is never what the lost one may
// be stored as. Declined, nothing more is stored. Then the vehicle of this
// customer, changed, ends the lost one; the other's plate sent again is
// refused and the refusal ends it.
inline void kendaraanBaruPlatTersimpan(Fixture& f, bool pelangganLain)
{
    const Contoh x = contoh(f);
    const auto& d = f.sampel->bagian<fake::DataPelanggan>();
    const fake::KendaraanMaster lain =
        *std::find_if(d.kendaraan.cbegin(), d.kendaraan.cend(),
                      [&x](const fake::KendaraanMaster& k) { return k.pemilikId && *k.pemilikId != x.c.id; });
    QString pemilikLain;
    for (const fake::PelangganMaster& c : d.pelanggan)
        if (c.id == *lain.pemilikId)
            pemilikLain = c.nama;
    const QString plat = pelangganLain ? lain.plat : QStringLiteral("B 6767 UJI");
    const qint64 awal = jumlahKendaraan(f, x.c.id);
    buka(f, x.c.id);
    f.klik(QStringLiteral("tautanTambahKend"));
    f.ketik(QStringLiteral("isianPlat"), plat);
    f.ketik(QStringLiteral("isianMerek"), QStringLiteral("Honda"));
    f.putusSekali({.method = "POST", .path = "/master/vehicles"});
    f.klik(QStringLiteral("tombolSimpan"));
    const QString kiriman = QStringLiteral("Kendaraan baru ") + plat;
    QTRY_VERIFY2(kilasan(f).startsWith(kiriman + u' ' + mungkin), qPrintable(kilasan(f)));
    QTRY_VERIFY(s(f)->form() && s(f)->form()->id == x.c.id && !s(f)->memuatDetail());
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(jumlahKendaraan(f, x.c.id), pelangganLain ? awal : awal + 1);
    f.server->bersihkanGangguan();
    f.server->bersihkanLog();

    // Not stored here: the typed vehicle stays on the panel, selected, to
    // be saved. Stored: a new one typed with that plate.
    if (pelangganLain) {
        QVERIFY(s(f)->kendaraanForm() && s(f)->kendaraanForm()->plat == plat && !s(f)->kendaraanForm()->id);
    } else {
        QVERIFY(!s(f)->kotor());
        f.klik(QStringLiteral("tautanTambahKend"));
        f.ketik(QStringLiteral("isianPlat"), plat);
        f.ketik(QStringLiteral("isianMerek"), QStringLiteral("Honda"));
    }
    QVERIFY(s(f)->kotor());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    f.klik(QStringLiteral("tombolSimpan"));
    const Tanya t = jawab(false);
    QCOMPARE(t.judul, pelangganLain ? QStringLiteral("Kirim ulang?") : QStringLiteral("Periksa dulu"));
    QCOMPARE(t.tombol, pelangganLain ? QStringLiteral("Kirim Lagi") : QStringLiteral("Tetap Kirim"));
    QCOMPARE(t.simpan, QStringLiteral("Simpan"));
    QVERIFY2(t.teks.startsWith(kiriman + u' ' + mungkin), qPrintable(t.teks));
    QVERIFY2(!t.teks.contains(QStringLiteral("belum tercatat")), qPrintable(t.teks));
    if (pelangganLain) {
        QVERIFY2(t.teks.contains(QStringLiteral("daftar kendaraan memuat ") + plat +
                                 QStringLiteral(" milik ") + pemilikLain),
                 qPrintable(t.teks));
        QVERIFY2(!t.teks.contains(QStringLiteral(" sebagai ")), qPrintable(t.teks));
    } else {
        QVERIFY2(t.teks.contains(plat + QStringLiteral(" tercatat pada ") + x.c.nama), qPrintable(t.teks));
    }
    QCOMPARE(t.teks.count(kiriman), 1);
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/master/vehicles"), 0);
    QCOMPARE(jumlahKendaraan(f, x.c.id), pelangganLain ? awal : awal + 1);
    QVERIFY(masihHilang(KunciRekaman::plat(plat)));
    if (pelangganLain) {
        // Sent again: the service refuses the plate, its line says why, and
        // the lost one ends.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        f.klik(QStringLiteral("tombolSimpan"));
        jawab(true);
        QTRY_COMPARE(kilasan(f), QStringLiteral("No. polisi %1 sudah terdaftar.").arg(plat));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(f.hitung("POST", "/master/vehicles"), 1);
        QCOMPARE(jumlahKendaraan(f, x.c.id), awal);
        QVERIFY(!masihHilang(KunciRekaman::plat(plat)));
        return;
    }

    // The stored vehicle changed: the lost one is settled.
    f.klik(QStringLiteral("tombolBatal"));
    QTRY_VERIFY(!s(f)->kotor());
    klikKendaraan(f, plat);
    f.ketik(QStringLiteral("isianModel"), QStringLiteral("Beat Uji"));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    f.klik(QStringLiteral("tombolSimpan"));
    QTRY_COMPARE(kilasan(f), QStringLiteral("Disimpan: ") + x.c.nama);
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QVERIFY(!masihHilang(KunciRekaman::plat(plat)));
}

// The status switched while the name field holds an unsaved edit with
// doubled blanks: the lost switch is named by the customer as stored, not
// as typed, in its line and in the question before the next switch.
inline void statusNamaDiketik(Fixture& f)
{
    const Contoh x = contoh(f);
    const QByteArray path = "/master/customers/" + QByteArray::number(x.c.id) + "/status";
    buka(f, x.c.id);
    f.ketik(QStringLiteral("isianNama"), x.c.nama + QStringLiteral("  Baru "));
    QTRY_VERIFY(s(f)->kotor());
    f.putusSekali({.path = path});
    f.klik(QStringLiteral("tombolStatus"));
    const QString kiriman = QStringLiteral("Penonaktifan ") + x.c.nama;
    QTRY_VERIFY2(kilasan(f).startsWith(kiriman + u' ' + mungkin), qPrintable(kilasan(f)));
    QTRY_VERIFY(!s(f)->mengubahStatus());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    f.klik(QStringLiteral("tombolStatus"));
    const Tanya t = jawab(false);
    QVERIFY2(t.teks.startsWith(kiriman + u' ' + mungkin), qPrintable(t.teks));
    QVERIFY2(!t.teks.contains(QStringLiteral("Baru")) && !t.teks.contains(QStringLiteral("  ")),
             qPrintable(t.teks));
    QVERIFY2(tanpaKunci(t.teks), qPrintable(t.teks));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", path), 1);
}

// A new customer typed (its empty vehicle kept, or taken off with "Hapus
// kendaraan") and saved: the panel holds the customer the service stored
// under the phone, as after a success, with the vehicles it holds; "Simpan"
// has nothing to send.
inline Jalur pelangganBaru(Fixture& f, bool tanpaKendaraan)
{
    const auto ada = [&f] {
        const std::optional<fake::PelangganMaster> c = denganHp(f, QStringLiteral("081299991111"));
        return c && c->nama == QStringLiteral("Uji Pelanggan") && baris(f, c->id) && !s(f)->baru() &&
            s(f)->form() && s(f)->form()->id == c->id && s(f)->form()->kode == c->kode &&
            s(f)->form()->kendaraan.isEmpty() && !s(f)->kendaraanForm() && !s(f)->memuatDetail() &&
            !s(f)->kotor() && !f.w(QStringLiteral("tandaKotor"));
    };
    return Jalur{.path = "/master/customers",
                 .buka =
                     [&f, tanpaKendaraan] {
                         buka(f, 0);
                         f.klik(QStringLiteral("tombolPelangganBaru"));
                         QTRY_VERIFY(s(f)->baru());
                         f.ketik(QStringLiteral("isianNama"), QStringLiteral("Uji Pelanggan"));
                         f.ketik(QStringLiteral("isianHp"), QStringLiteral("081299991111"));
                         if (tanpaKendaraan) {
                             f.klik(QStringLiteral("tombolHapusKend"));
                             QTRY_VERIFY(s(f)->form()->kendaraan.isEmpty() && !s(f)->kendaraanForm());
                         }
                     },
                 .kirim = [&f] { f.klik(QStringLiteral("tombolSimpan")); },
                 .pesan = [&f] { return kilasan(f); },
                 .tampilTersimpan = ada,
                 .kiriman = QStringLiteral("Pelanggan baru Uji Pelanggan (081299991111)"),
                 .tanpaUlang =
                     [&f, ada] {
                         f.tekan(Qt::CTRL | Qt::Key_S);
                         return uji::tungguMenganggur() && ada() &&
                             jumlahDenganHp(f, QStringLiteral("081299991111")) == 1;
                     },
                 // The customer that appeared under the phone since the send: known.
                 .diketahui = true};
}

inline QList<BarisTulis> barisTulisPelanggan()
{
    const auto khusus = [](std::function<void(Fixture&)> uji) {
        return [uji](Fixture& f) { return Jalur{.ujiKhusus = [&f, uji] { uji(f); }}; };
    };
    return {
        {"pelanggan baru, nama dibetulkan", "POST", "/master/customers", khusus(baruLaluDibetulkan)},
        {"pelanggan baru, hp dari kasir", "POST", "/master/customers",
         khusus([](Fixture& f) { hpDuaLayar(f, true, true); })},
        {"pelanggan baru, hp ke kasir", "POST", "/master/customers",
         khusus([](Fixture& f) { hpDuaLayar(f, false, true); })},
        {"pelanggan baru belum jelas, hp dari kasir", "POST", "/master/customers",
         khusus([](Fixture& f) { hpDuaLayar(f, true, false); })},
        {"pelanggan baru belum jelas, hp ke kasir", "POST", "/master/customers",
         khusus([](Fixture& f) { hpDuaLayar(f, false, false); })},
        {"pelanggan baru hp lain setelah pelanggan hilang", "POST", "/master/customers",
         khusus([](Fixture& f) { baruLainSetelahHilang(f, false); })},
        {"pelanggan baru hp lain setelah kendaraan hilang", "POST", "/master/customers",
         khusus([](Fixture& f) { baruLainSetelahHilang(f, true); })},
        {"kendaraan baru setelah ubah hilang", "POST", "/master/vehicles", khusus(kendaraanBaruSetelahUbah)},
        {"kendaraan lain setelah ubah hilang", "PUT", "/master/vehicles/{id}",
         khusus(kendaraanLainSetelahUbah)},
        {"kendaraan baru, plat milik pelanggan lain", "POST", "/master/vehicles",
         khusus([](Fixture& f) { kendaraanBaruPlatTersimpan(f, true); })},
        {"kendaraan baru, plat sama lagi", "POST", "/master/vehicles",
         khusus([](Fixture& f) { kendaraanBaruPlatTersimpan(f, false); })},
        {"pelanggan nonaktif, nama diketik", "POST", "/master/customers/{id}/status",
         khusus(statusNamaDiketik)},
        {"pelanggan baru", "POST", "/master/customers", [](Fixture& f) { return pelangganBaru(f, false); }},
        {"pelanggan baru tanpa kendaraan", "POST", "/master/customers",
         [](Fixture& f) { return pelangganBaru(f, true); }},
        {"pelanggan ubah", "PUT", "/master/customers/{id}",
         [](Fixture& f) {
             // The panel is selected again from the service: the stored
             // name, nothing left to save.
             const Contoh x = contoh(f);
             const QString nama = x.c.nama + QStringLiteral(" Uji");
             const auto tampil = [&f, id = x.c.id, nama] {
                 const std::optional<PelangganRuvo> p = baris(f, id);
                 return p && p->nama == nama && s(f)->form() && s(f)->form()->nama == nama &&
                     !s(f)->kotor() && !s(f)->menyimpan();
             };
             return Jalur{.method = "PUT",
                          .path = "/master/customers/" + QByteArray::number(x.c.id),
                          .buka =
                              [&f, id = x.c.id, nama] {
                                  buka(f, id);
                                  f.ketik(QStringLiteral("isianNama"), nama);
                              },
                          .kirim = [&f] { f.klik(QStringLiteral("tombolSimpan")); },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan = tampil,
                          .kiriman = QStringLiteral("Perubahan pelanggan ") + nama,
                          .tanpaUlang =
                              [&f, tampil] {
                                  f.klik(QStringLiteral("tombolSimpan"));
                                  return uji::tungguMenganggur() && tampil();
                              },
                          // The reloaded customer shows the change: known.
                          .diketahui = true};
         }},
        {"pelanggan nonaktif", "POST", "/master/customers/{id}/status",
         [](Fixture& f) {
             // The panel shows the reloaded state; the switch pressed again
             // (now to activate) asks first.
             const Contoh x = contoh(f);
             return Jalur{.path = "/master/customers/" + QByteArray::number(x.c.id) + "/status",
                          .buka = [&f, id = x.c.id] { buka(f, id); },
                          .kirim = [&f] { f.klik(QStringLiteral("tombolStatus")); },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan =
                              [&f, id = x.c.id] {
                                  const std::optional<PelangganRuvo> p = baris(f, id);
                                  return p && !p->aktif && s(f)->form() && s(f)->form()->id == id &&
                                         !s(f)->form()->aktif;
                              },
                          .kiriman = QStringLiteral("Penonaktifan ") + x.c.nama,
                          // The reloaded row shows it switched: known.
                          .diketahui = true};
         }},
        {"pelanggan aktif dari filter Nonaktif", "POST", "/master/customers/{id}/status",
         [](Fixture& f) {
             // Switched on under the "Nonaktif" filter the customer leaves
             // the list: it stays selected, the panel shows it active as the
             // service holds it, and the switch pressed again asks first.
             const auto& d = f.sampel->bagian<fake::DataPelanggan>().pelanggan;
             const auto c =
                 std::find_if(d.cbegin(), d.cend(), [](const fake::PelangganMaster& p) { return !p.aktif; });
             const qint64 id = c->id;
             const QString nama = c->nama;
             return Jalur{
                 .path = "/master/customers/" + QByteArray::number(id) + "/status",
                 .buka =
                     [&f, id] {
                         buka(f, 0);
                         auto* seg = qobject_cast<SegmenDasar*>(f.w(QStringLiteral("segmenSaring")));
                         QVERIFY(seg);
                         QWidget* nonaktif = seg->segmen()[3];
                         QTest::mouseClick(nonaktif, Qt::LeftButton, {}, nonaktif->rect().center());
                         QTRY_VERIFY(s(f)->saring() == QStringLiteral("Nonaktif") &&
                                     !s(f)->daftar()->memuat() && baris(f, id));
                         s(f)->pilihPelanggan(*baris(f, id));
                         QTRY_VERIFY(s(f)->form() && s(f)->form()->id == id && !s(f)->memuatDetail());
                     },
                 .kirim = [&f] { f.klik(QStringLiteral("tombolStatus")); },
                 .pesan = [&f] { return kilasan(f); },
                 // Its tiles (visits, spending, status) stay, as loaded again.
                 .tampilTersimpan =
                     [&f, id] {
                         const PelangganRuvo* p = s(f)->barisTerpilih();
                         return !baris(f, id) && s(f)->daftar()->idTersemat() == id && s(f)->form() &&
                             s(f)->form()->id == id && s(f)->form()->aktif && !s(f)->memuatDetail() && p &&
                             p->id == id && p->aktif && f.w(QStringLiteral("ringkasanPelanggan")) &&
                             uji::tampak::tampil(format::angka(p->jumlahKunjungan) + QStringLiteral("× "));
                     },
                 .kiriman = QStringLiteral("Pengaktifan ") + nama,
                 // The customer read again shows it switched: known.
                 .diketahui = true};
         }},
        {"kendaraan baru", "POST", "/master/vehicles",
         [](Fixture& f) {
             const Contoh x = contoh(f);
             const qint64 awal = jumlahKendaraan(f, x.c.id);
             const QString plat = QStringLiteral("B 6161 UJI");
             return jalurKendaraan(
                 f, "POST", "/master/vehicles", QStringLiteral("Kendaraan baru ") + plat,
                 [&f, plat] {
                     f.klik(QStringLiteral("tautanTambahKend"));
                     // A vehicle not saved yet has no service history.
                     QVERIFY(s(f)->kendaraanForm() && !s(f)->kendaraanForm()->id);
                     QVERIFY(s(f)->riwayat().isEmpty());
                     f.ketik(QStringLiteral("isianPlat"), plat);
                     f.ketik(QStringLiteral("isianMerek"), QStringLiteral("Honda"));
                 },
                 [awal](const PelangganRuvo& p) { return p.jumlahKendaraan == awal + 1; },
                 // Counted and selected as stored, with its id.
                 [&f, awal, plat](const FormPlg& form) {
                     const FormKend* k = s(f)->kendaraanForm();
                     return form.kendaraan.size() == awal + 1 && k && k->id && k->plat == plat;
                 });
         }},
        {"kendaraan ubah", "PUT", "/master/vehicles/{id}",
         [](Fixture& f) {
             const Contoh x = contoh(f);
             const QString km = format::angka(x.k.odometer + 400);
             return jalurKendaraan(
                 f, "PUT", "/master/vehicles/" + QByteArray::number(x.k.id),
                 QStringLiteral("Perubahan kendaraan ") + x.k.plat,
                 [&f, ketik = QString::number(x.k.odometer + 400)] {
                     f.ketik(QStringLiteral("isianModel"), QStringLiteral("Model Uji"));
                     f.ketik(QStringLiteral("isianKm"), ketik);
                 },
                 [](const PelangganRuvo& p) {
                     return p.unitUtama.value_or(QString()).endsWith(QStringLiteral("Model Uji"));
                 },
                 // The stored kilometres, also after "Reset".
                 [&f, id = x.k.id, km](const FormPlg&) {
                     const FormKend* k = s(f)->kendaraanForm();
                     return k && k->id == id && k->km == km && k->model == QStringLiteral("Model Uji");
                 });
         }},
        {"kendaraan hapus", "DELETE", "/master/vehicles/{id}",
         [](Fixture& f) {
             const Contoh x = contoh(f);
             const qint64 awal = jumlahKendaraan(f, x.c.id);
             return jalurKendaraan(
                 f, "DELETE", "/master/vehicles/" + QByteArray::number(x.k.id),
                 QStringLiteral("Hapus kendaraan ") + x.k.plat,
                 [&f] { f.klik(QStringLiteral("tombolHapusKend")); },
                 [awal](const PelangganRuvo& p) { return p.jumlahKendaraan == awal - 1; },
                 // The header counts what is stored; "Reset" brings nothing back.
                 [awal, id = x.k.id](const FormPlg& form) {
                     return form.kendaraan.size() == awal - 1 &&
                         std::none_of(form.kendaraan.cbegin(), form.kendaraan.cend(),
                                      [id](const FormKend& k) { return k.id == id; });
                 });
         }},
    };
}

} // namespace uji::tulis::pelanggan
