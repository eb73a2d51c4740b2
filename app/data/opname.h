#pragma once
// Stock-opname sessions as the service sends them: the list with its
// counters, one session with its rows, the parts a session may take, and the
// arithmetic of a counted row (difference, free stock, the count that
// matches, the held-stock text) with the count summary and the filter of the
// editor.
#include "data/estimasi.h"
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace opname {

// Any value as trimmed text; none for null or a blank text.
using estimasi::teksRapiDari;
// Null gives 0; a number rounds half away from zero; any other kind fails.
using estimasi::utuhDari;

} // namespace opname

// One session in the list.
struct SesiOpnameRuvo {
    qint64 id = 0;
    QString kode;
    bool draf = false;
    std::optional<QString> catatan;
    std::optional<QString> dibuatOleh;
    std::optional<QDateTime> dibuat;
    qint64 jumlahItem = 0;
    qint64 jumlahDisesuaikan = 0;

    static SesiOpnameRuvo dariJson(const Json& j);
};

// The counters of the list's tabs and tiles.
struct RingkasanOpname {
    qint64 total = 0;
    qint64 draf = 0;
    qint64 diposting = 0;
    qint64 disesuaikan = 0;

    // A missing "kpi" reads as all zero.
    static RingkasanOpname dariJson(const Json& j);
    bool operator==(const RingkasanOpname&) const = default;
};

// One page of the list.
struct HalamanOpname {
    QList<SesiOpnameRuvo> sesi;
    qint64 total = 0;
    RingkasanOpname kpi;

    static HalamanOpname dariJson(const Json& j);
};

// A part offered for adding to a session.
struct PartPilihanOpname {
    qint64 id = 0;
    qint64 stok = 0;
    qint64 tertahan = 0;
    QString sku;
    QString nama;
    std::optional<QString> satuan;
    std::optional<qint64> tertahanWo;
    std::optional<qint64> tertahanNota;

    static PartPilihanOpname dariJson(const Json& j);
};

// One part in a session. Only fisik changes after the row is made.
struct BarisOpname {
    qint64 partId = 0;
    QString sku;
    QString nama;
    std::optional<QString> satuan;
    qint64 sistem = 0;
    qint64 tertahan = 0;
    std::optional<qint64> tertahanWo;
    std::optional<qint64> tertahanNota;
    bool hitungRak = true;
    std::optional<qint64> penyesuaian;
    std::optional<qint64> fisik;

    // A row of a session: a draft compares with "live_qty" when it holds a
    // value, a posted one always with "system_qty".
    static BarisOpname dariJson(const Json& j, bool draf, bool hitungRak);
    // A new, uncounted row from a picked part.
    static BarisOpname dari(const PartPilihanOpname& p, bool hitungRak);

    // What was counted, with the held stock in shelf mode; none uncounted.
    std::optional<qint64> totalHitung() const;
    // totalHitung less the system quantity; none uncounted.
    std::optional<qint64> selisih() const;
    // sistem - tertahan within 0 … 999 999.
    qint64 tersedia() const;
    // The count that makes the row match: tersedia in shelf mode, else sistem.
    qint64 angkaSesuai() const;
    // "5 (WO 3 · nota tersimpan 2)", "5", or none when nothing is held.
    std::optional<QString> ketTertahan() const;
    bool operator==(const BarisOpname&) const = default;
};

// One session with its rows.
struct DetailOpname {
    qint64 id = 0;
    QString kode;
    bool draf = false;
    bool hitungRak = false;
    std::optional<QString> catatan;
    QList<BarisOpname> baris;

    static DetailOpname dariJson(const Json& j);
};

// The count summary of the rows being edited.
struct RingkasanHitung {
    qint64 jumlah = 0;
    qint64 dihitung = 0;
    qint64 berselisih = 0;

    static RingkasanHitung dari(const QList<BarisOpname>& baris);
    bool operator==(const RingkasanHitung&) const = default;
};

namespace opname {

// A typed count: the whole number of a text of digits alone; none for an
// empty text or any other.
std::optional<qint64> bacaHitungan(const QString& teks);
// Whether the editor shows a row: `cari` (trimmed, any case) within its name
// or code, and, with `belumSaja`, only while uncounted.
bool tampil(const BarisOpname& b, const QString& cari, bool belumSaja);
// Rows made from the parts not yet in `ada`, in answer order.
QList<BarisOpname> barisBaru(const QList<BarisOpname>& ada, const QList<PartPilihanOpname>& part, bool hitungRak);
// An answer to "all=1" that counts as cut short: exactly 200 parts, or 5 000
// or more.
bool terpotong(qsizetype jumlahPart);
// The message after loading every part.
QString pesanMuatSemua(qsizetype ditambah, qsizetype jumlahPart);

} // namespace opname
