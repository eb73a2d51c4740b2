/*
 * Builds what the purchasing page's detail panels share: the white panel, the stack that swaps the
 * content for a grey text, the code and badge, the fact cells, the wrapped action error and the
 * delete button's colours. A subclass hands its content to _pasang once, which hooks _segarkan to
 * the view state's detailBerubah. _tampilkan switches the stack and remembers which record id is
 * shown, so the buttons are renewed only when that id changes.
 */
#include "screens/pembelian/panel_detail_pembelian.h"

#include "screens/pembelian/view_pembelian_state.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tumpuk_detail.h"

#include <QVBoxLayout>

PanelDetailPembelian::PanelDetailPembelian(ViewPembelianState* s, const QString& nama, TeksKosong kosong,
                                           QWidget* parent)
    : QWidget(parent), _sv(s), _kosong(std::move(kosong))
{
    setObjectName(nama);
    latarPutih(this);
}

void PanelDetailPembelian::_pasang(QWidget* isi, const QString& namaKosong)
{
    _tumpuk = new TumpukDetail(namaKosong, isi);
    tataKotak<QVBoxLayout>(this, {}, 0)->addWidget(_tumpuk);
    // _segarkan is pure virtual, so the subclass's version runs both on each signal and once right
    // away, without waiting for a first signal.
    connect(_sv, &ViewPembelianState::detailBerubah, this, [this] { _segarkan(); });
    _segarkan();
}

bool PanelDetailPembelian::_tampilkan(std::optional<qint64> id, bool memuat, bool terpilih)
{
    if (!id) {
        // Reset to -1 so that showing the same record again after the grey text counts as a new
        // record and renews its buttons.
        _idTampil = -1;
        // Loading wins, then no selection, else failure; for example, memuat false and terpilih
        // true gives the gagal text.
        _tumpuk->tampilKosong(memuat ? _kosong.memuat : !terpilih ? _kosong.pilih : _kosong.gagal);
        return false;
    }
    _tumpuk->tampilIsi();
    // Only a change of id renews the buttons, so a refresh of the same record keeps a pending
    // second click.
    if (_idTampil != *id) {
        Tbl::barukanSemua(this);
        _idTampil = *id;
    }
    return true;
}

void PanelDetailPembelian::_buatKode(const char* namaKode, const char* namaStatus)
{
    _kode = ringkas::txLepas(QString(), kit::mono(14, 700));
    _kode->setObjectName(QString::fromLatin1(namaKode));
    _lencana = new Lencana({});
    _lencana->setObjectName(QString::fromLatin1(namaStatus));
}

SelInfo* PanelDetailPembelian::_sel(const QString& label, const char* nama)
{
    auto* s = new SelInfo(label, QString());
    s->setObjectName(QString::fromLatin1(nama));
    return s;
}

void PanelDetailPembelian::_pasangGalat(QVBoxLayout* kolom, const char* nama)
{
    // Wrapped in full: a lost answer's text runs to several lines.
    _galat = new Paragraf(QString(), kit::t(11.5, 500, kit::rgba(warna::galat)));
    _galat->setObjectName(QString::fromLatin1(nama));
    auto* bungkus = new QWidget;
    tataKotak<QVBoxLayout>(bungkus, {12, 4, 12, 4}, 0)->addWidget(_galat);
    kolom->addWidget(bungkus);
}

void PanelDetailPembelian::_segarkanGalat()
{
    // The wrapper from _pasangGalat is hidden along with the text, so its margins take no space
    // when there is no error.
    _galat->parentWidget()->setVisible(!_sv->galatAksi().isEmpty());
    _galat->aturTeks(_sv->galatAksi());
}

void PanelDetailPembelian::_warnaHapus(Tbl::Param& p, bool siap)
{
    // siap: the button is waiting for its second click.
    if (siap) {
        p.warnaTeks = Qt::white;
        p.warnaIsi = kit::rgba(warna::galat);
        p.warnaBingkai = kit::rgba(warna::galat);
    } else {
        p.warnaTeks = kit::rgba(warna::galat);
    }
}
