/*
 * Builds framed input boxes: KotakIsian wraps a QLineEdit when baris is 1 or less and a
 * QPlainTextEdit otherwise, with optional widgets before and after the text. It paints its own
 * rounded frame, whose colour animates between neutral, accent while focused, and the error
 * colour. Formatters run as the line edit's validator. In the multi-line editor they run by hand
 * on each change, and a refused change puts back the previous text. An event filter on the editor
 * tracks focus to show thousands marks only when not editing, to show the start of a cut text with
 * a "…" overlay, and to move the cursor back on keyboard focus. Isian and KolomCari only translate
 * their own Param into KotakIsian::Param.
 */
#include "widgets/isian.h"

#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/ikon.h"
#include "widgets/kbd.h"
#include "widgets/ringkas.h"
#include "widgets/seleksi_teks.h"
#include "widgets/validator_format.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVariantAnimation>

#include <cmath>
#include <utility>

namespace {

void pasangPalet(QWidget* w, const kit::Gaya& gaya)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, gaya.c);
    pal.setColor(QPalette::PlaceholderText, kit::rgba(warna::samar));
    // Transparent Base and Window let the box's own painted fill show through the editor.
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Window, Qt::transparent);
    w->setPalette(pal);
    seleksi_teks::pasang(w, gaya.c);
    w->setFont(gaya.font);
}

// The "…" over the end of a one-line box's cut text: the box's fill under
// it, the text's colour and font, on the text's baseline.
class ElipsisIsian : public QWidget {
    Q_OBJECT
public:
    // As a child of the line edit it sits over the text and moves with it.
    explicit ElipsisIsian(QLineEdit* e) : QWidget(e), _e(e)
    {
        // No name: pages and tests name a field by its first named child.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Stays hidden until _aturElipsis finds the text cut.
        hide();
    }
    void aturLatar(const QColor& latar)
    {
        _latar = latar;
        update();
    }
    // Over the right end of the text's room.
    void tempatkan()
    {
        // The content rect less the text margins is the room the text is laid out in.
        const QRect isi = _e->contentsRect() - _e->textMargins();
        // The advance of "…" rounded up plus 3 px; an advance of 9.2 gives 13.
        const int lebar = int(std::ceil(QFontMetricsF(_e->font()).horizontalAdvance(QChar(0x2026)))) + 3;
        setGeometry(isi.right() + 1 - lebar, 0, lebar, _e->height());
        // The text room is kept in the overlay's own coordinates for paintEvent.
        _isi = isi.translated(-x(), 0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // It hides the text under it: a fill that is not opaque is drawn as white.
        p.fillRect(rect(), _latar.alpha() == 255 ? _latar : QColor(Qt::white));
        p.setFont(_e->font());
        p.setPen(_e->palette().color(QPalette::Text));
        // Where the line edit puts its baseline (vertically centred).
        const QFontMetrics fm(_e->font());
        // Centres one line of text in the room; with a room 20 high and a font 15 high the text
        // starts 3 px down.
        const int atas = _isi.y() + (_isi.height() - fm.height() + 1) / 2;
        p.drawText(QRect(0, atas, width(), fm.height()), Qt::AlignRight | Qt::AlignTop,
                   QString(QChar(0x2026)));
    }

private:
    QLineEdit* _e;
    QColor _latar = Qt::white;
    QRect _isi;
};

} // namespace

