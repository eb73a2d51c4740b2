/*
 * Is the body of the close-shift dialog: a scroll area whose inner column first shows a loading
 * text, then gains one panel per TutupShiftState view (no shift, counting, result). Each panel is
 * built once, on its first need, and afterwards only shown or hidden. The state loads on the first
 * show and reports view, denomination and printing changes through three signals. The widget sizes
 * its KotakModal itself, 480 or 620 wide and as high as the content up to the window's room, after
 * inner layout requests and window resizes. On reaching the result, it sets the flag shared with
 * the caller so that the dialog counts as closed whichever way it is left.
 */
#include "screens/shift/isi_tutup_shift.h"

#include "screens/shift/panel_hitung_shift.h"
#include "screens/shift/tutup_shift_state.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/info.h"
#include "widgets/kotak_modal.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The box is this much lower than the window at the most; its frame and
// padding take the rest of the room around the content.
constexpr int ruangJendela = 80;
// Added to the content's height to give the box's fixed height, and taken from the window's room
// when capping it.
constexpr int bingkaiKotak = 16 + 14 + 3 + 1;
constexpr int lebarBiasa = 480;
// Width while the counting panel shows its denomination table.
constexpr int lebarPecahan = 620;

// The scrolled content: at least as high as it is at its width, not as high
// as its paragraphs would be at their narrowest, so that the scroll area
// never stretches it past what it shows.
class IsiGulir : public QWidget {
    Q_OBJECT
public:
    // Before the first layout (width 0), or without height-for-width, the base minimum hint is
    // used.
    QSize minimumSizeHint() const override
    {
        const QSize m = QWidget::minimumSizeHint();
        return {m.width(), width() > 0 && hasHeightForWidth() ? heightForWidth(width()) : m.height()};
    }
};

} // namespace

// The shared flag is the same object the caller reads after the dialog closes.
IsiTutupShift::IsiTutupShift(std::shared_ptr<bool> ditutup, QWidget* parent)
    : QWidget(parent), _s(new TutupShiftState(dialog_pembelian::penanyaBahaya(this), this)),
      _ditutup(std::move(ditutup))
{
    auto* luar = tataKotak<QVBoxLayout>(this, {}, 0);
    _gulir = new QScrollArea;
    _gulir->setObjectName(QStringLiteral("tutup-shift-gulir"));
    _gulir->setFrameShape(QFrame::NoFrame);
    _gulir->setWidgetResizable(true);
    _gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _gulir->setFocusPolicy(Qt::NoFocus);
    auto* dalam = new IsiGulir;
    latarPutih(dalam);
    _kolom = tataKotak<QVBoxLayout>(dalam, {}, 0);
    // No constraint lets the inner widget's size come from IsiGulir's hints and the scroll area,
    // not from the layout's minimum.
    _kolom->setSizeConstraint(QLayout::SetNoConstraint);
    _memuat = new Teks(QStringLiteral("Memuat shift…"), kit::t(12, 400, kit::rgba(warna::sekunder)),
                       Qt::AlignCenter);
    _memuat->setObjectName(QStringLiteral("tutup-shift-memuat"));
    _memuat->setMinimumHeight(80);
    _kolom->addWidget(_memuat);
    _gulir->setWidget(dalam);
    // Panels being added or changing their content send LayoutRequest to the inner widget, and
    // that triggers resizing the box.
    dalam->installEventFilter(this);
    luar->addWidget(_gulir);

    connect(_s, &TutupShiftState::tampilanBerubah, this, &IsiTutupShift::_segarkanTampilan);
    connect(_s, &TutupShiftState::pecahanBerubah, this, &IsiTutupShift::_segarkanLebar);
    connect(_s, &TutupShiftState::cetakBerubah, this, &IsiTutupShift::_segarkanCetak);
}

void IsiTutupShift::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (_dimulai)
        return;
    _dimulai = true;
    // The window filter is set at first show so that later window resizes recompute the cap on the
    // box's height.
    window()->installEventFilter(this);
    _s->muat();
}

