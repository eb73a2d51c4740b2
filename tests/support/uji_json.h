#pragma once
// QCOMPARE for wire JSON values: compares them as values (member order
// included, as the wire keeps it) and shows both as compact text on failure.
#include "utils/json.h"

#include <QTest>
#include <QtCore/qfloat16.h>  // complete, so overload resolution of qCompare can look at it

namespace QTest {

inline bool qCompare(const Json& aktual, const Json& harapan, const char* teksAktual, const char* teksHarapan,
    const char* berkas, int baris)
{
    const QByteArray a = json::keBytes(aktual);
    const QByteArray h = json::keBytes(harapan);
    return qCompare(a, h, teksAktual, teksHarapan, berkas, baris);
}

} // namespace QTest
