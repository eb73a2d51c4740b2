/*
 * Finds the whole text behind an ellipsis by painting the cell or widget again into a throwaway
 * QPicture while a global collector is set. lukis and lukisBungkus report the cut texts they paint
 * to that collector, and the collector keeps the one under the pointer. PenjagaTip filters a
 * widget's tooltip events and shows what its search returns. The view form of pasang paints one
 * cell through its delegate, the widget form renders the widget, and tx measures a single Teks
 * directly.
 */
#include "widgets/tip_sel.h"

#include "widgets/ringkas.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QPicture>
#include <QToolTip>

namespace tip_sel {

namespace {

using Pengumpul = std::function<void(const QRectF&, const QString&)>;

// The collector while a cell is painted again for its tip; none otherwise.
Pengumpul& pengumpul()
{
    // Set only inside tipTerkumpul and cleared before it returns, so ordinary paints report
    // nothing.
    static Pengumpul f;
    return f;
}

// A cut text's whole and where it is painted; empty where nothing is cut.
struct TipSel {
    QString teks;
    QRect tempat;
};

// The cut text at pos among what `lukisUlang` paints, unseen.
TipSel tipTerkumpul(QPointF pos, const std::function<void(QPainter&)>& lukisUlang)
{
    TipSel tip;
    // A later match overwrites an earlier one: the last cut text painted at pos wins.
    pengumpul() = [&tip, pos](const QRectF& r, const QString& teks) {
        if (r.contains(pos))
            tip = {teks, r.toAlignedRect()};
    };
    // A QPicture records the painting without showing anything.
    QPicture gambar;
    QPainter p(&gambar);
    lukisUlang(p);
    p.end();
    // Cleared before returning, since the collector refers to the local tip.
    pengumpul() = {};
    return tip;
}

// Shows on a tooltip event of w the tip found at the event's position.
class PenjagaTip : public QObject {
    Q_OBJECT
public:
    using Cari = std::function<TipSel(QPoint)>;
    // Parented to w, so it is deleted with w.
    PenjagaTip(QWidget* w, Cari cari) : QObject(w), _w(w), _cari(std::move(cari)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != _w || e->type() != QEvent::ToolTip)
            return false;
        auto* bantu = static_cast<QHelpEvent*>(e);
        const TipSel tip = _cari(bantu->pos());
        // Returning false when nothing is cut leaves the event to w's own tooltip handling.
        if (tip.teks.isEmpty())
            return false;
        // With tip.tempat given, the tooltip hides once the pointer leaves that rectangle.
        QToolTip::showText(bantu->globalPos(), tip.teks, _w, tip.tempat);
        return true;
    }

private:
    QWidget* _w;
    Cari _cari;
};

} // namespace

void lukis(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata)
{
    // Texts are measured only while a tip is being collected.
    if (pengumpul() && Teks::lebarTeks(teks, gaya) > r.width())
        pengumpul()(r, teks);
    Teks::lukisRingkasan(p, r, teks, gaya, rata);
}

void lukisBungkus(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya,
                  Qt::Alignment rata)
{
    if (Teks::lebarTeks(teks, gaya) <= r.width()) {
        Teks::lukis(p, r, teks, gaya, rata);
        return;
    }
    const double tb = QFontMetricsF(gaya.font).height();
    // Two lines need 2 px of slack at most: with a line height of 14, a height of 26 still takes
    // two lines (28 > 28 is false).
    if (2 * tb > r.height() + 2) {
        lukis(p, r, teks, gaya, rata);
        return;
    }
    // The first line: the most whole words that fit; the rest below it.
    qsizetype potong = -1;
    // Scans blanks left to right and stops at the first prefix that is too wide. i > 0 skips a
    // blank at index 0, and the loop ends when indexOf returns −1.
    for (qsizetype i = teks.indexOf(QLatin1Char(' ')); i > 0; i = teks.indexOf(QLatin1Char(' '), i + 1)) {
        if (Teks::lebarTeks(teks.left(i), gaya) > r.width())
            break;
        potong = i;
    }
    // With no blank that fits, the whole text goes on the first line, cut there, and the second
    // line stays empty.
    const QString atas = potong > 0 ? teks.left(potong) : teks;
    const QString bawah = potong > 0 ? teks.mid(potong + 1).trimmed() : QString();
    const bool muat = Teks::lebarTeks(atas, gaya) <= r.width() && Teks::lebarTeks(bawah, gaya) <= r.width();
    if (!muat && pengumpul())
        pengumpul()(r, teks);
    // The two lines are centred together in r.
    const double y = r.top() + (r.height() - 2 * tb) / 2;
    Teks::lukisRingkasan(p, QRectF(r.left(), y, r.width(), tb), atas, gaya, rata);
    Teks::lukisRingkasan(p, QRectF(r.left(), y + tb, r.width(), tb), bawah, gaya, rata);
}

void pasang(QAbstractItemView* v, std::function<void(QStyleOptionViewItem*)> opsi)
{
    // Item views get their tooltip events on the viewport, in the coordinates that indexAt and
    // visualRect use.
    new PenjagaTip(v->viewport(), [v, opsi = std::move(opsi)](QPoint pos) -> TipSel {
        const QModelIndex i = v->indexAt(pos);
        QAbstractItemDelegate* d = i.isValid() ? v->itemDelegateForIndex(i) : nullptr;
        if (!d)
            return {};
        QStyleOptionViewItem o;
        // The view's own options make the delegate paint the cell as the view does; only the rect
        // is then set to this cell.
        opsi(&o);
        o.rect = v->visualRect(i);
        return tipTerkumpul(pos, [&](QPainter& p) { d->paint(&p, o, i); });
    });
}

void pasang(QWidget* w)
{
    new PenjagaTip(w, [w](QPoint pos) {
        return tipTerkumpul(pos, [w](QPainter& p) { w->render(&p, {}, {}, QWidget::RenderFlags()); });
    });
}

Teks* tx(const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata)
{
    auto* t = new Teks(teks, gaya, rata, Teks::Mode::ringkasan);
    // Takes its tooltip event; presses and the rest pass on to its parent.
    t->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    new PenjagaTip(t, [t](QPoint) -> TipSel {
        // Compared with the contents rect, since margins such as angkatTeks leave less room than
        // rect().
        if (Teks::lebarTeks(t->teks(), t->gaya()) <= t->contentsRect().width())
            return {};
        return {t->teks(), t->rect()};
    });
    return t;
}

} // namespace tip_sel

#include "tip_sel.moc"
