// The shared dialogs of the pages outside the cashier: the search picker
// (debounced loads, stale answers dropped, errors, single and multiple
// picks), the confirmation and the non-catalog item.
#include "services/api_klien.h"
#include "services/fon.h"
#include "theme/tema.h"
#include "widgets/dialog/dialog_barang_manual.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/panah_hasil.h"

#include "jendela_uji.h"
#include "uji.h"

#include <QApplication>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// What the picker's loader is asked and answers.
struct Pemuat {
    QStringList kueri; // in the order asked
    QList<std::chrono::milliseconds> tunda; // per call; 0 when the list runs out
    QList<int> gagal; // call numbers that fail: 1 = ApiException, 2 = another error
    int jumlahBaris = 3;
};

QCoro::Task<QList<ItemCari<int>>> muat(Pemuat* p, QString kueri)
{
    const int ke = int(p->kueri.size());
    p->kueri.append(kueri);
    const auto tunda = ke < p->tunda.size() ? p->tunda[ke] : 0ms;
    if (tunda > 0ms)
        co_await QCoro::sleepFor(tunda);
    if (ke < p->gagal.size() && p->gagal[ke] == 1)
        throw ApiException(500, QStringLiteral("galat"), QStringLiteral("Server sedang sibuk."));
    if (ke < p->gagal.size() && p->gagal[ke] == 2)
        throw std::runtime_error("rusak");
    QList<ItemCari<int>> hasil;
    for (int i = 0; i < p->jumlahBaris; ++i)
        hasil.append({.nilai = ke * 100 + i,
                      .judul = kueri + QStringLiteral(" #") + QString::number(i),
                      .keterangan = QStringLiteral("KODE-%1").arg(i),
                      .catatan = QStringLiteral("Rp 1.000")});
    co_return hasil;
}

dialog_pembelian::Pemuat<int> pemuat(Pemuat* p)
{
    return [p](QString q) { return muat(p, std::move(q)); };
}

IsiPencarian* pencarianTerbuka(QWidget* w)
{
    RuteDialog* r = RuteDialog::teratas(w);
    return r ? r->findChild<IsiPencarian*>() : nullptr;
}

QLineEdit* editor(IsiPencarian* isi)
{
    return static_cast<QLineEdit*>(isi->kotakCari()->editor());
}

} // namespace

class TstDialogPembelian : public QObject {
    Q_OBJECT

    uji::Jendela _jendela;

