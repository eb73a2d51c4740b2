#pragma once
// Which page belongs to which menu entry. Every page class is constructed
// as XPage(FokusHalaman* fokus, QWidget* parent = nullptr), wraps its content
// in KerangkaHalaman with that node (the print-settings page binds its keys
// itself), and reads the user and the open-menu operation from Sesi::of.
#include "data/menu.h"
#include "widgets/kit_fwd.h"

#include <functional>

class FokusHalaman;

namespace daftar_halaman {

// Makes an entry's page; the one constructor argument is the entry's focus node.
using Pembuat = std::function<QWidget*(Menu, FokusHalaman*)>;

QWidget* buat(Menu m, FokusHalaman* fokus);

} // namespace daftar_halaman
