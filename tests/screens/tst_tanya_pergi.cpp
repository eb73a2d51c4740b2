// Leaving the shop's work while a sale or a write is unknown: logging out,
// switching branch, "Tutup shift…" and closing the window ask first, naming
// each with when it was sent, staying as the default; the red button goes
// on. With nothing unknown they go at once; a write known stored is not
// named. The question follows the writes on their way while it is open.
// The list of kept writes ends each with "Sudah saya periksa". A kept
// memory that cannot be read is set aside, and one that cannot be written
// is said, with a line under the top bar.
#include "screens/cabang/isi_pilih_cabang.h"
#include "screens/cabang/pemilih_cabang.h"
#include "screens/pembaruan/strip_spanduk.h"
#include "screens/root/penjaga_tutup.h"
#include "screens/shell/bar_atas.h"
#include "screens/shell/spanduk_tak_pasti.h"
#include "screens/shift/isi_tutup_shift.h"
#include "ui_state/berkas_tak_pasti.h"
#include "ui_state/jenis_tulisan.h"
#include "widgets/menu_munculan.h"

#include "uji_tulis.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using uji::tulis::Fixture;

template <typename W> W* tampil()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* x = qobject_cast<W*>(w); x && x->isVisible())
            return x;
    return nullptr;
}

// The user, and the door that leaves: a press, and what shows once gone.
struct Pintu {
    QString identitas;
    QString sandi;
    QString tombol;
    std::function<void(Fixture&)> tekan;
    std::function<bool(Fixture&)> pergi;
};

Pintu pintu(const QString& nama)
{
    if (nama == QLatin1String("keluar"))
        return {QStringLiteral("kepala"), QStringLiteral("kepala123"), QStringLiteral("Tetap Keluar"),
                [](Fixture& f) { f.menuPengguna(QStringLiteral("Keluar / ganti pengguna")); },
                [](Fixture&) { return !layanan::penggunaAktif().nilai(); }};
    if (nama == QLatin1String("ganti cabang"))
        return {QStringLiteral("supervisor"), QStringLiteral("super123"), QStringLiteral("Tetap Ganti Cabang"),
                [](Fixture& f) { QTest::mouseClick(f.shell->barAtas()->pemilihCabang(), Qt::LeftButton); },
                [](Fixture&) { return tampil<IsiPilihCabang>() != nullptr; }};
    if (nama == QLatin1String("tutup shift"))
        return {QStringLiteral("kasir2"), QStringLiteral("kasir123"), QStringLiteral("Tetap Tutup Shift"),
                [](Fixture& f) { f.menuPengguna(QStringLiteral("Tutup shift…")); },
                [](Fixture&) { return tampil<IsiTutupShift>() != nullptr; }};
    return {QStringLiteral("kepala"), QStringLiteral("kepala123"), QStringLiteral("Tetap Tutup"),
            [](Fixture& f) { f.jendela->close(); }, [](Fixture& f) { return !f.jendela->isVisible(); }};
}

// A new work order whose answer was lost.
IngatanTakPasti::Catatan woBaru()
{
    IngatanTakPasti::Catatan wo;
    wo.jenis = jenis_tulisan::woBaru;
    wo.baru = true;
    wo.kiriman = QStringLiteral("WO baru B 4545 UJI");
    wo.kunci = {KunciRekaman::plat(QStringLiteral("B 4545 UJI"))};
    return wo;
}

} // namespace

class TstTanyaPergi : public QObject, Fixture {
    Q_OBJECT

    bool bukanKasir() const { return shell && shell->menu() != Menu::kasir; }

    void masuk(const Pintu& p)
    {
        // A page of the user's own that is not the cashier (which takes up a
        // kept sale by itself).
        bukaShell(layanan::selesaiMasuk(masukSebagai(p.identitas, p.sandi)),
                  p.identitas == QLatin1String("kepala") ? Menu::workOrder : Menu::riwayat);
        QVERIFY(bukanKasir());
        // The window's close is guarded as the app guards it.
        new PenjagaTutup(jendela.get(), jendela.get());
        QVERIFY(uji::tungguMenganggur());
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiUji(); }
    void cleanup() { akhiriUji(); }

