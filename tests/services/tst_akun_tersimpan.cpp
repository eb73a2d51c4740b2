/*
 * Tests the saved-account list kept in the preferences store under one key. Each test starts with
 * that key removed, then writes accounts through catatAkun, or raw text and values through
 * Preferensi, and reads them back through muatAkunTersimpan. The tests fix the order (newest
 * first), the cap of five, identities matched without regard to case, the exact fields written,
 * how malformed stored text is skipped, and the name and initials a card shows.
 */
#include "services/akun_tersimpan.h"
#include "services/preferensi.h"
#include "uji.h"

#include <QTest>

namespace {

const QString kunci = QStringLiteral("zr_akun_tersimpan");
const QDateTime awal = QDateTime(QDate(2026, 3, 2), QTime(8, 0));

// Builds an account last used `menit` minutes after awal, so a larger menit is more recent; for
// example, menit 3 gives 08:03.
AkunTersimpan akun(const QString& identitas, int menit, const QString& nama = QStringLiteral("Budi Santoso"))
{
    return AkunTersimpan{identitas, nama, QStringLiteral("Kasir"), false, awal.addSecs(60 * menit)};
}

// Keeps the identities in the order the list returns them, so comparing against a QStringList
// checks order as well as membership.
QStringList identitas(const QList<AkunTersimpan>& d)
{
    QStringList s;
    for (const auto& a : d)
        s << a.identitas;
    return s;
}

} // namespace