bool IsiTutupShift::eventFilter(QObject* o, QEvent* e)
{
    if ((o == _gulir->widget() && e->type() == QEvent::LayoutRequest) ||
        (o == window() && e->type() == QEvent::Resize))
        _ukurUlang();
    return QWidget::eventFilter(o, e);
}

void IsiTutupShift::_ukurUlang()
{
    // Makes the enclosing layouts read the new sizeHint.
    updateGeometry();
    // The box takes the new height at once, so that the content never
    // shows a scroll bar for the moment the frame takes to follow.
    if (auto* kotak = qobject_cast<KotakModal*>(parentWidget()))
        kotak->setFixedHeight(sizeHint().height() + bingkaiKotak);
}

// Width is the box's minimum width less 38, so 480 gives 442 and 620 gives 582, with 480 as the
// fallback. Height is the content's height at that width, capped at the window height less 80 and
// the box frame, and at least 1.
QSize IsiTutupShift::sizeHint() const
{
    QWidget* dalam = _gulir->widget();
    // The content is as wide as the box less its padding and side lines.
    const int lebarKotak = parentWidget() ? parentWidget()->minimumWidth() : 0;
    const int lebar = (lebarKotak > 0 ? lebarKotak : lebarBiasa) - 38;
    const int isi = dalam->hasHeightForWidth() ? dalam->heightForWidth(lebar) : dalam->sizeHint().height();
    // Without a separate window (this widget is itself the window), there is no cap.
    const int maks = window() != this ? window()->height() - ruangJendela - bingkaiKotak : isi;
    return {lebar, std::max(1, std::min(isi, maks))};
}

void IsiTutupShift::_segarkanLebar()
{
    // Wide only in the counting view, before any result, and while the state shows denominations.
    const bool lebar = _hitung && !_hasil && _s->tampilPecahan();
    if (auto* kotak = qobject_cast<KotakModal*>(parentWidget()))
        kotak->setFixedWidth(lebar ? lebarPecahan : lebarBiasa);
    _ukurUlang();
}

void IsiTutupShift::_segarkanTampilan()
{
    const TutupShiftState::Tampilan t = _s->tampilan();
    _memuat->setVisible(t == TutupShiftState::Tampilan::memuat);
    // Built lazily: the first entry into a view creates its panel, and later entries only make it
    // visible.
    if (t == TutupShiftState::Tampilan::tanpaShift && !_tanpaShift) {
        _tanpaShift = _bangunTanpaShift();
        _kolom->addWidget(_tanpaShift);
    }
    if (t == TutupShiftState::Tampilan::hitung && !_hitung) {
        _hitung = new PanelHitungShift(_s);
        _kolom->addWidget(_hitung);
    }
    if (t == TutupShiftState::Tampilan::hasil && !_hasil) {
        *_ditutup = true;
        _hasil = _bangunHasil();
        _kolom->addWidget(_hasil);
    }
    if (_tanpaShift)
        _tanpaShift->setVisible(t == TutupShiftState::Tampilan::tanpaShift);
    if (_hitung)
        _hitung->setVisible(t == TutupShiftState::Tampilan::hitung);
    if (_hasil)
        _hasil->setVisible(t == TutupShiftState::Tampilan::hasil);
    _segarkanLebar();
    // The counting panel gets keyboard focus at its first field every time this view is shown.
    if (t == TutupShiftState::Tampilan::hitung)
        _hitung->fokusAwal()->setFocus(Qt::OtherFocusReason);
}

