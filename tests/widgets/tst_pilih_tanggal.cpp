// The date picker worked by keyboard and mouse inside its range: day, week
// and month keys, the month buttons at the range's ends, "Hari ini", and the
// answer on Enter, OK, Esc and Batal.
#include "services/fon.h"
#include "utils/jam.h"
#include "widgets/dialog/overlay.h"
#include "widgets/pilih_tanggal.h"
#include "widgets/ringkas.h"

#include "jendela_uji.h"
#include "uji.h"

#include <QApplication>
#include <QTest>

namespace {

// A fixed clock, 20 March 2025 at 10:00, installed as jam's source in init, so "today" is the same
// on every run; cleanup clears it.
QDateTime kini()
{
    return QDateTime(QDate(2025, 3, 20), QTime(10, 0));
}

// Finds the picker content inside the topmost RuteDialog over w, or null when no dialog is open.
IsiPilihTanggal* isiTerbuka(QWidget* w)
{
    RuteDialog* r = RuteDialog::teratas(w);
    return r ? r->findChild<IsiPilihTanggal*>() : nullptr;
}

// Looks a child up by object name and returns null when none matches.
QWidget* anak(QWidget* isi, const char* nama)
{
    return isi->findChild<QWidget*>(QString::fromLatin1(nama));
}

} // namespace

class TstPilihTanggal : public QObject {
    Q_OBJECT

    uji::Jendela _jendela;

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init()
    {
        jam::aturSumber(&kini);
        QVERIFY(_jendela.buka({800, 600}));
    }
    void cleanup()
    {
        _jendela.tutup();
        jam::aturSumber({});
    }

