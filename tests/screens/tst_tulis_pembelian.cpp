// Every write of purchase orders, goods receipts, direct purchases, expenses, deposits, cash and bank with
// its answer lost: see uji_tulis.h. Then every number field of these pages at its largest value and one digit
// more, typed by keys, and every document total at its largest inputs; and the proof of a direct purchase
// stored under a lost answer.
#include "tulis_pembelian.h"
#include "tulis_pembelian_pintu.h"

#include "utils/bulat.h"

namespace {

using uji::tulis::Fixture;
namespace beli = uji::tulis::beli;

// A number field as a user meets it: the page opened and the field shown.
struct BatasIsian {
    const char* nama;
    std::function<void(Fixture&)> buka;
    QString isian;
    QString maks; // the largest value's digits
    // What the page keeps of the field (the value a save would send).
    std::function<qint64(Fixture&)> nilai;
};

const QString uangMaks = QString::number(bulat::uangMaks);
const QString jumlahMaks = QString::number(bulat::jumlahMaks);

void formPoBaru(Fixture& f)
{
    beli::bukaPo(f);
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(beli::po(f)->form() && f.w(QStringLiteral("tambahBarangPo")));
    f.klik(QStringLiteral("tambahBarangPo"));
    beli::ambilBarangPertama(f);
    QCOMPARE(beli::po(f)->form()->baris.size(), 1);
}
void poSebagian(Fixture& f)
{
    beli::Po p;
    beli::bukaSebagian(f, p);
}
void dialogPo(Fixture& f, const QString& tombol, const QString& dialog)
{
    poSebagian(f);
    if (QTest::currentTestFailed())
        return;
    f.klik(tombol);
    QTRY_VERIFY(f.w(dialog));
}
void formBelanjaBaru(Fixture& f)
{
    beli::bukaBelanja(f);
    if (!QTest::currentTestFailed())
        beli::isiBelanjaBaru(f, QStringLiteral("Toko Onderdil Jaya"), false);
}
const FormBelanja& belanja(Fixture& f)
{
    return *beli::bl(f)->form()->form();
}

const QList<BatasIsian>& batasIsian()
{
    static const QList<BatasIsian> daftar{
        {"harga baris PO", &formPoBaru, QStringLiteral("hargaBarisPo"), uangMaks,
         [](Fixture& f) { return beli::po(f)->form()->baris[0].hargaBeli; }},
        {"jumlah baris PO", &formPoBaru, QStringLiteral("qtyBarisPo"), QString::number(form_po::qtyMaks),
         [](Fixture& f) { return beli::po(f)->form()->baris[0].qty; }},
        {"ongkos kirim PO", &formPoBaru, QStringLiteral("ongkirFormPo"), uangMaks,
         [](Fixture& f) { return beli::po(f)->form()->ongkir; }},
        {"bayar hutang PO", &poSebagian, QStringLiteral("nominalBayarPo"), uangMaks,
         [](Fixture& f) { return format::digit(beli::po(f)->nominal()); }},
        {"terima barang PO",
         [](Fixture& f) {
             poSebagian(f);
             f.klik(QStringLiteral("tombolTerimaBarang"));
             QTRY_VERIFY(f.w(QStringLiteral("blokTerimaPo")));
         },
         QStringLiteral("qtyTerima:2"),
         jumlahMaks,
         {}},
        {"diskon supplier PO",
         [](Fixture& f) { dialogPo(f, QStringLiteral("tombolDiskonPo"), QStringLiteral("isiDiskonPo")); },
         QStringLiteral("jumlahDiskonPo"),
         uangMaks,
         {}},
        {"uang kembali PO",
         [](Fixture& f) {
             dialogPo(f, QStringLiteral("tombolKembalikanPo"), QStringLiteral("isiKembalikanPo"));
         },
         QStringLiteral("jumlahKembaliPo"),
         uangMaks,
         {}},
        {"harga belanja", &formBelanjaBaru, QStringLiteral("hargaBelanja"), uangMaks,
         [](Fixture& f) { return belanja(f).baris[0].harga; }},
        {"jumlah belanja", &formBelanjaBaru, QStringLiteral("qtyBelanja"), jumlahMaks,
         [](Fixture& f) { return belanja(f).baris[0].qty; }},
        {"ongkos kirim belanja", &formBelanjaBaru, QStringLiteral("isianOngkir"), uangMaks,
         [](Fixture& f) { return belanja(f).ongkir; }},
        {"pembulatan belanja", &formBelanjaBaru, QStringLiteral("isianPembulatan"), uangMaks,
         [](Fixture& f) { return belanja(f).pembulatan; }},
        {"jumlah barang non-katalog",
         [](Fixture& f) {
             formBelanjaBaru(f);
             f.klik(QStringLiteral("tambahNonKatalog"));
             QTRY_VERIFY(uji::tampak::cari<QWidget>(QStringLiteral("isian-qty")));
         },
         QStringLiteral("isian-qty"),
         jumlahMaks,
         {}},
        {"harga barang non-katalog",
         [](Fixture& f) {
             formBelanjaBaru(f);
             f.klik(QStringLiteral("tambahNonKatalog"));
             QTRY_VERIFY(uji::tampak::cari<QWidget>(QStringLiteral("isian-harga")));
         },
         QStringLiteral("isian-harga"),
         uangMaks,
         {}},
        {"jumlah pengeluaran",
         [](Fixture& f) {
             beli::bukaPengeluaran(f);
             f.tekan(Qt::Key_F4);
             QTRY_VERIFY(beli::keluar(f)->form() && f.w(QStringLiteral("isian-jumlah")));
         },
         QStringLiteral("isian-jumlah"), uangMaks,
         [](Fixture& f) { return beli::keluar(f)->form()->jumlah; }},
        {"jumlah uang muka",
         [](Fixture& f) {
             f.bukaShell(uji::pemilik(), Menu::uangMuka);
             QTRY_VERIFY(!beli::dp(f)->daftar()->memuat());
             f.tekan(Qt::Key_F4);
             QTRY_VERIFY(beli::dp(f)->form() && f.w(QStringLiteral("isian-jumlah")));
         },
         QStringLiteral("isian-jumlah"), uangMaks, [](Fixture& f) { return beli::dp(f)->form()->jumlah; }},
        {"jumlah transfer kas",
         [](Fixture& f) {
             f.bukaShell(uji::pemilik(), Menu::kasBank);
             QTRY_VERIFY(!beli::kas(f)->mutasi()->memuat());
             f.tekan(Qt::Key_F4);
             QTRY_VERIFY(beli::kas(f)->form() && f.w(QStringLiteral("isianJumlahTransfer")));
         },
         QStringLiteral("isianJumlahTransfer"), uangMaks,
         [](Fixture& f) { return beli::kas(f)->form()->jumlah; }},
        {"biaya admin transfer kas",
         [](Fixture& f) {
             f.bukaShell(uji::pemilik(), Menu::kasBank);
             QTRY_VERIFY(!beli::kas(f)->mutasi()->memuat());
             f.tekan(Qt::Key_F4);
             QTRY_VERIFY(beli::kas(f)->form() && f.w(QStringLiteral("isianBiayaAdmin")));
         },
         QStringLiteral("isianBiayaAdmin"), uangMaks,
         [](Fixture& f) { return beli::kas(f)->form()->biayaAdmin; }},
    };
    return daftar;
}

// A document whose lines reach past the largest amount: opened with a
// line, the line's quantity and price typed, the save pressed.
struct BatasTotal {
    const char* nama;
    std::function<void(Fixture&)> buka;
    QString qty; // typed 2
    QString harga; // typed the largest amount
    std::function<void(Fixture&)> simpan;
    std::function<QString(Fixture&)> galat; // where the form says why
    QByteArray method;
    QByteArray path; // nothing may reach it
    QString total; // the form's total, when it shows one
    // The line it refuses with: what to lower, in the form's own words.
    QString pesan = QString::fromUtf8(bulat::pesanLewatUang);
};
QString teksGalat(Fixture& f, const QString& nama)
{
    return uji::teksTerlihat(f.shell.data(), nama);
}
void formTransfer(Fixture& f)
{
    f.bukaShell(uji::pemilik(), Menu::kasBank);
    QTRY_VERIFY(!beli::kas(f)->mutasi()->memuat());
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(beli::kas(f)->form() && beli::kas(f)->form()->dari && beli::kas(f)->form()->ke);
}

const QList<BatasTotal>& daftarBatasTotal()
{
    static const QList<BatasTotal> daftar{
        {"total PO", &formPoBaru, QStringLiteral("qtyBarisPo"), QStringLiteral("hargaBarisPo"),
         [](Fixture& f) { f.klik(QStringLiteral("tombolSimpanDraftPo")); },
         [](Fixture& f) { return teksGalat(f, QStringLiteral("galatFormPo")); }, "POST", "/purchase-orders",
         QStringLiteral("totalFormPo")},
        {"total belanja", &formBelanjaBaru, QStringLiteral("qtyBelanja"), QStringLiteral("hargaBelanja"),
         [](Fixture& f) { f.tekan(Qt::ControlModifier | Qt::Key_S); },
         [](Fixture& f) { return teksGalat(f, QStringLiteral("galatFormBelanja")); }, "POST",
         "/direct-purchases", QStringLiteral("totalBelanja")},
        // The amount and its fee leave the source account together.
        {"transfer kas dengan biaya admin", &formTransfer, QStringLiteral("isianBiayaAdmin"),
         QStringLiteral("isianJumlahTransfer"), [](Fixture& f) { f.tekan(Qt::ControlModifier | Qt::Key_S); },
         [](Fixture& f) { return beli::kilas(beli::kas(f)->kilasan()); }, "POST", "/account-transfers",
         QString(), QStringLiteral("Total melebihi batas Rp 999.999.999.999. Kurangi jumlah atau biaya admin.")},
    };
    return daftar;
}

} // namespace

