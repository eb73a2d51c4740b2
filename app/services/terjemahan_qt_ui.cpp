#include "services/terjemahan_qt_ui.h"

#include "utils/catatan.h"

#include <QCoreApplication>
#include <QTranslator>

namespace terjemahan_qt {

bool pasang()
{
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
