#pragma once
// Phone numbers as the service stores them. Numbers of the form TMP0042 are
// placeholders the system assigns to customers without a phone; they are
// never shown, printed or linked.
#include <QString>

namespace telepon {

// True when the trimmed text is "TMP" followed by one or more digits.
bool nomorSistem(const QString& nomor);
// The number to show: empty for a placeholder, else the trimmed text.
QString hpTampil(const QString& nomor);

} // namespace telepon
