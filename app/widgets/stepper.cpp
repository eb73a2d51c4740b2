#include "widgets/stepper.h"

#include "theme/warna_tetap.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/ikon.h"
#include "widgets/ringkas.h"
#include "widgets/seleksi_teks.h"
#include "widgets/validator_format.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// Minus or plus: 20 wide, accent-light fill and dark icon while hovered.
class TombolStepper : public Sorot {
    Q_OBJECT
public:
    TombolStepper(JenisIkon jenis, QWidget* parent) : Sorot(parent), _jenis(jenis) { setFixedWidth(20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (sorot())
            p.fillRect(rect(), kit::aksenMuda());
        const QRectF kotak(QPointF((width() - 13) / 2.0, (height() - 13) / 2.0), QSizeF(13, 13));
        Ikon::lukis(p, kotak, _jenis, kit::rgba(sorot() ? warna::judul : warna::teksRedup));
    }

private:
    JenisIkon _jenis;
};

} // namespace

KotakStepper::KotakStepper(QWidget* tengah, Aksi saatKurang, Aksi saatTambah, int tinggi, QWidget* parent)
    : QWidget(parent), _tengah(tengah), _kurang(new TombolStepper(JenisIkon::kurang, this)),
      _tambah(new TombolStepper(JenisIkon::tambah, this))
{
    auto* l = tataKotak<QHBoxLayout>(this, {1, 1, 1, 1}, 0);
    l->addWidget(_kurang);
    // The middle cell's 1 px lines are painted by the frame.
    l->addSpacing(1);
    l->addWidget(tengah, 1);
    l->addSpacing(1);
    l->addWidget(_tambah);
    setFixedHeight(tinggi);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    aturAksi(std::move(saatKurang), std::move(saatTambah));
}

void KotakStepper::aturAksi(Aksi saatKurang, Aksi saatTambah)
{
    _kurang->aturSaatTekan(std::move(saatKurang));
    _tambah->aturSaatTekan(std::move(saatTambah));
}

void KotakStepper::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(_kurang->geometry().right() + 1, 1, 1, height() - 2), kit::rgba(warna::garis));
    p.fillRect(QRect(_tambah->geometry().left() - 1, 1, 1, height() - 2), kit::rgba(warna::garis));
    p.setRenderHint(QPainter::Antialiasing);
    // The kit's focus frame while the number is being typed.
    p.setPen(QPen(_tengah->hasFocus() ? kit::aksen() : kit::rgba(warna::garis), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

StepperQty::StepperQty(int nilai, Aksi saatKurang, Aksi saatTambah, QWidget* parent)
    : KotakStepper(ringkas::tx(QString::number(nilai), kit::mono(11, 700), Qt::AlignHCenter),
          std::move(saatKurang), std::move(saatTambah), 20, parent),
      _angka(static_cast<Teks*>(tengah()))
{
}

void StepperQty::atur(int nilai, Aksi saatKurang, Aksi saatTambah)
{
    _angka->aturTeks(QString::number(nilai));
    aturAksi(std::move(saatKurang), std::move(saatTambah));
}

StepperQtyKetik::StepperQtyKetik(Param p, QWidget* parent)
    : KotakStepper(new QLineEdit, p.saatKurang, p.saatTambah, p.tinggi, parent), _p(std::move(p)),
      _isi(static_cast<QLineEdit*>(tengah()))
{
    const kit::Gaya g = kit::mono(11, 700);
    _isi->setFrame(false);
    _isi->setAlignment(Qt::AlignCenter);
    _isi->setFont(g.font);
    // Transparent through its palette, not a style sheet: a style sheet
    // of its own makes each input a style of its own, dear to polish in a
    // list of many rows.
    QPalette pal = _isi->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    _isi->setPalette(pal);
    _isi->setTextMargins(0, 0, 0, 0);
    seleksi_teks::pasang(_isi, g.c);
    seleksi_teks::ikutiTema(_isi);
    _isi->setText(_p.teks);
    ValidatorFormat::pasang(_isi, {[this](const NilaiIsian& baru) { return _batasi(baru); }});
    _isi->installEventFilter(this);
    connect(_isi, &QLineEdit::textEdited, this, [this](const QString& baru) {
        // Only digits, and "." and "," when decimals are allowed.
        QString bersih;
        int kursor = _isi->cursorPosition();
        for (int i = 0; i < baru.size(); ++i) {
            const QChar c = baru[i];
            if ((c >= u'0' && c <= u'9') || (_p.desimal && (c == u'.' || c == u',')))
                bersih += c;
            else if (i < _isi->cursorPosition())
                --kursor;
        }
        if (bersih != baru) {
            _isi->setText(bersih);
            _isi->setCursorPosition(kursor);
        }
    });
    connect(_isi, &QLineEdit::returnPressed, _isi, [this] { _isi->clearFocus(); });
}

NilaiIsian StepperQtyKetik::_batasi(const NilaiIsian& baru) const
{
    if (!_p.maks)
        return baru;
    // Without decimals every digit counts, a mark typed in passing too.
    const bool lewat = _p.desimal ? BatasAngka::lewatDesimal(baru.teks, *_p.maks)
                                  : BatasAngka::lewat(baru.teks, qint64(*_p.maks));
    if (!lewat)
        return baru;
    const QString terbesar = frt::qtyTeks(*_p.maks);
    const int akhir = int(terbesar.size());
    return NilaiIsian{terbesar, akhir, akhir};
}

StepperQtyKetik::~StepperQtyKetik()
{
    // The input loses the focus while it is destroyed: that is no entry.
    _isi->removeEventFilter(this);
}

void StepperQtyKetik::atur(Param p)
{
    _p = std::move(p);
    aturAksi(_p.saatKurang, _p.saatTambah);
    if (!_isi->hasFocus() && _isi->text() != _p.teks)
        _isi->setText(_p.teks);
}

bool StepperQtyKetik::eventFilter(QObject* o, QEvent* e)
{
    // Another window becoming active leaves the entry as it is.
    if (o == _isi && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        update();
    if (o == _isi && e->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason)
        terapkan();
    return KotakStepper::eventFilter(o, e);
}

void StepperQtyKetik::terapkan()
{
    QPointer<StepperQtyKetik> diri(this);
    if (_isi->text() != _p.teks && _p.saatUbah) {
        auto aksi = _p.saatUbah;
        aksi(_isi->text());
    }
    // After the owner has redrawn: show its value unless the input is being
    // edited again.
    QTimer::singleShot(0, this, [diri] {
        if (diri && diri->isVisible() && !diri->_isi->hasFocus())
            diri->_isi->setText(diri->_p.teks);
    });
}

#include "stepper.moc"
