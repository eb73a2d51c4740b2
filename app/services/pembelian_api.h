#pragma once
// The purchasing service module. Its query strings go through kueri::; its
// low-balance test also serves the money pages, which send a money-out
// request again with "confirm_low_balance" true once the user agrees.
#include <exception>

namespace pembelian_api {

// True only for an ApiException with status 409 and code "low_balance".
bool saldoKurang(std::exception_ptr galat);

} // namespace pembelian_api
