#pragma once
// The session service against the sample service on loopback, for the
// tests of the screens.
#include "services/akun_tersimpan.h"
#include "services/layanan.h"
#include "services/preferensi.h"
#include "utils/jam.h"

#include "layanan_sampel.h"
#include "sampel_sesi.h"
#include "uji.h"

#include <QDateTime>
#include <QTest>

namespace uji {

struct SesiUji : LayananSampel {
    // The last closed cash session of a sample user.
    void aturKasTerakhir(int idPengguna, double kas)
    {
        auto& d = sampel->bagian<fake::DataSesi>();
        d.sesiKas.push_back({d.idBerikut++, idPengguna, 1, QStringLiteral("Kasir"), 300000,
            QStringLiteral("2026-12-13T01:00:00Z"), kas, QStringLiteral("2026-12-13T14:05:00Z")});
    }
};

// A saved account that logged in `menitLalu` minutes before now.
inline void simpanAkun(const QString& identitas, const QString& nama, const QString& peran, int menitLalu, bool pemilik = false)
{
    akun_tersimpan::catatAkun({identitas, nama, peran, pemilik, jam::sekarang().addSecs(-60 * menitLalu)});
}

} // namespace uji
