#pragma once
// What the print pipeline needs of the platform's printing service: the
// installed printers, a PDF printed directly on a named printer, a PDF
// handed to the system print dialog, and raw jobs. The core's own implementation speaks
// to CUPS; the app layer installs one that adds the system print dialog.
#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <optional>

// A page format in points; an endless roll has an infinite height.
struct FormatHalaman {
    double lebar = 0;
    double tinggi = 0;
    double margin = 0; // the same on all four sides

    bool tanpaUjung() const { return tinggi == std::numeric_limits<double>::infinity(); }
    bool operator==(const FormatHalaman&) const = default;
};

class PlatformCetak {
public:
    virtual ~PlatformCetak() = default;

    // The installed printers' names; throws when the platform fails.
    virtual QCoro::Task<QStringList> daftarPrinter();
    // One copy of the PDF on the named printer; false when it refused.
    virtual QCoro::Task<bool> cetakLangsung(QString printer, QByteArray pdf, QString namaJob, FormatHalaman format);
    // The PDF through the system print dialog; true when printed, false when
    // cancelled; throws when the dialog fails.
    virtual QCoro::Task<bool> cetakDialog(QByteArray pdf, QString namaJob, FormatHalaman awal);
    // Raw bytes as one spool job on the named printer: a document
    // (dot-matrix text, thermal text, raw labels), or the cut and drawer
    // commands after a PDF copy. None when sent, else the error text; never
    // throws. The core's own go to the system's spooler (printer_mentah).
    virtual QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString printer, QByteArray data);
    virtual QCoro::Task<std::optional<QString>> kirimMentahPrinter(QString printer, QByteArray data);

    // The implementation in use (the core's own until another is installed).
    static PlatformCetak& aktif();
    static void pasang(std::unique_ptr<PlatformCetak> platform);
};