    template <typename T>
    QCoro::Task<std::optional<T>> cari(Pemuat* p, dialog_pembelian::OpsiPencarian<T> opsi = {})
    {
        return dialog_pembelian::tampilkanPencarian<T>(
            _jendela.get(), pemuat(p), QStringLiteral("Pilih barang"), QStringLiteral("Tidak ada barang."),
            QStringLiteral("Cari nama / kode"), std::move(opsi));
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init() { QVERIFY(_jendela.buka({900, 700})); }
    void cleanup()
    {
        _jendela.tutup();
        Tema::aturUlang();
    }

    // One load when the dialog opens; five quick keystrokes make one more,
    // 300 ms after the last, with the text as typed; Enter with no row
    // highlighted loads at once.
    void ketikanDitunda()
    {
        Pemuat p;
        auto tugas = cari<int>(&p);
        IsiPencarian* isi = pencarianTerbuka(_jendela.get());
        QVERIFY(isi);
        QCOMPARE(QApplication::focusWidget(), editor(isi));
        QTRY_COMPARE(isi->jumlahItem(), 3);
        QCOMPARE(p.kueri, QStringList{QString()});
        // Keys typed closer together than the typing pause load nothing
        // while typing. A busy machine may stretch one gap past the pause;
        // then an early load is allowed, and only the end is checked.
        QElapsedTimer jeda;
        jeda.start();
        qint64 jedaTerlama = 0;
        for (const QChar c : QStringLiteral("oli m")) {
            QTest::keyClicks(editor(isi), QString(c), Qt::NoModifier, 30);
            jedaTerlama = qMax(jedaTerlama, jeda.restart());
        }
        if (jedaTerlama < IsiPencarian::jedaKetikMs) {
            QCOMPARE(p.kueri.size(), 1);
            QTRY_COMPARE(p.kueri.size(), 2);
        }
        QTRY_COMPARE(p.kueri.last(), QStringLiteral("oli m"));
        const qsizetype dimuat = p.kueri.size();
        QTest::qWait(IsiPencarian::jedaKetikMs + 100);
        QCOMPARE(p.kueri.size(), dimuat);
        QTest::keyClick(editor(isi), Qt::Key_Return);
        QCOMPARE(p.kueri.size(), dimuat + 1);
        QTest::keyClick(editor(isi), Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
    }

    // A slow answer that comes after a newer load started is dropped; a
    // failed reload shows its text instead of the rows, the next load shows
    // rows again.
    void jawabanLamaDanGalat()
    {
        Pemuat p;
        p.tunda = {0ms, 400ms, 0ms, 0ms, 0ms};
        p.gagal = {0, 0, 0, 1, 2};
        auto tugas = cari<int>(&p);
        IsiPencarian* isi = pencarianTerbuka(_jendela.get());
        QTRY_COMPARE(isi->jumlahItem(), 3);
        QTest::keyClicks(editor(isi), QStringLiteral("a"));
        QTest::keyClick(editor(isi), Qt::Key_Return); // load 2, slow
        QTest::keyClicks(editor(isi), QStringLiteral("b"));
        QTest::keyClick(editor(isi), Qt::Key_Return); // load 3, at once
        QTRY_COMPARE(isi->baris().size(), 3);
        QTest::qWait(500);
        QCOMPARE(p.kueri.size(), 3);
        // The rows are those of "ab", not of the slow "a".
        QTest::keyClick(editor(isi), Qt::Key_Down);
        QTest::keyClick(editor(isi), Qt::Key_Return);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>(200));

        auto lagi = cari<int>(&p);
        isi = pencarianTerbuka(_jendela.get());
        QTRY_COMPARE(isi->galat(), QStringLiteral("Server sedang sibuk."));
        QCOMPARE(isi->teksArea(), QStringLiteral("Server sedang sibuk."));
        QTest::keyClick(editor(isi), Qt::Key_Return);
        QTRY_COMPARE(isi->galat(), QStringLiteral("Gagal memuat. Coba lagi."));
        QTest::keyClick(editor(isi), Qt::Key_Return);
        QTRY_VERIFY(isi->galat().isEmpty());
        QCOMPARE(isi->jumlahItem(), 3);
        QCOMPARE(isi->teksArea(), QString());
        QTest::keyClick(editor(isi), Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(lagi)), std::optional<int>());
    }

    void daftarKosong()
    {
        Pemuat p;
        p.jumlahBaris = 0;
        auto tugas = cari<int>(&p);
        IsiPencarian* isi = pencarianTerbuka(_jendela.get());
        QTRY_VERIFY(!isi->memuat());
        QCOMPARE(isi->teksArea(), QStringLiteral("Tidak ada barang."));
        QTest::keyClick(editor(isi), Qt::Key_Down);
        QCOMPARE(isi->sorot()->indeks(), -1);
        QTest::mouseClick(isi->findChild<QWidget*>(QStringLiteral("tombol-tutup-pencarian")), Qt::LeftButton);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
    }

