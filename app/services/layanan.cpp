#include "services/layanan.h"

namespace layanan {

QCoro::Task<void> siapkanLayanan()
{
    co_return;
}

} // namespace layanan
