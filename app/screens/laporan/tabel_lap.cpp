/*
 * Implements the report table. DelegasiLap paints each row from the BarisSel under PeranSel,
 * cutting the row into column rectangles with grid::selKolom, and turns a left press on a link
 * cell into the link callback. TabelLap stacks a KepalaTabel header, an empty-state note and a
 * list view that uses the delegate. _sesuaikan is connected to model reset, layout change, row
 * insertion and row removal; it shows either the note or the list and fixes the list's height to
 * the row count times the row height. aturJudul rebuilds the header from the stored Param.
 */
#include "screens/laporan/tabel_lap.h"

#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/model_lap.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Plain cells use 12pt text with the cell's weight and colour, in the mono face when mono is set.
kit::Gaya gayaSel(const SelLap& s)
{
    const QColor c = kit::rgba(s.warna);
    return s.mono ? kit::mono(12, s.tebal, c) : kit::t(12, s.tebal, c);
}

} // namespace

DelegasiLap::DelegasiLap(std::vector<Kol> kolom, int jarak, int tinggi,
    std::function<void(const QModelIndex&)> saatTautan, QObject* parent)
    : QStyledItemDelegate(parent), _kolom(std::move(kolom)), _jarak(jarak), _tinggi(tinggi),
      _saatTautan(std::move(saatTautan))
{
}

// Every row reports the same fixed height, the one that _sesuaikan multiplies by the row count.
QSize DelegasiLap::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {100, _tinggi};
}

void DelegasiLap::paint(QPainter* p, const QStyleOptionViewItem& opsi, const QModelIndex& index) const
{
    const BarisSel baris = index.data(ModelLapDasar::PeranSel).value<BarisSel>();
    // paint and editorEvent compute the column rectangles the same way, so a click hits the cell
    // that is drawn there.
    const std::vector<QRect> sel = grid::selKolom(_kolom, _jarak, kit::padBaris, opsi.rect);
    p->save();
    // Draws a one-pixel divider along the row's bottom edge.
    p->fillRect(QRect(opsi.rect.left(), opsi.rect.bottom(), opsi.rect.width(), 1), kit::rgba(warna::garisBaris));
    // Stops at the shorter of the columns and the cells: columns without a cell stay blank, and
    // cells without a column are not drawn.
    for (size_t i = 0; i < sel.size() && i < size_t(baris.size()); ++i) {
        const SelLap& s = baris.at(qsizetype(i));
        const QRect r = sel[i];
        const Qt::Alignment rata = s.kanan ? Qt::AlignRight : Qt::AlignLeft;
        // The first cell kind that is set wins: number, then badge, then bar, then link, then
        // plain text.
        if (s.nomor) {
            // Shows the 1-based row position in the view's model, so row 0 shows "1".
            Teks::lukis(*p, r, QString::number(index.row() + 1), kit::mono(11, 400, kit::rgba(warna::samar)), rata);
        } else if (s.lencana) {
            Lencana::lukis(*p, r, s.teks, kit::rgba(*s.lencana), kit::rgba(s.warna), s.kanan);
        } else if (s.batang) {
            // The bar cell puts its label in a 38px strip on the right and gives the bar the width
            // less 44, never below 0. For a 144px cell with batang 0.25, the bar is 100px and the
            // filled part 25px; batang is clamped to the range 0 to 1.
            const QRect teks(r.right() - 37, r.top(), 38, r.height());
            const QRectF bar(r.left(), r.center().y() - 2.5, std::max(0, r.width() - 44), 6);
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(kit::rgba(warna::garisBaris));
            p->drawRoundedRect(bar, 3, 3);
            p->setBrush(kit::aksen());
            p->drawRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * std::clamp(*s.batang, 0.0, 1.0), 6), 3, 3);
            Teks::lukis(*p, teks, s.teks, kit::mono(11, 400, kit::rgba(warna::sekunder)), Qt::AlignRight);
        } else if (s.tautan) {
            Teks::lukis(*p, r, s.teks, kit::t(11, 600, kit::aksen()), rata);
        } else {
            Teks::lukis(*p, r, s.teks, gayaSel(s), rata);
        }
    }
    p->restore();
}

