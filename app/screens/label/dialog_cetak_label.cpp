/*
 * Builds the barcode-label dialog: IsiCetakLabel owns a CetakLabelState and puts three views on it
 * (the list, the preview and the settings panel) above a footer with the status text, "Tutup" and
 * "Cetak". tampilkanDialogCetakLabel places it in a modal box that Esc closes and an outside click
 * does not, and resolves with the message the state sends in selesai. The footer follows the rows
 * and the print status, and the Tab order runs through the list, the settings panel and the
 * footer, rebuilt whenever the row count changes. F2, Ctrl+P and Up/Down work from anywhere in the
 * dialog; the search for parts to add hides the ones already listed.
 */
#include "screens/label/dialog_cetak_label.h"

#include "data/atur_cetak.h"
#include "screens/label/cetak_label_state.h"
#include "screens/label/daftar_label.h"
#include "screens/label/panel_atur_label.h"
#include "screens/label/pratinjau_label.h"
#include "services/stok_api.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kotak_modal.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The first 20 stock rows for the query, less the parts already listed.
QCoro::Task<QList<ItemCari<PartRuvo>>> muatPilihan(QSet<qint64> terdaftar, QString kueri)
{
    // At most 20 rows are fetched and listed parts are dropped afterwards, so fewer than 20 may
    // appear even when more parts match.
    const HalamanStokRuvo<PartRuvo> halaman = co_await stok_api::muatStok(kueri, 20);
    QList<ItemCari<PartRuvo>> hasil;
    for (const PartRuvo& p : halaman.baris) {
        if (terdaftar.contains(p.id))
            continue;
        const QString kode = p.barcode.isEmpty() ? p.sku : p.barcode;
        // Each choice carries the part, its name, and the same code, price and stock line a list
        // row shows.
        hasil.append({p, p.nama,
                      kode + QStringLiteral(" · ") + format::rp(p.hargaJual) + QStringLiteral(" · stok ") +
                          format::angka(p.stok)});
    }
    co_return hasil;
}

} // namespace

namespace dialog_cetak_label {

QCoro::Task<std::optional<QString>> tampilkanDialogCetakLabel(QWidget* konteks, QList<PartRuvo> part)
{
    auto* isi = new IsiCetakLabel(std::move(part));
    auto* kotak =
        new KotakModal({.lebar = IsiCetakLabel::lebar, .tinggi = IsiCetakLabel::tinggi, .anak = isi});
    // A successful print answers with its message through dialog::jawab in the constructor below.
    co_return co_await dialog::buka<QString>(konteks, new TutupDenganEsc(kotak),
                                             {.tutupEsc = true, .tutupLuar = false});
}

} // namespace dialog_cetak_label

IsiCetakLabel::IsiCetakLabel(QList<PartRuvo> daftarPart, QWidget* parent)
    : QWidget(parent), _s(new CetakLabelState(std::move(daftarPart), this))
{
    setObjectName(QStringLiteral("dialogCetakLabel"));
    auto* l = tataKotak<QVBoxLayout>(this, {}, 12);
    auto* kepala = new QVBoxLayout;
    kepala->setSpacing(3);
    kepala->addWidget(
        new Teks(QStringLiteral("Cetak Label Barcode"), kit::t(16, 700, kit::rgba(warna::judul))));
    kepala->addWidget(
        new Paragraf(QStringLiteral("Stiker harga/kode untuk rak atau kemasan sparepart — dicetak lewat "
                                    "driver ") +
                         atur_cetak::jenisPrinter() +
                         QStringLiteral(" (PDF) atau langsung ke printer label (TSPL/ZPL) dan printer "
                                        "struk (ESC/POS)."),
                     kit::t(11, 400, kit::rgba(warna::sekunder))));
    l->addLayout(kepala);

    auto* badan = new QHBoxLayout;
    badan->setSpacing(18);
    auto* kiri = new QVBoxLayout;
    kiri->setSpacing(12);
    // The lambda starts _tambah without awaiting it.
    _daftar = new DaftarLabel(_s, [this] { _tambah(); });
    _pratinjau = new PratinjauLabel(_s);
    kiri->addWidget(_daftar, 1);
    kiri->addWidget(_pratinjau);
    badan->addLayout(kiri, 1);
    _atur = new PanelAturLabel(_s);
    // The settings panel gets its own vertical scroll in a column of fixed width.
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setFocusPolicy(Qt::NoFocus);
    gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gulir->setFixedWidth(PanelAturLabel::lebar);
    latarPutih(_atur);
    gulir->setWidget(_atur);
    badan->addWidget(gulir);
    l->addLayout(badan, 1);

    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    _pesan = new Teks(QString(), kit::t(11.5, 500, kit::rgba(warna::sekunder)), Qt::AlignLeft,
                      Teks::Mode::duaBaris);
    _pesan->setObjectName(QStringLiteral("label-pesan"));
    kaki->addWidget(_pesan, 1);
    _tutup = new Tbl({.label = QStringLiteral("Tutup")});
    _tutup->setObjectName(QStringLiteral("label-tutup"));
    _fokusTutup = new KendaliFokus(_tutup, {});
    _cetak = new Tbl({.label = QStringLiteral("Cetak Label"),
                      .gaya = GayaTombol::merah,
                      .pintasan = QStringLiteral("Ctrl+P")});
    _cetak->setObjectName(QStringLiteral("label-cetak"));
    _fokusCetak = new KendaliFokus(_cetak, {});
    kaki->addWidget(_fokusTutup, 0, Qt::AlignVCenter);
    kaki->addWidget(_fokusCetak, 0, Qt::AlignVCenter);
    l->addLayout(kaki);

    // Both signals can change the count, the label or the busy flag the footer shows.
    connect(_s, &CetakLabelState::barisBerubah, this, &IsiCetakLabel::_segarkanKaki);
    connect(_s, &CetakLabelState::statusBerubah, this, &IsiCetakLabel::_segarkanKaki);
    // The printed message becomes the dialog's answer.
    connect(_s, &CetakLabelState::selesai, this,
            [this](const QString& pesan) { dialog::jawab(this, pesan); });
    connect(_daftar, &DaftarLabel::urutanBerubah, this, &IsiCetakLabel::_aturUrutanFokus);
    // The footer and Tab order are set up before mulai starts the loads.
    _segarkanKaki();
    _aturUrutanFokus();
    _s->mulai();
}

