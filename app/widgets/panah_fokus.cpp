/*
 * Decides, for each key that reaches the wrapped search box, whether the result highlight in
 * PanahHasil handles it. The row count is read fresh from _jumlah on every key, because the
 * results may change between presses.
 */
#include "widgets/panah_fokus.h"

#include "widgets/panah_hasil.h"

#include <QKeyEvent>

PanahFokus::PanahFokus(PanahHasil* hasil, std::function<int()> jumlah, std::function<void()> saatEnter,
                       QWidget* anak, QWidget* parent)
    : PembungkusTombol(anak, parent), _hasil(hasil), _jumlah(std::move(jumlah)), _saatEnter(std::move(saatEnter))
{
}

bool PanahFokus::tangani(QKeyEvent* e, bool uji)
{
    const int kini = _jumlah ? _jumlah() : 0;
    switch (e->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (!uji) {
            // Syncing first means a list that shrank since the last key cannot leave the highlight
            // past its end.
            _hasil->sinkron(kini);
            e->key() == Qt::Key_Down ? _hasil->turun() : _hasil->naik();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A held Enter does not take a second row; the box gets it.
        const int i = _hasil->indeks();
        // Enter is claimed only when the highlighted row lies within both the highlight's own
        // count and the current count; otherwise the box handles Enter.
        if (e->isAutoRepeat() || i < 0 || i >= _hasil->jumlah() || i >= kini)
            return false;
        if (!uji && _saatEnter)
            _saatEnter();
        return true;
    }
    case Qt::Key_Space:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // These editing keys drop the highlight but still go on to the box.
        if (!uji)
            _hasil->reset();
        return false;
    default: {
        const QString t = e->text();
        if (!uji && !t.trimmed().isEmpty() && t.at(0).isPrint())
            _hasil->reset();
        return false;
    }
    }
}
