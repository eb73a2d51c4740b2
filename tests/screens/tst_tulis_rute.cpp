// Every write route of the sample service has a row in the write table
// (uji_tulis.h): a write added to the service without a page action that
// takes the lost-answer road fails here.
#include "tulis_bengkel.h"
#include "tulis_kasir.h"
#include "tulis_pembelian.h"
#include "tulis_stok.h"

#include <QSet>

class TstTulisRute : public QObject, uji::LayananSampel {
    Q_OBJECT

private Q_SLOTS:
    void init() { mulai(); }
    void cleanup() { selesai(); }

    void setiapRuteAdaBaris()
    {
        QSet<QByteArray> ada;
        for (const auto& daftar : {uji::tulis::barisTulisStok(), uji::tulis::barisTulisPembelian(),
                                   uji::tulis::barisTulisBengkel(), uji::tulis::barisTulisKasir()})
            for (const uji::tulis::BarisTulis& b : daftar)
                ada.insert(b.method + ' ' + b.pola);
        QStringList tanpaBaris;
        QSet<QByteArray> rute;
        for (const auto& [method, pola] : server->ruteTulis()) {
            rute.insert(method + ' ' + pola);
            if (!ada.contains(method + ' ' + pola))
                tanpaBaris.append(QString::fromUtf8(method + ' ' + pola));
        }
        QVERIFY2(tanpaBaris.isEmpty(), qPrintable(QStringLiteral("tanpa baris: ") + tanpaBaris.join(QStringLiteral(", "))));
        // A row for a route the service no longer serves is stale.
        QStringList usang;
        for (const QByteArray& b : ada)
            if (!rute.contains(b))
                usang.append(QString::fromUtf8(b));
        QVERIFY2(usang.isEmpty(), qPrintable(QStringLiteral("rute tidak ada: ") + usang.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstTulisRute)
#include "tst_tulis_rute.moc"
