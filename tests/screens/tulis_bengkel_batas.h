#pragma once
// The number fields of the workshop and customer pages at their largest
// value and one digit more, typed with real keys, and the item editors'
// totals at their largest inputs.
#include "utils/bulat.h"
#include "utils/format.h"

#include "tulis_bengkel_form.h"
#include "tulis_bengkel_pelanggan.h"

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

// A manual line of the largest price, twice, in the open item editor: the
// save is refused with the clear line, nothing is sent and no total shows
// below zero.
inline void lewatTotalEditor(Fixture& f, const QByteArray& path)
{
    f.server->bersihkanLog();
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("wo-tambah-manual")));
    KotakIsian* nama = nullptr;
    QTRY_VERIFY((nama = uji::tampak::cari<KotakIsian>(QStringLiteral("manualNama"))) != nullptr);
    QTest::keyClicks(nama->editor(), QStringLiteral("Part Uji"));
    auto* harga = uji::tampak::cari<KotakIsian>(QStringLiteral("manualHarga"));
    QVERIFY(harga);
    harga->fokuskan();
    QTest::keyClicks(harga->editor(), QStringLiteral("9999999999999"));
    QCOMPARE(format::digit(harga->teks()), bulat::uangMaks);
    auto* jumlah = uji::tampak::cari<KotakIsian>(QStringLiteral("manualJumlah"));
    QVERIFY(jumlah);
    jumlah->fokuskan();
    QTest::keyClick(jumlah->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(jumlah->editor(), QStringLiteral("2"));
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("manualTambahkan")));
    QTRY_VERIFY(!uji::tampak::cari(QStringLiteral("manualNama")));
    // The line is in once the save may be pressed.
    QTRY_VERIFY(uji::tampak::cari<Tbl>(QStringLiteral("item-simpan")) &&
                !uji::tampak::cari<Tbl>(QStringLiteral("item-simpan"))->param().mati);
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("item-simpan")));
    QTRY_VERIFY(uji::tampak::tampil(QString::fromUtf8(bulat::pesanLewatUang)));
    QVERIFY(uji::tungguMenganggur());
    QCOMPARE(f.hitung("PUT", path), 0);
    QVERIFY(!uji::tampak::adaTeksBerawal(QStringLiteral("Perkiraan total Rp -")));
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
