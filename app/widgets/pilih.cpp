#include "widgets/pilih.h"

#include "theme/warna_tetap.h"
#include "widgets/ikon.h"
#include "widgets/ringkas.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The popup list of a Pilih. Arrows move, Enter or a click chooses, Esc or
// a click outside closes without a choice.
class MenuPilih : public QFrame {
    Q_OBJECT
public:
    MenuPilih(const QStringList& label, int terpilih, std::function<void(int)> saatTutup, QWidget* parent)
        : QFrame(parent, Qt::Popup), _saatTutup(std::move(saatTutup)), _daftar(new QListWidget(this))
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("menuPilih"));
        setStyleSheet(
            QStringLiteral(
                "#menuPilih { background: white; border: 1px solid %1; border-radius: 2px; }"
                "QListWidget { border: none; background: white; outline: 0; }"
                "QListWidget::item { padding-left: 8px; padding-right: 8px; color: %2; border: none; }"
                "QListWidget::item:selected, QListWidget::item:hover { background: %3; color: %2; }")
                .arg(warna::css(warna::garis), warna::css(warna::teks), warna::css(warna::hover)));
        // The 1 px frame comes from the style sheet's border.
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(_daftar);
        // A row too long for the menu keeps its start and its end (an
        // account's balance), the ellipsis between; whole in its tooltip.
        _daftar->setTextElideMode(Qt::ElideMiddle);
        _daftar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _daftar->setUniformItemSizes(false);
        for (int i = 0; i < label.size(); ++i) {
            auto* it = new QListWidgetItem(label[i], _daftar);
            it->setFont(kit::t(12, i == terpilih ? 700 : 400).font);
            it->setSizeHint(QSize(0, 24));
        }
        _daftar->setCurrentRow(terpilih >= 0 ? terpilih : 0);
        connect(_daftar, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { pilih(_daftar->row(it)); });
        connect(_daftar, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) { pilih(_daftar->row(it)); });
        _daftar->installEventFilter(this);
    }

    int lebarAlami() const
    {
        int w = 0;
        for (int i = 0; i < _daftar->count(); ++i)
            w = std::max(w, int(std::ceil(Teks::lebarTeks(_daftar->item(i)->text(), kit::t(12, 700)))));
        // Room for the scroll bar only when the list will scroll.
        const bool gulir = _daftar->count() * 24 + 2 > 360;
        return w + 16 + 2 + (gulir ? _daftar->verticalScrollBar()->sizeHint().width() : 0);
    }

    // The rows too long for the menu `lebar` wide show their whole text as
    // their tooltip.
    void aturTip(int lebar)
    {
        const int ruang = lebar - 16 - 2;
        for (int i = 0; i < _daftar->count(); ++i) {
            QListWidgetItem* it = _daftar->item(i);
            const bool potong = Teks::lebarTeks(it->text(), kit::t(12, 700)) > ruang;
            it->setToolTip(potong ? it->text() : QString());
        }
    }

    void tampilkan()
    {
        show();
        _daftar->setFocus();
        _daftar->scrollToItem(_daftar->currentItem());
    }

protected:
    // Enter chooses in the list: a dialog's Enter beneath does not take it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == _daftar && e->type() == QEvent::ShortcutOverride) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                e->accept();
                return true;
            }
        }
        return QFrame::eventFilter(o, e);
    }

    void hideEvent(QHideEvent* e) override
    {
        QFrame::hideEvent(e);
        if (auto saat = std::exchange(_saatTutup, {}))
            saat(_hasil);
    }

private:
    void pilih(int i)
    {
        _hasil = i;
        close();
    }

    std::function<void(int)> _saatTutup;
    QListWidget* _daftar;
    int _hasil = -1;
};

} // namespace

PilihDasar::PilihDasar(QWidget* parent) : Sorot(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

std::pair<int, int> PilihDasar::batasLebarMenu(int lebarField, int lebarMenu)
{
    const int w = lebarMenu > lebarField ? lebarMenu : lebarField;
    return {w, w >= 260 ? w : 360};
}

void PilihDasar::aturDasar(QStringList label, int terpilih, std::function<void(int)> saatIndeks, Tampilan t)
{
    _label = std::move(label);
    _terpilih = terpilih;
    _saatIndeks = std::move(saatIndeks);
    _t = std::move(t);
    setFixedHeight(_t.tinggi);
    setToolTip(_terpilih >= 0 ? _label[_terpilih] : QString());
    aturSaatTekan([this] { buka(); });
    update();
}

QWidget* PilihDasar::menu() const { return _menu; }

QString PilihDasar::teksTampil() const { return _terpilih >= 0 ? _label[_terpilih] : _t.petunjuk; }

QSize PilihDasar::sizeHint() const { return {160, _t.tinggi}; }

void PilihDasar::buka()
{
    if (_menu)
        return;
    QPointer<PilihDasar> diri(this);
    auto* m = new MenuPilih(_label, _terpilih,
        [diri, saat = _saatIndeks](int i) {
            if (diri)
                diri->_menu = nullptr;
            if (i >= 0 && saat)
                saat(i);
        },
        this);
    _menu = m;
    const auto [paling, palingLebar] = batasLebarMenu(width(), _t.lebarMenu);
    // Long labels may take the window's width, less a margin at each side.
    const int lebarJendela = window()->width() - 2 * 8;
    const int lebar = std::clamp(m->lebarAlami(), paling, std::max(palingLebar, lebarJendela));
    m->aturTip(lebar);
    const int tinggi = std::min(360, int(_label.size()) * 24 + 2);
    QPoint pos = mapToGlobal(QPoint(0, height() + 1));
    // Keep it inside the window where it can.
    const QRect jendela(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    if (pos.y() + tinggi > jendela.bottom() && jendela.height() > tinggi)
        pos.setY(std::max(jendela.top(), jendela.bottom() - tinggi));
    if (pos.x() + lebar > jendela.right() && jendela.width() > lebar)
        pos.setX(std::max(jendela.left(), jendela.right() - lebar));
    m->setFixedSize(lebar, tinggi);
    // Places the menu itself, not a window frame around it.
    m->setGeometry(QRect(pos, QSize(lebar, tinggi)));
    m->tampilkan();
}

void PilihDasar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bingkai = _t.warnaBingkai.value_or(kit::rgba(sorot() ? warna::samar : warna::garis));
    p.setPen(QPen(bingkai, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const kit::Gaya g = _t.gaya.value_or(kit::t(12));
    // Padding 6 left and 4 right, the arrow 14 px at the right.
    const QRectF teks(6, 0, width() - 6 - 4 - 14, height() - dasar::angkat(g));
    const QString tampil = teksTampil();
    if (_terpilih >= 0 && Teks::lebarTeks(tampil, g) > teks.width()) {
        // A chosen value too long for the field keeps its start and its end
        // (an account's balance), the ellipsis between; whole in the tooltip.
        const QString pendek = QFontMetricsF(g.font).elidedText(tampil, Qt::ElideMiddle, teks.width());
        Teks::lukis(p, teks, pendek, g, Qt::AlignLeft, false);
    } else {
        Teks::lukis(p, teks, tampil, g, Qt::AlignLeft);
    }
    Ikon::lukis(p, QRectF(width() - 4 - 14, (height() - 14) / 2.0, 14, 14), JenisIkon::bukaBawah, kit::rgba(warna::teksRedup));
}

#include "pilih.moc"
