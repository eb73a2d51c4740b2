/*
 * Draws the selected estimate's detail. A header shows the code, status badge and total above a
 * grid of customer and vehicle fields, then a scrolling list of notes, lines and subtotal, then a
 * footer of action buttons. The widgets are built once, and segarkan refills them from
 * EstimasiPageState::kini on each of the state's three signals, hiding the body when nothing is
 * shown. Buttons and links run through _padaKini, so each acts on the estimate shown at the press.
 * Reject, cancel and item editing open a dialog before calling the state.
 */
#include "screens/estimasi/panel_detail_estimasi.h"

#include "data/aturan_detail.h"
#include "screens/estimasi/daftar_estimasi.h"
#include "screens/estimasi/dialog_ubah_item_estimasi.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "screens/wo/dialog_aksi_wo.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/info.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// One line of the estimate: kind badge, name, quantity and amount.
class BarisItemEstimasi : public QWidget {
    Q_OBJECT
public:
    // The badge sits in a fixed 44 px cell and the quantity in a 44 px column, so both line up
    // across lines. The name is the only stretching widget, and its Ignored policy lets it shrink
    // below its text instead of widening the line.
    BarisItemEstimasi()
        : _lencana(Lencana::jenis(true)), _nama(ringkas::tx(QString(), kit::t(12))),
          _qty(ringkas::txKanan(QString(), kit::mono(11, 400, kit::rgba(warna::teksLemah)))),
          _jumlah(ringkas::txKanan(QString(), gayaJumlah()))
    {
        auto* l = tataKotak<QHBoxLayout>(this, {0, 3, 0, 3}, 8);
        auto* sel = new QWidget;
        sel->setFixedWidth(44);
        auto* ls = tataKotak<QHBoxLayout>(sel, {}, 0);
        ls->addWidget(_lencana);
        ls->addStretch(1);
        l->addWidget(sel);
        _nama->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->addWidget(_nama, 1);
        _qty->setFixedWidth(44);
        l->addWidget(_qty);
        _jumlah->setFixedWidth(lebarJumlahPaling);
        l->addWidget(_jumlah);
    }
    // The amount column's width, the same on every line.
    void aturLebarJumlah(int lebar) { _jumlah->setFixedWidth(lebar); }
    static kit::Gaya gayaJumlah() { return kit::mono(11.5); }
    // The amount column's starting width, also passed to KolomTumbuh::lebarTerlebar when the panel
    // sets the shared width.
    static constexpr int lebarJumlahPaling = 76;
    // The badge follows i.jasa, and the quantity text gets a × prefix, so a quantity shown as 2
    // reads ×2.
    void atur(const ItemEstimasi& i)
    {
        _lencana->atur(Lencana::paramJenis(i.jasa));
        _nama->aturTeks(i.nama);
        _qty->aturTeks(QStringLiteral("×") + frt::qtyTeks(i.qty));
        _jumlah->aturTeks(format::angka(i.jumlah));
    }

private:
    Lencana* _lencana;
    Teks* _nama;
    Teks* _qty;
    Teks* _jumlah;
};

