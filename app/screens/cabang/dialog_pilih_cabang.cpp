/*
 * Opens the branch chooser as a 480-wide modal that Esc closes and awaits the DaftarCabang its
 * content answers with; the error text comes from the shared page-error formatter.
 */
#include "screens/cabang/dialog_pilih_cabang.h"

#include "screens/cabang/isi_pilih_cabang.h"
#include "services/galat_halaman.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/kotak_modal.h"

namespace dialog_pilih_cabang {

QString pesanGalat(std::exception_ptr e) { return galat_halaman::teks(e); }

QCoro::Task<std::optional<DaftarCabang>>
tampilkanPilihCabang(QWidget *konteks) {
  auto *isi = new IsiPilihCabang;
  return dialog::buka<DaftarCabang>(
      konteks, new TutupDenganEsc(new KotakModal({.lebar = 480, .anak = isi})));
}

} // namespace dialog_pilih_cabang
