#pragma once
// The sample suppliers that purchase orders name and the supplier picker
// offers, with their payment terms as free text.
namespace fake {

struct Pemasok {
    int id;
    const char* nama;
    const char* telepon;
    const char* termin;
};

inline constexpr Pemasok pemasok[] = {{1, "CV Sumber Jaya Motor", "0218765432", "30 hari"},
                                      {2, "PT Astra Otoparts", "0214600000", "14 hari"},
                                      {3, "Toko Oli Makmur", "081355550123", "COD"},
                                      {4, "UD Ban Sejahtera", "", ""},
                                      {5, "Bengkel Supply Nusantara", "0274512345", "0"}};

} // namespace fake