KotakIsian::KotakIsian(Param p, QWidget* parent) : QWidget(parent), _p(std::move(p)), _anim(new QVariantAnimation(this))
{
    auto* l = new QHBoxLayout(this);
    l->setSpacing(0);
    // Multi-line boxes keep their side widgets at the top; one-line boxes centre them.
    const Qt::Alignment v = _p.baris > 1 ? Qt::AlignTop : Qt::AlignVCenter;
    if (_p.awalan) {
        _p.awalan->installEventFilter(this);
        l->addWidget(_p.awalan, 0, v);
        l->addSpacing(_p.jarakAwalan);
    }
    if (_p.baris > 1) {
        _banyak = new QPlainTextEdit(this);
        _banyak->setFrameShape(QFrame::NoFrame);
        _banyak->document()->setDocumentMargin(0);
        _banyak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _banyak->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The viewport is not filled, so the box's fill shows through.
        _banyak->viewport()->setAutoFillBackground(false);
        connect(_banyak, &QPlainTextEdit::textChanged, this, [this] {
            // _menulis is true while the box writes the text itself, so its own writes are not
            // formatted or reported again.
            if (!_menulis)
                ubahBanyakBaris();
        });
        _banyak->installEventFilter(this);
        l->addWidget(_banyak, 1, Qt::AlignTop);
    } else {
        _satu = new QLineEdit(this);
        _satu->setFrame(false);
        _satu->setTextMargins(0, 0, 0, 0);
        _satu->setAttribute(Qt::WA_MacShowFocusRect, false);
        // The formatters run inside the line edit (its validator); what is
        // reported is the text they leave.
        connect(_satu, &QLineEdit::textEdited, this, [this] {
            _satu->setToolTip(terpotong() ? _satu->text() : QString());
            _aturElipsis();
            if (_p.saatUbah) {
                // The callback is copied first, so it stays alive even if it replaces _p through
                // atur while it runs.
                auto aksi = _p.saatUbah;
                aksi(_satu->text());
            }
        });
        connect(_satu, &QLineEdit::returnPressed, this, [this] {
            if (_p.saatKirim) {
                auto aksi = _p.saatKirim;
                aksi(_satu->text());
            }
        });
        _satu->installEventFilter(this);
        _elipsis = new ElipsisIsian(_satu);
        l->addWidget(_satu, 1, Qt::AlignVCenter);
    }
    if (_p.akhiran) {
        _p.akhiran->installEventFilter(this);
        l->addWidget(_p.akhiran, 0, v);
    }
    // The frame colour moves to its target over 120 ms.
    _anim->setDuration(120);
    connect(_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& nilai) {
        _bingkai = nilai.value<QColor>();
        update();
    });
    pasangGaya();
    // The first colour is set directly, so nothing animates when the box first shows.
    _bingkai = bingkaiTujuan();
    seleksi_teks::ikutiTema(editor());
    // The focus frame is drawn in the accent as well.
    connect(&Tema::aktif(), &NilaiDasar::berubah, this, [this] { perbaruiBingkai(); });
}

KotakIsian::~KotakIsian()
{
    // The children outlive this part of the box while they are destroyed.
    for (QWidget* w : {editor(), _p.awalan, _p.akhiran})
        if (w)
            w->removeEventFilter(this);
}

void KotakIsian::atur(Param p)
{
    // The elements before and after the text stay those of the start; new
    // ones handed over here are not used.
    if (p.awalan != _p.awalan)
        delete p.awalan;
    if (p.akhiran != _p.akhiran)
        delete p.akhiran;
    p.awalan = _p.awalan;
    p.akhiran = _p.akhiran;
    // baris stays that of the constructor, because the kind of editor was chosen there.
    p.baris = _p.baris;
    _p = std::move(p);
    pasangGaya();
    perbaruiBingkai();
}

kit::Gaya KotakIsian::gayaUntuk(const Param& p)
{
    if (p.gaya)
        return *p.gaya;
    // Boxes 32 px high or taller default to size 13, lower ones to 12.
    return kit::t(p.tinggi >= 32 ? 13 : 12);
}

