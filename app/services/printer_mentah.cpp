/*
 * Builds and sends raw printer jobs. kirimDokumenMentah and kirimMentahPrinter only pick a job
 * name and a purpose text for kirimRaw. kirimRaw hands the blocking spooler steps of jalankanJob
 * to a worker thread and turns every failure into an error text. byteThermal lays out a whole
 * thermal job: set-up bytes first, then for each copy the lines fitted to the paper's columns by
 * pasKolom and tambahBaris, followed by that copy's commands from perintahTambahan.
 */
#include "services/printer_mentah.h"

#include "print/dm_teks.h"
#include "services/spooler_mentah.h"
#include "utils/latar.h"
#include "print/struk_teks.h"

#include <QRegularExpression>

#include <exception>

namespace printer_mentah {
namespace {

const QString jobDokumen = QStringLiteral("OvraPOS dokumen dot matrix");
const QString jobPerintah = QStringLiteral("OvraPOS perintah printer");

// Upper-cases only the first character so the purpose can open a sentence, as "dokumen teks"
// becomes "Dokumen teks"; an empty text comes back unchanged.
QString kapital(const QString& s) { return s.isEmpty() ? s : s.at(0).toUpper() + s.mid(1); }

// The blocking part of one job, on a worker thread.
std::optional<QString> jalankanJob(const QString& printer, const QByteArray& data, const QString& namaJob,
                                   const QString& tujuan)
{
    const QString Tujuan = kapital(tujuan);
    std::unique_ptr<SpoolerMentah> sp;
    // These two flags record which spooler steps are open, so the catch below undoes only those;
    // each is cleared just before its own closing call, so an exception from that call does not
    // close it a second time.
    bool terbuka = false;
    bool dimulai = false;
    try {
        sp = SpoolerMentah::buat();
        if (!sp->buka(printer))
            return QStringLiteral("Printer \"%1\" tidak bisa dibuka untuk %2.").arg(printer, tujuan);
        terbuka = true;
        if (!sp->mulaiDokumen(namaJob, SpoolerMentah::Data::mentah)) {
            sp->tutup();
            return QStringLiteral("Printer menolak %1 (dokumen RAW).").arg(tujuan);
        }
        dimulai = true;
        // The document is ended even when writing failed, and the result then reports either
        // failure.
        const bool tertulis = sp->tulis(data);
        dimulai = false;
        const bool diterima = sp->akhiriDokumen();
        terbuka = false;
        sp->tutup();
        if (!tertulis || !diterima)
            return Tujuan + QStringLiteral(" tidak terkirim ke printer.");
        return std::nullopt;
    } catch (const std::exception& e) {
        if (dimulai)
            sp->akhiriDokumen();
        if (terbuka)
            sp->tutup();
        return Tujuan + QStringLiteral(" gagal: ") + QString::fromLocal8Bit(e.what());
    }
}

void tambahBaris(QByteArray& out, const QString& baris)
{
    // Cleaned here: a control byte in a name must not cut paper or open the drawer.
    out += DmTeks::bersih(baris).toLatin1();
    // Each line ends with a line feed byte.
    out += '\x0a';
}

// A line as the printer gets it, within `kolom` columns. Cleaning can make
// a line longer ("…" becomes "..."): blanks inside it are given up first,
// from its longest run, so a row keeps its value at the right edge, then its
// indent; a line that still does not fit wraps.
QStringList pasKolom(const QString& baris, int kolom)
{
    QString t = DmTeks::bersih(baris);
    // Matches runs of two or more spaces between non-blank characters, so single spaces are never
    // removed.
    static const QRegularExpression celah(QStringLiteral("(?<=\\S)  +(?=\\S)"));
    while (t.size() > kolom) {
        QRegularExpressionMatch terpanjang;
        for (auto it = celah.globalMatch(t); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!terpanjang.hasMatch() || m.capturedLength() > terpanjang.capturedLength())
                terpanjang = m;
        }
        if (!terpanjang.hasMatch()) {
            // Then the indent of a centred or right-aligned line.
            qsizetype indent = 0;
            while (indent < t.size() && t.at(indent) == QLatin1Char(' '))
                ++indent;
            // Only as many leading spaces as the excess are dropped; wrapping takes over when the
            // indent was too short or absent.
            t.remove(0, std::min(indent, t.size() - kolom));
            return t.size() > kolom ? struk::bungkusTeks(t, kolom) : QStringList{t};
        }
        // Removes at most the excess and keeps one space of the run, so each pass shortens the
        // line by at least one character. Example: "Kopi      9.000" (15 characters) in 12
        // columns: the six-space run loses min(5, 3) = 3, giving "Kopi   9.000".
        t.remove(terpanjang.capturedStart(), std::min(terpanjang.capturedLength() - 1, t.size() - kolom));
    }
    return {t};
}

} // namespace

QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString printer, QByteArray data)
{
    return kirimRaw(std::move(printer), std::move(data), jobDokumen, QStringLiteral("dokumen teks"));
}

QCoro::Task<std::optional<QString>> kirimMentahPrinter(QString printer, QByteArray data)
{
    return kirimRaw(std::move(printer), std::move(data), jobPerintah, QStringLiteral("perintah potong/laci"));
}

QCoro::Task<std::optional<QString>> kirimRaw(QString printer, QByteArray data, QString namaJob, QString tujuan)
{
    // With nothing to print, no worker thread is started.
    if (data.isEmpty())
        co_return std::nullopt;
    try {
        // The lambda holds its own copies of the arguments, so the worker does not depend on the
        // coroutine's frame.
        QFuture<std::optional<QString>> hasil = latar::jalankan([printer, data, namaJob, tujuan] {
            return jalankanJob(printer, data, namaJob, tujuan);
        });
        co_return co_await hasil;
    } catch (const std::exception& e) {
        co_return kapital(tujuan) + QStringLiteral(" gagal: ") + QString::fromLocal8Bit(e.what());
    }
}

QByteArray perintahTambahan(const PengaturanCetak& atur, JenisCetak jenis, bool salinanPertama)
{
    QByteArray out;
    // Paper that is not thermal gets no extra commands.
    if (!atur.kertas.thermal())
        return out;
    // The drawer bytes go only with a receipt, and only after its first copy, so several copies
    // open the drawer once.
    if (atur.laci && jenis == JenisCetak::struk && salinanPertama)
        out += QByteArray("\x1b\x70\x00\x19\xfa", 5);
    if (atur.potong)
        out += QByteArray("\x1d\x56\x42\x00", 4);
    return out;
}

QByteArray byteThermal(const QStringList& baris, const PengaturanCetak& atur, JenisCetak jenis)
{
    QByteArray out("\x1b\x40");
    if (atur.isi.kecil) {
        // n comes from the paper's dot width and column count and is sent as two bytes, low byte
        // first: n = 300 gives 44 and then 1.
        const int titik = atur.kertas == KertasCetak::mm58 ? 384 : 576;
        const int n = (titik - atur.kertas.kolom() * 9) / 2;
        out += QByteArray("\x1b\x4d\x01", 3);
        out += QByteArray("\x1d\x4c", 2);
        out += static_cast<char>(n & 255);
        out += static_cast<char>(n >> 8);
    } else {
        out += QByteArray("\x1b\x4d\x00", 3);
    }
    for (int s = 0; s < atur.salinan; ++s) {
        for (const QString& b : baris)
            for (const QString& pas : pasKolom(b, atur.kertas.kolom()))
                tambahBaris(out, pas);
        // These bytes follow each copy only when no cut is configured.
        if (!atur.potong)
            out += QByteArray("\x1b\x64\x04", 3);
        // s == 0 marks the first copy, the only one that can carry the drawer bytes.
        out += perintahTambahan(atur, jenis, s == 0);
    }
    return out;
}

} // namespace printer_mentah
