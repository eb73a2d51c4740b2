/*
 * Runs a date picker dialog. StatusPilihTanggal holds the range, the selected date and the shown
 * month without any widgets. IsiPilihTanggal owns one and, after each change, refreshes its
 * labels, arrows and grid through _segarkan. GridTanggal keeps no copy of the state: it reads it
 * from IsiPilihTanggal on every paint and hit test. Clicks, month arrows, keys and the "Hari ini"
 * link all change the state through IsiPilihTanggal::pilih, geserBulan or geserHalaman. OK and
 * Enter answer the dialog with the selected date, and Batal closes it without one.
 */
#include "widgets/pilih_tanggal.h"

#include "theme/warna_tetap.h"
#include "utils/jam.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/kotak_modal.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <array>

namespace {

// Monday first and indexed by QDate::dayOfWeek() - 1, so the header columns match the Monday start
// of awalGrid.
const std::array<const char*, 7> hariSingkat{"Sen", "Sel", "Rab", "Kam", "Jum", "Sab", "Min"};
// Indexed by QDate::month() - 1.
const std::array<const char*, 12> namaBulan{"Januari",   "Februari", "Maret",    "April",
                                            "Mei",       "Juni",     "Juli",     "Agustus",
                                            "September", "Oktober",  "November", "Desember"};

// Seven cells of this width make the grid 252 px wide; the weekday labels use the same width so
// they line up with the columns.
constexpr int lebarSelPilihTanggal = 36;

constexpr int tinggiSel = 30;

} // namespace

namespace pilih_tanggal {

// Converts to local time before taking the date, so a time stored in another zone lands on the
// local calendar day.
QDateTime awalHari(const QDateTime& waktu)
{
    return waktu.toLocalTime().date().startOfDay();
}

QString teksTanggal(QDate d)
{
    // Expects a valid date, since the day-of-week index comes from dayOfWeek().
    return QString::fromLatin1(hariSingkat[size_t(d.dayOfWeek() - 1)]) + QStringLiteral(", ") +
        QString::number(d.day()) + QLatin1Char(' ') + teksBulan(d);
}

QString teksBulan(QDate d)
{
    return QString::fromLatin1(namaBulan[size_t(d.month() - 1)]) + QLatin1Char(' ') +
        QString::number(d.year());
}

QCoro::Task<std::optional<QDate>> pilihTanggal(QWidget* konteks, QDate awal, QDate pertama, QDate terakhir)
{
    return dialog::buka<QDate>(konteks, new IsiPilihTanggal(awal, pertama, terakhir));
}

} // namespace pilih_tanggal

StatusPilihTanggal::StatusPilihTanggal(QDate awal, QDate pertama, QDate terakhir)
    : _pertama(pertama), _terakhir(terakhir < pertama ? pertama : terakhir)
{
    // An invalid awal falls back to pertama; either way the result is clamped, so the first
    // selection is always permitted.
    _dipilih = jepit(awal.isValid() ? awal : pertama);
    _bulan = QDate(_dipilih.year(), _dipilih.month(), 1);
}

QDate StatusPilihTanggal::jepit(QDate d) const
{
    if (d < _pertama)
        return _pertama;
    if (d > _terakhir)
        return _terakhir;
    return d;
}

bool StatusPilihTanggal::boleh(QDate d) const
{
    return d.isValid() && d >= _pertama && d <= _terakhir;
}

bool StatusPilihTanggal::pilih(QDate d)
{
    // Refuses invalid dates too, which is what a point outside the grid yields.
    if (!boleh(d))
        return false;
    _dipilih = d;
    _bulan = QDate(d.year(), d.month(), 1);
    return true;
}

bool StatusPilihTanggal::bisaMundur() const
{
    // The day before the first of the shown month is the last day of the previous month, so going
    // back is allowed when any of that month is in range. With pertama 2025-03-15 and _bulan
    // 2025-04-01, 03-31 qualifies; with _bulan 2025-03-01, 02-28 does not.
    return _bulan.addDays(-1) >= _pertama;
}
bool StatusPilihTanggal::bisaMaju() const
{
    // Going forward is allowed when the first of the next month is not after terakhir.
    return _bulan.addMonths(1) <= _terakhir;
}

