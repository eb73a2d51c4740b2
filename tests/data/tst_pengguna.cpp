/*
 * Checks how a profile JSON object becomes a PenggunaContoh through dariProfil, and how that user
 * then drives the akses helpers and the Menu list. Each test builds a user from JSON text or from
 * the karyawan helper and asserts on its fields, the names derived from it, its branch and shift,
 * and what it may open. The data-driven test names one field per row and compares it as text.
 * Booleans become "1" or "0", and a missing id or shift becomes "-". Profiles whose sections have
 * the wrong JSON type must throw GalatBaca rather than fall back to defaults.
 */
#include "data/akses.h"
#include "data/baca_json.h"
#include "data/menu.h"
#include "data/pengguna.h"

#include <QTest>

namespace {

Json profil(const char* teks) { return Json::parse(teks); }

// An employee profile with the given permission keys.
PenggunaContoh karyawan(const QStringList& izin)
{
    // The employee section with a readable id makes every user built here a non-owner, so only the
    // listed keys grant access. The role "Admin" has no cashier part, so wajibBukaShift stays
    // false.
    Json p = {{"employee", {{"id", 7}, {"name", "Sari Wulandari"}}}, {"role", {{"name", "Admin"}}}};
    // The permissions key is set to an empty array before filling, so an empty izin list still
    // produces "permissions": [] rather than leaving the key out.
    p["permissions"] = Json::array();
    for (const QString& k : izin)
        p["permissions"].push_back(k.toStdString());
    return PenggunaContoh::dariProfil(p);
}

} // namespace

