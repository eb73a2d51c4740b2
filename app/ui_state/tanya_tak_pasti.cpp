#include "ui_state/tanya_tak_pasti.h"

#include "utils/format.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace tanya_tak_pasti {

namespace {

// Whether `baru` would say again a run of four words `sudah` holds (a
// corrected form's save after its lost one: "Pengeluaran Rp 16.000
// (Operasional) dari Kas Laci" after "Pengeluaran Rp 15.000 (Operasional)
// dari Kas Laci").
bool mengulang(const QString& sudah, const QString& baru)
{
    constexpr qsizetype n = 4;
    const QStringList a = sudah.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList b = baru.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QSet<QString> ada;
    for (qsizetype i = 0; i + n <= a.size(); ++i)
        ada.insert(a.mid(i, n).join(QLatin1Char(' ')));
    for (qsizetype i = 0; i + n <= b.size(); ++i)
        if (ada.contains(b.mid(i, n).join(QLatin1Char(' '))))
            return true;
    return false;
}

} // namespace

QString sebab(bool habisWaktu)
{
    return habisWaktu ? QStringLiteral("server tidak menjawab tepat waktu.")
                      : QStringLiteral("koneksi terputus sebelum server menjawab.");
}

namespace {

QString dibacaTadi(const IngatanTakPasti::Catatan& hilang, const QString& keadaan)
{
    QString k = keadaan;
    // "Di daftar …" follows the comma in small letters; a code stays, and
    // so does a record's name ("Servis Ringan Motor sekarang …").
    const auto namaDulu = [&k](const QString& nama) { return !nama.isEmpty() && k.startsWith(nama); };
    const bool nama = namaDulu(hilang.nama) || (hilang.temuan && namaDulu(hilang.temuan->nama));
    if (!nama && k.size() > 1 && k.at(0).isUpper() && k.at(1).isLower())
        k[0] = k.at(0).toLower();
    if (!hilang.waktuKeadaan.isValid())
        return QStringLiteral("Saat dimuat ulang tadi, ") + k;
    return QStringLiteral("Saat dimuat ulang pukul %1, ").arg(format::jamMenit(hilang.waktuKeadaan.toLocalTime())) + k;
}

} // namespace

QString dibacaTadi(const IngatanTakPasti::Catatan& hilang)
{
    const QString k = hilang.keadaan.trimmed();
    return k.isEmpty() ? QString() : dibacaTadi(hilang, k);
}

Pertanyaan susun(const IngatanTakPasti::Catatan& hilang, const Kini& kini)
{
    const QString saat = hilang.habisWaktu ? QStringLiteral("server terlambat menjawab")
                                           : QStringLiteral("koneksi terputus");
    // The state as the screen shows it now, else as read after the drop.
    const bool segar = !kini.keadaan.trimmed().isEmpty();
    const QString keadaan = (segar ? kini.keadaan : hilang.keadaan).trimmed();
    QString pesan = hilang.kiriman + QStringLiteral(" mungkin sudah tersimpan");
    // The record found for it, unless the state sentence names it already.
    const bool adaTemuan = hilang.temuan && !hilang.temuan->nama.isEmpty();
    if (adaTemuan && !keadaan.contains(hilang.temuan->nama))
        pesan += QStringLiteral(" sebagai ") + hilang.temuan->nama;
    pesan += QStringLiteral(" saat ") + saat + QStringLiteral(" tadi.");
    if (!keadaan.isEmpty())
        pesan += QLatin1Char(' ') + (segar ? keadaan : dibacaTadi(hilang, keadaan));
    // The reload showed it stored: sending the same again is never a
    // plain resend.
    const bool diketahui = hilang.putusan == IngatanTakPasti::Putusan::tersimpan;
    if (kini.sama && !adaTemuan && !diketahui) {
        pesan += QStringLiteral(" Kirim lagi hanya bila data yang tampil menunjukkan belum tersimpan.");
        return {QStringLiteral("Kirim ulang?"), pesan, QStringLiteral("Kirim Lagi")};
    }
    if (kini.sama && adaTemuan)
        // The found record named once: by the state sentence or here.
        pesan += keadaan.contains(hilang.temuan->nama)
                     ? QStringLiteral(" Kirim lagi hanya bila yang tercatat itu bukan kiriman ini.")
                     : QStringLiteral(" Kirim lagi hanya bila %1 bukan kiriman itu.").arg(hilang.temuan->nama);
    else if (kini.sama)
        pesan += QStringLiteral(" Yang tampil menunjukkan sudah tersimpan; kirim lagi hanya bila memang "
                                "dimaksud dua kali.");
    else if (kini.kiriman == hilang.kiriman)
        // The same words with other contents, or on another record.
        pesan += kini.nama.isEmpty() || kini.nama == hilang.nama
                     ? QStringLiteral(" Kirim yang sekarang hanya bila memang itu yang dimaksud.")
                     : QStringLiteral(" Kirim yang sama untuk %1 hanya bila memang itu yang dimaksud.").arg(kini.nama);
    else {
        // What is about to be sent, unless its words would say again what
        // the sentence said of the lost one: then as the screen holds it.
        const QString apa = mengulang(pesan, kini.kiriman) ? QStringLiteral("yang sekarang") : kini.kiriman;
        if (kini.lain)
            pesan += hilang.nama.isEmpty()
                ? QStringLiteral(" Kirim %1 hanya bila memang itu yang dimaksud.").arg(apa)
                : QStringLiteral(" Kirim %1 hanya bila memang itu yang dimaksud, bukan %2.")
                      .arg(apa, hilang.nama);
        else
            pesan += QStringLiteral(" Kirim %1 hanya bila data yang tampil memang memerlukannya.").arg(apa);
    }
    return {QStringLiteral("Periksa dulu"), pesan, QStringLiteral("Tetap Kirim")};
}

