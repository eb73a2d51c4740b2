#pragma once
// The failure texts of the workshop pages (work orders, bookings, estimates,
// branch choice): the service's message for an answer with a status, a
// no-connection text when nothing was sent, the client's "may already be
// stored" text when a write went out and its answer was lost, and a generic
// text otherwise.
#include <QString>

#include <exception>

namespace galat_halaman {

inline constexpr const char* tanpaKoneksi = "Tidak ada koneksi ke server. Coba lagi sebentar.";
inline constexpr const char* tanpaKoneksiSingkat = "Tidak ada koneksi ke server. Coba lagi.";
inline constexpr const char* takTerduga = "Terjadi galat tak terduga. Coba lagi.";

// `tanpaJawaban` is the text for a request that was not sent.
QString teks(std::exception_ptr e, const QString& tanpaJawaban = QString::fromUtf8(tanpaKoneksi));
// A dialog's failed save: the client's or service's message for an
// ApiException (a network failure's too), else "Gagal menyimpan: " and the
// failure's own text.
QString teksSimpan(std::exception_ptr e);

} // namespace galat_halaman
