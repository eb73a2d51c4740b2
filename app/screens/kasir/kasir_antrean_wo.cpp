/*
 * A 30 px strip across the cashier page: a fixed label cell, then a horizontally scrolling row
 * with one cell for each work order in the page state's queue. Each cell shows the plate, the
 * vehicle and a stage badge, and a click on a cell calls pilihWo. segarkan rebuilds every cell
 * from the state. segarkanNota rebuilds only when the note's work order differs from the one last
 * drawn, so the highlight follows the note. An empty queue shows the state's error or a no-active
 * text, and the strip hides while the state forbids the queue.
 */
#include "screens/kasir/kasir_antrean_wo.h"

#include "data/kasir_tahan.h"
#include "screens/kasir/kasir_page_state.h"
#include "theme/tema.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {

struct WarnaTahap {
    QRgb isi;
    QRgb teks;
};

// "ready" takes the success colours, "work" and "hold" the warning ones, and any other stage,
// including an empty one, the muted ones.
WarnaTahap warnaTahap(const QString& tahap)
{
    if (tahap == QLatin1String("ready"))
        return {warna::isiSukses, warna::sukses};
    if (tahap == QLatin1String("work") || tahap == QLatin1String("hold"))
        return {warna::isiPeringatan, warna::peringatan};
    return {warna::isiRedup, warna::teksRedup};
}

// A cell with a right border, and for the work order being billed the
// accent's pale ground with a 2 px accent line on top.
class SelStrip : public QWidget {
    Q_OBJECT

public:
    explicit SelStrip(bool aktif, QWidget* parent = nullptr) : QWidget(parent), _aktif(aktif) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), _aktif ? W::aksenPucat() : QColor(Qt::white));
        if (_aktif)
            p.fillRect(QRect(0, 0, width(), 2), W::aksen());
        // The 1 px right border is painted last, so it also runs across the active cell's accent
        // line.
        p.fillRect(QRect(width() - 1, 0, 1, height()), kit::rgba(warna::garisPanel));
    }

private:
    bool _aktif;
};

QWidget* entri(const WoAntrean& wo, bool aktif)
{
    auto* sel = new SelStrip(aktif);
    auto* l = tataKotak<QHBoxLayout>(sel, {10, 0, 11, 0}, 6);
    l->addWidget(ringkas::txLepas(wo.plat, kit::mono(11.5, 700)), 0, Qt::AlignVCenter);
    l->addWidget(ringkas::txLepas(wo.kendaraan, kit::t(11, 400, kit::rgba(warna::sekunder))), 0,
                 Qt::AlignVCenter);
    const WarnaTahap w = warnaTahap(wo.tahap);
    l->addWidget(new Lencana({.teks = kasir::labelTahapWo(wo.tahap), .warnaIsi = kit::rgba(w.isi),
                     .warnaTeks = kit::rgba(w.teks), .ukuran = 9.5}),
        0, Qt::AlignVCenter);
    // The work order's code is the cell's accessible name.
    sel->setAccessibleName(wo.kode);
    return sel;
}

} // namespace

StripAntreanWo::StripAntreanWo(KasirPageState* state, QWidget* parent) : QWidget(parent), _state(state)
{
    setObjectName(QStringLiteral("stripAntreanWo"));
    setFixedHeight(30);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The 1 px bottom margin leaves room for the line paintEvent draws.
    auto* luar = tataKotak<QHBoxLayout>(this, {0, 0, 0, 1}, 0);
    auto* label = new SelStrip(false);
    auto* ll = new QHBoxLayout(label);
    ll->setContentsMargins(12, 0, 12, 0);
    const kit::Gaya g = kit::t(10, 600, kit::rgba(warna::sekunder), 0.8);
    ll->addWidget(ringkas::txLepas(QStringLiteral("ANTRIAN WO"), g), 0, Qt::AlignVCenter);
    luar->addWidget(label);

    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setFocusPolicy(Qt::NoFocus);
    gulir->setWidgetResizable(true);
    gulir->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A 4 px scrollbar keeps the row usable within the 30 px height.
    gulir->horizontalScrollBar()->setFixedHeight(4);
    auto* isi = new QWidget;
    isi->setAutoFillBackground(true);
    isi->setPalette(pal);
    _isi = tataKotak<QHBoxLayout>(isi, {}, 0);
    gulir->setWidget(isi);
    luar->addWidget(gulir, 1);
}

void StripAntreanWo::segarkanNota()
{
    const auto& wo = _state->nota().wo;
    // No work order compares as none; a note going from work order 5 to none differs and rebuilds,
    // while the same id does nothing.
    if ((wo ? std::optional<qint64>(wo->id) : std::nullopt) != _woTampil)
        segarkan();
}

void StripAntreanWo::segarkan()
{
    setVisible(!_state->antreanTerlarang());
    // Removes every item, the trailing stretch too; widgets are hidden at once and deleted later
    // through the event loop, since this can follow a click on one of them.
    while (QLayoutItem* it = _isi->takeAt(0)) {
        if (QWidget* w = it->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete it;
    }
    const QList<WoAntrean>& antrean = _state->antrean();
    if (antrean.isEmpty()) {
        // The state's error, when there is one, takes the place of the no-active text.
        auto* kosong = _state->galatAntrean()
            ? ringkas::txLepas(*_state->galatAntrean(), kit::t(11.5, 400, kit::rgba(warna::galat)))
            : ringkas::txLepas(QStringLiteral("Tidak ada Work Order aktif."),
                               kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
        kosong->setObjectName(QStringLiteral("teksAntreanKosong"));
        kosong->setContentsMargins(12, 0, 0, 0);
        _isi->addWidget(kosong, 0, Qt::AlignVCenter);
    }
    const auto& wo = _state->nota().wo;
    // Recorded so that segarkanNota can tell when the highlight needs a rebuild.
    _woTampil = wo ? std::optional<qint64>(wo->id) : std::nullopt;
    for (const WoAntrean& w : antrean) {
        const bool aktif = wo && wo->id == w.id;
        // Each cell captures its work order by value, so the click selects that order even after
        // the queue changes.
        auto* s = new Sorot([w, aktif](bool) { return entri(w, aktif); }, [this, w] { _state->pilihWo(w); });
        s->setObjectName(QStringLiteral("entriWo-") + w.kode);
        _isi->addWidget(s);
    }
    // The stretch keeps the cells packed to the left.
    _isi->addStretch(1);
}

void StripAntreanWo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only the bottom line is drawn here; the white background comes from the palette.
    p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garisPanel));
}

#include "kasir_antrean_wo.moc"