class TstTulisPembelian : public QObject, uji::tulis::Fixture {
    Q_OBJECT

    const QList<uji::tulis::BarisTulis> baris = uji::tulis::barisTulisPembelian();
    const QList<beli::pintu::BarisPintu> pintu = beli::pintu::barisPintu();
    // Every question shown during a test, as the user read it.
    QStringList _tanya;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("pesan-konfirmasi"))
            if (auto* p = qobject_cast<Paragraf*>(o))
                _tanya << p->teks();
        return false;
    }

private:
    // The text a named field shows.
    QString teksIsian(const QString& nama)
    {
        QWidget* x = uji::tampak::cari<QWidget>(nama);
        if (!x)
            x = w(nama);
        auto* k = qobject_cast<KotakIsian*>(x);
        auto* e = k ? qobject_cast<QLineEdit*>(k->editor()) : nullptr;
        return e ? e->text() : QStringLiteral("<tiada>");
    }
    void ketikDiMana(const QString& nama, const QString& teks)
    {
        QWidget* x = uji::tampak::cari<QWidget>(nama);
        if (!x)
            x = w(nama);
        beli::ketikDi(x, teks);
    }

    // The question before a write names the lost write and its record as
    // the screen does, never by a key.
    Paragraf* tanyaLalu(const QString& awal)
    {
        Paragraf* tanya = nullptr;
        if (!QTest::qWaitFor([&tanya] { return (tanya = pertanyaan()) != nullptr; }))
            return nullptr;
        const QString teks = tanya->teks();
        if (!teks.startsWith(awal + QLatin1Char(' ') + uji::tulis::mungkin) || !beli::tanpaKunci(teks)) {
            qWarning() << teks;
            return nullptr;
        }
        return tanya;
    }
    void tolakTanya()
    {
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
        QVERIFY(uji::tungguMenganggur());
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }
    void init()
    {
        _tanya.clear();
        qApp->installEventFilter(this);
        mulaiUji();
    }
    void cleanup()
    {
        qApp->removeEventFilter(this);
        akhiriUji();
        // Every question met says each thing once and names no key.
        for (const QString& t : std::as_const(_tanya))
            beli::periksaTanya(t);
    }

    void jawabanHilang_data() { uji::tulis::tambahBaris(baris); }
    void jawabanHilang()
    {
        QFETCH(int, i);
        hilang(baris[i].buat(*this));
    }

    // Drop, come back another way, save: one record or a question.
    void pintuLain_data()
    {
        QTest::addColumn<int>("i");
        for (int i = 0; i < pintu.size(); ++i)
            QTest::newRow(pintu[i].nama) << i;
    }
    void pintuLain()
    {
        QFETCH(int, i);
        pintu[i].uji(*this);
    }

    // A draft or an expense deleted under a lost answer leaves the list: the
    // memory keeps it, for this visit of the page, as the service holds it,
    // gone (read by its id or its day), not as "no longer listed"; no door
    // names it.
    void keadaanSesudahHapus_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("nama");
        for (int i = 0; i < baris.size(); ++i) {
            const QLatin1String n(baris[i].nama);
            if (n == QLatin1String("hapus draft PO"))
                QTest::newRow(baris[i].nama) << i << QStringLiteral("PO-");
            else if (n == QLatin1String("hapus draf belanja"))
                QTest::newRow(baris[i].nama) << i << QStringLiteral("BL-");
            else if (n == QLatin1String("hapus pengeluaran"))
                QTest::newRow(baris[i].nama) << i << QStringLiteral("Pengeluaran #");
        }
    }
    void keadaanSesudahHapus()
    {
        QFETCH(int, i);
        QFETCH(QString, nama);
        hilang(baris[i].buat(*this));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(IngatanTakPasti::aplikasi().semua().isEmpty());
        const QList<IngatanTakPasti::Catatan>& diketahui = IngatanTakPasti::aplikasi().diketahui();
        QCOMPARE(diketahui.size(), 1);
        const QString keadaan = diketahui.first().keadaan;
        QVERIFY2(keadaan.startsWith(nama) && keadaan.endsWith(QStringLiteral(" sudah terhapus.")),
                 qPrintable(keadaan));
    }

    // The order's correction dialogs: after the declined retry the dialog
    // stays open with its input and no error of its own; "Batal" closes it.
    void dialogSesudahTolak_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("galat");
        QTest::addColumn<QString>("batal");
        for (int i = 0; i < baris.size(); ++i) {
            const QByteArray pola = baris[i].pola;
            if (pola.endsWith("/supplier-discount"))
                QTest::newRow(baris[i].nama)
                    << i << QStringLiteral("isiDiskonPo") << QStringLiteral("galatDiskonPo")
                    << QStringLiteral("tombolBatalDiskonPo");
            else if (pola.endsWith("/refund") && pola.startsWith("/purchase-orders"))
                QTest::newRow(baris[i].nama)
                    << i << QStringLiteral("isiKembalikanPo") << QStringLiteral("galatKembaliPo")
                    << QStringLiteral("tombolBatalKembaliPo");
        }
    }
    void dialogSesudahTolak()
    {
        QFETCH(int, i);
        QFETCH(QString, dialog);
        QFETCH(QString, galat);
        QFETCH(QString, batal);
        hilang(baris[i].buat(*this));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(w(dialog));
        QCOMPARE(uji::teksTerlihat(shell.data(), galat), QString());
        // Its "Batal" may sit where "Kembali" was: a new click.
        beli::jeda();
        klik(batal);
        QTRY_VERIFY(!w(dialog));
    }

    // The largest value typed and one digit more: the field keeps the
    // largest value, grouped, and the page keeps it too.
    void batasAngka_data()
    {
        QTest::addColumn<int>("i");
        for (int i = 0; i < batasIsian().size(); ++i)
            QTest::newRow(batasIsian()[i].nama) << i;
    }
    void batasAngka()
    {
        QFETCH(int, i);
        const BatasIsian& b = batasIsian()[i];
        b.buka(*this);
        if (QTest::currentTestFailed())
            return;
        ketikDiMana(b.isian, b.maks + QStringLiteral("9"));
        // Grouped or plain, as the field writes numbers.
        const QString tampil = teksIsian(b.isian);
        QVERIFY2(tampil == format::kelompokkan(b.maks) || tampil == b.maks, qPrintable(tampil));
        if (b.nilai)
            QCOMPARE(b.nilai(*this), b.maks.toLongLong());
    }

    // A line of the largest quantity at the largest price: the save is
    // refused with the clear line, nothing is sent and no figure is
    // negative.
    void batasTotal_data()
    {
        QTest::addColumn<int>("i");
        for (int i = 0; i < daftarBatasTotal().size(); ++i)
            QTest::newRow(daftarBatasTotal()[i].nama) << i;
    }
    void batasTotal()
    {
        QFETCH(int, i);
        const BatasTotal& b = daftarBatasTotal()[i];
        b.buka(*this);
        if (QTest::currentTestFailed())
            return;
        ketikDiMana(b.qty, QStringLiteral("2"));
        ketikDiMana(b.harga, uangMaks);
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        b.simpan(*this);
        QTRY_COMPARE(b.galat(*this), b.pesan);
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung(b.method, b.path), 0);
        if (b.total.isEmpty())
            return;
        const QString total = uji::teksTerlihat(shell.data(), b.total);
        QVERIFY2(total.startsWith(QStringLiteral("Rp ")) && !total.contains(u'-') &&
                     !total.contains(u'\u2212'),
                 qPrintable(total));
    }

    // A new order's draft saved under a lost answer: the form closes onto
    // the draft the reload found, as after the save, so nothing offers to
    // send that order again. A new form to the same supplier with the same
    // part, "Kirim PO ke Supplier": the question comes first, naming the
    // draft found; declined, the service keeps the one draft and no order
    // beside it.
    void poBaruDraftLaluKirim()
    {
        int i = 0;
        while (i < baris.size() && QLatin1String(baris[i].nama) != QLatin1String("PO baru sebagai draft"))
            ++i;
        QVERIFY(i < baris.size());
        uji::tulis::Jalur j = baris[i].buat(*this);
        j.buka();
        if (QTest::currentTestFailed())
            return;
        j.sesudahBuka(j);
        const QString pemasok = beli::po(*this)->form()->pemasok->nama;
        const auto poPemasok = [this, &pemasok] {
            int n = 0;
            for (const PoRuvo& r : beli::po(*this)->daftar()->baris())
                n += r.pemasok == pemasok && r.status != QLatin1String("cancelled");
            return n;
        };
        const int awal = poPemasok();
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:/purchase-orders", putus);
        beli::jeda();
        klik(QStringLiteral("tombolSimpanDraftPo"));
        QTRY_VERIFY(j.pesan().startsWith(j.kiriman + QLatin1Char(' ') + uji::tulis::mungkin));
        QTRY_VERIFY(j.tampilTersimpan());
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();
        QCOMPARE(poPemasok(), awal + 1);
        // The draft found, shown where the form was.
        QString kode;
        qint64 terbaru = 0;
        for (const PoRuvo& r : beli::po(*this)->daftar()->baris())
            if (r.pemasok == pemasok && r.id > terbaru) {
                terbaru = r.id;
                kode = r.kode;
            }
        QCOMPARE(beli::po(*this)->detail()->kode, kode);
        QVERIFY(!w(QStringLiteral("tombolKirimPo")));

        beli::isiPoBaru(*this);
        if (QTest::currentTestFailed())
            return;
        beli::jeda();
        klik(QStringLiteral("tombolKirimPo"));
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QVERIFY2(tanya->teks().startsWith(j.kiriman + QLatin1Char(' ') + uji::tulis::mungkin),
                 qPrintable(tanya->teks()));
        QVERIFY2(tanya->teks().contains(QStringLiteral(" sebagai ") + kode + u' '),
                 qPrintable(tanya->teks()));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
        QTRY_VERIFY(!pertanyaan());
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", "/purchase-orders"), 1);
        QVERIFY(beli::po(*this)->form());
        beli::po(*this)->segarkan();
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(poPemasok(), awal + 1);
    }

    // A posting whose answer was lost shows the purchase posted, with
    // "Catat lagi (duplikat)" where "Posting" was: pressed, the copy's form
    // opens at once (it sends nothing). Its save asks first, naming the
    // posting; declined, no copy goes. The posting shown stored asks once:
    // the save again stores one copy, asking nothing more.
    void salinanSesudahPostingHilang()
    {
        beli::bukaBelanja(*this);
        beli::pilihDrafWarung(*this);
        const DetailBelanja d = *beli::bl(*this)->detail();
        const QString posting =
            QStringLiteral("Posting ") + d.kode + QStringLiteral(" (") + format::rp(d.total) + u')';
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:" + beli::jalurBelanja(d.id, "/post"), putus);
        beli::jeda();
        klik(QStringLiteral("tombolPosting"));
        QTRY_VERIFY(beli::bl(*this)->detail() && beli::bl(*this)->detail()->id == d.id &&
                    !beli::bl(*this)->detail()->draf());
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();
        QVERIFY(beli::bl(*this)->galatAksi().startsWith(posting + u' ' + uji::tulis::mungkin));

        beli::jeda();
        klik(QStringLiteral("tombolDuplikat"));
        QTRY_VERIFY(beli::bl(*this)->formTerbuka());
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!pertanyaan());
        QCOMPARE(beli::bl(*this)->form()->form()->asal, d.kode);

        beli::jeda();
        klik(QStringLiteral("tombolSimpanDraf"));
        QVERIFY(tanyaLalu(posting));
        tolakTanya();
        QCOMPARE(hitung("POST", "/direct-purchases"), 0);
        QVERIFY(beli::bl(*this)->formTerbuka());

        beli::jeda();
        klik(QStringLiteral("tombolSimpanDraf"));
        QTRY_COMPARE(hitung("POST", "/direct-purchases"), 1);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!pertanyaan());
        QVERIFY(!beli::bl(*this)->formTerbuka());
        QCOMPARE(hitung("POST", beli::jalurBelanja(d.id, "/post")), 1);
    }

    // A new order saved under a lost answer, its form closed onto the draft
    // found, then a new form for the same supplier and part: its save asks
    // first, naming the lost draft; declined, the service keeps one order.
    void poBaruFormBaruBertanya()
    {
        beli::bukaPo(*this);
        const auto drafPemasok = [this] {
            int n = 0;
            for (const PoRuvo& r : beli::po(*this)->daftar()->baris())
                n += r.status == QLatin1String("draft") && r.pemasok == QLatin1String("CV Sumber Jaya Motor");
            return n;
        };
        const int awal = drafPemasok();
        beli::isiPoBaru(*this);
        if (QTest::currentTestFailed())
            return;
        const QString kiriman = beli::kirimanFormPo(*this);
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:/purchase-orders", putus);
        beli::jeda();
        klik(QStringLiteral("tombolSimpanDraftPo"));
        QTRY_VERIFY(beli::kilas(beli::po(*this)->kilasan()).startsWith(kiriman + u' ' + uji::tulis::mungkin));
        QTRY_COMPARE(drafPemasok(), awal + 1);
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();

        QTRY_VERIFY(!beli::po(*this)->form());
        beli::isiPoBaru(*this);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(beli::kirimanFormPo(*this), kiriman);
        beli::jeda();
        klik(QStringLiteral("tombolSimpanDraftPo"));
        QVERIFY(tanyaLalu(kiriman));
        tolakTanya();
        QCOMPARE(hitung("POST", "/purchase-orders"), 1);
        beli::po(*this)->segarkan();
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(drafPemasok(), awal + 1);
    }

    // After a lost cancellation of one order, another order picked by the
    // user (a click on its row, or the arrow key) is cancelled with no
    // question.
    void pilihLainTanpaTanya_data()
    {
        QTest::addColumn<bool>("panah");
        QTest::newRow("klik") << false;
        QTest::newRow("panah") << true;
    }
    void pilihLainTanpaTanya()
    {
        QFETCH(bool, panah);
        beli::bukaPo(*this);
        beli::pilihPo(*this, QStringLiteral("pending"));
        const DetailPo a = *beli::po(*this)->detail();
        beli::klikBarisDaftar(*this, QStringLiteral("daftarPo"), a.id);
        QTRY_VERIFY(beli::po(*this)->detail() && beli::po(*this)->detail()->id == a.id &&
                    !beli::po(*this)->memuatDetail());
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanLog();
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:" + beli::jalurPo(a.id, "/cancel"), putus);
        beli::duaKlik(*this, QStringLiteral("tombolHapusBatalPo"));
        QTRY_VERIFY(beli::po(*this)->detail() && beli::po(*this)->detail()->id == a.id &&
                    beli::po(*this)->detail()->status == QLatin1String("cancelled"));
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();

        // The next order in the list that may be cancelled.
        const QList<PoRuvo>& baris = beli::po(*this)->daftar()->baris();
        const int i = beli::po(*this)->daftar()->barisDari(a.id);
        QVERIFY(i >= 0 && i + 1 < baris.size());
        const PoRuvo b = baris.at(i + 1);
        QVERIFY2(b.status == QLatin1String("pending") || b.status == QLatin1String("draft"), qPrintable(b.status));
        if (panah) {
            tekan(Qt::Key_Down);
        } else {
            beli::klikBarisDaftar(*this, QStringLiteral("daftarPo"), b.id);
        }
        QTRY_VERIFY(beli::po(*this)->detail() && beli::po(*this)->detail()->id == b.id &&
                    !beli::po(*this)->memuatDetail());
        QVERIFY(uji::tungguMenganggur());
        const QByteArray jalur = beli::jalurPo(b.id, b.status == QLatin1String("draft") ? "/delete-draft" : "/cancel");
        beli::duaKlik(*this, QStringLiteral("tombolHapusBatalPo"));
        QTRY_COMPARE(hitung("POST", jalur), 1);
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(!pertanyaan());
    }

    // A new purchase saved under a lost answer, found stored: its form is
    // that draft's now, with only its pending proof left. Closing it asks;
    // let go, the proof is held and named, and "Ubah Draf" on the stored
    // draft offers it again, where one press uploads it once.
    void buktiTertahan()
    {
        beli::bukaBelanja(*this, beli::berkasBukti(QStringLiteral("nota tertahan.jpg")));
        beli::isiBelanjaBaru(*this, QStringLiteral("Toko Bukti Hilang"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(uji::tungguMenganggur());
        fake::Gangguan putus = fake::Gangguan::terputus();
        putus.kali = 1;
        server->gangguan("POST:/direct-purchases", putus);
        tekan(Qt::ControlModifier | Qt::Key_S);
        QTRY_VERIFY(beli::kilas(beli::bl(*this)->kilasan()).contains(uji::tulis::mungkin));
        QVERIFY(
            beli::kilas(beli::bl(*this)->kilasan()).contains(QStringLiteral("Bukti nota belum terunggah")));
        QTRY_VERIFY(beli::sisaBuktiDiForm(*this));
        QVERIFY(uji::tungguMenganggur());
        server->bersihkanGangguan();
        QCOMPARE(beli::bl(*this)->form()->buktiTertahan().size(), 1);
        const qint64 id = *beli::bl(*this)->form()->form()->id;

        klik(QStringLiteral("tombolBatalForm"));
        Paragraf* tanya = nullptr;
        QTRY_VERIFY((tanya = pertanyaan()) != nullptr);
        QVERIFY2(tanya->teks().startsWith(
                     QStringLiteral("Bukti ovra-uji-nota tertahan.jpg belum terunggah ke BL-")),
                 qPrintable(tanya->teks()));
        uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-konfirmasi")));
        QTRY_VERIFY(!beli::bl(*this)->formTerbuka());
        QVERIFY(beli::kilas(beli::bl(*this)->kilasan()).contains(QStringLiteral("bukti belum terunggah")));
        QVERIFY(uji::tungguMenganggur());
        // Picked by the user: the draft the lost save stored.
        beli::klikBarisDaftar(*this, QStringLiteral("daftarBelanja"), id);
        QTRY_VERIFY(beli::bl(*this)->detail() && beli::bl(*this)->detail()->id == id &&
                    beli::bl(*this)->detail()->lampiran.isEmpty() && !beli::bl(*this)->memuatDetail());
        klik(QStringLiteral("tombolUbahDraf"));
        QTRY_VERIFY(beli::bl(*this)->formTerbuka());
        QCOMPARE(beli::bl(*this)->form()->form()->berkasTunda.size(), 1);
        QVERIFY(beli::kilas(beli::bl(*this)->kilasan()).contains(QStringLiteral("ada di form ini lagi")));
        QVERIFY(beli::sisaBuktiDiForm(*this));
        server->bersihkanLog();
        tekan(Qt::ControlModifier | Qt::Key_S);
        QTRY_VERIFY(beli::buktiSampai(*this, id, QStringLiteral("ovra-uji-nota tertahan.jpg")));
        QVERIFY(uji::tungguMenganggur());
        QCOMPARE(hitung("POST", beli::jalurBelanja(id, "/attachments")), 1);
        QCOMPARE(hitung("PUT", beli::jalurBelanja(id, "")), 0);
        QVERIFY(beli::bl(*this)->form()->buktiTertahan().isEmpty());
    }
};

QTEST_MAIN(TstTulisPembelian)
#include "tst_tulis_pembelian.moc"
