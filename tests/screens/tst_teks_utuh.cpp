// No cut text anywhere: every page and dialog of daftar_layar.h opened with
// the sample data at 1280 × 720 and 1366 × 768, every text shown whole and
// every control within reach, once with the sample as it is and once with
// its long values (long codes, names, amounts, branch and account names);
// and the check itself, on small windows that cut a text or hide a control
// in each way it looks for. The long pass leaves a picture of every checked
// step in tangkapan/ beside the program for review.
#include "widgets/isian.h"
#include "widgets/label.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"
#include "widgets/tombol.h"

#include "daftar_layar.h"
#include "panggung.h"
#include "teks_utuh.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>

namespace {

// A small window and the number of findings the check must make in it.
struct Contoh {
    const char* nama;
    std::function<QWidget*()> buat;
    int temuan;
};

QWidget* dalam(QWidget* anak, int lebar)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(anak);
    l->addStretch(1);
    w->setFixedSize(lebar, 200);
    return w;
}

const QString panjang = QStringLiteral("Diskon (Voucher HEMAT10) untuk semua jasa");
const QString kodePanjang = QStringLiteral("KMP-INV-DP-ORIGINAL-XX-0");

// List rows of one height: a code on one line (whole in the cell's
// tooltip) or a name wrapped over two lines, in a cell of that width.
class DelegasiContoh : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegasiContoh(int lebar, bool bungkus, int tinggi) : _lebar(lebar), _bungkus(bungkus), _tinggi(tinggi) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {200, _tinggi}; }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QRect sel(o.rect.left() + 10, o.rect.top(), _lebar, o.rect.height());
        const QString t = i.data().toString();
        if (_bungkus)
            Teks::lukisBungkus(*p, sel, t, kit::t(11.5), Qt::AlignLeft);
        else
            tip_sel::lukis(*p, sel, t, kit::mono(10.5), Qt::AlignLeft);
    }

private:
    int _lebar;
    bool _bungkus;
    int _tinggi;
};

QWidget* daftarContoh(const QString& teks, int lebar, bool bungkus, int tinggi)
{
    auto* model = new QStringListModel({teks});
    auto* v =
        new TampilanDaftar(QStringLiteral("daftarContoh"), model, new DelegasiContoh(lebar, bungkus, tinggi));
    model->setParent(v);
    v->itemDelegate()->setParent(v);
    v->setFixedSize(300, 120);
    return v;
}

// A widget that paints a code cut in a cell of 78 px from x = 10.
class KodeDilukis : public QWidget {
    Q_OBJECT
public:
    KodeDilukis()
    {
        setFixedSize(300, 26);
        tip_sel::pasang(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        tip_sel::lukis(p, QRect(10, 0, 78, 26), kodePanjang, kit::mono(10.5), Qt::AlignLeft);
    }
};

// A row with a code cut in a text of 78 px from x = 10 and a short text
// that fits after it; a press on the row runs saatTekan.
QWidget* barisTeksTip(Aksi saatTekan = {})
{
    auto* w = new Sorot;
    w->aturSaatTekan(std::move(saatTekan));
    w->setFixedSize(300, 26);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(10, 0, 10, 0);
    l->setSpacing(8);
    Teks* kode = ringkas::txRingkasan(kodePanjang, kit::mono(10.5));
    kode->setFixedWidth(78);
    l->addWidget(kode);
    l->addWidget(ringkas::txRingkasan(QStringLiteral("Diskon"), kit::t(11.5)), 1);
    return w;
}

const QList<Contoh>& contoh()
{
    static const QList<Contoh> c{
        {"text that fits", [] { return dalam(ringkas::tx(QStringLiteral("Diskon"), kit::t(12)), 300); }, 0},
        {"one line cut", [] { return dalam(ringkas::tx(panjang, kit::t(12)), 120); }, 1},
        {"two lines cut",
         [] { return dalam(ringkas::tx2(panjang + QLatin1Char(' ') + panjang, kit::t(12)), 120); }, 1},
        {"two lines that fit", [] { return dalam(ringkas::tx2(panjang, kit::t(12)), 200); }, 0},
        // A painted label: only its painting knows it cut the text.
        {"painted label cut", [] { return dalam(new LabelIsian(panjang, true), 90); }, 1},
        {"QLabel cut", [] { return dalam(new QLabel(panjang), 90); }, 1},
        {"QLabel wrapped",
         [] {
             auto* l = new QLabel(panjang);
             l->setWordWrap(true);
             return dalam(l, 90);
         },
         0},
        // A field shows the start of a text too long for it, "…" at its
        // end and the whole in its tooltip (while it has no focus: these
        // take none, so that the shown window gives them none).
        {"field cut with its \"…\" and tooltip",
         [] {
             return dalam(
                 new Isian({.teks = QStringLiteral("999.999.999.999"), .rata = Qt::AlignRight, .aktif = false}), 70);
         },
         0},
        {"field cut without its \"…\"",
         [] {
             auto* e = new QLineEdit(QStringLiteral("999.999.999.999"));
             e->setCursorPosition(0);
             e->setToolTip(e->text());
             e->setFocusPolicy(Qt::NoFocus);
             return dalam(e, 70);
         },
         1},
        {"code cut, whole in its tooltip", [] { return daftarContoh(kodePanjang, 78, false, 26); }, 0},
        {"code cut in a text widget, whole in its tooltip", [] { return barisTeksTip(); }, 0},
        {"name over two lines of a row", [] { return daftarContoh(panjang, 200, true, 32); }, 0},
        {"name over two lines of a short row", [] { return daftarContoh(panjang, 200, true, 26); }, 1},
        {"button out of reach",
         [] {
             auto* w = new QWidget;
             w->setFixedSize(200, 40);
             auto* b = new Tbl({.label = QStringLiteral("Simpan"), .saatTekan = [] {}}, w);
             b->setGeometry(150, 5, 80, 30);
             return w;
         },
         1},
        {"button below a scroll",
         [] {
             auto* isi = new QWidget;
             isi->setFixedSize(180, 600);
             auto* b = new Tbl({.label = QStringLiteral("Simpan"), .saatTekan = [] {}}, isi);
             b->setGeometry(10, 500, 80, 30);
             auto* gulir = new QScrollArea;
             gulir->setWidget(isi);
             gulir->setFixedSize(200, 150);
             return gulir;
         },
         0},
    };
    return c;
}

// Rows that still cut a long code, name or amount in the long pass (at
// both sizes, or at the one given): each leaves the list with its mend,
// and a listed row that passes fails as unexpected, so the list stays
// exact.
const QStringList belumUtuhPanjang{};

} // namespace

