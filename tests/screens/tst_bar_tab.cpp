// The strip above a list: its tabs and tiles are made once and set in place
// from their rows; a refresh with the same rows paints nothing, a changed row
// paints only itself, and a click runs the action of the latest rows.
#include "screens/shell/bar_tab.h"
#include "services/fon.h"
#include "widgets/info.h"
#include "widgets/ringkas.h"

#include "uji.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// The names of the strip's rows that painted (a row or anything in it).
class PantauBarTab : public QObject {
public:
    QWidget* bar = nullptr;
    QSet<QString> dilukis;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        for (auto* w = static_cast<QWidget*>(o); w && w != bar; w = w->parentWidget())
            if (w->parentWidget() && w->parentWidget()->parentWidget() == bar && !w->objectName().isEmpty()) {
                dilukis << w->objectName();
                break;
            }
        return false;
    }
};

struct Baris {
    QString tabAktif = QStringLiteral("A");
    QString jumlahB = QStringLiteral("3");
    QString labelUbin = QStringLiteral("Nilai");
    QString nilaiUbin = QStringLiteral("Rp 10.000");
    int tab = 3;
    int ubin = 2;
};

} // namespace

Q_DECLARE_METATYPE(Baris)

class TstBarTab : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> jendela;
    BarTab* bar = nullptr;
    PantauBarTab pantau;
    QStringList ditekan;

    void atur(const Baris& b)
    {
        std::vector<BarTab::Tab> tab;
        for (int i = 0; i < b.tab; ++i) {
            const QString label(QChar(u'A' + i));
            tab.push_back({.p = {.label = label,
                                 .jumlah = i == 1 ? b.jumlahB : QString(),
                                 .aktif = label == b.tabAktif,
                                 .saatTekan = [this, label, n = b.jumlahB] { ditekan << label + n; }}});
        }
        bar->aturTab(std::move(tab));
        std::vector<BarTab::Ubin> ubin{
            {.label = b.labelUbin, .nilai = b.nilaiUbin, .nama = QStringLiteral("statNilai")},
            {.label = QStringLiteral("Jumlah"),
             .nilai = QStringLiteral("7"),
             .warna = QColor(Qt::red),
             .nama = QStringLiteral("statJumlah")}};
        ubin.resize(size_t(b.ubin));
        bar->aturUbin(std::move(ubin));
    }

    template <typename W = QWidget> W* w(const QString& nama) { return bar->findChild<W*>(nama); }

private slots:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
        qApp->installEventFilter(&pantau);
    }

    void init()
    {
        jendela = std::make_unique<QWidget>();
        jendela->resize(900, 80);
        bar = new BarTab({}, jendela.get());
        bar->resize(900, 60);
        pantau.bar = bar;
        atur({});
        jendela->show();
        QVERIFY(QTest::qWaitForWindowExposed(jendela.get()));
        ditekan.clear();
    }

    void cleanup()
    {
        pantau.bar = nullptr;
        jendela.reset();
    }

    void aturDiTempat_data()
    {
        QTest::addColumn<Baris>("baru");
        QTest::addColumn<QStringList>("harapLukis");
        QTest::newRow("the same rows") << Baris{} << QStringList{};
        QTest::newRow("a count") << Baris{.jumlahB = QStringLiteral("4")}
                                 << QStringList{QStringLiteral("tab:B")};
        // The bold label of the selected tab is wider: the tab between moves.
        QTest::newRow("the selected tab")
            << Baris{.tabAktif = QStringLiteral("C")}
            << QStringList{QStringLiteral("tab:A"), QStringLiteral("tab:B"), QStringLiteral("tab:C")};
        QTest::newRow("a tile's value")
            << Baris{.nilaiUbin = QStringLiteral("Rp 12.000")} << QStringList{QStringLiteral("statNilai")};
    }

    // The same widgets stay; only the rows that show something else (or
    // move) paint.
    void aturDiTempat()
    {
        QFETCH(Baris, baru);
        QFETCH(QStringList, harapLukis);
        QList<QWidget*> sebelum;
        for (const char* n : {"tab:A", "tab:B", "tab:C", "statNilai", "statJumlah"})
            sebelum << w(QString::fromLatin1(n));
        QVERIFY(!sebelum.contains(nullptr));
        QCoreApplication::processEvents();
        pantau.dilukis.clear();
        atur(baru);
        QTest::qWait(30);
        QCoreApplication::processEvents();
        QStringList dilukis = pantau.dilukis.values();
        dilukis.sort();
        QCOMPARE(dilukis, harapLukis);
        QList<QWidget*> sesudah;
        for (const char* n : {"tab:A", "tab:B", "tab:C", "statNilai", "statJumlah"})
            sesudah << w(QString::fromLatin1(n));
        QCOMPARE(sesudah, sebelum);
        QCOMPARE(w<TabHitung>(QStringLiteral("tab:B"))->param().jumlah, baru.jumlahB);
        QVERIFY(w<TabHitung>(QStringLiteral("tab:") + baru.tabAktif)->param().aktif);
    }

    // A click runs the action of the rows set last.
    void klikAksiTerakhir()
    {
        atur({.jumlahB = QStringLiteral("9")});
        QTest::mouseClick(w(QStringLiteral("tab:B")), Qt::LeftButton);
        QCOMPARE(ditekan, QStringList{QStringLiteral("B9")});
    }

    // Fewer rows hide the rest and drop their names; more rows come back in
    // the same widgets, and a tile's new label widens it.
    void barisBerkurangBertambah()
    {
        auto* c = w(QStringLiteral("tab:C"));
        auto* jumlah = w(QStringLiteral("statJumlah"));
        atur({.tab = 2, .ubin = 1});
        QVERIFY(!w(QStringLiteral("tab:C")) && !w(QStringLiteral("statJumlah")));
        QVERIFY(c->isHidden() && jumlah->isHidden());
        atur({.labelUbin = QStringLiteral("Nilai persediaan seluruh cabang bulan ini"), .tab = 4});
        QCOMPARE(w(QStringLiteral("tab:C")), c);
        QVERIFY(c->isVisible() && w(QStringLiteral("tab:D")) && w(QStringLiteral("tab:D"))->isVisible());
        QCOMPARE(w(QStringLiteral("statJumlah")), jumlah);
        QVERIFY(jumlah->isVisible());
        auto* nilai = w<Statistik>(QStringLiteral("statNilai"));
        QVERIFY(
            nilai->minimumWidth() >=
            int(Teks::lebarTeks(QStringLiteral("Nilai persediaan seluruh cabang bulan ini"), kit::t(10))));
        QStringList teks;
        for (const Teks* t : nilai->findChildren<Teks*>())
            teks << t->teks();
        QCOMPARE(teks.first(), QStringLiteral("Nilai persediaan seluruh cabang bulan ini"));
    }
};

QTEST_MAIN(TstBarTab)
#include "tst_bar_tab.moc"
