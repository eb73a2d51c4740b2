#pragma once
// A menu page that is not there yet: its title and a short note inside the
// page frame, so that the shell, its keys and its focus work for every entry.
#include "data/menu.h"
#include "screens/shell/fokus_halaman.h"

#include <QWidget>

class HalamanSementara : public QWidget {
    Q_OBJECT
public:
    HalamanSementara(Menu menu, FokusHalaman* fokus, QWidget* parent = nullptr);
};
