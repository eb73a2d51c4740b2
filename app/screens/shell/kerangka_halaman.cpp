#include "screens/shell/kerangka_halaman.h"

#include "screens/shell/saklar_detak.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

KerangkaHalaman::KerangkaHalaman(FokusHalaman* fokus, Pintasan pintasan, QWidget* isi, QWidget* parent)
    : QWidget(parent), _fokus(fokus), _pintasan(std::move(pintasan))
{
    // A click on a part of the page that takes no focus itself lands here.
    setFocusPolicy(Qt::ClickFocus);
    if (_fokus)
        _fokus->pasang(this);
    auto* tata = tataKotak<QVBoxLayout>(this, {}, 0);
    if (isi)
        tata->addWidget(isi);
    _pantauFokus = connect(qApp, &QApplication::focusChanged, this, [this] { _fokusBerubah(); });
}

// Deleting the page's children moves the focus; by then this frame is no
// longer whole, so it stops listening first.
KerangkaHalaman::~KerangkaHalaman() { disconnect(_pantauFokus); }

void KerangkaHalaman::keyPressEvent(QKeyEvent* e)
{
    const QKeyCombination k(e->modifiers() & ~Qt::KeypadModifier, Qt::Key(e->key()));
    for (const auto& [kunci, aksi] : _pintasan) {
        if (kunci == k) {
            e->accept();
            aksi();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void KerangkaHalaman::mousePressEvent(QMouseEvent* e)
{
    if (_fokus && !_fokus->punyaFokus())
        _fokus->mintaFokus();
    QWidget::mousePressEvent(e);
}

void KerangkaHalaman::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (_pernahTampil)
        return;
    _pernahTampil = true;
    if (_fokus && !QApplication::focusWidget())
        _fokus->mintaFokus();
}

void KerangkaHalaman::_fokusBerubah()
{
    // The change may be part of a page switch or a dialog closing: look
    // again once the event loop has settled.
    if (_dijadwalkan)
        return;
    _dijadwalkan = true;
    QTimer::singleShot(0, this, [this] {
        _dijadwalkan = false;
        _pulihkanFokus();
    });
}

void KerangkaHalaman::_pulihkanFokus()
{
    if (!_fokus || !isVisible() || !SaklarDetak::tampil(this))
        return;
    // Something open above the page keeps the keyboard.
    if (RuteDialog::teratas(this) || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    const QWidget* f = QApplication::focusWidget();
    if (f && f != window() && f->isVisible())
        return;
    _fokus->mintaFokus();
}
