// The cashier's note rules without a page: the stock limit (held stock of a
// resumed note counts as available), merging a repeated item, a package's
// stock check and the work-order lock.
#include "data/kasir_aturan.h"
#include "jenis_uji.h"

#include <QTest>

#include <optional>


namespace {

// Builds a part priced 10000 and named after its id; a nullopt stock is how the rows below mean
// untracked stock, and dipesan is kept apart from stok.
ItemKatalog partKasirAturan(qint64 id, std::optional<qint64> stok, qint64 dipesan = 0)
{
    ItemKatalog k;
    k.id = id;
    k.nama = QStringLiteral("Part %1").arg(id);
    k.harga = 10000;
    k.stok = stok;
    k.dipesan = dipesan;
    return k;
}

// Builds a service item at 50000 with no stock set; it is the note's first line and the other side
// of the id clash below.
ItemKatalog jasaKasirAturan(qint64 id)
{
    ItemKatalog k;
    k.id = id;
    k.jasa = true;
    k.nama = QStringLiteral("Jasa %1");
    k.harga = 50000;
    return k;
}

// Builds a package component; qty is the amount one package needs, and the part variant carries
// the name "Oli mesin" that the stock refusal message quotes.
KomponenPaket komponen(qint64 id, double qty, std::optional<qint64> stok, bool isJasa = false)
{
    KomponenPaket k;
    k.id = id;
    k.jasa = isJasa;
    k.nama = isJasa ? QStringLiteral("Ganti oli") : QStringLiteral("Oli mesin");
    k.qty = qty;
    k.stok = stok;
    k.harga = 40000;
    return k;
}

} // namespace