    void bertanyaDulu_data()
    {
        QTest::addColumn<QString>("nama");
        for (const char* n : {"keluar", "ganti cabang", "tutup shift", "tutup jendela"})
            QTest::newRow(n) << QString::fromUtf8(n);
    }
    void bertanyaDulu()
    {
        QFETCH(QString, nama);
        const Pintu p = pintu(nama);
        masuk(p);
        if (QTest::currentTestFailed())
            return;
        IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
        ingatan.catat(woBaru());
        ingatan.catatPenjualan(QStringLiteral("uji-1"), QStringLiteral("Penjualan 2 item, Rp 97.680"), Json::object());

        // Asked, naming each, the sale first; "Kembali" stays.
        p.tekan(*this);
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QVERIFY2(uji::tulis::tanpaWaktuKirim(tanya->teks())
                     .startsWith(
                         QStringLiteral("Penjualan 2 item, Rp 97.680 (dikirim {waktu}); WO baru B 4545 UJI "
                                        "(dikirim {waktu}) belum jelas: ")),
                 qPrintable(tanya->teks()));
        QCOMPARE(qobject_cast<Tbl*>(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")))->param().label, p.tombol);
        // Enter does not go on: the red button has to be pressed.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : jendela.get(), Qt::Key_Return);
        QVERIFY(pertanyaan());
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!p.pergi(*this));
        QVERIFY(layanan::penggunaAktif().nilai().has_value());
        QVERIFY(jendela->isVisible());

        // Again, and the red button goes on; the memory stays.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        p.tekan(*this);
        QTRY_VERIFY(pertanyaan());
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
        QTRY_VERIFY(p.pergi(*this));
        QVERIFY(uji::tungguMenganggur());
        if (nama != QLatin1String("keluar"))
            QCOMPARE(ingatan.semua().size(), 2);
    }

    // Nothing unknown: the door goes at once.
    void tanpaYangBelumJelas_data() { bertanyaDulu_data(); }
    void tanpaYangBelumJelas()
    {
        QFETCH(QString, nama);
        const Pintu p = pintu(nama);
        masuk(p);
        if (QTest::currentTestFailed())
            return;
        p.tekan(*this);
        QTRY_VERIFY(p.pergi(*this));
        QVERIFY(!pertanyaan());
    }

    // The leave question names only the unknown write; "Lihat daftar"
    // lists it (a write known stored is not kept), Enter ends nothing,
    // "Sudah saya periksa" ends it, and the logout then goes on by itself.
    void daftarLaluKeluar()
    {
        const Pintu p = pintu(QStringLiteral("keluar"));
        masuk(p);
        if (QTest::currentTestFailed())
            return;
        IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
        ingatan.catat(woBaru());
        IngatanTakPasti::Catatan tahu;
        tahu.jenis = QStringLiteral("po-baru");
        tahu.baru = true;
        tahu.kiriman = QStringLiteral("Draft PO ke CV Sumber Jaya Motor (1 barang, Rp 53.629)");
        tahu.kunci = {KunciRekaman::pemasok(1)};
        ingatan.catat(tahu);
        ingatan.aturPutusan(tahu, IngatanTakPasti::Putusan::tersimpan, {},
                            IngatanTakPasti::Temuan{KunciRekaman::kode(QStringLiteral("PO-2612-0008")),
                                                    QStringLiteral("PO-2612-0008")});
        // The line under the top bar counts the unknown one.
        QTRY_VERIFY(w(QStringLiteral("spanduk-daftar-tak-pasti")));
        QVERIFY2(qobject_cast<StripSpanduk*>(w(QStringLiteral("spanduk-daftar-tak-pasti")))
                     ->teks()
                     .startsWith(QStringLiteral("1 kiriman belum jelas")),
                 qPrintable(qobject_cast<StripSpanduk*>(w(QStringLiteral("spanduk-daftar-tak-pasti")))->teks()));

        p.tekan(*this);
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QVERIFY2(uji::tulis::tanpaWaktuKirim(tanya->teks())
                     .startsWith(QStringLiteral("WO baru B 4545 UJI (dikirim {waktu}) belum jelas: ")),
                 qPrintable(tanya->teks()));
        QVERIFY2(!tanya->teks().contains(tahu.kiriman), qPrintable(tanya->teks()));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-lihat-daftar")));
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("daftar-tak-pasti")));
        const auto baris = [](const IngatanTakPasti::Catatan& c) {
            return uji::tampak::cari(QStringLiteral("kiriman-") + c.id);
        };
        const IngatanTakPasti::Catatan belumDisimpan = ingatan.belumJelas().constFirst();
        QVERIFY(baris(belumDisimpan));
        QCOMPARE(ingatan.semua().size(), 1);
        QCOMPARE(ingatan.diketahui().size(), 1);
        QVERIFY(!baris(ingatan.diketahui().constFirst()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : jendela.get(), Qt::Key_Return);
        QCOMPARE(ingatan.semua().size(), 1);
        uji::tampak::klik(baris(belumDisimpan)->findChild<QWidget*>(QStringLiteral("tombol-periksa")));
        QTRY_COMPARE(ingatan.semua().size(), 0);
        QTRY_VERIFY(!baris(belumDisimpan));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-tutup")));
        // Nothing unknown is left: the logout the user asked for goes on.
        QTRY_VERIFY(p.pergi(*this));
        QVERIFY(!pertanyaan());
        QCOMPARE(ingatan.semua().size(), 0);
    }

