/*
 * Builds the refund dialog's widgets over an IsiKembalikanPoState and keeps them in step with it.
 * Every berubah from the state redraws all fields in _segarkan, and every edit or choice goes
 * straight back into the state. Saving goes through _simpan, which starts the state's simpan
 * coroutine and answers the dialog with tercatat() once the state says it may close.
 * tampilkanDialogKembalikanPo opens the content in a modal box that may close only while no
 * request runs.
 */
#include "screens/pembelian/po/dialog_kembalikan_po.h"

#include "data/koreksi_po.h"
#include "screens/pembelian/po/dialog_kembalikan_po_state.h"
#include "screens/pembelian/po/isi_dialog_po.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/grid.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/label.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QKeyEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

IsiKembalikanPo::IsiKembalikanPo(DetailPo po, kirim_koreksi_po::Kirim kirim, QWidget* parent)
    : QWidget(parent), _s(new IsiKembalikanPoState(std::move(po), std::move(kirim), this))
{
    setObjectName(QStringLiteral("isiKembalikanPo"));
    const DetailPo& d = _s->po();
    auto* l = tataKotak<QVBoxLayout>(this, {}, 10);
    l->addWidget(isi_dialog_po::judul(QStringLiteral("Kembalikan uang dari supplier")));
    l->addWidget(isi_dialog_po::keterangan(
        d.kode + QStringLiteral(" · ") + d.namaPemasok +
        QStringLiteral(". Uang masuk ke akun tujuan dan pembayaran PO berkurang.")));

    // Created with no options; _segarkan fills the choices and the current one from the state.
    _bayar = new Pilih<qint64>({});
    _bayar->setObjectName(QStringLiteral("pilihBayarKembaliPo"));
    IsiKembalikanPoState* s = _s;
    // Steps the payment choice for the arrow keys. It lists the refundable payment ids in the
    // state's order (labels are not needed to step) and asks opsi::geser for the neighbour of
    // pilihId() in direction arah, -1 back and 1 forward. When it gives none, the choice stays as
    // it is.
    const auto geserBayar = [s](int arah) {
        opsi::Daftar<qint64> p;
        for (const BayarPo& b : s->bisa())
            p.emplace_back(b.id, QString());
        if (const auto id = opsi::geser(p, s->pilihId(), arah))
            s->aturPilih(*id);
    };
    // KendaliFokus wraps the picker so its mundur and maju keys call the stepping above. The
    // wrapper, not the picker, goes into the layout.
    auto* kunciBayar = new KendaliFokus(
        _bayar, {.mundur = [geserBayar] { geserBayar(-1); }, .maju = [geserBayar] { geserBayar(1); }});
    _maksimal = ringkas::tx2(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    _maksimal->setObjectName(QStringLiteral("maksimalKembaliPo"));
    l->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Pembayaran yang dikembalikan")), kunciBayar,
                                {_maksimal}));

    // Enter in either field records the refund, or shows why not.
    const auto catat = [this](const QString&) { _simpan(); };
    _jumlah = isi_dialog_po::isianRupiah([this](const QString& t) { _s->aturJumlah(t); }, catat);
    _jumlah->setObjectName(QStringLiteral("jumlahKembaliPo"));
    // The account cell is a stack of two pages: the info text (loading, or no account) and the
    // account picker. _segarkan picks which one shows.
    _tumpukAkun = new QStackedWidget;
    _infoAkun = ringkas::tx2(QString(), kit::t(11.5));
    _infoAkun->setObjectName(QStringLiteral("infoAkunKembaliPo"));
    _akun = new Pilih<qint64>({});
    _akun->setObjectName(QStringLiteral("pilihAkunKembaliPo"));
    const auto geserAkun = [s](int arah) {
        opsi::Daftar<qint64> p;
        // While the accounts are still loading, value_or gives an empty list, so stepping then
        // finds nothing and does not change the choice.
        for (const AkunDana& a : s->akun().value_or(QList<AkunDana>()))
            p.emplace_back(a.id, QString());
        if (const auto id = opsi::geser(p, s->akunId(), arah))
            s->aturAkun(*id);
    };
    _kunciAkun = new KendaliFokus(
        _akun, {.mundur = [geserAkun] { geserAkun(-1); }, .maju = [geserAkun] { geserAkun(1); }});
    _tumpukAkun->addWidget(_infoAkun);
    _tumpukAkun->addWidget(_kunciAkun);
    l->addWidget(new Grid({Kol::fleks(), Kol::fleks()},
                          {bidangBerlabel(new LabelIsian(QStringLiteral("Jumlah")), _jumlah),
                           bidangBerlabel(new LabelIsian(QStringLiteral("Uang masuk ke")), _tumpukAkun)},
                          10, Qt::AlignTop));

    // Like the amount field, Enter in the reason field runs catat, and every edit goes to the
    // state at once.
    _alasan = new Isian({.saatUbah = [this](const QString& t) { _s->aturAlasan(t); },
                         .saatKirim = catat,
                         .petunjuk = QStringLiteral("mis. supplier tidak punya barangnya")});
    _alasan->setObjectName(QStringLiteral("alasanKembaliPo"));
    l->addWidget(bidangBerlabel(new LabelIsian(QStringLiteral("Alasan")), _alasan));
    _galat = isi_dialog_po::teksGalat();
    _galat->setObjectName(QStringLiteral("galatKembaliPo"));
    l->addWidget(_galat);

    // Batal answers false only when no request runs, so a press during a send does nothing. This
    // matches the close rule given to the box in tampilkanDialogKembalikanPo.
    auto* batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] {
                               if (!_s->sibuk())
                                   dialog::jawab(this, false);
                           }});
    batal->setObjectName(QStringLiteral("tombolBatalKembaliPo"));
    // Created without a press handler; _segarkan sets the handler together with the disabled state
    // on each redraw.
    _kembalikan = new Tbl({.label = QStringLiteral("Kembalikan"), .gaya = GayaTombol::merah});
    _kembalikan->setObjectName(QStringLiteral("tombolKembalikanUangPo"));
    l->addWidget(isi_dialog_po::kaki(batal, _kembalikan));

    // The connection is made before the first redraw and before muatAkun starts, so the berubah
    // sent when the accounts arrive always reaches _segarkan.
    connect(_s, &IsiKembalikanPoState::berubah, this, &IsiKembalikanPo::_segarkan);
    _segarkan();
    _s->muatAkun();
}

