#pragma once
// One print job on the platform's spooler, step by step, so that callers can
// tell which step failed. Used from a worker thread; each job has its own
// object. Printer names are passed to the platform as they are.
#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SpoolerMentah {
public:
    enum class Data { mentah, pdf };

    virtual ~SpoolerMentah() = default;
    // False when the printer cannot be opened.
    virtual bool buka(const QString& printer) = 0;
    // False when the printer refuses a document of this data type. A page
    // size (points) goes with the job, so that the printer neither picks
    // its own paper nor scales the document to it.
    virtual bool mulaiDokumen(const QString& namaJob, Data data, std::optional<QSizeF> halaman = std::nullopt) = 0;
    // False when not every byte was handed over.
    virtual bool tulis(const QByteArray& data) = 0;
    // Ends the started document; false when the spooler did not take it.
    virtual bool akhiriDokumen() = 0;
    virtual void tutup() = 0;

    // The platform's spooler (CUPS, or the Windows spooler).
    static std::unique_ptr<SpoolerMentah> buat();
};
