/*
 * Shows the opname count table: a QTableView over ModelHitungOpname with a delegate that paints
 * every column itself and edits the count in a line edit. The delegate and the table share one
 * OpnamePageState, and its draf() decides how each cell looks. In draft, the count cell draws a
 * field, the action cell draws a link and a remove mark, and the select column shows. Every
 * keystroke in the editor is pushed through commitData, setModelData and setData at once. Clicks
 * and Space change the state rather than the model, and the clicks are queued to run after the
 * event. The column layout is applied again whenever the state emits tampilanBerubah.
 */
#include "screens/opname/tabel_hitung_opname.h"

#include "data/stok.h"
#include "screens/opname/model_hitung_opname.h"
#include "screens/opname/opname_page_state.h"
#include "theme/warna_tetap.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>

namespace {

using K = ModelHitungOpname;

// Applied in the constructor as the fixed section size, so a wrapped name never makes its row
// taller.
constexpr int tinggiBarisHitung = 32;
// Horizontal inset shared by painting and by the hit boxes (kotakSesuai, kotakHapus, kotakHitung),
// so what is drawn and what is clicked stay lined up.
constexpr int padSel = 6;

// The row's number in the state, taken from PeranIndeks rather than the view's row; editorEvent
// passes this number to the state's calls.
int indeks(const QModelIndex& i)
{
    return i.data(K::PeranIndeks).toInt();
}

QRect dalam(const QRect& r)
{
    return r.adjusted(padSel, 0, -padSel, 0);
}

// The count's field: a light frame 24 high across the cell.
QRect kotakHitung(const QRect& sel)
{
    // For a 32-high cell at top 0, center().y() is 15, so the frame runs from y 4 to y 27.
    // updateEditorGeometry uses the same rect, so the line edit covers the painted frame exactly.
    return QRect(sel.left() + padSel, sel.center().y() - 11, sel.width() - 2 * padSel, 24);
}

void kotakPilih(QPainter& p, const QRect& sel, bool dipilih)
{
    // A 13×13 box centred on the cell, from centre −6 to centre +6.
    const QRect k(sel.center().x() - 6, sel.center().y() - 6, 13, 13);
    p.setPen(dipilih ? kit::aksen() : kit::rgba(warna::garis));
    p.setBrush(dipilih ? kit::aksen() : QColor(Qt::white));
    p.drawRoundedRect(k, 2, 2);
    if (dipilih)
        Teks::lukis(p, k, QStringLiteral("✓"), kit::t(10, 700, Qt::white), Qt::AlignCenter, false);
}

} // namespace

// The state pointer is read on every paint and event; it must outlive any paint or click made
// through this delegate.
DelegasiHitungOpname::DelegasiHitungOpname(OpnamePageState* s, QObject* parent) : QStyledItemDelegate(parent), _s(s) {}

QRect DelegasiHitungOpname::kotakSesuai(const QRect& sel)
{
    // The "Sesuai" link's hit area: 52 wide from the left padding and the full cell height. Both
    // paint and editorEvent use it, so changing it moves the link and its click together.
    return QRect(sel.left() + padSel, sel.top(), 52, sel.height());
}

QRect DelegasiHitungOpname::kotakHapus(const QRect& sel)
{
    // The remove mark's area: 22 wide, ending padSel before the cell's right edge.
    return QRect(sel.right() - padSel - 22, sel.top(), 22, sel.height());
}

