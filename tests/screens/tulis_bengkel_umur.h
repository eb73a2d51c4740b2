#pragma once
// How long a lost answer of the workshop is remembered, and whom it asks:
// an intake work order found stored after its drop guards the board's
// visit only: the same work order again asks once while the user stays,
// and nothing after the page was left, a new login or a restart. One whose
// outcome is unknown stays across a reschedule of its booking. A work order
// of another plate asks nothing. A lost estimate conversion guards its
// plate as the intake form does.
#include "tulis_bengkel_pintu.h"
#include "tulis_bengkel_tempat.h"

namespace uji::tulis::umur {

// F4 on the board, the plate typed and the rest filled, Ctrl+S.
inline void woBaru(Fixture& f, const QString& plat)
{
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(form::formWo(f));
    f.ketik(QStringLiteral("isianPlat"), plat);
    pintu::lengkapiForm(f);
    if (QTest::currentTestFailed())
        return;
    pintu::ctrlS(f);
}

// The owner on the board: an intake work order of B 4545 UJI saved with its
// answer lost; the reload finds it, and the form closes onto it. Then
// `lain`, then F4 with the plate again:
// "kunjungan sama": nothing between: asked once (the found work order
//   named), declined: one work order;
// "booking": the booking page opened, a new booking of that plate saved,
//   and the board again; "masuk lagi" / "mulai ulang": the user logs out
//   and in (the app started again between): the page was left, nothing
//   asks, a second work order is stored;
// "plat lain": a work order of another plate, which asks nothing.
inline void woLaluLain(Fixture& f, const QString& lain)
{
    const QString plat = QStringLiteral("B 4545 UJI");
    f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::workOrder);
    QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    jalan::putusSekali(f, "POST", "/work-orders");
    woBaru(f, plat);
    // Found stored: the form closes onto it, the board selects it and says so.
    QTRY_VERIFY(!form::formWo(f) && !wo::s(f)->formBuka());
    QTRY_VERIFY(wo::s(f)->terpilih() && wo::s(f)->terpilih()->plat == plat);
    QVERIFY2(wo::kilasan(f).startsWith(QStringLiteral("Koneksi terputus. WO mungkin sudah tersimpan")),
             qPrintable(wo::kilasan(f)));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(pintu::jumlahWo(f, plat), 1);

    if (lain == QLatin1String("plat lain")) {
        woBaru(f, QStringLiteral("B 4646 UJI"));
        QTRY_VERIFY(!form::formWo(f));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!Fixture::pertanyaan());
        QCOMPARE(f.hitung("POST", "/work-orders"), 2);
        QCOMPARE(pintu::jumlahWo(f, QStringLiteral("B 4646 UJI")), 1);
        return;
    }
    if (lain == QLatin1String("booking")) {
        f.shell->buka(Menu::booking);
        QTRY_VERIFY(!form::bk(f)->daftar()->memuat());
        f.klik(QStringLiteral("tombolBookingBaru"));
        f.ketik(QStringLiteral("isianPlat"), plat);
        f.ketik(QStringLiteral("isianNama"), QStringLiteral("Uji Umur"));
        f.ketik(QStringLiteral("isianHp"), QStringLiteral("081299990002"));
        QVERIFY(uji::tungguMenganggur());
        f.klik(QStringLiteral("tombolSimpanBooking"));
        // Another kind of record: no question, and it settles nothing.
        QTRY_COMPARE(pintu::jumlahBooking(f, plat), 1);
        QTRY_VERIFY(!form::bk(f)->sibuk());
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!Fixture::pertanyaan());
        f.shell->buka(Menu::workOrder);
        QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
    } else if (lain != QLatin1String("kunjungan sama")) {
        f.masukLagi(Menu::workOrder, lain == QLatin1String("mulai ulang"));
        QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
    }
    QVERIFY(uji::tungguMenganggur());
    woBaru(f, plat);
    if (lain != QLatin1String("kunjungan sama")) {
        // The visit ended: known stored, the work order guards no more.
        QTRY_VERIFY(!form::formWo(f));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!Fixture::pertanyaan());
        QCOMPARE(f.hitung("POST", "/work-orders"), 2);
        QCOMPARE(pintu::jumlahWo(f, plat), 2);
        return;
    }
    // The reload found the work order stored: never a plain resend.
    QTRY_VERIFY(Fixture::pertanyaan());
    QCOMPARE(jalan::tombolTanya(), QStringLiteral("Tetap Kirim"));
    const QString teks = jalan::jawabPertanyaan(false);
    QVERIFY2(teks.startsWith(QStringLiteral("WO baru ") + plat + u' ' + mungkin), qPrintable(teks));
    QVERIFY2(teks.contains(QStringLiteral("di daftar muncul WO-")), qPrintable(teks));
    pintu::tanpaKunci(teks);
    QTRY_VERIFY(form::formWo(f) && !form::formWo(f)->state()->sibuk());
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/work-orders"), 1);
    QCOMPARE(pintu::jumlahWo(f, plat), 1);
}

