/*
 * A popup menu built from a list of entries, each becoming a separator line, a header widget given
 * by the caller, or a choosable row. Rows share the menu's highlight index and report hover and
 * clicks back through aturSorot and pilih. Choosing stores the entry's action and closes the menu,
 * and hideEvent then queues that action. WA_DeleteOnClose makes the menu delete itself after
 * closing.
 */
#include "widgets/menu_munculan.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/ringkas.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

// One choosable row: the label on a light grey while highlighted.
class BarisMenuMunculan : public QWidget {
    Q_OBJECT
public:
    BarisMenuMunculan(MenuMunculan* menu, int i) : QWidget(menu), _menu(menu), _i(i)
    {
        setFixedHeight(menu->_entri[i].tinggi);
        // Tracking lets hovering without a button pressed move the highlight.
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (_menu->_sorot == _i)
            p.fillRect(rect(), kit::rgba(warna::hover));
        const auto& e = _menu->_entri[_i];
        Teks::lukis(p, QRectF(rect()).adjusted(12, 0, -12, 0), e.label, e.gaya, Qt::AlignLeft);
    }
    void enterEvent(QEnterEvent*) override { _menu->aturSorot(_i); }
    void mouseMoveEvent(QMouseEvent*) override { _menu->aturSorot(_i); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A release outside the row chooses nothing, so pressing and dragging away cancels.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            _menu->pilih(_i);
    }

private:
    MenuMunculan* _menu;
    int _i;
};

MenuMunculan::MenuMunculan(QList<Entri> entri, int lebar, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), _entri(std::move(entri))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(lebar);
    auto* kolom = tataKotak<QVBoxLayout>(this, {1, 4, 1, 4}, 0);
    // _baris gets one widget per entry, so its indexes match _entri.
    for (int i = 0; i < _entri.size(); ++i) {
        Entri& e = _entri[i];
        QWidget* w = nullptr;
        if (e.pemisah) {
            w = new QWidget(this);
            w->setFixedHeight(1);
            w->setAutoFillBackground(true);
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, kit::rgba(warna::isiRedup));
            w->setPalette(pal);
        } else if (e.kepala) {
            w = e.kepala;
            // The menu becomes the header widget's parent and so deletes it.
            w->setParent(this);
        } else {
            w = new BarisMenuMunculan(this, i);
        }
        _baris.append(w);
        kolom->addWidget(w);
    }
}

QStringList MenuMunculan::label() const
{
    QStringList l;
    for (const Entri& e : _entri)
        l.append(e.kepala || e.pemisah ? QString() : e.label);
    return l;
}

void MenuMunculan::tampilkanDi(QPoint global)
{
    // The size is settled from the entries before the menu is placed and shown.
    adjustSize();
    move(global);
    show();
    setFocus(Qt::PopupFocusReason);
}

void MenuMunculan::aturSorot(int i)
{
    if (_sorot == i)
        return;
    _sorot = i;
    // Every row repaints, which covers both the old and the new highlight.
    for (QWidget* w : _baris)
        w->update();
}

void MenuMunculan::geser(int arah)
{
    const int n = int(_entri.size());
    for (int langkah = 1; langkah <= n; ++langkah) {
        // Wraps around. With no highlight, down starts at the first entry and up at the last.
        // Example: n 5, _sorot 0, up: (0 - 1 + 10) % 5 = 4.
        const int i = ((_sorot < 0 ? (arah > 0 ? -1 : n) : _sorot) + arah * langkah + n * 2) % n;
        // Only entries with an action can be highlighted; after n tries with none, the highlight
        // stays as it was.
        if (_entri[i].aksi) {
            aturSorot(i);
            return;
        }
    }
}

void MenuMunculan::pilih(int i)
{
    // Also ignores Enter while nothing is highlighted (-1).
    if (i < 0 || i >= _entri.size() || !_entri[i].aksi)
        return;
    _dipilih = _entri[i].aksi;
    // Closing hides the menu, and hideEvent then runs the stored action.
    close();
}

void MenuMunculan::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Down: geser(1); break;
    case Qt::Key_Up: geser(-1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: pilih(_sorot); break;
    case Qt::Key_Escape: close(); break;
    // Other keys go to the base class and are not accepted here.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void MenuMunculan::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Run the choice once the menu is gone; the action may open a dialog.
    auto aksi = std::exchange(_dipilih, nullptr);
    if (aksi)
        QTimer::singleShot(0, aksi);
}

void MenuMunculan::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(kit::rgba(warna::garis));
    // Inset by half a pixel so the 1 px border stays inside the widget.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

#include "menu_munculan.moc"
