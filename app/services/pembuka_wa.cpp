/*
 * Builds a WhatsApp link from the phone and message and opens it through the checked opener,
 * copying the link when that fails; each outcome returns its own message to flash.
 */
#include "services/pembuka_wa.h"

#include "utils/wa.h"

namespace wa {

QCoro::Task<QString> bukaWa(PembukaTautan& pembuka, QString telepon, QString pesan)
{
    const QString tautan = tautanWa(telepon, pesan);
    if (pembuka_tautan::bukaAman(pembuka, tautan))
        co_return nomorWa(telepon) ? QStringLiteral("WhatsApp dibuka — periksa pesan lalu tekan kirim.")
                                   : QStringLiteral("WhatsApp dibuka — pilih kontak pelanggan (nomor belum tersimpan).");
    pembuka.salin(tautan);
    co_return QStringLiteral("WhatsApp tidak bisa dibuka. Tautan disalin: tempel di browser.");
}

} // namespace wa