// Rebuilds every field from the state. It runs once at construction and again on every berubah, so
// the widgets never hold values of their own.
void IsiKembalikanPo::_segarkan()
{
    IsiKembalikanPoState* s = _s;
    std::vector<std::pair<qint64, QString>> bayar;
    for (const BayarPo& b : s->bisa())
        bayar.emplace_back(b.id, koreksi_po::labelBayar(b));
    // The choices and the current id are handed over anew each time, so a choice the state made
    // itself, such as the first refundable payment at start, is what the picker shows.
    _bayar->atur({.nilai = s->pilihId(), .pilihan = std::move(bayar), .saatUbah = [s](const qint64& id) {
                      s->aturPilih(id);
                  }});
    // The ceiling follows the chosen payment; it reads 0 when no payment can be refunded, because
    // dapatKembali() is 0 then.
    _maksimal->aturTeks(QStringLiteral("Maksimal bisa dikembalikan ") + format::rp(s->dapatKembali()));
    // The amount field is reset to jumlahTampil(). While nothing has been typed, that is the whole
    // refundable amount. Because aturPilih clears the amount, switching payments shows the new
    // payment's full amount.
    _jumlah->atur(isi_dialog_po::paramRupiah(
        s->jumlahTampil(), [s](const QString& t) { s->aturJumlah(t); },
        [this](const QString&) { _simpan(); }));

    const auto& akun = s->akun();
    // There are three cases. Loaded with accounts shows the picker. Loaded but empty (none, or the
    // load failed) shows a red "no active account" text. Not loaded yet (nullopt) shows a grey
    // loading text.
    if (akun && !akun->isEmpty()) {
        std::vector<std::pair<qint64, QString>> pilihan;
        for (const AkunDana& a : *akun)
            pilihan.emplace_back(a.id, a.nama);
        _akun->atur({.nilai = s->akunId(), .pilihan = std::move(pilihan), .saatUbah = [s](const qint64& id) {
                         s->aturAkun(id);
                     }});
        _tumpukAkun->setCurrentWidget(_kunciAkun);
    } else {
        _infoAkun->aturTeks(akun ? QStringLiteral("Belum ada akun kas/bank aktif.")
                                 : QStringLiteral("Memuat akun…"));
        _infoAkun->aturGaya(kit::t(11.5, 400, kit::rgba(akun ? warna::galat : warna::samar)));
        _tumpukAkun->setCurrentWidget(_infoAkun);
    }
    isi_dialog_po::aturGalat(_galat, s->galat());
    // The Kembalikan button is disabled while a request runs, so a click cannot start a second
    // send.
    _kembalikan->aturBilaBerubah({.label = QStringLiteral("Kembalikan"),
                                  .saatTekan = [this] { _simpan(); },
                                  .gaya = GayaTombol::merah,
                                  .mati = s->sibuk()});
}

void IsiKembalikanPo::keyPressEvent(QKeyEvent* e)
{
    // Only keys not used by a child field reach this handler. The keypad Enter key counts too.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // The keypad modifier is masked out because keypad Enter carries it. Enter with Shift, Ctrl or
    // another modifier goes on to QWidget unhandled.
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        _simpan();
        return;
    }
    QWidget::keyPressEvent(e);
}

void IsiKembalikanPo::_simpan()
{
    // The dialog may be destroyed before simpan finishes, so the continuation checks diri before
    // touching it.
    const QPointer<IsiKembalikanPo> diri(this);
    // The dialog answers only when simpan says it closes. The answer is tercatat(), so a close
    // after a lost answer gives false, and a refusal or plain failure leaves the dialog open with
    // its message.
    QCoro::connect(_s->simpan(), this, [diri](bool tutup) {
        if (diri && tutup)
            dialog::jawab(diri.data(), diri->_s->tercatat());
    });
}

namespace dialog_kembalikan_po {

QCoro::Task<bool> tampilkanDialogKembalikanPo(QWidget* konteks, DetailPo po, kirim_koreksi_po::Kirim kirim)
{
    // The content is made without a parent; isi_dialog_po::buka places it inside the modal box.
    auto* isi = new IsiKembalikanPo(std::move(po), std::move(kirim));
    // s is a QPointer, so once the state is gone the close check reads true instead of touching a
    // destroyed object.
    QPointer<IsiKembalikanPoState> s(isi->state());
    // The box is 460 wide. Esc closes it only while the state is not busy.
    return isi_dialog_po::buka(konteks, isi, 460, [s] { return !s || !s->sibuk(); });
}

} // namespace dialog_kembalikan_po