// The empty text and the body share the layout; segarkan shows one or the other. The call at the
// end makes the panel match the state before any signal arrives.
PanelDetailEstimasi::PanelDetailEstimasi(EstimasiPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    latarPutih(this);
    auto* tata = tataKotak<QVBoxLayout>(this, {}, 0);
    _kosong = ringkas::tx(QStringLiteral("Pilih estimasi di daftar. Estimasi baru dibuat dari Work Order Baru."),
                          kit::t(12, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
    tata->addWidget(_kosong);
    _isi = badanDetail({_buatAtas(), _buatRincian(), _buatKaki()});
    tata->addWidget(_isi);
    // Each of the three signals refreshes the whole panel.
    connect(s, &EstimasiPageState::pilihanBerubah, this, &PanelDetailEstimasi::segarkan);
    connect(s, &EstimasiPageState::keadaanBerubah, this, &PanelDetailEstimasi::segarkan);
    connect(s, &EstimasiPageState::daftarBerubah, this, &PanelDetailEstimasi::segarkan);
    segarkan();
}

std::function<void()> PanelDetailEstimasi::_padaKini(std::function<void(const EstimasiRuvo&)> aksi) const
{
    // kini() is read at the press, not when the button was built, and nothing happens when no
    // estimate is shown. The handlers take the estimate by value, so it outlives their awaits.
    return [this, aksi = std::move(aksi)] {
        if (const std::optional<EstimasiRuvo> e = _s->kini())
            aksi(*e);
    };
}

QWidget* PanelDetailEstimasi::_buatAtas()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    _kode = ringkas::txLepas(QString(), kit::mono(13, 700));
    _lencana = new Lencana({});
    _lencana->setObjectName(QStringLiteral("lencanaStatus"));
    _total = ringkas::txLepas(QString(), kit::mono(14, 700));
    _total->setObjectName(QStringLiteral("totalEstimasi"));
    auto* kepala = new KepalaPanel({_kode, _lencana}, _total);
    kepala->setObjectName(QStringLiteral("kepalaDetailEstimasi"));
    l->addWidget(kepala);
    // The order of these six cells must match the value list in _segarkanAtas, which fills them by
    // index.
    _info = {new SelInfo(QStringLiteral("Pelanggan"), QString()),
             new SelInfo(QStringLiteral("Telepon"), QString(), kit::mono(12)),
             new SelInfo(QStringLiteral("Plat"), QString(), kit::mono(12, 700)),
             new SelInfo(QStringLiteral("Kendaraan"), QString()),
             new SelInfo(QStringLiteral("Berlaku sampai"), QString()),
             new SelInfo(QStringLiteral("Dibuat oleh"), QString())};
    l->addWidget(new KisiInfo(3, std::vector<QWidget*>(_info.cbegin(), _info.cend())));
    return w;
}

QWidget* PanelDetailEstimasi::_buatRincian()
{
    auto* isi = new QWidget;
    latarPutih(isi);
    _tataRincian = tataKotak<QVBoxLayout>(isi, {12, 6, 12, 8}, 2);
    // Each text is added to the layout as it is made, so the order of these calls is the order of
    // the notes on screen, above the RINCIAN heading.
    const auto teks = [&](QRgb warna, int tebal) {
        Teks* t = ringkas::tx(QString(), kit::t(12, tebal, kit::rgba(warna)));
        _tataRincian->addWidget(t);
        return t;
    };
    _keluhan = teks(warna::teksNetral, 400);
    _catatan = teks(warna::sekunder, 400);
    _ditolak = teks(warna::galat, 400);
    _sudahWo = teks(warna::sukses, 600);

    auto* judul = new QWidget;
    auto* lj = tataKotak<QHBoxLayout>(judul, {0, 8, 0, 4}, 10);
    lj->addWidget(ringkas::txLepas(QStringLiteral("RINCIAN"), kit::t(10, 600, kit::rgba(warna::teksLemah), 0.6)));
    lj->addStretch(1);
    _kirimWa = new TautanKecil(QStringLiteral("Kirim WA"), _padaKini([this](const EstimasiRuvo& e) { _s->kirimWa(e); }));
    lj->addWidget(_kirimWa);
    _ubahItem = new TautanKecil(QStringLiteral("Ubah item"), _padaKini([this](const EstimasiRuvo& e) { ubahItem(e); }));
    lj->addWidget(_ubahItem);
    _tataRincian->addWidget(judul);

    _statusRincian = ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
    _tataRincian->addWidget(_statusRincian);
    // Retry for a failed record: pilih clears the record and requests it again.
    _muatUlang = new TautanKecil(QStringLiteral("Muat ulang"), _padaKini([this](const EstimasiRuvo& e) { _s->pilih(e.id); }));
    _tataRincian->addWidget(_muatUlang, 0, Qt::AlignLeft);
    _subtotal = ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)), Qt::AlignRight);
    _tataRincian->addWidget(_subtotal);
    _tataRincian->addStretch(1);

    _gulir = new QScrollArea;
    _gulir->setFrameShape(QFrame::NoFrame);
    // The content follows the area's width; segarkan scrolls back to the top when another estimate
    // is shown.
    _gulir->setWidgetResizable(true);
    _gulir->setWidget(isi);
    return _gulir;
}