bool DelegasiLap::editorEvent(QEvent* e, QAbstractItemModel*, const QStyleOptionViewItem& opsi,
    const QModelIndex& index)
{
    // A press acts; the second press of a double click (a press on the same
    // row within the double-click interval) and the double click itself
    // send nothing more.
    if (e->type() == QEvent::MouseButtonDblClick)
        return _saatTautan != nullptr;
    if (e->type() != QEvent::MouseButtonPress || !_saatTautan)
        return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() != Qt::LeftButton)
        return false;
    const quint64 waktu = m->timestamp();
    // A press counts as the second press of a double click when it is on the same row within the
    // double-click interval. The press is recorded before returning, so the next press is compared
    // with this one.
    const bool kedua = index.row() == _barisTekan && waktu - _waktuTekan < quint64(QApplication::doubleClickInterval());
    _barisTekan = index.row();
    _waktuTekan = waktu;
    // The second press is consumed without running the callback.
    if (kedua)
        return true;
    const BarisSel baris = index.data(ModelLapDasar::PeranSel).value<BarisSel>();
    const std::vector<QRect> sel = grid::selKolom(_kolom, _jarak, kit::padBaris, opsi.rect);
    for (size_t i = 0; i < sel.size() && i < size_t(baris.size()); ++i)
        if (baris.at(qsizetype(i)).tautan && sel[i].contains(m->position().toPoint())) {
            _saatTautan(index);
            return true;
        }
    // Any other press is left to the view's default handling.
    return false;
}

TabelLap::TabelLap(Param p, QAbstractItemModel* model, QWidget* parent)
    : QWidget(parent), _p(p), _kepala(kepala(p)), _model(model), _tinggi(p.tinggi)
{
    setObjectName(p.nama);
    auto* l = tataKotak<QVBoxLayout>(this, {}, 0);
    l->addWidget(_kepala);
    auto* delegasi = new DelegasiLap(p.kolom, p.jarak, p.tinggi, p.saatTautan, this);
    auto* tampilan = new TampilanDaftar(p.nama + QStringLiteral("-baris"), model, delegasi);
    // Scroll bars are off because the list is always as tall as all its rows.
    tampilan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tampilan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tampilan->setAttribute(Qt::WA_NoSystemBackground);
    tampilan->viewport()->setAutoFillBackground(false);
    _tampilan = tampilan;
    _kosong = new CatatKecil(p.teksKosong);
    // The note and the list share the layout; _sesuaikan makes exactly one of them visible.
    l->addWidget(_kosong);
    l->addWidget(_tampilan);
    connect(model, &QAbstractItemModel::modelReset, this, &TabelLap::_sesuaikan);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TabelLap::_sesuaikan);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TabelLap::_sesuaikan);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TabelLap::_sesuaikan);
    _sesuaikan();
}

void TabelLap::_sesuaikan()
{
    const int n = _model->rowCount();
    _kosong->setVisible(n == 0);
    _tampilan->setVisible(n > 0);
    // For example, 12 rows at the default height of 26 give 312px; with 0 rows the list is hidden
    // and 0px tall.
    _tampilan->setFixedHeight(n * _tinggi);
}

QWidget* TabelLap::kepala(const Param& p)
{
    return new KepalaTabel(
        {.kolom = p.kolom, .judul = p.judul, .jarak = p.jarak, .kanan = p.kanan, .tengah = {}, .pad = {10, 4, 10, 4}});
}

void TabelLap::aturJudul(std::vector<Unsur> judul)
{
    _p.judul = std::move(judul);
    // Builds a new header from the stored Param with the new titles and swaps it into the layout
    // in the old header's place.
    gantiWidget(layout(), _kepala, kepala(_p));
}
