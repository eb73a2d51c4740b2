// Held notes at the cashier against the sample service, by real keys:
// holding (F8) a work-order note and an ordinary one, the saved-notes list
// (F3) with its times, continuing and deleting by keys, and a held manual
// discount above what the cashier may give.
#include "kasir_uji.h"

#include "data/kasir_draft.h"
#include "sampel_pengguna.h"
#include "screens/kasir/dialog_nota_tersimpan.h"
#include "utils/jam.h"
#include "widgets/dialog/overlay.h"

#include <QTimeZone>

class TstKasirTahan : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    // Opens the page with the sample's held notes, the clock on 3 March
    // 2025 14:00 (the sample notes: today 09:05, and 28/02 17:30).
    void bukaDenganContoh(const std::function<void()>& sebelumMasuk = {})
    {
        jam::aturSumber([] { return QDateTime(QDate(2025, 3, 3), QTime(14, 0)); });
        u = uji::KasirUji();
        u.sampel = std::make_unique<fake::Sampel>(fake::OpsiSampel{.notaTersimpanContoh = true});
        if (sebelumMasuk)
            sebelumMasuk();
        QVERIFY(u.siapkan());
        u.buka();
        QTRY_COMPARE(u.page->state().daftarDraf().size(), 3);
    }

    IsiNotaTersimpan* modal()
    {
        u.buangLama();
        return u.page->findChild<IsiNotaTersimpan*>();
    }

    QList<fake::Permintaan> permintaan(const QByteArray& method, const QByteArray& jalur)
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : u.server->log())
            if (p.method == method && p.jalur == jalur)
                out.append(p);
        return out;
    }

    // The number on the saved-notes chip.
    QString lencanaChip() const
    {
        const Teks* t = u.page->findChild<Teks*>(QStringLiteral("jumlahNotaTersimpan"));
        return t && t->isVisible() ? t->teks() : QString();
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void cleanup()
    {
        u.tutup();
        jam::aturSumber({});
    }

    void tahanNota()
    {
        bukaDenganContoh();
        QTRY_COMPARE(lencanaChip(), QStringLiteral("3"));
        // An empty note: nothing.
        u.tekan(Qt::Key_F8);
        QTest::qWait(50);
        QVERIFY(permintaan("POST", "/drafts").isEmpty());

        // A work-order note stays in the queue.
        QTRY_VERIFY(!u.page->state().antrean().isEmpty());
        u.page->state().pilihWo(u.page->state().antrean().first());
        QVERIFY(u.page->state().nota().wo);
        u.tekan(Qt::Key_F8);
        QTRY_COMPARE(u.pesanStatus(), QStringLiteral("Nota Work Order tidak perlu disimpan — WO tetap di antrean sampai dibayar."));
        QVERIFY(permintaan("POST", "/drafts").isEmpty());
        u.tekan(Qt::Key_Escape);
        QTRY_VERIFY(u.page->barisNota().isEmpty());

        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        const QList<BarisNota> baris = u.page->barisNota();
        const qint64 total = u.page->state().hitung().total;
        u.tekan(Qt::Key_F8);
        QTRY_COMPARE(u.pesanStatus(), QStringLiteral("✓ Nota disimpan. Part di dalamnya ikut ditahan."));
        const QList<fake::Permintaan> kirim = permintaan("POST", "/drafts");
        QCOMPARE(kirim.size(), 1);
        const Json badan = kirim.first().json();
        const Json harap{{"label", nullptr}, {"total", total},
            {"cart", kasir::susunCartDraft(baris, std::nullopt, false, std::nullopt)}};
        QVERIFY2(badan == harap, badan.dump().c_str());
        QVERIFY(u.page->barisNota().isEmpty());
        QTRY_COMPARE(u.page->state().daftarDraf().size(), 4);
        QTRY_COMPARE(lencanaChip(), QStringLiteral("4"));
    }

    // The list by keys: times of today and of an earlier day, Enter on a
    // work-order note does nothing, arrow down and Enter continue the next
    // one (with its customer found again), Delete asks and deletes.
    void daftarNotaTersimpan()
    {
        bukaDenganContoh();
        u.tekan(Qt::Key_F3);
        QTRY_VERIFY(modal());
        QStringList jamTampil;
        for (const Teks* t : modal()->findChildren<Teks*>(QStringLiteral("jamDraf")))
            jamTampil << t->teks();
        QCOMPARE(jamTampil, (QStringList{QStringLiteral("01/03 17:30"), QStringLiteral("28/02 17:30"), QStringLiteral("09:05")}));

        // The work-order note is first: it is only looked at.
        QCOMPARE(modal()->terpilih()->kodeWo, std::optional<QString>(QStringLiteral("WO-2412-0032")));
        u.tekan(Qt::Key_Return);
        QTest::qWait(50);
        QVERIFY(modal());

        u.tekan(Qt::Key_Down);
        QCOMPARE(modal()->terpilih()->labelPelanggan, std::optional<QString>(QStringLiteral("Siti Rahmawati")));
        u.tekan(Qt::Key_Return);
        QTRY_VERIFY(!modal());
        QTRY_COMPARE(u.page->barisNota().size(), 1);
        QCOMPARE(u.page->barisNota().first().item.nama, QStringLiteral("Oli AHM MPX2 0,8L"));
        QCOMPARE(u.page->barisNota().first().qty, 2.0);
        QTRY_VERIFY(u.page->state().nota().pelanggan);
        QCOMPARE(u.page->state().nota().pelanggan->id, 2);
        QCOMPARE(u.page->state().nota().idDraf, std::optional<qint64>(2));

        // Holding it again sends its id.
        u.tekan(Qt::Key_F8);
        QTRY_COMPARE(permintaan("POST", "/drafts").size(), 1);
        QVERIFY(permintaan("POST", "/drafts").first().json().value("id", Json()) == Json(2));

        // Delete by keys: the question, then Enter (once the hold and the
        // reload after it are done: the held notes' writes share one guard).
        QTRY_VERIFY(u.page->barisNota().isEmpty());
        QVERIFY(uji::tungguMenganggur());
        u.tekan(Qt::Key_F3);
        QTRY_VERIFY(modal());
        QCOMPARE(modal()->terpilih()->id, 3);
        u.tekan(Qt::Key_Delete);
        QTRY_VERIFY(RuteDialog::teratas(u.page.get()) && RuteDialog::teratas(u.page.get())->isi() != modal());
        u.tekan(Qt::Key_Return);
        QTRY_COMPARE(permintaan("DELETE", "/drafts/3").size(), 1);
        QTRY_COMPARE(u.page->state().daftarDraf().size(), 2);
        QTRY_VERIFY(modal() && modal()->terpilih() && modal()->terpilih()->id != 3);
        u.tekan(Qt::Key_Escape);
        QTRY_VERIFY(!modal());
    }

    // A cashier without "kasir.update" does not get a held 20 % manual
    // discount back; the note comes without it, with a message.
    void diskonDiAtasBatasDilepas()
    {
        bukaDenganContoh([this] {
            auto& p = *u.sampel->bagian<fake::DataPengguna>().cari(QStringLiteral("kasir"));
            p.izin.removeAll(QStringLiteral("kasir.update"));
        });
        fake::DraftSampel& d = u.data().draft[0];
        d.cart["manualDisc"] = {{"mode", "persen"}, {"value", 20}, {"scope", "all"}, {"reasonId", nullptr},
            {"reasonLabel", nullptr}};
        u.tekan(Qt::Key_F3);
        QTRY_VERIFY(modal());
        u.tekan(Qt::Key_Down);
        u.tekan(Qt::Key_Down);
        QCOMPARE(modal()->terpilih()->id, 1);
        u.tekan(Qt::Key_Return);
        QTRY_COMPARE(u.page->barisNota().size(), 2);
        QVERIFY(!u.page->state().nota().diskon);
        QTRY_COMPARE(u.pesanStatus(), QStringLiteral("Diskon nota melebihi batas 10% untuk akun ini — diskon tidak dipakai."));
    }

    // With "kasir.update" the same discount comes back.
    void diskonKembaliDenganIzin()
    {
        bukaDenganContoh();
        u.data().draft[0].cart["manualDisc"] = {{"mode", "persen"}, {"value", 20}, {"scope", "jasa"}, {"reasonId", 1},
            {"reasonLabel", "Pelanggan tetap"}};
        uji::tunggu(u.page->state().lanjutkan(u.page->state().daftarDraf().last()));
        QVERIFY(u.page->state().nota().diskon);
        QCOMPARE(u.page->state().nota().diskon->nilai, 20);
        QCOMPARE(u.page->state().nota().diskon->cakupan, CakupanDiskon::jasa);
    }
};

QTEST_MAIN(TstKasirTahan)
#include "tst_kasir_tahan.moc"
