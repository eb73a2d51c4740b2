// The sample service refuses the cashier's, the sales history's and the
// cash session's writes to a user without the right (the read-only buyer):
// 403 "Akses ditolak." and nothing changes; the cashier's own account is
// let through.
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/json.h"

#include "layanan_sampel.h"
#include "sampel_kasir.h"
#include "sampel_riwayat.h"
#include "sampel_sesi.h"
#include "uji.h"

#include <QTest>

namespace {

// What the refused writes could change: the held notes, the recorded sales,
// the history's notes and the cash sessions.
QString jejakIzinKasir(fake::Sampel& s)
{
    const auto& k = s.bagian<fake::DataKasir>();
    // Counts held notes and recorded sales, so a refused write that added or removed one changes
    // these numbers.
    QString out = QStringLiteral("draf %1 jual %2 |").arg(k.draft.size()).arg(k.penjualan.size());
    // Each history note is dumped whole, so a void, return or payment that touched any member of a
    // note shows up in the trace.
    for (const Json& n : s.bagian<fake::DataRiwayat>().nota)
        out += QString::fromStdString(n.dump());
    for (const auto& sesi : s.bagian<fake::DataSesi>().sesiKas)
        out += QStringLiteral("|sesi %1 %2").arg(sesi.id).arg(sesi.kasPenutupan ? *sesi.kasPenutupan : -1.0);
    return out;
}

} // namespace

// There is no init, so each test signs in itself: as user 41 for the refused writes and as user 2
// for the cashier. cleanup ends the session.
class TstIzinKasir : public QObject, uji::LayananSampel {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { selesai(); }

    // Each row gives a method, a path whose {draf} and {nota} are filled at run time, and a body
    // text. An empty body text sends no body.
    void tulisTanpaIzin_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("badan");
        QTest::newRow("sale") << "POST"
                              << "/sales"
                              << R"({"client_request_id":"x-1","data":{}})";
        QTest::newRow("held note") << "POST"
                                   << "/drafts"
                                   << R"({"label":null,"total":1000,"cart":{"items":[]}})";
        QTest::newRow("held note delete") << "DELETE"
                                          << "/drafts/{draf}"
                                          << "";
        QTest::newRow("void") << "POST"
                              << "/sales/{nota}/void"
                              << R"({"reason":"salah input"})";
        QTest::newRow("return") << "POST"
                                << "/sales/{nota}/returns"
                                << R"({"reason":"Salah beli","returned_items":[{"sale_item_id":1,"qty":1}]})";
        QTest::newRow("receivable payment") << "POST"
                                            << "/receivables/{nota}/payments"
                                            << R"({"amount":1000,"paid_at":"2026-03-10","account_id":1})";
        QTest::newRow("cash session open") << "POST"
                                           << "/cash-sessions/open"
                                           << R"({"opening_cash":500000})";
        QTest::newRow("cash session close") << "POST"
                                            << "/cash-sessions/close"
                                            << R"({"closing_cash":500000})";
    }
    void tulisTanpaIzin()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, badan);
        mulaiMasuk(41);
        auto& kasir = sampel->bagian<fake::DataKasir>();
        // A held note is added straight into the sample so the delete row names a draft that
        // exists.
        kasir.draft.append(fake::DraftSampel{kasir.idDraftBerikut++, {}, 1000, Json::object(), {}, {}});
        const auto& nota = sampel->bagian<fake::DataRiwayat>().nota;
        // The first recorded note's id fills {nota}, so the sample history must not be empty.
        QVERIFY(!nota.isEmpty());
        path.replace(QStringLiteral("{draf}"), QString::number(kasir.draft.last().id));
        path.replace(QStringLiteral("{nota}"), QString::number(nota.first()["id"].get<qint64>()));
        // The trace is taken before the request so it can be compared afterwards.
        const QString sebelum = jejakIzinKasir(*sampel);
        const ApiException e = uji::galatApi(layanan::klien()->ambil(
            path, method,
            badan.isEmpty() ? BadanPermintaan{} : BadanPermintaan{Json::parse(badan.toStdString())}));
        QCOMPARE(e.status, 403);
        QCOMPARE(e.code, QStringLiteral("forbidden"));
        QCOMPARE(e.message, QStringLiteral("Akses ditolak."));
        // An unchanged trace shows the refused write left drafts, sales, history notes and cash
        // sessions as they were.
        QCOMPARE(jejakIzinKasir(*sampel), sebelum);
    }

    // The cashier holds the rights: a held note is stored and deleted.
    void kasirBoleh()
    {
        mulaiMasuk(2);
        // The created draft's id, read from the reply, builds the delete path below.
        const Json id = uji::tunggu(
            layanan::klien()->ambil(QStringLiteral("/drafts"), QStringLiteral("POST"),
                                    Json::parse(R"({"label":null,"total":1000,"cart":{"items":[]}})")));
        QCOMPARE(sampel->bagian<fake::DataKasir>().draft.size(), 1);
        uji::tunggu(layanan::klien()->ambil(QStringLiteral("/drafts/") + QString::number(id["id"].get<int>()),
                                            QStringLiteral("DELETE")));
        QVERIFY(sampel->bagian<fake::DataKasir>().draft.isEmpty());
    }
};

QTEST_MAIN(TstIzinKasir)
#include "tst_izin_kasir.moc"
