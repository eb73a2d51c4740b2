#pragma once
// Registration of the cashier's endpoints of the sample service.
#include "fake_server.h"
#include "sampel.h"

namespace fake {

// POST "/sales" and the "/drafts" routes.
void pasangJualKasir(FakeServer& server, Sampel& sampel);

} // namespace fake