void DelegasiHitungOpname::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const QRect& r = o.rect;
    // Pen, brush, opacity and antialiasing all change below; restore() at the end keeps them from
    // reaching the next cell.
    p->save();
    const bool dipilih = i.data(K::PeranDipilih).toBool();
    p->fillRect(r, TampilanDaftar::isiBaris(dipilih, false, Qt::white));
    // The row's rule is one pixel row: filled, not drawn as a smoothed line
    // (which costs more than the rest of the cell).
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kit::rgba(warna::isiNetral));
    p->setRenderHint(QPainter::Antialiasing);
    const QString teks = i.data(Qt::DisplayRole).toString();
    const kit::Gaya biasa = kit::t(11.5);
    const kit::Gaya angka = kit::mono(11);
    switch (i.column()) {
    case K::kPilih: kotakPilih(*p, r, dipilih); break;
    case K::kKode:
        tip_sel::lukis(*p, dalam(r), teks, kit::mono(10.5), Qt::AlignLeft);
        break;
    case K::kNama:
    case K::kTertahan:
        tip_sel::lukisBungkus(*p, dalam(r), teks,
                              i.column() == K::kNama ? biasa : kit::t(11, 400, kit::rgba(warna::sekunder)),
                              Qt::AlignLeft);
        break;
    case K::kSistem:
    case K::kTotal: Teks::lukis(*p, dalam(r), teks, angka, Qt::AlignRight); break;
    case K::kTersedia: Teks::lukis(*p, dalam(r), teks, kit::mono(11, 700), Qt::AlignRight); break;
    case K::kSelisih:
        // The difference's colour comes from the model's ForegroundRole, so the model alone picks
        // the sign colour.
        Teks::lukis(*p, dalam(r), teks, kit::mono(11, 700, i.data(Qt::ForegroundRole).value<QColor>()), Qt::AlignRight);
        break;
    case K::kHitung:
        // In draft the count is drawn as an input frame, with a faint dash while it is empty.
        // Outside draft it is a plain bold number.
        if (_s->draf()) {
            const QRect k = kotakHitung(r);
            p->setPen(kit::rgba(warna::garis));
            p->setBrush(Qt::white);
            // The half-pixel inset puts the 1px antialiased border on whole pixels instead of
            // blurring it over two.
            p->drawRoundedRect(QRectF(k).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
            const bool kosong = teks.isEmpty();
            Teks::lukis(*p, k.adjusted(6, 0, -6, 0), kosong ? QStringLiteral("—") : teks,
                        kosong ? kit::mono(11, 400, kit::rgba(warna::samar)) : angka, Qt::AlignRight);
        } else {
            Teks::lukis(*p, dalam(r), teks, kit::mono(11, 700), Qt::AlignRight);
        }
        break;
    case K::kAksi:
        // The link and mark are drawn inside the same rects that editorEvent tests. Outside draft,
        // the cell shows the model's text.
        if (_s->draf()) {
            Teks::lukis(*p, kotakSesuai(r), QStringLiteral("Sesuai"), kit::t(11, 600, kit::aksenTua()), Qt::AlignLeft);
            Teks::lukis(*p, kotakHapus(r), QStringLiteral("×"), kit::t(15, 400, kit::rgba(warna::samar)),
                        Qt::AlignCenter);
        } else {
            Teks::lukis(*p, dalam(r), teks, kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
        }
        break;
    default: break;
    }
    p->restore();
}

QWidget* DelegasiHitungOpname::createEditor(QWidget* induk, const QStyleOptionViewItem&, const QModelIndex& i) const
{
    // Parented to the view's widget, so the view owns and destroys the editor.
    auto* e = new QLineEdit(induk);
    e->setObjectName(QStringLiteral("isianHitung"));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setPlaceholderText(QStringLiteral("—"));
    e->setMaxLength(9);
    // Digits and the thousands dot, as the kit's number fields take them,
    // and no more digits than the largest count has: a digit past it is
    // refused and the field keeps what it showed.
    const int digitMaks = int(QString::number(stok::jumlahMaks).size());
    // With a digitMaks of 5, for example, "1.234.5" passes and a sixth digit is refused. Dots may
    // come anywhere and in any number, and setMaxLength(9) caps the whole text.
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\.*(?:[0-9]\\.*){0,%1}").arg(digitMaks)), e));
    e->setFont(kit::mono(11).font);
    e->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 2px; padding: 0 5px; }")
                         .arg(kit::aksen().name()));
    // Every keystroke counts at once (TOTAL and SELISIH follow).
    auto* diri = const_cast<DelegasiHitungOpname*>(this);
    // textEdited fires only on user edits, not on setText, so setEditorData writing back does not
    // loop into another commit.
    connect(e, &QLineEdit::textEdited, diri, [diri, e] { Q_EMIT diri->commitData(e); });
    Q_UNUSED(i);
    return e;
}

void DelegasiHitungOpname::setEditorData(QWidget* editor, const QModelIndex& i) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    // The text being typed stays: it is what set the count.
    if (e && opname::bacaHitungan(e->text()) != opname::bacaHitungan(i.data(Qt::EditRole).toString()))
        e->setText(i.data(Qt::EditRole).toString());
}

void DelegasiHitungOpname::setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const
{
    // The raw text goes to the model, and its setData reads the count from it.
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        m->setData(i, e->text(), Qt::EditRole);
}

void DelegasiHitungOpname::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& o, const QModelIndex&) const
{
    editor->setGeometry(kotakHitung(o.rect));
}

