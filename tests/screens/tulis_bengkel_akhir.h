#pragma once
// How the workshop's lost writes end: a change the reload shows applied is
// known stored and the user menu's logout goes at once; a lost tick pressed
// again is the other way and asks "Periksa dulu" naming the stored tick;
// the intake's work order found as the one of the plate that appeared after
// the send (never one that was there before, on whichever page), and a
// write on it ends the lost one; the booking's "Buat Work Order" after a
// yes does not ask again at the form's save; a corrected intake form is
// another write.
#include "tulis_bengkel_umur.h"

namespace uji::tulis::akhir {

// The shown question answered: its title and text.
inline std::pair<QString, QString> jawab(bool ya)
{
    Paragraf* tanya = nullptr;
    [&] { QTRY_VERIFY((tanya = Fixture::pertanyaan()) != nullptr); }();
    if (!tanya)
        return {};
    QString judul;
    for (Teks* t : tanya->parentWidget()->findChildren<Teks*>())
        if (t->isVisible() && judul.isEmpty())
            judul = t->teks();
    const QString teks = tanya->teks();
    uji::tampak::klik(
        uji::tampak::cari(ya ? QStringLiteral("tombol-konfirmasi") : QStringLiteral("tombol-kembali")));
    [&] { QTRY_VERIFY(!Fixture::pertanyaan()); }();
    return {judul, teks};
}

// Whether the memory still keeps a write of these words.
inline bool diingat(const QString& kiriman)
{
    const QList<IngatanTakPasti::Catatan>& semua = IngatanTakPasti::aplikasi().semua();
    return std::any_of(semua.cbegin(), semua.cend(),
                       [&kiriman](const IngatanTakPasti::Catatan& c) { return c.kiriman == kiriman; });
}

// A stage step of WO-2412-0032 with its answer lost, then the user menu's
// logout. When the reload shows the step (`dimuat`) its outcome is known:
// it is not kept, and the logout goes at once. When the work order cannot
// be read again it stays unknown and kept: the logout asks naming it, and
// "Kembali" stays.
inline void keluarSesudahPutus(Fixture& f, bool dimuat)
{
    wo::buka(f);
    f.server->bersihkanLog();
    jalan::putusSekali(f, "POST", "/work-orders/2/advance");
    if (!dimuat)
        f.server->skrip("GET", "/work-orders/2",
                        fake::Balasan::galat(500, QStringLiteral("x"), QStringLiteral("Gangguan")), 20);
    f.klik(QStringLiteral("aksi:→ Selesai"));
    const QString kiriman = QStringLiteral("→ Selesai WO-2412-0032");
    QTRY_VERIFY2(wo::kilasan(f).startsWith(kiriman + u' ' + mungkin), qPrintable(wo::kilasan(f)));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanSkrip();
    QCOMPARE(diingat(kiriman), !dimuat);
    f.menuPengguna(QStringLiteral("Keluar / ganti pengguna"));
    if (dimuat) {
        QTRY_VERIFY(!layanan::penggunaAktif().nilai());
        QVERIFY(!Fixture::pertanyaan());
        QCOMPARE(f.hitung("POST", "/auth/logout"), 1);
        return;
    }
    const auto [judul, teks] = jawab(false);
    QCOMPARE(judul, QStringLiteral("Ada kiriman belum jelas"));
    QVERIFY2(teks.startsWith(kiriman + QStringLiteral(" (")) && teks.contains(QStringLiteral(") belum jelas")),
             qPrintable(teks));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(layanan::penggunaAktif().nilai());
    QCOMPARE(f.hitung("POST", "/auth/logout"), 0);
}

// The service line of WO-2412-0032 ticked with the answer lost: the reload
// shows it ticked. The same press again is the untick: "Periksa dulu",
// naming the stored tick, never "Kirim ulang?". Declined, the line stays
// ticked; sent (`kirim`), it is unticked: one state, as the user chose.
inline void centangLagi(Fixture& f, bool kirim)
{
    wo::buka(f);
    const ItemWoRuvo baris = wo::tampil(f)->pekerjaan().first();
    QVERIFY(!baris.selesai);
    const QByteArray jalur = "/work-orders/2/items/" + QByteArray::number(baris.id) + "/toggle";
    const auto tercentang = [&f, id = baris.id]() -> std::optional<bool> {
        if (wo::tampil(f))
            for (const ItemWoRuvo& i : wo::tampil(f)->item)
                if (i.id == id)
                    return i.selesai;
        return std::nullopt;
    };
    const auto tersimpan = [&f, id = baris.id] {
        for (const fake::WoSampel& w : f.sampel->bagian<fake::DataKasir>().antrean)
            if (w.id == 2)
                for (const Json& i : w.items)
                    if (i.value("id", 0) == id)
                        return i.value("done", false);
        return false;
    };
    f.server->bersihkanLog();
    jalan::putusSekali(f, "POST", jalur);
    f.klik(QStringLiteral("jasa:") + baris.nama);
    const QString kiriman = QStringLiteral("Centang ") + baris.nama + QStringLiteral(" (WO-2412-0032)");
    QTRY_VERIFY2(wo::kilasan(f).startsWith(kiriman + u' ' + mungkin), qPrintable(wo::kilasan(f)));
    QTRY_COMPARE(tercentang(), std::optional(true));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(tersimpan());
    Fixture::periksaPintu(Jalur{.kiriman = kiriman, .diketahui = true});

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    f.klik(QStringLiteral("jasa:") + baris.nama);
    QTRY_VERIFY(Fixture::pertanyaan());
    QCOMPARE(jalan::tombolTanya(), QStringLiteral("Tetap Kirim"));
    const auto [judul, teks] = jawab(kirim);
    QCOMPARE(judul, QStringLiteral("Periksa dulu"));
    QCOMPARE(teks, kiriman + QStringLiteral(" mungkin sudah tersimpan saat koneksi terputus tadi. ") + baris.nama +
                       QStringLiteral(" sekarang tercentang selesai. Kirim Hapus centang ") + baris.nama +
                       QStringLiteral(" (WO-2412-0032) hanya bila data yang tampil memang memerlukannya."));
    QTRY_COMPARE(tercentang(), std::optional(!kirim));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", jalur), kirim ? 2 : 1);
    QCOMPARE(tersimpan(), !kirim);
    QTRY_COMPARE(tercentang(), std::optional(!kirim));
}

// Work orders of the plate that were there before: `lagi` more of them
// (past the list's first page).
inline QStringList woLama(Fixture& f, const QString& plat, int lagi)
{
    QList<fake::WoSampel>& antrean = f.sampel->bagian<fake::DataKasir>().antrean;
    for (int i = 0; i < lagi; ++i) {
        fake::WoSampel w = antrean.first();
        w.id = 500 + i;
        w.kode = QStringLiteral("WO-2411-%1").arg(500 + i, 4, 10, QLatin1Char('0'));
        w.plat = plat;
        w.tahap = QStringLiteral("work");
        antrean.append(w);
    }
    QStringList kode;
    for (const fake::WoSampel& w : antrean)
        if (wo_baru::normPlat(w.plat) == wo_baru::normPlat(plat))
            kode << w.kode;
    return kode;
}

// F4 on the board with a registered plate, saved once its vehicle is bound
// (a later binding would change what the save sends).
inline void woBaruTerdaftar(Fixture& f, const QString& plat)
{
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(form::formWo(f));
    f.ketik(QStringLiteral("isianPlat"), plat);
    QTRY_VERIFY(form::formWo(f)->state()->kendaraanDipakai());
    pintu::lengkapiForm(f);
    if (QTest::currentTestFailed())
        return;
    pintu::ctrlS(f);
}

// An intake work order of B 3456 KJT (its WO-2412-0031 and, with `lagi`,
// more already on the board) saved with its answer lost: the form closes
// onto the work order that appeared after the send, never one of the
// plate's older ones; the board selects it and its line and the question
// of a new form of the plate name it, and the doors do not. "mekanik": the
// found work order given a mechanic on the board ends the lost write, and
// a new form of the plate saves without a question.
inline void woTemuan(Fixture& f, int lagi, bool mekanik)
{
    const QString plat = QStringLiteral("B 3456 KJT");
    const QStringList lama = woLama(f, plat, lagi);
    QVERIFY(lama.contains(QStringLiteral("WO-2412-0031")));
    f.bukaShell(QStringLiteral("kepala"), QStringLiteral("kepala123"), Menu::workOrder);
    QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    jalan::putusSekali(f, "POST", "/work-orders");
    woBaruTerdaftar(f, plat);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!form::formWo(f) && !wo::s(f)->formBuka());
    const fake::WoSampel baru = f.sampel->bagian<fake::DataKasir>().antrean.last();
    QVERIFY(!lama.contains(baru.kode));
    QTRY_VERIFY(wo::tampilWo(f, baru.id));
    QVERIFY2(wo::kilasan(f).startsWith(QStringLiteral("Koneksi terputus. WO mungkin sudah tersimpan")) &&
                 wo::kilasan(f).endsWith(QStringLiteral("Di daftar muncul ") + baru.kode +
                                         QStringLiteral(" (Menunggu) untuk ") + plat + u'.'),
             qPrintable(wo::kilasan(f)));
    QVERIFY(uji::tungguMenganggur());
    for (const QString& k : lama)
        QVERIFY2(!wo::kilasan(f).contains(k), qPrintable(k));
    const QString kiriman = QStringLiteral("WO baru ") + plat;
    Fixture::periksaPintu(Jalur{.kiriman = kiriman, .diketahui = true});

