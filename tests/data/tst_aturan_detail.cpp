// What the detail panels of the list pages offer for a record: the actions
// of an estimate by its flags, status and lines (WhatsApp among them), a
// booking's actions and texts, a past service's quantities, claim text and
// sums, and the customer editor's footer.
#include "data/aturan_detail.h"

#include <QTest>

Q_DECLARE_METATYPE(EstimasiRuvo)
Q_DECLARE_METATYPE(detail_estimasi::Aksi)
Q_DECLARE_METATYPE(detail_pelanggan::Kaki)
Q_DECLARE_METATYPE(detail_pelanggan::Keadaan)

namespace {

// Builds an estimate with the given status and service flags. With adaItem it gets one labour line
// of 60000 (harga and jumlah), and that line is what lets the line-dependent actions appear.
EstimasiRuvo buatEstimasi(StatusEstimasi status, bool adaItem, bool putuskan, bool batal, bool jadiWo, bool ubahItem)
{
    EstimasiRuvo e;
    e.status = status;
    if (adaItem) {
        ItemEstimasi i;
        i.jasa = true;
        i.nama = QStringLiteral("Servis");
        i.harga = i.jumlah = 60000;
        e.item.append(i);
    }
    e.bisaPutuskan = putuskan;
    e.bisaBatal = batal;
    e.bisaJadiWo = jadiWo;
    e.bisaUbahItem = ubahItem;
    return e;
}

// Builds a work-order line: jasa true is labour and false is a part, and the discount defaults to
// zero.
ItemWoRuvo item(bool jasa, double qty, qint64 harga, qint64 diskon = 0)
{
    ItemWoRuvo i;
    i.jasa = jasa;
    i.qty = qty;
    i.harga = harga;
    i.diskon = diskon;
    return i;
}

} // namespace

