#pragma once
// Lost answers of the workshop met again through another door: the intake
// form of a booking dropped, then the booking's "Buat Work Order" or F4 on
// the board with the same plate; a new booking dropped, then a new form of
// that plate; the item editor's save dropped, then the page's next write on
// that record. Each asks, naming the lost write and what the service holds,
// never a key of its own; declined, the service holds one record.
#include "data/form_wo_baru.h"

#include "sampel_kasir.h"
#include "sampel_pelanggan.h"
#include "tulis_bengkel_jalan.h"

namespace uji::tulis::pintu {

inline int jumlahWo(Fixture& f, const QString& plat)
{
    int n = 0;
    for (const fake::WoSampel& w : f.sampel->bagian<fake::DataKasir>().antrean)
        n += wo_baru::normPlat(w.plat) == wo_baru::normPlat(plat);
    return n;
}

inline int jumlahBooking(Fixture& f, const QString& plat)
{
    int n = 0;
    for (const fake::BookingSampel& b : f.sampel->bagian<fake::DataBooking>().booking)
        n += wo_baru::normPlat(b.plat) == wo_baru::normPlat(plat);
    return n;
}

// A question's text names records as the screens do, never by a key.
inline void tanpaKunci(const QString& teks)
{
    QVERIFY2(!teks.contains(QStringLiteral("plat:")), qPrintable(teks));
}

// Fills what the open intake form still lacks, and its first popular service.
inline void lengkapiForm(Fixture& f)
{
    QTRY_VERIFY(form::formWo(f));
    FormWoBaruState* s = form::formWo(f)->state();
    // A registered plate binds its vehicle first, whose kind may load
    // another catalogue: the service is chosen from that one.
    const auto& kendaraan = f.sampel->bagian<fake::DataPelanggan>().kendaraan;
    if (std::any_of(kendaraan.cbegin(), kendaraan.cend(), [s](const fake::KendaraanMaster& k) {
            return wo_baru::normPlat(k.plat) == wo_baru::normPlat(s->isi().plat);
        }))
        QTRY_VERIFY(s->kendaraanDipakai());
    QTRY_VERIFY(!s->jasaTeratas().isEmpty() && !s->tipe().isEmpty());
    QVERIFY(uji::tungguMenganggur());
    if (s->galatForm().contains(QStringLiteral("Nama")))
        f.ketik(QStringLiteral("isianNama"), QStringLiteral("Uji Pintu"));
    if (s->galatForm().contains(QStringLiteral("Keluhan")))
        f.ketik(QStringLiteral("isianKeluhan"), QStringLiteral("Rem bunyi"));
    if (s->isi().jasaDipilih.isEmpty())
        f.klik(QStringLiteral("jasa:") + s->jasaTeratas().first());
    QTRY_VERIFY2(s->galatForm().isEmpty(), qPrintable(s->galatForm().join(u',')));
    QVERIFY(uji::tungguMenganggur());
}

// Ctrl+S from the name field of the open intake form.
inline void ctrlS(Fixture& f)
{
    auto* nama = qobject_cast<KotakIsian*>(f.w(QStringLiteral("isianNama")));
    QVERIFY(nama);
    QTest::mouseClick(nama->editor(), Qt::LeftButton);
    f.tekan(Qt::CTRL | Qt::Key_S);
}

// The intake form of booking B 9001 SNM saved with its answer lost before
// the service stored it: the form says what the service holds for the
// plate and the booking (no work order found: unknown); Esc. Then back by
// `pintu` ("booking": the booking's "Buat Work Order"; otherwise F4 on the
// board with the plate typed as `pintu`): asked, declined, no work order of
// the plate stored. (A work order found is known stored: it guards only the
// board's visit, see umur::woLaluLain.)
inline void woDariBooking(Fixture& f, const QString& pintu)
{
    const QString plat = QStringLiteral("B 9001 SNM");
    fake::BookingSampel b;
    for (const fake::BookingSampel& x : f.sampel->bagian<fake::DataBooking>().booking)
        if (x.plat == plat)
            b = x;
    QVERIFY(b.id);
    const int awal = jumlahWo(f, plat);
    form::bukaBooking(f, b.id);
    f.klik(QStringLiteral("aksi:Buat Work Order"));
    lengkapiForm(f);
    if (QTest::currentTestFailed())
        return;
    f.server->bersihkanLog();
    f.server->skrip("POST", "/work-orders", fake::Balasan::terputus());
    ctrlS(f);
    QTRY_VERIFY2(
        form::galatFormWo(f).startsWith(QStringLiteral("Koneksi terputus. WO mungkin sudah tersimpan")),
        qPrintable(form::galatFormWo(f)));
    // What the service holds, read again: the plate's work orders and the booking.
    const QString keadaanBk = b.kode + QStringLiteral(" sekarang Terjadwal.");
    QTRY_VERIFY2(form::galatFormWo(f).contains(keadaanBk), qPrintable(form::galatFormWo(f)));
    // No work order appeared after the send.
    QVERIFY2(form::galatFormWo(f).contains(QStringLiteral("Belum ada WO baru untuk ") + plat +
                                           QStringLiteral(" di daftar.")),
             qPrintable(form::galatFormWo(f)));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/work-orders"), 1);
    QCOMPARE(jumlahWo(f, plat), awal);
    // Saved again and declined: the line stays as it was, each sentence once.
    const QString garis = form::galatFormWo(f);
    ctrlS(f);
    jalan::jawabPertanyaan(false);
    QTRY_VERIFY(!form::formWo(f)->state()->sibuk());
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(form::galatFormWo(f), garis);
    QCOMPARE(garis.count(keadaanBk), 1);

    f.tekan(Qt::Key_Escape);
    // The board hears of it once the closed form's answer is in.
    QTRY_VERIFY(!form::formWo(f) && !wo::s(f)->formBuka());
    QVERIFY(uji::tungguMenganggur());

    QString teks;
    if (pintu == QLatin1String("booking")) {
        f.shell->buka(Menu::booking);
        QTRY_VERIFY(form::bk(f)->kini() && form::bk(f)->kini()->id == b.id);
        QVERIFY(uji::tungguMenganggur());
        // Still scheduled at the service, and the page says its work order may exist.
        QCOMPARE(form::bk(f)->kini()->status, StatusBooking::terjadwal);
        auto* baris = qobject_cast<Teks*>(f.w(QStringLiteral("woMungkinAda")));
        QVERIFY(baris);
        QVERIFY2(baris->teks().contains(QStringLiteral("sudah ada: koneksi terputus saat WO baru ") + plat),
                 qPrintable(baris->teks()));
        f.klik(QStringLiteral("aksi:Buat Work Order"));
        teks = jalan::jawabPertanyaan(false);
        QTRY_VERIFY(!form::bk(f)->sibuk());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(f.shell->menu(), Menu::booking);
        QVERIFY(!form::formWo(f));
    } else {
        f.tekan(Qt::Key_F4);
        QTRY_VERIFY(form::formWo(f));
        f.ketik(QStringLiteral("isianPlat"), pintu);
        lengkapiForm(f);
        if (QTest::currentTestFailed())
            return;
        ctrlS(f);
        teks = jalan::jawabPertanyaan(false);
        QTRY_VERIFY(form::formWo(f) && !form::formWo(f)->state()->sibuk());
        QVERIFY(uji::tungguMenganggur());
    }
    QVERIFY2(teks.startsWith(QStringLiteral("WO baru ") + plat + u' ' + mungkin), qPrintable(teks));
    QVERIFY2(teks.contains(keadaanBk), qPrintable(teks));
    tanpaKunci(teks);
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("POST", "/work-orders"), 1);
    QCOMPARE(jumlahWo(f, plat), awal);
}

