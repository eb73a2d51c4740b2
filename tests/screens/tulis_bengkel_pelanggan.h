#pragma once
// The write rows of the customers page: a new customer, a customer's
// change, the active switch, and a vehicle added, changed and removed with
// the customer's save, each by the owner's keys and clicks.
#include "screens/pelanggan/pelanggan_page.h"
#include "screens/pelanggan/pelanggan_page_state.h"
#include "utils/format.h"
#include "widgets/bar_status.h"
#include "widgets/segmen.h"

#include "sampel_pelanggan.h"
#include "tulis_bengkel_wo.h"

namespace uji::tulis::pelanggan {

inline PelangganPageState* s(Fixture& f)
{
    return f.halaman<PelangganPage>(Menu::pelanggan)->state();
}

inline QString kilasan(Fixture& f)
{
    return tanpaTanda(s(f)->kilasan()->pesan());
}

// An active customer with a vehicle, and that vehicle, as the sample
// service holds them.
struct Contoh {
    fake::PelangganMaster c;
    fake::KendaraanMaster k;
};

inline Contoh contoh(Fixture& f)
{
    const auto& d = f.sampel->bagian<fake::DataPelanggan>();
    for (const fake::PelangganMaster& c : d.pelanggan)
        for (const fake::KendaraanMaster& k : d.kendaraan)
            if (c.aktif && k.pemilikId == c.id)
                return {c, k};
    return {};
}

inline std::optional<PelangganRuvo> baris(Fixture& f, qint64 id)
{
    for (const PelangganRuvo& p : s(f)->daftarPelanggan()->baris())
        if (p.id == id)
            return p;
    return std::nullopt;
}

// The page with customer id shown in its detail (0: none chosen).
inline void buka(Fixture& f, qint64 id)
{
    f.bukaShell(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pelanggan);
    QTRY_VERIFY(!s(f)->daftar()->memuat() && s(f)->form() && !s(f)->memuatDetail());
    if (id) {
        const std::optional<PelangganRuvo> p = baris(f, id);
        QVERIFY(p);
        s(f)->pilihPelanggan(*p);
        QTRY_VERIFY(s(f)->form() && s(f)->form()->id == id && !s(f)->memuatDetail());
    }
    QVERIFY(uji::tungguMenganggur());
}

// A vehicle write of the customer's save: `ubah` changes the form, the save
// is "Simpan"; the customer's own request goes through, the vehicle's answer
// is lost. The line names the vehicle's request; the reloaded list row and
// the panel, selected again from the service, show what was stored (the
// panel clean, its vehicles as the service holds them), so "Simpan" pressed
// again has nothing to send and "Reset" keeps the stored vehicle.
inline Jalur jalurKendaraan(Fixture& f, const QByteArray& method, const QByteArray& path,
                            const QString& kendaraan, std::function<void()> ubah,
                            std::function<bool(const PelangganRuvo&)> tersimpan,
                            std::function<bool(const FormPlg&)> panel)
{
    const Contoh x = contoh(f);
    const auto tampil = [&f, id = x.c.id, tersimpan, panel] {
        const std::optional<PelangganRuvo> p = baris(f, id);
        return p && tersimpan(*p) && s(f)->form() && s(f)->form()->id == id && !s(f)->memuatDetail() &&
            !s(f)->menyimpan() && !s(f)->kotor() && panel(*s(f)->form());
    };
    return Jalur{.method = method,
                 .path = path,
                 .buka =
                     [&f, id = x.c.id, ubah] {
                         buka(f, id);
                         ubah();
                     },
                 .kirim = [&f] { f.klik(QStringLiteral("tombolSimpan")); },
                 .pesan = [&f] { return kilasan(f); },
                 .tampilTersimpan = tampil,
                 .kiriman = QStringLiteral("Perubahan pelanggan ") + x.c.nama,
                 .tanpaUlang =
                     [&f, tampil] {
                         f.klik(QStringLiteral("tombolSimpan"));
                         f.klik(QStringLiteral("tombolBatal"));
                         return uji::tungguMenganggur() && tampil();
                     },
                 .awalPesan =
                     QStringLiteral("Pelanggan tersimpan. ") + kendaraan + QLatin1Char(' ') + mungkin};
}

// The vehicles the sample service holds for a customer.
inline qint64 jumlahKendaraan(Fixture& f, qint64 pemilik)
{
    const auto& k = f.sampel->bagian<fake::DataPelanggan>().kendaraan;
    return std::count_if(k.cbegin(), k.cend(),
                         [pemilik](const fake::KendaraanMaster& v) { return v.pemilikId == pemilik; });
}

inline QList<BarisTulis> barisTulisPelanggan()
{
    return {
        {"pelanggan baru", "POST", "/master/customers",
         [](Fixture& f) {
             const auto ada = [&f] {
                 const QList<PelangganRuvo>& d = s(f)->daftarPelanggan()->baris();
                 return std::any_of(d.cbegin(), d.cend(),
                                    [](const PelangganRuvo& p) { return p.nama == QStringLiteral("Uji Pelanggan"); });
             };
             return Jalur{.path = "/master/customers",
                          .buka =
                              [&f] {
                                  buka(f, 0);
                                  f.klik(QStringLiteral("tombolPelangganBaru"));
                                  QTRY_VERIFY(s(f)->baru());
                                  f.ketik(QStringLiteral("isianNama"), QStringLiteral("Uji Pelanggan"));
                                  f.ketik(QStringLiteral("isianHp"), QStringLiteral("081299991111"));
                              },
                          .kirim = [&f] { f.klik(QStringLiteral("tombolSimpan")); },
                          .pesan = [&f] { return kilasan(f); },
                          // The list reloads and shows it; the form keeps what was typed.
                          .tampilTersimpan = [&f, ada] { return ada() && s(f)->baru(); },
                          .kiriman = QStringLiteral("Pelanggan baru Uji Pelanggan")};
         }},
        {"pelanggan ubah", "PUT", "/master/customers/{id}",
         [](Fixture& f) {
             // The panel is selected again from the service: the stored
             // name, nothing left to save.
             const Contoh x = contoh(f);
             const QString nama = x.c.nama + QStringLiteral(" Uji");
             const auto tampil = [&f, id = x.c.id, nama] {
                 const std::optional<PelangganRuvo> p = baris(f, id);
                 return p && p->nama == nama && s(f)->form() && s(f)->form()->nama == nama &&
                     !s(f)->kotor() && !s(f)->menyimpan();
             };
             return Jalur{.method = "PUT",
                          .path = "/master/customers/" + QByteArray::number(x.c.id),
                          .buka =
                              [&f, id = x.c.id, nama] {
                                  buka(f, id);
                                  f.ketik(QStringLiteral("isianNama"), nama);
                              },
                          .kirim = [&f] { f.klik(QStringLiteral("tombolSimpan")); },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan = tampil,
                          .kiriman = QStringLiteral("Perubahan pelanggan ") + nama,
                          .tanpaUlang =
                              [&f, tampil] {
                                  f.klik(QStringLiteral("tombolSimpan"));
                                  return uji::tungguMenganggur() && tampil();
                              }};
         }},
        {"pelanggan nonaktif", "POST", "/master/customers/{id}/status",
         [](Fixture& f) {
             // The panel shows the reloaded state; the switch pressed again
             // (now to activate) asks first.
             const Contoh x = contoh(f);
             return Jalur{.path = "/master/customers/" + QByteArray::number(x.c.id) + "/status",
                          .buka = [&f, id = x.c.id] { buka(f, id); },
                          .kirim = [&f] { f.klik(QStringLiteral("tombolStatus")); },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan =
                              [&f, id = x.c.id] {
                                  const std::optional<PelangganRuvo> p = baris(f, id);
                                  return p && !p->aktif && s(f)->form() && s(f)->form()->id == id &&
                                         !s(f)->form()->aktif;
                              },
                          .kiriman = QStringLiteral("Penonaktifan ") + x.c.nama};
         }},
        {"pelanggan aktif dari filter Nonaktif", "POST", "/master/customers/{id}/status",
         [](Fixture& f) {
             // Switched on under the "Nonaktif" filter the customer leaves
             // the list: it stays selected, the panel shows it active as the
             // service holds it, and the switch pressed again asks first.
             const auto& d = f.sampel->bagian<fake::DataPelanggan>().pelanggan;
             const auto c =
                 std::find_if(d.cbegin(), d.cend(), [](const fake::PelangganMaster& p) { return !p.aktif; });
             const qint64 id = c->id;
             const QString nama = c->nama;
             return Jalur{
                 .path = "/master/customers/" + QByteArray::number(id) + "/status",
                 .buka =
                     [&f, id] {
                         buka(f, 0);
                         auto* seg = qobject_cast<SegmenDasar*>(f.w(QStringLiteral("segmenSaring")));
                         QVERIFY(seg);
                         QWidget* nonaktif = seg->segmen()[3];
                         QTest::mouseClick(nonaktif, Qt::LeftButton, {}, nonaktif->rect().center());
                         QTRY_VERIFY(s(f)->saring() == QStringLiteral("Nonaktif") &&
                                     !s(f)->daftar()->memuat() && baris(f, id));
                         s(f)->pilihPelanggan(*baris(f, id));
                         QTRY_VERIFY(s(f)->form() && s(f)->form()->id == id && !s(f)->memuatDetail());
                     },
                 .kirim = [&f] { f.klik(QStringLiteral("tombolStatus")); },
                 .pesan = [&f] { return kilasan(f); },
                 .tampilTersimpan =
                     [&f, id] {
                         return !baris(f, id) && s(f)->daftar()->idTersemat() == id && s(f)->form() &&
                             s(f)->form()->id == id && s(f)->form()->aktif && !s(f)->memuatDetail();
                     },
                 .kiriman = QStringLiteral("Pengaktifan ") + nama};
         }},
        {"kendaraan baru", "POST", "/master/vehicles",
         [](Fixture& f) {
             const Contoh x = contoh(f);
             const qint64 awal = jumlahKendaraan(f, x.c.id);
             const QString plat = QStringLiteral("B 6161 UJI");
             return jalurKendaraan(
                 f, "POST", "/master/vehicles", QStringLiteral("Kendaraan baru ") + plat,
                 [&f, plat] {
                     f.klik(QStringLiteral("tautanTambahKend"));
                     // A vehicle not saved yet has no service history.
                     QVERIFY(s(f)->kendaraanForm() && !s(f)->kendaraanForm()->id);
                     QVERIFY(s(f)->riwayat().isEmpty());
                     f.ketik(QStringLiteral("isianPlat"), plat);
                     f.ketik(QStringLiteral("isianMerek"), QStringLiteral("Honda"));
                 },
                 [awal](const PelangganRuvo& p) { return p.jumlahKendaraan == awal + 1; },
                 // Counted and selected as stored, with its id.
                 [&f, awal, plat](const FormPlg& form) {
                     const FormKend* k = s(f)->kendaraanForm();
                     return form.kendaraan.size() == awal + 1 && k && k->id && k->plat == plat;
                 });
         }},
        {"kendaraan ubah", "PUT", "/master/vehicles/{id}",
         [](Fixture& f) {
             const Contoh x = contoh(f);
             const QString km = format::angka(x.k.odometer + 400);
             return jalurKendaraan(
                 f, "PUT", "/master/vehicles/" + QByteArray::number(x.k.id),
                 QStringLiteral("Perubahan kendaraan ") + x.k.plat,
                 [&f, ketik = QString::number(x.k.odometer + 400)] {
                     f.ketik(QStringLiteral("isianModel"), QStringLiteral("Model Uji"));
                     f.ketik(QStringLiteral("isianKm"), ketik);
                 },
                 [](const PelangganRuvo& p) {
                     return p.unitUtama.value_or(QString()).endsWith(QStringLiteral("Model Uji"));
                 },
                 // The stored kilometres, also after "Reset".
                 [&f, id = x.k.id, km](const FormPlg&) {
                     const FormKend* k = s(f)->kendaraanForm();
                     return k && k->id == id && k->km == km && k->model == QStringLiteral("Model Uji");
                 });
         }},
        {"kendaraan hapus", "DELETE", "/master/vehicles/{id}",
         [](Fixture& f) {
             const Contoh x = contoh(f);
             const qint64 awal = jumlahKendaraan(f, x.c.id);
             return jalurKendaraan(
                 f, "DELETE", "/master/vehicles/" + QByteArray::number(x.k.id),
                 QStringLiteral("Hapus kendaraan ") + x.k.plat,
                 [&f] { f.klik(QStringLiteral("tombolHapusKend")); },
                 [awal](const PelangganRuvo& p) { return p.jumlahKendaraan == awal - 1; },
                 // The header counts what is stored; "Reset" brings nothing back.
                 [awal, id = x.k.id](const FormPlg& form) {
                     return form.kendaraan.size() == awal - 1 &&
                         std::none_of(form.kendaraan.cbegin(), form.kendaraan.cend(),
                                      [id](const FormKend& k) { return k.id == id; });
                 });
         }},
    };
}

} // namespace uji::tulis::pelanggan
