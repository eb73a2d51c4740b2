// The cash-and-bank page's rules without the service: the kind of a
// transfer and the form's title, the missing entries, the default
// accounts, an account's label, the cancellation's text and the ledger
// footer's count.
#include "data/kas_bank_aturan.h"

#include <QTest>

namespace {

// Builds an account whose name depends only on the cash flag: "Kas Laci" for cash and "BCA"
// otherwise. The label and cancellation tests below expect exactly these names. Balance and branch
// stay empty unless they are given.
AkunKas akunKasBankAturan(qint64 id, bool tunai, std::optional<qint64> saldo = std::nullopt,
             std::optional<QString> cabang = std::nullopt)
{
    AkunKas a;
    a.id = id;
    a.tunai = tunai;
    a.nama = tunai ? QStringLiteral("Kas Laci") : QStringLiteral("BCA");
    a.saldo = saldo;
    a.cabang = std::move(cabang);
    return a;
}

using Id = std::optional<qint64>;

} // namespace

// Tests the pure rules behind the cash-and-bank form, each against fixed accounts or values
// without any service behind them.
class TstKasBankAturan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a source id, a target id and the expected kind and title. The kind follows
    // the cash flags of both sides: cash to bank gives "Setoran", bank to cash gives "Tarik
    // tunai", and two accounts of the same kind give "Transfer".
    void jenisDanJudul_data()
    {
        QTest::addColumn<Id>("dari");
        QTest::addColumn<Id>("ke");
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("judul");
        // 1 and 2 are cash, 4 and 5 banks.
        QTest::newRow("kas ke bank") << Id(1) << Id(4) << "Setoran" << "Setoran ke bank";
        QTest::newRow("bank ke kas") << Id(4) << Id(1) << "Tarik tunai" << "Tarik tunai";
        QTest::newRow("kas ke kas") << Id(1) << Id(2) << "Transfer" << "Transfer antar akun";
        QTest::newRow("bank ke bank") << Id(4) << Id(5) << "Transfer" << "Transfer antar akun";
        QTest::newRow("tujuan belum") << Id(1) << Id() << "" << "Setoran / transfer baru";
        // Id 9 is not in the offered list, so this row expects the same fallback title as a
        // missing target.
        QTest::newRow("akun tak ditawarkan") << Id(1) << Id(9) << "" << "Setoran / transfer baru";
    }
    void jenisDanJudul()
    {
        QFETCH(Id, dari);
        QFETCH(Id, ke);
        QFETCH(QString, jenis);
        QFETCH(QString, judul);
        // Accounts 1 and 2 are cash and 4 and 5 are banks; no account has id 9.
        const QList<AkunKas> semua{akunKasBankAturan(1, true), akunKasBankAturan(2, true), akunKasBankAturan(4, false), akunKasBankAturan(5, false)};
        QCOMPARE(kas_bank_aturan::judulForm(semua, dari, ke), judul);
        const AkunKas* a = kas_bank_aturan::cariAkun(semua, dari);
        const AkunKas* b = kas_bank_aturan::cariAkun(semua, ke);
        // The kind is checked only when both ids resolve to listed accounts, so the two fallback
        // rows test only the title.
        if (a && b)
            QCOMPARE(kas_bank_aturan::jenis(a->tunai, b->tunai), jenis);
    }

    // Missing entries are expected in the order source, target, amount, and an amount of 0 counts
    // as missing. Equal source and target give only the "≠" entry, even though the amount is
    // present.
    void kurang_data()
    {
        QTest::addColumn<Id>("dari");
        QTest::addColumn<Id>("ke");
        QTest::addColumn<qint64>("jumlah");
        QTest::addColumn<QStringList>("harap");
        QTest::newRow("lengkap") << Id(1) << Id(4) << qint64(1) << QStringList();
        QTest::newRow("kosong") << Id() << Id() << qint64(0)
                                << QStringList{"Akun asal", "Akun tujuan", "Jumlah"};
        QTest::newRow("sama") << Id(4) << Id(4) << qint64(500000) << QStringList{"Akun asal ≠ tujuan"};
        QTest::newRow("tanpa tujuan") << Id(4) << Id() << qint64(5) << QStringList{"Akun tujuan"};
    }
    void kurang()
    {
        QFETCH(Id, dari);
        QFETCH(Id, ke);
        QFETCH(qint64, jumlah);
        QFETCH(QStringList, harap);
        QCOMPARE(kas_bank_aturan::kurang(dari, ke, jumlah), harap);
    }

    // The shop's cash account first, else the first cash account; the
    // target is the first bank; the ledger falls back to the first account.
    void bawaan()
    {
        // The list puts bank 4 first and cash 2 before cash 1. With shop cash id 1 the source is 1
        // even though 2 comes earlier. With an unknown id 7 or no id, the first cash account in
        // list order, 2, is chosen. The target is the first bank, 4.
        const QList<AkunKas> semua{akunKasBankAturan(4, false), akunKasBankAturan(2, true), akunKasBankAturan(1, true), akunKasBankAturan(5, false)};
        QCOMPARE(kas_bank_aturan::asalBawaan(semua, 1), Id(1));
        QCOMPARE(kas_bank_aturan::asalBawaan(semua, 7), Id(2));
        QCOMPARE(kas_bank_aturan::asalBawaan(semua, std::nullopt), Id(2));
        QCOMPARE(kas_bank_aturan::tujuanBawaan(semua), Id(4));
        const QList<AkunKas> bank{akunKasBankAturan(4, false), akunKasBankAturan(5, false)};
        // A bank-only list offers no cash source, yet the ledger still falls back to its first
        // account, 4. An empty list yields nothing, and so does a cash-only list for the target.
        QCOMPARE(kas_bank_aturan::asalBawaan(bank, 1), Id());
        QCOMPARE(kas_bank_aturan::akunMutasiBawaan(bank, 1), Id(4));
        QCOMPARE(kas_bank_aturan::akunMutasiBawaan({}, 1), Id());
        QCOMPARE(kas_bank_aturan::tujuanBawaan({akunKasBankAturan(1, true)}), Id());
    }

    void labelAkun()
    {
        // The expected label is name, branch and balance joined by " · ", with "Rp" and
        // dot-grouped thousands: 1500000 becomes "Rp 1.500.000".
        QCOMPARE(kas_bank_aturan::labelAkun(akunKasBankAturan(4, false, 1500000, QStringLiteral("Pusat"))),
                 QStringLiteral("BCA · Pusat · saldo Rp 1.500.000"));
        // A cash account's branch is not shown; an unknown balance neither.
        QCOMPARE(kas_bank_aturan::labelAkun(akunKasBankAturan(1, true, std::nullopt, QStringLiteral("Pusat"))),
                 QStringLiteral("Kas Laci"));
        // A negative balance keeps its sign after "Rp" and is still grouped: -2500 becomes "Rp
        // -2.500".
        QCOMPARE(kas_bank_aturan::labelAkun(akunKasBankAturan(1, true, -2500)), QStringLiteral("Kas Laci · saldo Rp -2.500"));
    }

    // The text names the money going back from the target label to the source label. The fee
    // sentence appears only when the fee is non-zero.
    void teksBatal_data()
    {
        QTest::addColumn<qint64>("biaya");
        QTest::addColumn<QString>("harap");
        QTest::newRow("dengan biaya") << qint64(5000)
                                      << "Rp 500.000 dikembalikan dari BCA ke Kas Laci; biaya admin Rp 5.000 ikut "
                                         "dihapus. Riwayat tetap tercatat.";
        QTest::newRow("tanpa biaya") << qint64(0)
                                     << "Rp 500.000 dikembalikan dari BCA ke Kas Laci. Riwayat tetap tercatat.";
    }
    void teksBatal()
    {
        QFETCH(qint64, biaya);
        QFETCH(QString, harap);
        // The source is "Kas Laci" and the target "BCA", so the expected "dari BCA ke Kas Laci"
        // shows the cancellation reversing the transfer's direction. The title shows the id after
        // "#".
        TransferRuvo t;
        t.id = 12;
        t.jumlah = 500000;
        t.biayaAdmin = biaya;
        t.dariLabel = QStringLiteral("Kas Laci");
        t.keLabel = QStringLiteral("BCA");
        QCOMPARE(kas_bank_aturan::judulBatal(t), QStringLiteral("Batalkan transfer #12?"));
        QCOMPARE(kas_bank_aturan::teksBatal(t), harap);
    }

    void jumlahMutasi()
    {
        // With the second argument true, the text adds that only the third argument's count of
        // newest entries is shown. The total 1234 is printed without grouping. With false, only
        // the count appears.
        QCOMPARE(kas_bank_aturan::teksJumlahMutasi(1234, true, 500),
                 QStringLiteral("1234 mutasi · hanya 500 terbaru ditampilkan (persempit periode)"));
        QCOMPARE(kas_bank_aturan::teksJumlahMutasi(12, false, 12), QStringLiteral("12 mutasi"));
    }
};

// Q_OBJECT on a class defined in this .cpp is why the generated .moc file must be included after
// the class.
QTEST_GUILESS_MAIN(TstKasBankAturan)
#include "tst_kas_bank_aturan.moc"
