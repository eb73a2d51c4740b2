#pragma once
// The whole-text check of a window: every text shown as long as it is, and
// every control within reach. It paints the window once while listening to
// the kit's cutting paths (texts of the kit, painted list rows, field
// labels), measures the texts of Qt's own widgets against their room, and
// follows every text and control up its parents to see that none of them
// clips it (a scroll area clips only in a direction it cannot scroll). A
// field without the focus shows the start of a text too long for it with
// "…" at its end, whole in its tooltip; the rows of an open drop-down list
// too long for it carry their whole text as their tooltip. Widgets of one
// row or column never lie over each other.
#include "widgets/isian.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"
#include "widgets/teks_potong.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <functional>

namespace uji {

namespace detail_utuh {

// "KelasWidget#nama in #induk": enough to find the widget.
inline QString namaWidget(const QWidget* w)
{
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        s += QLatin1Char('#') + w->objectName();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            s += QStringLiteral(" in #") + p->objectName();
            break;
        }
    return s;
}

// The part of w (in its own coordinates) that its parents leave visible: a
// parent clips what lies outside it; past a scroll area's viewport nothing
// clips in a direction the content scrolls.
inline QRect bagianTerlihat(const QWidget* w)
{
    QRect r = w->rect();
    QPoint geser;
    const QWidget* anak = w;
    bool gulirX = false, gulirY = false;
    for (const QWidget* p = w->parentWidget(); p; anak = p, p = p->parentWidget()) {
        geser += anak->pos();
        const QRect batas = p->rect().translated(-geser);
        if (const auto* gulir = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            gulir && gulir->viewport() == p) {
            gulirX = gulirX || gulir->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            gulirY = gulirY || gulir->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        }
        const bool klipX = !gulirX, klipY = !gulirY;
        if (klipX)
            r.setLeft(std::max(r.left(), batas.left())), r.setRight(std::min(r.right(), batas.right()));
        if (klipY)
            r.setTop(std::max(r.top(), batas.top())), r.setBottom(std::min(r.bottom(), batas.bottom()));
        if (p->isWindow())
            break;
    }
    return r;
}

// Cut by a parent: less than the whole of w is visible (one pixel of
// rounding allowed).
inline bool terklip(const QWidget* w)
{
    const QRect r = bagianTerlihat(w);
    return r.width() < w->width() - 1 || r.height() < w->height() - 1;
}

// A control the user reaches: one that takes the focus by Tab, a button,
// or a kit control with an action.
inline bool kontrol(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w))
        return true;
    if (const auto* s = qobject_cast<const Sorot*>(w))
        return s->adaAksi();
    return (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QAbstractScrollArea*>(w)
        && !qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
}

