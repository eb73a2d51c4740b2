#include "widgets/ringkas.h"

#include "widgets/teks_potong.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>
#include <QToolTip>

#include <cmath>

Teks::Teks(QString teks, kit::Gaya gaya, Qt::Alignment rata, Mode mode, QWidget* parent)
    : QWidget(parent), _teks(std::move(teks)), _gaya(std::move(gaya)), _rata(rata), _mode(mode)
{
    // Clicks go through to what the text sits on; a summary takes the
    // tooltip event of its own (a click it ignores goes on all the same).
    setAttribute(Qt::WA_TransparentForMouseEvents, _mode != Mode::ringkasan);
    QSizePolicy sp(_mode == Mode::lepas ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
    sp.setHeightForWidth(_mode == Mode::duaBaris);
    setSizePolicy(sp);
    if (_mode == Mode::duaBaris && !_gaya.tinggi)
        _gaya.tinggi = 1.2;
}

void Teks::aturTeks(const QString& teks)
{
    if (teks == _teks)
        return;
    _teks = teks;
    _lebar = -1;
    // A new text at the same width gets no resize event: count its lines
    // now, or it keeps the height of the old text and is cut.
    if (_mode == Mode::duaBaris && width() > 0)
        _jumlahBaris = int(barisUntuk(contentsRect().width()).size());
    updateGeometry();
    update();
}

void Teks::aturGaya(const kit::Gaya& gaya)
{
    // Pages set their styles on every redraw: the same style lays out and
    // repaints nothing.
    if (gaya.font == _gaya.font && gaya.c == _gaya.c && gaya.ukuran == _gaya.ukuran
        && (gaya.tinggi == _gaya.tinggi || (_mode == Mode::duaBaris && !gaya.tinggi && _gaya.tinggi == 1.2)))
        return;
    _gaya = gaya;
    _lebar = -1;
    if (_mode == Mode::duaBaris && !_gaya.tinggi)
        _gaya.tinggi = 1.2;
    if (_mode == Mode::duaBaris && width() > 0)
        _jumlahBaris = int(barisUntuk(contentsRect().width()).size());
    updateGeometry();
    update();
}

void Teks::aturRata(Qt::Alignment rata)
{
    _rata = rata;
    update();
}

void Teks::aturBarisMaks(int n)
{
    if (n == _barisMaks)
        return;
    _barisMaks = n;
    if (_mode == Mode::duaBaris && width() > 0)
        _jumlahBaris = int(barisUntuk(contentsRect().width()).size());
    updateGeometry();
    update();
}

double Teks::tinggiBaris(const kit::Gaya& gaya)
{
    return gaya.tinggiBaris();
}

double Teks::lebarTeks(const QString& teks, const kit::Gaya& gaya)
{
    return QFontMetricsF(gaya.font).horizontalAdvance(teks);
}

namespace {

// A text as painted in one font: laid out once and kept, so that list rows
// and labels painted again (scrolling, a new selection, a reload of the same
// page) do not shape their texts anew. `lebar` is the width it was cut to,
// or -1 for the whole text.
struct KunciTeks {
    QFont font;
    QString teks;
    int lebar;
    bool operator==(const KunciTeks& lain) const
    {
        return lebar == lain.lebar && teks == lain.teks && font == lain.font;
    }
};

size_t qHash(const KunciTeks& k, size_t benih = 0)
{
    return qHashMulti(benih, k.teks, k.lebar, k.font);
}

struct TeksSiap {
    QStaticText statik;
    double lebar = 0; // the advance of the text as shown
};

// Kept for the life of the process (never torn down after the font system).
QCache<KunciTeks, TeksSiap>& tembolokTeks()
{
    static auto* t = new QCache<KunciTeks, TeksSiap>(4000);
    return *t;
}

const TeksSiap& siapkan(const QFontMetricsF& fm, const QFont& font, const QString& teks, int lebarPotong)
{
    KunciTeks kunci{font, teks, lebarPotong};
    if (const TeksSiap* ada = tembolokTeks().object(kunci))
        return *ada;
    auto* baru = new TeksSiap;
    const QString tampil = lebarPotong >= 0 ? fm.elidedText(teks, Qt::ElideRight, lebarPotong / 64.0) : teks;
    baru->lebar = fm.horizontalAdvance(tampil);
    baru->statik.setText(tampil);
    baru->statik.setTextFormat(Qt::PlainText);
    baru->statik.setPerformanceHint(QStaticText::AggressiveCaching);
    baru->statik.prepare(QTransform(), font);
    TeksSiap* hasil = baru;
    tembolokTeks().insert(std::move(kunci), baru);
    return *hasil;
}

} // namespace

namespace {

enum class Potong { tidak, lapor, ringkasan };

void lukisSatu(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata,
    Potong potong)
{
    QFontMetricsF fm(gaya.font);
    const TeksSiap* siap = &siapkan(fm, gaya.font, teks, -1);
    // Cut with an ellipsis only when the whole text does not fit.
    if (potong != Potong::tidak && siap->lebar > r.width()) {
        if (potong == Potong::lapor)
            teks_potong::lapor(p, teks, siap->lebar, r.width());
        siap = &siapkan(fm, gaya.font, teks, int(std::floor(r.width() * 64)));
    }
    const double lebar = siap->lebar;
    double x = r.left();
    if (rata & Qt::AlignRight)
        x = r.right() - lebar;
    else if (rata & Qt::AlignHCenter)
        x = r.left() + (r.width() - lebar) / 2;
    // The line box is centred in r; the glyphs are centred in the line box.
    const double y = r.top() + (r.height() - fm.height()) / 2;
    p.setFont(gaya.font);
    p.setPen(gaya.c);
    p.drawStaticText(QPointF(x, y), siap->statik);
}

} // namespace

void Teks::lukis(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya,
    Qt::Alignment rata, bool potong)
{
    lukisSatu(p, r, teks, gaya, rata, potong ? Potong::lapor : Potong::tidak);
}

void Teks::lukisRingkasan(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya,
    Qt::Alignment rata)
{
    lukisSatu(p, r, teks, gaya, rata, Potong::ringkasan);
}

void Teks::lukisBungkus(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya,
    Qt::Alignment rata)
{
    if (lebarTeks(teks, gaya) <= r.width()) {
        lukis(p, r, teks, gaya, rata);
        return;
    }
    // The first line up to the last space that fits; the rest below it.
    QTextLayout tl(teks, gaya.font);
    QTextOption opsi;
    opsi.setWrapMode(QTextOption::WordWrap);
    tl.setTextOption(opsi);
    tl.beginLayout();
    QTextLine pertama = tl.createLine();
    pertama.setLineWidth(std::max(1.0, r.width()));
    const QString atas = teks.left(pertama.textLength()).trimmed();
    const QString bawah = teks.mid(pertama.textLength()).trimmed();
    tl.endLayout();
    const double tb = QFontMetricsF(gaya.font).height();
    // Two lines taller than the room (a pixel of each line's leading
    // allowed): the row cuts one of them.
    if (2 * tb > r.height() + 2)
        teks_potong::lapor(p, teks, 2 * tb, r.height());
    const double y = r.top() + (r.height() - 2 * tb) / 2;
    lukis(p, QRectF(r.left(), y, r.width(), tb), atas, gaya, rata);
    lukis(p, QRectF(r.left(), y + tb, r.width(), tb), bawah, gaya, rata);
}

QStringList Teks::barisUntuk(double lebar, QString* sisaPotong) const
{
    if (_mode != Mode::duaBaris)
        return {_teks};
    // A line break of the text starts a new line.
    QString teks = _teks;
    teks.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout tl(teks, _gaya.font);
    QTextOption opsi;
    opsi.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    tl.setTextOption(opsi);
    QStringList hasil;
    tl.beginLayout();
    for (int i = 0; _barisMaks <= 0 || i < _barisMaks; ++i) {
        QTextLine line = tl.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1.0, lebar));
        if (i == _barisMaks - 1) {
            const QString sisa = teks.mid(line.textStart()).simplified();
            hasil << QFontMetricsF(_gaya.font).elidedText(sisa, Qt::ElideRight, lebar);
            if (sisaPotong && hasil.last() != sisa)
                *sisaPotong = sisa;
        } else {
            hasil << teks.mid(line.textStart(), line.textLength()).trimmed();
        }
    }
    tl.endLayout();
    if (hasil.isEmpty())
        hasil << QString();
    return hasil;
}