    // Keys move the selection inside the range; the answer is what Enter takes.
    void tombol_data()
    {
        QTest::addColumn<QDate>("awal");
        QTest::addColumn<QDate>("pertama");
        QTest::addColumn<QDate>("terakhir");
        QTest::addColumn<QList<int>>("tombol");
        QTest::addColumn<QDate>("hasil");
        const QDate lebar1(2020, 1, 1), lebar2(2030, 12, 31);
        // PageUp from 31 March gives 31 February, which overflows. 2025's February has 28 days,
        // giving 3 March; 2024's has 29, giving 2 March. PageDown from 31 January overflows the
        // same way to 3 March.
        QTest::newRow("page up 31 maret")
            << QDate(2025, 3, 31) << lebar1 << lebar2 << QList<int>{Qt::Key_PageUp} << QDate(2025, 3, 3);
        QTest::newRow("page up 31 maret kabisat")
            << QDate(2024, 3, 31) << lebar1 << lebar2 << QList<int>{Qt::Key_PageUp} << QDate(2024, 3, 2);
        QTest::newRow("page down 31 januari")
            << QDate(2025, 1, 31) << lebar1 << lebar2 << QList<int>{Qt::Key_PageDown} << QDate(2025, 3, 3);
        // Month jumps that leave the range are clamped to its first or last date.
        QTest::newRow("page up dijepit ke awal")
            << QDate(2025, 3, 20) << QDate(2025, 3, 5) << QDate(2025, 3, 25) << QList<int>{Qt::Key_PageUp}
            << QDate(2025, 3, 5);
        QTest::newRow("page down dijepit ke akhir")
            << QDate(2025, 3, 20) << QDate(2025, 3, 5) << QDate(2025, 4, 10) << QList<int>{Qt::Key_PageDown}
            << QDate(2025, 4, 10);
        QTest::newRow("kanan di tanggal terakhir")
            << QDate(2025, 3, 25) << QDate(2025, 3, 1) << QDate(2025, 3, 25) << QList<int>{Qt::Key_Right}
            << QDate(2025, 3, 25);
        // Left is one day back and Up one week back: 20, then 19, then 12 March.
        QTest::newRow("kiri lalu atas") << QDate(2025, 3, 20) << lebar1 << lebar2
                                        << QList<int>{Qt::Key_Left, Qt::Key_Up} << QDate(2025, 3, 12);
        // Down would reach 27 March, past the 24 March end, so it is ignored rather than clamped,
        // unlike PageDown.
        QTest::newRow("bawah melewati akhir diabaikan") << QDate(2025, 3, 20) << lebar1 << QDate(2025, 3, 24)
                                                        << QList<int>{Qt::Key_Down} << QDate(2025, 3, 20);
        // A starting date outside the range begins at the nearest end.
        QTest::newRow("awal sesudah akhir")
            << QDate(2026, 1, 1) << lebar1 << QDate(2025, 6, 30) << QList<int>{} << QDate(2025, 6, 30);
        QTest::newRow("awal sebelum awal")
            << QDate(2019, 1, 1) << QDate(2025, 2, 10) << lebar2 << QList<int>{} << QDate(2025, 2, 10);
    }
    void tombol()
    {
        QFETCH(QDate, awal);
        QFETCH(QDate, pertama);
        QFETCH(QDate, terakhir);
        QFETCH(QList<int>, tombol);
        QFETCH(QDate, hasil);
        // pilihTanggal returns a task whose answer uji::tunggu waits for. Opening the picker must
        // give the content widget focus so key clicks reach it.
        auto tugas = pilih_tanggal::pilihTanggal(_jendela.get(), awal, pertama, terakhir);
        IsiPilihTanggal* isi = isiTerbuka(_jendela.get());
        QVERIFY(isi);
        QCOMPARE(QApplication::focusWidget(), isi);
        for (int k : tombol)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
        // The shown month follows the selection.
        QCOMPARE(isi->status().bulan(), QDate(hasil.year(), hasil.month(), 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<QDate>(hasil));
    }

    void tutupTanpaTanggal_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("esc") << "esc";
        QTest::newRow("batal") << "batal";
        QTest::newRow("penghalang") << "luar";
    }
    // Escape, the Batal button, and a click at (5, 5) on the topmost RuteDialog all answer no
    // date, although Right had moved the selection.
    void tutupTanpaTanggal()
    {
        QFETCH(QString, cara);
        auto tugas = pilih_tanggal::pilihTanggal(_jendela.get(), QDate(2025, 3, 10), QDate(2025, 1, 1),
                                                 QDate(2025, 12, 31));
        IsiPilihTanggal* isi = isiTerbuka(_jendela.get());
        QVERIFY(isi);
        QTest::keyClick(isi, Qt::Key_Right);
        if (cara == QLatin1String("esc"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (cara == QLatin1String("batal"))
            QTest::mouseClick(anak(isi, "tombol-batal"), Qt::LeftButton);
        else
            QTest::mouseClick(RuteDialog::teratas(_jendela.get()), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<QDate>());
    }

    // Month buttons stop at the range's months; a click on a cell selects it,
    // one outside the range does nothing; OK answers the selection.
    void tetikusDanBatasBulan()
    {
        // The range runs from 15 February to 5 April, so only February, March and April can be
        // shown.
        auto tugas = pilih_tanggal::pilihTanggal(_jendela.get(), QDate(2025, 3, 10), QDate(2025, 2, 15),
                                                 QDate(2025, 4, 5));
        IsiPilihTanggal* isi = isiTerbuka(_jendela.get());
        QVERIFY(isi);
        QWidget* mundur = anak(isi, "bulan-mundur");
        QWidget* maju = anak(isi, "bulan-maju");
        auto* bulan = qobject_cast<QWidget*>(anak(isi, "bulan-tampil"));
        QTest::mouseClick(mundur, Qt::LeftButton);
        QCOMPARE(isi->status().bulan(), QDate(2025, 2, 1));
        QTest::mouseClick(mundur, Qt::LeftButton); // January ends before the range
        QCOMPARE(isi->status().bulan(), QDate(2025, 2, 1));
        QCOMPARE(static_cast<Teks*>(bulan)->teks(), QStringLiteral("Februari 2025"));
        QTest::mouseClick(maju, Qt::LeftButton);
        QTest::mouseClick(maju, Qt::LeftButton);
        QTest::mouseClick(maju, Qt::LeftButton); // May begins after the range
        QCOMPARE(isi->status().bulan(), QDate(2025, 4, 1));
        // The selection stays where it was while months are browsed.
        QCOMPARE(isi->status().dipilih(), QDate(2025, 3, 10));

        // April 2025 begins on a Tuesday: the grid starts on Monday 31 March.
        QWidget* grid = anak(isi, "grid-tanggal");
        QCOMPARE(isi->status().awalGrid(), QDate(2025, 3, 31));
        // The grid is 7 columns by 6 rows. pusat gives the centre of cell i. The grid starts on 31
        // March, so cell 2 is 2 April and cell 6 is 6 April, one day past the range.
        const int lebarSel = grid->width() / 7, tinggiSel = grid->height() / 6;
        auto pusat = [&](int i) {
            return QPoint(i % 7 * lebarSel + lebarSel / 2, i / 7 * tinggiSel + tinggiSel / 2);
        };
        QTest::mouseClick(grid, Qt::LeftButton, {}, pusat(2)); // 2 April
        QCOMPARE(isi->status().dipilih(), QDate(2025, 4, 2));
        QTest::mouseClick(grid, Qt::LeftButton, {}, pusat(6)); // 6 April, outside the range
        QCOMPARE(isi->status().dipilih(), QDate(2025, 4, 2));
        auto* teks = static_cast<Teks*>(anak(isi, "tanggal-terpilih"));
        // The selected-date label shows the abbreviated day name with the full date.
        QCOMPARE(teks->teks(), QStringLiteral("Rab, 2 April 2025"));
        QTest::mouseClick(anak(isi, "tombol-ok"), Qt::LeftButton);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<QDate>(QDate(2025, 4, 2)));
    }

    // Inside one month both buttons are dead; "Hari ini" only while today is permitted.
    void satuBulanDanHariIni()
    {
        // The range lies inside March, so neither month button can move. Today, 20 March, is
        // inside the range, so the link exists and selects it; Escape still answers nothing.
        auto tugas = pilih_tanggal::pilihTanggal(_jendela.get(), QDate(2025, 3, 10), QDate(2025, 3, 5),
                                                 QDate(2025, 3, 25));
        IsiPilihTanggal* isi = isiTerbuka(_jendela.get());
        QVERIFY(!isi->status().bisaMundur());
        QVERIFY(!isi->status().bisaMaju());
        QWidget* hariIni = anak(isi, "tautan-hari-ini");
        QVERIFY(hariIni);
        QTest::mouseClick(hariIni, Qt::LeftButton);
        QCOMPARE(isi->status().dipilih(), QDate(2025, 3, 20));
        QTest::keyClick(isi, Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<QDate>());

        // This range ends on 19 March, before today, so no "Hari ini" link is made.
        auto kemarin = pilih_tanggal::pilihTanggal(_jendela.get(), QDate(2025, 3, 1), QDate(2025, 2, 1),
                                                   QDate(2025, 3, 19));
        isi = isiTerbuka(_jendela.get());
        QVERIFY(!anak(isi, "tautan-hari-ini"));
        QTest::keyClick(isi, Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(kemarin)), std::optional<QDate>());
    }

