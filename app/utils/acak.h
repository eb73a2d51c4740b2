#pragma once
// The one seam for secure randomness (device id, sale request id).
#include <QByteArray>
#include <QString>

#include <functional>

namespace acak {

// n bytes from the cryptographically secure source.
QByteArray bytes(int n);
// n bytes written as 2n lower-case hexadecimal digits.
QString hex(int n);

// Replaces the source (tests). An empty function restores the system source.
void aturSumber(std::function<QByteArray(int)> sumber);

} // namespace acak
