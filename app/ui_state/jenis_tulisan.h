/*
 * Gives each kind of write one fixed string, grouped by area of the program. A lost write is
 * stored with its kind, and code compares these constants to decide which lost write a later
 * action concerns. Because these are inline variables, each constant is one object across every
 * file that includes this header, and QStringLiteral builds its text at compile time.
 */
#pragma once
// The kinds of write the memory of lost writes tells apart
// (PelaksanaAksi::TanpaId::jenis): a new record asks only after a lost one
// of its own kind, a yes ends only that kind, and the guard against a moved
// selection holds only for the same kind on another record. Their values
// are kept in the files of lost writes: a value never changes. Widget-free.
#include <QString>

namespace jenis_tulisan {

// Workshop: work orders, estimates, bookings.
inline const QString woBaru = QStringLiteral("wo-baru");
// A new estimate and a new work order are separate kinds, so a lost one of either makes only the
// next new record of that same kind ask.
inline const QString estimasiBaru = QStringLiteral("estimasi-baru");
inline const QString bookingBaru = QStringLiteral("booking-baru");
// The status and the schedule of a booking are two kinds, so a yes on a lost status write leaves a
// lost schedule write of the same booking waiting.
inline const QString statusBooking = QStringLiteral("status-booking");
inline const QString jadwalBooking = QStringLiteral("jadwal-booking");
// Every work order write from here on has its own kind, so the guard against a moved selection
// compares like with like. A lost write of one of them never blocks a write of another on a
// different work order.
inline const QString tahapWo = QStringLiteral("tahap-wo");
inline const QString klaimWo = QStringLiteral("klaim-wo");
inline const QString batalWo = QStringLiteral("batal-wo");
inline const QString mekanikWo = QStringLiteral("mekanik-wo");
inline const QString kmWo = QStringLiteral("km-wo");
inline const QString keluhanWo = QStringLiteral("keluhan-wo");
inline const QString catatanWo = QStringLiteral("catatan-wo");
inline const QString centangWo = QStringLiteral("centang-wo");
inline const QString barisWo = QStringLiteral("baris-wo");
// This is the only value with no area word in it. Like every value here it is stored with lost
// writes, so renaming it would leave those stored writes unmatched by this constant.
inline const QString item = QStringLiteral("item");
inline const QString statusEstimasi = QStringLiteral("status-estimasi");
inline const QString jadikanWo = QStringLiteral("jadikan-wo");

// Customers and their vehicles.
inline const QString pelangganBaru = QStringLiteral("pelanggan-baru");
// Values in one area differ only by their suffix. Each must stay unique across the whole file,
// because two constants with one value would merge their kinds.
inline const QString pelangganUbah = QStringLiteral("pelanggan-ubah");
inline const QString pelangganStatus = QStringLiteral("pelanggan-status");
inline const QString kendaraanBaru = QStringLiteral("kendaraan-baru");
inline const QString kendaraanUbah = QStringLiteral("kendaraan-ubah");
inline const QString kendaraanHapus = QStringLiteral("kendaraan-hapus");

// Cashier, sales history and cash sessions.
inline const QString penjualan = QStringLiteral("penjualan");
// notaTahan, notaTahanUbah and notaTahanHapus are kinds apart from penjualan and from each other,
// so a yes on one leaves lost writes of the others waiting.
inline const QString notaTahan = QStringLiteral("nota-tahan");
inline const QString notaTahanUbah = QStringLiteral("nota-tahan-ubah");
inline const QString notaTahanHapus = QStringLiteral("nota-tahan-hapus");
inline const QString notaBayar = QStringLiteral("nota-bayar");
inline const QString notaBatal = QStringLiteral("nota-batal");
inline const QString retur = QStringLiteral("retur");
inline const QString bukaShift = QStringLiteral("buka-shift");
inline const QString tutupShift = QStringLiteral("tutup-shift");

// Stock, catalog, stock takes and transfers.
inline const QString penyesuaianStok = QStringLiteral("penyesuaian-stok");
inline const QString partBaru = QStringLiteral("part-baru");
inline const QString partUbah = QStringLiteral("part-ubah");
inline const QString partAktif = QStringLiteral("part-aktif");
inline const QString jasaBaru = QStringLiteral("jasa-baru");
inline const QString jasaUbah = QStringLiteral("jasa-ubah");
inline const QString jasaAktif = QStringLiteral("jasa-aktif");
inline const QString paketBaru = QStringLiteral("paket-baru");
inline const QString paketUbah = QStringLiteral("paket-ubah");
inline const QString paketHapus = QStringLiteral("paket-hapus");
inline const QString paketAktif = QStringLiteral("paket-aktif");
inline const QString hargaCabang = QStringLiteral("harga-cabang");
inline const QString tarifCabang = QStringLiteral("tarif-cabang");
inline const QString opnameBaru = QStringLiteral("opname-baru");
inline const QString opnameDraf = QStringLiteral("opname-draf");
inline const QString opnamePosting = QStringLiteral("opname-posting");
inline const QString opnameHapus = QStringLiteral("opname-hapus");
// Its value carries stok, as transferKasBaru carries kas, so stock and cash transfers never share
// a kind.
inline const QString transferStokBaru = QStringLiteral("transfer-stok-baru");
inline const QString terimaTransfer = QStringLiteral("terima-transfer");
inline const QString batalTransfer = QStringLiteral("batal-transfer");

// Purchasing.
inline const QString poBaru = QStringLiteral("po-baru");
// Each purchase order write is its own kind, as with the work order writes above.
inline const QString poDraf = QStringLiteral("po-draf");
inline const QString poKirim = QStringLiteral("po-kirim");
inline const QString poBatal = QStringLiteral("po-batal");
inline const QString poHapus = QStringLiteral("po-hapus");
inline const QString poBayar = QStringLiteral("po-bayar");
inline const QString poTerima = QStringLiteral("po-terima");
inline const QString poKoreksi = QStringLiteral("po-koreksi");
inline const QString belanjaBaru = QStringLiteral("belanja-baru");
inline const QString belanjaDraf = QStringLiteral("belanja-draf");
inline const QString belanjaPosting = QStringLiteral("belanja-posting");
inline const QString belanjaHapus = QStringLiteral("belanja-hapus");
inline const QString belanjaSalin = QStringLiteral("belanja-salin");
inline const QString bukti = QStringLiteral("bukti");
inline const QString buktiHapus = QStringLiteral("bukti-hapus");

// Money: deposits, expenses, cash and bank.
inline const QString dpBaru = QStringLiteral("dp-baru");
inline const QString dpKembali = QStringLiteral("dp-kembali");
inline const QString pengeluaranBaru = QStringLiteral("pengeluaran-baru");
inline const QString pengeluaranUbah = QStringLiteral("pengeluaran-ubah");
inline const QString pengeluaranHapus = QStringLiteral("pengeluaran-hapus");
inline const QString transferKasBaru = QStringLiteral("transfer-kas-baru");
inline const QString transferKasBatal = QStringLiteral("transfer-kas-batal");

} // namespace jenis_tulisan
