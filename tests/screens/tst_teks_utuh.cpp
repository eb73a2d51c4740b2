// No cut text anywhere: every page and dialog of daftar_layar.h opened with
// the sample data at 1280 × 720 and 1366 × 768, every text shown whole and
// every control within reach; and the check itself, on small windows that
// cut a text or hide a control in each way it looks for.
#include "widgets/label.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "daftar_layar.h"
#include "panggung.h"
#include "teks_utuh.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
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

const QList<Contoh>& contoh()
{
    static const QList<Contoh> c{
        {"text that fits", [] { return dalam(ringkas::tx(QStringLiteral("Diskon"), kit::t(12)), 300); }, 0},
        {"one line cut", [] { return dalam(ringkas::tx(panjang, kit::t(12)), 120); }, 1},
        {"two lines cut", [] { return dalam(ringkas::tx2(panjang + QLatin1Char(' ') + panjang, kit::t(12)), 120); }, 1},
        {"two lines that fit", [] { return dalam(ringkas::tx2(panjang, kit::t(12)), 200); }, 0},
        // A painted label: only its painting knows it cut the text.
        {"painted label cut", [] { return dalam(new LabelIsian(panjang, true), 90); }, 1},
        {"QLabel cut", [] { return dalam(new QLabel(panjang), 90); }, 1},
        {"QLabel wrapped", [] {
             auto* l = new QLabel(panjang);
             l->setWordWrap(true);
             return dalam(l, 90);
         }, 0},
        {"button out of reach", [] {
             auto* w = new QWidget;
             w->setFixedSize(200, 40);
             auto* b = new Tbl({.label = QStringLiteral("Simpan"), .saatTekan = [] {}}, w);
             b->setGeometry(150, 5, 80, 30);
             return w;
         }, 1},
        {"button below a scroll", [] {
             auto* isi = new QWidget;
             isi->setFixedSize(180, 600);
             auto* b = new Tbl({.label = QStringLiteral("Simpan"), .saatTekan = [] {}}, isi);
             b->setGeometry(10, 500, 80, 30);
             auto* gulir = new QScrollArea;
             gulir->setWidget(isi);
             gulir->setFixedSize(200, 150);
             return gulir;
         }, 0},
    };
    return c;
}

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

    void semuaLayar_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<QSize>("ukuran");
        const QList<uji::Layar> daftar = uji::semuaLayar();
        for (QSize u : {QSize(1280, 720), QSize(1366, 768)})
            for (int i = 0; i < daftar.size(); ++i)
                QTest::addRow("%s @ %dx%d", qPrintable(daftar[i].nama), u.width(), u.height()) << i << u;
    }

    void semuaLayar()
    {
        QFETCH(int, indeks);
        QFETCH(QSize, ukuran);
        const uji::Layar layar = uji::semuaLayar().at(indeks);
        uji::Panggung p(ukuran);
        layar.buka(p);
        if (!QTest::currentTestFailed()) {
            p.periksa(QStringLiteral("akhir"));
            // For review: the last state of each row beside the program.
            QString berkas = layar.nama.toLower();
            berkas.replace(QRegularExpression(QStringLiteral("[^a-z0-9-]")), QStringLiteral("_"));
            p.jendela->grab().save(QDir(QCoreApplication::applicationDirPath())
                                       .filePath(QStringLiteral("teks_utuh_%1_%2.png").arg(berkas).arg(ukuran.width())));
        }
        p.tutup();
        // One line each: a long message would be cut in the log.
        for (const QString& t : std::as_const(p.temuan))
            qWarning("%s", qPrintable(t));
        QVERIFY2(p.temuan.isEmpty(), qPrintable(QStringLiteral("%1 cut texts or controls out of reach").arg(p.temuan.size())));
    }
};

QTEST_MAIN(TstTeksUtuh)
#include "tst_teks_utuh.moc"