void KotakIsian::pasangGaya()
{
    const kit::Gaya g = gayaUntuk(_p);
    auto* l = static_cast<QHBoxLayout*>(layout());
    // 1 px frame around the padding.
    l->setContentsMargins(_p.pad + QMargins(1, 1, 1, 1));
    setFixedHeight(_p.tinggi);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QWidget* e = editor();
    pasangPalet(e, g);
    // An inactive box takes no focus and, below, is read-only.
    e->setFocusPolicy(_p.aktif ? Qt::StrongFocus : Qt::NoFocus);
    if (_satu) {
        _satu->setPlaceholderText(_p.petunjuk);
        // Horizontal alignment comes from rata; vertically the text is always centred.
        _satu->setAlignment(_p.rata | Qt::AlignVCenter);
        _satu->setReadOnly(!_p.aktif);
        _satu->setEchoMode(_p.sandi ? QLineEdit::Password : QLineEdit::Normal);
        // The same sheet again would polish the field anew for nothing.
        const QString lembar = QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0px; margin: 0px;"
                                              " lineedit-password-character: 8226; }");
        if (_satu->styleSheet() != lembar)
            _satu->setStyleSheet(lembar);
        // The lift that centres Plex text optically.
        _satu->setContentsMargins(dasar::angkatTeks(g));
        _satu->setFixedHeight(int(std::ceil(g.tinggiBaris())) + dasar::angkat(g) + 2);
        // The current validator is deleted, so the formatters of this call replace those of the
        // last.
        delete _satu->validator();
        QList<PemformatIsian> f(_p.formatter.begin(), _p.formatter.end());
        // Uppercasing runs after all the other formatters.
        if (_p.kapital)
            f << &HurufBesar::terapkan;
        if (!f.isEmpty())
            ValidatorFormat::pasang(_satu, f);
        static_cast<ElipsisIsian*>(_elipsis)->aturLatar(_p.warnaIsi);
        _aturElipsis();
        // An amount box is never narrower than the largest amount, a box
        // of a fixed width included.
        if (_p.uang) {
            const int w = lebarUang();
            // Both limits only grow, so a box already wider is never narrowed and a fixed-width
            // box still fits the widest amount.
            setMinimumWidth(std::max(minimumWidth(), w));
            setMaximumWidth(std::max(maximumWidth(), w));
        }
    } else {
        _banyak->setPlaceholderText(_p.petunjuk);
        _banyak->setReadOnly(!_p.aktif);
        _banyak->document()->setDefaultTextOption(QTextOption(_p.rata));
        // The editor gets the height less the vertical padding and the 2 px of frame: tinggi 60
        // with padding 5 and 5 gives 48, never below 0.
        _banyak->setFixedHeight(std::max(0, _p.tinggi - _p.pad.top() - _p.pad.bottom() - 2));
    }
}

QString KotakIsian::teks() const
{
    // A thousands box reports its digits only, without the group marks.
    if (_satu && _p.ribuan)
        return format::hanyaDigit(_satu->text());
    return _satu ? _satu->text() : _banyak->toPlainText();
}

void KotakIsian::_tampilRibuan(bool diubah)
{
    if (!_satu || !_p.ribuan)
        return;
    const QString digit = format::hanyaDigit(_satu->text());
    // Bare digits while editing, grouped otherwise; an empty text stays empty.
    const QString tampil = diubah || digit.isEmpty() ? digit : format::kelompokkan(digit);
    // An unchanged text skips setText, which would move the cursor.
    if (tampil == _satu->text())
        return;
    // The marks are shown, never typed: they pass no formatter.
    const QValidator* v = _satu->validator();
    // With the validator removed, the marks are not run through the formatters.
    _satu->setValidator(nullptr);
    _satu->setText(tampil);
    _satu->setValidator(v);
}

void KotakIsian::aturPetunjuk(const QString& petunjuk)
{
    if (petunjuk == _p.petunjuk)
        return;
    _p.petunjuk = petunjuk;
    if (_satu)
        _satu->setPlaceholderText(petunjuk);
    else
        _banyak->setPlaceholderText(petunjuk);
}

void KotakIsian::aturTeks(const QString& teks)
{
    // The comparison uses teks(), so in a thousands box "1.000" and "1000" count as the same.
    if (teks == this->teks())
        return;
    _menulis = true;
    if (_satu) {
        _satu->setText(teks);
        // Marks appear only when the box does not have focus.
        _tampilRibuan(_satu->hasFocus());
        // The cursor goes to the end first; _tampilAwal may then move it to the start when the
        // text is cut and the box unfocused.
        _satu->setCursorPosition(int(_satu->text().size()));
        _tampilAwal();
    } else {
        _banyak->setPlainText(teks);
        _banyak->moveCursor(QTextCursor::End);
        // The last good text becomes this one, so a later refusal falls back to it.
        _teksLalu = teks;
    }
    _menulis = false;
}

