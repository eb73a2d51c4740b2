/*
 * Keeps a Paginasi in step with a DaftarBerhalaman: each row or state change of the list
 * recomputes what the pager shows and passes it on only when it differs.
 */
#include "screens/shell/paginasi_daftar.h"

#include "ui_state/daftar_berhalaman.h"

PaginasiDaftar::PaginasiDaftar(DaftarBerhalaman* daftar, Opsi opsi, QWidget* parent)
    : Paginasi({}, parent), _daftar(daftar), _opsi(std::move(opsi))
{
    connect(_daftar, &DaftarBerhalaman::barisBerubah, this, &PaginasiDaftar::_segarkan);
    connect(_daftar, &DaftarBerhalaman::keadaanBerubah, this, &PaginasiDaftar::_segarkan);
    _segarkan();
}

void PaginasiDaftar::_segarkan()
{
    const Tampil t{.info = _daftar->teksPaginasi(),
                   .halaman = _daftar->halamanTampil(),
                   .jumlahHalaman = _daftar->jumlahHalaman(),
                   .ukuran = _daftar->ukuran()};
    // The first call always sets, since _tampil starts empty; after that, equal text, page, count
    // and size skip atur.
    if (_tampil == t)
        return;
    _tampil = t;
    DaftarBerhalaman* d = _daftar;
    atur({.info = t.info,
          .halaman = t.halaman,
          .jumlahHalaman = t.jumlahHalaman,
          .saatHalaman = [d](int h) { d->aturHalaman(h); },
          .ukuranPilihan = _opsi.ukuranPilihan,
          .ukuran = t.ukuran,
          .saatUkuran = [d](int u) { d->aturUkuran(u); },
          .ujung = _opsi.ujung,
          .tambahan = _opsi.tambahan});
}
