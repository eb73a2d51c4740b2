#include "theme/tema.h"

QCoro::Task<void> Tema::muat()
{
    co_return;
}