QWidget* IsiTutupShift::_bangunTanpaShift()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("tutup-shift-tanpa"));
    auto* kolom = tataKotak<QVBoxLayout>(w, {}, 10);
    kolom->addWidget(new Teks(QStringLiteral("Tutup shift"), kit::t(16, 700, kit::rgba(warna::judul))));
    const std::optional<QString>& galat = _s->galat();
    auto* pesan = new Paragraf(galat.value_or(QStringLiteral("Tidak ada shift yang sedang berjalan.")),
                               kit::t(12, 400, kit::rgba(galat ? warna::galat : warna::sekunder)));
    pesan->setObjectName(QStringLiteral("tutup-shift-pesan"));
    kolom->addWidget(pesan);
    auto* kaki = new QHBoxLayout;
    kaki->addStretch(1);
    // Leaving with no shift answers false, as nothing was closed.
    auto* tutup = new Tbl({.label = QStringLiteral("Tutup"), .saatTekan = [w] { dialog::jawab(w, false); }});
    tutup->setObjectName(QStringLiteral("tutup-shift-tutup-dialog"));
    kaki->addWidget(tutup);
    kolom->addLayout(kaki);
    return w;
}

QWidget* IsiTutupShift::_bangunHasil()
{
    // Only called in the result view, which is when the state holds a result to dereference.
    const HasilTutupShift& h = *_s->hasil();
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("tutup-shift-hasil"));
    auto* kolom = tataKotak<QVBoxLayout>(w, {}, 0);
    kolom->addWidget(new Teks(QStringLiteral("Shift ditutup"), kit::t(16, 700, kit::rgba(warna::sukses))));
    kolom->addSpacing(14);
    kolom->addWidget(new BarisNilai(QStringLiteral("Kas hitung fisik"), format::rp(h.kasFisik),
                                    kit::t(13, 700, kit::rgba(warna::teks)), kit::mono(13, 700)));
    kolom->addSpacing(6);
    // The label and colour of the difference both come from the difference's value.
    const QColor c = warnaSelisih(h.selisih);
    auto* selisih = new BarisNilai(teks_tutup_shift::labelSelisih(h.selisih), format::rp(h.selisih),
                                   kit::t(12.5, 600, c), kit::mono(12.5, 700, c));
    selisih->setObjectName(QStringLiteral("tutup-shift-hasil-selisih"));
    kolom->addWidget(selisih);
    kolom->addSpacing(12);
    kolom->addWidget(
        new Paragraf(QStringLiteral("Transaksi berikutnya butuh shift baru: masuk ulang lalu buka shift."),
                     kit::t(11.5, 400, kit::rgba(warna::sekunder))));
    _pesanCetak = new Paragraf(QString(), kit::t(11.5, 400, kit::rgba(warna::teks)));
    _pesanCetak->setObjectName(QStringLiteral("tutup-shift-pesan-cetak"));
    _pesanCetak->hide();
    kolom->addSpacing(8);
    kolom->addWidget(_pesanCetak);
    kolom->addSpacing(14);
    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    kaki->addStretch(1);
    _cetak = new Tbl({.label = QStringLiteral("Cetak Ringkasan"), .saatTekan = [s = _s] { s->cetak(); }});
    _cetak->setObjectName(QStringLiteral("tutup-shift-cetak"));
    kaki->addWidget(_cetak);
    auto* selesai = new Tbl({.label = QStringLiteral("Selesai"),
                             .saatTekan = [w] { dialog::jawab(w, true); },
                             .gaya = GayaTombol::merah});
    selesai->setObjectName(QStringLiteral("tutup-shift-selesai"));
    kaki->addWidget(selesai);
    kolom->addLayout(kaki);
    return w;
}

void IsiTutupShift::_segarkanCetak()
{
    // The print message and button exist only once the result panel has been built, so earlier
    // signals are ignored.
    if (!_hasil)
        return;
    const std::optional<QString>& pesan = _s->pesanCetak();
    _pesanCetak->aturTeks(pesan.value_or(QString()));
    // The message line shows only when the state has a message; meanwhile the button reads
    // "Mencetak…" and is disabled while printing.
    _pesanCetak->setVisible(pesan.has_value());
    TutupShiftState* s = _s;
    _cetak->aturBilaBerubah(
        {.label = s->mencetak() ? QStringLiteral("Mencetak…") : QStringLiteral("Cetak Ringkasan"),
         .saatTekan = [s] { s->cetak(); },
         .mati = s->mencetak()});
}

#include "isi_tutup_shift.moc"
