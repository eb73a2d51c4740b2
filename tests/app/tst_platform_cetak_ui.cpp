#include "services/pencetak.h"
#include "uji.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

namespace {

QPrintDialog* dialogTerbuka()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class TstPlatformCetakUi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void dialogTidakMenahanLoopDanEksklusif()
    {
        auto tugas = pencetak::cetakPdfSiap("%PDF-1.4 contoh", pencetak::_formatKertas(KertasCetak::a4, false),
                                            QStringLiteral("Label"), std::nullopt);
        // The event loop keeps running while the dialog is open.
        QTRY_VERIFY(dialogTerbuka() != nullptr);
        QPrintDialog* d = dialogTerbuka();
        QCOMPARE(d->printer()->docName(), QStringLiteral("Label"));
        QCOMPARE(d->printer()->pageLayout().pageSize().id(), QPageSize::A4);
        const auto kedua = uji::tunggu(pencetak::cetakTeks({QStringLiteral("x")}, JenisCetak::po, QStringLiteral("PO")));
        QCOMPARE(kedua.pesan, QStringLiteral("Dialog cetak masih terbuka — selesaikan atau tutup dulu."));
        QTest::keyClick(d, Qt::Key_Escape);
        const HasilCetak h = uji::tunggu(std::move(tugas));
        QCOMPARE(h, (HasilCetak{false, QStringLiteral("Cetak dibatalkan.")}));
        QVERIFY(!pencetak::dialogTerbuka());
    }

    void cetakKeBerkas()
    {
        const QString berkas = uji::folderSementara() + QStringLiteral("/hasil.pdf");
        auto tugas = pencetak::cetakPdfSiap("%PDF-1.4 isi", pencetak::_formatKertas(KertasCetak::a4, false),
                                            QStringLiteral("Label"), std::nullopt);
        QTRY_VERIFY(dialogTerbuka() != nullptr);
        QPrintDialog* d = dialogTerbuka();
        d->printer()->setOutputFileName(berkas);
        d->done(QDialog::Accepted);
        QCOMPARE(uji::tunggu(std::move(tugas)), (HasilCetak{true, QStringLiteral("Dikirim ke printer.")}));
        QFile f(berkas);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes go out as they were made.
        QCOMPARE(f.readAll(), QByteArray("%PDF-1.4 isi"));
    }
};

QTEST_MAIN(TstPlatformCetakUi)
#include "tst_platform_cetak_ui.moc"
