/*
 * Opens the shared item editor over an estimate, building its source from the estimate and passing
 * false as the third argument, with bolehModal and the opener passed on unchanged.
 */
#include "screens/estimasi/dialog_ubah_item_estimasi.h"

#include "screens/wo/dialog_ubah_item.h"

namespace dialog_ubah_item_estimasi {

QCoro::Task<bool> tampilkanDialogUbahItemEstimasi(QWidget* konteks, EstimasiRuvo estimasi, bool bolehModal,
                                                  dialog_ubah_item::Pembuka pembuka)
{
    co_return co_await dialog_ubah_item::tampilkan(konteks, SumberUbahItem::dariEstimasi(estimasi), false,
                                                   bolehModal, std::move(pembuka));
}

} // namespace dialog_ubah_item_estimasi
