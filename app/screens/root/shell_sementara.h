#pragma once
// Stands in for the shell until the shell exists: the active user's name,
// the start entry and a way to log out.
#include "data/menu.h"
#include "data/pengguna.h"

#include <QWidget>

class ShellSementara : public QWidget {
public:
    ShellSementara(const PenggunaContoh& pengguna, Menu mulai, QWidget* parent = nullptr);
    const PenggunaContoh& pengguna() const { return _pengguna; }
    Menu mulai() const { return _mulai; }

private:
    PenggunaContoh _pengguna;
    Menu _mulai;
};