// Why a text widget shows less than its whole text, or "".
inline QString ukurTeks(const QWidget* w)
{
    if (const auto* t = qobject_cast<const Teks*>(w)) {
        if (t->teks().isEmpty() || t->mode() == Teks::Mode::ringkasan)
            return {};
        const QMargins m = t->contentsMargins();
        const double tinggi = Teks::tinggiBaris(t->gaya());
        if (t->height() - m.top() - m.bottom() < std::floor(tinggi) - 1)
            return QStringLiteral("%1 px tall of %2").arg(t->height()).arg(std::ceil(tinggi));
        if (t->mode() == Teks::Mode::duaBaris) {
            const int perlu = t->heightForWidth(t->width());
            return t->height() < perlu ? QStringLiteral("%1 px tall of %2").arg(t->height()).arg(perlu) : QString();
        }
        const double perlu = Teks::lebarTeks(t->teks(), t->gaya());
        const int ada = t->width() - m.left() - m.right();
        return perlu > ada + 0.5 ? QStringLiteral("%1 px of %2").arg(ada).arg(std::ceil(perlu)) : QString();
    }
    if (const auto* p = qobject_cast<const Paragraf*>(w)) {
        const int perlu = p->heightForWidth(p->width());
        return !p->teks().isEmpty() && p->height() < perlu
            ? QStringLiteral("%1 px tall of %2").arg(p->height()).arg(perlu)
            : QString();
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText)
            return {};
        const QRect isi = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->wordWrap()) {
            const int perlu = l->heightForWidth(l->width());
            return l->height() < perlu ? QStringLiteral("%1 px tall of %2").arg(l->height()).arg(perlu) : QString();
        }
        const double perlu = QFontMetricsF(l->font()).horizontalAdvance(l->text());
        return perlu > isi.width() + 0.5 ? QStringLiteral("%1 px of %2").arg(isi.width()).arg(std::ceil(perlu))
                                         : QString();
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return {};
        const int perlu = b->sizeHint().width();
        return b->width() < perlu ? QStringLiteral("%1 px of %2").arg(b->width()).arg(perlu) : QString();
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame opsi;
        opsi.initFrom(e);
        opsi.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opsi, e) : 0;
        const QRect isi = e->style()->subElementRect(QStyle::SE_LineEditContents, &opsi, e) - e->textMargins();
        const int ada = isi.width() - 4; // Qt keeps 2 px at each side
        // A text too long for a field it does not have the focus of shows
        // its start with "…" at its end, and whole in its tooltip.
        if (!e->text().isEmpty()) {
            const double perlu = QFontMetricsF(e->font()).horizontalAdvance(e->text());
            if (e->hasFocus() || e->echoMode() != QLineEdit::Normal || perlu <= ada + 0.5)
                return {};
            if (e->cursorPosition() != 0)
                return QStringLiteral("shows its end, %1 px of %2").arg(ada).arg(std::ceil(perlu));
            if (e->toolTip() != e->text())
                return QStringLiteral("no tooltip, %1 px of %2").arg(ada).arg(std::ceil(perlu));
            const auto* kotak = qobject_cast<const KotakIsian*>(e->parentWidget());
            return !kotak || !kotak->elipsisTampil()
                ? QStringLiteral("no \"…\", %1 px of %2").arg(ada).arg(std::ceil(perlu))
                : QString();
        }
        // Qt cuts a hint too long for the field with an ellipsis.
        if (e->placeholderText().isEmpty())
            return {};
        const double perlu = QFontMetricsF(e->font()).horizontalAdvance(e->placeholderText());
        return perlu > ada + 0.5 ? QStringLiteral("hint, %1 px of %2").arg(ada).arg(std::ceil(perlu)) : QString();
    }
    return {};
}

inline QString teksWidget(const QWidget* w)
{
    if (const auto* t = qobject_cast<const Teks*>(w))
        return t->teks();
    if (const auto* p = qobject_cast<const Paragraf*>(w))
        return p->teks();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text().isEmpty() ? e->placeholderText() : e->text();
    return {};
}

// Items of one row or column laid over each other, one line each: a box
// layout squeezed under its widgets' least sizes still gives each its
// least width, and the later one paints over the text of the one before.
// A shared border line (one pixel) is no overlap.
inline QStringList tumpangTindih(const QWidget* jendela, const std::function<bool(const QWidget*)>& diabaikan)
{
    QStringList hasil;
    for (const QBoxLayout* l : jendela->findChildren<QBoxLayout*>()) {
        const QWidget* induk = l->parentWidget();
        if (!induk || !induk->isVisible() || induk->window() != jendela->window() || diabaikan(induk))
            continue;
        QList<QPair<QRect, QString>> isi;
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* it = l->itemAt(i);
            if (it->isEmpty() || it->spacerItem())
                continue;
            const QWidget* w = it->widget();
            isi.push_back({it->geometry(), w ? namaWidget(w) : QStringLiteral("a layout in %1").arg(namaWidget(induk))});
        }
        for (int a = 0; a < isi.size(); ++a)
            for (int b = a + 1; b < isi.size(); ++b) {
                const QRect r = isi[a].first & isi[b].first;
                if (r.width() > 1 && r.height() > 1)
                    hasil << QStringLiteral("overlap: %1 and %2 share %3×%4 px")
                                 .arg(isi[a].second, isi[b].second)
                                 .arg(r.width())
                                 .arg(r.height());
            }
    }
    return hasil;
}

} // namespace detail_utuh

