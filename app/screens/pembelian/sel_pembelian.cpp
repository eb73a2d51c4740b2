#include "screens/pembelian/sel_pembelian.h"

#include "widgets/bantu_panel.h"
#include "widgets/jarak_kit.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/tip_sel.h"

#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace pembelian_page {

namespace {
constexpr int jarakMeta = 4;

// The code line and the figure beside it: the code at the left, the figure
// at the right; a line too short for both gives the shorter its whole
// width when it fits in half the line, else each half.
class BarisMeta : public QWidget {
    Q_OBJECT
public:
    BarisMeta(Teks* kode, Teks* angka) : _kode(kode), _angka(angka)
    {
        kode->setParent(this);
        angka->setParent(this);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const int h = std::max(_kode->sizeHint().height(), _angka->sizeHint().height());
        return {_kode->sizeHint().width() +
                    (_angka->isVisibleTo(this) ? jarakMeta + _angka->sizeHint().width() : 0),
                h};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest) {
            _tata();
            updateGeometry();
        }
        return QWidget::event(e);
    }
    void resizeEvent(QResizeEvent*) override { _tata(); }
    void showEvent(QShowEvent*) override { _tata(); }

private:
    void _tata()
    {
        const int h = height();
        if (!_angka->isVisibleTo(this)) {
            _kode->setGeometry(0, 0, width(), h);
            return;
        }
        const int ruang = std::max(0, width() - jarakMeta);
        const int kode = _kode->sizeHint().width();
        const int angka = _angka->sizeHint().width();
        int lebarAngka = angka;
        if (kode + angka > ruang) {
            const int separuh = ruang / 2;
            lebarAngka = kode <= separuh ? ruang - kode : angka <= separuh ? angka : ruang - separuh;
        }
        _kode->setGeometry(0, 0, ruang - lebarAngka, h);
        _angka->setGeometry(width() - lebarAngka, 0, lebarAngka, h);
    }

    Teks* _kode;
    Teks* _angka;
};

} // namespace

QWidget* kepalaKecil(const std::vector<Kol>& kolom, const QStringList& judul)
{
    const kit::Gaya gaya = kit::t(9.5, 600, kit::rgba(warna::samar), 0.6);
    std::vector<QWidget*> sel;
    for (qsizetype i = 0; i < judul.size(); ++i)
        sel.push_back(ringkas::tx(judul[i], gaya, i == 0 ? Qt::AlignLeft : Qt::AlignRight));
    return new Grid(kolom, std::move(sel), kit::jarakKolomRapat);
}

QWidget* namaMeta(const QString& nama, const QString& meta, const QColor& warna)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 1);
    // Each line cut is shown whole one click away, or in its tooltip.
    Teks* atas = ringkas::txRingkasan(nama, kit::t(12, 500));
    atas->setObjectName(QStringLiteral("nama"));
    Teks* bawah = ringkas::txRingkasan(meta, kit::mono(9.5, 400, warna));
    bawah->setObjectName(QStringLiteral("meta"));
    // A figure beside the code (its stock): the two share a short line,
    // each cut with an ellipsis and whole in its tooltip, so that the code
    // keeps its share.
    Teks* angka = ringkas::txRingkasan(QString(), kit::mono(9.5, 400, warna), Qt::AlignRight);
    angka->setObjectName(QStringLiteral("metaAngka"));
    angka->hide();
    l->addWidget(atas);
    l->addWidget(new BarisMeta(bawah, angka));
    return w;
}

Teks* judulKecil(const QString& teks, Qt::Alignment rata)
{
    return ringkas::tx(teks, kit::t(9.5, 600, kit::rgba(warna::samar), 0.6), rata);
}

} // namespace pembelian_page

#include "sel_pembelian.moc"