QWidget* PanelDetailEstimasi::_buatKaki()
{
    // All footer buttons share a height of 28; only Batalkan sets a text colour.
    const auto tombol = [](const QString& label, std::function<void()> aksi, GayaTombol gaya,
                           std::optional<QColor> warna = std::nullopt) {
        return new Tbl({.label = label, .saatTekan = std::move(aksi), .gaya = gaya, .tinggi = 28, .warnaTeks = warna});
    };
    _cetak = tombol(QStringLiteral("Cetak"), _padaKini([this](const EstimasiRuvo& e) { _s->cetak(e); }),
                    GayaTombol::garis);
    _cetak->setObjectName(QStringLiteral("estimasi-cetak"));
    _batal = tombol(QStringLiteral("Batalkan"), _padaKini([this](const EstimasiRuvo& e) { batalkan(e); }),
                    GayaTombol::garis, kit::rgba(warna::galat));
    _tolak = tombol(QStringLiteral("Tolak"), _padaKini([this](const EstimasiRuvo& e) { tolak(e); }), GayaTombol::garis);
    _setuju = tombol(QStringLiteral("Pelanggan Setuju"),
                     _padaKini([this](const EstimasiRuvo& e) { _s->setujui(e); }), GayaTombol::merah);
    _jadiWo = tombol(QStringLiteral("Jadikan Work Order"),
                     _padaKini([this](const EstimasiRuvo& e) { _s->jadikanWo(e); }), GayaTombol::merah);
    return new KakiPanel({_cetak, _batal}, {_tolak, _setuju, _jadiWo});
}

void PanelDetailEstimasi::segarkan()
{
    const std::optional<EstimasiRuvo> e = _s->kini();
    pool_baris::tampilkan(_kosong, QStringLiteral("detailKosong"), !e);
    _isi->setVisible(e.has_value());
    // The body is refilled only when an estimate is shown; while hidden it keeps its last
    // contents.
    if (e) {
        _segarkanAtas(*e);
        _segarkanRincian(*e);
        _segarkanKaki(*e);
    }
    const std::optional<qint64> id = e ? std::optional<qint64>(e->id) : std::nullopt;
    // The scroll reset and Tbl::barukanSemua run only when the shown id changes, including to or
    // from none. A reload of the same estimate keeps the scroll position.
    if (id != _idTampil) {
        _gulir->verticalScrollBar()->setValue(0);
        Tbl::barukanSemua(this);
    }
    _idTampil = id;
}

void PanelDetailEstimasi::_segarkanAtas(const EstimasiRuvo& e)
{
    _kode->aturTeks(e.kode);
    // Badge colours and label come from tampilan_estimasi for the whole estimate. The upper-cased
    // label is also the badge's accessible name.
    const auto [isi, teks] = tampilan_estimasi::warnaStatus(e);
    const QString label = tampilan_estimasi::labelStatus(e).toUpper();
    _lencana->atur({.teks = label, .warnaIsi = isi, .warnaTeks = teks});
    _lencana->setAccessibleName(label);
    _total->aturTeks(format::rp(e.total));
    // Missing values go through format::atauStrip before the cells are filled in the order built
    // in _buatAtas.
    const QStringList nilai{format::atauStrip(e.pelanggan), format::atauStrip(e.telepon), format::atauStrip(e.plat),
                            format::atauStrip(e.kendaraan), format::atauStrip(e.berlakuSampai), format::atauStrip(e.dibuatOleh)};
    for (int i = 0; i < _info.size(); ++i)
        _info[i]->aturNilai(nilai[i]);
}

