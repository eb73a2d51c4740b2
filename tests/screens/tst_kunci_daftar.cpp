// The keys the page frame gives every list page, pressed as staff press
// them on each page inside the shell against the sample service: F2 puts
// the focus in the search field, Down moves the selection, PgDn shows the
// second page, F5 reloads the list, each where the page's screen lists the
// key, and a key the page does not list does nothing.
#include "screens/booking/booking_page.h"
#include "screens/booking/booking_page_state.h"
#include "screens/estimasi/estimasi_page.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "screens/kas_bank/kas_bank_page.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "screens/pelanggan/pelanggan_page.h"
#include "screens/pelanggan/pelanggan_page_state.h"
#include "screens/pembelian/belanja/belanja_view.h"
#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/pembelian/po/po_view.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/pengeluaran/pengeluaran_page.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "screens/riwayat/riwayat_page.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "screens/riwayat_servis/riwayat_servis_page.h"
#include "screens/riwayat_servis/riwayat_servis_page_state.h"
#include "screens/shell/kerangka_halaman.h"
#include "screens/stok/stok_page.h"
#include "screens/stok/stok_page_state.h"
#include "screens/transfer_stok/transfer_stok_page.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "screens/uang_muka/uang_muka_page.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "screens/wo/wo_page.h"
#include "screens/wo/wo_page_state.h"
#include "widgets/segmen.h"

#include "panggung.h"

#include <QApplication>
#include <QTest>

#include <functional>

class TstKunciDaftar : public QObject {
    Q_OBJECT

    enum Kunci { gerak = 1, halaman = 2, muatUlang = 4 };

    // A list page: where the menu opens it, how the view is reached, its list,
    // its search field and the keys its screen lists besides F2.
    struct HalamanUji {
        QString nama;
        Menu menu;
        std::function<QWidget*(uji::Panggung&)> buka;
        std::function<DaftarBerhalaman*(QWidget*)> daftar;
        QString cari;
        int kunci = 0;
    };

    template <typename P> static std::function<QWidget*(uji::Panggung&)> halamanMenu(Menu m)
    {
        return [m](uji::Panggung& p) -> QWidget* { return p.halaman<P>(m); };
    }

    template <typename P> static std::function<DaftarBerhalaman*(QWidget*)> daftarState()
    {
        return [](QWidget* w) -> DaftarBerhalaman* { return static_cast<P*>(w)->state()->daftar(); };
    }

    // One of the purchasing page's two views, chosen with its switch.
    static std::function<QWidget*(uji::Panggung&)> viewPembelian(bool belanja)
    {
        return [belanja](uji::Panggung& p) -> QWidget* {
            auto* page = p.halaman<PembelianPage>(Menu::pembelian);
            if (!page)
                return nullptr;
            if (belanja && !page->belanja()) {
                auto* s = p.cari<SegmenDasar>(QStringLiteral("sakelarPembelian"));
                if (!s)
                    return nullptr;
                QTest::mouseClick(s->segmen().back(), Qt::LeftButton);
                p.tunggu();
            }
            return belanja ? static_cast<QWidget*>(page->belanja()) : page->po();
        };
    }

    static const QList<HalamanUji>& semuaHalaman()
    {
        static const QList<HalamanUji> daftar{
            {"booking", Menu::booking, halamanMenu<BookingPage>(Menu::booking), daftarState<BookingPage>(),
             "cariBooking", gerak},
            {"work order", Menu::workOrder, halamanMenu<WoPage>(Menu::workOrder), daftarState<WoPage>(),
             "cariWo", gerak | halaman},
            {"estimasi", Menu::estimasi, halamanMenu<EstimasiPage>(Menu::estimasi),
             daftarState<EstimasiPage>(), "cariEstimasi", gerak},
            {"riwayat servis", Menu::riwayatServis, halamanMenu<RiwayatServisPage>(Menu::riwayatServis),
             daftarState<RiwayatServisPage>(), "cariRiwayat", gerak | halaman | muatUlang},
            {"stok", Menu::stok, halamanMenu<StokPage>(Menu::stok),
             [](QWidget* w) -> DaftarBerhalaman* { return static_cast<StokPage*>(w)->state()->daftarKini(); },
             "cariStok", gerak | halaman},
            {"transfer stok", Menu::transferStok, halamanMenu<TransferStokPage>(Menu::transferStok),
             daftarState<TransferStokPage>(), "cariTransfer", muatUlang},
            {"purchase order", Menu::pembelian, viewPembelian(false), daftarState<PoView>(), "cariPo", gerak},
            {"belanja langsung", Menu::pembelian, viewPembelian(true), daftarState<BelanjaView>(),
             "cariBelanja", gerak},
            {"pelanggan", Menu::pelanggan, halamanMenu<PelangganPage>(Menu::pelanggan),
             daftarState<PelangganPage>(), "cariPelanggan", gerak | halaman},
            {"riwayat penjualan", Menu::riwayat, halamanMenu<RiwayatPage>(Menu::riwayat),
             daftarState<RiwayatPage>(), "cariRiwayat", gerak | halaman | muatUlang},
            {"uang muka", Menu::uangMuka, halamanMenu<UangMukaPage>(Menu::uangMuka),
             daftarState<UangMukaPage>(), "cariUangMuka", gerak},
            {"pengeluaran", Menu::pengeluaran, halamanMenu<PengeluaranPage>(Menu::pengeluaran),
             daftarState<PengeluaranPage>(), "cariPengeluaran", gerak | muatUlang},
            {"kas & bank", Menu::kasBank, halamanMenu<KasBankPage>(Menu::kasBank),
             [](QWidget* w) -> DaftarBerhalaman* { return static_cast<KasBankPage*>(w)->state()->mutasi(); },
             "cariMutasi", muatUlang},
        };
        return daftar;
    }

