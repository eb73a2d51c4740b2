// The tiles of a list's strip share their row: in a row too short for all
// of them none lies over its neighbour (the whole-text check sees widgets
// of one row laid over each other), the labels stay whole and a cut figure
// is whole in its tooltip; on the purchasing page with the long sample at
// 1280 × 720 as in a strip of its own.
#include "screens/pembelian/pembelian_page.h"
#include "screens/pembelian/po/po_view.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/shell/bar_tab.h"
#include "services/fon.h"
#include "utils/format.h"
#include "widgets/info.h"
#include "widgets/ringkas.h"

#include "panggung.h"
#include "teks_utuh.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// The figure of a tile.
Teks* nilaiUbin(QWidget* ubin)
{
    const QList<Teks*> teks = ubin->findChildren<Teks*>();
    return teks.size() == 2 ? teks.at(1) : nullptr;
}

// The tooltip shown over the middle of w.
QString tipDi(QWidget* w)
{
    QToolTip::hideText();
    QHelpEvent e(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
    QApplication::sendEvent(w, &e);
    return QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1000) ? QToolTip::text() : QString();
}

QStringList tumpang(const QStringList& temuan)
{
    return temuan.filter(QStringLiteral("overlap:"));
}

} // namespace

class TstUbinUtuh : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }

    // Three tabs and three tiles of long figures in a strip 640 px wide.
    // Each tile gives up room down to its label; the check finds nothing,
    // and finds the tiles over each other once they keep their figures'
    // widths as before.
    void barisSempit()
    {
        QWidget jendela;
        jendela.setFixedSize(640, 60);
        auto* bar = new BarTab({}, &jendela);
        bar->setGeometry(0, 0, 640, 60);
        std::vector<BarTab::Tab> tab;
        for (const char* t : {"Semua", "Draf", "Dipesan"})
            tab.push_back({.p = {.label = QString::fromLatin1(t), .jumlah = QStringLiteral("12")}});
        bar->aturTab(std::move(tab));
        const QString besar = format::rp(999999999999);
        bar->aturUbin({{.label = QStringLiteral("Hutang supplier"), .nilai = besar, .nama = QStringLiteral("a")},
                       {.label = QStringLiteral("Lewat jatuh tempo"),
                        .nilai = besar + QStringLiteral(" · 12 PO"),
                        .nama = QStringLiteral("b")},
                       {.label = QStringLiteral("PO terbuka"), .nilai = QStringLiteral("7"), .nama = QStringLiteral("c")}});
        jendela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&jendela));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        QStringList temuan = uji::periksaTeksUtuh(&jendela);
        QVERIFY2(temuan.isEmpty(), qPrintable(temuan.join(QLatin1Char('\n'))));
        auto* a = bar->findChild<Statistik*>(QStringLiteral("a"));
        auto* b = bar->findChild<Statistik*>(QStringLiteral("b"));
        auto* c = bar->findChild<Statistik*>(QStringLiteral("c"));
        QVERIFY(a->geometry().right() < b->geometry().left() && b->geometry().right() < c->geometry().left());
        QVERIFY(c->geometry().right() < bar->width());
        // The figure is cut and whole in its tooltip.
        Teks* nilai = nilaiUbin(a);
        QVERIFY(nilai && nilai->width() < Teks::lebarTeks(besar, nilai->gaya()));
        QCOMPARE(tipDi(nilai), besar);

        // As before: each tile no narrower than its figure.
        for (Statistik* s : {a, b, c})
            s->setMinimumWidth(s->sizeHint().width());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        temuan = uji::periksaTeksUtuh(&jendela);
        QVERIFY2(!tumpang(temuan).isEmpty(), qPrintable(temuan.join(QLatin1Char('\n'))));
    }

    // The purchasing page with the long sample at 1280 × 720: no tile over
    // another, every text whole; the debt figure shows whole or in its
    // tooltip.
    void halamanPembelian()
    {
        uji::Panggung p(QSize(1280, 720), true);
        p.masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"), Menu::pembelian);
        auto* page = p.halaman<PembelianPage>(Menu::pembelian);
        QTRY_VERIFY(page->po() && page->po()->state()->kpi().hutang > 0);
        auto* hutang = p.cari<Statistik>(QStringLiteral("statHutangSupplier"));
        QVERIFY(hutang);
        const QString figur = format::rp(page->po()->state()->kpi().hutang);
        QCOMPARE(figur.size(), QStringLiteral("Rp 1.998.007.411.715").size());
        p.periksa(QStringLiteral("ubin"));
        p.simpanGambar(QStringLiteral("tangkapan/ubin_pembelian_1280"));
        QVERIFY2(p.temuan.isEmpty(), qPrintable(p.temuan.join(QLatin1Char('\n'))));
        Teks* nilai = nilaiUbin(hutang);
        QVERIFY(nilai);
        QCOMPARE(nilai->teks(), figur);
        if (nilai->width() < Teks::lebarTeks(figur, nilai->gaya()))
            QCOMPARE(tipDi(nilai), figur);
        p.tutup();
    }
};

QTEST_MAIN(TstUbinUtuh)
#include "tst_ubin_utuh.moc"