// Every text of the shown window drawn shorter than it is and every control
// out of reach, one line each ("" when there is none). What lies inside a
// widget named in abaikan is left out.
inline QStringList periksaTeksUtuh(QWidget* jendela, const QStringList& abaikan = {})
{
    using namespace detail_utuh;
    // Panels replaced by a refresh go on the next turn; layouts settle.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    struct Laporan {
        QPointer<const QWidget> tempat;
        QString teks;
        double perlu, ada;
    };
    QList<Laporan> dicat;
    teks_potong::dengarkan([&dicat](const QWidget* w, const QString& teks, double perlu, double ada) {
        dicat.append({w, teks, perlu, ada});
    });
    // Every widget shown paints once, its rows and field labels with it.
    jendela->grab();
    teks_potong::dengarkan({});

    QStringList temuan;
    const auto catat = [&temuan](const QString& baris) {
        if (!temuan.contains(baris))
            temuan << baris;
    };
    const auto diabaikan = [&abaikan](const QWidget* w) {
        for (; w; w = w->parentWidget())
            if (!w->objectName().isEmpty() && abaikan.contains(w->objectName()))
                return true;
        return false;
    };
    for (const Laporan& l : std::as_const(dicat)) {
        if (l.tempat && (!l.tempat->isVisible() || diabaikan(l.tempat)))
            continue;
        catat(QStringLiteral("cut: \"%1\" (%2 px of %3) in %4")
                  .arg(l.teks)
                  .arg(std::floor(l.ada))
                  .arg(std::ceil(l.perlu))
                  .arg(l.tempat ? namaWidget(l.tempat) : QStringLiteral("a painting")));
    }
    // Parents come before their children: what is inside a clipped widget
    // is not reported again.
    QSet<const QWidget*> terklipLapor;
    const auto dalamTerklip = [&terklipLapor](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (terklipLapor.contains(p))
                return true;
        return false;
    };
    // The rows of an open list (a drop-down's menu, a window of its own):
    // a row cut by Qt's ellipsis has its whole text as its tooltip.
    for (const QListWidget* d : jendela->findChildren<QListWidget*>()) {
        if (!d->isVisible() || diabaikan(d))
            continue;
        for (int i = 0; i < d->count(); ++i) {
            const QListWidgetItem* it = d->item(i);
            const QRect sel = d->visualItemRect(it);
            const double perlu = QFontMetricsF(it->font()).horizontalAdvance(it->text());
            if (perlu > sel.width() - 16 && it->toolTip() != it->text())
                catat(QStringLiteral("cut: \"%1\" (%2 px of %3) in a row of %4 without its tooltip")
                          .arg(it->text())
                          .arg(sel.width() - 16)
                          .arg(std::ceil(perlu))
                          .arg(namaWidget(d)));
        }
    }
    QList<QWidget*> semua = jendela->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(semua)) {
        if (!w->isVisible() || w->window() != jendela->window() || diabaikan(w))
            continue;
        const QString ukuran = ukurTeks(w);
        if (!ukuran.isEmpty())
            catat(QStringLiteral("cut: \"%1\" (%2) in %3").arg(teksWidget(w), ukuran, namaWidget(w)));
        const bool adaTeks = !teksWidget(w).isEmpty();
        if ((adaTeks || kontrol(w)) && w->width() > 0 && w->height() > 0 && terklip(w) && !dalamTerklip(w)) {
            terklipLapor.insert(w);
            const QRect r = bagianTerlihat(w);
            catat(QStringLiteral("%1: %2 shows %3×%4 of %5×%6")
                      .arg(kontrol(w) ? QStringLiteral("out of reach") : QStringLiteral("clipped"), namaWidget(w))
                      .arg(std::max(0, r.width()))
                      .arg(std::max(0, r.height()))
                      .arg(w->width())
                      .arg(w->height())
                  + (adaTeks ? QStringLiteral(" \"%1\"").arg(teksWidget(w)) : QString()));
        }
    }
    for (const QString& t : tumpangTindih(jendela, diabaikan))
        catat(t);
    return temuan;
}

} // namespace uji
