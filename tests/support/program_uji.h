#pragma once
// A test program holds several Qt Tests compiled together (tests/CMakeLists.txt);
// its first argument names the one to run: `uji_data_0 stok -v2` runs the
// tests of tests/data/tst_stok.cpp with Qt Test's arguments `-v2`.

#include <QStringList>

namespace uji {

struct UjiProgram {
    const char* nama;
    int (*jalankan)(int argc, char** argv);
};

// Runs the test named by argv[1] with the arguments after it, as if it were
// its own program named tst_<name>; with no known name, lists the names.
int jalankanUjiProgram(int argc, char** argv, const UjiProgram* awal, const UjiProgram* akhir);

// The arguments that start the running test again in a child process of
// this program: its name, then `lagi`.
QStringList argumenUjiIni(const QStringList& lagi);

} // namespace uji