    void grid_data()
    {
        QTest::addColumn<QDate>("bulan");
        QTest::addColumn<QDate>("selAwal");
        QTest::addColumn<QDate>("selAkhir");
        // September 2025 begins on a Monday; March 2026 (31 days) on a Sunday.
        QTest::newRow("mulai senin") << QDate(2025, 9, 1) << QDate(2025, 9, 1) << QDate(2025, 10, 12);
        QTest::newRow("31 hari mulai minggu") << QDate(2026, 3, 1) << QDate(2026, 2, 23) << QDate(2026, 4, 5);
    }
    void grid()
    {
        QFETCH(QDate, bulan);
        QFETCH(QDate, selAwal);
        QFETCH(QDate, selAkhir);
        // The grid holds 42 days, six weeks starting on a Monday, so its last cell is 41 days
        // after its first. September 2025 runs 1 September to 12 October. March 2026 runs 23
        // February to 5 April, which still reaches 31 March.
        StatusPilihTanggal s(bulan, QDate(2020, 1, 1), QDate(2030, 1, 1));
        QCOMPARE(s.awalGrid(), selAwal);
        QCOMPARE(s.awalGrid().addDays(41), selAkhir);
        // The month's last day lies in the grid's last row when it must.
        QVERIFY(bulan.addMonths(1).addDays(-1) <= selAkhir);
    }
};

QTEST_MAIN(TstPilihTanggal)
#include "tst_pilih_tanggal.moc"
