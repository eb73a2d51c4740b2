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
    static Pengumpul f;
    return f;
}

// The whole text of the cut text at pos in cell i, or "".
QString tipDi(QAbstractItemView* v, const QStyleOptionViewItem& o, const QModelIndex& i, QPointF pos)
{
    QAbstractItemDelegate* d = v->itemDelegateForIndex(i);
    if (!d)
        return {};
    QString tip;
    pengumpul() = [&tip, pos](const QRectF& r, const QString& teks) {
        if (r.contains(pos))
            tip = teks;
    };
    QPicture gambar;
    QPainter p(&gambar);
    d->paint(&p, o, i);
    p.end();
    pengumpul() = {};
    return tip;
}

class Penjaga : public QObject {
    Q_OBJECT
public:
    Penjaga(QAbstractItemView* v, std::function<void(QStyleOptionViewItem*)> opsi)
        : QObject(v), _v(v), _opsi(std::move(opsi))
    {
        v->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != _v->viewport() || e->type() != QEvent::ToolTip)
            return false;
        auto* bantu = static_cast<QHelpEvent*>(e);
        const QModelIndex i = _v->indexAt(bantu->pos());
        if (!i.isValid())
            return false;
        QStyleOptionViewItem opsi;
        _opsi(&opsi);
        opsi.rect = _v->visualRect(i);
        const QString tip = tipDi(_v, opsi, i, bantu->pos());
        if (tip.isEmpty())
            return false;
        QToolTip::showText(bantu->globalPos(), tip, _v->viewport(), opsi.rect);
        return true;
    }

private:
    QAbstractItemView* _v;
    std::function<void(QStyleOptionViewItem*)> _opsi;
};

} // namespace

void lukis(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata)
{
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
    if (2 * tb > r.height() + 2) {
        lukis(p, r, teks, gaya, rata);
        return;
    }
    // The first line: the most whole words that fit; the rest below it.
    qsizetype potong = -1;
    for (qsizetype i = teks.indexOf(QLatin1Char(' ')); i > 0; i = teks.indexOf(QLatin1Char(' '), i + 1)) {
        if (Teks::lebarTeks(teks.left(i), gaya) > r.width())
            break;
        potong = i;
    }
    const QString atas = potong > 0 ? teks.left(potong) : teks;
    const QString bawah = potong > 0 ? teks.mid(potong + 1).trimmed() : QString();
    const bool muat = Teks::lebarTeks(atas, gaya) <= r.width() && Teks::lebarTeks(bawah, gaya) <= r.width();
    if (!muat && pengumpul())
        pengumpul()(r, teks);
    const double y = r.top() + (r.height() - 2 * tb) / 2;
    Teks::lukisRingkasan(p, QRectF(r.left(), y, r.width(), tb), atas, gaya, rata);
    Teks::lukisRingkasan(p, QRectF(r.left(), y + tb, r.width(), tb), bawah, gaya, rata);
}

void pasang(QAbstractItemView* v, std::function<void(QStyleOptionViewItem*)> opsi)
{
    new Penjaga(v, std::move(opsi));
}

} // namespace tip_sel

#include "tip_sel.moc"
