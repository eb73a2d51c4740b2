#pragma once
// Opens a prepared WhatsApp message (utils/wa) in the system's browser, or
// copies its link when it cannot be opened.
#include "services/pembuka_tautan.h"

#include <QCoroTask>
#include <QString>

namespace wa {

// Opens the link; the text to flash says how it went.
QCoro::Task<QString> bukaWa(PembukaTautan& pembuka, QString telepon, QString pesan);

} // namespace wa
