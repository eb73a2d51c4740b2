/*
 * Builds the content of the supplier-discount dialog on top of IsiDiskonPoState, which holds the
 * typed amount and reason, the error, the busy flag and the request. The fields write into the
 * state, and the state's berubah signal redraws the amount field, the error text and the record
 * button. Pressing Enter in either field, or pressing the button, calls _simpan. _simpan waits for
 * the state's save and answers the dialog only when the save says to close.
 * tampilkanDialogDiskonPo opens the content 440 px wide and refuses to close while a request is
 * busy.
 */
#include "screens/pembelian/po/dialog_diskon_po.h"

#include "data/koreksi_po.h"
#include "screens/pembelian/po/dialog_diskon_po_state.h"
#include "screens/pembelian/po/isi_dialog_po.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/label.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

// The state is parented to this widget, so it is destroyed along with the dialog's content.
IsiDiskonPo::IsiDiskonPo(DetailPo po, kirim_koreksi_po::Kirim kirim, QWidget* parent)
    : QWidget(parent), _s(new IsiDiskonPoState(std::move(po), std::move(kirim), this))
{
    setObjectName(QStringLiteral("isiDiskonPo"));
    const DetailPo& d = _s->po();
    auto* l = tataKotak<QVBoxLayout>(this, {}, 10);
    l->addWidget(isi_dialog_po::judul(QStringLiteral("Diskon dari supplier")));
    l->addWidget(isi_dialog_po::keterangan(
        d.kode + QStringLiteral(" · ") + d.namaPemasok +
        QStringLiteral(
            ". Tidak ada uang yang bergerak: sisa tagihan berkurang dan nilai persediaan ikut turun.")));
    auto* tagihan = new Paragraf(koreksi_po::teksTagihan(d), kit::t(12, 600));
    tagihan->setObjectName(QStringLiteral("tagihanDiskonPo"));
    l->addWidget(tagihan);

    // Enter in either field records the discount, or shows why not.
    const auto catat = [this](const QString&) { _simpan(); };
    _jumlah = isi_dialog_po::isianRupiah([this](const QString& t) { _s->aturJumlah(t); }, catat);
    _jumlah->setObjectName(QStringLiteral("jumlahDiskonPo"));
    l->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Jumlah diskon")), _jumlah));
    _alasan = new Isian({.saatUbah = [this](const QString& t) { _s->aturAlasan(t); },
                         .saatKirim = catat,
                         .petunjuk = QStringLiteral("mis. potongan harga dari supplier")});
    _alasan->setObjectName(QStringLiteral("alasanDiskonPo"));
    l->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Alasan")), _alasan));
    _galat = isi_dialog_po::teksGalat();
    _galat->setObjectName(QStringLiteral("galatDiskonPo"));
    l->addWidget(_galat);

    // "Batal" does nothing while the request is running, so the dialog cannot be answered
    // mid-save.
    auto* batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] {
                               if (!_s->sibuk())
                                   dialog::jawab(this, false);
                           }});
    batal->setObjectName(QStringLiteral("tombolBatalDiskonPo"));
    _catat = new Tbl({.label = QStringLiteral("Catat diskon"), .gaya = GayaTombol::merah});
    _catat->setObjectName(QStringLiteral("tombolCatatDiskonPo"));
    l->addWidget(isi_dialog_po::kaki(batal, _catat));

    connect(_s, &IsiDiskonPoState::berubah, this, &IsiDiskonPo::_segarkan);
    _segarkan();
}

void IsiDiskonPo::_segarkan()
{
    // The amount field is reset from the state on every change, with the same edit and Enter
    // callbacks it was built with.
    _jumlah->atur(isi_dialog_po::paramRupiah(
        _s->jumlah(), [this](const QString& t) { _s->aturJumlah(t); },
        [this](const QString&) { _simpan(); }));
    isi_dialog_po::aturGalat(_galat, _s->galat());
    // The record button is disabled for as long as the state reports a request running.
    _catat->aturBilaBerubah({.label = QStringLiteral("Catat diskon"),
                             .saatTekan = [this] { _simpan(); },
                             .gaya = GayaTombol::merah,
                             .mati = _s->sibuk()});
}

void IsiDiskonPo::_simpan()
{
    // The QPointer lets the continuation skip the answer if the content was destroyed during the
    // await. Otherwise the dialog answers with whether the discount was recorded.
    const QPointer<IsiDiskonPo> diri(this);
    QCoro::connect(_s->simpan(), this, [diri](bool tutup) {
        if (diri && tutup)
            dialog::jawab(diri.data(), diri->_s->tercatat());
    });
}

namespace dialog_diskon_po {

QCoro::Task<bool> tampilkanDialogDiskonPo(QWidget* konteks, DetailPo po, kirim_koreksi_po::Kirim kirim)
{
    auto* isi = new IsiDiskonPo(std::move(po), std::move(kirim));
    // The close check treats a destroyed state as free to close, and otherwise allows closing only
    // while no request is running.
    QPointer<IsiDiskonPoState> s(isi->state());
    return isi_dialog_po::buka(konteks, isi, 440, [s] { return !s || !s->sibuk(); });
}

} // namespace dialog_diskon_po
