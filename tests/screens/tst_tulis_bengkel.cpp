// Every write of work orders, estimates, bookings, customers and vehicles with its answer lost: see uji_tulis.h.
#include "tulis_bengkel.h"
#include "tulis_bengkel_akhir.h"
#include "tulis_bengkel_batas.h"
#include "tulis_bengkel_jalan.h"
#include "tulis_bengkel_pintu.h"
#include "tulis_bengkel_tempat.h"
#include "tulis_bengkel_umur.h"

class TstTulisBengkel : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisBengkel();
    const QList<uji::tulis::batas::BarisBatas> batas = uji::tulis::batas::barisBatasBengkel();
    const QList<uji::tulis::BarisTulis> tempat = uji::tulis::tempat::barisTempatSama();

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiUji(); }
    void cleanup() { akhiriUji(); }

    void jawabanHilang_data() { uji::tulis::tambahBaris(baris); }
    void jawabanHilang()
    {
        QFETCH(int, i);
        hilang(baris[i].buat(*this));
    }

    // The same spot pressed again after the drop, on a list whose record
    // left its tab.
    void tempatSama_data() { uji::tulis::tambahBaris(tempat); }
    void tempatSama()
    {
        QFETCH(int, i);
        const uji::tulis::Jalur j = tempat[i].buat(*this);
        Fixture::tempatSama(j);
        periksaPintu(j);
    }

    void formDuaSimpan_data()
    {
        QTest::addColumn<bool>("kirimEstimasi");
        QTest::newRow("estimasi tidak dikirim") << false;
        QTest::newRow("estimasi dikirim, hilang juga") << true;
    }
    void formDuaSimpan()
    {
        QFETCH(bool, kirimEstimasi);
        uji::tulis::jalan::formDuaSimpan(*this, kirimEstimasi);
    }

    void enterCatatan() { uji::tulis::jalan::enterCatatan(*this); }

    void mekanikLaluMulai_data()
    {
        QTest::addColumn<QString>("kasus");
        QTest::newRow("mekanik tersimpan: mulai sekali tekan") << QStringLiteral("mekanik tersimpan");
        QTest::newRow("mekanik belum jelas: mulai tidak dikirim") << QStringLiteral("mekanik belum jelas");
        QTest::newRow("mekanik tersimpan, mulai hilang") << QStringLiteral("mulai hilang");
    }
    void mekanikLaluMulai()
    {
        QFETCH(QString, kasus);
        uji::tulis::jalan::mekanikLaluMulai(*this, kasus);
    }

    void bookingSetelahWo_data()
    {
        QTest::addColumn<QString>("kasus");
        for (const char* kasus : {"jawaban hilang", "ditolak", "wo hilang"})
            QTest::newRow(kasus) << QString::fromUtf8(kasus);
    }
    void bookingSetelahWo()
    {
        QFETCH(QString, kasus);
        uji::tulis::jalan::bookingSetelahWo(*this, kasus);
    }

    // The intake form of a booking dropped, then the same work order by
    // another door: the booking's "Buat Work Order", F4 with the plate typed
    // as the booking holds it, and without its blanks.
    void woDariBooking_data()
    {
        QTest::addColumn<QString>("pintu");
        QTest::newRow("Buat Work Order lagi") << QStringLiteral("booking");
        QTest::newRow("F4 plat sama") << QStringLiteral("b 9001 snm");
        QTest::newRow("F4 plat tanpa spasi") << QStringLiteral("B9001SNM");
    }
    void woDariBooking()
    {
        QFETCH(QString, pintu);
        uji::tulis::pintu::woDariBooking(*this, pintu);
    }

    void bookingBaruLagi_data()
    {
        QTest::addColumn<QString>("plat");
        QTest::addColumn<int>("lama");
        QTest::newRow("plat sama") << QStringLiteral("B 7272 UJI") << 0;
        QTest::newRow("plat tanpa spasi") << QStringLiteral("b7272uji") << 0;
        QTest::newRow("plat lain tanpa tanya") << QStringLiteral("B 3131 RFS") << 0;
        QTest::newRow("plat sama, halaman pertama booking lama") << QStringLiteral("B 7272 UJI") << 55;
    }
    void bookingBaruLagi()
    {
        QFETCH(QString, plat);
        QFETCH(int, lama);
        uji::tulis::pintu::bookingBaruLagi(*this, plat, lama);
    }

    // The item editor's lost save, known stored or not, then the page's
    // next write on the record.
    void itemLaluTulis_data()
    {
        QTest::addColumn<bool>("estimasi");
        QTest::addColumn<QString>("tulis");
        QTest::addColumn<bool>("dimuat");
        QTest::newRow("wo → Selesai, tersimpan") << false << QStringLiteral("→ Selesai") << true;
        QTest::newRow("wo → Selesai, gagal dimuat") << false << QStringLiteral("→ Selesai") << false;
        QTest::newRow("estimasi Tolak, gagal dimuat") << true << QStringLiteral("Tolak") << false;
        QTest::newRow("estimasi Setujui, tersimpan") << true << QStringLiteral("Setujui") << true;
    }
    void itemLaluTulis()
    {
        QFETCH(bool, estimasi);
        QFETCH(QString, tulis);
        QFETCH(bool, dimuat);
        uji::tulis::pintu::itemLaluTulis(*this, estimasi, tulis, dimuat);
    }

    // An intake work order lost and found stored, then the same work order:
    // asked within the board's visit; not after the page was left, a new
    // login or a restart; a work order of another plate asks nothing.
    void woLaluLain_data()
    {
        QTest::addColumn<QString>("lain");
        QTest::newRow("kunjungan sama") << QStringLiteral("kunjungan sama");
        QTest::newRow("booking plat sama") << QStringLiteral("booking");
        QTest::newRow("masuk lagi") << QStringLiteral("masuk lagi");
        QTest::newRow("mulai ulang") << QStringLiteral("mulai ulang");
        QTest::newRow("plat lain tanpa tanya") << QStringLiteral("plat lain");
    }
    void woLaluLain()
    {
        QFETCH(QString, lain);
        uji::tulis::umur::woLaluLain(*this, lain);
    }

    void woDariBookingLaluJadwal() { uji::tulis::umur::woDariBookingLaluJadwal(*this); }

    // A known change after its drop: the user menu's logout goes at once;
    // an unknown one is named.
    void keluarSesudahPutus_data()
    {
        QTest::addColumn<bool>("dimuat");
        QTest::newRow("tersimpan, keluar langsung") << true;
        QTest::newRow("gagal dimuat, ditanya") << false;
    }
    void keluarSesudahPutus()
    {
        QFETCH(bool, dimuat);
        uji::tulis::akhir::keluarSesudahPutus(*this, dimuat);
    }

    // A lost tick pressed again: the other way, asked; one state stored.
    void centangLagi_data()
    {
        QTest::addColumn<bool>("kirim");
        QTest::newRow("Kembali: tetap tercentang") << false;
        QTest::newRow("Tetap Kirim: centang dihapus") << true;
    }
    void centangLagi()
    {
        QFETCH(bool, kirim);
        uji::tulis::akhir::centangLagi(*this, kirim);
    }

    // The intake's found work order: the one that appeared after the send.
    void woTemuan_data()
    {
        QTest::addColumn<int>("lagi");
        QTest::addColumn<bool>("mekanik");
        QTest::newRow("WO lama plat sama") << 0 << false;
        QTest::newRow("WO lama sampai halaman kedua") << 55 << false;
        QTest::newRow("mekanik di WO temuan mengakhiri") << 0 << true;
    }
    void woTemuan()
    {
        QFETCH(int, lagi);
        QFETCH(bool, mekanik);
        uji::tulis::akhir::woTemuan(*this, lagi, mekanik);
    }

    void bookingTetapKirim() { uji::tulis::akhir::bookingTetapKirim(*this); }

    void keluhanDibetulkan_data()
    {
        QTest::addColumn<bool>("ubah");
        QTest::newRow("sama: Kirim ulang?") << false;
        QTest::newRow("keluhan diubah: Periksa dulu") << true;
    }
    void keluhanDibetulkan()
    {
        QFETCH(bool, ubah);
        uji::tulis::akhir::keluhanDibetulkan(*this, ubah);
    }
    void jadikanWoLaluF4() { uji::tulis::umur::jadikanWoLaluF4(*this); }

    // Every number field at its largest value and a digit more, every
    // document total at its largest inputs.
    void batasAngka_data()
    {
        QTest::addColumn<int>("i");
        for (int i = 0; i < batas.size(); ++i)
            QTest::newRow(batas[i].nama) << i;
    }
    void batasAngka()
    {
        QFETCH(int, i);
        batas[i].uji(*this);
    }
};

QTEST_MAIN(TstTulisBengkel)
#include "tst_tulis_bengkel.moc"
