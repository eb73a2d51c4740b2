/*
 * Keeps a saved copy and a working copy of the settings for each document kind key, along with the
 * selected kind, the printer entries and the shop's receipt footer. Edits change only the selected
 * kind's working copy and emit berubah(). simpan() copies the working copy into the saved copy and
 * writes it out, while muatUlang() folds outside changes into both copies. Each coroutine checks a
 * QPointer after its co_await, so nothing is touched if the state was destroyed while it waited.
 */
#include "screens/printer/printer_page_state.h"

#include "print/teks_cetak_uji.h"
#include "services/kasir_api.h"
#include "services/pencetak.h"
#include "services/pengaturan_cetak.h"
#include "ui_state/kilasan.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace {} // namespace

PrinterPageState::PrinterPageState(QObject* parent) : QObject(parent), _kilasan(new Kilasan(this))
{
    // Both maps get an entry for every kind from printer_page::dokumen(), so the at() calls in c()
    // and reset() succeed while _aktif is one of those keys.
    for (const printer_page::Dokumen& d : printer_page::dokumen())
        _tersimpan[d.kunci] = _muat(d.kunci);
    _draf = _tersimpan;
    // The entries are first built with no installed printers, and cariPrinter() supplies the real
    // names later.
    _susunDaftar({});
}

printer_page::Atur PrinterPageState::_muat(const QString& kunci)
{
    return printer_page::Atur::dari(pengaturan_cetak::pengaturanUntuk(printer_page::jenis(kunci)));
}

const printer_page::Atur& PrinterPageState::c() const
{
    return _draf.at(_aktif);
}

printer_page::Atur& PrinterPageState::_c()
{
    return _draf[_aktif];
}

// For example, salinan 3 with preview index 5 gives 2, and salinan 0 gives 0, because the upper
// bound becomes max(0, -1) = 0.
int PrinterPageState::salinanTerpilih() const { return std::clamp(_salinanPratinjau, 0, std::max(0, c().salinan - 1)); }

bool PrinterPageState::kotor(const QString& kunci) const
{
    const auto d = _draf.find(kunci);
    const auto t = _tersimpan.find(kunci);
    if (d == _draf.end() || t == _tersimpan.end())
        return false;
    // The copies are compared through kunci(), not field by field, and a key missing from either
    // map counts as not dirty.
    return d->second.kunci() != t->second.kunci();
}

void PrinterPageState::pilihDokumen(const QString& kunci)
{
    _aktif = kunci;
    // Switching kind clears any paper rejection and returns the preview to the first copy.
    _pesanKertas.clear();
    _salinanPratinjau = 0;
    Q_EMIT berubah();
}

void PrinterPageState::pilihKertas(const QString& kunci)
{
    // A rejected paper leaves the working copy unchanged and only stores the reason to show.
    if (const auto tolak = printer_page::tolakKertas(_aktif, kunci)) {
        _pesanKertas = *tolak;
    } else {
        _c().kertas = kunci;
        _pesanKertas.clear();
    }
    Q_EMIT berubah();
}

void PrinterPageState::pilihPrinter(const QString& nama)
{
    _c().printer = nama;
    _pesanKertas.clear();
    Q_EMIT berubah();
}

void PrinterPageState::pilihSalinanPratinjau(int i)
{
    _salinanPratinjau = i;
    Q_EMIT berubah();
}

void PrinterPageState::ubah(const std::function<void(printer_page::Atur&)>& ubah)
{
    ubah(_c());
    Q_EMIT berubah();
}

void PrinterPageState::reset()
{
    _c() = _tersimpan.at(_aktif).salin();
    _pesanKertas.clear();
    Q_EMIT berubah();
}

void PrinterPageState::_susunDaftar(const QStringList& terpasang)
{
    // The names are remembered so that muatUlang() can rebuild the entries without a new search.
    _terpasang = terpasang;
    _daftar = printer_page::susunDaftar(terpasang, _tersimpan, _draf);
}