class TstTeksUtuh : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }

    void pemeriksa_data()
    {
        QTest::addColumn<int>("indeks");
        for (int i = 0; i < contoh().size(); ++i)
            QTest::newRow(contoh()[i].nama) << i;
    }

    void pemeriksa()
    {
        QFETCH(int, indeks);
        const Contoh& c = contoh()[indeks];
        std::unique_ptr<QWidget> w(c.buat());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList temuan = uji::periksaTeksUtuh(w.get());
        QVERIFY2(temuan.size() == c.temuan, qPrintable(temuan.join(QLatin1Char('\n'))));
    }

    // The tooltip over a cut code is the whole code; over the rest of the
    // row there is none: in a list cell, in a widget's own painting and in
    // a text widget, the tooltip event going where the pointer is.
    void tipKodeTerpotong_data()
    {
        QTest::addColumn<int>("jenis");
        QTest::newRow("list cell") << 0;
        QTest::newRow("painted widget") << 1;
        QTest::newRow("text widget") << 2;
    }

    void tipKodeTerpotong()
    {
        QFETCH(int, jenis);
        std::unique_ptr<QWidget> w(jenis == 0   ? daftarContoh(kodePanjang, 78, false, 26)
                                   : jenis == 1 ? static_cast<QWidget*>(new KodeDilukis)
                                                : barisTeksTip());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const auto tanya = [&w](QPoint pos) {
            QWidget* sasaran = w->childAt(pos) ? w->childAt(pos) : w.get();
            QHelpEvent e(QEvent::ToolTip, sasaran->mapFrom(w.get(), pos), w->mapToGlobal(pos));
            QApplication::sendEvent(sasaran, &e);
        };
        tanya(QPoint(40, 13));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), kodePanjang);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        tanya(QPoint(200, 13));
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
    }

    // A click on a text widget that shows its tip reaches the row under it.
    void klikLewatTeksTip()
    {
        int ditekan = 0;
        std::unique_ptr<QWidget> w(barisTeksTip([&ditekan] { ++ditekan; }));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, QPoint(40, 13));
        QTRY_COMPARE(ditekan, 1);
    }

    void semuaLayar_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<QSize>("ukuran");
        QTest::addColumn<bool>("panjang");
        const QList<uji::Layar> daftar = uji::semuaLayar();
        for (bool panjang : {false, true})
            for (QSize u : {QSize(1280, 720), QSize(1366, 768)})
                for (int i = 0; i < daftar.size(); ++i)
                    QTest::addRow("%s @ %dx%d%s", qPrintable(daftar[i].nama), u.width(), u.height(),
                                  panjang ? " panjang" : "")
                        << i << u << panjang;
    }

    void semuaLayar()
    {
        QFETCH(int, indeks);
        QFETCH(QSize, ukuran);
        QFETCH(bool, panjang);
        const uji::Layar layar = uji::semuaLayar().at(indeks);
        uji::Panggung p(ukuran, panjang);
        const QString berkas = QStringLiteral("%1_%2").arg(layar.nama.toLower()).arg(ukuran.width());
        if (panjang)
            p.tangkapan = QStringLiteral("panjang_") + berkas;
        layar.buka(p);
        if (!QTest::currentTestFailed()) {
            p.periksa(QStringLiteral("akhir"));
            // For review: the last state of each row beside the program.
            if (!panjang)
                p.simpanGambar(QStringLiteral("teks_utuh_") + berkas);
        }
        p.tutup();
        // One line each: a long message would be cut in the log.
        for (const QString& t : std::as_const(p.temuan))
            qWarning("%s", qPrintable(t));
        const QString ukuranTeks = QStringLiteral(" @ %1x%2").arg(ukuran.width()).arg(ukuran.height());
        if (panjang &&
            (belumUtuhPanjang.contains(layar.nama) || belumUtuhPanjang.contains(layar.nama + ukuranTeks)))
            QEXPECT_FAIL("", "long values still cut here", Abort);
        QVERIFY2(p.temuan.isEmpty(), qPrintable(QStringLiteral("%1 cut texts or controls out of reach").arg(p.temuan.size())));
    }
};

QTEST_MAIN(TstTeksUtuh)
#include "tst_teks_utuh.moc"