void PanelDetailEstimasi::_segarkanRincian(const EstimasiRuvo& e)
{
    // A note shows only when it has a value, with its prefix, so a keluhan of "rem bunyi" reads
    // "Keluhan: rem bunyi".
    const auto teks = [](Teks* t, const char* nama, const QString& awal, const std::optional<QString>& isi) {
        if (isi)
            t->aturTeks(awal + *isi);
        pool_baris::tampilkan(t, QString::fromLatin1(nama), isi.has_value());
    };
    teks(_keluhan, "teksKeluhan", QStringLiteral("Keluhan: "), e.keluhan);
    teks(_catatan, "teksCatatan", QStringLiteral("Catatan: "), e.catatan);
    teks(_ditolak, "teksDitolak", QStringLiteral("Ditolak: "), e.alasanTolak);
    teks(_sudahWo, "teksSudahWo", QStringLiteral("Sudah dijadikan "), e.kodeWo);

    const detail_estimasi::Aksi aksi = detail_estimasi::aksi(e);
    pool_baris::tampilkan(_kirimWa, QStringLiteral("estimasi-kirim-wa"), aksi.kirimWa);
    pool_baris::tampilkan(_ubahItem, QStringLiteral("estimasi-ubah-item"), aksi.ubahItem);

    const bool adaItem = !e.item.isEmpty();
    // Mirrors alasanTanpaRincian. For the selection, gagal shows the error in the error colour and
    // termuat says there are no items; otherwise it says the lines are loading.
    if (!adaItem) {
        QString pesan = QStringLiteral("Memuat rincian…");
        QRgb warna = warna::teksLemah;
        if (_s->daftar()->idTerpilih() == e.id && _s->rincian() == EstimasiPageState::Rincian::gagal) {
            pesan = QStringLiteral("Rincian tidak termuat: ") + _s->galatRincian();
            warna = warna::galat;
        } else if (_s->daftar()->idTerpilih() == e.id && _s->rincian() == EstimasiPageState::Rincian::termuat) {
            pesan = QStringLiteral("Estimasi ini belum punya item.");
        }
        _statusRincian->aturTeks(pesan);
        _statusRincian->aturGaya(kit::t(11.5, 400, kit::rgba(warna)));
    }
    pool_baris::tampilkan(_statusRincian, QStringLiteral("teksRincian"), !adaItem);
    // The retry link shows only when there are no lines and the record load failed.
    pool_baris::tampilkan(_muatUlang, QStringLiteral("estimasi-muat-ulang"),
                          !adaItem && _s->rincian() == EstimasiPageState::Rincian::gagal);
    // Fills _baris with one line widget per item, making new ones with the given factory when
    // needed.
    pool_baris::isi(_baris, e.item, [] { return new BarisItemEstimasi; }, _tataRincian, _subtotal);
    // The amounts take the room the name leaves them: always whole.
    QStringList jumlah;
    for (const ItemEstimasi& i : e.item)
        jumlah << format::angka(i.jumlah);
    // Every line gets one amount width, measured from this estimate's formatted amounts in the
    // amount style with lebarJumlahPaling passed along, so the amounts line up in one column.
    const int lebarJumlah = KolomTumbuh::lebarTerlebar(jumlah, BarisItemEstimasi::gayaJumlah(),
                                                       BarisItemEstimasi::lebarJumlahPaling);
    for (BarisItemEstimasi* b : std::as_const(_baris))
        b->aturLebarJumlah(lebarJumlah);
    const std::optional<QString> subtotal = detail_estimasi::teksSubtotal(e);
    if (subtotal)
        _subtotal->aturTeks(*subtotal);
    pool_baris::tampilkan(_subtotal, QStringLiteral("teksSubtotal"), subtotal.has_value());
}

