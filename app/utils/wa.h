#pragma once
// WhatsApp messages to customers: the WhatsApp number of a stored phone, the
// click-to-chat link carrying a prepared message, its opening (or copying
// when it cannot be opened), and the message texts. The user checks the
// message in WhatsApp and sends it there.
#include "data/estimasi.h"
#include "data/work_order.h"
#include "services/pembuka_tautan.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace wa {

// Digits with the country code 62, or none for an unusable phone.
std::optional<QString> nomorWa(const QString& telepon);
// "https://wa.me/<number>?text=<message>"; without a number the user picks
// the contact in WhatsApp.
QString tautanWa(const QString& telepon, const QString& pesan);
// Opens the link; the text to flash says how it went.
QCoro::Task<QString> bukaWa(PembukaTautan& pembuka, QString telepon, QString pesan);

struct KendaraanPengingat {
    QString plat;
    QString unit;
};

// The periodic service reminder; lists the first three vehicles.
QString susunPesanWaPengingat(const QList<KendaraanPengingat>& kendaraan, const QString& nama,
    const QString& namaToko, bool jatuhTempo);

// An estimate for the customer to confirm: its first fifteen lines, the
// total, the validity and the note.
QString susunPesanWaEstimasi(const EstimasiRuvo& e, const QString& namaToko);
// "D/M/YYYY" of a date, without leading zeros.
QString _tanggalWa(const QDateTime& tanggal);
// The summary of a finished service: its first 15 lines with their amounts,
// the total and up to five of the mechanics' own notes.
QString susunPesanWaServis(const WoRuvo& wo, const QString& namaToko, const QDateTime& tanggal);

} // namespace wa
