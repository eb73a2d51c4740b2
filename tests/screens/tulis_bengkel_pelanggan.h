#pragma once
// The write rows of the customers page: a new customer, a customer's
// change, the active switch, and a vehicle added, changed and removed with
// the customer's save, each by the owner's keys and clicks.
#include "screens/pelanggan/pelanggan_page.h"
#include "screens/pelanggan/pelanggan_page_state.h"
#include "widgets/bar_status.h"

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
// is "Simpan"; the reloaded list row shows the stored change.
inline Jalur jalurKendaraan(Fixture& f, const QByteArray& method, const QByteArray& path,
                            std::function<void()> ubah, std::function<bool(const PelangganRuvo&)> tersimpan)
{
    const Contoh x = contoh(f);
    return Jalur{.method = method,
                 .path = path,
                 .buka =
                     [&f, id = x.c.id, ubah] {
                         buka(f, id);
                         ubah();
                     },
                 .kirim = [&f] { f.klik(QStringLiteral("tombolSimpan")); },
                 .pesan = [&f] { return kilasan(f); },
                 .tampilTersimpan =
                     [&f, id = x.c.id, tersimpan] {
                         const std::optional<PelangganRuvo> p = baris(f, id);
                         return p && tersimpan(*p);
                     },
                 .kiriman = QStringLiteral("Perubahan pelanggan ") + x.c.nama};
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
             const Contoh x = contoh(f);
             const QString nama = x.c.nama + QStringLiteral(" Uji");
             return Jalur{.method = "PUT",
                          .path = "/master/customers/" + QByteArray::number(x.c.id),
                          .buka =
                              [&f, id = x.c.id, nama] {
                                  buka(f, id);
                                  f.ketik(QStringLiteral("isianNama"), nama);
                              },
                          .kirim = [&f] { f.klik(QStringLiteral("tombolSimpan")); },
                          .pesan = [&f] { return kilasan(f); },
                          .tampilTersimpan =
                              [&f, id = x.c.id, nama] {
                                  const std::optional<PelangganRuvo> p = baris(f, id);
                                  return p && p->nama == nama;
                              },
                          .kiriman = QStringLiteral("Perubahan pelanggan ") + nama};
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
        {"kendaraan baru", "POST", "/master/vehicles",
         [](Fixture& f) {
             const Contoh x = contoh(f);
             const qint64 awal = std::count_if(
                 f.sampel->bagian<fake::DataPelanggan>().kendaraan.cbegin(),
                 f.sampel->bagian<fake::DataPelanggan>().kendaraan.cend(),
                 [id = x.c.id](const fake::KendaraanMaster& k) { return k.pemilikId == id; });
             return jalurKendaraan(
                 f, "POST", "/master/vehicles",
                 [&f] {
                     f.klik(QStringLiteral("tautanTambahKend"));
                     f.ketik(QStringLiteral("isianPlat"), QStringLiteral("B 6161 UJI"));
                     f.ketik(QStringLiteral("isianMerek"), QStringLiteral("Honda"));
                 },
                 [awal](const PelangganRuvo& p) { return p.jumlahKendaraan == awal + 1; });
         }},
        {"kendaraan ubah", "PUT", "/master/vehicles/{id}",
         [](Fixture& f) {
             const Contoh x = contoh(f);
             return jalurKendaraan(
                 f, "PUT", "/master/vehicles/" + QByteArray::number(x.k.id),
                 [&f] {
                     f.ketik(QStringLiteral("isianModel"), QStringLiteral("Model Uji"));
                 },
                 [](const PelangganRuvo& p) { return p.unitUtama.value_or(QString()).endsWith(QStringLiteral("Model Uji")); });
         }},
        {"kendaraan hapus", "DELETE", "/master/vehicles/{id}",
         [](Fixture& f) {
             const Contoh x = contoh(f);
             const qint64 awal = std::count_if(
                 f.sampel->bagian<fake::DataPelanggan>().kendaraan.cbegin(),
                 f.sampel->bagian<fake::DataPelanggan>().kendaraan.cend(),
                 [id = x.c.id](const fake::KendaraanMaster& k) { return k.pemilikId == id; });
             return jalurKendaraan(
                 f, "DELETE", "/master/vehicles/" + QByteArray::number(x.k.id),
                 [&f] { f.klik(QStringLiteral("tombolHapusKend")); },
                 [awal](const PelangganRuvo& p) { return p.jumlahKendaraan == awal - 1; });
         }},
    };
}

} // namespace uji::tulis::pelanggan