class TstKasirAturan : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the expected plan kind and index; the index stays -1 except for a merge,
    // where it points at the line already on the note.
    void tambah_data()
    {
        QTest::addColumn<int>("stok");      // -1: not tracked
        QTest::addColumn<int>("dipesan");
        QTest::addColumn<int>("tertahan");  // held by the resumed note
        QTest::addColumn<int>("diNota");    // quantity already on the note (0: no line)
        QTest::addColumn<bool>("dariWo");
        QTest::addColumn<int>("jenis");
        QTest::addColumn<int>("indeks");
        using J = kasir::RencanaTambah::Jenis;
        QTest::newRow("stok 0: habis") << 0 << 0 << 0 << 0 << false << int(J::stokHabis) << -1;
        // Stock 3 fully taken by dipesan 3 leaves nothing, so the add is refused just like stock
        // 0.
        QTest::newRow("stok habis dipesan WO lain") << 3 << 3 << 0 << 0 << false << int(J::stokHabis) << -1;
        // Stock 0 but 2 held by this resumed note: the held amount counts as available, so the add
        // goes through as a new line.
        QTest::newRow("stok 0 tapi tertahan nota ini") << 0 << 0 << 2 << 0 << false << int(J::baru) << -1;
        QTest::newRow("tanpa stok dicatat") << -1 << 0 << 0 << 0 << false << int(J::baru) << -1;
        // The part already sits on the note at quantity 2 behind the service line, so the plan is
        // to merge into index 1.
        QTest::newRow("item berulang digabung") << 5 << 0 << 0 << 2 << false << int(J::gabung) << 1;
        // Stock 5 would allow the add, yet a note taken from a WO is refused with the lock first.
        QTest::newRow("nota dari WO terkunci") << 5 << 0 << 0 << 0 << true << int(J::kunciWo) << -1;
    }
    void tambah()
    {
        QFETCH(int, stok);
        QFETCH(int, dipesan);
        QFETCH(int, tertahan);
        QFETCH(int, diNota);
        QFETCH(bool, dariWo);
        QFETCH(int, jenis);
        QFETCH(int, indeks);
        NotaKasir n;
        // The service line always goes first, so a part line, when added, lands at index 1 and a
        // merge index of 0 would fail the row.
        n.baris.append(BarisNota(jasaKasirAturan(7), 1));
        // A stok of -1 becomes nullopt, the untracked case.
        const ItemKatalog it = partKasirAturan(11, stok < 0 ? std::nullopt : std::optional<qint64>(stok), dipesan);
        if (diNota > 0)
            n.baris.append(BarisNota(it, diNota));
        // Held stock is keyed by item id, here the part's id 11.
        if (tertahan > 0)
            n.tertahan[11] = tertahan;
        if (dariWo) {
            WoAntrean wo;
            wo.id = 3;
            wo.kode = QStringLiteral("WO-3");
            n.wo = wo;
        }
        const kasir::RencanaTambah r = kasir::rencanaTambah(n, it);
        QCOMPARE(int(r.jenis), jenis);
        QCOMPARE(r.indeks, indeks);
    }

    // A service and a part share id 11, yet adding the part plans a new line, so a merge needs the
    // same kind as well as the same id.
    void jasaDanPartBerIdSamaTidakDigabung()
    {
        NotaKasir n;
        n.baris.append(BarisNota(jasaKasirAturan(11), 1));
        QCOMPARE(kasir::rencanaTambah(n, partKasirAturan(11, 5)).jenis, kasir::RencanaTambah::Jenis::baru);
    }

    // Rows trace the limit: asking 6 of stock 5 gives 5 and reports batas 5; stock 1 plus 2 held
    // allows 3; stock 0 with 2 held cuts 3 to 2. batas is set only in the rows where the request
    // was cut.
    void qty_data()
    {
        QTest::addColumn<bool>("isJasa");
        QTest::addColumn<int>("stok");
        QTest::addColumn<int>("tertahan");
        QTest::addColumn<double>("minta");
        QTest::addColumn<double>("hasil");
        QTest::addColumn<std::optional<qint64>>("batas");
        QTest::newRow("di bawah stok") << false << 5 << 0 << 4.0 << 4.0 << std::optional<qint64>();
        QTest::newRow("tepat stok") << false << 5 << 0 << 5.0 << 5.0 << std::optional<qint64>();
        QTest::newRow("lebih dari stok dipotong") << false << 5 << 0 << 6.0 << 5.0 << std::optional<qint64>(5);
        QTest::newRow("tertahan ikut tersedia") << false << 1 << 2 << 3.0 << 3.0 << std::optional<qint64>();
        QTest::newRow("lewat jumlah tertahan") << false << 0 << 2 << 3.0 << 2.0 << std::optional<qint64>(2);
        // A part asked at 0 comes back as 1, while a service rounds to one decimal (1.25 to 1.3)
        // and stops at 999.9.
        QTest::newRow("part minimal 1") << false << 5 << 0 << 0.0 << 1.0 << std::optional<qint64>();
        QTest::newRow("jasa satu desimal") << true << -1 << 0 << 1.25 << 1.3 << std::optional<qint64>();
        QTest::newRow("jasa maksimal 999,9") << true << -1 << 0 << 1500.0 << 999.9 << std::optional<qint64>();
    }
    void qty()
    {
        QFETCH(bool, isJasa);
        QFETCH(int, stok);
        QFETCH(int, tertahan);
        QFETCH(double, minta);
        QFETCH(double, hasil);
        QFETCH(std::optional<qint64>, batas);
        NotaKasir n;
        // For a service the stok column is unused; for a part the int stok becomes a tracked
        // stock.
        const ItemKatalog it = isJasa ? jasaKasirAturan(11) : partKasirAturan(11, stok);
        if (tertahan > 0)
            n.tertahan[11] = tertahan;
        // The note's only line is the one being resized, so qtyBaru receives n.baris.first().
        n.baris.append(BarisNota(it, 1));
        const kasir::QtyBaru q = kasir::qtyBaru(n, n.baris.first(), minta);
        QCOMPARE(q.qty, hasil);
        QCOMPARE(q.batas, batas);
    }

    // Component 21 needs 2 per package. In the last row catalog stock is 2 but 1 already sits on
    // the note as a loose line, so the package is refused.
    void paket_data()
    {
        QTest::addColumn<int>("stok");
        QTest::addColumn<int>("diNota");
        QTest::addColumn<bool>("bisa");
        QTest::newRow("stok cukup") << 2 << 0 << true;
        QTest::newRow("kurang satu") << 1 << 0 << false;
        QTest::newRow("kurang satu karena baris lepas di nota") << 2 << 1 << false;
    }
    void paket()
    {
        QFETCH(int, stok);
        QFETCH(int, diNota);
        QFETCH(bool, bisa);
        NotaKasir n;
        if (diNota > 0)
            n.baris.append(BarisNota(partKasirAturan(21, 10), diNota));
        DetailPaket d;
        d.id = 201;
        // The service component comes first, so the checked part line is at index 1 of the result.
        d.komponen = {komponen(31, 1, std::nullopt, true), komponen(21, 2, stok)};
        const kasir::HasilPaket h = kasir::barisPaket(n, d, QStringLiteral("Paket Hemat"));
        QCOMPARE(h.baris.has_value(), bisa);
        if (bisa) {
            QCOMPARE(h.baris->size(), 2);
            QVERIFY(h.baris->at(1).terkunci);
            QCOMPARE(h.baris->at(1).paketId, std::optional<qint64>(201));
            QCOMPARE(h.baris->at(1).item.grup, QStringLiteral("Paket: Paket Hemat"));
            QVERIFY(!h.pesan);
        } else {
            // The message quotes the catalog stok figure, so the last row reads "tersedia 2" even
            // though the loose line is what made it short.
            QCOMPARE(*h.pesan, QStringLiteral("Stok Oli mesin tidak cukup untuk paket Paket Hemat (butuh 2, tersedia %1).")
                                   .arg(stok));
        }
        // barisPaket only returns the lines; the note itself still has no line of package 201
        // afterwards.
        QVERIFY(!kasir::paketAda(n, 201));
    }

    // A package priced above its contents' normal value still yields lines; the message is a
    // notice beside them, not a refusal.
    void paketDiAtasNormalDenganPesan()
    {
        DetailPaket d;
        d.id = 5;
        d.diAtasNormal = true;
        d.komponen = {komponen(31, 1, std::nullopt, true)};
        const kasir::HasilPaket h = kasir::barisPaket(NotaKasir{}, d, QStringLiteral("Paket X"));
        QVERIFY(h.baris);
        QCOMPARE(*h.pesan, QStringLiteral("Tarif paket Paket X di atas nilai normal isinya — tanpa potongan."));
    }
};

// Supplies main with a non-GUI application object, so these rule checks need no widget or display.
QTEST_GUILESS_MAIN(TstKasirAturan)
#include "tst_kasir_aturan.moc"