std::optional<Pertanyaan> sebelumPergi(const IngatanTakPasti& ingatan, Pergi pergi)
{
    // On their way now (a sale among them), then the unknown ones, newest
    // first; a sale on its way is named once, as on its way.
    QStringList dikirim;
    for (const IngatanTakPasti::Kiriman& k : ingatan.sedangDikirim())
        dikirim << k.kiriman;
    QStringList belum;
    for (const IngatanTakPasti::Catatan& c : ingatan.belumJelas()) {
        if (ingatan.sedangDikirim(c.idPermintaan))
            continue;
        // When it was sent, as the list says it, and what the reload showed.
        const QDateTime lokal = c.waktu.toLocalTime();
        QString satu = c.kiriman +
            QStringLiteral(" (dikirim %1 %2").arg(format::tglRingkas(lokal), format::jamMenit(lokal));
        if (const QString keadaan = c.keadaan.trimmed(); !keadaan.isEmpty())
            satu +=
                QStringLiteral(" · ") + (keadaan.endsWith(QLatin1Char('.')) ? keadaan.chopped(1) : keadaan);
        belum << satu + QLatin1Char(')');
    }
    if (dikirim.isEmpty() && belum.isEmpty())
        return std::nullopt;
    constexpr qsizetype paling = 4;
    const auto daftar = [](QStringList nama, qsizetype batas) {
        const qsizetype n = nama.size();
        if (n > batas) {
            nama = nama.mid(0, batas);
            nama << QStringLiteral("%1 kiriman lain").arg(n - batas);
        }
        return nama.join(QStringLiteral("; "));
    };
    QStringList kalimat;
    if (!dikirim.isEmpty())
        kalimat << daftar(dikirim, paling) + QStringLiteral(" masih dikirim: jawabannya belum datang.");
    if (!belum.isEmpty())
        kalimat << daftar(belum, std::max<qsizetype>(1, paling - dikirim.size())) +
                       QStringLiteral(" belum jelas: jawabannya tidak sampai, jadi mungkin sudah tersimpan.");
    // What leaving does, and the button that goes on, by Pergi.
    static const std::array<std::pair<const char*, const char*>, 4> kata{{
        {"keluar", "Tetap Keluar"},
        {"ganti cabang", "Tetap Ganti Cabang"},
        {"tutup shift", "Tetap Tutup Shift"},
        {"menutup aplikasi", "Tetap Tutup"},
    }};
    const auto& [apa, tombol] = kata.at(static_cast<std::size_t>(pergi));
    if (belum.isEmpty())
        kalimat << QStringLiteral("Tunggu jawabannya sebelum %1.").arg(QString::fromUtf8(apa));
    else if (ingatan.tersimpanDiKomputer())
        kalimat << QStringLiteral("Catatannya tetap di komputer ini sampai jelas; periksa dulu sebelum %1.")
                       .arg(QString::fromUtf8(apa));
    else
        kalimat << QStringLiteral("Catatannya tidak bisa disimpan di komputer ini; periksa dulu sebelum %1.")
                       .arg(QString::fromUtf8(apa));
    return Pertanyaan{QStringLiteral("Ada kiriman belum jelas"), kalimat.join(QLatin1Char(' ')),
                      QString::fromUtf8(tombol)};
}

} // namespace tanya_tak_pasti
