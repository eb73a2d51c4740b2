#pragma once
// The frame's session service: creates the one service client, restores a
// stored session, logs users in and out, ends a session when the service
// says so, and holds the app-wide session state that the root view, the
// login screen, the shell and the pages observe.
#include "data/pengguna.h"
#include "services/api_klien.h"
#include "utils/nilai.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

class PenyimpananAman;
class Preferensi;

// What the login panel shows about this computer.
struct InfoPerangkat {
    QString namaToko;
    QString namaCabang;
    QString namaPc;
};

// The last closed cash session.
struct ShiftTerakhir {
    qint64 kasPenutupan = 0;  // whole rupiah
    std::optional<QDateTime> waktuTutup;
};

namespace layanan {

// The shared client, or nullptr before siapkanLayanan.
ApiKlien* klien();
// The shared client for a request; before siapkanLayanan the request fails
// as an unreachable service does (ApiException with status 0).
ApiKlien& klienWajib();
// The active user; none means logged out.
Nilai<std::optional<PenggunaContoh>>& penggunaAktif();
// The user whose login went through, from the login's answer until logout,
// also while the login screen still asks for the opening cash.
Nilai<std::optional<PenggunaContoh>>& penggunaMasuk();
// The message for the login screen after a session ended.
Nilai<std::optional<QString>>& pesanSesi();
// The fault of the last session restore (the root view shows the
// server-fault screen while it is set).
Nilai<std::optional<QString>>& gangguanPulihSesi();
// The shop name of the top bar and documents; "OVRA POS" until one is known.
Nilai<QString>& namaTokoAktif();
// The shop's workshop category.
Nilai<std::optional<QString>>& kategoriBengkelAktif();

inline constexpr const char* namaTokoBawaan = "OVRA POS";
inline constexpr const char* pesanTakTerhubung = "Tidak bisa terhubung ke server. Periksa koneksi lalu coba lagi.";

// Creates the shared client from the build settings with the user's keyring,
// and restores the session; completes when the restore has finished.
QCoro::Task<void> siapkanLayanan();
// The same with the given client settings and secure storage. Replaces a
// client made before, which must have nothing in flight (tests point it at a
// local service this way).
QCoro::Task<void> siapkanLayanan(ApiKlien::Opsi opsi, std::shared_ptr<PenyimpananAman> penyimpanan);

// Restores a stored session; also the server-fault screen's retry.
QCoro::Task<void> pulihkanSesi();
// Loads the shop name and workshop category; falls back to the stored name.
QCoro::Task<void> muatToko(ApiKlien* klien, Preferensi* pref);

// Logs in and returns the user without making it active.
QCoro::Task<PenggunaContoh> masuk(QString identitas, QString kataSandi, bool ingat);
// Makes the user active and returns it.
PenggunaContoh selesaiMasuk(PenggunaContoh pengguna);
// Logs out; never fails on a service error.
QCoro::Task<void> keluar();
// Ends the session; the client's session-end callback.
void sesiBerakhir(AlasanSesiBerakhir alasan, const QString& pesan);

// Opens a cash session with the given opening cash; failures propagate.
QCoro::Task<void> bukaShiftKas(qint64 kasAwal);
// The last closed cash session, or none (also on any service failure).
QCoro::Task<std::optional<ShiftTerakhir>> shiftTerakhir();
// Whether the service answers at all.
QCoro::Task<bool> serverTerjangkau();
// The shop's profit signal for the automatic theme; none on any failure.
QCoro::Task<std::optional<bool>> sinyalUntung();

InfoPerangkat infoPerangkat();
// The computer's host name; "PC Kasir" when it cannot be read.
QString namaPc();

// The text to show the user for a caught error.
QString pesanGalat(const std::exception& e);
QString pesanGalat(std::exception_ptr e);

} // namespace layanan
