// The intake form as a service advisor meets it: opened over the work-order
// board at 1366 × 768, against the sample service, by real keys and clicks.
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/shell.h"
#include "screens/shell/sesi.h"
#include "screens/wo/dialog_simpan_estimasi.h"
#include "screens/wo/form_wo_baru.h"
#include "screens/wo/wo_page.h"
#include "screens/wo/wo_page_state.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "services/estimasi_api.h"
#include "services/wo_api.h"
#include "utils/format.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/label.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include "dokumen_uji.h"
#include "layanan_sampel.h"
#include "layar_uji.h"
#include "sampel_kasir.h"
#include "sampel_pengguna.h"
#include "shell_uji.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>

#include <cmath>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

class TstFormWo : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<FokusHalaman> fokus;
    std::unique_ptr<QWidget> induk;
    WoPage* page = nullptr;
    QList<Menu> menuDibuka;

    WoPageState* papan() { return page->state(); }
    FormWoBaru* form()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return uji::cari<FormWoBaru>(induk.get());
    }
    FormWoBaruState* s() { return form()->state(); }

    // The board of a motorcycle shop, at 1366 × 768, once its list is in;
    // by default a service advisor's.
    void bukaPapan(std::optional<PenggunaContoh> pengguna = std::nullopt)
    {
        fokus = std::make_unique<FokusHalaman>();
        induk = std::make_unique<QWidget>();
        PenggunaContoh u;
        u.nama = QStringLiteral("Rina Lestari");
        u.namaDepan = QStringLiteral("Rina");
        u.idKaryawan = 12;
        u.adaKaryawan = true;
        u.izin = {QStringLiteral("wo.read"), QStringLiteral("wo.update")};
        new Sesi(
            pengguna.value_or(u), [this](Menu m) { menuDibuka << m; }, induk.get());
        page = new WoPage(fokus.get(), WoPage::Opsi{.segarBerkala = std::chrono::hours(1)}, induk.get());
        auto* l = new QVBoxLayout(induk.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(page);
        uji::tampilkan(*induk);
        fokus->mintaFokus();
        QTRY_VERIFY(!papan()->daftar()->memuat() && !papan()->daftarMekanik().isEmpty());
    }
    // F4 on the board; the form is there once its catalogue is loaded.
    void bukaForm(std::optional<PenggunaContoh> pengguna = std::nullopt)
    {
        bukaPapan(std::move(pengguna));
        tekan(Qt::Key_F4);
        QTRY_VERIFY(form());
        QTRY_VERIFY(!s()->jasaTeratas().isEmpty());
        QTRY_VERIFY(!s()->katalog().tagKeluhan().isEmpty());
    }

    QWidget* fokusKini() { return QApplication::focusWidget() ? QApplication::focusWidget() : induk.get(); }
    void tekan(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(fokusKini(), k, m); }
    QWidget* cari(const QString& nama)
    {
        QWidget* w = nullptr;
        [&] {
            QTRY_VERIFY2((QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete),
                          w = uji::cari<QWidget>(induk.get(), nama), w && w->isVisible()),
                         qPrintable(nama));
        }();
        return w;
    }
    void klik(const QString& nama)
    {
        QWidget* w = cari(nama);
        if (w)
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Clicks into a field, as the user does, and types.
    void ketik(const QString& nama, const QString& teks)
    {
        auto* isian = qobject_cast<KotakIsian*>(cari(nama));
        QVERIFY(isian);
        QWidget* e = isian->editor();
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        QTRY_VERIFY(e->hasFocus());
        QTest::keyClicks(e, teks);
    }
    QString teksIsian(const QString& nama)
    {
        auto* isian = qobject_cast<KotakIsian*>(cari(nama));
        return isian ? isian->teks() : QString();
    }
    QString teks(const QString& nama)
    {
        QWidget* w = cari(nama);
        if (auto* t = qobject_cast<Teks*>(w))
            return t->teks();
        if (auto* p = qobject_cast<Paragraf*>(w))
            return p->teks();
        Teks* t = w ? uji::cari<Teks>(w) : nullptr;
        return t ? t->teks() : QString();
    }
    QStringList katalogDiminta()
    {
        QStringList out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "GET" && p.jalur == "/catalog")
                out << QString::fromUtf8(p.jalurLengkap());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init()
    {
        layanan::kategoriBengkelAktif().atur(QStringLiteral("motor"));
        mulai();
        simpanPasangan(1);
        auto& k = sampel->bagian<fake::DataKasir>();
        // A free service and twelve bolts beside the sample catalogue.
        const auto item = [&](int id, bool jasa, const QString& kode, const QString& nama, qint64 harga,
                              std::optional<qint64> stok, int populer) {
            fake::ItemSampel it;
            it.id = id;
            it.jasa = jasa;
            it.kode = kode;
            it.nama = nama;
            it.jenis = QStringLiteral("motor");
            it.harga = harga;
            it.stok = stok;
            it.populer = populer;
            k.item.append(it);
        };
        item(150, true, QStringLiteral("JS-CEK"), QStringLiteral("Cek Gratis"), 0, std::nullopt, 99);
        for (int i = 1; i <= 12; ++i)
            item(300 + i, false, QStringLiteral("BT-%1").arg(i), QStringLiteral("Baut Sok %1").arg(i), 2000,
                 i == 12 ? 0 : 20, 0);
        server->bersihkanLog();
    }
    void cleanup()
    {
        induk.reset();
        page = nullptr;
        fokus.reset();
        wo_api::woBaruDariBooking().atur(std::nullopt);
        estimasi_api::estimasiBaru().atur(std::nullopt);
        menuDibuka.clear();
        layanan::kategoriBengkelAktif().atur(std::nullopt);
        selesai();
    }

    // "Dibuat oleh" names the user as the top bar does: a name short, or,
    // for the owner, whose profile carries no name, "Pemilik".
    void dibuatOleh_data()
    {
        QTest::addColumn<QString>("akun");
        QTest::addColumn<QString>("harapan");
        QTest::newRow("bernama") << QString() << QStringLiteral("Dibuat oleh Rina L. · ");
        QTest::newRow("pemilik tanpa nama")
            << QStringLiteral("pemilik") << QStringLiteral("Dibuat oleh Pemilik · ");
    }
    void dibuatOleh()
    {
        QFETCH(QString, akun);
        QFETCH(QString, harapan);
        std::optional<PenggunaContoh> u;
        if (!akun.isEmpty())
            u = PenggunaContoh::dariProfil(sampel->bagian<fake::DataPengguna>().cari(akun)->profil());
        bukaForm(u);
        QStringList baris;
        for (const Teks* t : form()->findChildren<Teks*>())
            if (t->teks().startsWith(QStringLiteral("Dibuat oleh")))
                baris << t->teks();
        QCOMPARE(baris.size(), 1);
        QVERIFY2(baris.first().startsWith(harapan), qPrintable(baris.first()));
    }

    // A motorcycle shop's form asks for the popular services and the parts of
    // motorcycles; the services show as chips, a free one with "–".
    void bukaMemuatKatalog()
    {
        bukaForm();
        // Both loads go out together: the service may take them in either order.
        QStringList katalog = katalogDiminta();
        katalog.sort();
        QCOMPARE(katalog,
                 (QStringList{QStringLiteral("/catalog?sort=popular&type=jasa&kind=motor&limit=50&with_tiers=1"),
                              QStringLiteral("/catalog?type=part&kind=motor&limit=50&with_tiers=1")}));
        QCOMPARE(hitung("GET", "/symptoms"), 1);
        QTRY_COMPARE(hitung("GET", "/customer-tiers"), 1);
        QWidget* gratis = cari(QStringLiteral("jasa:150"));
        QVERIFY(gratis);
        QStringList teks;
        for (const Teks* t : gratis->findChildren<Teks*>())
            teks << t->teks();
        QVERIFY2(teks.contains(QStringLiteral("–")), qPrintable(teks.join('|')));
        QVERIFY(cari(QStringLiteral("jasa:101")));
        // The plate field has the focus.
        QTRY_VERIFY(qobject_cast<KotakIsian*>(cari(QStringLiteral("isianPlat")))->editor()->hasFocus());
    }

    // Two characters start no lookup; the third does, 300 ms after the last
    // key; an exact match fills the form and shows the registered vehicle.
    void platTerdaftar()
    {
        bukaForm();
        QTest::keyClicks(fokusKini(), QStringLiteral("b3"));
        QTest::qWait(450);
        QCOMPARE(hitung("GET", "/vehicles/lookup"), 0);
        QTest::keyClicks(fokusKini(), QStringLiteral("456kjt"));
        QTest::qWait(150);
        QCOMPARE(hitung("GET", "/vehicles/lookup"), 0);
        QTRY_VERIFY(s()->kendaraanDipakai());
        QCOMPARE(hitung("GET", "/vehicles/lookup"), 1);
        QCOMPARE(teksIsian(QStringLiteral("isianPlat")), QStringLiteral("B 3456 KJT"));
        QCOMPARE(teksIsian(QStringLiteral("isianMerek")), QStringLiteral("Honda Vario 125"));
        QVERIFY(!teksIsian(QStringLiteral("isianNama")).isEmpty());
        QVERIFY(teks(QStringLiteral("kendaraanTerdaftar")).startsWith(QStringLiteral("● Kendaraan terdaftar · ")));
        // One more letter releases the vehicle and keeps what it filled.
        tekan(Qt::Key_X);
        QTRY_VERIFY(!s()->kendaraanDipakai());
        QVERIFY(!s()->isi().kendaraanId);
        QCOMPARE(teksIsian(QStringLiteral("isianMerek")), QStringLiteral("Honda Vario 125"));
    }

    // A late answer for an older text binds nothing.
    void platJawabanLambat()
    {
        bukaForm();
        server->gangguan("/vehicles/lookup", fake::Gangguan::tunda(500));
        QTest::keyClicks(fokusKini(), QStringLiteral("B3456KJT"));
        QTRY_COMPARE(hitung("GET", "/vehicles/lookup"), 1);
        tekan(Qt::Key_9);
        QTRY_COMPARE(hitung("GET", "/vehicles/lookup"), 2);
        QTest::qWait(1200);
        QVERIFY(!s()->kendaraanDipakai());
        QCOMPARE(teksIsian(QStringLiteral("isianPlat")), QStringLiteral("B3456KJT9"));
        QCOMPARE(teksIsian(QStringLiteral("isianNama")), QString());
    }

    // Kilometres are grouped, the year keeps four digits, a tag joins the
    // complaint and then cannot be pressed again.
    void isianDanTag()
    {
        bukaForm();
        ketik(QStringLiteral("isianKm"), QStringLiteral("58240"));
        QTRY_COMPARE(teksIsian(QStringLiteral("isianKm")), QStringLiteral("58.240"));
        ketik(QStringLiteral("isianTahun"), QStringLiteral("20a25x7"));
        QTRY_COMPARE(teksIsian(QStringLiteral("isianTahun")), QStringLiteral("2025"));
        ketik(QStringLiteral("isianKeluhan"), QStringLiteral("Rem bunyi."));
        klik(QStringLiteral("tag:AC Tidak Dingin"));
        QTRY_COMPARE(teksIsian(QStringLiteral("isianKeluhan")), QStringLiteral("Rem bunyi, ac tidak dingin"));
        QVERIFY(!cari(QStringLiteral("tag:AC Tidak Dingin"))->isEnabled());
        klik(QStringLiteral("tag:AC Tidak Dingin"));
        QCOMPARE(s()->isi().keluhan, QStringLiteral("Rem bunyi, ac tidak dingin"));
    }

    // Twelve local matches: eight rows, "12 hasil · tampil 8"; Enter adds a
    // part and, on a part already at 2, gives 3; a part of 0 stays out.
    void cariSparepart()
    {
        bukaForm();
        ketik(QStringLiteral("cariPart"), QStringLiteral("baut sok"));
        QTRY_COMPARE(teks(QStringLiteral("jumlahHasilPart")), QStringLiteral("12 hasil · tampil 8"));
        QCOMPARE(teks(QStringLiteral("kepalaPopup")), QStringLiteral("HASIL PENCARIAN"));
        QTRY_VERIFY(!s()->hasilPart().isEmpty());
        for (int i = 0; i < 2; ++i) {
            tekan(Qt::Key_Return);
            QTRY_COMPARE(teksIsian(QStringLiteral("cariPart")), QString());
            QTest::keyClicks(fokusKini(), QStringLiteral("baut sok 1"));
        }
        QCOMPARE(wo_baru::qtyPart(s()->isi(), 301), 2);
        QTRY_VERIFY(cari(QStringLiteral("popupPart:301")));
        tekan(Qt::Key_Return);
        QTRY_COMPARE(wo_baru::qtyPart(s()->isi(), 301), 3);
        QCOMPARE(teks(QStringLiteral("judulPartDipilih")), QStringLiteral("SPAREPART DIPILIH (1)"));

        // The last bolt has none available: Enter on it changes nothing.
        QTest::keyClicks(fokusKini(), QStringLiteral("baut sok 12"));
        QTRY_VERIFY(cari(QStringLiteral("popupPart:312")));
        QTRY_COMPARE(s()->kandidatPart().value(0), qint64(312));
        tekan(Qt::Key_Return);
        QCOMPARE(wo_baru::qtyPart(s()->isi(), 312), 0);
        // Esc clears the text, a second Esc leaves the field.
        tekan(Qt::Key_Escape);
        QTRY_COMPARE(teksIsian(QStringLiteral("cariPart")), QString());
        QVERIFY(form());
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!uji::cari<QWidget>(induk.get(), QStringLiteral("popupPart"))->isVisible());
        QVERIFY(form());
    }

    // Long values: a code of 24 characters, names of 60, a price of twelve
    // digits. Prices and amounts show whole; a name or code cut in its
    // column is whole in the tooltip of its chip or row.
    void nilaiPanjang()
    {
        const QString kode = QStringLiteral("KMP-INV-DP-ORIGINAL-XX-0");
        const QString nama = QStringLiteral("Kampas Rem Depan Vario 125 Original Suku Cadang Resmi Kualit");
        const QString namaJasa = QStringLiteral("Servis Ringan Motor Original Suku Cadang Resmi Kualitas Utam");
        const qint64 harga = 385'000'000'000;
        auto& k = sampel->bagian<fake::DataKasir>();
        for (const bool jasa : {true, false}) {
            fake::ItemSampel it;
            it.id = jasa ? 160 : 170;
            it.jasa = jasa;
            it.kode = jasa ? QStringLiteral("JS-PNJ") : kode;
            it.nama = jasa ? namaJasa : nama;
            it.jenis = QStringLiteral("motor");
            it.harga = harga;
            it.stok = jasa ? std::nullopt : std::optional<qint64>(7);
            it.populer = 100;
            k.item.append(it);
        }
        bukaForm();
        // The Teks of this text in w, as wide as the text.
        const auto utuh = [](QWidget* w, const QString& t) {
            for (Teks* x : w->findChildren<Teks*>())
                if (x->isVisible() && x->teks() == t)
                    return x->width() >= std::ceil(Teks::lebarTeks(t, x->gaya()));
            return false;
        };
        QWidget* chip = cari(QStringLiteral("jasa:160"));
        QCOMPARE(chip->toolTip(), namaJasa);
        QVERIFY(utuh(chip, format::angka(harga)));

        ketik(QStringLiteral("cariPart"), QStringLiteral("kmp-inv"));
        QWidget* baris = cari(QStringLiteral("popupPart:170"));
        QCOMPARE(baris->toolTip(), kode + QStringLiteral(" · ") + nama);
        QVERIFY(utuh(baris, format::angka(harga)));
        tekan(Qt::Key_Return);
        QTRY_COMPARE(wo_baru::qtyPart(s()->isi(), 170), 1);
        QWidget* dipilih = cari(QStringLiteral("barisPart:170"));
        QCOMPARE(dipilih->toolTip(), nama + u'\n' + kode + QStringLiteral(" · stok 7"));
        QVERIFY(utuh(dipilih, format::angka(harga)));
        QVERIFY(utuh(dipilih, QStringLiteral("· stok 7")));
        // Enter adds one more: the line amount grows and stays whole.
        QTest::keyClicks(fokusKini(), QStringLiteral("kmp-inv"));
        QTRY_COMPARE(s()->kandidatPart().value(0), qint64(170));
        tekan(Qt::Key_Return);
        QTRY_COMPARE(wo_baru::qtyPart(s()->isi(), 170), 2);
        QVERIFY(utuh(cari(QStringLiteral("barisPart:170")), format::angka(2 * harga)));
        QCOMPARE(cari(QStringLiteral("ringkasPart:170"))->toolTip(), nama);
    }

    // Switching the kind reloads the catalogue: chosen services the other
    // kind lacks go, chosen parts stay; an answer for a kind switched away
    // from is dropped; a failed load shows in the form.
    void gantiJenis()
    {
        bukaForm();
        klik(QStringLiteral("jasa:101"));
        ketik(QStringLiteral("cariPart"), QStringLiteral("busi"));
        QTRY_VERIFY(cari(QStringLiteral("popupPart:6")));
        tekan(Qt::Key_Return);
        QTRY_COMPARE(s()->isi().partDipilih.size(), size_t(1));
        server->gangguan("/catalog", fake::Gangguan::tunda(300));
        // The segments are rebuilt on every change: each click finds its own.
        const auto jenis = [&](int i) {
            QWidget* w = qobject_cast<SegmenDasar*>(cari(QStringLiteral("segmenJenis")))->segmen().at(size_t(i));
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        };
        jenis(1);
        QTRY_VERIFY(s()->isi().mobil);
        QTRY_VERIFY(!s()->isi().jasaDipilih.contains(QStringLiteral("101")));
        QVERIFY(cari(QStringLiteral("jasa:103")));
        QCOMPARE(s()->isi().partDipilih.size(), size_t(1));

        // Mobil, then at once Motor: only the motorcycle answer counts.
        server->bersihkanLog();
        jenis(1);
        jenis(0);
        QTRY_COMPARE(katalogDiminta().size(), 4);
        QTest::qWait(700);
        QVERIFY(!s()->isi().mobil);
        QVERIFY(s()->katalog().jasa().punya(QStringLiteral("101")));
        QVERIFY(!s()->katalog().jasa().punya(QStringLiteral("103")));

        server->bersihkanGangguan();
        server->skrip("GET", "/catalog?sort=popular&type=jasa&kind=mobil&limit=50&with_tiers=1",
                      fake::Balasan::galat(500, "x", "Katalog sedang dirawat"));
        jenis(1);
        QTRY_COMPARE(teks(QStringLiteral("galatForm")), QStringLiteral("Katalog gagal dimuat: Katalog sedang dirawat"));
        QVERIFY(s()->katalog().jasa().punya(QStringLiteral("101")));
    }

    // A click beside the box closes a blank form, never one with typed data.
    void klikLuar()
    {
        bukaForm();
        QWidget* jendela = induk->window();
        QTest::mouseClick(RuteDialog::teratas(jendela), Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY(!papan()->formBuka());
        QTRY_VERIFY(!form());
        tekan(Qt::Key_F4);
        QTRY_VERIFY(form());
        QTRY_VERIFY(qobject_cast<KotakIsian*>(cari(QStringLiteral("isianPlat")))->editor()->hasFocus());
        QTest::keyClicks(fokusKini(), QStringLiteral("B 1"));
        QTest::mouseClick(RuteDialog::teratas(jendela), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::qWait(50);
        QVERIFY(papan()->formBuka() && form());
    }

    // A booking handed over before the board exists: the shell builds the
    // board, and the form opens after the board's first frame with the
    // booking's plate and complaint, its plate field holding the keys (the
    // shell's own focus request for the new page does not take them).
    void bookingSebelumPapan()
    {
        auto shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::estimasi, nullptr,
                                                            [](Menu m, FokusHalaman* f) -> QWidget* {
                                                                return daftar_halaman::buat(m, f);
                                                            }),
                                    {1366, 768});
        QVERIFY(shell);
        QVERIFY(!uji::cari<WoPage>(shell.get()));
        wo_api::woBaruDariBooking().atur(
            wo_api::BookingUntukWo{12, QStringLiteral("Rem depan bunyi"), QStringLiteral("B 7777 QQ")});
        shell->buka(Menu::workOrder);
        FormWoBaru* f = nullptr;
        QTRY_VERIFY((f = uji::cari<FormWoBaru>(shell.get())) && f->isVisible());
        QVERIFY(!wo_api::woBaruDariBooking().nilai());
        auto* plat = uji::cari<KotakIsian>(f, QStringLiteral("isianPlat"));
        QCOMPARE(plat->teks(), QStringLiteral("B 7777 QQ"));
        QCOMPARE(uji::cari<KotakIsian>(f, QStringLiteral("isianKeluhan"))->teks(), QStringLiteral("Rem depan bunyi"));
        QTRY_COMPARE(hitung("GET", "/vehicles/lookup"), 1);
        QTRY_VERIFY(plat->editor()->hasFocus());
        QTest::qWait(200);
        QVERIFY(plat->editor()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTRY_COMPARE(f->state()->isi().plat, QStringLiteral("B 7777 Q"));
        shell.reset();
    }

    // Filled by keyboard and saved with Ctrl+S: the new work order shows on
    // the board, selected; the booking is done. The filled form is kept as a
    // picture for review.
    void simpanKePapan()
    {
        wo_api::woBaruDariBooking().atur(
            wo_api::BookingUntukWo{12, QStringLiteral("Rem bunyi."), QStringLiteral("B 9012 XYZ")});
        bukaPapan();
        QTRY_VERIFY(form());
        QTRY_VERIFY(!s()->jasaTeratas().isEmpty() && !s()->katalog().tagKeluhan().isEmpty());
        tekan(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(teks(QStringLiteral("petunjukKaki")), QStringLiteral("Lengkapi: Nama, Pekerjaan / sparepart"));
        QCOMPARE(hitung("POST", "/work-orders"), 0);

        ketik(QStringLiteral("isianMerek"), QStringLiteral("Yamaha NMAX 155"));
        ketik(QStringLiteral("isianTahun"), QStringLiteral("2022"));
        ketik(QStringLiteral("isianKm"), QStringLiteral("12500"));
        ketik(QStringLiteral("isianWarna"), QStringLiteral("Hitam"));
        {
            auto* bbm = qobject_cast<SegmenDasar*>(cari(QStringLiteral("segmenBbm")));
            QWidget* separuh = bbm->segmen().at(2);
            QTest::mouseClick(separuh, Qt::LeftButton, {}, separuh->rect().center());
        }
        QTRY_COMPARE(s()->isi().bbm, QStringLiteral("1/2"));
        klik(QStringLiteral("barang:STNK"));
        ketik(QStringLiteral("isianNama"), QStringLiteral("Bayu Pratama"));
        ketik(QStringLiteral("isianHp"), QStringLiteral("0812-3456-7788"));
        klik(QStringLiteral("tag:AC Tidak Dingin"));
        ketik(QStringLiteral("cariJasa"), QStringLiteral("cvt"));
        tekan(Qt::Key_Return);
        QTRY_VERIFY(s()->isi().jasaDipilih.contains(QStringLiteral("102")));
        tekan(Qt::Key_Return); // the first popular service not chosen yet
        QTRY_COMPARE(s()->isi().jasaDipilih.size(), 2);
        ketik(QStringLiteral("cariPart"), QStringLiteral("oli"));
        QTRY_VERIFY(cari(QStringLiteral("popupPart:1")));
        tekan(Qt::Key_Return);
        QTRY_COMPARE(s()->isi().partDipilih.size(), size_t(1));
        klik(QStringLiteral("mekanik:Slamet"));
        klik(QStringLiteral("eta:Hari ini"));
        QTRY_VERIFY(s()->galatForm().isEmpty());
        // One request for the customer tiers however often the form redrew.
        QCOMPARE(hitung("GET", "/customer-tiers"), 1);
        QVERIFY(qobject_cast<LabelIsian*>(cari(QStringLiteral("petunjukKaki"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(100);
        QVERIFY(dokumen_uji::simpanTangkapan(induk->grab(), QStringLiteral("form_wo_terisi")));

        tekan(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!papan()->formBuka());
        QTRY_VERIFY(!form());
        QCOMPARE(hitung("POST", "/work-orders"), 1);
        QTRY_COMPARE(hitung("POST", "/bookings/12/done"), 1);
        const Json badan = [&] {
            for (const fake::Permintaan& p : server->log())
                if (p.method == "POST" && p.jalur == "/work-orders")
                    return p.json();
            return Json();
        }();
        QCOMPARE(badan["complaint"], Json("Rem bunyi, ac tidak dingin"));
        QCOMPARE(badan["odometer"], Json(12500));
        QCOMPARE(badan["mechanic_id"], Json(9));
        QCOMPARE(badan["vehicle"]["brand"], Json("Yamaha"));
        QCOMPARE(badan["customer"]["name"], Json("Bayu Pratama"));
        QTRY_VERIFY(papan()->daftar()->idTerpilih() && !papan()->daftar()->memuat());
        bool ada = false;
        for (const WoRuvo& wo : papan()->daftarWo())
            ada = ada || (wo.id == *papan()->daftar()->idTerpilih() && wo.plat == QStringLiteral("B 9012 XYZ"));
        QVERIFY(ada);
    }

    // The validity choice of the estimate-save dialog and what it answers.
    void berlakuEstimasi_data()
    {
        QTest::addColumn<int>("hari"); // -2: none chosen, 0: no limit, -1: 5 January 2027
        QTest::addColumn<QString>("catatan");
        QTest::addColumn<bool>("boleh");
        QTest::addColumn<QString>("berlaku");
        QTest::addColumn<QString>("catatanHasil");
        QTest::newRow("langsung: 7 hari") << -2 << "" << true << "2027-02-06" << "";
        QTest::newRow("tanpa batas") << 0 << "  " << true << "" << "";
        QTest::newRow("14 hari, catatan dirapikan") << 14 << " ongkir belum " << true << "2027-02-13" << "ongkir belum";
        QTest::newRow("tanggal dipilih") << -1 << "" << true << "2027-01-05" << "";
        QTest::newRow("catatan 255") << 3 << QString(255, u'x') << true << "2027-02-02" << QString(255, u'x');
        QTest::newRow("catatan 256 ditolak") << 3 << QString(256, u'x') << false << "" << "";
    }
    void berlakuEstimasi()
    {
        QFETCH(int, hari);
        QFETCH(QString, catatan);
        QFETCH(bool, boleh);
        QFETCH(QString, berlaku);
        QFETCH(QString, catatanHasil);
        StatusSimpanEstimasi s(QDate(2027, 1, 30));
        if (hari == -1)
            s.aturTanggal(QDate(2027, 1, 5));
        else if (hari == 0)
            s.aturHari(std::nullopt);
        else if (hari > 0)
            s.aturHari(hari);
        s.aturCatatan(catatan);
        QCOMPARE(s.bolehSimpan(), boleh);
        const auto h = s.hasil();
        QCOMPARE(h.has_value(), boleh);
        if (!h)
            return;
        QCOMPARE(h->berlakuSampai.value_or(QString()), berlaku);
        QCOMPARE(h->catatan, catatanHasil);
        QCOMPARE(StatusSimpanEstimasi::tampil(QDate(2027, 1, 5)), QStringLiteral("5/1/2027"));
    }

    // "Simpan sebagai Estimasi": the dialog, "Tanpa batas", the estimate
    // without "valid_until", "eta" or "mechanic_id"; the board flashes it
    // and hands it to the estimates page.
    void simpanSebagaiEstimasi()
    {
        bukaForm();
        QTest::keyClicks(fokusKini(), QStringLiteral("B 5151 EST"));
        ketik(QStringLiteral("isianNama"), QStringLiteral("Dewi"));
        ketik(QStringLiteral("isianKeluhan"), QStringLiteral("Servis berkala"));
        klik(QStringLiteral("jasa:101"));
        klik(QStringLiteral("mekanik:Joko"));
        klik(QStringLiteral("eta:Besok"));
        klik(QStringLiteral("tombolSebagaiEstimasi"));
        QTRY_VERIFY(uji::cari<DialogSimpanEstimasi>(induk.get()));
        QCOMPARE(teks(QStringLiteral("keteranganBerlaku")),
                 QStringLiteral("Berlaku sampai ") + StatusSimpanEstimasi::tampil(QDate::currentDate().addDays(7)) +
                     QStringLiteral("; lewat tanggal itu estimasi ditandai kedaluwarsa."));
        // A click outside keeps the dialog.
        QTest::mouseClick(RuteDialog::teratas(induk.get()), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(uji::cari<DialogSimpanEstimasi>(induk.get()));
        {
            auto* seg = qobject_cast<SegmenDasar*>(cari(QStringLiteral("segmenBerlaku")));
            QWidget* tanpa = seg->segmen().at(4);
            QTest::mouseClick(tanpa, Qt::LeftButton, {}, tanpa->rect().center());
        }
        QTRY_COMPARE(teks(QStringLiteral("keteranganBerlaku")), QStringLiteral("Estimasi tidak punya batas waktu."));
        klik(QStringLiteral("tombolSimpanEstimasiDialog"));
        QTRY_COMPARE(hitung("POST", "/estimates"), 1);
        QTRY_VERIFY(!papan()->formBuka());
        QVERIFY(estimasi_api::estimasiBaru().nilai());
        QCOMPARE(menuDibuka, QList<Menu>{Menu::estimasi});
        Json badan;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur == "/estimates")
                badan = p.json();
        for (const char* tidak : {"valid_until", "note", "eta", "mechanic_id", "internal_note"})
            QVERIFY2(!badan.contains(tidak), tidak);
        QCOMPARE(badan["complaint"], Json("Servis berkala"));
        QCOMPARE(hitung("POST", "/work-orders"), 0);
    }
};

QTEST_MAIN(TstFormWo)
#include "tst_form_wo.moc"