class TstAkunTersimpan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    // Removes the stored list so no test sees what an earlier one recorded.
    void init() { Preferensi::instance().hapus(kunci); }

    void limaTerbaru()
    {
        // Six accounts are recorded, kasir6 the newest at 08:06; only five come back, newest
        // first, so kasir1, the oldest, is dropped.
        for (int i = 1; i <= 6; ++i)
            QVERIFY(akun_tersimpan::catatAkun(akun(QStringLiteral("kasir%1").arg(i), i)));
        QCOMPARE(identitas(akun_tersimpan::muatAkunTersimpan()),
                 (QStringList{"kasir6", "kasir5", "kasir4", "kasir3", "kasir2"}));
    }

    void hurufBesarKecilSatuEntri()
    {
        // "budi" and then "Budi" at minute 3 become one entry holding the later spelling and its
        // time (08:03, 180 seconds after awal), which moves it ahead of the phone number recorded
        // at minute 2.
        akun_tersimpan::catatAkun(akun(QStringLiteral("budi"), 1));
        akun_tersimpan::catatAkun(akun(QStringLiteral("081299887766"), 2));
        akun_tersimpan::catatAkun(akun(QStringLiteral("Budi"), 3));
        const auto d = akun_tersimpan::muatAkunTersimpan();
        QCOMPARE(identitas(d), (QStringList{"Budi", "081299887766"}));
        QCOMPARE(d.first().terakhir, awal.addSecs(180));

        // Forgetting also matches the identity without regard to case.
        QVERIFY(akun_tersimpan::lupakanAkun(QStringLiteral("BUDI")));
        QCOMPARE(identitas(akun_tersimpan::muatAkunTersimpan()), QStringList{"081299887766"});
    }

    // The stored list holds only what the login screen shows.
    void tanpaRahasia()
    {
        // The spaces around the identity are trimmed before it is stored, as checked against
        // "sari" below.
        AkunTersimpan a = akun(QStringLiteral("  sari  "), 1, QStringLiteral("Sari Wulandari"));
        a.pemilik = true;
        akun_tersimpan::catatAkun(a);
        const QString mentah = *Preferensi::instance().teks(kunci);
        const Json arr = Json::parse(mentah.toStdString());
        QVERIFY(arr.size() == 1);
        QStringList anggota;
        // Collects the keys of the one stored object; exactly these five may appear, with nothing
        // else beside them.
        for (const auto& [k, v] : arr[0].items())
            anggota << QString::fromStdString(k);
        QCOMPARE(anggota, (QStringList{"identitas", "nama", "peran", "pemilik", "terakhir"}));
        QVERIFY(arr[0]["identitas"] == "sari");
        QVERIFY(arr[0]["pemilik"] == true);
        QVERIFY(!mentah.contains(u"password", Qt::CaseInsensitive));
        const auto d = akun_tersimpan::muatAkunTersimpan();
        QCOMPARE(d.first().terakhir, a.terakhir);
        QVERIFY(d.first().pemilik);
    }

    void bacaDaftarTersimpan_data()
    {
        QTest::addColumn<QString>("mentah");
        QTest::addColumn<QStringList>("hasil");
        QTest::addColumn<QString>("namaPertama");
        QTest::newRow("not json") << "bukan json" << QStringList{} << "";
        QTest::newRow("not a list") << R"({"identitas":"a"})" << QStringList{} << "";
        // Elements with an unreadable time, a blank identity or no object at all are skipped. The
        // rest come back newest first (rudi at 11:00 before dewi at 09:00), and a "pemilik" given
        // as the string "true" is not read as true.
        QTest::newRow("skips bad elements")
            << R"([{"identitas":"a","terakhir":"kemarin"},{"identitas":"  ","terakhir":"2026-03-01T10:00:00"},5,
                  {"identitas":"dewi","terakhir":"2026-03-01T09:00:00"},
                  {"identitas":"rudi","nama":"Rudi Hartono","terakhir":"2026-03-01T11:00:00.250","pemilik":"true"}])"
            << QStringList{"rudi", "dewi"} << "Rudi Hartono";
        // A missing name falls back to the identity.
        QTest::newRow("name defaults to identity") << R"([{"identitas":"dewi","terakhir":"2026-03-01T09:00:00"}])"
                                                   << QStringList{"dewi"} << "dewi";
    }
    void bacaDaftarTersimpan()
    {
        QFETCH(QString, mentah);
        QFETCH(QStringList, hasil);
        QFETCH(QString, namaPertama);
        Preferensi::instance().simpanTeks(kunci, mentah);
        const auto d = akun_tersimpan::muatAkunTersimpan();
        QCOMPARE(identitas(d), hasil);
        if (!d.isEmpty()) {
            QCOMPARE(d.first().nama, namaPertama);
            QVERIFY(!d.first().pemilik);
        }
    }

    void nilaiBertipeLainDianggapKosong()
    {
        // A whole number stored under the key reads as an empty list, and a new record still
        // writes over it.
        Preferensi::instance().simpanBulat(kunci, 3);
        QVERIFY(akun_tersimpan::muatAkunTersimpan().isEmpty());
        QVERIFY(akun_tersimpan::catatAkun(akun(QStringLiteral("budi"), 1)));
        QCOMPARE(identitas(akun_tersimpan::muatAkunTersimpan()), QStringList{"budi"});
    }

    // The name and initials a card shows; an account saved without a name
    // (the owner's, before) shows its role.
    void inisial_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("peran");
        QTest::addColumn<bool>("pemilik");
        QTest::addColumn<QString>("tampil");
        QTest::addColumn<QString>("inisial");
        QTest::newRow("one word") << "budi"
                                  << "Kasir" << false << "budi"
                                  << "B";
        // The shown name trims only the ends of the name, while the initials take the first
        // letters of the first two words, upper-cased.
        QTest::newRow("three words") << "  sari   dewi lestari "
                                     << "Kasir" << false << "sari   dewi lestari"
                                     << "SD";
        // A name of only spaces counts as none, so the role shows instead.
        QTest::newRow("no name") << "   "
                                 << "Kasir" << false << "Kasir"
                                 << "K";
        QTest::newRow("owner without a name") << ""
                                              << "Pemilik" << true << "Pemilik"
                                              << "P";
        // With neither a name nor a role, the initial is "?".
        QTest::newRow("nothing") << ""
                                 << "" << false << ""
                                 << "?";
    }
    void inisial()
    {
        QFETCH(QString, nama);
        QFETCH(QString, peran);
        QFETCH(bool, pemilik);
        QFETCH(QString, tampil);
        QFETCH(QString, inisial);
        const AkunTersimpan a{QStringLiteral("x"), nama, peran, pemilik, awal};
        QCOMPARE(a.namaTampil(), tampil);
        QCOMPARE(a.inisial(), inisial);
    }
};

QTEST_GUILESS_MAIN(TstAkunTersimpan)
#include "tst_akun_tersimpan.moc"
