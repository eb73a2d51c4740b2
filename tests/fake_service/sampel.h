#pragma once
// The stateful sample service: modules register their routes and keep their
// state in one Sampel per server. Each feature adds a module file
// (modul_<feature>.cpp) with a DaftarModul object; nothing else changes.
#include "fake_server.h"

#include <QString>

#include <any>
#include <map>
#include <memory>
#include <typeindex>

namespace fake {

struct OpsiSampel {
    int umurAksesDetik = 3600;     // "expires_in" of issued access tokens
    int umurRefreshDetik = 86400;  // life of a refresh token
    int woTambahan = 0;            // extra generated work orders (for timing the board)
    // Extra generated estimates, bookings and customers (each with a
    // vehicle that comes back to the service history), for timing the
    // list pages and their details.
    int estimasiTambahan = 0;
    int bookingTambahan = 0;
    int pelangganTambahan = 0;
    int partTambahan = 0;          // extra generated spare parts (for timing the stock page)
    int opnameTambahan = 0;        // extra generated opname sessions (for timing the opname page)
    int transferTambahan = 0;      // extra generated stock transfers (for timing the transfer page)
    int poTambahan = 0;            // extra generated purchase orders (for timing the purchasing page)
    int belanjaTambahan = 0;       // extra generated direct purchases (for timing their view)
    // Extra generated cash transfers (the last week's, one a minute),
    // expenses (today's) and deposits (walk-in payers, the last week's),
    // for timing the look-up of a lost new one.
    int transferKasTambahan = 0;
    int pengeluaranTambahan = 0;
    int dpTambahan = 0;
    // How far the service's clock runs ahead of the client's: with it the
    // service finds tokens expired that the client still counts as valid.
    int jamMajuDetik = 0;
    // Held notes at the cashier to start with (the standalone service).
    bool notaTersimpanContoh = false;
    // Long codes, names, amounts and branch and account names
    // (sampel_panjang.cpp), for the whole-text check's second pass.
    bool nilaiPanjang = false;
};

class Sampel {
public:
    explicit Sampel(OpsiSampel opsi = {}) : opsi(opsi) {}
    OpsiSampel opsi;

    // One state object per type, made on first use and shared by all modules.
    template <typename T>
    T& bagian()
    {
        auto& slot = _bagian[std::type_index(typeid(T))];
        if (!slot.has_value())
            slot = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }

private:
    std::map<std::type_index, std::any> _bagian;
};

using PasangModul = void (*)(FakeServer&, Sampel&);

// Static registration of a module: `static fake::DaftarModul m("auth", &pasang);`
struct DaftarModul {
    DaftarModul(const char* nama, PasangModul pasang);
};

// Installs every registered module (in name order) on the server.
// The Sampel must live as long as the server answers.
// With OpsiSampel::nilaiPanjang, the sample data then made long.
void pasangSampel(FakeServer& server, Sampel& sampel);
void panjangkanSampel(Sampel& sampel);
// A code as the long sample has it: 24 characters, no blanks.
QString kodePanjang(const QString& kode);

// Lines for the sample run's banner (accounts and passwords), from modules
// that registered any.
void tambahCatatanSampel(const QString& baris);
QStringList catatanSampel();

} // namespace fake
