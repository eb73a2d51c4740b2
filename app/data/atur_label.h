#pragma once
// Barcode-label settings as values: the printer languages, the separators of
// a receipt printer, the code kinds, the fixed label sizes, the settings
// record with its defaults and the drawing options it derives. Only
// services/cetak_label reads and writes them in the preference store.
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// The printer language, in the order of the language pop-up.
class BahasaLabel {
public:
    enum Nilai { pdf, tspl, zpl, escpos };
    constexpr BahasaLabel(Nilai n = pdf) : _n(n) {}
    constexpr operator Nilai() const { return _n; }
    QString nama() const; // the stored name ("pdf", ...)
    QString label() const;
    QString keterangan() const;
    static const std::array<BahasaLabel, 4>& semua();
    // The value with that stored name, else `bawaan`.
    static BahasaLabel dariNama(const std::optional<QString>& nama, BahasaLabel bawaan);

private:
    Nilai _n;
};

// What a receipt printer does after each label.
class PemisahLabel {
public:
    enum Nilai { jarak, potong, lompat };
    constexpr PemisahLabel(Nilai n = jarak) : _n(n) {}
    constexpr operator Nilai() const { return _n; }
    QString nama() const;
    QString label() const;
    static const std::array<PemisahLabel, 3>& semua();
    static PemisahLabel dariNama(const std::optional<QString>& nama, PemisahLabel bawaan);

private:
    Nilai _n;
};

// The kind of code printed.
class JenisKode {
public:
    enum Nilai { barcode, qr };
    constexpr JenisKode(Nilai n = barcode) : _n(n) {}
    constexpr operator Nilai() const { return _n; }
    QString nama() const;
    QString label() const;
    static const std::array<JenisKode, 2>& semua();

private:
    Nilai _n;
};

// One label size of the fixed table.
struct UkuranLabel {
    QString label; // "40 × 30 mm"
    double lebarMm = 0;
    double tinggiMm = 0;

    // The four sizes, addressed by index 0..3.
    static const std::array<UkuranLabel, 4>& semua();
    // The size at the index, clamped to the table.
    static const UkuranLabel& pada(int indeks);
    bool operator==(const UkuranLabel&) const = default;
};

// What the drawing needs: size, resolution, contents and code kind.
struct OpsiLabel {
    UkuranLabel ukuran = UkuranLabel::semua()[0];
    int dpi = 203;
    bool bengkel = true;
    bool nama = true;
    bool kode = true;
    bool harga = true;
    JenisKode jenisKode = JenisKode::barcode;

    // The label's size in printer dots, each side rounded down.
    QSize titik() const;
    // Everything that changes the picture, as one text
    // ("40 × 30 mm|203|1111|barcode").
    QString kunci() const;
    bool operator==(const OpsiLabel&) const = default;
};

// The label settings of the user; a change makes a new record (salin).
struct PengaturanLabel {
    std::optional<QString> printer; // none: the system print dialog (PDF only)
    int ukuran = 0; // index into UkuranLabel::semua()
    int dpi = 203; // 203 or 300
    bool bengkel = true;
    bool nama = true;
    bool kode = true;
    bool harga = true;
    BahasaLabel bahasa = BahasaLabel::pdf;
    JenisKode jenisKode = JenisKode::barcode;
    double celah = 2.0; // mm between two labels (TSPL), 0..10
    bool putar = false; // 180 degrees (TSPL, ZPL)
    bool balik = false; // send the bitmap as drawn (TSPL)
    int kertasMm = 58; // receipt paper (ESC/POS), 58 or 80
    PemisahLabel pemisah = PemisahLabel::jarak;

    struct Ubah {
        // Set: the new printer (an empty optional clears it).
        std::optional<std::optional<QString>> printer = std::nullopt;
        std::optional<int> ukuran = std::nullopt;
        std::optional<int> dpi = std::nullopt;
        std::optional<bool> bengkel = std::nullopt;
        std::optional<bool> nama = std::nullopt;
        std::optional<bool> kode = std::nullopt;
        std::optional<bool> harga = std::nullopt;
        std::optional<BahasaLabel> bahasa = std::nullopt;
        std::optional<JenisKode> jenisKode = std::nullopt;
        std::optional<double> celah = std::nullopt;
        std::optional<bool> putar = std::nullopt;
        std::optional<bool> balik = std::nullopt;
        std::optional<int> kertasMm = std::nullopt;
        std::optional<PemisahLabel> pemisah = std::nullopt;
    };
    // A copy with the given values changed.
    PengaturanLabel salin(const Ubah& u) const;
    // The drawing options: ESC/POS always draws at 203 dpi; the record keeps
    // its own dpi for the other languages.
    OpsiLabel opsi() const;

    bool operator==(const PengaturanLabel&) const = default;
};
