// The service-history page as staff meet it: against the sample service on
// Sunday 13 December 2026, at 1366 × 768, driven by real keys and clicks.
#include "screens/riwayat_servis/daftar_riwayat_servis.h"
#include "screens/riwayat_servis/dialog_info_pelanggan.h"
#include "screens/riwayat_servis/model_riwayat_servis.h"
#include "screens/riwayat_servis/panel_rincian_servis.h"
#include "screens/riwayat_servis/riwayat_servis_page.h"
#include "screens/riwayat_servis/riwayat_servis_page_state.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"
#include "screens/wo/form_wo_baru.h"
#include "screens/wo/form_wo_baru_state.h"
#include "screens/wo/wo_page.h"
#include "screens/wo/wo_page_state.h"
#include "services/fon.h"
#include "services/pelanggan_api.h"
#include "services/pembuka_tautan.h"
#include "services/wo_api.h"
#include "utils/jam.h"
#include "widgets/bar_status.h"
#include "widgets/dialog/overlay.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"

#include "dokumen_uji.h"
#include "layanan_sampel.h"
#include "layar_uji.h"
#include "sampel_pelanggan.h"
#include "sampel_riwayat_servis.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>

using fake::Balasan;

namespace {

// Sunday 13 December 2026, mid-morning in Jakarta.
QDateTime hariUji()
{
    return QDateTime(QDate(2026, 12, 13), QTime(10, 30), QTimeZone(7 * 3600));
}

} // namespace

