#pragma once
// A new work order (or estimate) as the intake form gathers it: the form's
// content, the check that names what is missing, the request built from the
// content and its JSON body.
#include "utils/json.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The editable content of one intake form.
struct FormWo {
    std::optional<qint64> bookingId;
    QString plat; // upper-cased on every edit
    QString kendaraan; // "Merek / Model" in one text
    QString tahun; // digits only, at most 4
    QString km; // digits grouped with "."
    QString warna;
    QString bbm; // "", "E", "1/4", "1/2", "3/4" or "F"
    QString nama;
    QString hp;
    QString keluhan;
    QString eta;
    QString garansiRef;
    QString garansiAlasan;
    bool mobil = false;
    bool garansi = false;
    bool estimasi = false;
    std::optional<qint64> kendaraanId;
    std::optional<qint64> pelangganId;
    std::optional<qint64> tipeId;
    std::optional<qint64> mekanikId;
    QStringList barangDiKendaraan; // in the order ticked, each once
    QStringList jasaDipilih; // service ids as decimal texts, in the order chosen
    std::vector<std::pair<qint64, qint64>> partDipilih; // part id → quantity (≥ 1), in the order added
};

// One planned line of a new work order.
struct BarisWoBaru {
    qint64 id = 0;
    bool jasa = false;
    double qty = 1;
};

// Symptom label → id, in the service's order.
using PetaGejala = QList<QPair<QString, qint64>>;

struct PermintaanWoBaru {
    std::optional<qint64> kendaraanId;
    QString plat;
    bool mobil = false;
    QString merek;
    QString model;
    std::optional<qint64> tahun;
    std::optional<qint64> pelangganId;
    QString nama;
    QString telepon;
    std::optional<qint64> tipeId;
    std::optional<qint64> odometer;
    QList<qint64> gejalaIds;
    QString keluhan;
    QString eta;
    QString catatanInternal;
    std::optional<qint64> mekanikId;
    bool garansi = false;
    QString garansiReferensi;
    QString garansiAlasan;
    QList<BarisWoBaru> daftarBaris; // services, then parts

    // The body of POST "/work-orders", members in their fixed order.
    Json json() const;
};

// What a create answers: the new record's id and code.
struct HasilBuat {
    qint64 id = 0;
    QString kode;

    // The reply's "id" (a number) and "code" ("" when absent).
    static HasilBuat dariJson(const Json& j);
};

namespace wo_baru {

// The names of what is missing, in a fixed order; empty when the content
// may be saved.
QStringList galatForm(const FormWo& f);
// "Lengkapi: " and the names joined by ", ".
QString teksLengkapi(const QStringList& kurang);

PermintaanWoBaru susunPermintaan(const FormWo& f, const PetaGejala& gejala);

} // namespace wo_baru
