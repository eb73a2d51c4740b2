#pragma once
// Lost answers of the workshop that one row of the write table does not
// show: the intake form's two saves of one vehicle, Enter in the work
// order's note field while the question takes the focus, and the booking's
// completion that follows a work order made from it.
#include "tulis_bengkel_form.h"
#include "tulis_bengkel_wo.h"

namespace uji::tulis::jalan {

inline void putusSekali(Fixture& f, const QByteArray& method, const QByteArray& jalur)
{
    fake::Gangguan putus = fake::Gangguan::terputus();
    putus.kali = 1;
    f.server->gangguan(method + ':' + jalur, putus);
}

// The confirming button's label of the shown question ("Kirim Lagi" for
// the very same write, "Tetap Kirim" otherwise).
inline QString tombolTanya()
{
    auto* t = uji::tampak::cari<Tbl>(QStringLiteral("tombol-konfirmasi"));
    return t ? t->param().label : QString();
}

// The shown question: its text, and the choice (the confirming button or
// "Kembali").
inline QString jawabPertanyaan(bool ya)
{
    Paragraf* tanya = nullptr;
    [&] { QTRY_VERIFY((tanya = Fixture::pertanyaan()) != nullptr); }();
    const QString teks = tanya ? tanya->teks() : QString();
    uji::tampak::klik(
        uji::tampak::cari(ya ? QStringLiteral("tombol-konfirmasi") : QStringLiteral("tombol-kembali")));
    [&] { QTRY_VERIFY(!Fixture::pertanyaan()); }();
    return teks;
}

// The intake form of one plate: the work order's answer lost (Ctrl+S), then
// the estimate's (asked first, as the same vehicle's record; sent and lost
// when the user says yes), then the work order again: asked, declined. One
// work order, and one estimate only when the user sent it.
inline void formDuaSimpan(Fixture& f, bool kirimEstimasi)
{
    const QString plat = QStringLiteral("B 9911 WLK");
    f.bukaShell(QStringLiteral("kepala"), QStringLiteral("kepala123"), Menu::workOrder);
    QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
    f.tekan(Qt::Key_F4);
    form::isiFormWo(f, plat);
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/work-orders");
    putusSekali(f, "POST", "/estimates");
    const auto simpanWo = [&f] {
        auto* nama = qobject_cast<KotakIsian*>(f.w(QStringLiteral("isianNama")));
        QVERIFY(nama);
        QTest::mouseClick(nama->editor(), Qt::LeftButton);
        f.tekan(Qt::CTRL | Qt::Key_S);
    };
    simpanWo();
    QTRY_VERIFY2(
        form::galatFormWo(f).startsWith(QStringLiteral("Koneksi terputus. WO mungkin sudah tersimpan")),
        qPrintable(form::galatFormWo(f)));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/work-orders"), 1);

    f.klik(QStringLiteral("tombolSebagaiEstimasi"));
    f.klik(QStringLiteral("tombolSimpanEstimasiDialog"));
    QVERIFY2(jawabPertanyaan(kirimEstimasi).startsWith(QStringLiteral("WO baru ") + plat + u' ' + mungkin),
             "the estimate asks after the lost work order of the same vehicle");
    if (kirimEstimasi)
        QTRY_VERIFY2(form::galatFormWo(f).startsWith(
                         QStringLiteral("Koneksi terputus. Estimasi mungkin sudah tersimpan")),
                     qPrintable(form::galatFormWo(f)));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/estimates"), kirimEstimasi ? 1 : 0);
    QTRY_VERIFY(!form::formWo(f)->state()->sibuk());

    simpanWo();
    QVERIFY2(jawabPertanyaan(false).startsWith(QStringLiteral("WO baru ") + plat + u' ' + mungkin),
             "the work order again asks");
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/work-orders"), 1);
    QCOMPARE(f.hitung("POST", "/estimates"), kirimEstimasi ? 1 : 0);
    QVERIFY(form::formWo(f));
}

// Enter in the note field of a finished work order after its note's answer
// was lost: one question, and the board stays (Enter on the board hands a
// finished work order to the cashier).
inline void enterCatatan(Fixture& f)
{
    f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::workOrder);
    QTRY_VERIFY(!wo::s(f)->daftar()->memuat() && !wo::s(f)->daftarWo().isEmpty());
    wo::s(f)->pilih(3);
    QTRY_VERIFY(wo::s(f)->detail() && wo::s(f)->detail()->id == 3 &&
                wo::s(f)->detail()->tahapWo() == TahapWoRuvo::ready);
    QVERIFY(uji::tungguMenganggur());
    auto* isian = qobject_cast<KotakIsian*>(f.w(QStringLiteral("isianCatatan")));
    QVERIFY(isian);
    QTest::mouseClick(isian->editor(), Qt::LeftButton);
    QTest::keyClicks(isian->editor(), QStringLiteral("Rem dicek"));
    f.server->bersihkanLog();
    putusSekali(f, "POST", "/work-orders/3/notes");
    QTest::keyClick(isian->editor(), Qt::Key_Return);
    const QString kiriman = QStringLiteral("Catatan WO-2412-0033");
    QTRY_VERIFY2(wo::kilasan(f).startsWith(kiriman + u' ' + mungkin), qPrintable(wo::kilasan(f)));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.shell->menu(), Menu::workOrder);

    QTest::mouseClick(isian->editor(), Qt::LeftButton);
    QCOMPARE(isian->teks(), QStringLiteral("Rem dicek"));
    QTest::keyClick(isian->editor(), Qt::Key_Return);
    QTRY_VERIFY(Fixture::pertanyaan());
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.shell->menu(), Menu::workOrder);
    QVERIFY(!wo_api::woUntukKasir().nilai());
    QVERIFY2(jawabPertanyaan(false).startsWith(kiriman + u' ' + mungkin), "Enter asks before the note again");
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.shell->menu(), Menu::workOrder);
    QVERIFY(!wo_api::woUntukKasir().nilai());
    QCOMPARE(f.hitung("POST", "/work-orders/3/notes"), 1);
}