void StatusPilihTanggal::geserBulan(int arah)
{
    const QDate target = _bulan.addMonths(arah);
    // Applies the same tests as bisaMundur and bisaMaju: the target month's last day must not be
    // before pertama, and its first day must not be after terakhir. The selection is left as it
    // is.
    if (target.addMonths(1).addDays(-1) < _pertama || target > _terakhir)
        return;
    _bulan = target;
}

void StatusPilihTanggal::geserHalaman(int arah)
{
    const QDate awalBulan = QDate(_dipilih.year(), _dipilih.month(), 1).addMonths(arah);
    // The day number is added as an offset, so it runs past short months. Jan 31 with +1 gives Feb
    // 1 + 30 days = Mar 3 in 2025. Because the result is clamped, pilih always accepts it and also
    // moves the shown month.
    pilih(jepit(awalBulan.addDays(_dipilih.day() - 1)));
}

QDate StatusPilihTanggal::awalGrid() const
{
    // Steps back to the Monday on or before the first of the month. 2025-03-01 is a Saturday (6),
    // so the grid starts 5 days earlier on 2025-02-24. An offset of at most 6 plus 31 days always
    // fits in 42 cells.
    return _bulan.addDays(-(_bulan.dayOfWeek() - 1));
}

// A month arrow: dark and hoverable when its direction is allowed, grey and
// inert otherwise.
class TombolPanah : public Sorot {
    Q_OBJECT
public:
    TombolPanah(bool kiri, Aksi saat) : _kiri(kiri), _saat(std::move(saat)) { setFixedSize(26, 26); }
    void aturAktif(bool aktif)
    {
        _aktif = aktif;
        // The action is kept in _saat, so reactivating the button restores it.
        aturSaatTekan(aktif ? _saat : Aksi{});
        update();
    }
    bool aktif() const { return _aktif; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (_aktif && sorot()) {
            p.setPen(Qt::NoPen);
            p.setBrush(kit::rgba(warna::isiRedup));
            p.drawRoundedRect(QRectF(rect()), 4, 4);
        }
        p.setPen(QPen(kit::rgba(_aktif ? warna::teks : warna::garis), 1.8, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        // d flips the chevron. For the left arrow the tip is at x - 2.5 and the arms at x + 2.5,
        // so it points left.
        const double x = width() / 2.0, y = height() / 2.0, d = _kiri ? 2.5 : -2.5;
        p.drawPolyline(QPolygonF({QPointF(x + d, y - 5), QPointF(x - d, y), QPointF(x + d, y + 5)}));
    }

private:
    bool _kiri;
    Aksi _saat;
    bool _aktif = true;
};

// The six weeks of the shown month, painted as one grid.
class GridTanggal : public QWidget {
    Q_OBJECT
public:
    explicit GridTanggal(IsiPilihTanggal* isi) : _isi(isi)
    {
        setObjectName(QStringLiteral("grid-tanggal"));
        setFixedSize(7 * lebarSelPilihTanggal, 6 * tinggiSel);
        setMouseTracking(true);
    }
    // The date under a point of the grid.
    QDate tanggalDi(QPoint p) const
    {
        if (!rect().contains(p))
            return {};
        // Row is y / 30 and column is x / 36. The point (80, 65) gives row 2 and column 2, which
        // is awalGrid + 16.
        return _isi->status().awalGrid().addDays((p.y() / tinggiSel) * 7 + p.x() / lebarSelPilihTanggal);
    }
    // The centre of a date's cell, or none when it is not shown.
    std::optional<QPoint> pusatSel(QDate d) const
    {
        const qint64 i = _isi->status().awalGrid().daysTo(d);
        if (i < 0 || i >= 42)
            return std::nullopt;
        // The inverse of tanggalDi: index 16 gives (2*36 + 18, 2*30 + 15) = (90, 75).
        return QPoint(int(i % 7) * lebarSelPilihTanggal + lebarSelPilihTanggal / 2, int(i / 7) * tinggiSel + tinggiSel / 2);
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QDate d = tanggalDi(e->position().toPoint());
        // Mouse tracking sends every move, so the grid repaints only when the hovered date
        // changes.
        if (d != _sorot) {
            _sorot = d;
            update();
        }
    }
    void leaveEvent(QEvent*) override
    {
        _sorot = {};
        update();
    }
    // Accepting the press makes this widget the mouse grabber, so the release that selects the
    // date arrives here and not at a parent.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QDate d = tanggalDi(e->position().toPoint());
        // A date from a neighbouring month can be chosen, and pilih then shows that month.
        if (e->button() == Qt::LeftButton && _isi->status().boleh(d))
            _isi->pilih(d);
    }
    void paintEvent(QPaintEvent*) override
    {
        const StatusPilihTanggal& s = _isi->status();
        const QDate kini = jam::hariIni();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QDate d = s.awalGrid();
        for (int i = 0; i < 42; ++i, d = d.addDays(1)) {
            // Each cell is inset 2 px on every side, leaving a 4 px gap between highlights.
            const QRectF sel(i % 7 * lebarSelPilihTanggal + 2, i / 7 * tinggiSel + 2, lebarSelPilihTanggal - 4, tinggiSel - 4);
            const bool dipilih = d == s.dipilih();
            const bool boleh = s.boleh(d);
            p.setPen(Qt::NoPen);
            if (dipilih) {
                p.setBrush(W::aksen());
                p.drawRoundedRect(sel, 4, 4);
            } else {
                // Only permitted dates take the hover highlight.
                if (boleh && d == _sorot) {
                    p.setBrush(kit::rgba(warna::latarJendela));
                    p.drawRoundedRect(sel, 4, 4);
                }
                if (d == kini) {
                    p.setBrush(Qt::NoBrush);
                    p.setPen(QPen(W::aksenBingkai(), 1));
                    // The half-pixel inset puts the 1 px outline on whole pixels.
                    p.drawRoundedRect(sel.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
                }
            }
            // Dates outside the range stay grey. Permitted dates of neighbouring months are muted,
            // and the selected date is white on the accent.
            QRgb warna = warna::garis;
            if (dipilih)
                warna = warna::putih;
            else if (boleh)
                warna = d.month() == s.bulan().month() ? warna::teks : warna::samar;
            const bool tebal = dipilih || d == kini;
            Teks::lukis(p, sel, QString::number(d.day()), kit::t(12, tebal ? 700 : 400, kit::rgba(warna)),
                        Qt::AlignHCenter, false);
        }
    }

private:
    IsiPilihTanggal* _isi;
    QDate _sorot;
};

IsiPilihTanggal::IsiPilihTanggal(QDate awal, QDate pertama, QDate terakhir, QWidget* parent)
    : QWidget(parent), _s(awal, pertama, terakhir)
{
    setObjectName(QStringLiteral("pilih-tanggal"));
    // Strong focus lets the widget receive the arrow, page and Enter keys.
    setFocusPolicy(Qt::StrongFocus);
    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 8);
    kolom->addWidget(ringkas::tx(QStringLiteral("Pilih tanggal"), kit::t(15, 700, kit::rgba(warna::judul))));
    _teksPilih = ringkas::tx(QString(), kit::t(12.5, 600, kit::rgba(warna::teks)));
    _teksPilih->setObjectName(QStringLiteral("tanggal-terpilih"));
    kolom->addWidget(_teksPilih);

    auto* barBulan = new QHBoxLayout;
    _mundur = new TombolPanah(true, [this] { geserBulan(-1); });
    _mundur->setObjectName(QStringLiteral("bulan-mundur"));
    _maju = new TombolPanah(false, [this] { geserBulan(1); });
    _maju->setObjectName(QStringLiteral("bulan-maju"));
    _teksBulan = ringkas::tx(QString(), kit::t(13, 600, kit::rgba(warna::teks)), Qt::AlignHCenter);
    _teksBulan->setObjectName(QStringLiteral("bulan-tampil"));
    barBulan->addWidget(_mundur);
    barBulan->addWidget(_teksBulan, 1);
    barBulan->addWidget(_maju);
    kolom->addLayout(barBulan);

    auto* kepala = new QHBoxLayout;
    kepala->setSpacing(0);
    for (const char* h : hariSingkat) {
        auto* t = ringkas::tx(QString::fromLatin1(h), kit::t(11, 600, kit::rgba(warna::sekunder)),
                              Qt::AlignHCenter);
        t->setFixedWidth(lebarSelPilihTanggal);
        kepala->addWidget(t);
    }
    kolom->addLayout(kepala);
    _grid = new GridTanggal(this);
    kolom->addWidget(_grid, 0, Qt::AlignHCenter);

    auto* kaki = new QHBoxLayout;
    // The shortcut appears only when today is inside the range, so choosing it never fails.
    if (const QDate kini = jam::hariIni(); _s.boleh(kini)) {
        auto* link = new TautanKecil(
            QStringLiteral("Hari ini"), [this, kini] { pilih(kini); }, 12);
        link->setObjectName(QStringLiteral("tautan-hari-ini"));
        kaki->addWidget(link);
    }
    kaki->addStretch(1);
    auto* batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); }});
    batal->setObjectName(QStringLiteral("tombol-batal"));
    auto* ok = new Tbl({.label = QStringLiteral("OK"),
                        .saatTekan = [this] { dialog::jawab(this, _s.dipilih()); },
                        .gaya = GayaTombol::merah});
    ok->setObjectName(QStringLiteral("tombol-ok"));
    kaki->addWidget(batal);
    kaki->addWidget(ok);
    kolom->addLayout(kaki);

    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    luar->addWidget(new KotakModal({.lebar = 292, .anak = isi}));
    // The labels were created empty; this first refresh fills them and sets the arrows' state.
    _segarkan();
}

