#pragma once
// The process-wide theme state.
#include <QCoroTask>

class Tema {
public:
    // Loads the stored choice and starts the automatic check.
    static QCoro::Task<void> muat();
};
