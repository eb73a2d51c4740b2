/*
 * Lays out a list panel as a column: a header row, a stacked body whose index 0 is a centred text
 * and index 1 the list view, and a pager at the foot. Row and state signals of the list drive
 * _segarkan, which measures growing columns, picks the text (error, then loading, then empty) and
 * the stacked index, and then scrolls to the selection. A selection change on its own only
 * scrolls.
 */
#include "screens/shell/panel_daftar.h"

#include "screens/shell/paginasi_daftar.h"

#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

PanelDaftar::PanelDaftar(Bagian b, QWidget* parent)
    : QWidget(parent), _daftar(b.daftar), _model(b.model), _teksMemuat(std::move(b.teksMemuat)),
      _teksKosongDaftar(std::move(b.teksKosong)), _kolom(tataKotak<QVBoxLayout>(this, {}, 0)),
      _kepala(b.kepala), _kolomTumbuh(DelegasiKolomTumbuh::kolomDari(b.delegasi))
{
    latarPutih(this);
    auto* bingkai = new QWidget;
    _barisKepala = tataKotak<QHBoxLayout>(bingkai, {}, 0);
    _barisKepala->addWidget(_kepala);
    _kolom->addWidget(bingkai);

    auto* badan = new QWidget;
    _tumpuk = new QStackedLayout(badan);
    _kosong = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
    _kosong->setObjectName(b.namaKosong);
    // The model and delegate become children of the panel, so Qt deletes them with it.
    b.model->setParent(this);
    b.delegasi->setParent(this);
    _tampilan = new TampilanDaftar(b.namaDaftar, b.model, b.delegasi);
    // The filter lets eventFilter see the vertical scroll bar being shown and hidden.
    _tampilan->verticalScrollBar()->installEventFilter(this);
    // Order matters: index 0 is the empty text and 1 the rows, as _segarkan and teksKosong assume.
    _tumpuk->addWidget(_kosong);
    _tumpuk->addWidget(_tampilan);
    _kolom->addWidget(badan, 1);

    // Extra widgets get the panel as parent before the pager places them beside itself.
    for (QWidget* w : b.tambahan)
        w->setParent(this);
    _paginasi = new PaginasiDaftar(_daftar, {.ukuranPilihan = std::move(b.ukuranPilihan), .tambahan = std::move(b.tambahan)});
    _paginasi->setObjectName(b.namaPaginasi);
    _kolom->addWidget(_paginasi);

    if (b.saatKlik)
        connect(_tampilan, &QListView::clicked, this, [klik = std::move(b.saatKlik)](const QModelIndex& i) {
            if (!i.isValid())
                return;
            // This OlehPengguna value lives exactly as long as the click callback runs, being
            // built before it and destroyed after it.
            const DaftarBerhalaman::OlehPengguna pengguna;
            klik(i);
        });
    connect(_daftar, &DaftarBerhalaman::barisBerubah, this, &PanelDaftar::_segarkan);
    connect(_daftar, &DaftarBerhalaman::keadaanBerubah, this, &PanelDaftar::_segarkan);
    connect(_daftar, &DaftarBerhalaman::pilihanBerubah, this, &PanelDaftar::_gulirKePilihan);
    _segarkan();
}

Paginasi* PanelDaftar::paginasi() const
{
    return _paginasi;
}

QString PanelDaftar::teksKosong() const
{
    // Empty while the rows are on top, even if _kosong still holds an earlier text.
    return _tumpuk->currentIndex() == 0 ? _kosong->teks() : QString();
}

void PanelDaftar::_segarkan()
{
    _ukurKolom();
    const bool adaBaris = _daftar->jumlahBaris() > 0;
    // The text changes only while there are no rows; the error text comes first, then the loading
    // text, then the empty text.
    if (!adaBaris) {
        if (_daftar->galat())
            _kosong->aturTeks(*_daftar->galat());
        else
            _kosong->aturTeks(_daftar->memuat() ? _teksMemuat : _teksKosongDaftar);
    }
    _tumpuk->setCurrentIndex(adaBaris ? 1 : 0);
    _gulirKePilihan();
}

void PanelDaftar::_ukurKolom()
{
    // Nothing is done without growing columns or when ukur reports no change, which spares the
    // header update and the repaint.
    if (!_kolomTumbuh || !_kolomTumbuh->ukur(*_model))
        return;
    if (auto* kepala = qobject_cast<KepalaTabel*>(_kepala))
        kepala->aturKolom(_kolomTumbuh->kolom());
    _tampilan->viewport()->update();
}

void PanelDaftar::_gulirKePilihan()
{
    const std::optional<qint64> id = _daftar->idTerpilih();
    // No selection, or an id absent from the model, gives -1 and no scrolling.
    const int baris = id ? _model->barisDari(*id) : -1;
    if (baris < 0)
        return;
    // A day header right above the row comes into view with it.
    const QModelIndex kepala = _tampilan->model()->index(baris - 1, 0);
    // On row 0 the index above is invalid and skipped; the row is scrolled last, so it stays
    // visible even when it and its header do not both fit.
    if (kepala.isValid() && kepala.data(ModelDaftarDasar::PeranKepala).toBool())
        _tampilan->scrollTo(kepala);
    _tampilan->scrollTo(_tampilan->model()->index(baris, 0));
}

void PanelDaftar::aturTeksKosong(const QString& teks)
{
    // The same text again does nothing, avoiding a needless refresh.
    if (teks == _teksKosongDaftar)
        return;
    _teksKosongDaftar = teks;
    _segarkan();
}

void PanelDaftar::gantiKepala(QWidget* kepala)
{
    gantiWidget(_barisKepala, _kepala, kepala);
    // A new KepalaTabel gets the measured columns at once rather than at the next row change.
    auto* tabel = qobject_cast<KepalaTabel*>(_kepala);
    if (_kolomTumbuh && tabel)
        tabel->aturKolom(_kolomTumbuh->kolom());
}

bool PanelDaftar::eventFilter(QObject* o, QEvent* e)
{
    // The header's columns stay over the rows' while the scroll bar takes
    // the rows' right edge.
    if (o == _tampilan->verticalScrollBar() && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
        _barisKepala->setContentsMargins(
            0, 0, e->type() == QEvent::Show ? _tampilan->verticalScrollBar()->width() : 0, 0);
    // The event is always passed on, so the scroll bar still handles its own show and hide.
    return QWidget::eventFilter(o, e);
}