void IsiPilihTanggal::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Focus is taken only on the first show, so keys work at once without taking focus back on
    // later shows.
    if (!_pernahTampil) {
        _pernahTampil = true;
        setFocus(Qt::PopupFocusReason);
    }
}

void IsiPilihTanggal::pilih(QDate d)
{
    // A date outside the range is ignored rather than clamped. Left on pertama therefore does
    // nothing.
    if (_s.pilih(d))
        _segarkan();
}

void IsiPilihTanggal::geserBulan(int arah)
{
    _s.geserBulan(arah);
    _segarkan();
}

void IsiPilihTanggal::_segarkan()
{
    _teksPilih->aturTeks(pilih_tanggal::teksTanggal(_s.dipilih()));
    _teksBulan->aturTeks(pilih_tanggal::teksBulan(_s.bulan()));
    _mundur->aturAktif(_s.bisaMundur());
    _maju->aturAktif(_s.bisaMaju());
    // The grid paints straight from the state, so a repaint is all it needs.
    _grid->update();
}

void IsiPilihTanggal::keyPressEvent(QKeyEvent* e)
{
    const QDate d = _s.dipilih();
    switch (e->key()) {
    case Qt::Key_Left:
        pilih(d.addDays(-1));
        break;
    case Qt::Key_Right:
        pilih(d.addDays(1));
        break;
    case Qt::Key_Up:
        pilih(d.addDays(-7));
        break;
    case Qt::Key_Down:
        pilih(d.addDays(7));
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Unlike the arrow keys, a page move clamps into the range, so it always lands on a
        // permitted date.
        _s.geserHalaman(e->key() == Qt::Key_PageUp ? -1 : 1);
        _segarkan();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        dialog::jawab(this, _s.dipilih());
        break;
    default:
        // Unhandled keys go to the base class unaccepted and return before the accept below.
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

#include "pilih_tanggal.moc"
