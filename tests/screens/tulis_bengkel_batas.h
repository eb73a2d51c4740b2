#pragma once
// The number fields of the workshop and customer pages at their largest
// value and one digit more, typed with real keys, the item editors' totals
// and line discounts at their largest inputs, and a line at the largest
// price stored and shown whole.
#include "utils/bulat.h"
#include "utils/format.h"
#include "widgets/segmen.h"
#include "widgets/stepper.h"
#include "widgets/tautan.h"

#include "tulis_bengkel_form.h"
#include "tulis_bengkel_pelanggan.h"

#include <QLineEdit>

namespace uji::tulis::batas {

// One check, run in the shell against the sample service.
struct BarisBatas {
    const char* nama;
    std::function<void(Fixture&)> uji;
};

// Types the largest count into a field, then one digit more: the digit is
// refused and the field keeps the largest value.
inline void ketikLewat(KotakIsian* isian)
{
    QVERIFY(isian);
    isian->fokuskan();
    QTest::keyClick(isian->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(isian->editor(), QStringLiteral("999999"));
    QTest::keyClick(isian->editor(), Qt::Key_End);
    QTest::keyClick(isian->editor(), Qt::Key_9);
    QCOMPARE(format::digit(isian->teks()), bulat::jumlahMaks);
}

// The number member of the last request of that method and path.
inline Json badanTerakhir(Fixture& f, const QByteArray& method, const QByteArray& path)
{
    Json hasil;
    for (const fake::Permintaan& p : f.server->log())
        if (p.method == method && p.jalur == path)
            hasil = p.json();
    return hasil;
}

// Adds a line "Part Uji" by the manual-item dialog of the open item editor
// and waits until it is in.
inline void tambahManual(const QString& teksHarga, const QString& qty)
{
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("wo-tambah-manual")));
    KotakIsian* nama = nullptr;
    QTRY_VERIFY((nama = uji::tampak::cari<KotakIsian>(QStringLiteral("manualNama"))) != nullptr);
    QTest::keyClicks(nama->editor(), QStringLiteral("Part Uji"));
    auto* harga = uji::tampak::cari<KotakIsian>(QStringLiteral("manualHarga"));
    QVERIFY(harga);
    harga->fokuskan();
    QTest::keyClicks(harga->editor(), teksHarga);
    QCOMPARE(format::digit(harga->teks()), bulat::uangMaks);
    auto* jumlah = uji::tampak::cari<KotakIsian>(QStringLiteral("manualJumlah"));
    QVERIFY(jumlah);
    jumlah->fokuskan();
    QTest::keyClick(jumlah->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(jumlah->editor(), qty);
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("manualTambahkan")));
    QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("manualNama")));
    // The line is in once the save may be pressed.
    QTRY_VERIFY(uji::tampak::cari<Tbl>(QStringLiteral("item-simpan")) &&
                !uji::tampak::cari<Tbl>(QStringLiteral("item-simpan"))->param().mati);
}

// A manual line of the largest price, twice, in the open item editor: the
// save is refused with the clear line, nothing is sent and no total shows
// below zero.
inline void lewatTotalEditor(Fixture& f, const QByteArray& path)
{
    f.server->bersihkanLog();
    tambahManual(QStringLiteral("9999999999999"), QStringLiteral("2"));
    if (QTest::currentTestFailed())
        return;
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("item-simpan")));
    QTRY_VERIFY(uji::tampak::tampil(QString::fromUtf8(bulat::pesanLewatUang)));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("PUT", path), 0);
    QVERIFY(!uji::tampak::adaTeksBerawal(QStringLiteral("Perkiraan total Rp -")));
}

// The workshop head, who may set line discounts, in the item editor of
// WO-2412-0032 (its one line: Servis CVT, 1 FRT at Rp 75.000).
inline void bukaEditor(Fixture& f)
{
    wo::buka(f);
    f.klik(QStringLiteral("tautan:Ubah item"));
    QTRY_VERIFY(uji::tampak::cari(QStringLiteral("item-simpan")));
}

// The keys of the line's controls: "<id>-102-true-" before the quantity.
inline QString kunciCvt(Fixture& f)
{
    return QString::number(wo::tampil(f)->item.first().id) + QStringLiteral("-102-true-");
}

