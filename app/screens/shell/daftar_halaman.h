#pragma once
// Which page belongs to which menu entry.
#include "data/menu.h"

#include <functional>

class FokusHalaman;
class QWidget;

namespace daftar_halaman {

// Makes an entry's page; the one constructor argument is the entry's focus node.
using Pembuat = std::function<QWidget*(Menu, FokusHalaman*)>;

QWidget* buat(Menu m, FokusHalaman* fokus);

} // namespace daftar_halaman
