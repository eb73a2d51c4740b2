#include "services/pengaturan_cetak.h"

namespace pengaturan_cetak {

QCoro::Task<void> muatPengaturanCetak()
{
    co_return;
}

} // namespace pengaturan_cetak
