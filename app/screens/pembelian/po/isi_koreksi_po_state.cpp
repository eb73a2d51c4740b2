/*
 * Implements the state both correction dialogs share: the amount and reason setters, turning a
 * check's refusal into message text, and the busy-marked send. _kirimKoreksi is where _sibuk is
 * set, and kirim_koreksi_po::akhiri decides how _sibuk, _tercatat and _galat end up.
 */
#include "screens/pembelian/po/isi_koreksi_po_state.h"

#include "ui_state/pelaksana_aksi.h"
#include "utils/format.h"

#include <QPointer>

IsiKoreksiPoState::IsiKoreksiPoState(DetailPo po, kirim_koreksi_po::Kirim kirim, QObject* parent)
    : QObject(parent), _po(std::move(po)), _kirim(std::move(kirim)),
      _pelaksana(_kirim ? nullptr : new PelaksanaAksi({}, this))
{}

void IsiKoreksiPoState::aturJumlah(const QString& teks)
{
    // The text is regrouped from its digits on every edit, so what is shown is always the grouped
    // form of the number; an emptied field becomes 0.
    _jumlah = format::angka(format::digit(teks));
    _bidangBerubah(koreksi_po::BidangKoreksi::jumlah);
    Q_EMIT berubah();
}

void IsiKoreksiPoState::aturAlasan(const QString& teks)
{
    _alasan = teks;
    // Redraws only when a refusal about the reason was dropped; otherwise typing a reason needs no
    // redraw.
    if (_bidangBerubah(koreksi_po::BidangKoreksi::alasan))
        Q_EMIT berubah();
}

bool IsiKoreksiPoState::_tolak(std::optional<koreksi_po::Tolak> tolak)
{
    // When the checks pass, an older failure text is cleared before the send starts.
    if (!tolak) {
        _galat.clear();
        return false;
    }
    // The refusal text is stored tied to its field, so _bidangBerubah for that field removes it
    // later.
    _galatIsian.tolak(std::move(tolak->teks), tolak->bidang);
    Q_EMIT berubah();
    return true;
}

QCoro::Task<bool> IsiKoreksiPoState::_kirimKoreksi(kirim_koreksi_po::Tugas tugas,
                                                   kirim_koreksi_po::Koreksi koreksi)
{
    // Busy is set and signalled before sending, so the widgets disable their buttons and a second
    // simpan returns early.
    _sibuk = true;
    Q_EMIT berubah();
    const QPointer<IsiKoreksiPoState> diri(this);
    auto kirim = kirim_koreksi_po::kirim(_kirim, _pelaksana, std::move(tugas), std::move(koreksi));
    const kirim_koreksi_po::Hasil h = co_await std::move(kirim);
    // If the state was destroyed during the await, nothing is touched and the dialog is not told
    // to close.
    if (!diri)
        co_return false;
    const bool tutup = kirim_koreksi_po::akhiri(h, _sibuk, _tercatat, _galat);
    Q_EMIT berubah();
    co_return tutup;
}
