#pragma once
// The logging categories of the application, one per area. A failure that
// is deliberately passed over still leaves a warning in its area. Nothing
// logs a token, a password or a whole request or reply body.
#include <QLoggingCategory>

#include <exception>

namespace catatan {

Q_DECLARE_LOGGING_CATEGORY(api)        // "ovra.api": the service client
Q_DECLARE_LOGGING_CATEGORY(sesi)       // "ovra.sesi": login, session, token store
Q_DECLARE_LOGGING_CATEGORY(mulai)      // "ovra.mulai": start-up
Q_DECLARE_LOGGING_CATEGORY(shell)      // "ovra.shell": the frame around the pages
Q_DECLARE_LOGGING_CATEGORY(kasir)      // "ovra.kasir": the cashier
Q_DECLARE_LOGGING_CATEGORY(cetak)      // "ovra.cetak": printing and print settings
Q_DECLARE_LOGGING_CATEGORY(preferensi) // "ovra.preferensi": the preference store
Q_DECLARE_LOGGING_CATEGORY(tema)       // "ovra.tema": theme and fonts
Q_DECLARE_LOGGING_CATEGORY(aksi)       // "ovra.aksi": the pages' action runner
Q_DECLARE_LOGGING_CATEGORY(halaman) // "ovra.halaman": failures a page passed over
Q_DECLARE_LOGGING_CATEGORY(koneksi) // "ovra.koneksi": the connection monitor
Q_DECLARE_LOGGING_CATEGORY(pembaruan) // "ovra.pembaruan": the version check
Q_DECLARE_LOGGING_CATEGORY(pengumuman) // "ovra.pengumuman": announcements
Q_DECLARE_LOGGING_CATEGORY(tautan) // "ovra.tautan": opening links
Q_DECLARE_LOGGING_CATEGORY(pencarian) // "ovra.pencarian": the search dialogs
Q_DECLARE_LOGGING_CATEGORY(kasirDraf) // "ovra.kasir.draf": the cashier's drafts
Q_DECLARE_LOGGING_CATEGORY(kasirPelanggan) // "ovra.kasir.pelanggan": the cashier's customer
Q_DECLARE_LOGGING_CATEGORY(wo) // "ovra.wo": the work-order service
Q_DECLARE_LOGGING_CATEGORY(woPapan) // "ovra.wo.papan": the work-order board
Q_DECLARE_LOGGING_CATEGORY(woForm) // "ovra.wo.form": the new work order form
Q_DECLARE_LOGGING_CATEGORY(woItem) // "ovra.wo.item": a work order's lines
Q_DECLARE_LOGGING_CATEGORY(woAksi) // "ovra.wo.aksi": the work-order actions
Q_DECLARE_LOGGING_CATEGORY(cetakWo) // "ovra.cetak.wo": work-order printouts
Q_DECLARE_LOGGING_CATEGORY(estimasi) // "ovra.estimasi": estimates
Q_DECLARE_LOGGING_CATEGORY(booking) // "ovra.booking": bookings
Q_DECLARE_LOGGING_CATEGORY(riwayatServis) // "ovra.riwayat_servis": service history
Q_DECLARE_LOGGING_CATEGORY(pelanggan) // "ovra.pelanggan": customers
Q_DECLARE_LOGGING_CATEGORY(riwayat) // "ovra.riwayat": sales history
Q_DECLARE_LOGGING_CATEGORY(stok) // "ovra.stok": the stock page
Q_DECLARE_LOGGING_CATEGORY(opname) // "ovra.opname": stock taking
Q_DECLARE_LOGGING_CATEGORY(transfer) // "ovra.transfer": stock transfers
Q_DECLARE_LOGGING_CATEGORY(pembelian) // "ovra.pembelian": purchase orders
Q_DECLARE_LOGGING_CATEGORY(belanja) // "ovra.belanja": direct purchases
Q_DECLARE_LOGGING_CATEGORY(formBelanja) // "ovra.pembelian.belanja": the direct-purchase form
Q_DECLARE_LOGGING_CATEGORY(uangMuka) // "ovra.uangmuka": deposits
Q_DECLARE_LOGGING_CATEGORY(pengeluaran) // "ovra.pengeluaran": expenses
Q_DECLARE_LOGGING_CATEGORY(kasBank) // "ovra.kasbank": cash and bank
Q_DECLARE_LOGGING_CATEGORY(daftar) // "ovra.daftar": a paged list without its own category

// What a caught failure says, for a log line: the exception's own text,
// or "unknown failure" when it is not a std::exception.
QString sebab(std::exception_ptr e);
QString sebab(const std::exception& e);

} // namespace catatan
