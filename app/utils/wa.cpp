/*
 * Builds WhatsApp click-to-chat links and the Indonesian message texts for service reminders,
 * estimates, service summaries, payment reminders and sale notes. nomorWa turns a stored phone
 * into digits with 62 in front, and tautanWa puts that number and the encoded message into a wa.me
 * link. Each susunPesanWa function collects lines into a list and joins them with newlines: the
 * greeting comes from salam, the shop name from bagianToko and the item lines from barisItem.
 */
#include "utils/wa.h"

#include "utils/format.h"
#include "utils/frt.h"
#include "utils/kueri.h"
#include "utils/telepon.h"

#include <QStringList>

namespace wa {

std::optional<QString> nomorWa(const QString& telepon)
{
    // Placeholders are rejected before the digits are read, so TMP0042 never becomes a number.
    if (telepon::nomorSistem(telepon))
        return std::nullopt;
    QString d = format::hanyaDigit(telepon);
    if (d.isEmpty())
        return std::nullopt;
    // Example: 0812-3456-789 gives 08123456789, and its 0 becomes 62, giving 628123456789. A
    // leading 8 only gets 62 put in front, and any other start is kept as it is.
    if (!d.startsWith(QLatin1String("62"))) {
        if (d.startsWith(QLatin1Char('0')))
            d = QStringLiteral("62") + d.mid(1);
        else if (d.startsWith(QLatin1Char('8')))
            d.prepend(QStringLiteral("62"));
    }
    // Only 9 to 15 digits, the country code included, count as a number.
    if (d.size() < 9 || d.size() > 15)
        return std::nullopt;
    return d;
}

QString tautanWa(const QString& telepon, const QString& pesan)
{
    // Each '+' left in the encoded message is sent as %20, the encoding of a blank.
    const QString teks = kueri::enkode(pesan).replace(QLatin1Char('+'), QStringLiteral("%20"));
    return QStringLiteral("https://wa.me/") + nomorWa(telepon).value_or(QString()) + QStringLiteral("?text=") + teks;
}

namespace {

QString salam(const QString& nama)
{
    const QString n = nama.trimmed();
    // A blank name leaves the greeting without one: "Halo,".
    return n.isEmpty() ? QStringLiteral("Halo,") : QStringLiteral("Halo ") + n + QLatin1Char(',');
}

QString bagianToko(const QString& kata, const QString& toko)
{
    const QString t = toko.trimmed();
    // An empty shop name drops the whole phrase, its leading word included.
    return t.isEmpty() ? QString() : kata + t;
}

// The first fifteen lines as "- name xqty: Rp amount", then how many more.
QStringList barisItem(const QList<ItemPesan>& item)
{
    QStringList baris;
    // Services show no quantity; goods show it as " x" plus frt::qtyTeks.
    for (const ItemPesan& i : item.mid(0, 15))
        baris << QStringLiteral("- ") + i.nama + (i.jasa ? QString() : QStringLiteral(" x") + frt::qtyTeks(i.qty))
                + QStringLiteral(": Rp ") + format::angka(i.jumlah);
    // Example: 18 items give 15 lines and "- … dan 3 item lainnya".
    if (item.size() > 15)
        baris << QStringLiteral("- … dan %1 item lainnya").arg(item.size() - 15);
    return baris;
}

} // namespace

QString susunPesanWaPengingat(const QList<KendaraanPengingat>& kendaraan, const QString& nama,
    const QString& namaToko, bool jatuhTempo)
{
    QStringList baris;
    baris << salam(nama);
    // jatuhTempo picks the wording: already due, or a scheduled reminder.
    baris << QStringLiteral("kami") + bagianToko(QStringLiteral(" dari "), namaToko)
            + (jatuhTempo ? QStringLiteral(" mengingatkan bahwa kendaraan Anda sudah waktunya servis berkala:")
                          : QStringLiteral(" mengingatkan jadwal servis berkala kendaraan Anda:"));
    baris << QString();
    // At most three vehicles are listed; a blank unit reads "Kendaraan".
    for (const KendaraanPengingat& k : kendaraan.mid(0, 3)) {
        const QString unit = k.unit.trimmed();
        baris << QStringLiteral("- ") + (unit.isEmpty() ? QStringLiteral("Kendaraan") : unit) + QStringLiteral(" (")
                + k.plat + QLatin1Char(')');
    }
    baris << QString();
    baris << QStringLiteral("Silakan hubungi kami untuk jadwal servis. Terima kasih.");
    return baris.join(QLatin1Char('\n'));
}

QString susunPesanWaEstimasi(const PesanEstimasi& pesan, const QString& namaToko)
{
    const RincianPesan& e = pesan.rincian;
    QStringList baris;
    baris << salam(e.pelanggan);
    QStringList unit;
    // Vehicle and plate are trimmed and only the non-empty ones are kept, joined with " · ". With
    // neither, the "untuk" part is left out.
    for (const QString& u : {e.kendaraan.trimmed(), e.plat.trimmed()})
        if (!u.isEmpty())
            unit << u;
    baris << QStringLiteral("berikut estimasi biaya") + bagianToko(QStringLiteral(" dari "), namaToko)
            + (unit.isEmpty() ? QString() : QStringLiteral(" untuk ") + unit.join(QStringLiteral(" · ")))
            + u':';
    baris << QString();
    baris << barisItem(e.item);
    baris << QString();
    baris << QStringLiteral("*Total: ") + format::rp(e.total) + u'*';
    // The validity and note lines appear only when the optional holds a value.
    if (pesan.berlakuSampai)
        baris << QStringLiteral("Harga berlaku sampai ") + *pesan.berlakuSampai + u'.';
    if (pesan.catatan)
        baris << QStringLiteral("Catatan: ") + *pesan.catatan;
    baris << QString();
    baris << QStringLiteral("No. estimasi ") + e.kode + QStringLiteral(". Mohon konfirmasi bila setuju. Terima kasih.");
    return baris.join(QLatin1Char('\n'));
}

namespace {

// "D/M/YYYY" of a date, without leading zeros.
QString tanggalWa(const QDateTime& tanggal)
{
    const QDate d = tanggal.date();
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

} // namespace

QString susunPesanWaServis(const PesanServis& pesan, const QString& namaToko, const QDateTime& tanggal)
{
    const RincianPesan& s = pesan.rincian;
    QStringList baris;
    baris << salam(s.pelanggan);
    QStringList unit;
    // Here vehicle and plate are used as stored; only empty ones are skipped.
    for (const QString& t : {s.kendaraan, s.plat})
        if (!t.isEmpty())
            unit << t;
    baris << QStringLiteral("terima kasih sudah servis") + bagianToko(QStringLiteral(" di "), namaToko)
            + QStringLiteral(". Berikut ringkasan servis ") + s.kode + QStringLiteral(" (") + tanggalWa(tanggal)
            + QLatin1Char(')') + (unit.isEmpty() ? QString() : QStringLiteral(" untuk ") + unit.join(QStringLiteral(" · ")))
            + QLatin1Char(':');
    baris << QString();
    baris << barisItem(s.item);
    baris << QString();
    baris << QStringLiteral("*Total: ") + format::rp(s.total) + QLatin1Char('*');
    QStringList catatan;
    // Blank notes are skipped and the rest trimmed. At most five are listed, under a heading that
    // appears only when one remains.
    for (const QString& c : pesan.catatanMekanik)
        if (!c.trimmed().isEmpty())
            catatan << QStringLiteral("- ") + c.trimmed();
    if (!catatan.isEmpty()) {
        baris << QString() << QStringLiteral("Catatan mekanik:");
        baris << catatan.mid(0, 5);
    }
    baris << QString() << QStringLiteral("Terima kasih.");
    return baris.join(QLatin1Char('\n'));
}

} // namespace wa

namespace wa {

QString susunPesanWaTagih(const PesanTagih& pesan, const QString& namaToko)
{
    QStringList baris;
    baris << salam(pesan.pihak);
    baris << QStringLiteral("kami") + bagianToko(QStringLiteral(" dari "), namaToko)
            + QStringLiteral(" mengingatkan tagihan ") + pesan.ref + QStringLiteral(" (") + pesan.sumber
            + QStringLiteral(") dengan sisa pembayaran *") + format::rp(pesan.sisa) + QStringLiteral("*.");
    if (pesan.jatuhTempo) {
        const QString tgl = tanggalWa(*pesan.jatuhTempo);
        // A hariLewat below 1, zero or negative included, gives just the due date. From 1 day on,
        // the line adds how many days have passed.
        baris << (pesan.hariLewat < 1
                      ? QStringLiteral("Jatuh tempo ") + tgl + QLatin1Char('.')
                      : QStringLiteral("Jatuh tempo ") + tgl + QStringLiteral(" — sudah lewat ")
                          + QString::number(pesan.hariLewat) + QStringLiteral(" hari."));
    }
    baris << QString();
    baris << QStringLiteral("Mohon konfirmasi jadwal pembayarannya. Abaikan pesan ini bila sudah membayar. Terima kasih.");
    return baris.join(QLatin1Char('\n'));
}

QString susunPesanWaNota(const PesanNota& pesan, const QString& namaToko)
{
    const RincianPesan& n = pesan.rincian;
    QStringList baris;
    baris << salam(n.pelanggan);
    baris << QStringLiteral("terima kasih sudah servis") + bagianToko(QStringLiteral(" di "), namaToko) +
            QStringLiteral(". Berikut rincian nota ") + n.kode + QStringLiteral(" (") +
            tanggalWa(pesan.waktu) + QStringLiteral("):");
    baris << QString();
    baris << barisItem(n.item);
    baris << QString();
    // The discount line appears only for a positive discount.
    if (pesan.diskon > 0)
        baris << QStringLiteral("Diskon: ") + format::rp(pesan.diskon);
    baris << QStringLiteral("*Total: ") + format::rp(n.total) + u'*';
    // Void wins over the payment status. Otherwise a sisaPiutang below 1 reads LUNAS, and anything
    // more shows the amount still owed.
    if (pesan.batal)
        baris << QStringLiteral("Nota ini sudah dibatalkan.");
    else if (pesan.sisaPiutang < 1)
        baris << QStringLiteral("Status: LUNAS");
    else
        baris << QStringLiteral("Sisa tagihan: ") + format::rp(pesan.sisaPiutang);
    baris << QString() << QStringLiteral("Terima kasih.");
    return baris.join(QLatin1Char('\n'));
}

} // namespace wa
