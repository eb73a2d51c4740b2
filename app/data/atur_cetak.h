#pragma once
// Print settings as values: the document kinds, the papers, the content
// switches and the settings of one kind with its built-in defaults. Layouts
// and text helpers take these values; only services/pengaturan_cetak keeps
// the current settings and the store.
#include <QString>

#include <array>
#include <map>
#include <optional>

// The document kinds, in loading order.
class JenisCetak {
public:
    enum Nilai { struk, wo, estimasi, po, kasKeluar, suratJalan };
    constexpr JenisCetak(Nilai n = struk) : _n(n) {}
    constexpr operator Nilai() const { return _n; }
    // The kind's part of every storage key ("struk", "kasKeluar", ...).
    QString nama() const;
    static const std::array<JenisCetak, 6>& semua();

private:
    Nilai _n;
};

// The papers, in the order the receipt-printer dialog offers them.
class KertasCetak {
public:
    enum Nilai { mm58, mm80, dm, a5, a4 };
    constexpr KertasCetak(Nilai n = mm58) : _n(n) {}
    constexpr operator Nilai() const { return _n; }
    // The stored name ("mm58", ...).
    QString nama() const;
    // The display label ("Thermal 58 mm", ...).
    QString label() const;
    // Monospace text columns the text layouts use on this paper.
    int kolom() const;
    bool thermal() const { return _n == mm58 || _n == mm80; }
    static const std::array<KertasCetak, 5>& semua();
    // The paper with that stored name; none for any other text.
    static std::optional<KertasCetak> dariNama(const QString& nama);

private:
    Nilai _n;
};

// The parts a document shows, as the user switches them.
struct BagianDokumen {
    bool logo = true;
    bool alamat = true;
    bool npwp = true;
    bool staf = true;
    bool kendaraan = true;
    bool ttd = true;

    bool operator==(const BagianDokumen&) const = default;
};

// Content switches of a document.
struct IsiDokumen : BagianDokumen {
    bool kecil = false;

    // Font scale of small print.
    double skala() const { return kecil ? 0.85 : 1.0; }
    bool operator==(const IsiDokumen&) const = default;
};

// The settings of one document kind.
struct PengaturanCetak {
    std::optional<QString> printer; // none: the system print dialog
    KertasCetak kertas = KertasCetak::a4;
    bool otomatis = false;
    int salinan = 1;
    bool dmPenuh = false;
    bool teksLangsung = false;
    QString margin = QStringLiteral("n"); // "s", "n" or "l"
    IsiDokumen isi;
    bool potong = false;
    bool laci = false;

    // Raw ESC/POS text: thermal paper, direct-text mode and a printer.
    bool thermalTeks() const { return kertas.thermal() && teksLangsung && printer.has_value(); }

    struct Ubah {
        std::optional<KertasCetak> kertas = std::nullopt;
        std::optional<bool> otomatis = std::nullopt;
        // Set: the new printer (an empty optional clears it).
        std::optional<std::optional<QString>> printer = std::nullopt;
        std::optional<int> salinan = std::nullopt;
    };
    // A copy with the given values changed.
    PengaturanCetak salin(const Ubah& u) const;

    // The built-in defaults of a kind.
    static PengaturanCetak bawaan(JenisCetak jenis);

    bool operator==(const PengaturanCetak&) const = default;
};

using PetaPengaturanCetak = std::map<JenisCetak::Nilai, PengaturanCetak>;

namespace atur_cetak {

// The name of the system print dialog in texts: "Windows" in a Windows
// build ("dialog Windows"), "sistem" in any other ("dialog sistem").
QString namaDialog();

// What the system's printers are, as their type: "Windows" in a Windows
// build, "CUPS" (the print system that holds them) in any other. They are
// described as "Printer " + namaDialog().
QString jenisPrinter();

} // namespace atur_cetak
