// Qt's own texts in Indonesian once the project's translation is installed:
// a text field's context menu opened by a real right click, the system
// print dialog opened by a printout, and every text of Qt's that the print
// and file dialogs, message boxes and context menus ask for. The review
// pictures of the menu and the dialog land in tangkapan/ beside the program.
#include "services/pencetak.h"
#include "services/platform_host.h"
#include "services/terjemahan_qt_ui.h"
#include "uji.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>
#include <set>
#include <tuple>

// The application's own platform services (main.h, whose namespace `main`
// a test's main() hides).
extern "C" const LayananPlatform* ovra_layanan_platform();

namespace {

using Teks = std::tuple<QByteArray, QByteArray, QByteArray>; // context, source, comment

// Asked before every other translator: notes each text Qt asks for and
// answers nothing, so the question goes on to the installed translation.
class Penyadap final : public QTranslator {
public:
    mutable std::set<Teks> diminta;
    bool isEmpty() const override { return false; }
    QString translate(const char* konteks, const char* sumber, const char* ket, int) const override
    {
        diminta.insert({konteks, sumber, ket ? QByteArray(ket) : QByteArray()});
        return {};
    }
};

const QStringList menuTeks{QStringLiteral("&Urungkan"),  QStringLiteral("&Ulangi"), QStringLiteral("Po&tong"),
                           QStringLiteral("&Salin"),     QStringLiteral("T&empel"), QStringLiteral("Hapus"),
                           QStringLiteral("Pilih Semua")};

// Runs `aksi` on the next visible top-level window of class `kelas`, from
// inside the event loop; gives up after five seconds. The timer belongs to
// the application, which deletes it when no event loop is left to run its
// deleteLater (one that ended in the last menu's own loop).
void diDalamLoopTerjemahanQt(const char* kelas, std::function<void(QWidget*)> aksi)
{
    auto* pewaktu = new QTimer(qApp);
    pewaktu->setInterval(10);
    auto batas = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(pewaktu, &QTimer::timeout, pewaktu, [pewaktu, kelas, aksi, batas] {
        QWidget* jendela = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits(kelas))
                jendela = w;
        if (jendela || batas->hasExpired()) {
            pewaktu->stop();
            pewaktu->deleteLater();
        }
        if (jendela)
            aksi(jendela);
    });
    pewaktu->start();
}

QStringList teksAksi(const QMenu* menu)
{
    QStringList teks;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            teks << a->text().section(QLatin1Char('\t'), 0, 0);
    return teks;
}

// The window with the open menu drawn where it stands.
QImage gambarDenganMenu(QWidget* jendela, QMenu* menu)
{
    const QRect bingkai = jendela->geometry().united(menu->geometry());
    QImage gambar(bingkai.size(), QImage::Format_RGB32);
    gambar.fill(Qt::white);
    QPainter p(&gambar);
    p.drawPixmap(jendela->geometry().topLeft() - bingkai.topLeft(), jendela->grab());
    p.drawPixmap(menu->geometry().topLeft() - bingkai.topLeft(), menu->grab());
    return gambar;
}

// The text of the "Date Modified" column of the named file in a file
// dialog's detail view, once the dialog has listed its folder; empty when
// it does not list it.
QString tanggalDiDialog(QFileDialog* dialog, const QString& nama)
{
    auto* tampilan = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tampilan)
        return {};
    QString teks;
    (void)QTest::qWaitFor([&] {
        const QAbstractItemModel* m = tampilan->model();
        const QModelIndex akar = tampilan->rootIndex();
        for (int i = 0; i < m->rowCount(akar); ++i)
            if (m->index(i, 0, akar).data().toString() == nama)
                teks = m->index(i, 3, akar).data().toString();
        return !teks.isEmpty();
    });
    return teks;
}

QCoro::Task<void> pilihBukti(std::optional<QString>* hasil)
{
    const QString judul = QStringLiteral("Pilih bukti");
    const QStringList ekstensi{QStringLiteral("pdf")};
    *hasil = co_await ovra_layanan_platform()->pemilihBerkas->pilihBerkas(judul, ekstensi);
}

} // namespace

class TstTerjemahanQt : public QObject {
    Q_OBJECT

    QDir folder;