    // The question follows a write on its way while it is open: its answer
    // lost, the text names it unknown; its answer in, nothing is left to
    // ask and the door goes.
    void pertanyaanMengikuti_data()
    {
        QTest::addColumn<bool>("hilang");
        QTest::newRow("jawaban datang") << false;
        QTest::newRow("jawaban hilang") << true;
    }
    void pertanyaanMengikuti()
    {
        QFETCH(bool, hilang);
        const Pintu p = pintu(QStringLiteral("tutup jendela"));
        masuk(p);
        if (QTest::currentTestFailed())
            return;
        IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
        const QString centang = QStringLiteral("Centang Ganti oli mesin di WO-2412-0035");
        const quint64 n = ingatan.mulaiKirim(centang);
        p.tekan(*this);
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QCOMPARE(tanya->teks(),
                 centang +
                     QStringLiteral(" masih dikirim: jawabannya belum datang. Tunggu jawabannya "
                                    "sebelum menutup aplikasi."));
        QVERIFY(!uji::tampak::cari(QStringLiteral("tombol-lihat-daftar")));
        if (hilang) {
            IngatanTakPasti::Catatan c = woBaru();
            c.jenis = jenis_tulisan::centangWo;
            c.baru = false;
            c.kiriman = centang;
            c.kunci = {KunciRekaman::kode(QStringLiteral("WO-2412-0035"))};
            ingatan.akhirKirim(n);
            ingatan.catat(c);
            QTRY_VERIFY2(uji::tulis::tanpaWaktuKirim(tanya->teks())
                             .startsWith(centang + QStringLiteral(" (dikirim {waktu}) belum jelas: ")),
                         qPrintable(tanya->teks()));
            QVERIFY(uji::tampak::cari(QStringLiteral("tombol-lihat-daftar")));
            QVERIFY(jendela->isVisible());
            uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
            QTRY_VERIFY(!pertanyaan());
            QVERIFY(!p.pergi(*this));
            return;
        }
        ingatan.akhirKirim(n);
        QTRY_VERIFY(!pertanyaan());
        QTRY_VERIFY(p.pergi(*this));
    }

