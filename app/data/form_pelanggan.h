#pragma once
// The edit buffers of the customers page: one customer with its vehicles as
// typed, the fingerprints that tell an edited buffer from the loaded one,
// and the validation of a buffer before it is saved.
#include "data/pelanggan.h"

#include <QList>
#include <QString>

#include <optional>

struct FormKend {
    std::optional<qint64> id;  // none for a vehicle added in this edit
    qint64 kunci = 0;          // selection key: the id, or a negative number
    QString plat;
    QString merek;
    QString model;
    QString tahun;  // digits only, at most 4
    QString km;     // grouped digits; empty for none
    QString catatan;
    bool mobil = false;
    bool dihapus = false;  // deleted at the next save (saved vehicles only)

    static FormKend dari(const KendaraanRuvo& k);
    // A new vehicle whose plate, brand and model are all blank.
    bool kosong() const;
    QString sidik() const;
    // The year as a number; none when it is no number.
    std::optional<qint64> tahunAngka() const;
    // Brand and model, the blank ones left out, joined by one blank.
    QString unit() const;
};

struct FormPlg {
    std::optional<qint64> id;
    QString kode;
    QString nama;
    QString telepon;
    QString alamat;
    QString catatan;
    QString jenis = QStringLiteral("individu");
    qint64 tipeId = 0;
    bool aktif = true;
    QList<FormKend> kendaraan;

    static FormPlg dari(const PelangganRuvo& p, const QList<KendaraanRuvo>& kendaraan);
    // Buffers are values: a copy never shares a vehicle with its original.
    FormPlg salin() const { return *this; }
    // The customer's own fields only.
    QString sidikPelanggan() const;
    QString sidik() const;

    // The vehicle with this key, else the first one, else null.
    FormKend* kendPilih(std::optional<qint64> kunci);
    const FormKend* kendPilih(std::optional<qint64> kunci) const;
    // Vehicles not marked for deletion.
    int jumlahTampil() const;
};

namespace form_pelanggan {

// The first rule the buffer breaks, "" when it passes.
QString galatForm(const FormPlg& f);
// The phone has at least 9 significant digits.
bool teleponSah(const QString& telepon);
// The key a customer's writes are kept under after a lost answer, the same
// on every screen for the same phone however it is typed ("hp:" and its
// digits, a leading 62 read as 0). Never shown: the screens name the
// customer by the phone or the name they show.


// What the "Tahun" and "KM terakhir" fields keep of a typed text.
QString saringTahun(const QString& teks);
QString saringKm(const QString& teks);

} // namespace form_pelanggan
