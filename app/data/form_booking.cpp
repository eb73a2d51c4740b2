/*
 * Builds the booking form's time slots and long date, and turns a FormBk into its missing-field
 * list and its request. A form starts from baru for a new booking or from dari for a reschedule.
 * kurang is checked before isian builds what is sent, and platRapat gives the form in which plates
 * are compared.
 */
#include "data/form_booking.h"

#include "data/baca_json.h"
#include "data/pembelian.h"
#include "utils/format.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace booking_page {

const QStringList& slotJam()
{
    // Built once on the first call: 480 to 1050 minutes in steps of 30 gives twenty zero-padded
    // slots, 08:00 through 17:30.
    static const QStringList slot = [] {
        QStringList s;
        for (int m = 8 * 60; m <= 17 * 60 + 30; m += 30)
            s << QStringLiteral("%1:%2")
                     .arg(m / 60, 2, 10, QLatin1Char('0'))
                     .arg(m % 60, 2, 10, QLatin1Char('0'));
        return s;
    }();
    return slot;
}

QStringList slotUntuk(const std::optional<QString>& jam)
{
    QStringList s = slotJam();
    // A time off the grid, say "07:45", is added and the list is sorted as text. Zero-padded times
    // sort in time order, so it lands before "08:00".
    if (jam && !s.contains(*jam)) {
        s << *jam;
        std::sort(s.begin(), s.end());
    }
    return s;
}

QString tanggalPanjang(const QDateTime& tanggal)
{
    static const std::array<const char*, 7> hari{"Sen", "Sel", "Rab", "Kam", "Jum", "Sab", "Min"};
    const QDate d = tanggal.date();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the minus one into the Monday-first
    // table.
    return QString::fromLatin1(hari[size_t(d.dayOfWeek() - 1)]) + QStringLiteral(", ") +
        format::tglRingkas(tanggal, QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
}

QDateTime tengahMalam(QDate hari)
{
    return QDateTime(hari, QTime(0, 0));
}

} // namespace booking_page

FormBk FormBk::baru(QDate hari, bool mobil)
{
    FormBk f;
    f.tanggal = booking_page::tengahMalam(hari);
    f.mobil = mobil;
    return f;
}

FormBk FormBk::dari(const BookingRuvo& b)
{
    FormBk f;
    f.asli = b;
    f.tanggal = b.tanggal;
    f.jam = b.jam;
    f.keluhan = b.keluhan;
    f.catatan = b.catatan;
    return f;
}

QStringList FormBk::kurang(QDate hariIni) const
{
    QStringList k;
    // Plate and customer are asked only of a new booking with no registered vehicle; a reschedule
    // or a found vehicle needs neither.
    if (!asli && !kendaraan) {
        if (plat.trimmed().isEmpty())
            k << QStringLiteral("No. Polisi");
        if (nama.trimmed().isEmpty())
            k << QStringLiteral("Nama pelanggan");
        if (hp.trimmed().isEmpty())
            k << QStringLiteral("No. HP");
    }
    // A reschedule may keep its own past day. A booking for 3 Mar opened on 5 Mar passes while it
    // stays on 3 Mar, but moving it to 4 Mar is refused.
    const bool hariSendiri = asli && tanggal.date() == asli->tanggal.date();
    if (tanggal.date() < hariIni && !hariSendiri)
        k << QStringLiteral("Tanggal (tidak boleh sebelum hari ini)");
    return k;
}

IsianBooking FormBk::isian() const
{
    IsianBooking i;
    i.tanggal = tanggal;
    i.jam = jam;
    i.keluhan = keluhan;
    i.catatan = catatan;
    if (kendaraan)
        i.kendaraanId = kendaraan->id;
    i.plat = plat;
    i.jenis = mobil ? QStringLiteral("mobil") : QStringLiteral("motor");
    i.merek = merek;
    i.model = model;
    i.tahun = baca::bulatDariTeks(tahun);
    i.tipeId = tipeId;
    i.nama = nama;
    i.hp = hp;
    return i;
}

QString platRapat(const QString& plat)
{
    QString p = plat.toUpper();
    // \s matches any blank, so "b 1234 xy" becomes "B1234XY".
    p.remove(QRegularExpression(QStringLiteral("\\s")));
    return p;
}