    // The list's scrolling ends at its last entry, and checking entries off
    // never leaves it looking empty while some are left.
    void daftarGulirSampaiAkhir()
    {
        masuk(pintu(QStringLiteral("keluar")));
        if (QTest::currentTestFailed())
            return;
        IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
        for (int i = 0; i < 7; ++i) {
            const QString plat = QStringLiteral("B %1 UJI").arg(4000 + i);
            IngatanTakPasti::Catatan c = woBaru();
            c.kiriman = QStringLiteral("WO baru %1 (ganti oli, rem depan bunyi, lampu sein mati)").arg(plat);
            c.kunci = {KunciRekaman::plat(plat)};
            c.keadaan = QStringLiteral("Belum ada WO untuk %1 di papan work order cabang ini.").arg(plat);
            ingatan.catat(c);
        }
        menuPengguna(QStringLiteral("Kiriman belum jelas…"));
        QWidget* d = nullptr;
        QTRY_VERIFY((d = uji::tampak::cari(QStringLiteral("daftar-tak-pasti"))));
        auto* gulir = d->findChild<QScrollArea*>();
        QVERIFY(gulir);
        QScrollBar* bar = gulir->verticalScrollBar();
        const auto tampak = [gulir] {
            QList<QWidget*> hasil;
            for (QWidget* b :
                 gulir->widget()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^kiriman-"))))
                if (b->isVisible() &&
                    QRect(b->mapTo(gulir->viewport(), QPoint()), b->size())
                        .intersects(gulir->viewport()->rect()))
                    hasil << b;
            return hasil;
        };
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        // At the end, the last entry stands at the bottom, with no empty
        // space scrolled in under it.
        QWidget* akhir = uji::tampak::cari(QStringLiteral("kiriman-") + ingatan.semua().constFirst().id);
        QVERIFY(akhir);
        QTRY_VERIFY(tampak().contains(akhir));
        const int bawah = akhir->mapTo(gulir->viewport(), QPoint(0, akhir->height())).y();
        QVERIFY2(bawah <= gulir->viewport()->height() && bawah >= gulir->viewport()->height() - 16,
                 qPrintable(QStringLiteral("%1 / %2").arg(bawah).arg(gulir->viewport()->height())));
        // Checked off from the bottom up: what is left stays in sight.
        for (int i = 0; i < 5; ++i) {
            QWidget* baris = uji::tampak::cari(QStringLiteral("kiriman-") + ingatan.semua().constFirst().id);
            QVERIFY(baris);
            uji::tampak::klik(baris->findChild<QWidget*>(QStringLiteral("tombol-periksa")));
            QTRY_COMPARE(ingatan.semua().size(), 6 - i);
            QTRY_VERIFY(!tampak().isEmpty());
        }
    }

    // The list from the user menu, with nothing kept.
    void daftarDariMenu()
    {
        masuk(pintu(QStringLiteral("keluar")));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!w(QStringLiteral("spanduk-daftar-tak-pasti")));
        menuPengguna(QStringLiteral("Kiriman belum jelas…"));
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("daftar-tak-pasti-kosong")));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : jendela.get(), Qt::Key_Escape);
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("daftar-tak-pasti")));
    }

    // A data folder that cannot be written: the line says so, and the door
    // does not promise the write stays on this computer.
    void tidakBisaDisimpan()
    {
        const Pintu p = pintu(QStringLiteral("keluar"));
        masuk(p);
        if (QTest::currentTestFailed())
            return;
        IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
        const QString berkas = QDir(ingatan.folder()).filePath(QStringLiteral("bukan-folder"));
        QVERIFY(QDir().mkpath(ingatan.folder()));
        QFile f(berkas);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        ingatan.aturFolder(QDir(berkas).filePath(QStringLiteral("data")));
        ingatan.catat(woBaru());
        QTRY_VERIFY(w(QStringLiteral("spanduk-tak-tersimpan")));
        QVERIFY2(qobject_cast<StripSpanduk*>(w(QStringLiteral("spanduk-tak-tersimpan")))
                     ->teks()
                     .startsWith(QStringLiteral("Catatan kiriman belum jelas tidak bisa disimpan di komputer ini")),
                 "");
        p.tekan(*this);
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QVERIFY2(!tanya->teks().contains(QStringLiteral("tetap di komputer ini")), qPrintable(tanya->teks()));
        QVERIFY2(tanya->teks().contains(QStringLiteral("tidak bisa disimpan di komputer ini")), qPrintable(tanya->teks()));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
    }

    // The kept file of this user and branch cannot be read: a line under
    // the top bar says where it was set aside, until its close mark.
    void berkasRusak()
    {
        const PenggunaContoh u = layanan::selesaiMasuk(masukSebagai(QStringLiteral("kepala"), QStringLiteral("kepala123")));
        const std::optional<IngatanTakPasti::Lingkup> l = IngatanTakPasti::aplikasi().lingkup();
        QVERIFY(l);
        layanan::penggunaAktif().atur(std::nullopt);
        layanan::penggunaMasuk().atur(std::nullopt);
        QFile f(berkas_tak_pasti::jalur(IngatanTakPasti::aplikasi().folder(), *l));
        QVERIFY(QDir().mkpath(IngatanTakPasti::aplikasi().folder()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"versi\": 1, \"catatan\": [{");
        f.close();
        bukaShell(u, Menu::riwayat);
        auto* strip = qobject_cast<StripSpanduk*>(w(QStringLiteral("spanduk-tak-pasti")));
        QVERIFY(strip);
        QVERIFY2(strip->teks().contains(QStringLiteral("disisihkan di folder data aplikasi")), qPrintable(strip->teks()));
        klik(QStringLiteral("spanduk-tak-pasti-tutup"));
        QTRY_VERIFY(!w(QStringLiteral("spanduk-tak-pasti")));
        QVERIFY(IngatanTakPasti::aplikasi().semua().isEmpty());
    }
};

QTEST_MAIN(TstTanyaPergi)
#include "tst_tanya_pergi.moc"