    QString simpan(const QImage& gambar, const QString& nama)
    {
        const QString jalur = folder.filePath(nama);
        if (!gambar.save(jalur))
            return {};
        qInfo("tangkapan: %s", qPrintable(jalur));
        return jalur;
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLayar();
        qputenv("HOME", uji::folderSementara().toUtf8());
        QVERIFY(terjemahan_qt::pasang());
        // Once is enough: a second call adds no second translator.
        QVERIFY(terjemahan_qt::pasang());
        folder = QDir(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QVERIFY(folder.cd(QStringLiteral("tangkapan")));
    }

    // A right click on a one-line field and on a many-line text opens the
    // menu in Indonesian.
    void menuKonteks_data()
    {
        QTest::addColumn<bool>("banyakBaris");
        QTest::newRow("isian") << false;
        QTest::newRow("teks panjang") << true;
    }
    void menuKonteks()
    {
        QFETCH(bool, banyakBaris);
        QWidget jendela;
        auto* tata = new QVBoxLayout(&jendela);
        QWidget* isian = banyakBaris ? static_cast<QWidget*>(new QPlainTextEdit(QStringLiteral("Ganti oli")))
                                     : new QLineEdit(QStringLiteral("B 3456 KJT"));
        tata->addWidget(isian);
        // A selection, so that the picture shows cut and copy enabled.
        if (auto* satu = qobject_cast<QLineEdit*>(isian))
            satu->setSelection(0, 6);
        jendela.resize(360, banyakBaris ? 160 : 60);
        jendela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&jendela));
        // Through the window, as the system delivers it: the window turns
        // the right click into the context-menu request.
        QTest::mouseClick(jendela.windowHandle(), Qt::RightButton, {}, isian->mapTo(&jendela, QPoint(30, 12)));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QCOMPARE(teksAksi(menu), menuTeks);
        if (!banyakBaris)
            QVERIFY(!simpan(gambarDenganMenu(&jendela, menu), QStringLiteral("terjemahan_menu_isian.png"))
                         .isEmpty());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // The dialog a printout opens speaks Indonesian, its options too.
    void dialogCetak()
    {
        QString judul, gambar;
        QStringList tombol;
        diDalamLoopTerjemahanQt("QPrintDialog", [&](QWidget* d) {
            judul = d->windowTitle();
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Opsi >>"))
                    QTest::mouseClick(b, Qt::LeftButton);
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->isVisible())
                    tombol << b->text();
            gambar = simpan(d->grab().toImage(), QStringLiteral("terjemahan_dialog_cetak.png"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        const HasilCetak h =
            uji::tunggu(pencetak::cetakPdfSiap("%PDF-1.4", pencetak::formatKertas(KertasCetak::a4, false),
                                               QStringLiteral("Nota"), std::nullopt));
        QCOMPARE(h.ok, false);
        QCOMPARE(judul, QStringLiteral("Cetak"));
        for (const QString& t :
             {QStringLiteral("&Cetak"), QStringLiteral("Batal"), QStringLiteral("&Opsi <<")})
            QVERIFY2(tombol.contains(t), qPrintable(tombol.join(QLatin1Char('|'))));
        QVERIFY(!gambar.isEmpty());
    }

    // The file dialog writes its dates as the program does, not "17 Dec":
    // the one that picks a proof (its picture for review), and the one the
    // print dialog opens to save a PDF (any file dialog Qt draws).
    void tanggalDialogBerkas_data()
    {
        QTest::addColumn<bool>("simpanPdf");
        QTest::newRow("pilih bukti") << false;
        QTest::newRow("simpan PDF") << true;
    }
    void tanggalDialogBerkas()
    {
        QFETCH(bool, simpanPdf);
        QTemporaryDir folder;
        QFile berkas(folder.filePath(QStringLiteral("bukti.pdf")));
        QVERIFY(berkas.open(QIODevice::ReadWrite));
        berkas.write("%PDF-1.4");
        QVERIFY(berkas.flush());
        QVERIFY(berkas.setFileTime(QDateTime(QDate(2025, 12, 17), QTime(10, 30)),
                                   QFileDevice::FileModificationTime));
        berkas.close();

        QString tanggal;
        diDalamLoopTerjemahanQt("QFileDialog", [&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            dialog->setViewMode(QFileDialog::Detail);
            dialog->setDirectory(folder.path());
            tanggal = tanggalDiDialog(dialog, QStringLiteral("bukti.pdf"));
            if (!simpanPdf)
                simpan(dialog->grab().toImage(), QStringLiteral("terjemahan_dialog_berkas.png"));
            dialog->reject();
        });
        if (simpanPdf) {
            QPrinter printer;
            QPrintDialog cetak(&printer);
            cetak.setOption(QAbstractPrintDialog::PrintToFile, true);
            cetak.show();
            // "Print to file": its name beside the button that browses for it.
            auto* pilihan = cetak.findChild<QComboBox*>(QStringLiteral("printers"));
            QVERIFY(pilihan);
            pilihan->setCurrentIndex(pilihan->count() - 1);
            auto* nama = cetak.findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(nama);
            nama->setText(folder.filePath(QStringLiteral("nota.pdf")));
            auto* cari = cetak.findChild<QToolButton*>(QStringLiteral("fileBrowser"));
            QVERIFY(cari && cari->isEnabled());
            QTest::mouseClick(cari, Qt::LeftButton);
            cetak.reject();
        } else {
            std::optional<QString> hasil = QStringLiteral("-");
            auto tugas = pilihBukti(&hasil);
            QTRY_VERIFY(!hasil);
        }
        QCOMPARE(tanggal, QStringLiteral("17 Des 2025 10:30"));
    }

    // Every text Qt asks for while the print dialog (with its options and
    // the printer's properties), the file dialogs, a message box with every
    // button and the context menus are shown has an Indonesian translation.
    // Key names (Ctrl, Del…) are the keyboard's own and stay.
    void semuaTeksQtDiterjemahkan()
    {
        QTranslator terjemahan;
        QVERIFY(terjemahan.load(QStringLiteral(":/terjemahan/qt_id.qm")));
        Penyadap penyadap;
        QCoreApplication::installTranslator(&penyadap);

        QPrinter printer;
        QPrintDialog cetak(&printer);
        cetak.setOption(QAbstractPrintDialog::PrintToFile, true);
        cetak.show();
        for (QPushButton* b : cetak.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Opsi >>"))
                QTest::mouseClick(b, Qt::LeftButton);
        if (auto* sifat = cetak.findChild<QPushButton*>(QStringLiteral("properties"));
            sifat && sifat->isEnabled()) {
            diDalamLoopTerjemahanQt("QPrintPropertiesDialog", [](QWidget* d) {
                d->grab();
                d->close();
            });
            QTest::mouseClick(sifat, Qt::LeftButton);
        }
        cetak.grab();
        cetak.reject();

        for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
            QFileDialog berkas(nullptr, QStringLiteral("Pilih logo"));
            berkas.setAcceptMode(mode);
            berkas.setViewMode(QFileDialog::Detail);
            berkas.show();
            berkas.grab();
        }

        QMessageBox::StandardButtons semua;
        for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
            semua |= QMessageBox::StandardButton(b);
        QMessageBox pesan(QMessageBox::Question, QStringLiteral("Cetak"), QStringLiteral("Timpa?"), semua);
        pesan.setDetailedText(QStringLiteral("rincian"));
        pesan.show();
        pesan.grab();

        QLineEdit isian;
        delete isian.createStandardContextMenu();
        QPlainTextEdit teks;
        delete teks.createStandardContextMenu();
        for (const auto arah : {Qt::Vertical, Qt::Horizontal}) {
            QScrollBar bilah(arah);
            bilah.show();
            diDalamLoopTerjemahanQt("QMenu", [](QWidget* m) { m->close(); });
            QContextMenuEvent klikKanan(QContextMenuEvent::Mouse, QPoint(2, 2),
                                        bilah.mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&bilah, &klikKanan);
        }
        QCoreApplication::removeTranslator(&penyadap);

        QStringList kurang;
        for (const auto& [konteks, sumber, ket] : penyadap.diminta)
            if (konteks != "QShortcut" &&
                terjemahan.translate(konteks, sumber, ket.isEmpty() ? nullptr : ket.constData()).isEmpty())
                kurang << QString::fromUtf8(konteks + " | " + sumber);
        QVERIFY2(kurang.isEmpty(), qPrintable(kurang.join(QLatin1Char('\n'))));
        QVERIFY(penyadap.diminta.size() > 150);
    }
};

QTEST_MAIN(TstTerjemahanQt)
#include "tst_terjemahan_qt.moc"
