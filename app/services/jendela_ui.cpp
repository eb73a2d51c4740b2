/*
 * Owns the single frameless main window and a watcher that reports its first painted frame.
 * siapkanJendela sizes, places and shows the window and creates the watcher on its native window.
 * It must run before tungguFramePertama, which returns at once when there is no watcher. The root
 * view is swapped through aturAkar, and the background colour is set through the window palette.
 */
#include "services/jendela_ui.h"

#include "services/jendela.h"
#include "utils/tanda_frame.h"

#include <QCoroSignal>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace jendela {
namespace {

// Signals exactly once: when the window's first expose has been handled
// (widgets paint while handling it), or when the time limit runs out first.
// One signal only, because a second queued delivery would reach an awaiter
// that is already gone.
class PengamatFrame final : public QObject {
    Q_OBJECT
public:
    // The watcher is parented to the native window, so it is deleted with it, and it filters that
    // window's events.
    explicit PengamatFrame(QWindow* w) : QObject(w), _batas(new QTimer(this))
    {
        _batas->setSingleShot(true);
        connect(_batas, &QTimer::timeout, this, &PengamatFrame::_selesai);
        w->installEventFilter(this);
    }
    bool sudah = false;

    void mulaiBatas(std::chrono::milliseconds batas)
    {
        if (!sudah && !_batas->isActive())
            _batas->start(batas);
    }

Q_SIGNALS:
    void tampil();

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // On the first expose that leaves the window exposed, the filter removes itself and defers
        // completion through a zero-time timer, so the expose is fully handled before tampil is
        // emitted.
        if (!sudah && e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
            o->removeEventFilter(this);
            QTimer::singleShot(0, this, &PengamatFrame::_selesai);
        }
        return false;
    }

private:
    void _selesai()
    {
        // Both the time limit and the expose path end here; the flag limits tampil to a single
        // emission.
        if (sudah)
            return;
        sudah = true;
        _batas->stop();
        Q_EMIT tampil();
    }

    QTimer* _batas;
};

class JendelaUtama final : public QWidget {
    Q_OBJECT
public:
    JendelaUtama() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setAutoFillBackground(true);
        auto* tata = new QVBoxLayout(this);
        tata->setContentsMargins(0, 0, 0, 0);
        tata->setSpacing(0);
    }

    PengamatFrame* pengamat = nullptr;

    void gantiAkar(QWidget* akar)
    {
        // deleteLater lets the old root finish any event it is handling; the QPointer reads as
        // null if the old root was already destroyed elsewhere.
        if (_akar)
            _akar->deleteLater();
        _akar = akar;
        layout()->addWidget(akar);
    }

private:
    QPointer<QWidget> _akar;
};

// A function-local static pointer, filled lazily by jendela() and never deleted in this file.
JendelaUtama*& satu()
{
    static JendelaUtama* w = nullptr;
    return w;
}

JendelaUtama* jendela()
{
    if (!satu())
        satu() = new JendelaUtama;
    return satu();
}

std::optional<InfoLayar> infoLayar()
{
    const QScreen* layar = QGuiApplication::primaryScreen();
    if (!layar)
        return std::nullopt;
    return InfoLayar{layar->availableGeometry().size(), layar->geometry().size()};
}

} // namespace

QWidget* jendelaUtama() { return jendela(); }

void siapkanJendela()
{
    JendelaUtama* w = jendela();
    const UkuranJendela u = ukuranAwal(infoLayar());
    w->setWindowTitle(QStringLiteral("Ovra POS"));
    w->setMinimumSize(u.minimum);
    w->resize(u.awal);
    if (const QScreen* layar = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), u.awal);
        r.moveCenter(layar->availableGeometry().center());
        w->move(r.topLeft());
    }
    // winId forces the native window to exist, so windowHandle is not null for tanda_frame and the
    // watcher.
    w->winId();
    tanda_frame::pasang(w->windowHandle());
    if (!w->pengamat)
        w->pengamat = new PengamatFrame(w->windowHandle());
    if (u.maksimalkan)
        w->showMaximized();
    else
        w->show();
    w->activateWindow();
    w->setFocus(Qt::ActiveWindowFocusReason);
}

QCoro::Task<void> tungguFramePertama(std::chrono::milliseconds batas)
{
    QPointer<PengamatFrame> p = jendela()->pengamat;
    // Returns at once when there is no watcher yet or the first frame was already reported,
    // because tampil is never emitted again.
    if (!p || p->sudah)
        co_return;
    p->mulaiBatas(batas);
    co_await qCoro(p.data(), &PengamatFrame::tampil);
}

void aturAkar(QWidget* akar) { jendela()->gantiAkar(akar); }

void aturWarnaLatar(QColor warna)
{
    QPalette p = jendela()->palette();
    p.setColor(QPalette::Window, warna);
    jendela()->setPalette(p);
}

} // namespace jendela

#include "jendela_ui.moc"
