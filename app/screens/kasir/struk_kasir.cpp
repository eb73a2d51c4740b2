/*
 * Hands the cashier's receipt record, its print kind, job name and estimate flag unchanged to the
 * document service, which prints by the kind's paper.
 */
#include "screens/kasir/struk_kasir.h"

#include "print/struk_teks.h"
#include "services/dokumen_dm.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "utils/jam.h"

QCoro::Task<HasilCetak> StrukKasir::cetak(DataStruk data, JenisCetak jenis, QString namaJob, bool estimasi)
{
    co_return co_await dokumen_dm::cetakSesuaiKertas(std::move(data), jenis, std::move(namaJob), estimasi);
}