// Each test gives hand-built records to the rule functions of aturan_detail and compares whole
// results, so every field of Aksi, Jumlah and Kaki counts in each row.
class TstAturanDetail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aksiEstimasi_data()
    {
        using A = detail_estimasi::Aksi;
        QTest::addColumn<EstimasiRuvo>("e");
        QTest::addColumn<A>("aksi");
        // Every flag except jadiWo is on here, so the expected Aksi has every action except
        // jadiWo.
        QTest::newRow("menunggu, lengkap") << buatEstimasi(StatusEstimasi::menunggu, true, true, true, false, true)
                                           << A{.kirimWa = true, .ubahItem = true, .batal = true, .putuskan = true};
        // Without its lines an estimate neither goes out nor opens the editor.
        QTest::newRow("menunggu, rincian belum ada")
            << buatEstimasi(StatusEstimasi::menunggu, false, true, true, false, true) << A{.batal = true, .putuskan = true};
        // putuskan is off but jadiWo is on, so an approved estimate offers conversion to a work
        // order and no decision.
        QTest::newRow("disetujui") << buatEstimasi(StatusEstimasi::disetujui, true, false, true, true, true)
                                   << A{.kirimWa = true, .ubahItem = true, .batal = true, .jadiWo = true};
        // The service's flags decide, not the status.
        QTest::newRow("kedaluwarsa") << buatEstimasi(StatusEstimasi::menunggu, true, false, true, false, true)
                                     << A{.kirimWa = true, .ubahItem = true, .batal = true};
        // Closed estimates get an empty Aksi, WhatsApp included, even though they still have a
        // line.
        QTest::newRow("ditolak") << buatEstimasi(StatusEstimasi::ditolak, true, false, false, false, false) << A{};
        QTest::newRow("dibatalkan") << buatEstimasi(StatusEstimasi::dibatalkan, true, false, false, false, false) << A{};
        QTest::newRow("jadi WO") << buatEstimasi(StatusEstimasi::jadiWo, true, false, false, false, false) << A{};
    }
    void aksiEstimasi()
    {
        QFETCH(EstimasiRuvo, e);
        QFETCH(detail_estimasi::Aksi, aksi);
        QCOMPARE(detail_estimasi::aksi(e), aksi);
        // bisaKirimWa must match the kirimWa field of aksi in every row, which ties the two
        // functions together.
        QCOMPARE(detail_estimasi::bisaKirimWa(e), aksi.kirimWa);
    }

    void subtotalEstimasi()
    {
        EstimasiRuvo e = buatEstimasi(StatusEstimasi::menunggu, true, true, true, false, true);
        e.subtotal = 1135000;
        // A subtotal alone gives no text; only a discount adds the line. The amounts appear with
        // dot thousands separators and a minus sign before Rp, and an estimate without lines gets
        // no text even when it has a discount.
        QCOMPARE(detail_estimasi::teksSubtotal(e), std::nullopt);
        e.diskon = 25000;
        QCOMPARE(detail_estimasi::teksSubtotal(e), QStringLiteral("Subtotal Rp 1.135.000 · diskon −Rp 25.000"));
        e.item.clear();
        QCOMPARE(detail_estimasi::teksSubtotal(e), std::nullopt);
    }

    void booking_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("aksi");
        // The status goes through the data table as an int and is cast back in booking(). Only a
        // scheduled booking offers actions.
        QTest::newRow("terjadwal") << int(StatusBooking::terjadwal) << true;
        QTest::newRow("selesai") << int(StatusBooking::selesai) << false;
        QTest::newRow("tidak hadir") << int(StatusBooking::tidakHadir) << false;
        QTest::newRow("batal") << int(StatusBooking::batal) << false;
    }
    void booking()
    {
        QFETCH(int, status);
        QFETCH(bool, aksi);
        BookingRuvo b;
        b.status = StatusBooking(status);
        QCOMPARE(detail_booking::adaAksi(b), aksi);
        // These checks do not depend on the status: they run again in every row. A booking without
        // jam reads "Belum ditentukan", and labelBatal(true) is the wording for the second,
        // confirming click.
        QCOMPARE(detail_booking::teksJam(b), QStringLiteral("Belum ditentukan"));
        b.jam = QStringLiteral("10:00");
        QCOMPARE(detail_booking::teksJam(b), QStringLiteral("10:00"));
        QCOMPARE(detail_booking::labelBatal(false), QStringLiteral("Batalkan"));
        QCOMPARE(detail_booking::labelBatal(true), QStringLiteral("Klik lagi: batalkan"));
    }

    void qtyServis_data()
    {
        QTest::addColumn<bool>("jasa");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("teks");
        QTest::newRow("jasa utuh") << true << 2.0 << QStringLiteral("2 FRT");
        // Labour hours use the Indonesian decimal comma, so 1.5 becomes "1,5 FRT", and whole
        // numbers such as 2 show no decimals.
        QTest::newRow("jasa pecahan") << true << 1.5 << QStringLiteral("1,5 FRT");
        QTest::newRow("part") << false << 3.0 << QStringLiteral("3×");
        // Parts show a plain count followed by ×, and 1200 gets no thousands separator.
        QTest::newRow("part besar") << false << 1200.0 << QStringLiteral("1200×");
    }
    void qtyServis()
    {
        QFETCH(bool, jasa);
        QFETCH(double, qty);
        QFETCH(QString, teks);
        QCOMPARE(detail_servis::teksQty(item(jasa, qty, 1000)), teks);
    }

    void klaimDanJumlahServis()
    {
        ServisRiwayat s;
        WoRuvo wo;
        wo.item = {item(true, 1.5, 100000), item(false, 2, 45000, 5000), item(true, 1, 20000)};
        // Labour is 1.5 × 100000 + 1 × 20000 = 170000. The part is 2 × 45000 − 5000 = 85000, so
        // its discount comes off the line total once, not off each unit.
        QCOMPARE(detail_servis::jumlah(wo), (detail_servis::Jumlah{.jasa = 170000, .part = 85000}));
        // A work order with no lines sums to zero for both labour and parts.
        QCOMPARE(detail_servis::jumlah(WoRuvo{}), detail_servis::Jumlah{});

        wo.garansiAlasan = QStringLiteral("Bunyi kembali");
        QCOMPARE(detail_servis::teksKlaim(s, wo), std::nullopt); // not a claim
        s.garansi = true;
        QCOMPARE(detail_servis::teksKlaim(s, wo), QStringLiteral("Klaim garansi: Bunyi kembali"));
        // An empty reference string gives the same text as no reference at all.
        wo.garansiRef = QString();
        QCOMPARE(detail_servis::teksKlaim(s, wo), QStringLiteral("Klaim garansi: Bunyi kembali"));
        wo.garansiRef = QStringLiteral("WO-2611-0003");
        QCOMPARE(detail_servis::teksKlaim(s, wo), QStringLiteral("Klaim garansi (ref WO-2611-0003): Bunyi kembali"));
        // Without a reason there is no claim text, even though the reference is set and the
        // service is marked as a warranty claim.
        wo.garansiAlasan.reset();
        QCOMPARE(detail_servis::teksKlaim(s, wo), std::nullopt);
        QCOMPARE(detail_servis::labelSaringPelanggan(true), QStringLiteral("Saringan pelanggan aktif"));
        QCOMPARE(detail_servis::labelSaringKendaraan(false), QStringLiteral("Saring kendaraan ini"));
    }

    void kakiPelanggan_data()
    {
        using K = detail_pelanggan::Kaki;
        QTest::addColumn<detail_pelanggan::Keadaan>("keadaan");
        QTest::addColumn<K>("kaki");
        // Kaki is filled by position. In these rows the first flag is true only for a saved record
        // (one with an id), and the second is true only when that record may also be changed.
        QTest::newRow("tersimpan, belum diubah")
            << detail_pelanggan::Keadaan{.id = 3, .bolehUbah = true}
            << K{true, true, QStringLiteral("Nonaktifkan"), QStringLiteral("Reset"), QStringLiteral("Simpan"), true};
        QTest::newRow("nonaktif, diubah")
            << detail_pelanggan::Keadaan{.id = 3, .aktif = false, .bolehUbah = true, .kotor = true}
            << K{true, true, QStringLiteral("Aktifkan"), QStringLiteral("Reset"), QStringLiteral("Simpan"), false};
        QTest::newRow("tanpa hak ubah")
            << detail_pelanggan::Keadaan{.id = 3, .kotor = true}
            << K{true, false, QStringLiteral("Nonaktifkan"), QStringLiteral("Reset"), QStringLiteral("Simpan"), false};
        // A new record shows Batal and Tambahkan instead of Reset and Simpan, and the toggle label
        // stays Nonaktifkan.
        QTest::newRow("baru")
            << detail_pelanggan::Keadaan{.baru = true, .bolehUbah = true, .kotor = true}
            << K{false, false, QStringLiteral("Nonaktifkan"), QStringLiteral("Batal"), QStringLiteral("Tambahkan"), false};
        QTest::newRow("menyimpan")
            << detail_pelanggan::Keadaan{.id = 3, .bolehUbah = true, .menyimpan = true, .kotor = true}
            << K{true, true, QStringLiteral("Nonaktifkan"), QStringLiteral("Reset"), QStringLiteral("Menyimpan…"), true};
    }
    void kakiPelanggan()
    {
        QFETCH(detail_pelanggan::Keadaan, keadaan);
        QFETCH(detail_pelanggan::Kaki, kaki);
        QCOMPARE(detail_pelanggan::kaki(keadaan), kaki);
        // Receivables are shown only for a nonzero amount: 0 hides them and 1 shows them.
        QVERIFY(!detail_pelanggan::tampilPiutang(0));
        QVERIFY(detail_pelanggan::tampilPiutang(1));
    }

    void nadaTipe_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<Nada>("nada");
        // Matching ignores case and finds the word anywhere in the name, so "Pelanggan GOLD" and
        // "vip" are amber too.
        QTest::newRow("member") << "Member" << Nada::peringatan;
        QTest::newRow("gold di tengah") << "Pelanggan GOLD" << Nada::peringatan;
        QTest::newRow("vip") << "vip" << Nada::peringatan;
        QTest::newRow("fleet") << "Fleet / Korporat" << Nada::info;
        QTest::newRow("perusahaan") << "Perusahaan" << Nada::info;
        // Member before fleet: a name with both is amber.
        QTest::newRow("keduanya") << "Fleet Member" << Nada::peringatan;
        QTest::newRow("umum") << "Umum" << Nada::netral;
        // An empty type name falls to the neutral tone, like any name with no known word.
        QTest::newRow("kosong") << "" << Nada::netral;
    }
    void nadaTipe()
    {
        QFETCH(QString, nama);
        // QTEST fetches the "nada" column itself and compares it with the tone computed for the
        // name.
        QTEST(detail_pelanggan::nadaTipe(nama), "nada");
    }
};

QTEST_GUILESS_MAIN(TstAturanDetail)
#include "tst_aturan_detail.moc"