bool DelegasiHitungOpname::editorEvent(QEvent* e, QAbstractItemModel*, const QStyleOptionViewItem& o,
                                       const QModelIndex& i)
{
    // Only a left-button release in draft acts. Returning false leaves every other event to the
    // default handling.
    if (e->type() != QEvent::MouseButtonRelease || !_s->draf())
        return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() != Qt::LeftButton)
        return false;
    const int baris = indeks(i);
    const QPoint pos = m->position().toPoint();
    // QPointer, so a state destroyed before the queued call runs is skipped.
    const QPointer<OpnamePageState> s(_s);
    // Acted on after the event: a removed row must not be under its own click.
    const auto nanti = [s](std::function<void(OpnamePageState*)> f) {
        // A zero-delay timer runs f after this event returns, once the view has finished with the
        // clicked index.
        QTimer::singleShot(0, s, [s, f] {
            if (s)
                f(s);
        });
    };
    if (i.column() == K::kPilih) {
        nanti([baris](OpnamePageState* st) { st->ubahPilih(baris); });
        return true;
    }
    if (i.column() != K::kAksi)
        return false;
    if (kotakSesuai(o.rect).contains(pos)) {
        // The row is looked up when the timer fires, and its count is set to its own
        // angkaSesuai().
        nanti([baris](OpnamePageState* st) { st->setFisik(baris, st->baris().at(baris).angkaSesuai()); });
        return true;
    }
    if (kotakHapus(o.rect).contains(pos)) {
        nanti([baris](OpnamePageState* st) { st->hapusBaris(baris); });
        return true;
    }
    return false;
}

TabelHitungOpname::TabelHitungOpname(OpnamePageState* s, QWidget* parent)
    : QTableView(parent), _s(s), _model(new ModelHitungOpname(s, this))
{
    setObjectName(QStringLiteral("tabelHitungOpname"));
    setModel(_model);
    setItemDelegate(new DelegasiHitungOpname(s, this));
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // All triggers, so the count editor opens on a click, on a change of current cell, or on
    // typing.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(tinggiBarisHitung);
    horizontalHeader()->setFixedHeight(30);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setFont(kit::t(10, 700).font);
    horizontalHeader()->setStyleSheet(
        QStringLiteral(
            "QHeaderView::section { background: %1; color: %2; border: none; border-bottom: 1px solid %3;"
            " padding: 0 6px; }")
            .arg(warna::css(warna::latarPanel), warna::css(warna::sekunder), warna::css(warna::garisBingkai)));
    // The selection colour is made transparent so the delegate's own row fill for selected rows is
    // what shows.
    setStyleSheet(QStringLiteral("QTableView { background: white; selection-background-color: transparent; }"));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        // A click on the select column's header picks every shown row, and only in draft.
        if (k == K::kPilih && _s->draf())
            _s->pilihSemuaTampil();
    });
    // Columns are reapplied whenever the state's view changes, which also shows or hides the
    // select column.
    connect(s, &OpnamePageState::tampilanBerubah, this, &TabelHitungOpname::_aturKolom);
    _aturKolom();
    // A code the column cuts shows whole as its tooltip.
    tip_sel::pasang(this, [this](QStyleOptionViewItem* o) { initViewItemOption(o); });
}

void TabelHitungOpname::_aturKolom()
{
    // Widths by column index, so the array must hold at least jumlahKolom entries. kNama's 0 is
    // never used because that column stretches.
    const int lebar[] = {22, 96, 0, 64, 136, 70, 10, 116, 64, 70, 96};
    QHeaderView* h = horizontalHeader();
    for (int k = 0; k < K::jumlahKolom; ++k) {
        h->setSectionResizeMode(k, k == K::kNama ? QHeaderView::Stretch : QHeaderView::Fixed);
        if (k != K::kNama)
            h->resizeSection(k, lebar[k]);
    }
    setColumnHidden(K::kPilih, !_s->draf());
}

void TabelHitungOpname::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    // With no rows, outside draft, or when already on the count column, focus stays where Qt put
    // it.
    if (_model->rowCount() == 0 || !_s->draf() || currentIndex().column() == K::kHitung)
        return;
    // With no current index, row() is −1, so std::max sends focus to row 0's count.
    setCurrentIndex(_model->index(std::max(0, currentIndex().row()), K::kHitung));
}

void TabelHitungOpname::keyPressEvent(QKeyEvent* e)
{
    // Space ticks the current row's box.
    if (e->key() == Qt::Key_Space && _s->draf() && currentIndex().isValid()) {
        _s->ubahPilih(currentIndex().data(K::PeranIndeks).toInt());
        return;
    }
    QTableView::keyPressEvent(e);
}
