#include "widgets/dialog/overlay.h"

#include "widgets/dialog/tutup_esc.h"
#include "widgets/kit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int tepiBingkai = 24;
} // namespace

RuteDialog::RuteDialog(QWidget* jendela, QWidget* isi, AturanDialog aturan)
    : QWidget(jendela), _isi(isi), _aturan(aturan), _fokusSebelum(QApplication::focusWidget())
{
    setObjectName(QStringLiteral("ruteDialog"));
    // The barrier holds the focus of a dialog without controls, but a click
    // on it takes the focus from none (the second click of a double click
    // that opened the dialog leaves the dialog's Enter where it was).
    setFocusPolicy(Qt::TabFocus);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(tepiBingkai, tepiBingkai, tepiBingkai, tepiBingkai);
    QWidget* tampil = isi;
    if (aturan.tutupEsc)
        tampil = new TutupDenganEsc(isi);
    l->addWidget(tampil, 0, Qt::AlignCenter);
    setGeometry(jendela->rect());
    jendela->installEventFilter(this);
}

RuteDialog* RuteDialog::buka(QWidget* diDalam, QWidget* isi, AturanDialog aturan)
{
    if (!diDalam) {
        delete isi;
        return nullptr;
    }
    auto* r = new RuteDialog(diDalam->window(), isi, aturan);
    r->show();
    r->raise();
    // A field that took the focus as it was shown keeps it; else the first
    // control of the dialog that takes the focus, else the barrier.
    if (r->isAncestorOf(QApplication::focusWidget()))
        return r;
    QWidget* fokus = nullptr;
    for (QWidget* w = r->nextInFocusChain(); w && w != r; w = w->nextInFocusChain()) {
        if (r->isAncestorOf(w) && w->isVisibleTo(r) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            fokus = w;
            break;
        }
    }
    (fokus ? fokus : r)->setFocus(Qt::PopupFocusReason);
    return r;
}

RuteDialog* RuteDialog::dari(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* r = qobject_cast<const RuteDialog*>(p))
            return const_cast<RuteDialog*>(r);
    return nullptr;
}

RuteDialog* RuteDialog::teratas(const QWidget* w)
{
    if (!w)
        return nullptr;
    // Children are kept in creation order; raise() moves one to the end.
    const QObjectList& anak = w->window()->children();
    for (auto it = anak.rbegin(); it != anak.rend(); ++it) {
        auto* rute = qobject_cast<RuteDialog*>(*it);
        if (rute && !rute->selesai())
            return rute;
    }
    return nullptr;
}

RuteDialog::~RuteDialog()
{
    // The window went away while the dialog was open: no answer.
    if (!_selesai) {
        _selesai = true;
        if (auto saat = std::exchange(_saatSelesai, {}))
            QTimer::singleShot(0, qApp, [saat] { saat(std::nullopt); });
    }
}

void RuteDialog::jawab(std::any nilai) { akhiri(std::move(nilai)); }

bool RuteDialog::mintaTutup()
{
    if (_selesai || (_bolehTutup && !_bolehTutup()))
        return false;
    akhiri(std::nullopt);
    return true;
}

void RuteDialog::akhiri(Hasil hasil)
{
    if (_selesai)
        return;
    _selesai = true;
    _hasil = std::move(hasil);
    hide();
    if (_fokusSebelum)
        _fokusSebelum->setFocus(Qt::PopupFocusReason);
    else if (RuteDialog* bawah = teratas(this))
        bawah->setFocus(Qt::PopupFocusReason);
    // The awaiting caller resumes on the event loop, never inside the
    // dialog's own event handling.
    if (auto saat = std::exchange(_saatSelesai, {}))
        QTimer::singleShot(0, qApp, [saat, h = _hasil] { saat(h); });
    deleteLater();
}

bool RuteDialog::eventFilter(QObject* o, QEvent* e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    if (o == parentWidget() && e->type() == QEvent::ChildAdded && !_selesai) {
        // Whatever the page adds later stays beneath the open dialogs, in their order.
        const QList<RuteDialog*> rute =
            parentWidget()->findChildren<RuteDialog*>(QString(), Qt::FindDirectChildrenOnly);
        for (RuteDialog* r : rute)
            if (r != static_cast<QChildEvent*>(e)->child())
                r->raise();
    }
    return QWidget::eventFilter(o, e);
}

bool RuteDialog::focusNextPrevChild(bool maju)
{
    // Tab cycles inside the dialog, never to the page beneath.
    QWidget* mulai = QApplication::focusWidget();
    QWidget* w = mulai ? mulai : this;
    for (int i = 0; i < 1000; ++i) {
        w = maju ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == mulai)
            break;
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(maju ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void RuteDialog::mousePressEvent(QMouseEvent* e)
{
    const QWidget* tampil = _isi->parentWidget() == this ? _isi : _isi->parentWidget();
    if (_aturan.tutupLuar && !tampil->geometry().contains(e->position().toPoint()))
        mintaTutup();
    e->accept();
}

void RuteDialog::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    // The press took the focus to the barrier: it goes back into the dialog.
    if (hasFocus())
        focusNextPrevChild(true);
}

void RuteDialog::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(warna::penghalang));
}

namespace dialog {

void tutup(QWidget* w)
{
    if (RuteDialog* r = RuteDialog::dari(w))
        r->mintaTutup();
}

} // namespace dialog