void KotakIsian::fokuskan()
{
    if (_p.aktif)
        editor()->setFocus(Qt::OtherFocusReason);
}

QWidget* KotakIsian::editor() const
{
    if (_satu)
        return _satu;
    return _banyak;
}

bool KotakIsian::punyaFokus() const { return _fokus; }

NilaiIsian KotakIsian::format(NilaiIsian v, const std::vector<PemformatIsian>& f, bool kapital)
{
    for (const auto& fm : f)
        if (fm && !v.ditolak)
            v = fm(v);
    if (kapital && !v.ditolak)
        v = HurufBesar::terapkan(v);
    return v;
}

void KotakIsian::ubahBanyakBaris()
{
    const QTextCursor kursor = _banyak->textCursor();
    const NilaiIsian v{_banyak->toPlainText(), kursor.position(), kursor.anchor()};
    const NilaiIsian hasil = format(v, _p.formatter, _p.kapital);
    if (hasil.ditolak) {
        // The box keeps the text it showed before the refused change.
        _menulis = true;
        // On refusal, the whole earlier text comes back with the cursor at its end.
        _banyak->setPlainText(_teksLalu);
        _banyak->moveCursor(QTextCursor::End);
        _menulis = false;
        return;
    }
    _teksLalu = hasil.teks;
    // The editor is rewritten only when the formatters changed the text or cursor.
    if (!(hasil == v)) {
        _menulis = true;
        _banyak->setPlainText(hasil.teks);
        QTextCursor c = _banyak->textCursor();
        c.setPosition(hasil.jangkar);
        // Setting the anchor first and then the position with KeepAnchor keeps the selection and
        // its direction.
        c.setPosition(hasil.kursor, QTextCursor::KeepAnchor);
        _banyak->setTextCursor(c);
        _menulis = false;
    }
    if (_p.saatUbah) {
        auto aksi = _p.saatUbah;
        aksi(hasil.teks);
    }
}

QColor KotakIsian::bingkaiTujuan() const
{
    // The error colour wins over the focus colour.
    if (_p.galat)
        return kit::rgba(warna::titikGalat);
    return _fokus ? kit::aksen() : kit::rgba(warna::garis);
}

void KotakIsian::perbaruiBingkai()
{
    const QColor tujuan = bingkaiTujuan();
    // With the colour already there and no animation running, a repaint is enough.
    if (tujuan == _bingkai && _anim->state() != QAbstractAnimation::Running) {
        update();
        return;
    }
    _anim->stop();
    // Starting from the colour now shown makes a change of target mid-animation continue without a
    // jump.
    _anim->setStartValue(_bingkai);
    _anim->setEndValue(tujuan);
    _anim->start();
}

bool KotakIsian::terpotong() const
{
    // Password and other masked echo modes never count as cut.
    if (!_satu || _satu->echoMode() != QLineEdit::Normal)
        return false;
    const QRect isi = _satu->contentsRect() - _satu->textMargins();
    // Qt keeps 2 px free at each side of the text.
    return QFontMetricsF(_satu->font()).horizontalAdvance(_satu->text()) > isi.width() - 4;
}

void KotakIsian::_tampilAwal()
{
    if (!_satu)
        return;
    const bool potong = terpotong();
    _satu->setToolTip(potong ? _satu->text() : QString());
    // Only where it is seen: keys sent to a hidden box go where it left them.
    if (potong && isVisible() && !_satu->hasFocus() && _satu->cursorPosition() != 0) {
        _satu->setCursorPosition(0);
        // Records the move, so a later keyboard focus puts the cursor back at the end.
        _diAwal = true;
    }
    _aturElipsis();
}

void KotakIsian::_aturElipsis()
{
    if (!_elipsis)
        return;
    // The "…" shows only on a cut text in a box without focus.
    const bool tampil = !_satu->hasFocus() && terpotong();
    if (tampil)
        static_cast<ElipsisIsian*>(_elipsis)->tempatkan();
    _elipsis->setVisible(tampil);
}

