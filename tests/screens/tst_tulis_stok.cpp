// Every write of parts, services, packages and their branch prices, stock
// adjustments, transfers, opname with its answer lost: see uji_tulis.h. A
// refused connection (nothing sent) stays a plain failure whose retry sends
// at once. Every number field of the area refuses a digit past its largest
// value, and what it saves stays within it.
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/ringkas.h"
#include "widgets/stepper.h"

#include "tulis_stok.h"
#include "tulis_stok_kembali.h"
#include "tulis_stok_pintu.h"

#include <QLineEdit>

// Named: the write tables of the areas share one translation unit.
namespace batas_stok {

using uji::tulis::Fixture;

// One number field: how its form opens, the largest value it takes, and
// optionally the save with the request member that carries the value.
struct BatasIsian {
    std::function<void(Fixture&)> buka;
    QString isian;
    qint64 maks;
    std::function<void(Fixture&)> simpan{};
    QByteArray method{};
    QByteArray path{};
    // The value the request body carries (a member, or the largest count).
    std::function<qint64(const Json&)> nilai{};
};

std::function<qint64(const Json&)> anggota(const char* kunci)
{
    return [kunci](const Json& b) { return b.at(kunci).get<qint64>(); };
}

// The largest count of an opname save.
qint64 hitunganTerbesar(const Json& b)
{
    qint64 n = 0;
    for (const Json& x : b.at("items"))
        if (x.at("physical_qty").is_number())
            n = std::max(n, x.at("physical_qty").get<qint64>());
    return n;
}

void tekanSimpan(Fixture& f)
{
    f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
}

void bukaPaketBaru(Fixture& f)
{
    uji::tulis::katalog::bukaPaket(f, 202);
    f.klik(QStringLiteral("paket-ubah"));
    QTRY_VERIFY(f.w(QStringLiteral("dialogPaket")));
}

void bukaCabangPart(Fixture& f)
{
    uji::tulis::katalog::bukaPart(f);
    f.klik(QStringLiteral("tombolAturCabang"));
    QTRY_VERIFY(f.w(QStringLiteral("isianCabang:min_stock")));
}

void bukaTransfer(Fixture& f)
{
    uji::tulis::gudang::kirimTransfer(f).buka();
}

// The opname draft with its first count cell open for typing.
void bukaHitungOpname(Fixture& f)
{
    uji::tulis::gudang::bukaDrafOpname(f);
    uji::tulis::gudang::bukaHitungan(f);
}

QList<std::pair<const char*, BatasIsian>> batasIsian()
{
    using namespace uji::tulis;
    const qint64 uang = BatasAngka::maksUang;
    const qint64 jumlah = BatasAngka::maksJumlah;
    const auto part = [](Fixture& f) { katalog::bukaPart(f); };
    const auto partBaru = [](Fixture& f) {
        katalog::bukaPart(f);
        f.tekan(Qt::Key_F4);
        QTRY_VERIFY(katalog::s(f)->baru());
    };
    const auto jasa = [](Fixture& f) { katalog::bukaJasa(f, 105); };
    return {
        {"harga jual part",
         {part, "isianHargaJual", uang, &tekanSimpan, "PUT", "/master/parts/9001", anggota("sell_price")}},
        {"harga modal part", {part, "isianHargaModal", uang}},
        {"stok minimum part",
         {part, "isianStokMin", jumlah, &tekanSimpan, "PUT", "/master/parts/9001", anggota("min_stock")}},
        {"stok awal part baru", {partBaru, "isianStokAwal", jumlah}},
        {"jumlah penyesuaian", {part, "isianQtyAdj", jumlah}},
        {"tarif mobil jasa",
         {jasa, "isianTarifMobil", uang, &tekanSimpan, "PUT", "/master/services/105", anggota("price_car")}},
        {"tarif motor jasa", {jasa, "isianTarifMotor", uang}},
        {"komisi persen jasa",
         {jasa, "isianKomisi", 100, &tekanSimpan, "PUT", "/master/services/105",
          anggota("commission_value")}},
        {"komisi rupiah jasa",
         {[](Fixture& f) { katalog::bukaJasa(f, 104); }, "isianKomisi", uang, &tekanSimpan, "PUT",
          "/master/services/104", anggota("commission_value")}},
        {"tarif mobil paket",
         {&bukaPaketBaru, "paket-mobil", uang, [](Fixture& f) { f.klik(QStringLiteral("paket-simpan")); },
          "PUT", "/manage/service-packages/202", anggota("price_car")}},
        {"tarif motor paket", {&bukaPaketBaru, "paket-motor", uang}},
        {"harga di paket", {&bukaPaketBaru, "paket-ov-mobil-j105", uang}},
        {"harga jual cabang", {&bukaCabangPart, "isianCabang:sell_price", uang}},
        {"harga modal cabang", {&bukaCabangPart, "isianCabang:cost_price", uang}},
        {"stok minimum cabang",
         {&bukaCabangPart, "isianCabang:min_stock", jumlah,
          [](Fixture& f) { f.klik(QStringLiteral("tombolSimpanHargaCabang")); }, "PUT",
          "/master/parts/9001/branch-overrides", anggota("min_stock")}},
        {"tarif mobil cabang jasa",
         {[](Fixture& f) {
              katalog::bukaJasa(f, 105);
              f.klik(QStringLiteral("tombolAturCabang"));
              QTRY_VERIFY(f.w(QStringLiteral("isianCabang:price_car")));
          },
          "isianCabang:price_car", uang}},
        {"tarif cabang paket",
         {[](Fixture& f) {
              katalog::bukaPaket(f, 202);
              f.klik(QStringLiteral("paket-tarif-cabang"));
              QTRY_VERIFY(f.w(QStringLiteral("tarif-paket-mobil")));
          },
          "tarif-paket-mobil", uang}},
        {"jumlah transfer", {&bukaTransfer, "qtyKirim", jumlah}},
        {"hitungan opname",
         {&bukaHitungOpname, "isianHitung", jumlah, &tekanSimpan, "PUT", "/stock-opnames/3",
          &hitunganTerbesar}},
    };
}

// The moved-in rows whose refused connection is checked too.
const QStringList tolakan{QStringLiteral("penyesuaian stok"), QStringLiteral("part baru"),
                          QStringLiteral("kirim transfer"), QStringLiteral("draf opname baru")};

// Rows of each way the reload shows a lost write stored: a change shown
// applied, a record found (also past the first page), a record gone.
const QStringList diketahui{QStringLiteral("penyesuaian stok"),
                            QStringLiteral("part baru di halaman berikut"), QStringLiteral("hapus paket"),
                            QStringLiteral("draf opname baru"), QStringLiteral("terima transfer")};

// A save of a dialog or panel asked about again.
struct TanyaUlang {
    // The write's row.
    QString baris;
    // The button the press uses, and what it shows while its request is on
    // its way.
    QString tombol;
    QString mengirim;
    // The dialog's own line (empty: the row's).
    QString garis{};
    // Before the press: the reload after the drop fails, so its outcome
    // stays unknown and the dialog stays; none: it is known stored.
    std::function<void(Fixture&)> takJelas{};
    // After the drop, the way to the same save again within the visit (the
    // form closed as after a save); none: the same press.
    std::function<void(Fixture&)> kembali{};
};

// The dialog's reload of what it shows fails once.
std::function<void(Fixture&)> muatGagal(const QByteArray& path)
{
    return [path](Fixture& f) {
        f.server->skrip("GET", path,
                        fake::Balasan::galat(503, QStringLiteral("sibuk"), QStringLiteral("Server sibuk.")));
    };
}

QList<std::pair<const char*, TanyaUlang>> tanyaUlang()
{
    const QString menyimpan = QStringLiteral("Menyimpan…");
    return {
        {"harga cabang part",
         {.baris = QStringLiteral("harga cabang part"),
          .tombol = QStringLiteral("tombolSimpanHargaCabang"),
          .mengirim = menyimpan,
          .garis = QStringLiteral("galatHargaCabang"),
          .takJelas = muatGagal("/master/parts/9001/branch-overrides")}},
        {"tarif cabang paket",
         {.baris = QStringLiteral("tarif cabang paket"),
          .tombol = QStringLiteral("tarif-paket-simpan"),
          .mengirim = menyimpan,
          .garis = QStringLiteral("tarif-paket-galat"),
          .takJelas = muatGagal("/manage/service-packages/202/branch-prices")}},
        // F4 afresh, the same name: the new editor's save asks.
        {"paket baru",
         {.baris = QStringLiteral("paket baru"),
          .tombol = QStringLiteral("paket-simpan"),
          .mengirim = menyimpan,
          .kembali = [](Fixture& f) { uji::tulis::katalog::isiPaketBaru(f, QStringLiteral("Paket Uji")); }}},
        {"part baru",
         {.baris = QStringLiteral("part baru"),
          .tombol = QStringLiteral("tombolSimpanStok"),
          .mengirim = menyimpan,
          .kembali =
              [](Fixture& f) {
                  f.tekan(Qt::Key_F4);
                  QTRY_VERIFY(uji::tulis::katalog::s(f)->baru());
                  f.ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Busi Uji Baru"));
                  f.ketik(QStringLiteral("isianHargaJual"), QStringLiteral("25000"));
              }}},
        // The same quantity typed again into the emptied box.
        {"penyesuaian stok",
         {.baris = QStringLiteral("penyesuaian stok"),
          .tombol = QStringLiteral("tombolTerapkan"),
          .mengirim = QStringLiteral("…"),
          .kembali = [](Fixture& f) { f.ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("5")); }}},
    };
}

