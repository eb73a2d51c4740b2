#pragma once
// The process-wide theme state: the user's choice and the palette every
// control reads while it builds. With the automatic choice the accent follows
// the shop's profit signal (green = profit today), checked every minute while
// somebody is logged in.
#include "theme/palet.h"
#include "theme/pilihan_tema.h"
#include "utils/nilai.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class QTimer;

class Tema {
public:
    // Where the profit signal comes from: true, false, or none when it could
    // not be had. Unset means "no signal" (nothing changes).
    using SumberSinyal = std::function<QCoro::Task<std::optional<bool>>()>;

    // The active palette. Its `berubah` fires on every replacement;
    // listeners that rebuild the view tree follow `versi` instead.
    static Nilai<Palet>& aktif();
    // The user's choice.
    static Nilai<PilihanTema>& pilihan();
    // Goes up by one each time the active palette gets another accent.
    static Nilai<qint64>& versi();

    // The login state: `berubah` fires when the active user changes,
    // `sedangMasuk` tells whether somebody is logged in. Without it nobody
    // counts as logged in.
    static void pasangStatusMasuk(NilaiDasar* berubah, std::function<bool()> sedangMasuk);

    // Loads the stored choice and starts the automatic check, which asks
    // `ambilSinyal` from then on.
    static QCoro::Task<void> muat(SumberSinyal ambilSinyal = {});
    // Makes a choice and stores it.
    static QCoro::Task<void> pilih(PilihanTema p);
    // Starts or stops the periodic signal check to match the choice and the
    // login state.
    static void selaraskanSinyal();
    // Asks the signal once and applies it.
    static QCoro::Task<void> periksaSinyal();

    // The running signal timer, or null when none runs.
    static QTimer* pewaktuSinyal();
    // Back to the state before muat(), without a signal source (tests).
    static void aturUlang();

    static constexpr int intervalSinyalMs = 60'000;

private:
    static Palet _paletUntuk(PilihanTema p);
    static void _terapkan();
    static void _sambungStatusMasuk();
};

// The accent getters every control reads while it builds.
struct W {
    static QColor aksen() { return Tema::aktif().nilai().aksen; }
    static QColor aksenTua() { return Tema::aktif().nilai().aksenTua; }
    static QColor aksenGelap() { return Tema::aktif().nilai().aksenGelap; }
    static QColor aksenPucat() { return Tema::aktif().nilai().aksenPucat; }
    static QColor aksenMuda() { return Tema::aktif().nilai().aksenMuda; }
    static QColor aksenBingkai() { return Tema::aktif().nilai().aksenBingkai; }
    static QColor aksenSamar() { return Tema::aktif().nilai().aksenSamar; }
    static QColor aksenMati() { return Tema::aktif().nilai().aksenMati; }
};