    if (!mekanik) {
        // A new form of the plate: the found work order, never a plain resend.
        woBaruTerdaftar(f, plat);
        QTRY_VERIFY(Fixture::pertanyaan());
        QCOMPARE(jalan::tombolTanya(), QStringLiteral("Tetap Kirim"));
        const auto [judul, teks] = jawab(false);
        QCOMPARE(judul, QStringLiteral("Periksa dulu"));
        QCOMPARE(tanpaJam(teks), kiriman + QStringLiteral(" mungkin sudah tersimpan saat koneksi terputus tadi. "
                                                          "Saat dimuat ulang pukul {jam}, di daftar muncul ") +
                                     baru.kode + QStringLiteral(" (Menunggu) untuk ") + plat +
                                     QStringLiteral(". Kirim lagi hanya bila yang tercatat itu bukan kiriman ini."));
        QTRY_VERIFY(form::formWo(f) && !form::formWo(f)->state()->sibuk());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(f.hitung("POST", "/work-orders"), 1);
        QCOMPARE(pintu::jumlahWo(f, plat), lama.size() + 1);
        return;
    }
    f.klik(QStringLiteral("wo-ganti-mekanik"));
    wo::pilihMekanik(QStringLiteral("Joko"));
    QTRY_VERIFY(wo::tampilWo(f, baru.id) && wo::tampilWo(f, baru.id)->mekanikNama == QStringLiteral("Joko"));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    const QList<IngatanTakPasti::Catatan>& diketahui = IngatanTakPasti::aplikasi().diketahui();
    QVERIFY(std::none_of(diketahui.cbegin(), diketahui.cend(),
                         [&kiriman](const IngatanTakPasti::Catatan& c) { return c.kiriman == kiriman; }));
    woBaruTerdaftar(f, plat);
    QTRY_VERIFY(!form::formWo(f));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("POST", "/work-orders"), 2);
    QCOMPARE(pintu::jumlahWo(f, plat), lama.size() + 2);
}