bool KotakIsian::elipsisTampil() const
{
    // isHidden gives the overlay's own state even while the window is not shown.
    return _elipsis && !_elipsis->isHidden();
}

int KotakIsian::lebarUntuk(const QString& teks) const
{
    const QMargins l = layout()->contentsMargins();
    int lebar = l.left() + l.right();
    if (_p.awalan)
        lebar += _p.awalan->sizeHint().width() + _p.jarakAwalan;
    if (_p.akhiran)
        lebar += _p.akhiran->sizeHint().width();
    const QWidget* e = editor();
    const QMargins m = e->contentsMargins();
    lebar += m.left() + m.right();
    if (_satu)
        lebar += _satu->textMargins().left() + _satu->textMargins().right() + 4; // Qt's 2 px at each side
    // 1 px more covers the rounding of the text width.
    return lebar + int(std::ceil(QFontMetricsF(e->font()).horizontalAdvance(teks))) + 1;
}

int KotakIsian::lebarUang() const
{
    // Measured on the largest allowed amount.
    return lebarUntuk(format::angka(BatasAngka::maksUang));
}

bool KotakIsian::eventFilter(QObject* o, QEvent* e)
{
    if (o == editor() && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        _fokus = e->type() == QEvent::FocusIn;
        // Bare digits on focus-in, grouped on focus-out.
        _tampilRibuan(_fokus);
        perbaruiBingkai();
        // The whole text is the field's while it is edited.
        if (_fokus && _elipsis)
            _elipsis->hide();
        // A text too long for the box shows its start while the box has no
        // focus (whole in its tooltip); the keyboard comes back to its end.
        const auto sebab = static_cast<QFocusEvent*>(e)->reason();
        // std::exchange clears _diAwal on each focus-in; a mouse click places the cursor itself,
        // and returning from a window or popup keeps the old position.
        if (_satu && _fokus && std::exchange(_diAwal, false) && sebab != Qt::MouseFocusReason &&
            sebab != Qt::ActiveWindowFocusReason && sebab != Qt::PopupFocusReason)
            _satu->end(false);
        else if (_satu && !_fokus && sebab != Qt::ActiveWindowFocusReason && sebab != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                this, [this] { _tampilAwal(); }, Qt::QueuedConnection);
    } else if (o == _satu && e->type() == QEvent::Resize) {
        _tampilAwal();
    } else if (o != editor() && e->type() == QEvent::MouseButtonPress) {
        fokuskan();
    }
    return QWidget::eventFilter(o, e);
}

// A press on the frame or padding focuses the editor too.
void KotakIsian::mousePressEvent(QMouseEvent*) { fokuskan(); }

void KotakIsian::keyPressEvent(QKeyEvent* e)
{
    // The line edit passes Enter on after sending; the box keeps it, so the
    // page's own Enter never runs as well (not even when what was sent took
    // the focus meanwhile, as a question does).
    if (_satu && _p.saatKirim && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void KotakIsian::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    _tampilAwal();
    // autofokus acts only on the first show.
    if (!_sudahTampil) {
        _sudahTampil = true;
        if (_p.autofokus)
            fokuskan();
    }
}

void KotakIsian::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_bingkai, 1));
    p.setBrush(_p.warnaIsi);
    // Inset by half a pixel so the 1-px frame sits on whole pixels inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _p.sudut, _p.sudut);
}

// ---------------------------------------------------------------- Isian

PemformatIsian Isian::saring(std::function<bool(QChar)> boleh)
{
    return [boleh = std::move(boleh)](const NilaiIsian& v) { return format_isian::saring(v, boleh); };
}

std::vector<PemformatIsian> Isian::pemformatAngka(qint64 maks)
{
    // Amounts allow digits and '.', while pemformatJumlah allows digits only; both then cap the
    // value at maks.
    return {saring([](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }), BatasAngka::sampai(maks)};
}

std::vector<PemformatIsian> Isian::pemformatJumlah(qint64 maks)
{
    return {saring([](QChar c) { return c >= u'0' && c <= u'9'; }), BatasAngka::sampai(maks)};
}

