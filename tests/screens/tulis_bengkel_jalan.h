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

// The intake form of one plate: the work order's answer lost before the
// service stored it (Ctrl+S; the reload finds none: unknown), then the
// estimate (asked first, as the same vehicle's record). Declined: the work
// order again asks, declined; nothing stored. Sent (`kirimEstimasi`), its
// answer lost after the service stored it: the reload finds it, and the
// form closes onto it, the board saying so; a new form of the plate still
// asks about the unknown work order. One estimate only when the user sent
// it, no work order.
inline void formDuaSimpan(Fixture& f, bool kirimEstimasi)
{
    const QString plat = QStringLiteral("B 9911 WLK");
    f.bukaShell(QStringLiteral("kepala"), QStringLiteral("kepala123"), Menu::workOrder);
    QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
    f.tekan(Qt::Key_F4);
    form::isiFormWo(f, plat);
    f.server->bersihkanLog();
    f.server->skrip("POST", "/work-orders", fake::Balasan::terputus());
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
    if (kirimEstimasi) {
        // Found stored: the form closed onto it; the board says so.
        QTRY_VERIFY(!form::formWo(f) && !wo::s(f)->formBuka());
        QTRY_VERIFY2(
            wo::kilasan(f).startsWith(QStringLiteral("Koneksi terputus. Estimasi mungkin sudah tersimpan")) &&
                wo::kilasan(f).contains(QStringLiteral("Di daftar muncul EST-")) &&
                wo::kilasan(f).endsWith(QStringLiteral(" (Menunggu) untuk ") + plat + u'.'),
            qPrintable(wo::kilasan(f)));
        QVERIFY(uji::tungguMenganggur());
        f.tekan(Qt::Key_F4);
        form::isiFormWo(f, plat);
    }
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/estimates"), kirimEstimasi ? 1 : 0);
    QTRY_VERIFY(form::formWo(f) && !form::formWo(f)->state()->sibuk());

    simpanWo();
    QVERIFY2(jawabPertanyaan(false).startsWith(QStringLiteral("WO baru ") + plat + u' ' + mungkin),
             "the work order again asks");
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/work-orders"), 1);
    QCOMPARE(f.hitung("POST", "/estimates"), kirimEstimasi ? 1 : 0);
    QVERIFY(form::formWo(f));
}

// Enter in the note field of a finished work order after its note's answer
// was lost: the reload shows the note stored and the field empties, as
// after a completed note; Enter in the empty field sends nothing, and the
// same note typed again asks once. The board stays (Enter on the board
// hands a finished work order to the cashier).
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
    QCOMPARE(isian->teks(), QString());
    QTest::keyClick(isian->editor(), Qt::Key_Return);
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.shell->menu(), Menu::workOrder);
    QVERIFY(!wo_api::woUntukKasir().nilai());
    QCOMPARE(f.hitung("POST", "/work-orders/3/notes"), 1);
    QTest::keyClicks(isian->editor(), QStringLiteral("Rem dicek"));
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

