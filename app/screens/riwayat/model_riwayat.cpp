/*
 * Gives the day-list model each note's local calendar day and its value, which is zero for a void
 * note.
 */
#include "screens/riwayat/model_riwayat.h"

namespace {

QDate hariNota(const NotaRiwayat& n)
{
    return n.waktu.toLocalTime().date();
}
qint64 nilaiNota(const NotaRiwayat& n)
{
    return n.batal ? 0 : n.total;
}

} // namespace

ModelRiwayat::ModelRiwayat(DaftarBaris<NotaRiwayat>* daftar, QObject* parent)
    : ModelDaftarHari<NotaRiwayat>(daftar, &hariNota, &nilaiNota, parent)
{}
