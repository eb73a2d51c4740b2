/*
 * Builds the modal colour-theme dialog. It holds one BarisTema row per choice from
 * pilihan_tema::semua, and pressing a row applies that choice through Tema::pilih. A note is shown
 * only while the automatic choice is selected, and a button closes the dialog. Rows read the
 * current choice at paint time, so any change to the chosen or active theme repaints every child
 * widget and the window instead of updating row state.
 */
#include "screens/tema/dialog_tema.h"

#include "theme/pilihan_tema.h"
#include "theme/tema.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/kotak_modal.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace dialog_tema {

namespace {

// One choice: its colour sample, label and, when current, a check mark.
class BarisTema : public Sorot {
    Q_OBJECT
public:
    explicit BarisTema(PilihanTema p, QWidget* parent = nullptr) : Sorot(parent), _p(p)
    {
        // The name comes from the choice, so each row gets its own object name.
        setObjectName(QStringLiteral("tema-") + pilihan_tema::nama(p));
        setFixedHeight(40);
        aturSaatTekan([p] { Tema::pilih(p); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Read at every paint, so a row keeps no state beyond its own choice.
        const bool kini = Tema::pilihan().nilai() == _p;
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        // Inset by 0.75, half of the widest 1.5 px border, so the stroke is not cut at the
        // widget's edge.
        const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        g.setBrush(kini ? W::aksenPucat() : (sorot() ? kit::rgba(warna::hover) : QColor(Qt::white)));
        g.setPen(QPen(kini ? W::aksen() : kit::rgba(warna::garis), kini ? 1.5 : 1));
        g.drawRoundedRect(r, 4, 4);

        // A 20 px sample, 12 px from the left and centred vertically; at the fixed 40 px height it
        // spans y 10 to 30.
        const QRectF contoh(12, (height() - 20) / 2.0, 20, 20);
        g.setPen(Qt::NoPen);
        if (_p == PilihanTema::otomatis) {
            QPainterPath lingkar;
            lingkar.addEllipse(contoh);
            // Clipping to the circle turns the two triangles that split the square along its
            // diagonal into two halves of a circle.
            g.setClipPath(lingkar);
            // A hard edge across the circle: green to the upper left, red to the lower right.
            g.setBrush(kit::rgba(warna::contohHijau));
            g.drawPolygon(QPolygonF({contoh.topLeft(), contoh.topRight(), contoh.bottomLeft()}));
            g.setBrush(kit::rgba(warna::titikGalat));
            g.drawPolygon(QPolygonF({contoh.topRight(), contoh.bottomRight(), contoh.bottomLeft()}));
            g.setClipping(false);
        } else {
            g.setBrush(pilihan_tema::aksen(_p));
            g.drawEllipse(contoh);
        }
        // The label starts right of the sample at x 44 and stops 36 px short of the right edge,
        // which leaves room for the check mark.
        Teks::lukis(g, QRectF(44, 0, width() - 80, height()), pilihan_tema::label(_p),
            kit::t(13, kini ? 700 : 500), Qt::AlignLeft);
        if (kini) {
            g.setPen(QPen(W::aksenTua(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const double x = width() - 28, y = height() / 2.0;
            // The check starts 28 px from the right edge and ends 16 px from it.
            g.drawPolyline(QPolygonF({QPointF(x, y), QPointF(x + 4, y + 4), QPointF(x + 12, y - 5)}));
        }
    }

private:
    PilihanTema _p;
};

QWidget* isiDialog()
{
    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 8);
    kolom->addWidget(new Teks(QStringLiteral("Tema warna"), kit::t(16, 700, kit::rgba(warna::judul))));
    kolom->addWidget(new Teks(QStringLiteral("Berlaku untuk komputer ini saja, bagi semua pengguna."),
        kit::t(11.5, 400, kit::rgba(warna::sekunder))));
    for (PilihanTema p : pilihan_tema::semua())
        kolom->addWidget(new BarisTema(p));
    auto* catatan = new Teks(
        QStringLiteral("Hijau saat toko untung hari ini, merah saat rugi (dicek tiap menit setelah ada yang masuk)."),
        kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft, Teks::Mode::lepas);
    catatan->setObjectName(QStringLiteral("catatan-otomatis"));
    kolom->addWidget(catatan);
    auto* kaki = new QHBoxLayout;
    kaki->addStretch(1);
    kaki->addWidget(new Tbl({.label = QStringLiteral("Tutup"), .saatTekan = [isi] { dialog::tutup(isi); }}));
    kolom->addLayout(kaki);

    // Repaints everything because rows and the window take their colours from the current theme
    // and choice.
    auto segarkan = [isi, catatan] {
        catatan->setVisible(Tema::pilihan().nilai() == PilihanTema::otomatis);
        for (QWidget* w : isi->findChildren<QWidget*>())
            w->update();
        isi->window()->update();
    };
    QObject::connect(&Tema::pilihan(), &NilaiDasar::berubah, isi, segarkan);
    QObject::connect(&Tema::aktif(), &NilaiDasar::berubah, isi, segarkan);
    // Set directly once, since the connections above only fire on later changes.
    catatan->setVisible(Tema::pilihan().nilai() == PilihanTema::otomatis);
    return new TutupDenganEsc(new KotakModal({.lebar = 420, .anak = isi}));
}

} // namespace

QCoro::Task<void> tampilkanDialogTema(QWidget* konteks)
{
    // The dialog's result is not used; the await only waits for it to close.
    co_await dialog::buka<bool>(konteks, isiDialog());
}

} // namespace dialog_tema

#include "dialog_tema.moc"
