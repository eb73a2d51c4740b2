// The system print dialog's first queue: never a raw one.
#include "utils/antrean_cetak.h"
#include "jenis_uji.h"

#include <QTest>

using antrean_cetak::Antrean;

// Registers the list type with Qt's meta-type system so QTest::addColumn and QFETCH can carry a
// whole list of queues through one data column.
Q_DECLARE_METATYPE(QList<Antrean>)

class TstAntreanCetak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void antreanAwal_data()
    {
        // Each queue is a name, a second text and a flag. The rows treat the second text "Local
        // Raw Printer" as raw in any letter case and with surrounding spaces, and an empty second
        // text as not raw.
        QTest::addColumn<QList<Antrean>>("antrean");
        // An empty optional is the expected answer when no queue qualifies, as with an empty list
        // or a list whose queues are all raw.
        QTest::addColumn<std::optional<QString>>("hasil");
        const QString raw = QStringLiteral("Local Raw Printer");
        const QString laser = QStringLiteral("HP LaserJet 1020, hpcups 3.22");
        QTest::newRow("bawaan biasa") << QList<Antrean>{{"Thermal", raw, false}, {"Laser", laser, true}}
                                      << std::optional<QString>(QStringLiteral("Laser"));
        // In every row the expected queue is the first one in list order whose second text is not
        // raw, even when a raw queue carries the flag.
        QTest::newRow("bawaan mentah, pertama mentah")
            << QList<Antrean>{{"Thermal", raw, true}, {"Kasir2", raw, false}, {"Laser", laser, false}}
            << std::optional<QString>(QStringLiteral("Laser"));
        QTest::newRow("tanpa bawaan, pertama mentah")
            << QList<Antrean>{{"Thermal", raw, false},
                              {"Laser", laser, false},
                              {"PDF", QStringLiteral("Generic PDF"), false}}
            << std::optional<QString>(QStringLiteral("Laser"));
        QTest::newRow("mentah, huruf dan spasi lain")
            << QList<Antrean>{{"Thermal", QStringLiteral(" local raw printer "), true},
                              {"Laser", laser, false}}
            << std::optional<QString>(QStringLiteral("Laser"));
        QTest::newRow("tanpa merek bukan mentah")
            << QList<Antrean>{{"Thermal", raw, true}, {"Kantor", QString(), false}}
            << std::optional<QString>(QStringLiteral("Kantor"));
        QTest::newRow("semua mentah")
            << QList<Antrean>{{"Thermal", raw, true}, {"Kasir2", raw, false}} << std::optional<QString>();
        QTest::newRow("kosong") << QList<Antrean>{} << std::optional<QString>();
    }
    void antreanAwal()
    {
        QFETCH(QList<Antrean>, antrean);
        QFETCH(std::optional<QString>, hasil);
        QCOMPARE(antrean_cetak::antreanAwal(antrean), hasil);
    }
};

QTEST_GUILESS_MAIN(TstAntreanCetak)
#include "tst_antrean_cetak.moc"
