#include "services/pembelian_api.h"

#include "services/api_klien.h"

namespace pembelian_api {

bool saldoKurang(std::exception_ptr galat)
{
    if (!galat)
        return false;
    try {
        std::rethrow_exception(galat);
    } catch (const ApiException& e) {
        return e.status == 409 && e.code == QLatin1String("low_balance");
    } catch (...) {
        // Any other failure is not the low-balance refusal; the caller
        // reports it as it does every failure.
    }
    return false;
}

} // namespace pembelian_api