class TstPengguna : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every section is present, and the values are chosen to show trimming, type coercion and the
    // derived fields together.
    void profilLengkap()
    {
        const auto u = PenggunaContoh::dariProfil(profil(R"({
            "employee": {"id": "12", "name": "  Dewi   Lestari Putri ", "username": "dewi", "phone": "081234567890"},
            "role": {"name": " Kepala KASIR Depan ", "is_protected": 0},
            "branch": {"name": "Cabang Cibubur", "is_hq": 0},
            "shift": {"name": "Pagi", "start_time": "08:00:00", "end_time": "16:00:00"},
            "permissions": ["kasir.read", 42, "tutup-shift.create"],
            "cash_session": {"id": 3}
        })"));
        // Only the ends are trimmed; the runs of spaces inside the name are kept as written.
        QCOMPARE(u.nama, QStringLiteral("Dewi   Lestari Putri"));
        QCOMPARE(u.namaDepan, QStringLiteral("Dewi"));
        // The short form is the first word plus the initial of the second word, giving "Dewi L."
        // here.
        QCOMPARE(u.singkat(), QStringLiteral("Dewi L."));
        // The role is trimmed, but its mixed case is kept.
        QCOMPARE(u.peran, QStringLiteral("Kepala KASIR Depan"));
        QCOMPARE(u.username, QStringLiteral("dewi"));
        QCOMPARE(u.telepon, QStringLiteral("081234567890"));
        // The id arrives as the text "12" and is still read as the number 12.
        QCOMPARE(u.idKaryawan, std::optional<qint64>(12));
        QVERIFY(!u.akunPemilik());
        QCOMPARE(u.namaCabang, QStringLiteral("Cabang Cibubur"));
        QVERIFY(!u.cabangPusat);
        // A numeric entry in the permissions list is kept as its decimal text rather than being
        // rejected.
        QVERIFY(u.izin.contains(QStringLiteral("42")));
        // This is true because the role name contains "KASIR" and the permissions hold
        // "tutup-shift.create". The data rows show that both are needed.
        QVERIFY(u.wajibBukaShift);
        QVERIFY(u.punyaSesiKas);
        QVERIFY(u.shift.has_value());
        QCOMPARE(u.shift->nama, QStringLiteral("Pagi"));
        // The seconds are cut from both times, which are joined by an en dash.
        QCOMPARE(u.shift->jam(), QStringLiteral("08:00–16:00"));
        // is_protected 0 leaves pemilik false. akunPemilik is false for a different reason: the
        // employee section is present.
        QVERIFY(!u.pemilik);
    }

    // With no sections at all, the user is the owner account, and every field falls back to its
    // default.
    void tanpaApaPun()
    {
        const auto u = PenggunaContoh::dariProfil(Json::object());
        QVERIFY(u.akunPemilik());
        QVERIFY(!u.idKaryawan);
        QCOMPARE(u.peran, QStringLiteral("Staf"));
        QCOMPARE(u.nama, QString());
        QCOMPARE(u.singkat(), QString());
        // A missing branch counts as head office.
        QVERIFY(u.cabangPusat);
        QVERIFY(u.izin.isEmpty());
        QVERIFY(!u.shift);
        QVERIFY(!u.punyaSesiKas);
        // The owner account still cannot switch branch, as the owner test below also shows.
        QVERIFY(!u.bisaGantiCabang());
        QVERIFY(!u.wajibBukaShift);
    }

    // The data columns are the profile text, the field to read and the expected text.
    void bidang_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("bidang");
        QTest::addColumn<QString>("harapan");
        // is_protected accepts 1 and "1". The next two rows show that true and "true" do not make
        // the role protected.
        QTest::newRow("protected 1") << R"({"role":{"is_protected":1}})" << "pemilik" << "1";
        QTest::newRow("protected '1'") << R"({"role":{"is_protected":"1"}})" << "pemilik" << "1";
        QTest::newRow("protected true") << R"({"role":{"is_protected":true}})" << "pemilik" << "0";
        QTest::newRow("protected 'true'") << R"({"role":{"is_protected":"true"}})" << "pemilik" << "0";
        // An empty branch object still counts as head office. is_hq, unlike is_protected, also
        // takes boolean true.
        QTest::newRow("branch {}") << R"({"branch":{}})" << "pusat" << "1";
        QTest::newRow("is_hq 0") << R"({"branch":{"is_hq":0}})" << "pusat" << "0";
        QTest::newRow("is_hq '1'") << R"({"branch":{"is_hq":"1"}})" << "pusat" << "1";
        QTest::newRow("is_hq true") << R"({"branch":{"is_hq":true}})" << "pusat" << "1";
        QTest::newRow("is_hq false") << R"({"branch":{"is_hq":false}})" << "pusat" << "0";
        QTest::newRow("cash null") << R"({"cash_session":null})" << "kas" << "0";
        // An empty role name stays empty. "Staf" is used only when the role section is absent.
        QTest::newRow("role empty name") << R"({"role":{"name":""}})" << "peran" << "";
        QTest::newRow("role absent") << R"({})" << "peran" << "Staf";
        QTest::newRow("id 12") << R"({"employee":{"id":12}})" << "id" << "12";
        QTest::newRow("id '12'") << R"({"employee":{"id":"12"}})" << "id" << "12";
        // Only whole numbers or digit-only text give an id, so "12a" and 12.5 both leave it unset.
        QTest::newRow("id '12a'") << R"({"employee":{"id":"12a"}})" << "id" << "-";
        QTest::newRow("id 12.5") << R"({"employee":{"id":12.5}})" << "id" << "-";
        QTest::newRow("one word") << R"({"employee":{"name":"Budi"}})" << "singkat" << "Budi";
        QTest::newRow("three words") << R"({"employee":{"name":"Budi Santoso Wijaya"}})" << "singkat" << "Budi S.";
        // The name shown: the name, else the login name, else the role; the
        // owner account (no employee record) "Pemilik" whatever its role.
        QTest::newRow("shown: name") << R"({"employee":{"name":" Dewi Lestari ","username":"dewi"}})"
                                     << "tampil"
                                     << "Dewi Lestari";
        // There is no name here, so the login name is shown. The id makes the user a non-owner, so
        // the role is not used.
        QTest::newRow("shown: login name")
            << R"({"employee":{"id":5,"username":"dewi"},"role":{"name":"Mekanik"}})"
            << "tampil"
            << "dewi";
        QTest::newRow("shown: role") << R"({"employee":{"id":5},"role":{"name":"Mekanik"}})"
                                     << "tampil"
                                     << "Mekanik";
        QTest::newRow("shown: owner") << R"({"role":{"name":"Pemilik","is_protected":1}})"
                                      << "tampil"
                                      << "Pemilik";
        // The user has no employee section, so "Pemilik" is shown even though the role is named
        // "Owner".
        QTest::newRow("shown: owner, other role") << R"({"role":{"name":"Owner"}})"
                                                  << "tampil"
                                                  << "Pemilik";
        QTest::newRow("shown short: name")
            << R"({"employee":{"name":"Budi Santoso Wijaya","username":"budi"}})"
            << "tampilSingkat"
            << "Budi S.";
        // A login name is shown whole; it is not shortened the way a personal name is.
        QTest::newRow("shown short: login name") << R"({"employee":{"id":5,"username":"budi santoso"}})"
                                                 << "tampilSingkat"
                                                 << "budi santoso";
        QTest::newRow("shown short: owner") << R"({"role":{"name":"Pemilik","is_protected":1}})"
                                            << "tampilSingkat"
                                            << "Pemilik";
        // An end time given without seconds passes through unchanged.
        QTest::newRow("seconds cut") << R"({"shift":{"name":"Siang","start_time":"13:00:00","end_time":"21:00"}})" << "jam" << "13:00–21:00";
        // An hour with one digit is not zero-padded.
        QTest::newRow("short time kept") << R"({"shift":{"start_time":"8:00","end_time":"16:00"}})" << "jam" << "8:00–16:00";
        // The next three rows show that wajibBukaShift needs both a role containing "kasir" (in
        // any case) and the "tutup-shift.create" key.
        QTest::newRow("kasir without key") << R"({"role":{"name":"Kasir"},"permissions":["kasir.read"]})" << "wajib" << "0";
        QTest::newRow("kasir with key") << R"({"role":{"name":"Staf KASIR"},"permissions":["tutup-shift.create"]})" << "wajib" << "1";
        QTest::newRow("other role with key") << R"({"role":{"name":"Mekanik"},"permissions":["tutup-shift.create"]})" << "wajib" << "0";
    }
    void bidang()
    {
        QFETCH(QString, json);
        QFETCH(QString, bidang);
        QFETCH(QString, harapan);
        const auto u = PenggunaContoh::dariProfil(Json::parse(json.toStdString()));
        // Booleans are mapped to "1" or "0" so that every field can be compared as text.
        auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
        QString nyata;
        // A field name not matched here leaves nyata empty, so such a row could pass only with an
        // empty expectation.
        if (bidang == u"pemilik")
            nyata = b(u.pemilik);
        else if (bidang == u"pusat")
            nyata = b(u.cabangPusat);
        else if (bidang == u"kas")
            nyata = b(u.punyaSesiKas);
        else if (bidang == u"peran")
            nyata = u.peran;
        else if (bidang == u"id")
            nyata = u.idKaryawan ? QString::number(*u.idKaryawan) : QStringLiteral("-");
        else if (bidang == u"singkat")
            nyata = u.singkat();
        else if (bidang == u"tampil")
            nyata = u.namaTampil();
        else if (bidang == u"tampilSingkat")
            nyata = u.namaTampilSingkat();
        else if (bidang == u"jam")
            nyata = u.shift ? u.shift->jam() : QStringLiteral("-");
        else if (bidang == u"wajib")
            nyata = b(u.wajibBukaShift);
        QCOMPARE(nyata, harapan);
    }

    // Only a profile without an employee record is the owner. An employee
    // record whose id is unreadable keeps the rights it lists, no more.
    void idKaryawanTakTerbacaBukanPemilik()
    {
        // The id "12a" cannot be read, but an employee section exists, so this is not the owner.
        // Only wo.read grants anything. switch-cabang.read is listed, yet switching is refused
        // here, unlike in the gantiCabang test, where the id is readable.
        const auto u = PenggunaContoh::dariProfil(profil(R"({"employee":{"id":"12a","name":"Andi"},"permissions":["wo.read","switch-cabang.read"]})"));
        QVERIFY(!u.idKaryawan);
        QVERIFY(!u.akunPemilik());
        QVERIFY(akses::aksesDiizinkan(u, {QStringLiteral("wo.read")}));
        QVERIFY(!akses::aksesDiizinkan(u, {QStringLiteral("kasir.read")}));
        QVERIFY(!akses::adaLaporan(u));
        QVERIFY(!u.bisaGantiCabang());
        QVERIFY(!Menu(Menu::kasir).bisa(u));

        // An empty employee object is enough to make the user a non-owner.
        const auto kosong = PenggunaContoh::dariProfil(profil(R"({"employee":{}})"));
        QVERIFY(!kosong.akunPemilik());
        // pengaturan is the only menu that needs no key, as the "none" menu row also shows.
        QCOMPARE(Menu::untuk(kosong), QList<Menu>{Menu::pengaturan});
    }

    void pemilikLolosSemua()
    {
        // is_protected and the missing employee section make this the owner.
        const auto u = PenggunaContoh::dariProfil(profil(R"({"role":{"name":"Owner","is_protected":1},"permissions":["switch-cabang.read"]})"));
        QVERIFY(u.akunPemilik());
        // The owner passes any key, even one no menu or report uses.
        QVERIFY(akses::aksesDiizinkan(u, {QStringLiteral("apa.saja")}));
        QVERIFY(akses::adaLaporan(u));
        QCOMPARE(Menu::untuk(u), Menu::semua());
        // Holding switch-cabang.read still does not let the owner switch branch.
        QVERIFY(!u.bisaGantiCabang());
    }

    // Each row is valid JSON but gives a section the wrong type. Note that a number as the name
    // fails, while a number inside permissions is accepted.
    void bentukSalahGagal_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("not an object") << R"([])";
        QTest::newRow("employee text") << R"({"employee":"Budi"})";
        QTest::newRow("role list") << R"({"role":[]})";
        QTest::newRow("permissions object") << R"({"permissions":{}})";
        QTest::newRow("name number") << R"({"employee":{"name":5}})";
        QTest::newRow("shift text") << R"({"shift":"pagi"})";
    }
    void bentukSalahGagal()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, PenggunaContoh::dariProfil(Json::parse(json.toStdString())));
    }

    // denganCabang returns a new user with only the branch name and head-office flag replaced. u
    // keeps its own values, and permissions and id carry over.
    void gantiCabang()
    {
        QVERIFY(karyawan({QStringLiteral("switch-cabang.read")}).bisaGantiCabang());
        QVERIFY(!karyawan({QStringLiteral("stok.read")}).bisaGantiCabang());
        const auto u = karyawan({QStringLiteral("stok.read")});
        const auto c = u.denganCabang(QStringLiteral("Pusat Depok"), true);
        QCOMPARE(c.namaCabang, QStringLiteral("Pusat Depok"));
        QVERIFY(c.cabangPusat);
        QCOMPARE(c.izin, u.izin);
        QCOMPARE(c.idKaryawan, u.idKaryawan);
    }

    // "sum" is gated by lap-ringkasan.read and "cash" by lap-kas.read. A report name with no
    // mapped key, such as "stok", is allowed with no permissions at all.
    void laporan_data()
    {
        QTest::addColumn<QStringList>("izin");
        QTest::addColumn<QString>("laporan");
        QTest::addColumn<bool>("boleh");
        QTest::newRow("sum held") << QStringList{"lap-ringkasan.read"} << "sum" << true;
        QTest::newRow("sum missing") << QStringList{"lap-kas.read"} << "sum" << false;
        QTest::newRow("cash held") << QStringList{"lap-kas.read"} << "cash" << true;
        QTest::newRow("pl missing") << QStringList{} << "pl" << false;
        QTest::newRow("unknown key") << QStringList{} << "stok" << true;
    }
    void laporan()
    {
        QFETCH(QStringList, izin);
        QFETCH(QString, laporan);
        QFETCH(bool, boleh);
        QCOMPARE(akses::bisaLaporan(karyawan(izin), laporan), boleh);
    }

    // Menus come in a fixed order, with pengaturan last. kasir.read adds uangMuka beyond what
    // kasir.create gives. wo.read opens three menus. pembayaran.update gives kasBank, and
    // stok-opname.read gives opname, which is listed first.
    void menu_data()
    {
        QTest::addColumn<QStringList>("izin");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("none") << QStringList{} << QStringList{"pengaturan"};
        QTest::newRow("cashier create only") << QStringList{"kasir.create", "tutup-shift.create"}
                                             << QStringList{"kasir", "pengaturan"};
        QTest::newRow("cashier read") << QStringList{"kasir.read"} << QStringList{"kasir", "uangMuka", "pengaturan"};
        QTest::newRow("mechanic") << QStringList{"wo.read"} << QStringList{"workOrder", "riwayatServis", "uangMuka", "pengaturan"};
        QTest::newRow("direct purchase") << QStringList{"pembelian-langsung.read"} << QStringList{"pembelian", "pengaturan"};
        QTest::newRow("one report") << QStringList{"lap-mekanik.read"} << QStringList{"laporan", "pengaturan"};
        QTest::newRow("cash & bank") << QStringList{"pembayaran.update", "stok-opname.read"}
                                     << QStringList{"opname", "kasBank", "pengaturan"};
    }
    void menu()
    {
        QFETCH(QStringList, izin);
        QFETCH(QStringList, menu);
        QStringList nyata;
        // Names are collected in the order Menu::untuk returns them, so a change in that order
        // fails these rows.
        for (const Menu m : Menu::untuk(karyawan(izin)))
            nyata << m.nama();
        QCOMPARE(nyata, menu);
    }

    void labelMenu()
    {
        // Sixteen menus exist, and the owner test expects all of them from Menu::untuk.
        QCOMPARE(Menu::semua().size(), 16);
        QCOMPARE(Menu(Menu::kasBank).label(), QStringLiteral("Kas & Bank"));
        QCOMPARE(Menu(Menu::riwayat).label(), QStringLiteral("Riwayat Transaksi"));
    }
};

QTEST_GUILESS_MAIN(TstPengguna)
#include "tst_pengguna.moc"
