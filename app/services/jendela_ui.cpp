#include "services/jendela_ui.h"

#include "services/jendela.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace jendela {
namespace {

// When OVRA_TANDA_FRAME is set, the first paint of the window prints the
// monotonic clock in nanoseconds to stderr: the start-up benchmark reads it.
class JendelaUtama final : public QWidget {
public:
    JendelaUtama() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setAutoFillBackground(true);
        auto* tata = new QVBoxLayout(this);
        tata->setContentsMargins(0, 0, 0, 0);
        tata->setSpacing(0);
    }

    void gantiAkar(QWidget* akar)
    {
        if (_akar)
            _akar->deleteLater();
        _akar = akar;
        layout()->addWidget(akar);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        if (_tercatat)
            return;
        _tercatat = true;
        if (qEnvironmentVariableIsSet("OVRA_TANDA_FRAME")) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch()).count();
            std::fprintf(stderr, "ovra-frame-pertama %lld\n", static_cast<long long>(ns));
            std::fflush(stderr);
        }
    }

private:
    QPointer<QWidget> _akar;
    bool _tercatat = false;
};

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
    const UkuranJendela u = _ukuranAwal(infoLayar());
    w->setWindowTitle(QStringLiteral("Ovra POS"));
    w->setMinimumSize(u.minimum);
    w->resize(u.awal);
    if (const QScreen* layar = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), u.awal);
        r.moveCenter(layar->availableGeometry().center());
        w->move(r.topLeft());
    }
    if (u.maksimalkan)
        w->showMaximized();
    else
        w->show();
    w->activateWindow();
    w->setFocus(Qt::ActiveWindowFocusReason);
}

void aturAkar(QWidget* akar) { jendela()->gantiAkar(akar); }

void aturWarnaLatar(QColor warna)
{
    QPalette p = jendela()->palette();
    p.setColor(QPalette::Window, warna);
    jendela()->setPalette(p);
}

} // namespace jendela