void PanelDetailEstimasi::_segarkanKaki(const EstimasiRuvo& e)
{
    // Which buttons show follows detail_estimasi::aksi, and Tolak and Pelanggan Setuju share the
    // putuskan flag. While the state is busy only the approve and convert buttons are disabled;
    // each keeps its parameters with only mati changed.
    const detail_estimasi::Aksi aksi = detail_estimasi::aksi(e);
    pool_baris::tampilkan(_batal, QStringLiteral("estimasi-batal"), aksi.batal);
    pool_baris::tampilkan(_tolak, QStringLiteral("estimasi-tolak"), aksi.putuskan);
    pool_baris::tampilkan(_setuju, QStringLiteral("estimasi-setuju"), aksi.putuskan);
    pool_baris::tampilkan(_jadiWo, QStringLiteral("estimasi-jadi-wo"), aksi.jadiWo);
    const bool sibuk = _s->sibuk();
    for (Tbl* t : {_setuju, _jadiWo}) {
        Tbl::Param p = t->param();
        p.mati = sibuk;
        t->aturBilaBerubah(std::move(p));
    }
}

QCoro::Task<void> PanelDetailEstimasi::tolak(EstimasiRuvo e)
{
    // Checks that the panel survived the dialog. A dialog that gives no value sends nothing, while
    // an empty reason is still sent.
    QPointer<PanelDetailEstimasi> diri(this);
    const std::optional<QString> alasan = co_await dialog_aksi_wo::tampilkanDialogAlasan(
        this, QStringLiteral("Tolak estimasi ") + e.kode + u'?',
        QStringLiteral("Estimasi ditandai ditolak pelanggan dan tidak bisa diubah lagi."),
        QStringLiteral("Alasan (opsional)"), QStringLiteral("Tandai ditolak"), false, true);
    if (diri && alasan)
        co_await _s->tolak(e, *alasan);
}

QCoro::Task<void> PanelDetailEstimasi::batalkan(EstimasiRuvo e)
{
    // Only a confirmed dialog on a panel that still exists cancels the estimate.
    QPointer<PanelDetailEstimasi> diri(this);
    // The cancel request carries no note, so the dialog asks for none.
    const bool ya = co_await dialog_pembelian::tampilkanKonfirmasi(
        this, QStringLiteral("Estimasi dibatalkan dan tidak bisa dijadikan Work Order."),
        QStringLiteral("Batalkan estimasi ") + e.kode + u'?', QStringLiteral("Batalkan estimasi"), true);
    if (diri && ya)
        co_await _s->batalkan(e);
}

namespace {

// Takes the state as a QPointer, so a reload asked for after the state is gone does nothing.
QCoro::Task<void> muatDaftarEstimasi(QPointer<EstimasiPageState> s)
{
    if (s)
        co_await s->muatDenganRincian();
}

} // namespace

QCoro::Task<void> PanelDetailEstimasi::ubahItem(EstimasiRuvo e)
{
    QPointer<PanelDetailEstimasi> diri(this);
    // After a lost answer the list and the record behind the editor reload,
    // and the question names the lines they show.
    const QPointer<EstimasiPageState> s(_s);
    // Each callback holds a QPointer to the state rather than the panel, so the editor's later
    // calls stay valid after either is gone; tersimpan gives none once the state is gone.
    dialog_ubah_item::Pembuka pembuka{
        .muatUlang = [s] { return muatDaftarEstimasi(s); },
        .tersimpan = [s, id = e.id] { return s ? s->itemTersimpan(id) : std::nullopt; },
        .tersimpanPutus =
            [s](const QString& garis) {
                if (s)
                    s->kilasan()->tahan(garis);
            }};
    // bolehModal is read once, when the editor opens.
    const bool disimpan = co_await dialog_ubah_item_estimasi::tampilkanDialogUbahItemEstimasi(
        this, e, _s->bolehModal(), std::move(pembuka));
    // After a save the state flashes the change and reloads silently; a closed editor or a gone
    // panel changes nothing.
    if (diri && disimpan)
        _s->itemDiperbarui(e);
}

#include "panel_detail_estimasi.moc"
