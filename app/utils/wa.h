#pragma once
// WhatsApp messages to customers: the WhatsApp number of a stored phone, the
// click-to-chat link carrying a prepared message, and the message texts over
// plain values (data/pesan_wa reads them from the records; the opener is
// services/pembuka_wa). The user checks the message in WhatsApp and sends it
// there.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wa {

// Digits with the country code 62, or none for an unusable phone.
std::optional<QString> nomorWa(const QString& telepon);
// "https://wa.me/<number>?text=<message>"; without a number the user picks
// the contact in WhatsApp.
QString tautanWa(const QString& telepon, const QString& pesan);

struct KendaraanPengingat {
    QString plat;
    QString unit;
};

// The periodic service reminder; lists the first three vehicles.
QString susunPesanWaPengingat(const QList<KendaraanPengingat>& kendaraan, const QString& nama,
    const QString& namaToko, bool jatuhTempo);

// One line of an estimate or a service: a service shows no quantity.
struct ItemPesan {
    QString nama;
    bool jasa = false;
    double qty = 1;
    qint64 jumlah = 0;
};

// The record a message tells of: its code, customer, vehicle, lines and
// total.
struct RincianPesan {
    QString kode;
    QString pelanggan;
    QString kendaraan;
    QString plat;
    QList<ItemPesan> item;
    qint64 total = 0;
};

struct PesanEstimasi {
    RincianPesan rincian;
    std::optional<QString> berlakuSampai;
    std::optional<QString> catatan;
};

// An estimate for the customer to confirm: its first fifteen lines, the
// total, the validity and the note.
QString susunPesanWaEstimasi(const PesanEstimasi& pesan, const QString& namaToko);

struct PesanServis {
    RincianPesan rincian;
    QStringList catatanMekanik; // the mechanics' own notes, in order
};

// The summary of a finished service: its first 15 lines with their amounts,
// the total and up to five of the mechanics' own notes that are not blank.
QString susunPesanWaServis(const PesanServis& pesan, const QString& namaToko, const QDateTime& tanggal);

} // namespace wa

namespace wa {

// What a payment reminder tells of one open receivable.
struct PesanTagih {
    QString pihak;
    QString ref;
    QString sumber;
    std::optional<QDateTime> jatuhTempo;
    qint64 sisa = 0;
    qint64 hariLewat = 0;
};

// The payment reminder: the outstanding amount, the due date and, once it
// has passed, how many days ago.
QString susunPesanWaTagih(const PesanTagih& pesan, const QString& namaToko);

// A past sale note for the customer: its lines, discounts, total and
// whether it is paid, still owed or void.
struct PesanNota {
    RincianPesan rincian; // the vehicle is not told
    QDateTime waktu;
    qint64 diskon = 0; // the tier and note discounts together
    bool batal = false;
    qint64 sisaPiutang = 0;
};

// The note's first 15 lines with their amounts, the discount, the total and
// its status ("LUNAS", the amount still owed, or void).
QString susunPesanWaNota(const PesanNota& pesan, const QString& namaToko);

} // namespace wa