    std::unique_ptr<uji::Panggung> p;
    QWidget* view = nullptr;
    DaftarBerhalaman* d = nullptr;

    // The focus on the page's frame, away from the search field.
    void fokusKerangka()
    {
        auto* k = view->findChild<KerangkaHalaman*>();
        QVERIFY(k);
        k->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), k);
    }
    void tunggu()
    {
        p->tunggu();
        QTRY_VERIFY(!d->memuat());
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void cleanup()
    {
        if (p)
            p->tutup();
        p.reset();
    }

    void kunci_data()
    {
        QTest::addColumn<int>("i");
        for (int i = 0; i < semuaHalaman().size(); ++i)
            QTest::newRow(qPrintable(semuaHalaman()[i].nama)) << i;
    }
    void kunci()
    {
        QFETCH(int, i);
        const HalamanUji& h = semuaHalaman()[i];
        p = std::make_unique<uji::Panggung>(QSize(1366, 768));
        p->masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), h.menu);
        view = h.buka(*p);
        QVERIFY(view);
        d = h.daftar(view);
        QVERIFY(d);
        tunggu();
        QVERIFY2(d->jumlahBaris() >= 2, "the sample lists at least two rows");

        // Down: the selection moves one row on; without the key it stays.
        fokusKerangka();
        const std::optional<qint64> sebelum = d->idTerpilih();
        const std::optional<qint64> berikut = d->idGerak(1);
        QVERIFY(berikut != sebelum);
        p->tekan(Qt::Key_Down);
        p->tunggu();
        QCOMPARE(d->idTerpilih(), (h.kunci & gerak) ? berikut : sebelum);

        // PgDn: the second page (the page size halved where the sample
        // fills one page); without the key the first page stays.
        if (h.kunci & halaman) {
            if (d->jumlahHalaman() < 2) {
                d->aturUkuran(int(std::max<qint64>(1, d->total() / 2)));
                tunggu();
            }
            QVERIFY(d->jumlahHalaman() >= 2);
        }
        fokusKerangka();
        p->tekan(Qt::Key_PageDown);
        tunggu();
        QCOMPARE(d->halamanTampil(), (h.kunci & halaman) ? 1 : 0);
        if (h.kunci & halaman) {
            QVERIFY(d->jumlahTampil() >= 1);
            QVERIFY(d->teksPaginasi().startsWith(QString::number(d->ukuran() + 1) + QStringLiteral("–")));
        }

        // F5: the list loads again; without the key nothing loads.
        fokusKerangka();
        const int nomor = d->nomorMuat();
        p->tekan(Qt::Key_F5);
        tunggu();
        if (h.kunci & muatUlang)
            QVERIFY(d->nomorMuat() > nomor);
        else
            QCOMPARE(d->nomorMuat(), nomor);

        // F2: the focus goes to the page's search field.
        fokusKerangka();
        p->tekan(Qt::Key_F2);
        auto* cari = p->cari(h.cari);
        QVERIFY(cari);
        QTRY_VERIFY(QApplication::focusWidget() &&
                    (QApplication::focusWidget() == cari || cari->isAncestorOf(QApplication::focusWidget())));
    }
};

QTEST_MAIN(TstKunciDaftar)
#include "tst_kunci_daftar.moc"
