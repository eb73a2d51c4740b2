/*
 * Presents the rows of OpnamePageState that pass the current filter as a table: model row r stands
 * for baris()[tampil()[r]]. A change to the rows or to the view resets the whole model; a changed
 * physical count updates one row; editor changes refresh the header. data and headerData supply
 * text, colour and alignment. Only the count column of a draft is editable, and setData hands the
 * parsed input to setFisik.
 */
#include "screens/opname/model_hitung_opname.h"

#include "screens/opname/opname_page_state.h"
#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"

#include <algorithm>

namespace {

// A count with its thousands marks.
QString angka(qint64 n)
{
    return format::angka(n);
}

QString atauStrip(const std::optional<qint64>& n)
{
    return n ? angka(*n) : QStringLiteral("—");
}

} // namespace

ModelHitungOpname::ModelHitungOpname(OpnamePageState* s, QObject* parent) : QAbstractTableModel(parent), _s(s)
{
    // Any change to the rows or to which of them show resets the model, because view row numbers
    // may all shift.
    connect(s, &OpnamePageState::barisBerubah, this, &ModelHitungOpname::_reset);
    connect(s, &OpnamePageState::tampilanBerubah, this, &ModelHitungOpname::_reset);
    connect(s, &OpnamePageState::fisikBerubah, this, &ModelHitungOpname::_satuBaris);
    // The select-all box and the count column's title follow the editor.
    connect(s, &OpnamePageState::editorBerubah, this,
            [this] { Q_EMIT headerDataChanged(Qt::Horizontal, 0, jumlahKolom - 1); });
}

void ModelHitungOpname::_reset()
{
    beginResetModel();
    endResetModel();
}

void ModelHitungOpname::_satuBaris(int i)
{
    const QList<int>& t = _s->tampil();
    // lower_bound needs tampil sorted ascending. With tampil {2, 5, 9}, i = 5 finds row 1; i = 6
    // is not shown, so nothing is emitted.
    const auto it = std::lower_bound(t.begin(), t.end(), i);
    if (it == t.end() || *it != i)
        return;
    const int r = int(it - t.begin());
    Q_EMIT dataChanged(index(r, 0), index(r, jumlahKolom - 1));
}

int ModelHitungOpname::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(_s->tampil().size());
}

int ModelHitungOpname::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : jumlahKolom;
}

QString ModelHitungOpname::teksSelisih(const std::optional<qint64>& s)
{
    if (!s)
        return QStringLiteral("—");
    // Positive differences get a plus sign: 3 gives "+3", 0 gives "0", and negatives are shown as
    // angka formats them.
    return *s > 0 ? u'+' + angka(*s) : angka(*s);
}

QColor ModelHitungOpname::warnaSelisih(const std::optional<qint64>& s)
{
    // No difference yet is faint, zero is success, a shortfall is error and a surplus is info.
    if (!s)
        return QColor::fromRgba(warna::samar);
    if (*s == 0)
        return QColor::fromRgba(warna::sukses);
    return *s < 0 ? QColor::fromRgba(warna::galat) : QColor::fromRgba(warna::teksInfo);
}

QString ModelHitungOpname::teksPenyesuaian(const BarisOpname& b)
{
    // No adjustment gives empty text, zero gives "sesuai", 5 gives "disesuaikan +5".
    if (!b.penyesuaian)
        return {};
    if (*b.penyesuaian == 0)
        return QStringLiteral("sesuai");
    return QStringLiteral("disesuaikan ") + (*b.penyesuaian > 0 ? QStringLiteral("+") : QString()) +
           angka(*b.penyesuaian);
}

QString ModelHitungOpname::judulHitung() const
{
    // A posted session always titles the column "HITUNGAN"; a draft picks its title by hitungRak.
    if (!_s->draf())
        return QStringLiteral("HITUNGAN");
    return _s->hitungRak() ? QStringLiteral("HITUNG DI RAK") : QStringLiteral("HITUNG FISIK");
}

QVariant ModelHitungOpname::data(const QModelIndex& index, int role) const
{
    // An index beyond tampil gets no data.
    if (!index.isValid() || index.row() >= _s->tampil().size())
        return {};
    const int i = _s->tampil().at(index.row());
    const BarisOpname& b = _s->baris().at(i);
    // PeranIndeks gives the index into baris, not the view row.
    if (role == PeranIndeks)
        return i;
    // Selection is checked by partId, so it belongs to the part whatever view row the part lands
    // on.
    if (role == PeranDipilih)
        return _s->pilih().contains(b.partId);
    if (role == Qt::ForegroundRole && index.column() == kSelisih)
        return warnaSelisih(b.selisih());
    if (role == Qt::EditRole && index.column() == kHitung)
        // The count field edits plain digits.
        return b.fisik ? QString::number(*b.fisik) : QString();
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case kSistem:
        case kTersedia:
        case kTotal:
        case kSelisih:
        case kHitung: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case kKode: return b.sku;
    case kNama: return b.satuan ? b.nama + QStringLiteral(" (") + *b.satuan + u')' : b.nama;
    case kSistem: return angka(b.sistem);
    case kTertahan: return b.ketTertahan().value_or(QStringLiteral("—"));
    case kTersedia: return angka(b.tersedia());
    // In a draft an uncounted row is blank, ready to fill in; in a posted session it shows a dash.
    case kHitung: return b.fisik ? angka(*b.fisik) : (_s->draf() ? QString() : QStringLiteral("—"));
    case kTotal: return atauStrip(b.totalHitung());
    case kSelisih: return teksSelisih(b.selisih());
    // The adjustment text only appears once the session is posted.
    case kAksi: return _s->draf() ? QString() : teksPenyesuaian(b);
    default: return {};
    }
}

QVariant ModelHitungOpname::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole) {
        const bool kanan = section == kSistem || section == kTersedia || section == kTotal || section == kSelisih;
        return int((kanan ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    // The select-all box is a text mark in the kPilih header, redrawn on editorBerubah.
    case kPilih: return _s->semuaTampilDipilih() ? QStringLiteral("☑") : QStringLiteral("☐");
    case kKode: return QStringLiteral("KODE");
    case kNama: return QStringLiteral("SPAREPART");
    case kSistem: return QStringLiteral("SISTEM");
    case kTertahan: return QStringLiteral("TERTAHAN");
    case kTersedia: return QStringLiteral("TERSEDIA");
    case kHitung: return judulHitung();
    case kTotal: return QStringLiteral("TOTAL");
    case kSelisih: return QStringLiteral("SELISIH");
    default: return QString();
    }
}

Qt::ItemFlags ModelHitungOpname::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the count column of a draft is editable.
    if (index.column() == kHitung && _s->draf())
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModelHitungOpname::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Edits are refused outside the count column, outside a draft, or past the shown rows.
    if (role != Qt::EditRole || index.column() != kHitung || !_s->draf() || index.row() >= _s->tampil().size())
        return false;
    const int i = _s->tampil().at(index.row());
    // bacaHitungan turns the typed text into a count, or into none.
    const std::optional<qint64> baru = opname::bacaHitungan(value.toString());
    // An unchanged value is reported as accepted without calling setFisik.
    if (baru == _s->baris().at(i).fisik)
        return true;
    _s->setFisik(i, baru);
    return true;
}
