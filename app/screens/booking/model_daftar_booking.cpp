/*
 * Keeps its own copy of the page state's booking rows as a flat list model and serves each row's
 * code, id and selection flag to the view. A list change from the state resets the whole model
 * from a fresh copy. A selection or form change only reports that the selection role of every row
 * changed, so the view repaints without rebuilding. It also maps each booking status to a badge
 * fill and text colour pair.
 */
#include "screens/booking/model_daftar_booking.h"

#include "screens/booking/booking_page_state.h"

namespace tampilan_booking {

std::pair<QColor, QColor> warnaStatus(StatusBooking s)
{
    // The scheduled case breaks out to the shared return below, so the last pair serves it and any
    // value outside the listed cases.
    switch (s) {
    case StatusBooking::selesai:
        return {QColor::fromRgba(0xFFDCF3E6), QColor::fromRgba(0xFF1D8A52)};
    case StatusBooking::batal:
        return {QColor::fromRgba(0xFFE6E8EC), QColor::fromRgba(0xFF5D636D)};
    case StatusBooking::tidakHadir:
        return {QColor::fromRgba(0xFFFBF0D6), QColor::fromRgba(0xFF946500)};
    case StatusBooking::terjadwal:
        break;
    }
    return {QColor::fromRgba(0xFFE6EEFB), QColor::fromRgba(0xFF2A5BB8)};
}

} // namespace tampilan_booking

ModelDaftarBooking::ModelDaftarBooking(BookingPageState* state, QObject* parent)
    : QAbstractListModel(parent), _state(state), _baris(state->_data())
{
    connect(state, &BookingPageState::daftarBerubah, this, &ModelDaftarBooking::_segarkan);
    connect(state, &BookingPageState::pilihanBerubah, this, &ModelDaftarBooking::_pilihanBerubah);
    connect(state, &BookingPageState::formBerubah, this, &ModelDaftarBooking::_pilihanBerubah);
}

int ModelDaftarBooking::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_baris.size());
}

QVariant ModelDaftarBooking::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= _baris.size())
        return {};
    const BookingRuvo& b = _baris.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return b.kode;
    case PeranId:
        return b.id;
    case PeranDipilih:
        // A row counts as selected only while no form is open, so the highlight drops while the
        // form is up even though the id stays chosen.
        return !_state->_form() && _state->_idTerpilih() == b.id;
    default:
        return {};
    }
}

int ModelDaftarBooking::barisDari(qint64 id) const
{
    // Linear scan in list order; if ids repeated, the first match would win.
    for (int i = 0; i < _baris.size(); ++i)
        if (_baris[i].id == id)
            return i;
    return -1;
}

void ModelDaftarBooking::_segarkan()
{
    // A full reset, because a reload can add, remove and reorder rows all at once.
    beginResetModel();
    _baris = _state->_data();
    endResetModel();
}

void ModelDaftarBooking::_pilihanBerubah()
{
    // Skipped on an empty list, where the last index would be -1; with 3 rows the signal covers
    // rows 0 to 2.
    if (!_baris.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(_baris.size()) - 1), {PeranDipilih});
}