// "Mulai Kerja" on WO-2412-0035, waiting without a mechanic: Joko picked,
// then the mechanic and the start are two requests. `kasus`:
// "mekanik tersimpan": the mechanic's answer lost, the reload shows Joko:
//   the start is not sent, the line says so, no door names the mechanic;
//   "Mulai Kerja" then sends the start at once, asking nothing.
// "mekanik belum jelas": the mechanic's answer lost and the work order not
//   read again: the start is not sent; the doors name the mechanic (the
//   work order's code once); "Mulai Kerja" again is that mechanic again,
//   "Kirim ulang?", declined.
// "mulai hilang": the mechanic stored, the start's answer lost: the start
//   is the lost write, shown stored.
inline void mekanikLaluMulai(Fixture& f, const QString& kasus)
{
    const QByteArray mekanik = "/work-orders/5/assign-mechanic";
    const QByteArray maju = "/work-orders/5/advance";
    const QString kode = QStringLiteral("WO-2412-0035");
    wo::bukaWo(f, 5);
    QVERIFY(!wo::tampilWo(f, 5)->mekanikId);
    f.server->bersihkanLog();
    const bool mulaiHilang = kasus == QLatin1String("mulai hilang");
    const bool dimuat = kasus != QLatin1String("mekanik belum jelas");
    putusSekali(f, "POST", mulaiHilang ? maju : mekanik);
    if (!dimuat)
        f.server->skrip("GET", "/work-orders/5",
                        fake::Balasan::galat(500, QStringLiteral("x"), QStringLiteral("Gangguan")), 20);
    f.klik(QStringLiteral("aksi:Mulai Kerja"));
    wo::pilihMekanik(QStringLiteral("Joko"));
    const QString kiriman = mulaiHilang ? QStringLiteral("Mulai Kerja ") + kode
                                        : QStringLiteral("Mekanik ") + kode + QStringLiteral(" (Joko)");
    QTRY_VERIFY2(wo::kilasan(f).startsWith(kiriman + u' ' + mungkin), qPrintable(wo::kilasan(f)));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanSkrip();
    QCOMPARE(f.hitung("POST", mekanik), 1);
    QCOMPARE(f.hitung("POST", maju), mulaiHilang ? 1 : 0);
    Fixture::periksaPintu(Jalur{.kiriman = kiriman, .diketahui = dimuat});
    if (mulaiHilang) {
        QTRY_VERIFY(wo::tampilWo(f, 5) && wo::tampilWo(f, 5)->tahapWo() == TahapWoRuvo::work);
        return;
    }
    if (!dimuat) {
        QTRY_VERIFY2(wo::kilasan(f).endsWith(QStringLiteral(" Mulai Kerja belum dikirim.")),
                     qPrintable(wo::kilasan(f)));
        // Named at the doors with the work order's code once.
        const auto pintu =
            tanya_tak_pasti::sebelumPergi(IngatanTakPasti::aplikasi(), tanya_tak_pasti::Pergi::keluar);
        QVERIFY(pintu);
        const QString teks = tanpaWaktuKirim(pintu->pesan);
        QVERIFY2(teks.startsWith(kiriman + QStringLiteral(" (dikirim {waktu} · WO itu sekarang Menunggu")),
                 qPrintable(teks));
        QCOMPARE(teks.count(kode), 1);
        // The same mechanic again: "Kirim ulang?"; declined, nothing goes.
        f.klik(QStringLiteral("aksi:Mulai Kerja"));
        wo::pilihMekanik(QStringLiteral("Joko"));
        QTRY_VERIFY(Fixture::pertanyaan());
        QCOMPARE(tombolTanya(), QStringLiteral("Kirim Lagi"));
        const QString tanya = jawabPertanyaan(false);
        QVERIFY2(tanya.startsWith(kiriman + u' ' + mungkin), qPrintable(tanya));
        QCOMPARE(tanya.count(kode), 1);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(f.hitung("POST", mekanik), 1);
        QCOMPARE(f.hitung("POST", maju), 0);
        return;
    }
    // The reload shows Joko and the work order waiting: the start was not
    // sent, and the line offers it.
    QTRY_VERIFY(wo::tampilWo(f, 5) && wo::tampilWo(f, 5)->mekanikNama == QStringLiteral("Joko") &&
                wo::tampilWo(f, 5)->tahapWo() == TahapWoRuvo::queue);
    QTRY_VERIFY2(wo::kilasan(f).endsWith(
                     QStringLiteral(" Mulai Kerja belum dikirim: tekan Mulai Kerja untuk mengirimnya.")),
                 qPrintable(wo::kilasan(f)));
    QCOMPARE(wo::kilasan(f).count(kode), 1);
    Fixture::periksaPintu(Jalur{.kiriman = QStringLiteral("Mulai Kerja ") + kode, .diketahui = true});
    // One press sends the start: no picker, no question.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    f.klik(QStringLiteral("aksi:Mulai Kerja"));
    QTRY_COMPARE(f.hitung("POST", maju), 1);
    QTRY_VERIFY(wo::tampilWo(f, 5) && wo::tampilWo(f, 5)->tahapWo() == TahapWoRuvo::work);
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QVERIFY(!uji::tampak::cari(QStringLiteral("mekanik:Joko")));
    QCOMPARE(f.hitung("POST", mekanik), 1);
    QTRY_COMPARE(wo::kilasan(f), kode + QStringLiteral(" mulai dikerjakan"));
}

// A work order made from a booking, the booking's completion then lost
// ("jawaban hilang") or refused ("ditolak"): the board says so (a lost one
// with the booking as read again), nothing is sent twice. "wo hilang": the
// work order's own answer lost, the reload finds it: the form closes onto
// it, the completion is not sent and the board's line says so.
inline void bookingSetelahWo(Fixture& f, const QString& kasus)
{
    const bool putus = kasus == QLatin1String("jawaban hilang");
    const bool woHilang = kasus == QLatin1String("wo hilang");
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
    if (woHilang)
        putusSekali(f, "POST", "/work-orders");
    else if (putus)
        putusSekali(f, "POST", jalur);
    else
        f.server->skrip("POST", jalur,
                        fake::Balasan::galat(422, QStringLiteral("x"), QStringLiteral("Gangguan")));
    f.klik(QStringLiteral("tombolSimpanWo"));
    QTRY_VERIFY(!form::formWo(f));
    if (woHilang) {
        const fake::WoSampel baru = f.sampel->bagian<fake::DataKasir>().antrean.last();
        QTRY_VERIFY(wo::tampilWo(f, baru.id));
        QTRY_VERIFY2(
            wo::kilasan(f).startsWith(QStringLiteral("Koneksi terputus. WO mungkin sudah tersimpan")) &&
                wo::kilasan(f).endsWith(
                    b.kode + QStringLiteral(" sekarang Terjadwal. ") + b.kode +
                    QStringLiteral(" belum tertandai Selesai: tandai dari layar Booking.")),
            qPrintable(wo::kilasan(f)));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!Fixture::pertanyaan());
        QCOMPARE(f.hitung("POST", "/work-orders"), 1);
        QCOMPARE(f.hitung("POST", jalur), 0);
        return;
    }
    const QString awal = putus ? QStringLiteral("Selesai ") + b.kode + u' ' + mungkin
                               : b.kode + QStringLiteral(" belum tertandai Selesai: ");
    QTRY_VERIFY2(wo::kilasan(f).startsWith(awal), qPrintable(wo::kilasan(f)));
    if (putus) {
        // The booking as read again after the drop: the service stored it.
        QTRY_VERIFY2(wo::kilasan(f).endsWith(QStringLiteral(" Booking itu sekarang Selesai.")),
                     qPrintable(wo::kilasan(f)));
        QCOMPARE(wo::kilasan(f).count(b.kode), 1);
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
