#include "widgets/dialog/tutup_esc.h"

#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

TutupDenganEsc::TutupDenganEsc(QWidget* anak, QWidget* parent) : QWidget(parent)
{
    auto* l = tataKotak<QVBoxLayout>(this, {}, 0);
    if (anak)
        l->addWidget(anak);
}

TutupDenganEsc::~TutupDenganEsc()
{
    if (_terpasang)
        qApp->removeEventFilter(this);
}

void TutupDenganEsc::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!_terpasang) {
        _terpasang = true;
        qApp->installEventFilter(this);
    }
}

bool TutupDenganEsc::tombol(QEvent* e)
{
    // Only a fresh press of Esc; releases and repeats are not handled.
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Escape || k->isAutoRepeat())
        return false;
    // An open pop-up menu lies above every dialog: Esc is its own.
    if (QApplication::activePopupWidget())
        return false;
    RuteDialog* rute = RuteDialog::dari(this);
    if (!rute || !isVisible() || rute->selesai())
        return false;
    if (RuteDialog::teratas(rute) != rute)
        return false;
    if (e->type() == QEvent::KeyPress)
        rute->mintaTutup();
    return true;
}

bool TutupDenganEsc::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Claim the key before any shortcut sees it; it is handled on the press.
        if (tombol(e)) {
            e->accept();
            return true;
        }
    } else if (e->type() == QEvent::KeyPress) {
        if (tombol(e))
            return true;
    }
    return QWidget::eventFilter(o, e);
}
