#include "screens/kasir/struk_kasir.h"

#include "services/dokumen_dm.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "utils/jam.h"
#include "utils/struk_teks.h"

QCoro::Task<HasilCetak> StrukKasir::cetak(DataStruk data, JenisCetak jenis, QString namaJob, bool estimasi)
{
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(jenis);
    if (atur.kertas == KertasCetak::a4 || atur.kertas == KertasCetak::dm)
        co_return co_await dokumen_dm::cetakNota(std::move(data), jenis, std::move(namaJob), estimasi, atur);
    // Thermal paper takes the narrow receipt; A5 the wide one with the
    // amount in words.
    const QStringList baris =
        struk::susunStruk(data, atur.isi, atur.kertas.kolom(), !atur.kertas.thermal(), estimasi);
    co_return co_await pencetak::cetakTeks(baris, jenis, std::move(namaJob), atur);
}
