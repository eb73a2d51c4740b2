#pragma once
// What the tests of lost writes share: a request whose answer is lost (at
// once or when a timer runs out), and a question answered as the test says.
#include "services/api_klien.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QStringList>
#include <QTimer>

namespace uji::tak_pasti {

// The failure of a write that went out and whose answer was lost.
inline ApiException jawabanHilang()
{
    ApiException e(0, QStringLiteral("tak_pasti"), QStringLiteral("Koneksi terputus sebelum server menjawab."));
    e.takPasti = true;
    e.terkirim = true;
    return e;
}

// Sent, and its answer lost once the timer runs out.
inline QCoro::Task<void> hilangSaat(QTimer* pintu)
{
    co_await qCoro(pintu, &QTimer::timeout);
    throw jawabanHilang();
}

// Notes the question ("judul: pesan") and answers it.
inline QCoro::Task<bool> jawab(QStringList* tanya, QString judul, QString pesan, bool ya)
{
    *tanya << judul + QStringLiteral(": ") + pesan;
    co_return ya;
}

} // namespace uji::tak_pasti