    // Multiple picks: every pick goes to the caller, a picked row is marked;
    // without bisaUlang a second click does nothing, with it each counts.
    void banyakPilihan_data()
    {
        QTest::addColumn<bool>("bisaUlang");
        QTest::addColumn<QList<int>>("diterima");
        QTest::addColumn<QString>("tanda");
        QTest::newRow("sekali") << false << QList<int>{0, 2}
                                << QStringLiteral("2 ditambahkan · lanjut pilih, atau Selesai");
        QTest::newRow("bisa ulang") << true << QList<int>{0, 2, 0}
                                    << QStringLiteral("3 ditambahkan · lanjut pilih, atau Selesai");
    }
    void banyakPilihan()
    {
        QFETCH(bool, bisaUlang);
        QFETCH(QList<int>, diterima);
        QFETCH(QString, tanda);
        Pemuat p;
        QList<int> daftar;
        auto tugas = cari<int>(&p,
                               {.bisaUlang = bisaUlang,
                                .saatPilih = [&daftar](const int& v) { daftar.append(v); },
                                .sudahDipilih = [&daftar](const int& v) { return daftar.contains(v); }});
        IsiPencarian* isi = pencarianTerbuka(_jendela.get());
        QTRY_COMPARE(isi->jumlahItem(), 3);
        QCOMPARE(isi->teksKaki(),
                 QStringLiteral("Klik atau ↓ + Enter untuk menambah; bisa pilih beberapa sekaligus."));
        QTest::mouseClick(isi->baris().at(0), Qt::LeftButton);
        QVERIFY(isi->dipilih(0));
        QTest::keyClick(editor(isi), Qt::Key_Down);
        QTest::keyClick(editor(isi), Qt::Key_Down);
        QTest::keyClick(editor(isi), Qt::Key_Down);
        QTest::keyClick(editor(isi), Qt::Key_Return);
        QTest::mouseClick(isi->baris().at(0), Qt::LeftButton);
        QCOMPARE(daftar, diterima);
        QCOMPARE(isi->teksKaki(), tanda);
        // Still open; "Selesai" closes it with no value.
        QVERIFY(RuteDialog::teratas(_jendela.get()));
        QTest::mouseClick(isi->findChild<QWidget*>(QStringLiteral("tombol-tutup-pencarian")), Qt::LeftButton);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
    }