QSize Teks::sizeHint() const
{
    const QMargins m = contentsMargins();
    // A text of a fixed width is not measured for its hint.
    const bool lebarTetap = minimumWidth() == maximumWidth();
    // Layouts ask often; measuring shapes the whole text.
    if (_lebar < 0 && !lebarTetap)
        _lebar = lebarTeks(_teks, _gaya);
    const int w = lebarTetap ? maximumWidth() : int(std::ceil(_lebar)) + m.left() + m.right();
    const int h = int(std::ceil(_jumlahBaris * tinggiBaris(_gaya))) + m.top() + m.bottom();
    return {w, h};
}

QSize Teks::minimumSizeHint() const
{
    const QSize s = sizeHint();
    return _mode == Mode::lepas ? s : QSize(0, s.height());
}

int Teks::heightForWidth(int w) const
{
    const QMargins m = contentsMargins();
    const int n = int(barisUntuk(w - m.left() - m.right()).size());
    return int(std::ceil(n * tinggiBaris(_gaya))) + m.top() + m.bottom();
}

void Teks::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (_mode != Mode::duaBaris)
        return;
    // Layouts ask for the size hint, not the height for a width: keep the
    // hint at the number of lines the text needs at this width.
    const QMargins m = contentsMargins();
    const int n = int(barisUntuk(width() - m.left() - m.right()).size());
    if (n != _jumlahBaris) {
        _jumlahBaris = n;
        updateGeometry();
    }
}