KotakIsian::Param Isian::keKotak(const Param& p)
{
    KotakIsian::Param k;
    k.petunjuk = p.petunjuk;
    k.galat = p.galat;
    k.tinggi = p.tinggi;
    // With no style given, size 12 is used whatever the height.
    k.gaya = p.gaya ? *p.gaya : kit::t(12);
    k.rata = p.rata;
    k.awalan = p.awalan;
    // Multi-line boxes get 5 px of vertical padding, one-line boxes none.
    k.pad = p.baris > 1 ? QMargins(p.padH, 5, p.padH, 5) : QMargins(p.padH, 0, p.padH, 0);
    // A formatter list given by the caller wins over jumlah, and jumlah wins over angka.
    if (p.formatter)
        k.formatter = *p.formatter;
    else if (p.jumlah)
        k.formatter = pemformatJumlah(p.maks.value_or(BatasAngka::maksJumlah));
    else if (p.angka)
        k.formatter = pemformatAngka(p.maks.value_or(BatasAngka::maksUang));
    k.ribuan = p.jumlah;
    k.saatUbah = p.saatUbah;
    k.saatKirim = p.saatKirim;
    k.autofokus = p.autofokus;
    k.sudut = p.sudut;
    k.warnaIsi = p.warnaIsi;
    k.kapital = p.kapital;
    k.baris = p.baris;
    k.aktif = p.aktif;
    k.jarakAwalan = 8;
    k.uang = p.uang;
    return k;
}

Isian::Param Isian::paramRupiah(QWidget* awalan)
{
    return {.tinggi = 34,
            .petunjuk = QStringLiteral("0"),
            .gaya = kit::mono(16, 700),
            .rata = Qt::AlignRight,
            .angka = true,
            .uang = true,
            .awalan = awalan};
}

Isian* Isian::jumlahRupiah()
{
    return new Isian(paramRupiah(ringkas::txLepas(QStringLiteral("Rp"), kit::t(13, 600, kit::rgba(warna::sekunder)))));
}

void Isian::aturJumlahRupiah(qint64 jumlah, AksiTeks saatUbah, bool galat)
{
    // The current prefix is passed back, so atur keeps it and deletes nothing.
    Param p = paramRupiah(awalan());
    // An amount of 0 or less leaves the box empty, showing the "0" hint.
    p.teks = jumlah > 0 ? format::angka(jumlah) : QString();
    p.saatUbah = std::move(saatUbah);
    p.galat = galat;
    atur(std::move(p));
}

Isian::Isian(Param p, QWidget* parent) : KotakIsian(keKotak(p), parent)
{
    aturTeks(p.teks);
}

void Isian::atur(Param p)
{
    KotakIsian::atur(keKotak(p));
    aturTeks(p.teks);
}

// ---------------------------------------------------------------- KolomCari

KotakIsian::Param KolomCari::keKotak(const Param& p)
{
    KotakIsian::Param k;
    k.petunjuk = p.petunjuk;
    k.tinggi = 26;
    k.gaya = kit::t(12);
    k.awalan = new Ikon(JenisIkon::cari, 15, kit::rgba(warna::teksRedup));
    k.jarakAwalan = 6;
    // An info text wins over a shortcut key.
    if (p.info) {
        auto* info = ringkas::txLepas(*p.info, kit::mono(10, 400, kit::rgba(warna::sekunder)));
        info->setContentsMargins(8, 0, 0, 0);
        k.akhiran = info;
    } else if (!p.pintasan.isEmpty()) {
        k.akhiran = new KbdAbu(p.pintasan, 10);
    }
    k.pad = QMargins(8, 0, 8, 0);
    k.saatUbah = p.saatUbah;
    k.saatKirim = p.saatKirim;
    k.sudut = 3;
    k.warnaIsi = p.warnaIsi;
    return k;
}

KolomCari::KolomCari(Param p, QWidget* parent) : KotakIsian(keKotak(p), parent)
{
    // A lebar of 0 or less leaves the width to the layout.
    if (p.lebar > 0)
        setFixedWidth(p.lebar);
}

#include "isian.moc"
