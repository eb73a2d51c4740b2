#pragma once
// The cashier's customer choice: the search picker over the service's
// customers with "Tanpa pelanggan" and "+ Pelanggan Baru" in its footer; the
// choice goes to the cashier's state, which prices the note anew.
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QString>

#include <functional>

class KasirPageState;

namespace kasir_pelanggan {

// A flash message of the page (text, error).
using Kilas = std::function<void(const QString&, bool)>;

// The name a search text proposes for a new customer: the text trimmed when
// it has a letter A to Z, else empty (a typed phone number is no name).
QString namaUsulan(const QString& cari);

// Opens the choice over konteks and applies what is picked.
QCoro::Task<void> pilih(QWidget* konteks, KasirPageState* state, Kilas kilas);

} // namespace kasir_pelanggan