// The booking's intake form saved with its answer lost before the service
// stored it (the reload finds no work order: unknown). Back at the booking,
// "Buat Work Order" asks; "Tetap Kirim" opens the form, and its Ctrl+S
// saves without asking the same again: the service holds one work order of
// the plate, and the lost save is ended.
inline void bookingTetapKirim(Fixture& f)
{
    const QString plat = QStringLiteral("B 9001 SNM");
    fake::BookingSampel b;
    for (const fake::BookingSampel& x : f.sampel->bagian<fake::DataBooking>().booking)
        if (x.plat == plat)
            b = x;
    QVERIFY(b.id);
    const int awal = pintu::jumlahWo(f, plat);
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
    QTRY_VERIFY2(form::galatFormWo(f).contains(QStringLiteral("Belum ada WO baru untuk ") + plat +
                                               QStringLiteral(" di daftar.")),
                 qPrintable(form::galatFormWo(f)));
    QVERIFY(uji::tungguMenganggur());
    const QString kiriman = QStringLiteral("WO baru ") + plat;
    Fixture::periksaPintu(Jalur{.kiriman = kiriman, .diketahui = false});
    f.tekan(Qt::Key_Escape);
    QTRY_VERIFY(!form::formWo(f) && !wo::s(f)->formBuka());
    QVERIFY(uji::tungguMenganggur());

    f.shell->buka(Menu::booking);
    QTRY_VERIFY(form::bk(f)->kini() && form::bk(f)->kini()->id == b.id);
    QVERIFY(uji::tungguMenganggur());
    f.klik(QStringLiteral("aksi:Buat Work Order"));
    const auto [judul, teks] = jawab(true);
    QCOMPARE(judul, QStringLiteral("Periksa dulu"));
    QVERIFY2(teks.startsWith(kiriman + u' ' + mungkin), qPrintable(teks));
    pintu::lengkapiForm(f);
    if (QTest::currentTestFailed())
        return;
    pintu::ctrlS(f);
    QTRY_VERIFY(!form::formWo(f));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    QCOMPARE(f.hitung("POST", "/work-orders"), 2);
    QCOMPARE(pintu::jumlahWo(f, plat), awal + 1);
    QVERIFY(!diingat(kiriman));
}