void PrinterPageState::mulai()
{
    cariPrinter(false);
    muatFooterServer();
}

void PrinterPageState::muatUlang()
{
    for (const printer_page::Dokumen& d : printer_page::dokumen()) {
        const printer_page::Atur baru = _muat(d.kunci);
        printer_page::Atur& lama = _tersimpan[d.kunci];
        // A kind whose stored settings did not change is skipped, and its working edits stay as
        // they are.
        if (baru == lama)
            continue;
        printer_page::Atur& kerja = _draf[d.kunci];
        // An unedited working copy takes the new settings whole. For example, if the saved and
        // working printer are both A and the store now says B, the working printer becomes B.
        if (kerja == lama) {
            kerja = baru;
        } else {
            // The receipt dialog changes the printer, the paper and automatic
            // printing; a working copy keeps its own edits of the others.
            if (kerja.printer == lama.printer)
                kerja.printer = baru.printer;
            if (kerja.kertas == lama.kertas)
                kerja.kertas = baru.kertas;
            if (kerja.otomatis == lama.otomatis)
                kerja.otomatis = baru.otomatis;
        }
        // The saved copy is replaced last, because the comparisons above need its old value.
        lama = baru;
    }
    _susunDaftar(_terpasang);
    Q_EMIT berubah();
}

QCoro::Task<void> PrinterPageState::cariPrinter(bool pesan)
{
    QPointer<PrinterPageState> diri(this);
    const QStringList terpasang = co_await pencetak::daftarPrinter();
    // If the page was destroyed during the search, the QPointer is null and nothing is touched.
    if (!diri)
        co_return;
    _susunDaftar(terpasang);
    Q_EMIT berubah();
    // Only a search called with pesan true flashes the count, and mulai() and showEvent pass
    // false.
    if (pesan)
        _kilasan->kilas(QStringLiteral("Pencarian selesai · %1 printer terdeteksi").arg(terpasang.size()));
}

QCoro::Task<void> PrinterPageState::muatFooterServer()
{
    QPointer<PrinterPageState> diri(this);
    QString footer;
    try {
        footer = (co_await kasir_api::muatTokoKasir()).footer;
    } catch (const std::exception& e) {
        qCWarning(catatan::cetak) << "receipt footer not loaded:" << e.what();
    }
    if (!diri)
        co_return;
    // A failed load still stores a value, an empty string, so footerServer() is no longer empty
    // and the preview stops waiting for it.
    _footerServer = footer;
    Q_EMIT berubah();
}

QCoro::Task<void> PrinterPageState::simpan()
{
    QPointer<PrinterPageState> diri(this);
    // The key and settings are captured before the await, so switching kinds during the write
    // still saves and names the kind that was selected.
    const QString kunci = _aktif;
    const PengaturanCetak atur = c().keAturan();
    // The saved copy is updated before the write finishes, so the kind stops counting as dirty at
    // once.
    _tersimpan[kunci] = c().salin();
    _pesanKertas.clear();
    Q_EMIT berubah();
    co_await pengaturan_cetak::simpanPengaturanCetak(printer_page::jenis(kunci), atur);
    if (!diri)
        co_return;
    _kilasan->kilas(QStringLiteral("Pengaturan ") + printer_page::labelDokumen(kunci) +
                    QStringLiteral(" disimpan"));
}

QCoro::Task<void> PrinterPageState::cetakUji()
{
    QPointer<PrinterPageState> diri(this);
    const QString kunci = _aktif;
    // A test print is always one copy, whatever the working copy's count.
    const PengaturanCetak atur = c().keAturan().salin({.salinan = 1});
    const QStringList baris = printer_page::barisUji(kunci, c());
    const HasilCetak hasil =
        co_await pencetak::cetakTeks(baris, printer_page::jenis(kunci), QStringLiteral("Cetak Uji"), atur);
    if (!diri)
        co_return;
    // The result's message is flashed, with the second argument set when printing did not succeed.
    _kilasan->kilas(hasil.pesan, !hasil.ok);
}
