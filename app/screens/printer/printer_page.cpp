/*
 * Builds the printer settings page around one PrinterPageState. The three columns and the status
 * bar are all built from that same state, and each berubah() from it makes every column refresh
 * itself. The state's mulai() is called last, after the signal connections, so the results of its
 * printer search and footer load reach the columns. When the page is shown again, it re-reads the
 * saved settings and searches for printers once more.
 */
#include "screens/printer/printer_page.h"

#include "screens/printer/bantu_printer.h"
#include "screens/printer/kolom_atur.h"
#include "screens/printer/kolom_dokumen.h"
#include "screens/printer/kolom_pratinjau.h"
#include "screens/printer/printer_page_state.h"
#include "screens/shell/kerangka_halaman.h"
#include "services/layanan.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

PrinterPage::PrinterPage(FokusHalaman* fokus, QWidget* parent)
    : QWidget(parent), _state(new PrinterPageState(this))
{
    auto* isi = new QWidget;
    isi->setAutoFillBackground(true);
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 0);
    auto* baris = new QHBoxLayout;
    baris->setSpacing(0);
    _dokumen = new KolomDokumen(_state);
    _atur = new KolomAtur(_state);
    _pratinjau = new KolomPratinjau(_state);
    baris->addWidget(_dokumen);
    baris->addWidget(bantu_printer::garis(true));
    baris->addWidget(_atur);
    baris->addWidget(bantu_printer::garis(true));
    baris->addWidget(_pratinjau, 1);
    kolom->addLayout(baris, 1);
    // The bar starts with the flash's current message, and the connection made below keeps it in
    // step after that.
    _bar = new BarStatus(
        {"Ctrl+S Simpan",
         QStringLiteral("Pengaturan berlaku untuk komputer ini (") + layanan::namaPc() + QLatin1Char(')')},
        _state->kilasan()->pesan(), nullptr, QColor::fromRgba(warna::hover));
    _bar->setObjectName(QStringLiteral("barStatus"));
    kolom->addWidget(_bar);

    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    // The Ctrl+S lambda captures the state pointer by value, not the page, and it discards the
    // task that simpan() returns.
    tata->addWidget(new KerangkaHalaman(fokus, {{Qt::CTRL | Qt::Key_S, [s = _state] { s->simpan(); }}}, isi, this));

    connect(_state, &PrinterPageState::berubah, this, &PrinterPage::_segarkan);
    connect(_state->kilasan(), &Kilasan::berubah, this, [this] { _bar->aturPesan(_state->kilasan()->pesan()); });
    _state->mulai();
}

void PrinterPage::_segarkan()
{
    _dokumen->segarkan();
    _atur->segarkan();
    _pratinjau->segarkan();
}

void PrinterPage::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return; // the window coming back, not the page
    // Shown again: settings another screen saved meanwhile (the receipt
    // dialog of the cashier) and printers added meanwhile come in.
    if (_pernahTampil) {
        _state->muatUlang();
        _state->cariPrinter(false);
    }
    // This flag is set after the check, so the first show does not reload: the constructor has
    // already read the settings and mulai() has already started the search.
    _pernahTampil = true;
}
