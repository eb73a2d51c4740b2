#pragma once
// The pager of a paged list (DaftarBerhalaman): it follows the list's
// paging text, page, page count and size by itself, and hands a chosen page
// or size to the list. Set again only when what it shows changed.
#include "widgets/paginasi.h"

#include <optional>
#include <vector>

class DaftarBerhalaman;

class PaginasiDaftar : public Paginasi {
    Q_OBJECT
public:
    struct Opsi {
        std::vector<int> ukuranPilihan{15, 25, 50};
        bool ujung = false;
        // Beside the pager, kept by its owner.
        std::vector<QWidget*> tambahan{};
    };
    PaginasiDaftar(DaftarBerhalaman* daftar, Opsi opsi, QWidget* parent = nullptr);

private:
    struct Tampil {
        QString info;
        int halaman = 0;
        int jumlahHalaman = 1;
        int ukuran = 25;
        bool operator==(const Tampil&) const = default;
    };
    void _segarkan();

    DaftarBerhalaman* _daftar;
    Opsi _opsi;
    std::optional<Tampil> _tampil;
};
