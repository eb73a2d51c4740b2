#include "ui_state/tanya_tak_pasti.h"

#include <QSet>
#include <QStringList>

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

Pertanyaan susun(const IngatanTakPasti::Catatan& hilang, const Kini& kini)
{
    const QString saat = hilang.habisWaktu ? QStringLiteral("server terlambat menjawab")
                                           : QStringLiteral("koneksi terputus");
    const QString keadaan = (kini.keadaan.isEmpty() ? hilang.keadaan : kini.keadaan).trimmed();
    QString pesan = hilang.kiriman + QStringLiteral(" mungkin sudah tersimpan");
    // The record found for it, unless the state sentence names it already.
    const bool adaTemuan = hilang.temuan && !hilang.temuan->nama.isEmpty();
    if (adaTemuan && !keadaan.contains(hilang.temuan->nama))
        pesan += QStringLiteral(" sebagai ") + hilang.temuan->nama;
    pesan += QStringLiteral(" saat ") + saat + QStringLiteral(" tadi.");
    if (!keadaan.isEmpty())
        pesan += QLatin1Char(' ') + keadaan;
    if (kini.sama && !adaTemuan) {
        pesan += QStringLiteral(" Kirim lagi hanya bila data yang tampil menunjukkan belum tersimpan.");
        return {QStringLiteral("Kirim ulang?"), pesan, QStringLiteral("Kirim Lagi")};
    }
    if (kini.sama)
        // The found record named once: by the state sentence or here.
        pesan += keadaan.contains(hilang.temuan->nama)
                     ? QStringLiteral(" Kirim lagi hanya bila yang tercatat itu bukan kiriman ini.")
                     : QStringLiteral(" Kirim lagi hanya bila %1 bukan kiriman itu.").arg(hilang.temuan->nama);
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

std::optional<Pertanyaan> sebelumPergi(const QList<IngatanTakPasti::Catatan>& semua, Pergi pergi)
{
    if (semua.isEmpty())
        return std::nullopt;
    // The sales first: they hold the drawer's count.
    QList<const IngatanTakPasti::Catatan*> urut;
    for (const IngatanTakPasti::Catatan& c : semua)
        if (!c.idPermintaan.isEmpty())
            urut.append(&c);
    for (const IngatanTakPasti::Catatan& c : semua)
        if (c.idPermintaan.isEmpty())
            urut.append(&c);
    constexpr qsizetype paling = 4;
    QStringList nama;
    for (qsizetype i = 0; i < urut.size() && i < paling; ++i)
        nama << urut[i]->kiriman;
    if (urut.size() > paling)
        nama << QStringLiteral("%1 kiriman lain").arg(urut.size() - paling);
    const QString daftar = nama.join(QStringLiteral("; ")) + QStringLiteral(" belum jelas");
    // What leaving does, and the button that goes on, by Pergi.
    static const std::array<std::pair<const char*, const char*>, 4> kata{{
        {"keluar", "Tetap Keluar"},
        {"ganti cabang", "Tetap Ganti Cabang"},
        {"tutup shift", "Tetap Tutup Shift"},
        {"menutup aplikasi", "Tetap Tutup"},
    }};
    const auto& [apa, tombol] = kata.at(static_cast<std::size_t>(pergi));
    const QString pesan = daftar + QStringLiteral(
                                       ": jawabannya tidak sampai, jadi mungkin sudah tersimpan. Catatannya tetap "
                                       "di komputer ini sampai jelas; periksa dulu sebelum %1.")
                                       .arg(QString::fromUtf8(apa));
    return Pertanyaan{QStringLiteral("Ada kiriman belum jelas"), pesan, QString::fromUtf8(tombol)};
}

} // namespace tanya_tak_pasti