class TstRiwayatServisPage : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<FokusHalaman> fokus;
    std::unique_ptr<QWidget> induk;
    RiwayatServisPage* page = nullptr;
    uji::PembukaCatat pembuka;
    QList<Menu> menuDibuka;

    RiwayatServisPageState* s() { return page->state(); }

    // The page under a session of this user, at 1366 × 768, as it starts.
    void tampilkan(const PenggunaContoh& u)
    {
        fokus = std::make_unique<FokusHalaman>();
        induk = std::make_unique<QWidget>();
        new Sesi(u, [this](Menu m) { menuDibuka << m; }, induk.get());
        page = new RiwayatServisPage(fokus.get(),
            RiwayatServisPage::Opsi{.pembuka = &pembuka, .tundaCari = std::chrono::milliseconds(300)}, induk.get());
        auto* l = new QVBoxLayout(induk.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(page);
        uji::tampilkan(*induk);
        fokus->mintaFokus();
    }
    // ... once the first page, its first service and the mechanics are in.
    void buka(const PenggunaContoh& u = uji::staf({QStringLiteral("wo.read"), QStringLiteral("wo.create")}))
    {
        tampilkan(u);
        QTRY_VERIFY(!s()->daftar()->memuat() && !s()->mekanik().isEmpty() && s()->rincian() && s()->kpiKendaraan());
    }

    static void buangLama() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QWidget* tempatFokus() { return QApplication::focusWidget() ? QApplication::focusWidget() : page; }
    void tekan(QKeyCombination k) { QTest::keyClick(tempatFokus(), k.key(), k.keyboardModifiers()); }
    template <typename T = QWidget>
    T* w(const QString& nama, QWidget* akar = nullptr)
    {
        buangLama();
        return uji::cari<T>(akar ? akar : induk.get(), nama);
    }
    bool tampak(const QString& nama)
    {
        QWidget* x = w(nama);
        return x && x->isVisible();
    }
    void klik(const QString& nama)
    {
        QWidget* x = nullptr;
        QTRY_VERIFY2((x = w(nama), x && x->isVisible()), qPrintable(nama));
        QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
    }
    QString teks(const QString& nama)
    {
        auto* t = w<Teks>(nama);
        return t ? t->teks() : QString();
    }
    QString pesan() { return w<BarStatus>(QStringLiteral("barStatus"))->pesanTampil(); }
    QStringList jalur(const QByteArray& awal)
    {
        QStringList out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "GET" && p.jalurLengkap().startsWith(awal))
                out << QString::fromUtf8(p.jalurLengkap());
        return out;
    }
    // The list's own loads (the vehicle's services ask without "detail").
    QStringList daftar()
    {
        QStringList out;
        for (const QString& j : jalur("/service-history?page="))
            if (j.contains(QStringLiteral("&detail=1")))
                out << j;
        return out;
    }
    QString daftarTerakhir() { return daftar().value(daftar().size() - 1); }
    // Clicks the list row of this service.
    void klikBaris(qint64 id)
    {
        QListView* v = page->daftar()->tampilan();
        const int i = page->daftar()->model()->barisDari(id);
        QVERIFY(i >= 0);
        v->scrollTo(page->daftar()->model()->index(i));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(page->daftar()->model()->index(i)).center());
    }
    // Steps the selection with the arrow keys to the row of this service.
    void pilihDenganPanah(qint64 id)
    {
        int i = -1;
        for (int k = 0; k < s()->daftar()->baris().size(); ++k)
            if (s()->daftar()->baris()[k].id == id)
                i = k;
        QVERIFY(i >= 0);
        tekan(Qt::Key_Up);
        for (int k = 0; k < s()->daftar()->baris().size(); ++k)
            tekan(Qt::Key_Up);
        for (int k = 0; k < i; ++k)
            tekan(Qt::Key_Down);
        QTRY_COMPARE(s()->terpilih()->id, id);
    }
    // A finished service of vehicle 42 (a car of Siti) at this odometer.
    void servisKendaraan42(int id, int hariLalu, int km, Json items = Json::array())
    {
        fake::ServisLengkap l;
        l.id = id;
        l.kode = QStringLiteral("WO-2412-%1").arg(id);
        l.kendaraanId = 42;
        l.pelangganId = 2;
        l.plat = QStringLiteral("B 42 UJI");
        l.kendaraan = QStringLiteral("Toyota Rush");
        l.mobil = true;
        l.pelanggan = QStringLiteral("Siti Rahmawati");
        l.telepon = QStringLiteral("085711223344");
        l.keluhan = QStringLiteral("Servis uji");
        l.masuk = hariUji().addDays(-hariLalu).addSecs(-3600).toString(Qt::ISODate);
        l.odometer = km;
        l.items = items.empty() ? Json::array({Json{{"type", "jasa"}, {"name", "Servis ringan"}, {"price", 150000},
                                                  {"qty", 1}, {"discount", 0}}})
                                : items;
        fake::tambahServis(*sampel, l);
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init()
    {
        jam::aturSumber([] { return hariUji(); });
        mulai();
        simpanPasangan(1);
        server->bersihkanLog();
    }
    void cleanup()
    {
        if (auto* r = induk ? RuteDialog::teratas(induk.get()) : nullptr)
            r->mintaTutup();
        induk.reset();
        page = nullptr;
        fokus.reset();
        menuDibuka.clear();
        pelanggan_api::pelangganUntukDibuka().atur(std::nullopt);
        selesai();
        jam::aturSumber({});
    }

    // The first load asks for the finished services of the last 30 days;
    // "Garansi" asks for warranty services of every stage, from page 1;
    // F6 walks the tabs.
    void muatPertamaDanTab()
    {
        buka();
        QCOMPARE(daftar().value(0),
            QStringLiteral("/service-history?page=1&page_size=25&detail=1&stage=done&date_from=2026-11-14&date_to=2026-12-13"));
        QCOMPARE(server->hitung("GET", "/mechanics"), 1);
        QVERIFY(s()->daftar()->total() > 25);
        QCOMPARE(s()->daftar()->teksPaginasi(), QStringLiteral("1–25 dari %1").arg(s()->daftar()->total()));
        tekan(Qt::Key_PageDown);
        QTRY_VERIFY(daftarTerakhir().startsWith(QStringLiteral("/service-history?page=2&")));
        QTRY_VERIFY(!s()->daftar()->memuat());
        server->bersihkanLog();
        // The filters are set in place, not built again with each list.
        const QPointer<QWidget> periode = w(QStringLiteral("segmenPeriode"));
        const QPointer<QWidget> mekanik = w(QStringLiteral("pilihMekanik"));
        klik(QStringLiteral("tab:Garansi"));
        QTRY_COMPARE(daftar().value(0),
            QStringLiteral("/service-history?page=1&page_size=25&detail=1&warranty=1&date_from=2026-11-14&date_to=2026-12-13"));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QVERIFY(!s()->daftar()->baris().isEmpty());
        for (const ServisRiwayat& r : s()->daftar()->baris())
            QVERIFY(r.garansi);
        QCOMPARE(s()->jumlahTab(QStringLiteral("Garansi")), s()->daftar()->baris().size());
        QVERIFY(periode && w(QStringLiteral("segmenPeriode")) == periode);
        QVERIFY(mekanik && w(QStringLiteral("pilihMekanik")) == mekanik);
        tekan(Qt::Key_F6);
        QTRY_COMPARE(s()->tab(), QStringLiteral("Batal"));
        QTRY_VERIFY(daftarTerakhir().contains(QStringLiteral("&stage=cancelled&")));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(s()->daftar()->baris().size(), 1);
        QCOMPARE(s()->daftar()->baris().first().label(), QStringLiteral("Batal"));
    }

    void cariDikodekan_data()
    {
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<QString>("kueri");
        QTest::newRow("&") << "a&b" << "q=a%26b";
        QTest::newRow("spasi") << "ban depan" << "q=ban+depan";
    }
    void cariDikodekan()
    {
        QFETCH(QString, ketik);
        QFETCH(QString, kueri);
        buka();
        server->bersihkanLog();
        tekan(Qt::Key_F2);
        QTest::keyClicks(tempatFokus(), ketik);
        QTRY_COMPARE(daftar().size(), 1);
        QVERIFY2(daftar().value(0).contains(QStringLiteral("&detail=1&") + kueri + QStringLiteral("&stage=done")),
            qPrintable(daftar().join(u' ')));
    }

    // Three quick keys: one request, 300 ms after the last one, for the
    // whole text and from page 1.
    void tigaTombolSatuPermintaan()
    {
        buka();
        tekan(Qt::Key_PageDown);
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->daftar()->halaman() == 1);
        server->bersihkanLog();
        tekan(Qt::Key_F2);
        QElapsedTimer t;
        t.start();
        qint64 setelahTerakhir = 0;
        for (const char c : {'j', 'o', 'k'}) {
            QTest::qWait(60);
            QTest::keyClick(tempatFokus(), c);
            setelahTerakhir = t.elapsed();
        }
        QTRY_COMPARE(daftar().size(), 1);
        QVERIFY(t.elapsed() - setelahTerakhir >= 280);
        QTest::qWait(400);
        QCOMPARE(daftar().size(), 1);
        QVERIFY(daftar().value(0).startsWith(QStringLiteral("/service-history?page=1&page_size=25&detail=1&q=jok&")));
    }

    // A row's work text names its services and counts its parts.
    void teksPekerjaanBaris()
    {
        servisKendaraan42(4201, 0, 15500,
            Json::array({Json{{"type", "jasa"}, {"name", "Servis ringan"}, {"price", 150000}, {"qty", 1}},
                Json{{"type", "jasa"}, {"name", "Spooring"}, {"price", 150000}, {"qty", 1}},
                Json{{"type", "part"}, {"name", "Oli mesin 4L"}, {"price", 380000}, {"qty", 1}}}));
        buka();
        const ModelRiwayatServis* m = page->daftar()->model();
        const int i = m->barisDari(4201);
        QVERIFY(i > 0);
        // The newest day's header comes first, with the page's count of that day.
        QVERIFY(m->entri(0).kepala);
        QCOMPARE(m->entri(0).kepala->hari, QDate(2026, 12, 13));
        int hariIni = 0;
        for (const ServisRiwayat& r : s()->daftar()->baris())
            hariIni += r.masuk.date() == QDate(2026, 12, 13) ? 1 : 0;
        QCOMPARE(m->entri(0).kepala->jumlah, hariIni);
        QCOMPARE(riwayat_servis::teksPekerjaan(m->servis(i)), QStringLiteral("Servis ringan, Spooring +1 part"));
    }

    // Selecting a service of vehicle 42 loads its work order and the
    // vehicle's finished services; a second service of the same vehicle
    // loads only its work order. The summary counts the kilometres since
    // the service before.
    void kendaraanSekaliMuat()
    {
        servisKendaraan42(4201, 2, 15500);
        servisKendaraan42(4202, 9, 12000);
        buka();
        server->bersihkanLog();
        klikBaris(4201);
        QTRY_VERIFY(s()->rincian() && s()->rincian()->id == 4201 && s()->kpiKendaraan());
        QCOMPARE(jalur("/work-orders/"), QStringList{QStringLiteral("/work-orders/4201")});
        QCOMPARE(jalur("/service-history"),
            QStringList{QStringLiteral("/service-history?page=1&page_size=10&stage=done&vehicle_id=42")});
        QTRY_VERIFY(teks(QStringLiteral("ringkasKendaraan")).endsWith(QStringLiteral(" · servis sebelumnya 4 Des (3.500 km lalu)")));
        QVERIFY(teks(QStringLiteral("ringkasKendaraan")).startsWith(QStringLiteral("2× servis selesai · total Rp 300.000")));

        server->bersihkanLog();
        klik(QStringLiteral("riwayatKendaraan:WO-2412-4202"));
        QTRY_VERIFY(s()->rincian() && s()->rincian()->id == 4202);
        QCOMPARE(jalur("/work-orders/"), QStringList{QStringLiteral("/work-orders/4202")});
        QVERIFY(jalur("/service-history").isEmpty());
        QVERIFY(s()->dariKendaraan());
        // The earlier of the two has no service before it.
        QCOMPARE(teks(QStringLiteral("ringkasKendaraan")), QStringLiteral("2× servis selesai · total Rp 300.000"));
    }

    // The lines' quantities: a service in FRT with a decimal comma, a part
    // as its whole part with "×".
    void qtyBarisRincian()
    {
        servisKendaraan42(4201, 0, 15500,
            Json::array({Json{{"type", "jasa"}, {"name", "Spooring"}, {"price", 100000}, {"qty", 1.5}},
                Json{{"type", "jasa"}, {"name", "Servis ringan"}, {"price", 150000}, {"qty", 1}},
                Json{{"type", "part"}, {"name", "Oli mesin 4L"}, {"price", 380000}, {"qty", 2}}}));
        buka();
        klikBaris(4201);
        QTRY_VERIFY(s()->rincian() && s()->rincian()->id == 4201);
        QTRY_COMPARE(teks(QStringLiteral("qtyItem:Spooring")), QStringLiteral("1,5 FRT"));
        QCOMPARE(teks(QStringLiteral("qtyItem:Servis ringan")), QStringLiteral("1 FRT"));
        QCOMPARE(teks(QStringLiteral("qtyItem:Oli mesin 4L")), QStringLiteral("2×"));
    }

    // Another vehicle's services and counters go at once; a failed load
    // shows its failure, not "Memuat…".
    void kendaraanLainDanGagal()
    {
        servisKendaraan42(4201, 2, 15500);
        buka();
        pilihDenganPanah(4201);
        QTRY_VERIFY(s()->kpiKendaraan() && s()->riwayatKendaraan().size() == 1);
        server->skrip("GET", "/service-history?page=1&page_size=10&stage=done&vehicle_id=14",
            Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("Riwayat kendaraan sedang gangguan.")));
        qint64 lain = 0;
        for (const ServisRiwayat& r : s()->daftar()->baris())
            if (r.kendaraanId == 14 && !lain)
                lain = r.id;
        QVERIFY(lain);
        klikBaris(lain);
        QCOMPARE(s()->terpilih()->id, lain);
        QVERIFY(s()->riwayatKendaraan().isEmpty() && !s()->kpiKendaraan());
        QCOMPARE(teks(QStringLiteral("ringkasKendaraan")), QStringLiteral("Memuat…"));
        QTRY_COMPARE(teks(QStringLiteral("ringkasKendaraan")), QStringLiteral("Riwayat kendaraan sedang gangguan."));
        QVERIFY(s()->riwayatKendaraan().isEmpty());
    }

    // WhatsApp before the work order is in refuses; once in, the summary
    // goes to the customer's number.
    void kirimWa()
    {
        buka();
        server->gangguan("/work-orders/{id}", fake::Gangguan::tunda(800));
        tekan(Qt::Key_Down);
        QTRY_VERIFY(!s()->rincian());
        klik(QStringLiteral("rs-kirim-wa"));
        QCOMPARE(pesan(), QStringLiteral("Rincian servis belum termuat."));
        QVERIFY(pembuka.dibuka.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(s()->rincian(), 3000);
        klik(QStringLiteral("rs-kirim-wa"));
        QTRY_COMPARE(pembuka.dibuka.size(), 1);
        const QString tautan = pembuka.dibuka.first().toString(QUrl::FullyEncoded);
        QVERIFY2(tautan.startsWith(QStringLiteral("https://wa.me/62")), qPrintable(tautan));
        QVERIFY(tautan.contains(QStringLiteral("Berikut%20ringkasan%20servis%20") + s()->terpilih()->kode));
        QTRY_COMPARE(pesan(), QStringLiteral("✓ WhatsApp dibuka — periksa pesan lalu tekan kirim."));
    }

    // Without "wo.create" there is no "Buat WO", no F4 hint and F4 does
    // nothing; with it, F4 opens the intake form over the page with the
    // service's plate, and the page stays where it is.
    void buatWoButuhIzin()
    {
        buka(uji::staf({QStringLiteral("wo.read")}));
        QVERIFY(!w(QStringLiteral("rs-buat-wo")));
        QVERIFY(!w<BarStatus>(QStringLiteral("barStatus"))->findChildren<Teks*>().isEmpty());
        for (Teks* t : w<BarStatus>(QStringLiteral("barStatus"))->findChildren<Teks*>())
            QVERIFY(!t->teks().contains(QStringLiteral("Buat WO")));
        tekan(Qt::Key_F4);
        QTest::qWait(50);
        QVERIFY(menuDibuka.isEmpty());
        QVERIFY(!uji::cari<FormWoBaru>(induk.get()));
        induk.reset();

        buka();
        QVERIFY(w(QStringLiteral("rs-buat-wo")));
        tekan(Qt::Key_F4);
        FormWoBaru* form = nullptr;
        QTRY_VERIFY((form = uji::cari<FormWoBaru>(induk.get())));
        QCOMPARE(form->state()->isi().plat, s()->terpilih()->plat.trimmed().toUpper());
        QVERIFY(menuDibuka.isEmpty());
    }

    // "Buat WO" on a past service: the intake form opens with its plate, finds
    // the registered vehicle with its owner and keeps itself on a click beside
    // it; saved, the work order is on the board, the page flashes it and stays
    // where it is.
    void buatWoSampaiPapan()
    {
        buka();
        const QString plat = s()->terpilih()->plat.trimmed().toUpper();
        klik(QStringLiteral("rs-buat-wo"));
        FormWoBaru* form = nullptr;
        QTRY_VERIFY((form = w<FormWoBaru>(QStringLiteral("formWoBaru"))));
        QCOMPARE(form->state()->isi().plat, plat);
        QVERIFY(form->state()->isi().bookingId == std::nullopt);
        QVERIFY(w(QStringLiteral("mekanik:Slamet"), form));
        QTRY_COMPARE(jalur("/vehicles/lookup").size(), 1);
        // The history's vehicle is a registered one: the form takes it with its owner.
        QTRY_VERIFY(form->state()->kendaraanDipakai());
        const KendaraanDitemukan kendaraan = *form->state()->kendaraanDipakai();
        QCOMPARE(kendaraan.plat.trimmed().toUpper(), plat);
        QCOMPARE(kendaraan.namaPemilik, s()->terpilih()->pelanggan);
        auto* terdaftar = w<Paragraf>(QStringLiteral("kendaraanTerdaftar"), form);
        QVERIFY(terdaftar);
        QVERIFY(
            terdaftar->teks().startsWith(QStringLiteral("● Kendaraan terdaftar · ") + kendaraan.namaPemilik));
        QTRY_VERIFY(w(QStringLiteral("isianPlat"), form)->isAncestorOf(QApplication::focusWidget()));
        QTest::mouseClick(RuteDialog::teratas(induk.get()), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::qWait(50);
        QVERIFY(w<FormWoBaru>(QStringLiteral("formWoBaru")));

        // What the plate did not fill is typed; one service is picked.
        const auto ketik = [&](const char* nama, const QString& teks) {
            auto* isian = w<KotakIsian>(QLatin1String(nama), form);
            QVERIFY2(isian, nama);
            QTest::mouseClick(isian->editor(), Qt::LeftButton, {}, QPoint(4, isian->editor()->height() / 2));
            QTRY_VERIFY(isian->editor()->hasFocus());
            QTest::keyClicks(isian->editor(), teks);
        };
        QTRY_VERIFY(!form->state()->jasaTeratas().isEmpty());
        if (form->state()->isi().nama.trimmed().isEmpty())
            ketik("isianNama", QStringLiteral("Pelanggan Lama"));
        ketik("isianKeluhan", QStringLiteral("Servis lanjutan"));
        const QString jasa = QStringLiteral("jasa:") + form->state()->jasaTeratas().first();
        klik(jasa);
        QTRY_VERIFY(form->state()->galatForm().isEmpty());
        const int muatDaftar = int(daftar().size());
        tekan(QKeyCombination(Qt::ControlModifier, Qt::Key_S));
        QTRY_VERIFY(!w<FormWoBaru>(QStringLiteral("formWoBaru")));
        Json badan;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur == "/work-orders")
                badan = p.json();
        QCOMPARE(badan["vehicle_id"], Json(kendaraan.id));
        QTRY_VERIFY(pesan().endsWith(QStringLiteral(" dibuat — lanjutkan di menu Work Order")));
        const QString kode = pesan().section(QStringLiteral(" dibuat"), 0, 0).section(u' ', -1);
        QVERIFY(menuDibuka.isEmpty());
        QCOMPARE(int(daftar().size()), muatDaftar);
        QVERIFY(page->isAncestorOf(QApplication::focusWidget()));

        // The board, opened afterwards, lists it.
        FokusHalaman fokusPapan;
        QWidget papan;
        new Sesi(uji::staf({QStringLiteral("wo.read")}), {}, &papan);
        auto* wo = new WoPage(&fokusPapan, WoPage::Opsi{.segarBerkala = std::chrono::hours(1)}, &papan);
        QTRY_VERIFY(!wo->state()->daftar()->memuat());
        bool ada = false;
        for (const WoRuvo& x : wo->state()->daftarWo())
            ada = ada || (x.kode == kode && x.plat.trimmed().toUpper() == plat);
        QVERIFY2(ada, qPrintable(kode));
    }

    // The customer card finds the customer by id even beyond the first ten
    // matches of its phone search; its filter narrows the history.
    void kartuPelanggan()
    {
        // Ten other customers share Siti's number before her in the list.
        auto& d = sampel->bagian<fake::DataPelanggan>();
        for (int i = 0; i < 10; ++i) {
            fake::PelangganMaster m;
            m.id = 700 + i;
            m.kode = QStringLiteral("PLG-X%1").arg(i);
            m.nama = QStringLiteral("Kembaran %1").arg(i);
            m.telepon = QStringLiteral("085711223344");
            d.pelanggan.append(m);
        }
        servisKendaraan42(4201, 0, 15500);
        buka();
        pilihDenganPanah(4201);
        QTRY_VERIFY(s()->rincian() && s()->rincian()->id == 4201);
        server->bersihkanLog();
        const QWidgetList lepasSebelum = QApplication::topLevelWidgets();
        klik(QStringLiteral("rs-info-pelanggan"));
        QTRY_VERIFY(w(QStringLiteral("info-nama")));
        QCOMPARE(teks(QStringLiteral("info-nama")), QStringLiteral("Siti Rahmawati"));
        // Every piece of the card, the vehicles' marks among them, sits in
        // the dialog: none is left over without a parent.
        for (QWidget* x : QApplication::topLevelWidgets())
            QVERIFY2(lepasSebelum.contains(x), x->metaObject()->className());
        QCOMPARE(jalur("/master/customers"),
            (QStringList{QStringLiteral("/master/customers?q=085711223344&status=semua&sort=terbaru&page=1&page_size=10"),
                QStringLiteral("/master/customers?q=085711223344&status=semua&sort=terbaru&page=2&page_size=10")}));
        QVERIFY(jalur("/master/vehicles").contains(QStringLiteral("/master/vehicles?customer_id=2&sort=tempo&page=1&page_size=50")));
        QVERIFY(jalur("/service-history").contains(QStringLiteral("/service-history?customer_id=2&page=1&page_size=5")));
        QCOMPARE(w<SelInfo>(QStringLiteral("info-jumlah-kendaraan")) != nullptr, true);
        klik(QStringLiteral("info-saring"));
        QTRY_VERIFY(!w(QStringLiteral("info-nama")));
        QTRY_COMPARE(s()->pelangganId(), std::optional<qint64>(2));
        QTRY_VERIFY(daftarTerakhir().contains(QStringLiteral("&customer_id=2&")));
        QTRY_VERIFY(tampak(QStringLiteral("chipPelanggan")));
        // Esc clears the filter and keeps the tab.
        QTRY_VERIFY(!s()->daftar()->memuat());
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!s()->pelangganId() && !tampak(QStringLiteral("chipPelanggan")));
        QCOMPARE(s()->tab(), QStringLiteral("Selesai"));

        // "Buka di layar Pelanggan" hands the customer to the customers page.
        klik(QStringLiteral("rs-info-pelanggan"));
        klik(QStringLiteral("info-buka"));
        QTRY_COMPARE(menuDibuka, QList<Menu>{Menu::pelanggan});
        const auto diminta = pelanggan_api::pelangganUntukDibuka()();
        QVERIFY(diminta);
        QCOMPARE(diminta->id, 2);
        QCOMPARE(diminta->kendaraanId, std::optional<qint64>(42));
        QCOMPARE(diminta->nama, QStringLiteral("Siti Rahmawati"));
        QVERIFY(!diminta->hp.isEmpty());
    }

    // A failed first load shows its failure in the list, not "Memuat…";
    // the next load shows the rows.
    void muatGagal()
    {
        server->skrip("GET", "/service-history",
            Balasan::galat(503, QStringLiteral("maintenance"), QStringLiteral("Layanan sedang perawatan.")));
        tampilkan(uji::staf({}));
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(page->daftar()->teksKosong(), QStringLiteral("Layanan sedang perawatan."));
        QCOMPARE(w<Kosong>(QString(), page->rincian()) != nullptr, true);
        tekan(Qt::Key_F6);
        QTRY_VERIFY(!s()->daftar()->memuat() && !s()->daftar()->baris().isEmpty());
        QCOMPARE(page->daftar()->teksKosong(), QString());
    }

    // A customer id among no match of the search: the card says so.
    void kartuPelangganTidakDitemukan()
    {
        buka();
        server->skrip("GET", "/master/customers", Balasan::data(Json{{"rows", Json::array()}, {"total", 0}}));
        while (!s()->terpilih()->pelangganId)
            tekan(Qt::Key_Down);
        const QString nama = s()->terpilih()->pelanggan;
        page->bukaInfoPelanggan();
        QTRY_VERIFY(w(QStringLiteral("badanInfoPelanggan")) && !w(QStringLiteral("info-tutup"))->isHidden());
        QTRY_COMPARE(teks(QStringLiteral("badanInfoPelanggan")),
            QStringLiteral("Pelanggan \"") + nama + QStringLiteral("\" tidak ditemukan."));
        QVERIFY(!w(QStringLiteral("info-saring")));
        tekan(Qt::Key_Escape);
        QTRY_VERIFY(!w(QStringLiteral("badanInfoPelanggan")));
        QVERIFY(!s()->pelangganId());
    }

    // F5 during the first load overtakes it; when F5 fails, its failure
    // ends the waiting instead of "Memuat…" staying for ever.
    void segarkanMenyalipMuatPertama()
    {
        Balasan lambat = Balasan::data(Json{{"rows", Json::array()}, {"total", 0}});
        lambat.tundaMs = 400;
        server->skrip("GET", "/service-history", lambat);
        server->skrip("GET", "/service-history",
            Balasan::galat(503, QStringLiteral("maintenance"), QStringLiteral("Layanan sedang perawatan.")));
        tampilkan(uji::staf({}));
        QVERIFY(s()->daftar()->memuat());
        tekan(Qt::Key_F5);
        QTRY_VERIFY(!s()->daftar()->memuat());
        QCOMPARE(page->daftar()->teksKosong(), QStringLiteral("Layanan sedang perawatan."));
        QTest::qWait(500);
        QCOMPARE(page->daftar()->teksKosong(), QStringLiteral("Layanan sedang perawatan."));
    }

    // The review picture: the page with a warranty claim's detail open.
    void gambarTinjauan()
    {
        buka();
        qint64 klaim = 0;
        for (const ServisRiwayat& r : s()->daftar()->baris())
            if (r.garansi && !klaim)
                klaim = r.id;
        QVERIFY(klaim);
        pilihDenganPanah(klaim);
        QTRY_VERIFY(s()->rincian() && s()->rincian()->id == klaim && s()->kpiKendaraan());
        QTRY_VERIFY(w(QStringLiteral("klaimGaransi")));
        QTest::qWait(100);
        QVERIFY(dokumen_uji::simpanTangkapan(induk->grab().toImage(), QStringLiteral("riwayat_servis_rincian")));
    }
};

QTEST_MAIN(TstRiwayatServisPage)
#include "tst_riwayat_servis_page.moc"