void IsiCetakLabel::_segarkanKaki()
{
    _pesan->aturTeks(_s->teksStatus());
    _pesan->aturGaya(kit::t(11.5, 500, kit::rgba(_s->galat() ? warna::galat : warna::sekunder)));
    // "Tutup" is off while a print runs.
    aturTombol(
        _tutup, _fokusTutup, [this] { dialog::tutup(this); }, !_s->sibuk());
    Tbl::Param p = _cetak->param();
    // The button's text follows the label count, e.g. "Cetak 5 Label", or "Cetak Label" with
    // nothing to print.
    p.label = _s->labelCetak();
    _cetak->aturBilaBerubah(p);
    // The print task is not awaited here; cetak itself checks for a print already running.
    aturTombol(
        _cetak, _fokusCetak, [s = _s] { s->cetak(); }, _s->bisaCetak());
}

void IsiCetakLabel::_aturUrutanFokus()
{
    QList<QWidget*> urut = _daftar->urutanFokus();
    for (KendaliFokus* k : _atur->urutanFokus())
        urut << k;
    urut << _fokusTutup << _fokusCetak;
    // Chains each control to the next, from the first list control to "Cetak".
    for (int i = 1; i < urut.size(); ++i)
        QWidget::setTabOrder(urut[i - 1], urut[i]);
}

QCoro::Task<void> IsiCetakLabel::_tambah()
{
    // _mencari keeps a second F2 from opening another search; no part is added while printing.
    if (_mencari || _s->sibuk())
        co_return;
    _mencari = true;
    QPointer<IsiCetakLabel> diri(this);
    // The ids are taken once, when the search opens.
    const QSet<qint64> terdaftar = _s->idTerdaftar();
    dialog_pembelian::Pemuat<PartRuvo> pemuat = [terdaftar](QString kueri) {
        return muatPilihan(terdaftar, std::move(kueri));
    };
    const std::optional<PartRuvo> part = co_await dialog_pembelian::tampilkanPencarian<PartRuvo>(
        this, pemuat, QStringLiteral("Tambah part ke daftar label"),
        QStringLiteral("Tidak ada sparepart (atau sudah ada di daftar)."),
        QStringLiteral("Cari nama, SKU, atau barcode…"));
    // If the dialog is gone, nothing here is touched, not even _mencari.
    if (!diri)
        co_return;
    _mencari = false;
    if (!part)
        co_return;
    _s->tambah(*part);
    // tambah selected the new last row, so its count field gets the focus.
    _daftar->fokuskan(_s->pilih());
}

void IsiCetakLabel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // exchange returns the old flag, so only the first show focuses row 0.
    if (!std::exchange(_pernahTampil, true))
        _daftar->fokuskan(0);
}

void IsiCetakLabel::keyPressEvent(QKeyEvent* e)
{
    // The keypad flag is dropped so keypad arrows act like the plain ones.
    const auto mod = e->modifiers() & ~Qt::KeypadModifier;
    if (mod == Qt::NoModifier && e->key() == Qt::Key_F2) {
        _tambah();
        return;
    }
    if (mod == Qt::ControlModifier && e->key() == Qt::Key_P) {
        // Ctrl+P goes straight to the state, which ignores it while busy or with nothing to print.
        _s->cetak();
        return;
    }
    if (mod == Qt::NoModifier && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        // Up and Down from anywhere in the dialog move the list selection.
        _daftar->geser(e->key() == Qt::Key_Down ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(e);
}
