#pragma once
// Registration of the cashier's endpoints of the sample service.
#include "fake_server.h"
#include "sampel.h"

namespace fake {

// A cashier route: answers only requests that carry a valid access token.
void daftarRuteKasir(FakeServer& server, Sampel& sampel, const QByteArray& method, const QByteArray& pola, Penangan penangan);
// POST "/sales" and the "/drafts" routes.
void pasangJualKasir(FakeServer& server, Sampel& sampel);

} // namespace fake