// The intake form of a scheduled booking saved with its answer lost before
// the service stored it (unknown); the booking rescheduled (asking
// nothing: the booking is not the work order); the booking still says its
// work order may exist, and "Buat Work Order" asks. Declined: no work
// order of the plate.
inline void woDariBookingLaluJadwal(Fixture& f)
{
    const fake::BookingSampel b = form::bookingTerjadwal(f);
    QVERIFY(b.id);
    const int awal = pintu::jumlahWo(f, b.plat);
    form::bukaBooking(f, b.id);
    f.klik(QStringLiteral("aksi:Buat Work Order"));
    pintu::lengkapiForm(f);
    if (QTest::currentTestFailed())
        return;
    f.server->bersihkanLog();
    f.server->skrip("POST", "/work-orders", fake::Balasan::terputus());
    pintu::ctrlS(f);
    QTRY_VERIFY2(form::galatFormWo(f).startsWith(QStringLiteral("Koneksi terputus. WO mungkin sudah tersimpan")),
                 qPrintable(form::galatFormWo(f)));
    QVERIFY(uji::tungguMenganggur());
    f.tekan(Qt::Key_Escape);
    QTRY_VERIFY(!form::formWo(f) && !wo::s(f)->formBuka());
    QVERIFY(uji::tungguMenganggur());

    f.shell->buka(Menu::booking);
    QTRY_VERIFY(form::bk(f)->kini() && form::bk(f)->kini()->id == b.id);
    QVERIFY(uji::tungguMenganggur());
    f.klik(QStringLiteral("aksi:Ubah jadwal"));
    f.ketik(QStringLiteral("isianKeluhan"), QStringLiteral("Rem belakang bunyi keras"));
    f.klik(QStringLiteral("tombolSimpanBooking"));
    QTRY_VERIFY(!form::bk(f)->form() && !form::bk(f)->sibuk());
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("PUT", "/bookings/" + QByteArray::number(b.id)), 1);
    QTRY_VERIFY(form::bk(f)->kini() && form::bk(f)->kini()->id == b.id);
    auto* baris = qobject_cast<Teks*>(f.w(QStringLiteral("woMungkinAda")));
    QVERIFY2(baris, "the booking still says its work order may exist");

    f.klik(QStringLiteral("aksi:Buat Work Order"));
    const QString teks = jalan::jawabPertanyaan(false);
    QVERIFY2(teks.startsWith(QStringLiteral("WO baru ")) && teks.contains(mungkin), qPrintable(teks));
    QTRY_VERIFY(!form::bk(f)->sibuk());
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.shell->menu(), Menu::booking);
    QCOMPARE(f.hitung("POST", "/work-orders"), 1);
    QCOMPARE(pintu::jumlahWo(f, b.plat), awal);
}

// The approved EST-2411-0010 (B 6677 TUV) made a work order with its answer
// lost before the service stored it (unknown); F4 on the board with that
// plate asks, naming the conversion. Declined: no work order of the plate.
inline void jadikanWoLaluF4(Fixture& f)
{
    const QString plat = QStringLiteral("B 6677 TUV");
    tempat::bukaEstimasi(f, QStringLiteral("Disetujui"), 910);
    const int awal = pintu::jumlahWo(f, plat);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    f.server->skrip("POST", "/estimates/910/convert-wo", fake::Balasan::terputus());
    f.klik(QStringLiteral("estimasi-jadi-wo"));
    const QString kiriman = QStringLiteral("Jadikan WO EST-2411-0010");
    QTRY_VERIFY2(tanpaTanda(form::est(f)->kilasan()->pesan()).startsWith(kiriman + u' ' + mungkin),
                 qPrintable(form::est(f)->kilasan()->pesan()));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(pintu::jumlahWo(f, plat), awal);

    f.shell->buka(Menu::workOrder);
    QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
    QVERIFY(uji::tungguMenganggur());
    woBaru(f, plat);
    QTRY_VERIFY(Fixture::pertanyaan());
    QCOMPARE(jalan::tombolTanya(), QStringLiteral("Tetap Kirim"));
    const QString teks = jalan::jawabPertanyaan(false);
    QVERIFY2(teks.startsWith(kiriman + u' ' + mungkin), qPrintable(teks));
    QTRY_VERIFY(form::formWo(f) && !form::formWo(f)->state()->sibuk());
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/work-orders"), 0);
    QCOMPARE(pintu::jumlahWo(f, plat), awal);
}

} // namespace uji::tulis::umur