// Opens the line's discount dialog at "Rp" and types into its value
// ("diskon-baris-nilai").
inline void diskonRupiah(Fixture& f, const QString& ketik)
{
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("diskon-") +
                                        QString::number(wo::tampil(f)->item.first().id) +
                                        QStringLiteral("-true")));
    KotakIsian* nilai = nullptr;
    QTRY_VERIFY((nilai = uji::tampak::cari<KotakIsian>(QStringLiteral("diskon-baris-nilai"))) != nullptr);
    auto* tipe = uji::tampak::cari<SegmenDasar>(QStringLiteral("diskon-baris-tipe"));
    QVERIFY(tipe);
    uji::tampak::klik(tipe->segmen().at(1));
    nilai->fokuskan();
    QTest::keyClicks(nilai->editor(), ketik);
}

// The stepper of the line at that quantity.
inline StepperQtyKetik* stepperCvt(Fixture& f, const QString& qty)
{
    return uji::tampak::cari<StepperQtyKetik>(kunciCvt(f) + qty);
}

inline QList<BarisBatas> barisBatasBengkel()
{
    return {
        {"km form wo baru",
         [](Fixture& f) {
             f.bukaShell(QStringLiteral("kepala"), QStringLiteral("kepala123"), Menu::workOrder);
             QTRY_VERIFY(!wo::s(f)->daftar()->memuat());
             f.klik(QStringLiteral("tombolWoBaru"));
             form::isiFormWo(f, QStringLiteral("B 7373 UJI"));
             ketikLewat(qobject_cast<KotakIsian*>(f.w(QStringLiteral("isianKm"))));
             f.server->bersihkanLog();
             f.klik(QStringLiteral("tombolSimpanWo"));
             QTRY_COMPARE(f.hitung("POST", "/work-orders"), 1);
             QVERIFY(badanTerakhir(f, "POST", "/work-orders")["odometer"] == Json(bulat::jumlahMaks));
         }},
        {"km dialog wo",
         [](Fixture& f) {
             wo::buka(f);
             f.server->bersihkanLog();
             f.klik(QStringLiteral("tautan:Ubah km"));
             KotakIsian* isian = nullptr;
             QTRY_VERIFY((isian = uji::tampak::cari<KotakIsian>(QStringLiteral("ubah-teks-isian"))) != nullptr);
             ketikLewat(isian);
             wo::klikLabel(QStringLiteral("Simpan"));
             QTRY_COMPARE(f.hitung("PUT", "/work-orders/2/odometer"), 1);
             QVERIFY(badanTerakhir(f, "PUT", "/work-orders/2/odometer")["odometer"] == Json(bulat::jumlahMaks));
             QTRY_VERIFY(wo::tampil(f) && wo::tampil(f)->odometer == bulat::jumlahMaks);
         }},
        {"km kendaraan pelanggan",
         [](Fixture& f) {
             const pelanggan::Contoh x = pelanggan::contoh(f);
             pelanggan::buka(f, x.c.id);
             ketikLewat(qobject_cast<KotakIsian*>(f.w(QStringLiteral("isianKm"))));
             f.server->bersihkanLog();
             f.klik(QStringLiteral("tombolSimpan"));
             const QByteArray path = "/master/vehicles/" + QByteArray::number(x.k.id);
             QTRY_COMPARE(f.hitung("PUT", path), 1);
             QVERIFY(badanTerakhir(f, "PUT", path)["odometer"] == Json(bulat::jumlahMaks));
         }},
        {"total item wo",
         [](Fixture& f) {
             wo::buka(f);
             f.klik(QStringLiteral("tautan:Ubah item"));
             lewatTotalEditor(f, "/work-orders/2/items");
         }},
        {"diskon baris wo 20 digit",
         [](Fixture& f) {
             bukaEditor(f);
             diskonRupiah(f, QString(20, u'9'));
             auto* nilai = uji::tampak::cari<KotakIsian>(QStringLiteral("diskon-baris-nilai"));
             QVERIFY(nilai);
             QCOMPARE(nilai->teks(), QString(12, u'9'));
             QVERIFY(uji::tampak::tampil(QStringLiteral("Potongan Rp 999.999.999.999 → baris menjadi Rp 0")));
             QTest::keyClick(nilai->editor(), Qt::Key_Return);
             QTRY_VERIFY(
                 uji::tampak::tampil(QStringLiteral("Diskon tidak boleh melebihi nilai baris (Rp 75.000).")));
         }},
        {"diskon lebih dari barisnya",
         [](Fixture& f) {
             // The whole line off at 1 FRT, then the quantity lowered: the
             // discount no longer fits, and the save says so.
             bukaEditor(f);
             diskonRupiah(f, QStringLiteral("75000"));
             auto* nilai = uji::tampak::cari<KotakIsian>(QStringLiteral("diskon-baris-nilai"));
             QVERIFY(nilai);
             uji::tampak::klik(uji::tampak::cari(QStringLiteral("diskon-baris-terapkan")));
             QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("diskon-baris-nilai")));
             const QString kunciDiskon =
                 QStringLiteral("diskon-") + QString::number(wo::tampil(f)->item.first().id) + QStringLiteral("-true");
             QTRY_VERIFY(uji::tampak::cari<TeksSorot>(kunciDiskon) &&
                         uji::tampak::cari<TeksSorot>(kunciDiskon)->teks() == QStringLiteral("-Rp 75.000"));
             StepperQtyKetik* st = stepperCvt(f, QStringLiteral("1"));
             QVERIFY(st);
             QTest::mouseClick(st->childAt(QPoint(8, st->height() / 2)), Qt::LeftButton);
             QTRY_VERIFY(stepperCvt(f, QStringLiteral("0.9")));
             f.server->bersihkanLog();
             uji::tampak::klik(uji::tampak::cari(QStringLiteral("item-simpan")));
             QTRY_VERIFY(
                 uji::tampak::tampil(QStringLiteral("Diskon Servis CVT melebihi nilai barisnya (Rp 67.500). "
                                                    "Kurangi diskonnya atau naikkan jumlahnya.")));
             QVERIFY(uji::tungguMenganggur());
             QCOMPARE(f.hitung("PUT", "/work-orders/2/items"), 0);
         }},
        {"jumlah item wo 20 digit",
         [](Fixture& f) {
             bukaEditor(f);
             StepperQtyKetik* st = stepperCvt(f, QStringLiteral("1"));
             QVERIFY(st);
             QTest::mouseClick(st->editor(), Qt::LeftButton);
             QTest::keyClick(st->editor(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(st->editor(), QString(20, u'9'));
             QCOMPARE(st->editor()->text(), QStringLiteral("999,9"));
             QTest::keyClick(st->editor(), Qt::Key_Return);
             QTRY_VERIFY(stepperCvt(f, QStringLiteral("999.9")));
         }},
        {"baris wo harga terbesar",
         [](Fixture& f) {
             // The only line at the largest price is stored whole and the
             // board shows it so.
             bukaEditor(f);
             for (QWidget* w : QApplication::allWidgets())
                 if (w->objectName().startsWith(QStringLiteral("hapus-")) && w->isVisible()) {
                     uji::tampak::klik(w);
                     break;
                 }
             QTRY_VERIFY(uji::tampak::tampil(QStringLiteral("Belum ada item.")));
             tambahManual(QString::number(bulat::uangMaks), QStringLiteral("1"));
             f.server->bersihkanLog();
             uji::tampak::klik(uji::tampak::cari(QStringLiteral("item-simpan")));
             QTRY_COMPARE(f.hitung("PUT", "/work-orders/2/items"), 1);
             QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("item-simpan")));
             QTRY_VERIFY(wo::tampil(f) && wo::tampil(f)->item.size() == 1 &&
                         wo::tampil(f)->item.first().harga == bulat::uangMaks);
             QCOMPARE(wo::tampil(f)->item.first().jumlah(), bulat::uangMaks);
             QTRY_VERIFY(uji::tampak::tampil(QStringLiteral("999.999.999.999")));
         }},
        {"total item estimasi",
         [](Fixture& f) {
             f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::estimasi);
             QTRY_VERIFY(!form::est(f)->daftar()->memuat());
             form::est(f)->pilih(912);
             QTRY_VERIFY(form::est(f)->detail() && form::est(f)->detail()->id == 912);
             f.klik(QStringLiteral("estimasi-ubah-item"));
             lewatTotalEditor(f, "/estimates/912/items");
         }},
    };
}

} // namespace uji::tulis::batas