// Where the user went on to while a lost part save's reload runs.
enum class Lain { tabJasa, partLain, formBaru };

} // namespace batas_stok

class TstTulisStok : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisStok();

    int cariBaris(const QString& nama) const
    {
        for (int i = 0; i < baris.size(); ++i)
            if (QLatin1String(baris[i].nama) == nama)
                return i;
        return -1;
    }

    // Types into a field (its text replaced) and gives what it shows.
    QString ketikAngka(const QString& nama, const QString& teks)
    {
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()); e && e->objectName() == nama) {
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, teks);
            return e->text();
        }
        ketik(nama, teks);
        auto* x = qobject_cast<KotakIsian*>(w(nama));
        return x ? x->teks() : QString();
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init() { mulaiUji(); }
    void cleanup() { akhiriUji(); }

    void jawabanHilang_data() { uji::tulis::tambahBaris(baris); }
    void jawabanHilang()
    {
        QFETCH(int, i);
        hilang(baris[i].buat(*this));
    }

    // Nothing sent: the page's plain failure, and the retry once the
    // service is back sends without a question.
    void tersambungTidak_data()
    {
        QTest::addColumn<int>("i");
        for (const QString& n : batas_stok::tolakan)
            QTest::newRow(qPrintable(n)) << cariBaris(n);
    }
    void tersambungTidak()
    {
        QFETCH(int, i);
        QVERIFY(i >= 0);
        ditolak(baris[i].buat(*this), QStringLiteral("Tidak ada koneksi ke server. Coba lagi sebentar."));
    }

    // A lost write the reload showed stored: nothing of it is kept, only
    // this visit's guard; the user menu's logout goes at once, with no
    // question, and ends that guard.
    void keluarSesudahDiketahui_data()
    {
        QTest::addColumn<int>("i");
        for (const QString& n : batas_stok::diketahui)
            QTest::newRow(qPrintable(n)) << cariBaris(n);
    }
    void keluarSesudahDiketahui()
    {
        QFETCH(int, i);
        QVERIFY(i >= 0);
        uji::tulis::Jalur j = baris[i].buat(*this);
        siapkan(j);
        if (QTest::currentTestFailed())
            return;
        putusSekali(j);
        j.kirim();
        QTRY_VERIFY(j.tampilTersimpan());
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();
        QVERIFY(IngatanTakPasti::aplikasi().semua().isEmpty());
        QCOMPARE(IngatanTakPasti::aplikasi().diketahui().size(), 1);
        menuPengguna(QStringLiteral("Keluar / ganti pengguna"));
        QTRY_VERIFY(!layanan::penggunaAktif().nilai());
        QVERIFY(!pertanyaan());
        QCOMPARE(hitung("POST", "/auth/logout"), 1);
        QVERIFY(IngatanTakPasti::aplikasi().diketahui().isEmpty());
    }

    // The largest value, then one digit more: the field refuses the digit
    // and keeps the largest value; a save sends that value.
    void batasAngka_data()
    {
        QTest::addColumn<int>("i");
        const auto b = batas_stok::batasIsian();
        for (int i = 0; i < b.size(); ++i)
            QTest::newRow(b[i].first) << i;
    }
    void batasAngka()
    {
        QFETCH(int, i);
        const batas_stok::BatasIsian b = batas_stok::batasIsian()[i].second;
        b.buka(*this);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(uji::tungguMenganggur());
        const QString maks = QString::number(b.maks);
        QCOMPARE(format::hanyaDigit(ketikAngka(b.isian, maks)), maks);
        QCOMPARE(format::hanyaDigit(ketikAngka(b.isian, maks + QLatin1Char('9'))), maks);
        if (!b.simpan)
            return;
        server->bersihkanLog();
        b.simpan(*this);
        QTRY_COMPARE(hitung(b.method, b.path), 1);
        for (const fake::Permintaan& p : server->log())
            if (p.method == b.method && p.jalur == b.path)
                QCOMPARE(b.nilai(p.json()), b.maks);
    }

    // After a lost adjustment, another write on that part (its switch)
    // asks first, naming the adjustment and the part's stock as the reload
    // after the drop showed it; declining sends nothing.
    void tulisanLainBertanya()
    {
        const uji::tulis::Jalur j = uji::tulis::gudang::penyesuaianStok(*this);
        j.buka();
        QVERIFY(uji::tungguMenganggur());
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:/stock/adjust", putus);
        j.kirim();
        QTRY_VERIFY(j.tampilTersimpan());
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        uji::tulis::katalog::klikStatus(*this);
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QCOMPARE(uji::tulis::tanpaJam(tanya->teks()),
                 QStringLiteral("Penyesuaian stok UJI-01 (Masuk 5) mungkin sudah tersimpan saat koneksi "
                                "terputus tadi. Saat dimuat ulang pukul {jam}, stoknya sekarang 15. Kirim "
                                "Penonaktifan Busi Uji hanya bila data yang tampil memang memerlukannya."));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", "/master/parts/9001/status"), 0);
    }

    // After a lost adjustment or switch on a part, another part picked by a
    // click or an arrow key takes the same write at once; one the page
    // selected by itself (a tab change) asks first, naming the lost part by
    // its code and by its stored state.
    void partLain_data()
    {
        using uji::tulis::pintu::Pintu;
        QTest::addColumn<bool>("stok");
        QTest::addColumn<int>("pintu");
        for (const bool stok : {true, false}) {
            const QByteArray apa = stok ? "penyesuaian" : "status";
            QTest::newRow((apa + " lalu klik").constData()) << stok << int(Pintu::klik);
            QTest::newRow((apa + " lalu panah").constData()) << stok << int(Pintu::panah);
            QTest::newRow((apa + " lalu ganti tab").constData()) << stok << int(Pintu::program);
        }
    }
    void partLain()
    {
        QFETCH(bool, stok);
        QFETCH(int, pintu);
        uji::tulis::pintu::tulisLain(*this, {.stok = stok}, uji::tulis::pintu::Pintu(pintu));
    }

    // A lost new record met again another way: the same form or editor
    // corrected (it asks), one opened afresh for another record (it sends).
    void kembaliLain_data()
    {
        QTest::addColumn<int>("i");
        const auto k = uji::tulis::kembali::semua();
        for (int i = 0; i < k.size(); ++i)
            QTest::newRow(k[i].first) << i;
    }
    void kembaliLain()
    {
        QFETCH(int, i);
        uji::tulis::kembali::periksa(*this, uji::tulis::kembali::semua()[i].second);
    }

    // A write on the part the reload found for a lost new one asks
    // nothing and settles it.
    void temuanDitulis() { uji::tulis::kembali::temuanDitulis(*this); }

    // A lost adjustment belongs to its branch: not asked at another.
    void cabangLain() { uji::tulis::kembali::cabangLain(*this); }

    // After a lost save of an opname draft, another draft opened by a click
    // saves at once.
    void opnameLain() { uji::tulis::pintu::opnameLain(*this); }

    // While the question before a resend is open nothing is on its way: the
    // dialog's or panel's button shows no "Menyimpan…" (or the adjustment's
    // "…"); declined, its line still says the save may be stored, and
    // nothing more is sent.
    void tanyaUlangDialog_data()
    {
        QTest::addColumn<int>("r");
        const auto t = batas_stok::tanyaUlang();
        for (int r = 0; r < t.size(); ++r)
            QTest::newRow(t[r].first) << r;
    }
    void tanyaUlangDialog()
    {
        QFETCH(int, r);
        const batas_stok::TanyaUlang u = batas_stok::tanyaUlang()[r].second;
        const int i = cariBaris(u.baris);
        QVERIFY(i >= 0);
        uji::tulis::Jalur j = baris[i].buat(*this);
        siapkan(j);
        if (QTest::currentTestFailed())
            return;
        const auto garisKini = [this, &j, &u] {
            return u.garis.isEmpty() ? j.pesan() : uji::tulis::katalog::teks(*this, u.garis);
        };
        putusSekali(j);
        if (u.takJelas)
            u.takJelas(*this);
        j.kirim();
        QTRY_VERIFY2(garisKini().startsWith(j.kiriman + QLatin1Char(' ') + uji::tulis::mungkin),
                     qPrintable(garisKini()));
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();
        if (u.kembali)
            u.kembali(*this);
        QVERIFY(uji::tungguMenganggur());
        const QString garis = garisKini();
        j.kirim();
        QTRY_VERIFY(pertanyaan());
        QVERIFY(uji::tungguMenganggur());
        // Read while it is open, checked once it is declined (nothing left
        // waiting on it when a check fails).
        const QString tanya = pertanyaan()->teks();
        const QString label = uji::tulis::katalog::label(*this, u.tombol);
        const QString garisSaatTanya = garisKini();
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
        QVERIFY2(tanya.startsWith(j.kiriman), qPrintable(tanya));
        QVERIFY(!label.isEmpty());
        QVERIFY2(label != u.mengirim, qPrintable(label));
        QCOMPARE(garisSaatTanya, garis);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(garisKini(), garis);
        QCOMPARE(hitung(j.method, j.path), 1);
    }

    // A part's save whose answer was lost touches, once the page has
    // reloaded, only the form that sent it: one the user went on to
    // meanwhile stays (the services' tab and a new service, another part
    // clicked, a new part's form opened afresh), and its own save goes.
    void formLainSaatMuatUlang_data()
    {
        QTest::addColumn<int>("lain");
        QTest::newRow("ubah part, lalu tab jasa dan jasa baru") << int(batas_stok::Lain::tabJasa);
        QTest::newRow("ubah part, lalu part lain diklik") << int(batas_stok::Lain::partLain);
        QTest::newRow("part baru, lalu formulir baru") << int(batas_stok::Lain::formBaru);
    }
    void formLainSaatMuatUlang()
    {
        QFETCH(int, lain);
        const auto l = batas_stok::Lain(lain);
        uji::tulis::pintu::bukaDuaPart(*this);
        if (QTest::currentTestFailed())
            return;
        StokPageState* s = uji::tulis::katalog::s(*this);
        QTRY_COMPARE(hitung("GET", "/master/parts/9001/branch-overrides"), 1);
        QVERIFY(uji::tungguMenganggur());
        const bool baru = l == batas_stok::Lain::formBaru;
        if (baru) {
            tekan(Qt::Key_F4);
            QTRY_VERIFY(s->baru());
            ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Busi Uji Baru"));
            ketik(QStringLiteral("isianHargaJual"), QStringLiteral("25000"));
        } else {
            ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Busi Uji Dua"));
        }
        QTRY_VERIFY(s->kotor());
        const QByteArray method = baru ? "POST" : "PUT";
        const QByteArray path = baru ? "/master/parts" : "/master/parts/9001";
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan(method + ':' + path, putus);
        // The page's reloads after the drop take a while.
        server->gangguan("GET:/stock", fake::Gangguan::tunda(1500));
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_VERIFY_WITH_TIMEOUT(uji::tulis::katalog::kilasan(*this).contains(uji::tulis::mungkin), 10000);
        QVERIFY(s->sibuk());
        switch (l) {
        case batas_stok::Lain::tabJasa:
            tekan(Qt::Key_F6);
            QTRY_VERIFY(s->mode() == StokPageState::modeJasa);
            tekan(Qt::Key_F4);
            QTRY_VERIFY(s->baru() && s->formJasa() && !s->formJasa()->id);
            break;
        case batas_stok::Lain::partLain:
            uji::tulis::pintu::klikBaris(
                uji::tulis::pintu::halamanStok(*this)->daftar(StokPageState::modePart)->tampilan(),
                s->daftarPart()->barisDari(9002));
            QTRY_VERIFY(s->formPart() && s->formPart()->id == 9002);
            break;
        case batas_stok::Lain::formBaru:
            tekan(Qt::Key_F4);
            QTRY_VERIFY(s->baru() && s->formPart() && s->formPart()->nama.isEmpty());
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!s->sibuk(), 10000);
        server->bersihkanGangguan();
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung(method, path), 1);
        switch (l) {
        case batas_stok::Lain::partLain:
            QVERIFY(s->formPart() && s->formPart()->id == 9002);
            QCOMPARE(s->daftarPart()->idTerpilih(), std::optional<qint64>(9002));
            QTRY_VERIFY(s->detail() && s->detail()->part.id == 9002);
            return;
        case batas_stok::Lain::tabJasa:
            QVERIFY(s->mode() == StokPageState::modeJasa && s->baru() && s->formJasa() && !s->formJasa()->id);
            ketik(QStringLiteral("isianNamaJasa"), QStringLiteral("Cuci Karburator"));
            ketik(QStringLiteral("isianTarifMobil"), QStringLiteral("80000"));
            ketik(QStringLiteral("isianTarifMotor"), QStringLiteral("40000"));
            tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
            QTRY_COMPARE(hitung("POST", "/master/services"), 1);
            QTRY_VERIFY(!s->sibuk() && !s->baru() && s->formJasa() &&
                        s->formJasa()->nama == QLatin1String("Cuci Karburator"));
            return;
        case batas_stok::Lain::formBaru:
            QVERIFY(s->baru() && s->formPart() && s->formPart()->nama.isEmpty());
            ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Kampas Uji"));
            ketik(QStringLiteral("isianHargaJual"), QStringLiteral("30000"));
            tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
            QTRY_COMPARE(hitung("POST", "/master/parts"), 2);
            QTRY_VERIFY(!s->sibuk() && !s->baru() && s->formPart() &&
                        s->formPart()->nama == QLatin1String("Kampas Uji"));
            return;
        }
    }

    // The same on the warehouse pages: a new transfer's form opened afresh
    // while the lost one's reload runs stays open (not closed onto the
    // transfer found) and sends; a stock take's editor that took another part
    // meanwhile goes on with the session found, that part still unsaved.
    void gudangBerubahSaatMuatUlang_data()
    {
        QTest::addColumn<bool>("transfer");
        QTest::newRow("transfer, lalu formulir baru") << true;
        QTest::newRow("draf opname baru, lalu sparepart lagi") << false;
    }
    void gudangBerubahSaatMuatUlang()
    {
        QFETCH(bool, transfer);
        uji::tulis::Jalur j =
            transfer ? uji::tulis::gudang::kirimTransfer(*this) : uji::tulis::gudang::drafOpname(*this);
        siapkan(j);
        if (QTest::currentTestFailed())
            return;
        putusSekali(j);
        // The page's reloads after the drop take a while.
        server->gangguan(transfer ? "GET:/stock-transfers" : "GET:/stock-opnames",
                         fake::Gangguan::tunda(1500));
        j.kirim();
        QTRY_VERIFY_WITH_TIMEOUT(j.pesan().startsWith(j.kiriman + QLatin1Char(' ') + uji::tulis::mungkin),
                                 10000);
        if (transfer) {
            TransferStokPageState* st = uji::tulis::gudang::st(*this);
            QVERIFY(st->kirimBerjalan());
            uji::tulis::gudang::isiTransfer(*this);
            QTRY_VERIFY_WITH_TIMEOUT(!st->kirimBerjalan(), 10000);
            server->bersihkanGangguan();
            QVERIFY(uji::tungguMenganggur());
            QVERIFY(st->form() && st->form()->total() == 1);
            // Its send: the same branch and part as the transfer found, so
            // it asks first; a yes sends it.
            tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
            QTRY_VERIFY(pertanyaan());
            klik(QStringLiteral("tombol-konfirmasi"));
            QTRY_COMPARE(hitung("POST", j.path), 2);
            QTRY_VERIFY(!st->kirimBerjalan() && !st->form());
            return;
        }
        OpnamePageState* so = uji::tulis::gudang::so(*this);
        QVERIFY(so->sibuk());
        uji::tulis::gudang::tambahSparepart(*this, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!so->sibuk() && so->id(), 10000);
        server->bersihkanGangguan();
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(so->editor() && so->berubah());
        QCOMPARE(so->baris().size(), 2);
        const QByteArray path = "/stock-opnames/" + QByteArray::number(*so->id());
        tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        QTRY_COMPARE(hitung("PUT", path), 1);
        QTRY_VERIFY(!so->sibuk() && !so->berubah());
        QCOMPARE(hitung("POST", j.path), 1);
    }

    // A refusal of what was typed in the per-branch values goes once the
    // value is put right, before any save.
    void tolakanCabangPulih()
    {
        batas_stok::bukaCabangPart(*this);
        if (QTest::currentTestFailed())
            return;
        server->bersihkanLog();
        ketik(QStringLiteral("isianCabang:discount_value"), QStringLiteral("150"));
        klik(QStringLiteral("tombolSimpanHargaCabang"));
        QTRY_COMPARE(uji::tulis::katalog::teks(*this, QStringLiteral("galatHargaCabang")),
                     QStringLiteral("Diskon persen maksimal 100."));
        ketik(QStringLiteral("isianCabang:discount_value"), QStringLiteral("15"));
        QTRY_VERIFY(!w(QStringLiteral("galatHargaCabang")));
        QCOMPARE(hitung("PUT", "/master/parts/9001/branch-overrides"), 0);
    }

    // A transfer sent under a lost answer was stored and took its unit, and
    // nothing tells it was (the look-up of the transfers sent failed before
    // the send): the form still open shows its line's free stock as it is
    // now, in its line of text too, as a refused send does.
    void transferTersediaSesudahHilang()
    {
        uji::tulis::Jalur j = uji::tulis::gudang::kirimTransfer(*this);
        j.buka();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(uji::tungguMenganggur());
        auto* st = uji::tulis::gudang::st(*this);
        const qint64 awal = st->form()->baris.at(0).part.tersedia;
        const qint64 total = st->halaman()->total;
        QVERIFY(awal > 1);
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:/stock-transfers", putus);
        server->skrip("GET", "/stock-transfers",
                      fake::Balasan::galat(503, QStringLiteral("sibuk"), QStringLiteral("Server sibuk.")));
        j.kirim();
        QTRY_VERIFY(j.pesan().startsWith(j.kiriman + QLatin1Char(' ') + uji::tulis::mungkin));
        QTRY_VERIFY(!st->kirimBerjalan() && st->halaman()->total == total + 1);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(IngatanTakPasti::aplikasi().belumJelas().size(), 1);
        QVERIFY(st->form());
        QCOMPARE(st->form()->baris.at(0).part.tersedia, awal - 1);
        QWidget* baris = w(QStringLiteral("barisKirim"));
        QVERIFY(baris);
        bool ada = false;
        for (Teks* t : baris->findChildren<Teks*>())
            ada = ada || t->teks().startsWith(QStringLiteral("tersedia ") + frt::qtyTeks(double(awal - 1)));
        QVERIFY(ada);
    }

    // The package's in-package prices sum to the tariff it sends: at the
    // largest price on two components the total passes the largest amount,
    // the save is refused with the clear line and nothing is sent; the
    // total shown is no negative figure.
    void totalPaket()
    {
        batas_stok::bukaPaketBaru(*this);
        const QString maks = QString::number(BatasAngka::maksUang);
        ketik(QStringLiteral("paket-ov-mobil-j105"), maks);
        ketik(QStringLiteral("paket-ov-mobil-p3"), maks);
        server->bersihkanLog();
        klik(QStringLiteral("paket-simpan"));
        QTRY_COMPARE(uji::tulis::katalog::teks(*this, QStringLiteral("paket-galat")),
                     QString::fromUtf8(bulat::pesanLewatUang));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("PUT", "/manage/service-packages/202"), 0);
        const QString total = uji::tulis::katalog::teks(*this, QStringLiteral("paket-total"));
        QVERIFY2(total.startsWith(QStringLiteral("Total paket")) && !total.contains(QLatin1Char('-')),
                 qPrintable(total));
    }

    // Twenty digits typed into a component's quantity stop at its largest
    // (999 pieces, 999,9 FRT), never 1, and the save sends that.
    void qtyPaket()
    {
        batas_stok::bukaPaketBaru(*this);
        for (const QString& ref : {QStringLiteral("p3"), QStringLiteral("j105")}) {
            auto* st = qobject_cast<StepperQtyKetik*>(w(QStringLiteral("paket-qty-") + ref));
            QVERIFY(st);
            QTest::mouseClick(st->editor(), Qt::LeftButton);
            QTest::keyClick(st->editor(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(st->editor(), QString(20, u'9'));
            QTest::keyClick(st->editor(), Qt::Key_Return);
        }
        QTRY_COMPARE(qobject_cast<StepperQtyKetik*>(w(QStringLiteral("paket-qty-p3")))->editor()->text(),
                     QStringLiteral("999"));
        QTRY_COMPARE(qobject_cast<StepperQtyKetik*>(w(QStringLiteral("paket-qty-j105")))->editor()->text(),
                     QStringLiteral("999,9"));
        server->bersihkanLog();
        klik(QStringLiteral("paket-simpan"));
        QTRY_COMPARE(hitung("PUT", "/manage/service-packages/202"), 1);
        for (const fake::Permintaan& p : server->log())
            if (p.method == "PUT" && p.jalur == "/manage/service-packages/202")
                for (const Json& i : p.json().at("items")) {
                    if (i.value("service_id", 0) == 105)
                        QCOMPARE(i.at("qty").get<double>(), 999.9);
                    if (i.value("part_id", 0) == 3)
                        QCOMPARE(i.at("qty").get<double>(), 999.0);
                }
    }
};

QTEST_MAIN(TstTulisStok)
#include "tst_tulis_stok.moc"