// A new booking's answer lost; the reload finds it and its form closes
// onto it (the line naming it); a new form of the same plate (typed as
// `platLagi`) saved within the page's visit: asked, naming the booking that
// appeared after the send (never one of the `lama` bookings the plate had,
// which fill the list's first page), declined, one booking more. A form of
// another plate saves with no question.
inline void bookingBaruLagi(Fixture& f, const QString& platLagi, int lama = 0)
{
    const QString plat = QStringLiteral("B 7272 UJI");
    fake::DataBooking& data = f.sampel->bagian<fake::DataBooking>();
    QStringList kodeLama;
    for (int i = 0; i < lama; ++i) {
        fake::BookingSampel b;
        b.id = data.idBerikut++;
        b.kode = QStringLiteral("BK-2611-%1").arg(b.id, 4, 10, QLatin1Char('0'));
        b.tanggal = QDate::currentDate().addDays(-30 + i % 20);
        b.jam = QStringLiteral("09:00");
        b.plat = plat;
        b.pelanggan = QStringLiteral("Uji Booking");
        b.hp = QStringLiteral("081299990001");
        b.status = QStringLiteral("done");
        data.booking.append(b);
        kodeLama << b.kode;
    }
    const auto isi = [&f](const QString& p) {
        f.klik(QStringLiteral("tombolBookingBaru"));
        f.ketik(QStringLiteral("isianPlat"), p);
        f.ketik(QStringLiteral("isianNama"), QStringLiteral("Uji Booking"));
        f.ketik(QStringLiteral("isianHp"), QStringLiteral("081299990001"));
        QVERIFY(uji::tungguMenganggur());
    };
    form::bukaBooking(f);
    isi(plat);
    f.server->bersihkanLog();
    jalan::putusSekali(f, "POST", "/bookings");
    f.klik(QStringLiteral("tombolSimpanBooking"));
    QTRY_VERIFY2(form::kilasanBk(f).startsWith(QStringLiteral("Booking baru ") + plat + u' ' + mungkin),
                 qPrintable(form::kilasanBk(f)));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(jumlahBooking(f, plat), lama + 1);
    const QString kodeBaru = data.booking.last().kode;
    Fixture::periksaPintu(Jalur{.kiriman = QStringLiteral("Booking baru ") + plat, .diketahui = true});
    // Closed onto the booking found, as after a completed save.
    QTRY_VERIFY(!form::bk(f)->form() && form::bk(f)->kini() && form::bk(f)->kini()->kode == kodeBaru);
    QVERIFY2(form::kilasanBk(f).endsWith(QStringLiteral("Di daftar muncul ") + kodeBaru +
                                         QStringLiteral(" (Terjadwal) untuk ") + plat + u'.'),
             qPrintable(form::kilasanBk(f)));
    QVERIFY(uji::tungguMenganggur());

    isi(platLagi);
    f.klik(QStringLiteral("tombolSimpanBooking"));
    if (wo_baru::normPlat(platLagi) != wo_baru::normPlat(plat)) {
        QTRY_COMPARE(jumlahBooking(f, platLagi), 1);
        QTRY_VERIFY(!form::bk(f)->sibuk());
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!Fixture::pertanyaan());
        QCOMPARE(f.hitung("POST", "/bookings"), 2);
        QCOMPARE(jumlahBooking(f, plat), lama + 1);
        return;
    }
    const QString teks = jalan::jawabPertanyaan(false);
    QTRY_VERIFY(!form::bk(f)->sibuk());
    QVERIFY2(teks.startsWith(QStringLiteral("Booking baru ") + plat + u' ' + mungkin), qPrintable(teks));
    // The booking of the plate that appeared after the send, as read then.
    QVERIFY2(teks.contains(QStringLiteral("Saat dimuat ulang pukul ")) &&
                 teks.contains(QStringLiteral("di daftar muncul ") + kodeBaru +
                               QStringLiteral(" (Terjadwal) untuk ") + plat + u'.'),
             qPrintable(teks));
    for (const QString& k : kodeLama)
        QVERIFY2(!teks.contains(k), qPrintable(k));
    tanpaKunci(teks);
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/bookings"), 1);
    QCOMPARE(jumlahBooking(f, plat), lama + 1);
    QVERIFY(form::bk(f)->form());
}

