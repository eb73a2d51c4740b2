#pragma once
// What the supplier-discount and refund dialogs hold alike, without their
// widgets: the order, the amount (grouped as shown), the reason, the
// refusal or failure text, and the send that records the correction. A
// refusal goes when the field it speaks of changes (GalatIsian).
#include "data/koreksi_po.h"
#include "data/pembelian.h"
#include "screens/pembelian/galat_isian_state.h"
#include "screens/pembelian/po/kirim_koreksi_state.h"

#include <QCoroTask>

class PelaksanaAksi;
#include <QObject>
#include <QString>

class IsiKoreksiPoState : public QObject {
    Q_OBJECT
public:
    const DetailPo& po() const { return _po; }
    // The amount as typed, grouped.
    const QString& jumlah() const { return _jumlah; }
    const QString& alasan() const { return _alasan; }
    const QString& galat() const { return _galat; }
    bool sibuk() const { return _sibuk; }
    // The correction was recorded.
    bool tercatat() const { return _tercatat; }

    // Regrouped at once: an emptied field reads 0.
    void aturJumlah(const QString& teks);
    // Kept without a redraw (but for a refusal of the reason, which goes).
    void aturAlasan(const QString& teks);

Q_SIGNALS:
    void berubah();

protected:
    // `kirim`: how the request goes (kirim_koreksi_po); empty: through the
    // dialog's own runner.
    IsiKoreksiPoState(DetailPo po, kirim_koreksi_po::Kirim kirim, QObject* parent);

    // Shows a refusal of the checks; true when there is one.
    bool _tolak(std::optional<koreksi_po::Tolak> tolak);
    // `bidang` changed: a refusal that spoke of it goes (true when it did).
    bool _bidangBerubah(koreksi_po::BidangKoreksi bidang) { return _galatIsian.ubah(bidang); }
    // Sends `tugas` (`koreksi` names it and what it records); true when
    // the dialog closes (see kirim_koreksi_po::akhiri).
    QCoro::Task<bool> _kirimKoreksi(kirim_koreksi_po::Tugas tugas, kirim_koreksi_po::Koreksi koreksi);

    DetailPo _po;
    QString _jumlah;
    QString _alasan;

private:
    kirim_koreksi_po::Kirim _kirim;
    PelaksanaAksi* _pelaksana = nullptr; // when there is no `_kirim`
    QString _galat;
    GalatIsian<koreksi_po::BidangKoreksi> _galatIsian{_galat};
    bool _sibuk = false;
    bool _tercatat = false;
};
