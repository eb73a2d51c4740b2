/*
 * Gives the day grouping each service's check-in date and its value, with a cancelled service
 * counted as zero.
 */
#include "screens/riwayat_servis/model_riwayat_servis.h"

namespace {

QDate hariMasuk(const ServisRiwayat& s)
{
    return s.masuk.date();
}
qint64 nilaiServis(const ServisRiwayat& s)
{
    return s.batal() ? 0 : s.total;
}

} // namespace

ModelRiwayatServis::ModelRiwayatServis(DaftarBaris<ServisRiwayat>* daftar, QObject* parent)
    : ModelDaftarHari<ServisRiwayat>(daftar, &hariMasuk, &nilaiServis, parent)
{}
