#pragma once
// The records a lost save of the workshop may have made, looked up by the
// vehicle's plate over the pages of the service's list (for
// PelaksanaAksi::TanpaId::cariTemuan): a work order (the intake form's, an
// estimate made a work order), an estimate, a booking. The runner reads
// them when the save is pressed and again after a drop; the one that
// appeared between is the record found (temuan_baru::baru).
//
// A look-up given a Bacaan also keeps what each read saw, so that the page
// can say what appeared after the send ("Di daftar muncul WO-2412-0045
// (Menunggu) untuk B 7070 UJI.") and never names a record of the plate
// that was there before. Widget-free.
#include "ui_state/temuan_baru.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace temuan_bengkel {

// What the look-ups of one save read, oldest first: each read's records of
// the plate as the sentence names them ("WO-2412-0045 (Menunggu)"). One per
// save, shared by its look-up and its sentence.
class Bacaan {
public:
    struct Rekaman {
        qint64 id = 0;
        QString nama;
    };
    // A read that came through; `utuh`: it read the whole list.
    void tambah(QList<Rekaman> dibaca, bool utuh)
    {
        _isi->append(std::move(dibaca));
        *_utuh = *_utuh && utuh;
    }
    // The records of the last read that the first did not hold; none until
    // two reads came through, or when a read was cut (what it did not
    // reach could be either).
    std::optional<QList<Rekaman>> muncul() const;

private:
    std::shared_ptr<QList<QList<Rekaman>>> _isi = std::make_shared<QList<QList<Rekaman>>>();
    std::shared_ptr<bool> _utuh = std::make_shared<bool>(true);
};

// The work orders, estimates and bookings of the plate (by the plate's
// letters and digits, whatever its blanks), kept in `bacaan` when given.
temuan_baru::Cari wo(const QString& plat, std::optional<Bacaan> bacaan = std::nullopt);
temuan_baru::Cari estimasi(const QString& plat, std::optional<Bacaan> bacaan = std::nullopt);
temuan_baru::Cari booking(const QString& plat, std::optional<Bacaan> bacaan = std::nullopt);

// What appeared for the plate after the send, in one sentence: "Di daftar
// muncul <records> untuk <plat>.", or "Belum ada <jenis> baru untuk <plat>
// di daftar." when nothing did; empty until both reads came through whole.
QString kalimatMuncul(const Bacaan& bacaan, const QString& jenis, const QString& plat);

} // namespace temuan_bengkel
