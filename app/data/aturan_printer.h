#pragma once
// The rules of the printer settings page without its widgets: the page's
// document kinds, the edit buffer of one kind with its conversions and its
// comparison key, the printer entries, the papers the page offers with the
// paper rule of purchase orders and delivery notes, and the test page.
#include "data/atur_cetak.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace printer_page {

// One document kind of the page: its key, label and description.
struct Dokumen {
    QString kunci;
    QString label;
    QString keterangan;
    JenisCetak jenis;
};
// struk, wo, est, po, kk, sj.
const std::vector<Dokumen>& dokumen();
// The kind of a key; any unknown key gives the estimate kind.
JenisCetak jenis(const QString& kunci);
// The label of a key ("Struk Penjualan", ...); empty for an unknown key.
QString labelDokumen(const QString& kunci);

// The edit buffer of one kind's settings, as the page's controls set it.
struct Atur : BagianDokumen {
    QString printer;                                 // empty: the system print dialog
    QString kertas = QStringLiteral("a4");           // "58", "80", "dm", "a4"
    QString ukuranHuruf = QStringLiteral("n");       // "n", "s"
    QString formDm = QStringLiteral("half");         // "half", "full"
    QString margin = QStringLiteral("n");            // "s", "n", "l"
    int salinan = 1;
    bool otomatis = false;
    bool potong = false;
    bool laci = false;
    QString mode = QStringLiteral("pdf");            // "teks", "pdf"

    // A5 and A4 both read as "a4".
    static Atur dari(const PengaturanCetak& atur);
    PengaturanCetak keAturan() const;
    Atur salin() const { return *this; }
    // Counts the form only on dm, the mode only on dm, 58 and 80, the
    // margin only on dm and a4; everything else always.
    QString kunci() const;
    bool adaModeCetak() const;
    bool operator==(const Atur&) const = default;
};

using PetaAtur = std::map<QString, Atur>;

// One entry of the page's printer list.
struct Printer {
    QString id;     // the printer's name; empty for the dialog entry
    QString nama;
    QString singkat;
    QString jenis;
    QString keterangan;
    QString status;
    QStringList kertas;
    bool ada = true;
    bool operator==(const Printer&) const = default;
};

inline const QString statusTerpasang = QStringLiteral("Terpasang");
inline const QString statusHilang = QStringLiteral("Tidak ditemukan di komputer ini");

// "Tanya setiap kali cetak", always first.
Printer printerDialog();
Printer printerSistem(const QString& nama, bool terpasang);
// The dialog entry, then the installed printers in their order, then every
// printer a saved or working copy names that is not installed (once each).
std::vector<Printer> susunDaftar(const QStringList& terpasang, const PetaAtur& tersimpan, const PetaAtur& draf);
// The entry with that id; a not-installed entry when the list lacks it.
Printer pr(const std::vector<Printer>& daftar, const QString& nama);

// The papers the page offers: a4, dm, 80, 58.
struct PilihanKertas {
    QString kunci;
    QString label;
    QString catatan;
    QSize ikon;
};
const std::vector<PilihanKertas>& pilihanKertas();
QString labelKertas(const QString& kunci);
// The notice when the kind takes only A4 and another paper was chosen.
std::optional<QString> tolakKertas(const QString& aktif, const QString& kunci);

} // namespace printer_page
