#pragma once
// A note paid with several methods: up to five rows whose amounts must add
// up to the amount left, each checked for what its method needs.
#include "data/kasir.h"

#include <QList>
#include <QString>

#include <optional>

namespace kasir {

constexpr int maksBarisCampuran = 5;

qint64 jumlahCampuran(const QList<BarisBayar>& baris);
// The rows a mixed payment starts from: copies of those applied before,
// else one row of the first method over the whole amount.
QList<BarisBayar> barisCampuranAwal(
    const std::optional<QList<BarisBayar>>& ada, const QList<MetodeBayar>& metode, qint64 jumlah);
// A row's method changed: its typed fee goes, and an account or machine it
// needs is filled with the first one.
void gantiMetodeCampuran(BarisBayar& b, MetodeBayar m, const QList<AkunBank>& akun, const QList<MesinEdc>& mesin);
// One more row (none beyond five): the next method after the last row's,
// over what is still missing.
void tambahBarisCampuran(QList<BarisBayar>& baris, const QList<MetodeBayar>& metode, qint64 jumlah,
    const QList<AkunBank>& akun, const QList<MesinEdc>& mesin);
// "Pas Rp 250.000", "Lebih Rp 1" or "Kurang Rp 1"; pas tells which.
QString teksSelisihCampuran(qint64 jumlah, qint64 total, bool* pas = nullptr);
// Why the rows cannot be applied, or none; the first failing row speaks.
std::optional<QString> tolakCampuran(const QList<BarisBayar>& baris, bool adaPelanggan);

} // namespace kasir