// A work order made from a booking, the booking's completion then lost or
// refused: the board says so (a lost one with the booking as read again),
// nothing is sent twice.
inline void bookingSetelahWo(Fixture& f, bool putus)
{
    const fake::BookingSampel b = form::bookingTerjadwal(f);
    const QByteArray jalur = "/bookings/" + QByteArray::number(b.id) + "/done";
    form::bukaBooking(f, b.id);
    f.klik(QStringLiteral("aksi:Buat Work Order"));
    QTRY_VERIFY(form::formWo(f));
    QTRY_VERIFY(!form::formWo(f)->state()->jasaTeratas().isEmpty() &&
                !form::formWo(f)->state()->tipe().isEmpty());
    QVERIFY(uji::tungguMenganggur());
    if (form::formWo(f)->state()->galatForm().contains(QStringLiteral("Nama")))
        f.ketik(QStringLiteral("isianNama"), QStringLiteral("Uji Booking"));
    if (form::formWo(f)->state()->galatForm().contains(QStringLiteral("Keluhan")))
        f.ketik(QStringLiteral("isianKeluhan"), QStringLiteral("Rem bunyi"));
    // The first popular service of the booked vehicle's kind.
    f.klik(QStringLiteral("jasa:") + form::formWo(f)->state()->jasaTeratas().first());
    QTRY_VERIFY(form::formWo(f)->state()->galatForm().isEmpty());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    if (putus)
        putusSekali(f, "POST", jalur);
    else
        f.server->skrip("POST", jalur,
                        fake::Balasan::galat(422, QStringLiteral("x"), QStringLiteral("Gangguan")));
    f.klik(QStringLiteral("tombolSimpanWo"));
    QTRY_VERIFY(!form::formWo(f));
    const QString awal = putus ? QStringLiteral("Selesai ") + b.kode + u' ' + mungkin
                               : b.kode + QStringLiteral(" belum tertandai Selesai: ");
    QTRY_VERIFY2(wo::kilasan(f).startsWith(awal), qPrintable(wo::kilasan(f)));
    if (putus) {
        // The booking as read again after the drop: the service stored it.
        QTRY_VERIFY2(wo::kilasan(f).endsWith(b.kode + QStringLiteral(" sekarang Selesai.")),
                     qPrintable(wo::kilasan(f)));
        bool dibaca = false;
        for (const fake::Permintaan& p : f.server->log())
            dibaca = dibaca ||
                (p.method == "GET" && p.jalur == "/bookings" && p.param(QStringLiteral("q")) == b.kode);
        QVERIFY(dibaca);
        // Read again as done: known stored, no door names it.
        Fixture::periksaPintu(Jalur{.kiriman = QStringLiteral("Selesai ") + b.kode, .diketahui = true});
    }
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("POST", "/work-orders"), 1);
    QCOMPARE(f.hitung("POST", jalur), 1);
}

} // namespace uji::tulis::jalan
