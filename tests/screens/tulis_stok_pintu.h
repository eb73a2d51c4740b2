#pragma once
// The ways back to a write of the stock and opname pages after its answer
// was lost: another record picked by a click on its row or by an arrow key
// writes at once, while a record the page selected by itself (a tab
// change) asks first, naming the lost record as the screen shows it and as
// the service holds it; the service's records are counted after each.
#include "screens/stok/daftar_stok.h"

#include "tulis_stok.h"

#include <QListView>

namespace uji::tulis::pintu {

// How the other record comes on screen after the drop.
enum class Pintu { klik, panah, program };

inline StokPage* halamanStok(Fixture& f)
{
    return f.halaman<StokPage>(Menu::stok);
}

// Clicks row `baris` of a list panel.
inline void klikBaris(QListView* v, int baris)
{
    QVERIFY(v);
    const QRect r = v->visualRect(v->model()->index(baris, 0));
    QVERIFY(r.isValid());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
}

// "Busi Uji" (UJI-01, 10 pieces, selected) and "Busi Uji Zeta" (UJI-02,
// 3 pieces), found by their name.
inline void bukaDuaPart(Fixture& f)
{
    fake::PartStokSampel p;
    p.id = 9002;
    p.sku = QStringLiteral("UJI-02");
    p.nama = QStringLiteral("Busi Uji Zeta");
    p.kategoriId = 3;
    p.satuanId = 1;
    p.stok = 3;
    p.hargaJual = 15000;
    f.sampel->bagian<fake::DataStok>().part.append(p);
    katalog::bukaPart(f, 2);
}

inline const fake::PartStokSampel* partSampel(Fixture& f, int id)
{
    for (const fake::PartStokSampel& p : f.sampel->bagian<fake::DataStok>().part)
        if (p.id == id)
            return &p;
    return nullptr;
}

// Another part than UJI-01 shown: UJI-02 by a click on its row or by the
// arrow key towards it from the search field, or (program) the first part
// F6 gives when the parts' tab comes round again.
inline void partLain(Fixture& f, Pintu pintu)
{
    StokPageState* s = katalog::s(f);
    const int baris = s->daftarPart()->barisDari(9002);
    switch (pintu) {
    case Pintu::klik:
        klikBaris(halamanStok(f)->daftar(StokPageState::modePart)->tampilan(), baris);
        break;
    case Pintu::panah: {
        auto* cari = qobject_cast<KotakIsian*>(f.w(QStringLiteral("cariStok")));
        QVERIFY(cari);
        QTest::keyClick(cari->editor(), baris > s->daftarPart()->barisTerpilih() ? Qt::Key_Down : Qt::Key_Up);
        break;
    }
    case Pintu::program:
        for (int i = 0; i < 3; ++i)
            f.tekan(Qt::Key_F6);
        QTRY_VERIFY(s->mode() == StokPageState::modePart && !s->daftarPart()->memuat());
        break;
    }
    QTRY_VERIFY(s->formPart() && s->formPart()->id && *s->formPart()->id != 9001 && s->detail() &&
                s->detail()->part.id == *s->formPart()->id);
    if (pintu != Pintu::program)
        QCOMPARE(*s->formPart()->id, 9002);
    QVERIFY(uji::tungguMenganggur());
}

// One write of the part panel: its path for a part id, the press, the
// lost record's stored state as the question names it, and whether the
// service holds it done on a part.
struct TulisPart {
    QByteArray path(qint64 id) const
    {
        return stok ? QByteArrayLiteral("/stock/adjust") : "/master/parts/" + QByteArray::number(id) + "/status";
    }
    bool stok = true;
    void kirim(Fixture& f) const
    {
        if (stok) {
            f.ketik(QStringLiteral("isianQtyAdj"), QStringLiteral("5"));
            f.klik(QStringLiteral("tombolTerapkan"));
        } else {
            katalog::klikStatus(f);
        }
    }
    // What was sent for the part shown, as the page names it.
    static QString kiriman(bool stok, const QString& sku, const QString& nama)
    {
        return stok ? QStringLiteral("Penyesuaian stok %1 (Masuk 5)").arg(sku) : QStringLiteral("Penonaktifan ") + nama;
    }
    bool tersimpan(Fixture& f, int id) const
    {
        const fake::PartStokSampel* p = partSampel(f, id);
        const qint64 awal = id == 9001 ? 10 : 3;
        return p && (stok ? p->stok == awal + 5 : !p->aktif);
    }
};

// The write on UJI-01 with its answer lost, the screen showing what was
// stored; then another part comes on screen by `pintu` and the same write
// is pressed on it.
inline void tulisLain(Fixture& f, const TulisPart& t, Pintu pintu)
{
    bukaDuaPart(f);
    if (QTest::currentTestFailed())
        return;
    StokPageState* s = katalog::s(f);
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanLog();
    fake::Gangguan putus = fake::Gangguan::terputus();
    putus.kali = 1;
    f.server->gangguan("POST:" + t.path(9001), putus);
    t.kirim(f);
    const QString kirimanHilang = TulisPart::kiriman(t.stok, QStringLiteral("UJI-01"), QStringLiteral("Busi Uji"));
    QTRY_VERIFY2(katalog::kilasan(f).startsWith(kirimanHilang + QLatin1Char(' ') + mungkin),
                 qPrintable(katalog::kilasan(f)));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(t.tersimpan(f, 9001));
    QCOMPARE(s->partTampil()->id, 9001);
    f.server->bersihkanGangguan();

    const QString garis = katalog::kilasan(f);
    f.garisTetap();
    partLain(f, pintu);
    if (QTest::currentTestFailed())
        return;
    // The user's pick of another part leaves the lost one, and its line
    // goes; a part the page selected by itself leaves it shown.
    QCOMPARE(katalog::kilasan(f) == garis, pintu == Pintu::program);
    const PartRuvo lain = *s->partTampil();
    t.kirim(f);
    QVERIFY(uji::tungguMenganggur());
    if (pintu != Pintu::program) {
        // The user's own pick: sent at once, once; the lost one not again.
        QVERIFY(!Fixture::pertanyaan());
        QTRY_VERIFY(!s->sibuk() && t.tersimpan(f, 9002));
        QCOMPARE(f.hitung("POST", t.path(9001)), t.stok ? 2 : 1);
        if (!t.stok)
            QCOMPARE(f.hitung("POST", t.path(9002)), 1);
        QVERIFY(t.tersimpan(f, 9001));
        return;
    }
    // Selected by the page: it asks, naming the parts as the writes' words
    // do (an adjustment by the code, a switch by the name) and the lost one
    // as the service holds it, not as the part now shown.
    Paragraf* tanya = nullptr;
    QTRY_VERIFY((tanya = Fixture::pertanyaan()) != nullptr);
    const QString keadaan = QStringLiteral("Saat dimuat ulang pukul {jam}, ") +
                            (t.stok ? QStringLiteral("stoknya sekarang 15.") : QStringLiteral("statusnya sekarang nonaktif."));
    QVERIFY2(t.stok ? lain.stok != 15 : lain.aktif, qPrintable(lain.sku));
    const QString sku = lain.sku;
    QCOMPARE(uji::tulis::tanpaJam(tanya->teks()),
             QStringLiteral("%1 mungkin sudah tersimpan saat koneksi terputus tadi. %2 Kirim %3 hanya "
                            "bila memang itu yang dimaksud, bukan %4.")
                 .arg(kirimanHilang, keadaan, TulisPart::kiriman(t.stok, sku, lain.nama),
                      t.stok ? QStringLiteral("UJI-01") : QStringLiteral("Busi Uji")));
    uji::tampak::klik(uji::tampak::cari(QStringLiteral("tombol-kembali")));
    QTRY_VERIFY(!Fixture::pertanyaan());
    QVERIFY(uji::tungguMenganggur());
    for (const fake::Permintaan& p : f.server->log())
        QVERIFY2(p.method == "GET" || p.jalur == t.path(9001), qPrintable(QString::fromLatin1(p.method + ' ' + p.jalur)));
    QCOMPARE(f.hitung("POST", t.path(9001)), 1);
}

// The draft OP-2412-0003 saved with its answer lost, the editor left
// (twice: what it holds may not be stored), the other draft opened by a
// click on its row, a count typed and saved: sent at once, once, and the
// lost one not again.
inline void opnameLain(Fixture& f)
{
    Jalur j = gudang::simpanDrafOpname(f);
    f.siapkan(j);
    if (QTest::currentTestFailed())
        return;
    f.putusSekali(j);
    j.kirim();
    QTRY_VERIFY2(j.pesan().startsWith(j.kiriman + QLatin1Char(' ') + mungkin), qPrintable(j.pesan()));
    QVERIFY(uji::tungguMenganggur());
    f.server->bersihkanGangguan();
    OpnamePageState* so = gudang::so(f);
    while (so->editor()) {
        f.klik(QStringLiteral("tombolKembaliOpname"));
        QVERIFY(uji::tungguMenganggur());
    }
    QTRY_VERIFY(!so->daftar()->memuat() && so->daftar()->jumlahBaris() == 2);
    const SesiOpnameRuvo lain = so->daftar()->baris().at(0);
    QVERIFY(lain.id != 3 && lain.draf);
    klikBaris(gudang::op(f)->daftar()->tampilan(), 0);
    QTRY_VERIFY(so->editor() && so->detail() && so->detail()->id == lain.id);
    gudang::bukaHitungan(f);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
    QTRY_VERIFY(so->berubah());
    f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
    QVERIFY(uji::tungguMenganggur());
    QVERIFY(!Fixture::pertanyaan());
    const QByteArray path = "/stock-opnames/" + QByteArray::number(lain.id);
    QTRY_COMPARE(f.hitung("PUT", path), 1);
    QTRY_VERIFY(!so->sibuk() && !so->berubah());
    QCOMPARE(f.hitung("PUT", j.path), 1);
}

} // namespace uji::tulis::pintu
