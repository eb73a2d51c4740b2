#include "screens/cabang/dialog_pilih_cabang.h"

#include "screens/cabang/isi_pilih_cabang.h"
#include "services/api_klien.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/kotak_modal.h"

namespace dialog_pilih_cabang {

QString pesanGalat(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        if (a.status != 0)
            return a.message;
        return QStringLiteral("Tidak ada koneksi ke server. Coba lagi sebentar.");
    } catch (...) {
    }
    return QStringLiteral("Terjadi galat tak terduga. Coba lagi.");
}

QCoro::Task<std::optional<DaftarCabang>> tampilkanPilihCabang(QWidget* konteks)
{
    auto* isi = new IsiPilihCabang;
    return dialog::buka<DaftarCabang>(konteks, new TutupDenganEsc(new KotakModal({.lebar = 480, .anak = isi})));
}

} // namespace dialog_pilih_cabang