bool Teks::event(QEvent* e)
{
    // A summary cut shows its whole text; otherwise its own tooltip, or
    // (ignored) that of what it sits on.
    if (e->type() == QEvent::ToolTip && _mode == Mode::ringkasan && toolTip().isEmpty()
        && lebarTeks(_teks, _gaya) > contentsRect().width()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), _teks, this);
        return true;
    }
    return QWidget::event(e);
}

void Teks::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF isi = QRectF(contentsRect());
    if (_mode == Mode::duaBaris) {
        const double tb = tinggiBaris(_gaya);
        double y = isi.top();
        QString sisaPotong;
        const QStringList baris = barisUntuk(isi.width(), &sisaPotong);
        if (!sisaPotong.isEmpty() && !_potongSengaja)
            teks_potong::lapor(p, _teks, Teks::lebarTeks(sisaPotong, _gaya), isi.width());
        for (const QString& b : baris) {
            lukisSatu(p, QRectF(isi.left(), y, isi.width(), tb), b, _gaya, _rata,
                      _potongSengaja ? Potong::ringkasan : Potong::lapor);
            y += tb;
        }
        return;
    }
    const double tb = std::min(isi.height(), tinggiBaris(_gaya));
    const QRectF baris(isi.left(), isi.top() + (isi.height() - tb) / 2, isi.width(), tb);
    if (_mode == Mode::ringkasan)
        lukisRingkasan(p, baris, _teks, _gaya, _rata);
    else
        lukis(p, baris, _teks, _gaya, _rata, _mode == Mode::satuBaris);
}

namespace ringkas {

Teks* tx(const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata)
{
    return new Teks(teks, gaya, rata, Teks::Mode::satuBaris);
}

Teks* txKanan(const QString& teks, const kit::Gaya& gaya) { return tx(teks, gaya, Qt::AlignRight); }

Teks* tx2(const QString& teks, const kit::Gaya& gaya)
{
    return new Teks(teks, gaya, Qt::AlignLeft, Teks::Mode::duaBaris);
}

Teks* tx2Ringkasan(const QString& teks, const kit::Gaya& gaya)
{
    Teks* t = tx2(teks, gaya);
    t->aturPotongSengaja(true);
    return t;
}

Teks* txLepas(const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata)
{
    return new Teks(teks, gaya, rata, Teks::Mode::lepas);
}

Teks* txRingkasan(const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata)
{
    return new Teks(teks, gaya, rata, Teks::Mode::ringkasan);
}

} // namespace ringkas

namespace dasar {

QMargins angkatTeks(const kit::Gaya& gaya)
{
    const QString f = gaya.font.family();
    const bool plex = f == QLatin1String(warna::keluargaSans);
    return plex ? QMargins(0, 0, 0, 2) : QMargins();
}

} // namespace dasar
