#include "data/laporan.h"

#include <QHash>

namespace laporan {

QString labelMetodeBayar(const QString& kode)
{
    static const QHash<QString, QString> label{
        {QStringLiteral("cash"), QStringLiteral("Tunai")},
        {QStringLiteral("qris"), QStringLiteral("QRIS")},
        {QStringLiteral("transfer"), QStringLiteral("Transfer")},
        {QStringLiteral("card"), QStringLiteral("Kartu")},
        {QStringLiteral("debit"), QStringLiteral("Kartu")},
        {QStringLiteral("tempo"), QStringLiteral("Tempo")},
        {QStringLiteral("deposit"), QStringLiteral("Uang muka")},
    };
    if (kode.isEmpty())
        return QStringLiteral("—");
    if (const auto it = label.constFind(kode); it != label.cend())
        return *it;
    return kode.at(0).toUpper() + kode.mid(1);
}

} // namespace laporan
