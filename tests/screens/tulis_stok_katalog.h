#pragma once
// The write rows of the catalog on the stock page: parts, services and
// packages (new, edit, the active switch, delete) and their per-branch
// values, each sent by the store keeper's keys and clicks.
#include "screens/stok/dialog_harga_cabang.h"
#include "screens/stok/dialog_tarif_paket.h"
#include "screens/stok/harga_cabang_state.h"
#include "screens/stok/stok_page.h"
#include "screens/stok/stok_page_state.h"
#include "screens/stok/tarif_paket_state.h"
#include "utils/format.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "sampel_stok.h"
#include "uji_tulis.h"

namespace uji::tulis::katalog {

inline StokPageState* s(Fixture& f)
{
    return f.halaman<StokPage>(Menu::stok)->state();
}

inline QString label(Fixture& f, const QString& nama)
{
    auto* t = qobject_cast<Tbl*>(f.w(nama));
    return t ? t->param().label : QString();
}

inline QString teks(Fixture& f, const QString& nama)
{
    auto* t = qobject_cast<Teks*>(f.w(nama));
    return t ? t->teks() : QString();
}

// The stock page open: "Busi Uji" (UJI-01) found by its name and
// selected; `jumlah`: the rows that name finds (parts the test added after
// it).
inline void cariPart(Fixture& f, int jumlah = 1)
{
    QTRY_VERIFY(!s(f)->daftarPart()->memuat() && !s(f)->satuan().isEmpty());
    auto* cari = qobject_cast<KotakIsian*>(f.w(QStringLiteral("cariStok")));
    QVERIFY(cari);
    QTest::keyClicks(cari->editor(), QStringLiteral("Busi Uji"));
    QTRY_VERIFY(!s(f)->daftarPart()->memuat() && s(f)->daftarPart()->jumlahBaris() == jumlah);
    QTest::keyClick(cari->editor(), Qt::Key_Down);
    if (jumlah > 1) {
        QTRY_VERIFY(s(f)->formPart() && s(f)->detail());
        s(f)->pilih(9001);
    }
    QTRY_VERIFY(s(f)->formPart() && s(f)->formPart()->id == 9001 && s(f)->detail() &&
                s(f)->detail()->part.id == 9001);
}

// The store keeper on the stock page with part 9001 "Busi Uji" (UJI-01,
// 10 pieces) found by its name and selected; `jumlah`: the rows that name
// finds (parts the test added after it).
inline void bukaPart(Fixture& f, int jumlah = 1)
{
    fake::PartStokSampel p;
    p.id = 9001;
    p.sku = QStringLiteral("UJI-01");
    p.nama = QStringLiteral("Busi Uji");
    p.kategoriId = 3;
    p.satuanId = 1;
    p.stok = 10;
    p.hargaJual = 20000;
    f.sampel->bagian<fake::DataStok>().part.append(p);
    f.bukaShell(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
    cariPart(f, jumlah);
}

// The service tab (F6) with service `id` selected and its head-office
// values loaded.
inline void bukaJasa(Fixture& f, qint64 id)
{
    f.bukaShell(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
    QTRY_VERIFY(!s(f)->daftarPart()->memuat() && !s(f)->satuan().isEmpty());
    f.tekan(Qt::Key_F6);
    QTRY_VERIFY(!s(f)->daftarJasa()->memuat() && s(f)->formJasa());
    if (id == 0)
        return;
    s(f)->pilih(id);
    QTRY_VERIFY(s(f)->formJasa() && s(f)->formJasa()->id == id);
    QTRY_COMPARE(f.hitung("GET", "/master/services/" + QByteArray::number(id) + "/branch-overrides"), 1);
}

// The package tab (F6 twice) with package `id` selected and its components
// loaded (0: none selected by hand).
inline void bukaPaket(Fixture& f, qint64 id)
{
    f.bukaShell(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
    QTRY_VERIFY(!s(f)->daftarPart()->memuat() && !s(f)->satuan().isEmpty());
    f.tekan(Qt::Key_F6);
    QTRY_VERIFY(!s(f)->daftarJasa()->memuat());
    f.tekan(Qt::Key_F6);
    QTRY_VERIFY(s(f)->mode() == StokPageState::modePaket && !s(f)->daftarPaket()->memuat());
    if (id == 0)
        return;
    s(f)->pilih(id);
    QTRY_VERIFY(s(f)->paket() && s(f)->paket()->id == id && !s(f)->paket()->isi.isEmpty());
}

template <typename T> const T* baris(DaftarBaris<T>* d, qint64 id)
{
    for (const T& x : d->baris())
        if (x.id == id)
            return &x;
    return nullptr;
}

template <typename T> bool adaNama(DaftarBaris<T>* d, const QString& nama)
{
    for (const T& x : d->baris())
        if (x.nama == nama)
            return true;
    return false;
}

// The id the service gave the record of that name (0: none).
template <typename T> qint64 idSampel(const QList<T>& semua, const QString& nama)
{
    for (const T& x : semua)
        if (x.nama == nama)
            return x.id;
    return 0;
}

inline fake::DataStok& sampelStok(Fixture& f)
{
    return f.sampel->bagian<fake::DataStok>();
}

// Ctrl+S on a form that holds nothing unsaved: nothing sent, nothing asked.
inline bool simpanKosong(Fixture& f)
{
    f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
    return uji::tungguMenganggur() && !Fixture::pertanyaan();
}

// "Nonaktifkan" takes a second click after the double-click interval;
// "Aktifkan" one.
inline void klikStatus(Fixture& f)
{
    f.klik(QStringLiteral("tombolStatusStok"));
    if (label(f, QStringLiteral("tombolStatusStok")) == QLatin1String("Yakin?")) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        f.klik(QStringLiteral("tombolStatusStok"));
    }
}

inline QString kilasan(Fixture& f)
{
    return tanpaTanda(s(f)->kilasan()->pesan());
}

inline Jalur partBaru(Fixture& f)
{
    Jalur j;
    j.path = "/master/parts";
    j.kiriman = QStringLiteral("Barang baru Busi Uji Baru");
    // The reload finds the stored part by its name.
    j.diketahui = true;
    j.buka = [&f] {
        bukaPart(f);
        f.tekan(Qt::Key_F4);
        f.ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Busi Uji Baru"));
        f.ketik(QStringLiteral("isianHargaJual"), QStringLiteral("25000"));
    };
    j.kirim = [&f] { f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
    j.pesan = [&f] { return kilasan(f); };
    // As after a save: the form closed onto the stored part (the one the
    // reload found), selected in the list under the search, with its
    // detail; nothing unsaved.
    j.tampilTersimpan = [&f] {
        const qint64 id = idSampel(sampelStok(f).part, QStringLiteral("Busi Uji Baru"));
        return !s(f)->sibuk() && id && !s(f)->baru() && !s(f)->kotor() && baris(s(f)->daftarPart(), id) &&
            s(f)->daftarPart()->idTerpilih() == id && s(f)->formPart() && s(f)->formPart()->id == id &&
            s(f)->detail() && s(f)->detail()->part.id == id;
    };
    // Its save then has nothing to send.
    j.tanpaUlang = [&f] { return simpanKosong(f); };
    return j;
}

// A new part that sorts past the list's first page (its stock above its
// minimum, no search): the page the reload shows does not hold it, and the
// look-up by its name finds it stored all the same.
inline Jalur partBaruHalamanLain(Fixture& f)
{
    Jalur j;
    j.path = "/master/parts";
    j.kiriman = QStringLiteral("Barang baru Busi Iridium Uji");
    j.diketahui = true;
    j.buka = [&f] {
        f.bukaShell(QStringLiteral("gudang"), QStringLiteral("gudang123"), Menu::stok);
        QTRY_VERIFY(!s(f)->daftarPart()->memuat() && !s(f)->satuan().isEmpty());
        QVERIFY(s(f)->daftarPart()->total() > s(f)->daftarPart()->ukuran());
        f.tekan(Qt::Key_F4);
        QTRY_VERIFY(s(f)->baru());
        f.ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Busi Iridium Uji"));
        f.ketik(QStringLiteral("isianHargaJual"), QStringLiteral("85000"));
        f.ketik(QStringLiteral("isianStokAwal"), QStringLiteral("50"));
    };
    j.kirim = [&f] { f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
    j.pesan = [&f] { return kilasan(f); };
    // Off the page shown: the form closed onto the part found, as after a
    // save, shown by its detail; this visit's guard names it by the code it
    // was stored under.
    j.tampilTersimpan = [&f] {
        QString sku;
        qint64 id = 0;
        for (const fake::PartStokSampel& p : f.sampel->bagian<fake::DataStok>().part)
            if (p.nama == QLatin1String("Busi Iridium Uji")) {
                sku = p.sku;
                id = p.id;
            }
        const QList<IngatanTakPasti::Catatan>& c = IngatanTakPasti::aplikasi().diketahui();
        return !s(f)->sibuk() && !sku.isEmpty() && !s(f)->baru() &&
            !adaNama(s(f)->daftarPart(), QStringLiteral("Busi Iridium Uji")) && !c.isEmpty() &&
            c.constLast().temuan && c.constLast().temuan->nama == sku && s(f)->detail() &&
            s(f)->detail()->part.id == id && s(f)->formPart() && s(f)->formPart()->id == id;
    };
    j.tanpaUlang = [&f] { return simpanKosong(f); };
    return j;
}

// The panel shows what the service stored once the answer is lost, as
// after a completed save: the new name and minimum, nothing unsaved; the
// save pressed again then has nothing to send.
inline Jalur ubahPart(Fixture& f)
{
    Jalur j;
    j.method = "PUT";
    j.path = "/master/parts/9001";
    j.kiriman = QStringLiteral("Perubahan Busi Uji Dua");
    // The part read again holds what was sent.
    j.diketahui = true;
    j.buka = [&f] {
        bukaPart(f);
        QTRY_COMPARE(f.hitung("GET", "/master/parts/9001/branch-overrides"), 1);
        f.ketik(QStringLiteral("isianNamaPart"), QStringLiteral("Busi Uji Dua"));
        f.ketik(QStringLiteral("isianStokMin"), QStringLiteral("7"));
        QTRY_VERIFY(s(f)->kotor());
    };
    j.kirim = [&f] { f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
    j.pesan = [&f] { return kilasan(f); };
    j.tampilTersimpan = [&f] {
        const PartRuvo* p = baris(s(f)->daftarPart(), 9001);
        auto* min = qobject_cast<KotakIsian*>(f.w(QStringLiteral("isianStokMin")));
        return !s(f)->sibuk() && p && p->nama == QLatin1String("Busi Uji Dua") && !s(f)->kotor() &&
            !f.w(QStringLiteral("tandaBelumDisimpan")) && min && format::hanyaDigit(min->teks()) == "7" &&
            s(f)->formPart()->nama == QLatin1String("Busi Uji Dua");
    };
    j.tanpaUlang = [&f] {
        f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        return uji::tungguMenganggur() && !Fixture::pertanyaan();
    };
    return j;
}

// The switch's retry: the panel shows the part off and offers "Aktifkan";
// the question names the deactivation that was sent.
inline Jalur statusPart(Fixture& f)
{
    Jalur j;
    j.path = "/master/parts/9001/status";
    j.kiriman = QStringLiteral("Penonaktifan Busi Uji");
    j.diketahui = true;
    j.buka = [&f] { bukaPart(f); };
    j.kirim = [&f] { klikStatus(f); };
    j.pesan = [&f] { return kilasan(f); };
    j.tampilTersimpan = [&f] {
        const auto p = s(f)->partTampil();
        return !s(f)->sibuk() && p && !p->aktif &&
            label(f, QStringLiteral("tombolStatusStok")) == QLatin1String("Aktifkan") &&
            qobject_cast<Lencana*>(f.w(QStringLiteral("lencanaFormStok")))->teks() ==
            QLatin1String("NONAKTIF");
    };
    return j;
}

// The switch pressed while another name is typed and not saved: the part
// is named as the service holds it, not as typed.
inline Jalur statusPartNamaDiketik(Fixture& f)
{
    Jalur j = statusPart(f);
    j.buka = [&f] {
        bukaPart(f);
        QTRY_COMPARE(f.hitung("GET", "/master/parts/9001/branch-overrides"), 1);
        f.ketik(QStringLiteral("isianNamaPart"), QStringLiteral("busi  UJI iridium"));
        QTRY_VERIFY(s(f)->kotor());
    };
    return j;
}

inline Jalur jasaBaru(Fixture& f)
{
    Jalur j;
    j.path = "/master/services";
    j.kiriman = QStringLiteral("Jasa baru Cuci Karburator");
    j.diketahui = true;
    j.buka = [&f] {
        bukaJasa(f, 0);
        f.tekan(Qt::Key_F4);
        QTRY_VERIFY(s(f)->baru());
        f.ketik(QStringLiteral("isianNamaJasa"), QStringLiteral("Cuci Karburator"));
        f.ketik(QStringLiteral("isianTarifMobil"), QStringLiteral("80000"));
        f.ketik(QStringLiteral("isianTarifMotor"), QStringLiteral("40000"));
    };
    j.kirim = [&f] { f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
    j.pesan = [&f] { return kilasan(f); };
    // As the part: the form closed onto the stored service, selected.
    j.tampilTersimpan = [&f] {
        const qint64 id = idSampel(sampelStok(f).jasa, QStringLiteral("Cuci Karburator"));
        return !s(f)->sibuk() && id && !s(f)->baru() && !s(f)->kotor() && baris(s(f)->daftarJasa(), id) &&
            s(f)->daftarJasa()->idTerpilih() == id && s(f)->formJasa() && s(f)->formJasa()->id == id;
    };
    j.tanpaUlang = [&f] { return simpanKosong(f); };
    return j;
}

inline Jalur ubahJasa(Fixture& f)
{
    Jalur j;
    j.method = "PUT";
    j.path = "/master/services/105";
    j.kiriman = QStringLiteral("Perubahan Jasa Ganti Oli Plus");
    j.diketahui = true;
    j.buka = [&f] {
        bukaJasa(f, 105);
        f.ketik(QStringLiteral("isianNamaJasa"), QStringLiteral("Jasa Ganti Oli Plus"));
        f.ketik(QStringLiteral("isianTarifMotor"), QStringLiteral("45000"));
        QTRY_VERIFY(s(f)->kotor());
    };
    j.kirim = [&f] { f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S)); };
    j.pesan = [&f] { return kilasan(f); };
    // As the part: the panel holds the stored service, nothing unsaved.
    j.tampilTersimpan = [&f] {
        const JasaRuvo* x = baris(s(f)->daftarJasa(), 105);
        auto* motor = qobject_cast<KotakIsian*>(f.w(QStringLiteral("isianTarifMotor")));
        return !s(f)->sibuk() && x && x->nama == QLatin1String("Jasa Ganti Oli Plus") && !s(f)->kotor() &&
            !f.w(QStringLiteral("tandaBelumDisimpan")) && motor &&
            format::hanyaDigit(motor->teks()) == "45000";
    };
    j.tanpaUlang = [&f] {
        f.tekan(QKeyCombination(Qt::CTRL, Qt::Key_S));
        return uji::tungguMenganggur() && !Fixture::pertanyaan();
    };
    return j;
}

inline Jalur statusJasa(Fixture& f)
{
    Jalur j;
    j.path = "/master/services/105/status";
    j.kiriman = QStringLiteral("Penonaktifan Jasa Ganti Oli");
    j.diketahui = true;
    j.buka = [&f] { bukaJasa(f, 105); };
    j.kirim = [&f] { klikStatus(f); };
    j.pesan = [&f] { return kilasan(f); };
    j.tampilTersimpan = [&f] {
        const JasaRuvo* x = baris(s(f)->daftarJasa(), 105);
        return !s(f)->sibuk() && x && !x->aktif &&
            label(f, QStringLiteral("tombolStatusStok")) == QLatin1String("Aktifkan");
    };
    return j;
}

// F4 on the package tab: a new package of that name with "Jasa Ganti Oli"
// in it, ready to save.
inline void isiPaketBaru(Fixture& f, const QString& nama)
{
    f.tekan(Qt::Key_F4);
    QTRY_VERIFY(f.w(QStringLiteral("dialogPaket")));
    f.ketik(QStringLiteral("paket-nama"), nama);
    f.ketik(QStringLiteral("paket-cari"), QStringLiteral("Jasa Ganti Oli"));
    QTRY_VERIFY(f.w(QStringLiteral("calon-j105")));
    f.tekan(Qt::Key_Down);
    f.tekan(Qt::Key_Return);
    QTRY_VERIFY(f.w(QStringLiteral("barisPaket-j105")));
    f.ketik(QStringLiteral("paket-mobil"), QStringLiteral("50000"));
}

// Once the reload finds the package stored, the editor closes as after a
// save; the page keeps the line and shows the package found, selected.
inline Jalur paketBaru(Fixture& f)
{
    Jalur j;
    j.path = "/manage/service-packages";
    j.kiriman = QStringLiteral("Paket Uji baru");
    j.diketahui = true;
    j.buka = [&f] {
        bukaPaket(f, 0);
        isiPaketBaru(f, QStringLiteral("Paket Uji"));
    };
    j.kirim = [&f] { f.klik(QStringLiteral("paket-simpan")); };
    j.pesan = [&f] { return kilasan(f); };
    j.tampilTersimpan = [&f] {
        const qint64 id = idSampel(sampelStok(f).paket, QStringLiteral("Paket Uji"));
        return !s(f)->sibuk() && id && baris(s(f)->daftarPaket(), id) &&
            !f.w(QStringLiteral("dialogPaket")) && s(f)->paket() && s(f)->paket()->id == id;
    };
    // Nothing is left open to send it again.
    j.tanpaUlang = [&f] { return !f.w(QStringLiteral("paket-simpan")); };
    return j;
}

inline Jalur ubahPaket(Fixture& f)
{
    Jalur j;
    j.method = "PUT";
    j.path = "/manage/service-packages/202";
    j.kiriman = QStringLiteral("Perubahan Paket Oli Mobil Baru");
    j.diketahui = true;
    j.buka = [&f] {
        bukaPaket(f, 202);
        f.klik(QStringLiteral("paket-ubah"));
        QTRY_VERIFY(f.w(QStringLiteral("dialogPaket")));
        f.ketik(QStringLiteral("paket-nama"), QStringLiteral("Paket Oli Mobil Baru"));
    };
    j.kirim = [&f] { f.klik(QStringLiteral("paket-simpan")); };
    j.pesan = [&f] { return kilasan(f); };
    // The package loaded again holds the name sent: the editor closes as
    // after a save, and the list and the package's panel show the stored
    // name.
    j.tampilTersimpan = [&f] {
        const PaketRuvo* k = baris(s(f)->daftarPaket(), 202);
        return !s(f)->sibuk() && k && k->nama == QLatin1String("Paket Oli Mobil Baru") &&
            !f.w(QStringLiteral("dialogPaket")) && s(f)->paket() && s(f)->paket()->id == 202 &&
            s(f)->paket()->nama == QLatin1String("Paket Oli Mobil Baru");
    };
    j.tanpaUlang = [&f] { return !f.w(QStringLiteral("paket-simpan")); };
    return j;
}

// Once the reload shows the package gone, its panel goes and nothing is
// left to delete again.
inline Jalur hapusPaket(Fixture& f)
{
    Jalur j;
    j.method = "DELETE";
    j.path = "/manage/service-packages/202";
    j.kiriman = QStringLiteral("Penghapusan Paket Ganti Oli Mobil");
    // The service no longer finds the package.
    j.diketahui = true;
    j.buka = [&f] { bukaPaket(f, 202); };
    j.kirim = [&f] {
        f.klik(QStringLiteral("paket-hapus"));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        f.klik(QStringLiteral("paket-hapus"));
    };
    j.pesan = [&f] { return kilasan(f); };
    j.tampilTersimpan = [&f] {
        return !s(f)->sibuk() && !baris(s(f)->daftarPaket(), 202) &&
            !(s(f)->paket() && s(f)->paket()->id == 202);
    };
    j.tanpaUlang = [&f] { return !f.w(QStringLiteral("paket-hapus")); };
    return j;
}

inline Jalur statusPaket(Fixture& f)
{
    Jalur j;
    j.path = "/manage/service-packages/202/status";
    j.kiriman = QStringLiteral("Penonaktifan Paket Ganti Oli Mobil");
    j.diketahui = true;
    j.buka = [&f] { bukaPaket(f, 202); };
    j.kirim = [&f] { f.klik(QStringLiteral("paket-status")); };
    j.pesan = [&f] { return kilasan(f); };
    j.tampilTersimpan = [&f] {
        return !s(f)->sibuk() && s(f)->paket() && s(f)->paket()->id == 202 && !s(f)->paket()->aktif &&
            label(f, QStringLiteral("paket-status")) == QLatin1String("Aktifkan");
    };
    return j;
}

// The per-branch dialog loads the values again: as sent, it closes as
// after a save, the page keeping the line; opened again, it shows them.
inline Jalur hargaCabang(Fixture& f, bool part)
{
    Jalur j;
    j.method = "PUT";
    j.path = part ? "/master/parts/9001/branch-overrides" : "/master/services/105/branch-overrides";
    j.kiriman = part ? QStringLiteral("Pengaturan cabang Busi Uji")
                     : QStringLiteral("Pengaturan cabang Jasa Ganti Oli");
    // The values loaded again are the ones sent.
    j.diketahui = true;
    const QString kunci = part ? QStringLiteral("min_stock") : QStringLiteral("price_car");
    j.buka = [&f, part, kunci] {
        if (part)
            bukaPart(f);
        else
            bukaJasa(f, 105);
        f.klik(QStringLiteral("tombolAturCabang"));
        QTRY_VERIFY(f.w(QStringLiteral("isianCabang:") + kunci));
        f.ketik(QStringLiteral("isianCabang:") + kunci, part ? QStringLiteral("4") : QStringLiteral("40000"));
    };
    j.kirim = [&f] { f.klik(QStringLiteral("tombolSimpanHargaCabang")); };
    j.pesan = [&f] { return kilasan(f); };
    j.tampilTersimpan = [&f] { return !s(f)->sibuk() && !f.w(QStringLiteral("dialogHargaCabang")); };
    // Opened again: the values stored, and nothing sent.
    j.tanpaUlang = [&f, part, kunci] {
        f.klik(QStringLiteral("tombolAturCabang"));
        IsiHargaCabang* d = nullptr;
        if (!QTest::qWaitFor([&f, &d] {
                d = qobject_cast<IsiHargaCabang*>(f.w(QStringLiteral("dialogHargaCabang")));
                return d && d->state()->data();
            }))
            return false;
        const Json n = d->state()->data()->nilaiCabang;
        const std::string k = kunci.toStdString();
        f.klik(QStringLiteral("tombolBatalHargaCabang"));
        return uji::tungguMenganggur() && !f.w(QStringLiteral("dialogHargaCabang")) && n.contains(k) &&
            n.at(k) == Json(part ? 4 : 40000);
    };
    return j;
}

inline Jalur tarifPaket(Fixture& f)
{
    Jalur j;
    j.method = "PUT";
    j.path = "/manage/service-packages/202/branch-prices";
    j.kiriman = QStringLiteral("Tarif cabang Paket Ganti Oli Mobil");
    j.diketahui = true;
    j.buka = [&f] {
        bukaPaket(f, 202);
        f.klik(QStringLiteral("paket-tarif-cabang"));
        QTRY_VERIFY(f.w(QStringLiteral("tarif-paket-mobil")));
        f.ketik(QStringLiteral("tarif-paket-mobil"), QStringLiteral("430000"));
    };
    j.kirim = [&f] { f.klik(QStringLiteral("tarif-paket-simpan")); };
    j.pesan = [&f] { return kilasan(f); };
    // The tariffs loaded again are the ones sent: the dialog closes as
    // after a save, and the list and the package's panel show the stored
    // tariff.
    j.tampilTersimpan = [&f] {
        const PaketRuvo* k = baris(s(f)->daftarPaket(), 202);
        return !s(f)->sibuk() && !f.w(QStringLiteral("dialogTarifPaket")) && k && k->hargaMobil == 430000 &&
            s(f)->paket() && s(f)->paket()->id == 202 && s(f)->paket()->hargaMobil == 430000;
    };
    j.tanpaUlang = [&f] { return !f.w(QStringLiteral("tarif-paket-simpan")); };
    return j;
}

inline QList<BarisTulis> barisTulisKatalog()
{
    return {
        {"part baru", "POST", "/master/parts", &partBaru},
        {"part baru di halaman berikut", "POST", "/master/parts", &partBaruHalamanLain},
        {"ubah part", "PUT", "/master/parts/{id}", &ubahPart},
        {"status part", "POST", "/master/parts/{id}/status", &statusPart},
        {"status part dengan nama diketik", "POST", "/master/parts/{id}/status", &statusPartNamaDiketik},
        {"harga cabang part", "PUT", "/master/parts/{id}/branch-overrides",
         [](Fixture& f) { return hargaCabang(f, true); }},
        {"jasa baru", "POST", "/master/services", &jasaBaru},
        {"ubah jasa", "PUT", "/master/services/{id}", &ubahJasa},
        {"status jasa", "POST", "/master/services/{id}/status", &statusJasa},
        {"harga cabang jasa", "PUT", "/master/services/{id}/branch-overrides",
         [](Fixture& f) { return hargaCabang(f, false); }},
        {"paket baru", "POST", "/manage/service-packages", &paketBaru},
        {"ubah paket", "PUT", "/manage/service-packages/{id}", &ubahPaket},
        {"hapus paket", "DELETE", "/manage/service-packages/{id}", &hapusPaket},
        {"status paket", "POST", "/manage/service-packages/{id}/status", &statusPaket},
        {"tarif cabang paket", "PUT", "/manage/service-packages/{id}/branch-prices", &tarifPaket},
    };
}

} // namespace uji::tulis::katalog
