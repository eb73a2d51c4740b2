#include "services/terjemahan_qt_ui.h"

#include "utils/catatan.h"
#include "utils/format.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QTranslator>

namespace {

// The file dialog's "Date Modified" column as the program writes dates
// ("17 Des 2025 10:30"); Qt writes it from the system's locale ("17 Dec").
class TanggalBerkas final : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indeks, int peran) const override
    {
        if (indeks.column() != kolomTanggal || peran != Qt::DisplayRole)
            return QIdentityProxyModel::data(indeks, peran);
        const auto* berkas = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QDateTime waktu = berkas ? berkas->lastModified(mapToSource(indeks)) : QDateTime();
        if (!waktu.isValid())
            return QIdentityProxyModel::data(indeks, peran);
        return format::tglPendek(waktu.date()) + u' ' + QString::number(waktu.date().year()) + u' ' +
            format::jamMenit(waktu);
    }

private:
    // QFileSystemModel's columns: name, size, type, date modified.
    static constexpr int kolomTanggal = 3;
};

// Every file dialog Qt's own widgets draw (the program's own and the ones
// Qt opens, the print dialog's "print to file" among them) takes the
// Indonesian dates before it first shows. A native dialog is the system's:
// QFileDialog leaves it as it is.
class DialogBerkasIndonesia final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Polish)
            if (auto* dialog = qobject_cast<QFileDialog*>(o); dialog && !dialog->proxyModel())
                dialog->setProxyModel(new TanggalBerkas(dialog));
        return QObject::eventFilter(o, e);
    }
};

} // namespace

namespace terjemahan_qt {

bool pasang()
{
    static bool tanggal = false;
    if (!tanggal) {
        QCoreApplication::instance()->installEventFilter(
            new DialogBerkasIndonesia(QCoreApplication::instance()));
        tanggal = true;
    }
    static bool terpasang = false;
    if (terpasang)
        return true;
    auto* penerjemah = new QTranslator(QCoreApplication::instance());
    if (!penerjemah->load(QStringLiteral(":/terjemahan/qt_id.qm"))) {
        qCWarning(catatan::mulai) << "terjemahan teks Qt tidak bisa dimuat";
        delete penerjemah;
        return false;
    }
    QCoreApplication::installTranslator(penerjemah);
    terpasang = true;
    return true;
}

} // namespace terjemahan_qt

#include "terjemahan_qt_ui.moc"
