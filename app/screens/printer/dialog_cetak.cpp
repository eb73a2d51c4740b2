/*
 * The receipt-print settings dialog: tampilkanDialogCetak wraps an IsiDialogCetak in a modal box
 * that Esc closes and waits until it is closed. The content reads the struk settings afresh each
 * time _bangun runs and rebuilds itself completely: on a settings change (the berubah signal
 * connected in the constructor), when the installed-printer list arrives, and when a test print
 * starts and ends. Every control writes through _simpan, which edits a copy of the current
 * settings and saves it. The coroutines _muatPrinter and _uji check through a QPointer after each
 * await that the dialog still exists.
 */
#include "screens/printer/dialog_cetak.h"

#include "data/aturan_printer.h"
#include "print/teks_cetak_uji.h"
#include "services/pencetak.h"
#include "services/pengaturan_cetak.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/kotak_modal.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace dialog_cetak {

QCoro::Task<void> tampilkanDialogCetak(QWidget* konteks)
{
    auto* isi = new IsiDialogCetak;
    // The dialog's bool result is discarded; the task only waits for the close.
    co_await dialog::buka<bool>(konteks, new TutupDenganEsc(new KotakModal({.lebar = 440, .anak = isi})));
}

} // namespace dialog_cetak

IsiDialogCetak::IsiDialogCetak(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dialogCetak"));
    _tata = new QVBoxLayout(this);
    _tata->setContentsMargins(0, 0, 0, 0);
    connect(&pengaturan_cetak::pengaturanCetak(), &NilaiDasar::berubah, this, &IsiDialogCetak::_bangun);
    _bangun();
    // The first build shows the "checking printers" line because _printer is still empty;
    // _muatPrinter replaces it once the list is read.
    _muatPrinter();
}

QCoro::Task<void> IsiDialogCetak::_muatPrinter()
{
    // The dialog may close while the list is read; the QPointer goes null when the widget is
    // destroyed, and the coroutine then returns without touching it.
    QPointer<IsiDialogCetak> diri(this);
    const QStringList daftar = co_await pencetak::daftarPrinter();
    if (!diri)
        co_return;
    _printer = daftar;
    _bangun();
}

void IsiDialogCetak::_simpan(const std::function<void(PengaturanCetak&)>& ubah)
{
    // Starting from the saved settings means a change to one control keeps every other field as it
    // was stored.
    PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
    ubah(atur);
    // Started, not awaited: the shared settings change at once.
    pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, atur);
}

QCoro::Task<void> IsiDialogCetak::_uji()
{
    QPointer<IsiDialogCetak> diri(this);
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
    // Shown before the send so the user sees progress; the result's message replaces it when the
    // print returns.
    _pesan = QStringLiteral("Mengirim cetak uji…");
    _bangun();
    const HasilCetak hasil = co_await pencetak::cetakTeks(printer_page::barisUjiStruk(atur), JenisCetak::struk,
                                                          QStringLiteral("Cetak uji"), atur);
    if (!diri)
        co_return;
    _pesan = hasil.pesan;
    _bangun();
}

void IsiDialogCetak::_bangun()
{
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 8);
    l->addWidget(new Teks(QStringLiteral("Pengaturan cetak struk"), kit::t(16, 700, kit::rgba(warna::judul))));
    l->addWidget(new Teks(QStringLiteral("Berlaku untuk komputer ini saja."), kit::t(12, 400, kit::rgba(warna::sekunder))));
    l->addSpacing(6);
    const kit::Gaya label = kit::t(11.5, 600, kit::rgba(warna::sekunder));
    l->addWidget(new Teks(QStringLiteral("Printer"), label));
    if (!_printer) {
        auto* periksa = new Teks(QStringLiteral("Memeriksa printer terpasang…"), kit::t(12, 400, kit::rgba(warna::samar)));
        periksa->setObjectName(QStringLiteral("memeriksa"));
        l->addWidget(periksa);
    } else {
        // The empty string stands for no fixed printer (ask each time); choosing it saves printer
        // as none.
        std::vector<std::pair<QString, QString>> pilihan{
            {QString(), QStringLiteral("Tanya setiap kali (dialog cetak ") + atur_cetak::namaDialog() + QLatin1Char(')')}};
        for (const QString& p : *_printer)
            pilihan.emplace_back(p, p);
        // A saved printer missing from the detected list is still offered, marked, so the current
        // choice has an entry: saved "X" with detected ["A"] gives ask-each-time, A, then "X
        // (tidak terdeteksi)".
        if (atur.printer && !_printer->contains(*atur.printer))
            pilihan.emplace_back(*atur.printer, *atur.printer + QStringLiteral(" (tidak terdeteksi)"));
        auto* pilih = new Pilih<QString>(
            {.nilai = atur.printer.value_or(QString()),
             .pilihan = pilihan,
             .saatUbah =
                 [this](const QString& p) {
                     _simpan([p](PengaturanCetak& a) {
                         a = a.salin({.printer = p.isEmpty() ? std::optional<QString>() : std::optional<QString>(p)});
                     });
                 },
             .tampilan = {.tinggi = 30}});
        pilih->setObjectName(QStringLiteral("pilihPrinter"));
        l->addWidget(pilih);
    }
    l->addSpacing(4);
    l->addWidget(new Teks(QStringLiteral("Ukuran kertas"), label));
    Segmen<KertasCetak::Nilai>::Param kertas;
    for (KertasCetak k : KertasCetak::semua())
        kertas.pilihan.emplace_back(k, k.label());
    kertas.nilai = atur.kertas;
    kertas.saatUbah = [this](const KertasCetak::Nilai& k) {
        _simpan([k](PengaturanCetak& a) { a = a.salin({.kertas = k}); });
    };
    kertas.tampilan.penuh = true;
    kertas.tampilan.ukuran = 11;
    auto* seg = new Segmen<KertasCetak::Nilai>(kertas);
    seg->setObjectName(QStringLiteral("kertas"));
    l->addWidget(seg);
    l->addSpacing(4);
    // The click saves the negation of the value captured at this build; the rebuild after the save
    // captures the new value for the next click.
    auto* otomatis = new CentangLabel(
        atur.otomatis,
        [this, nilai = atur.otomatis] { _simpan([nilai](PengaturanCetak& a) { a = a.salin({.otomatis = !nilai}); }); },
        QStringLiteral("Cetak otomatis setelah pembayaran"));
    otomatis->setObjectName(QStringLiteral("otomatis"));
    l->addWidget(otomatis);
    // Empty until the first test print, so no message line is shown before it.
    if (!_pesan.isEmpty()) {
        auto* pesan = new Teks(_pesan, kit::t(12, 500), Qt::AlignLeft, Teks::Mode::duaBaris);
        pesan->setObjectName(QStringLiteral("pesan"));
        l->addWidget(pesan);
    }
    l->addSpacing(6);
    auto* kaki = new QHBoxLayout;
    // The test-print task is started here and not awaited.
    auto* uji = new Tbl({.label = QStringLiteral("Cetak uji"), .saatTekan = [this] { _uji(); }, .gaya = GayaTombol::abu});
    uji->setObjectName(QStringLiteral("cetakUji"));
    kaki->addWidget(uji);
    kaki->addStretch(1);
    auto* tutup = new Tbl({.label = QStringLiteral("Tutup"), .saatTekan = [this] { dialog::tutup(this); }});
    tutup->setObjectName(QStringLiteral("tutup"));
    kaki->addWidget(tutup);
    l->addLayout(kaki);

    // The newly built content takes the place of the previous one through gantiWidget.
    gantiWidget(_tata, _isi, w);
}
