/*
 * Maps each menu entry to a newly constructed page and passes the entry's focus node to that
 * page's constructor. Menu::pengaturan opens the printer page.
 */
#include "screens/shell/daftar_halaman.h"

#include "screens/booking/booking_page.h"
#include "screens/estimasi/estimasi_page.h"
#include "screens/kas_bank/kas_bank_page.h"
#include "screens/kasir/kasir_page.h"
#include "screens/laporan/laporan_page.h"
#include "screens/opname/opname_page.h"
#include "screens/pelanggan/pelanggan_page.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/pengeluaran/pengeluaran_page.h"
#include "screens/printer/printer_page.h"
#include "screens/riwayat/riwayat_page.h"
#include "screens/riwayat_servis/riwayat_servis_page.h"
#include "screens/stok/stok_page.h"
#include "screens/transfer_stok/transfer_stok_page.h"
#include "screens/uang_muka/uang_muka_page.h"
#include "screens/wo/wo_page.h"

namespace daftar_halaman {

QWidget* buat(Menu m, FokusHalaman* fokus)
{
    // Each enumerator shown has its own case; a value that matches none falls out of the switch
    // and returns nullptr, so a caller can receive a null page.
    switch (m) {
    // Pages are created without a parent; whoever places the returned widget takes it over.
    case Menu::kasir: return new KasirPage(fokus);
    case Menu::workOrder: return new WoPage(fokus);
    case Menu::estimasi: return new EstimasiPage(fokus);
    case Menu::booking: return new BookingPage(fokus);
    case Menu::riwayatServis: return new RiwayatServisPage(fokus);
    case Menu::stok: return new StokPage(fokus);
    case Menu::opname: return new OpnamePage(fokus);
    case Menu::transferStok: return new TransferStokPage(fokus);
    case Menu::pembelian: return new PembelianPage(fokus);
    case Menu::pelanggan: return new PelangganPage(fokus);
    case Menu::riwayat: return new RiwayatPage(fokus);
    case Menu::uangMuka: return new UangMukaPage(fokus);
    case Menu::pengeluaran: return new PengeluaranPage(fokus);
    case Menu::kasBank: return new KasBankPage(fokus);
    case Menu::laporan: return new LaporanPage(fokus);
    case Menu::pengaturan: return new PrinterPage(fokus);
    }
    return nullptr;
}

} // namespace daftar_halaman