    // A title too long for its row is cut, the whole of it the tooltip
    // over it; the price beside it is whole and has none.
    void judulPanjangDiTip()
    {
        Pemuat p;
        p.jumlahBaris = 1;
        auto tugas = cari<int>(&p);
        IsiPencarian* isi = pencarianTerbuka(_jendela.get());
        QTRY_COMPARE(isi->jumlahItem(), 1);
        const QString panjang =
            QStringLiteral("Toyota Avanza 1.3 G · CV Sinar Motor Original Suku Cadang Resmi "
                           "Kualitas Utama Garansi Pabrik Indonesia");
        editor(isi)->setText(panjang);
        QTest::keyClick(editor(isi), Qt::Key_Return);
        QTRY_COMPARE(isi->baris().size(), 1);
        QTRY_COMPARE(p.kueri.last(), panjang);
        QWidget* baris = isi->baris().at(0);
        const auto tanya = [baris](QPoint pos) {
            QHelpEvent e(QEvent::ToolTip, pos, baris->mapToGlobal(pos));
            QApplication::sendEvent(baris, &e);
        };
        tanya(QPoint(40, 14));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), panjang + QStringLiteral(" #0"));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        tanya(QPoint(baris->width() - 30, baris->height() / 2));
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
        QTest::keyClick(editor(isi), Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
    }

    void konfirmasi_data()
    {
        QTest::addColumn<bool>("bahaya");
        QTest::addColumn<QString>("cara");
        QTest::addColumn<bool>("hasil");
        QTest::newRow("enter") << false << "enter" << true;
        QTest::newRow("enter bahaya diam") << true << "enter" << false;
        QTest::newRow("klik bahaya") << true << "klik" << true;
        QTest::newRow("esc") << false << "esc" << false;
        QTest::newRow("kembali") << false << "kembali" << false;
        QTest::newRow("penghalang") << true << "luar" << false;
    }
    void konfirmasi()
    {
        QFETCH(bool, bahaya);
        QFETCH(QString, cara);
        QFETCH(bool, hasil);
        auto tugas = dialog_pembelian::tampilkanKonfirmasi(
            _jendela.get(), QStringLiteral("Saldo Kas Toko kurang dari total.\nLanjutkan pembayaran?"),
            QStringLiteral("Saldo akun kurang"), QStringLiteral("Tetap bayar"), bahaya);
        RuteDialog* r = RuteDialog::teratas(_jendela.get());
        QVERIFY(r);
        if (cara == QLatin1String("enter")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (bahaya) {
                // Nothing happened: the dialog waits for a click.
                QTest::qWait(50);
                QVERIFY(!r->selesai());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
        } else if (cara == QLatin1String("klik")) {
            QTest::mouseClick(r->findChild<QWidget*>(QStringLiteral("tombol-konfirmasi")), Qt::LeftButton);
        } else if (cara == QLatin1String("kembali")) {
            QTest::mouseClick(r->findChild<QWidget*>(QStringLiteral("tombol-kembali")), Qt::LeftButton);
        } else if (cara == QLatin1String("esc")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(uji::tunggu(std::move(tugas)), hasil);
    }

    // The non-catalog item: missing fields are marked and nothing is added;
    // the price is grouped while typed; a quantity takes whole pieces only.
    void barangManual()
    {
        const QList<SatuanRuvo> satuan{{7, QStringLiteral("pcs")}, {8, QStringLiteral("meter")}};
        // Blue: the red error frame differs from a focused field's frame.
        uji::tunggu(Tema::pilih(PilihanTema::biru));
        auto tugas = dialog_pembelian::tampilkanDialogBarangManual(_jendela.get(), satuan);
        auto* isi = RuteDialog::teratas(_jendela.get())->findChild<IsiBarangManual*>();
        QVERIFY(isi);
        auto* nama = isi->findChild<Isian*>(QStringLiteral("isian-nama"));
        auto* qty = isi->findChild<Isian*>(QStringLiteral("isian-qty"));
        auto* harga = isi->findChild<Isian*>(QStringLiteral("isian-harga"));
        QCOMPARE(QApplication::focusWidget(), nama->editor());

        QTest::keyClicks(nama->editor(), QStringLiteral("   "));
        QTest::keyClick(nama->editor(), Qt::Key_Return);
        QVERIFY(isi->status().dicoba);
        QVERIFY(!RuteDialog::teratas(_jendela.get())->selesai());
        // The blank name and the missing price are marked; the quantity of 1 is not.
        const QColor merah = QColor::fromRgba(0xFFD8323A);
        QTRY_COMPARE(nama->warnaBingkai(), merah);
        QTRY_COMPARE(harga->warnaBingkai(), merah);
        QVERIFY(qty->warnaBingkai() != merah);

        QTest::keyClicks(nama->editor(), QStringLiteral("Kabel jumper 3 m"));
        QTRY_VERIFY(nama->warnaBingkai() != merah);
        static_cast<QLineEdit*>(qty->editor())->selectAll();
        QTest::keyClicks(qty->editor(), QStringLiteral("2.5"));
        QCOMPARE(qty->teks(), QStringLiteral("25"));
        QTest::keyClick(qty->editor(), Qt::Key_Backspace);
        QCOMPARE(isi->status().qty, QStringLiteral("2"));
        QTest::keyClicks(harga->editor(), QStringLiteral("1500"));
        QCOMPARE(harga->teks(), QStringLiteral("1.500"));
        QTest::keyClick(harga->editor(), Qt::Key_Return);
        const auto baris = uji::tunggu(std::move(tugas));
        QVERIFY(baris);
        QCOMPARE(*baris,
                 (BarisBelanja{.partId = std::nullopt,
                               .satuanId = 7,
                               .nama = QStringLiteral("Kabel jumper 3 m"),
                               .satuan = QStringLiteral("pcs"),
                               .qty = 2,
                               .hargaBeli = 1500,
                               .manual = true}));
    }

    void barangManualTanpaSatuan()
    {
        StatusBarangManual s;
        s.nama = QStringLiteral("Baut");
        s.harga = QStringLiteral("500");
        QVERIFY(!s.hasil());
        s.satuan = {{3, QStringLiteral("pcs")}};
        s.satuanId = 3;
        QVERIFY(s.hasil());
        s.harga = QStringLiteral("0");
        QVERIFY(!s.hasil());
    }
};

QTEST_MAIN(TstDialogPembelian)
#include "tst_dialog_pembelian.moc"
