/*
 * PelukisLabel keeps one label's data and options and paints it scaled into the largest centred
 * rectangle with the label's proportions. PratinjauLabel stacks that painter over an empty-state
 * text inside a fixed-height box. On every row, selection or settings change in the state, it
 * shows either the selected label or that text. It also shows one paragraph under the box: the
 * grey hint or the amber warning.
 */
#include "screens/label/pratinjau_label.h"

#include "screens/label/cetak_label_state.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kotak_garis.h"
#include "widgets/label.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"

#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
// Height of the preview box in pixels.
constexpr int tinggiKotak = 150;
} // namespace

PelukisLabel::PelukisLabel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("label-pratinjau"));
    // Clicks pass through to the box beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PelukisLabel::atur(const DataLabel& data, const OpsiLabel& opsi)
{
    // Options are compared only by kunci(), so options that differ outside that key count as equal
    // and cause no repaint.
    if (_ada && data == _data && opsi.kunci() == _opsi.kunci())
        return;
    _data = data;
    _opsi = opsi;
    _ada = true;
    update();
}

// Fits by width unless that would be too tall. Example: box 300x150 and label 50x30 mm give rasio
// 1.667; 300/1.667 = 180 exceeds 150. The size becomes 250x150, centred 25 px in from each side.
QRectF PelukisLabel::tempat(const QRectF& kotak, const UkuranLabel& ukuran)
{
    const double rasio = ukuran.lebarMm / ukuran.tinggiMm;
    QSizeF s;
    if (kotak.height() < kotak.width() / rasio)
        s = QSizeF(kotak.height() * rasio, kotak.height());
    else
        s = QSizeF(kotak.width(), kotak.width() / rasio);
    return QRectF(kotak.center() - QPointF(s.width() / 2, s.height() / 2), s);
}

void PelukisLabel::paintEvent(QPaintEvent*)
{
    if (!_ada)
        return;
    // The painter is moved and scaled so gambarLabel can draw in the label's own dot units and
    // still fill r.
    const QSizeF titik(_opsi.titik());
    const QRectF r = tempat(QRectF(rect()), _opsi.ukuran);
    QPainter p(this);
    p.translate(r.topLeft());
    p.scale(r.width() / titik.width(), r.height() / titik.height());
    label_cetak::gambarLabel(p, titik, _data, _opsi);
}

PratinjauLabel::PratinjauLabel(CetakLabelState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    auto* l = tataKotak<QVBoxLayout>(this, {}, 6);
    l->addWidget(new LabelIsian(QStringLiteral("Pratinjau")));
    auto* kotak = new KotakGaris(kit::rgba(warna::latarJendela), kit::rgba(warna::latarJendela));
    kotak->setFixedHeight(tinggiKotak);
    auto* tumpuk = new QStackedLayout(kotak);
    // With StackAll, both children stay laid over each other; their visibility decides which one
    // shows.
    tumpuk->setStackingMode(QStackedLayout::StackAll);
    _pelukis = new PelukisLabel;
    _kosong = new Teks(QStringLiteral("Pilih part untuk melihat pratinjau."),
                       kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignCenter);
    tumpuk->addWidget(_pelukis);
    tumpuk->addWidget(_kosong);
    l->addWidget(kotak);
    _petunjuk = new Paragraf(QString(), kit::t(10.5, 400, kit::rgba(warna::sekunder)));
    _peringatan = new Paragraf(QString(), kit::t(10.5, 500, kit::rgba(warna::peringatan)));
    _petunjuk->setObjectName(QStringLiteral("label-petunjuk"));
    _peringatan->setObjectName(QStringLiteral("label-peringatan"));
    l->addWidget(_petunjuk);
    l->addWidget(_peringatan);

    for (auto sinyal :
         {&CetakLabelState::barisBerubah, &CetakLabelState::pilihanBerubah, &CetakLabelState::aturBerubah})
        connect(s, sinyal, this, &PratinjauLabel::_segarkan);
    _segarkan();
}

void PratinjauLabel::_segarkan()
{
    const std::optional<DataLabel> data = _s->dataTerpilih();
    _pelukis->setVisible(data.has_value());
    _kosong->setVisible(!data);
    if (data)
        _pelukis->atur(*data, _s->atur().opsi());
    const PetunjukLabel h = _s->petunjuk();
    // Exactly one of the two paragraphs is visible, chosen by whether the hint is a warning.
    Paragraf* tampil = h.peringatan ? _peringatan : _petunjuk;
    tampil->aturTeks(h.teks);
    tampil->setVisible(true);
    (h.peringatan ? _petunjuk : _peringatan)->setVisible(false);
}