// An intake form saved with its answer lost before the service stored it;
// saved again as it is: "Kirim ulang?"; with its complaint corrected
// (`ubah`): another write, "Periksa dulu". Declined, nothing is stored.
inline void keluhanDibetulkan(Fixture& f, bool ubah)
{
    const QString plat = QStringLiteral("B 5151 UJI");
    f.bukaShell(QStringLiteral("kepala"), QStringLiteral("kepala123"), Menu::workOrder);
    QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
    f.tekan(Qt::Key_F4);
    form::isiFormWo(f, plat);
    if (QTest::currentTestFailed())
        return;
    f.server->bersihkanLog();
    f.server->skrip("POST", "/work-orders", fake::Balasan::terputus());
    pintu::ctrlS(f);
    QTRY_VERIFY2(form::galatFormWo(f).startsWith(QStringLiteral("Koneksi terputus. WO mungkin sudah tersimpan")),
                 qPrintable(form::galatFormWo(f)));
    QVERIFY(uji::tungguMenganggur());
    if (ubah)
        f.ketik(QStringLiteral("isianKeluhan"), QStringLiteral("Rem depan bunyi keras"));
    pintu::ctrlS(f);
    QTRY_VERIFY(Fixture::pertanyaan());
    QCOMPARE(jalan::tombolTanya(), ubah ? QStringLiteral("Tetap Kirim") : QStringLiteral("Kirim Lagi"));
    const auto [judul, teks] = jawab(false);
    QCOMPARE(judul, ubah ? QStringLiteral("Periksa dulu") : QStringLiteral("Kirim ulang?"));
    QVERIFY2(teks.startsWith(QStringLiteral("WO baru ") + plat + u' ' + mungkin), qPrintable(teks));
    QTRY_VERIFY(form::formWo(f) && !form::formWo(f)->state()->sibuk());
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("POST", "/work-orders"), 1);
    QCOMPARE(pintu::jumlahWo(f, plat), 0);
}

} // namespace uji::tulis::akhir