// The item editor's save of a work order (WO-2412-0032 on the board) or an
// estimate (EST-2411-0012) with its answer lost. When the reload shows the
// lines sent (`dimuat`), the save is known stored: the editor closes as
// after its save, the page keeps its line, the doors do not name it, and
// the page's write on that record (`tulis`: "→ Selesai", "Tolak",
// "Setujui") goes without a question. When the record cannot be read
// again, "Simpan" again is "Kirim ulang?", the doors name it, another
// change of the lines is "Periksa dulu" (naming the lines shown), and the
// page's write asks too; declined, nothing goes again.
inline void itemLaluTulis(Fixture& f, bool estimasi, const QString& tulis, bool dimuat)
{
    const QString kode = estimasi ? QStringLiteral("EST-2411-0012") : QStringLiteral("WO-2412-0032");
    const QByteArray jalur = estimasi ? "/estimates/912/items" : "/work-orders/2/items";
    const QByteArray rincian = estimasi ? "/estimates/912" : "/work-orders/2";
    QString nama;
    QString kunci;
    if (estimasi) {
        f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::estimasi);
        QTRY_VERIFY(!form::est(f)->daftar()->memuat());
        form::est(f)->pilih(912);
        QTRY_VERIFY(form::est(f)->detail() && form::est(f)->detail()->id == 912);
        nama = form::est(f)->detail()->item.first().nama;
        kunci = QStringLiteral("1-101-true-");
        f.klik(QStringLiteral("estimasi-ubah-item"));
    } else {
        wo::buka(f);
        nama = wo::tampil(f)->item.first().nama;
        kunci = QString::number(wo::tampil(f)->item.first().id) + QStringLiteral("-102-true-");
        f.klik(QStringLiteral("tautan:Ubah item"));
    }
    StepperQtyKetik* st = nullptr;
    QTRY_VERIFY((st = uji::tampak::cari<StepperQtyKetik>(kunci + u'1')) != nullptr);
    const QPoint titik(st->width() - 8, st->height() / 2);
    QWidget* plus = st->childAt(titik) ? st->childAt(titik) : st;
    QTest::mouseClick(plus, Qt::LeftButton, {}, plus->mapFrom(st, titik));
    QTRY_VERIFY(uji::tampak::cari(kunci + QStringLiteral("1.1")));
    f.server->bersihkanLog();
    jalan::putusSekali(f, "PUT", jalur);
    // The record read again fails: what the screen holds is what it held.
    if (!dimuat)
        f.server->skrip("GET", rincian,
                        fake::Balasan::galat(500, QStringLiteral("x"), QStringLiteral("Gangguan")), 20);
    const auto simpan = [] { uji::tampak::klik(uji::tampak::cari(QStringLiteral("item-simpan"))); };
    const auto galat = [] {
        auto* t = uji::tampak::cari<Teks>(QStringLiteral("galat-item"));
        return t ? t->teks() : QString();
    };
    simpan();
    const QString kiriman = QStringLiteral("Item ") + kode;
    if (dimuat) {
        // The reload shows the lines sent: the editor closes as after its
        // save, and the page keeps the line of the lost answer.
        const auto garisHalaman = [&f, estimasi] {
            return tanpaTanda(estimasi ? form::est(f)->kilasan()->pesan() : wo::s(f)->kilasan()->pesan());
        };
        QTRY_VERIFY(wo::editorTertutup());
        QTRY_VERIFY2(garisHalaman().startsWith(kiriman + u' ' + mungkin), qPrintable(garisHalaman()));
        QVERIFY(uji::tungguMenganggur());
        Fixture::periksaPintu(Jalur{.kiriman = kiriman, .diketahui = true});
    } else {
        QTRY_VERIFY2(galat().startsWith(kiriman + u' ' + mungkin), qPrintable(galat()));
        QVERIFY(uji::tungguMenganggur());
        f.server->bersihkanSkrip();
        Fixture::periksaPintu(Jalur{.kiriman = kiriman, .diketahui = false});
        // The same save again: "Kirim ulang?"; declined, the line of the
        // lost answer stays.
        simpan();
        QTRY_VERIFY(Fixture::pertanyaan());
        QCOMPARE(jalan::tombolTanya(), QStringLiteral("Kirim Lagi"));
        const QString lagi = jalan::jawabPertanyaan(false);
        // Declined: the save ends once the answer is in.
        QTRY_VERIFY(!uji::tampak::cari<Tbl>(QStringLiteral("item-batal"))->param().mati);
        QVERIFY2(lagi.startsWith(kiriman + u' ' + mungkin), qPrintable(lagi));
        QVERIFY(uji::tungguMenganggur());
        QVERIFY2(galat().startsWith(kiriman + u' ' + mungkin), qPrintable(galat()));
        // Another change of the lines is another write: "Periksa dulu",
        // naming what was sent, never "Kirim ulang?"; declined, the line of
        // the lost answer stays.
        QTRY_VERIFY((st = uji::tampak::cari<StepperQtyKetik>(kunci + QStringLiteral("1.1"))) != nullptr);
        plus = st->childAt(titik) ? st->childAt(titik) : st;
        QTest::mouseClick(plus, Qt::LeftButton, {}, plus->mapFrom(st, titik));
        QTRY_VERIFY(uji::tampak::cari(kunci + QStringLiteral("1.2")));
        simpan();
        QTRY_VERIFY(Fixture::pertanyaan());
        QCOMPARE(jalan::tombolTanya(), QStringLiteral("Tetap Kirim"));
        const QString teks = jalan::jawabPertanyaan(false);
        QVERIFY2(teks.startsWith(kiriman + u' ' + mungkin), qPrintable(teks));
        // The lines the screen shows, the record's code named once.
        const QString itu = estimasi ? QStringLiteral("Estimasi itu") : QStringLiteral("WO itu");
        QVERIFY2(teks.contains(itu + QStringLiteral(" sekarang berisi ") + nama + QStringLiteral(" ×1")),
                 qPrintable(teks));
        QCOMPARE(teks.count(kode), 1);
        // Declined: the save ends once the answer is in.
        QTRY_VERIFY(!uji::tampak::cari<Tbl>(QStringLiteral("item-batal"))->param().mati);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY2(galat().startsWith(kiriman + u' ' + mungkin), qPrintable(galat()));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("item-batal")));
        QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("item-simpan")));
        QVERIFY(uji::tungguMenganggur());
    }

    QByteArray jalurTulis;
    if (tulis == QLatin1String("Tolak")) {
        f.klik(QStringLiteral("estimasi-tolak"));
        wo::klikLabel(QStringLiteral("Tandai ditolak"));
        jalurTulis = "/estimates/912/reject";
    } else if (tulis == QLatin1String("Setujui")) {
        f.klik(QStringLiteral("estimasi-setuju"));
        jalurTulis = "/estimates/912/approve";
    } else {
        f.klik(QStringLiteral("aksi:") + tulis);
        jalurTulis = "/work-orders/2/advance";
    }
    if (dimuat) {
        // Known stored, its editor gone: the page's write goes at once.
        QTRY_COMPARE(f.hitung("POST", jalurTulis), 1);
        QTRY_VERIFY(estimasi ? !form::est(f)->sibuk() : !wo::s(f)->sibuk());
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!Fixture::pertanyaan());
        QCOMPARE(f.hitung("PUT", jalur), 1);
        return;
    }
    const QString teks = jalan::jawabPertanyaan(false);
    QTRY_VERIFY(estimasi ? !form::est(f)->sibuk() : !wo::s(f)->sibuk());
    QVERIFY2(teks.startsWith(kiriman + u' ' + mungkin), qPrintable(teks));
    tanpaKunci(teks);
    QVERIFY(uji::tungguMenganggur());
    for (const fake::Permintaan& p : f.server->log())
        QVERIFY2(p.method == "GET" || p.jalur == jalur,
                 qPrintable(QString::fromLatin1(p.method + ' ' + p.jalur)));
    QCOMPARE(f.hitung("PUT", jalur), 1);
}

} // namespace uji::tulis::pintu
