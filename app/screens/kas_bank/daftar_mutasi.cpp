/*
 * Shows the movements of a cash/bank account as a table. DelegasiMutasi paints each BarisMutasi
 * row. DaftarMutasi wraps it in a PanelDaftar with a header, the page state's movement list, and a
 * footer holding a row count and a note on how balances are computed. _segarkan refills the footer
 * and the empty text each time the state emits mutasiBerubah. The in, out and balance columns
 * widen to their widest value through KolomTumbuh.
 */
#include "screens/kas_bank/daftar_mutasi.h"

#include "data/kas_bank_aturan.h"
#include "data/pembelian.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// There are seven columns: time, type, description, branch, in, out and balance. Indexes 4 to 6
// are the amount columns that grow and are right-aligned in the header.
const std::vector<Kol> kolomMutasi{Kol::tetap(104), Kol::fleks(0.9), Kol::fleks(1.8), Kol::tetap(90),
                             Kol::tetap(94),  Kol::tetap(94),  Kol::tetap(104)};

// The amount of a movement in the column of its direction ("" in the other).
QString jumlahArah(const BarisMutasi& b, bool masuk)
{
    // Example: an incoming amount fills the in column and gives an empty string for the out
    // column, so it only sizes the column of its own direction.
    return b.mutasi.masuk == masuk ? format::angka(b.mutasi.jumlah) : QString();
}

} // namespace

// Each KolomTumbuh names a column index, the font used to measure it and the text to measure.
// Columns 4, 5 and 6 use the same mono 11/700 font that paint draws them with.
DelegasiMutasi::DelegasiMutasi(QObject* parent)
    : DelegasiKolomTumbuh(
          {kolomMutasi,
           {KolomTumbuh::dari<BarisMutasi>(4, kit::mono(11, 700),
                                           [](const BarisMutasi& b) { return jumlahArah(b, true); }),
            KolomTumbuh::dari<BarisMutasi>(5, kit::mono(11, 700),
                                           [](const BarisMutasi& b) { return jumlahArah(b, false); }),
            KolomTumbuh::dari<BarisMutasi>(
                6, kit::mono(11, 700), [](const BarisMutasi& b) { return format::angka(b.mutasi.saldo); })}},
          parent)
{}

QSize DelegasiMutasi::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every row gets the same size hint, a height of 40.
    return {200, 40};
}

void DelegasiMutasi::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = modelDari<BarisMutasi>(i);
    // Without a matching model, or when the row index is past the model's end, nothing is painted.
    if (!m || i.row() >= m->rowCount())
        return;
    const MutasiKas& b = m->baris(i.row()).mutasi;
    // save/restore keeps this row's pen and font changes from leaking into the next row the view
    // paints.
    p->save();
    TampilanDaftar::latarBaris(*p, o.rect, false, o.state & QStyle::State_MouseOver);
    // k holds one rectangle per column of kolom(), laid out in the row with the kit's column gap
    // and row padding.
    const auto k = grid::selKolom(kolom(), kit::jarakKolom, kit::padBaris, o.rect);
    // Date and time share the first column as one string joined by a space.
    Teks::lukis(*p, k[0], format::tglRingkas(b.waktu) + u' ' + format::jamTeks(b.waktu),
                kit::mono(10.5, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    Teks::lukisBungkus(*p, k[1], b.jenis, kit::t(11.5, 600), Qt::AlignLeft);
    Teks::lukisBungkus(*p, k[2], b.keterangan, kit::t(11.5), Qt::AlignLeft);
    // A movement without a branch shows a dash.
    Teks::lukisBungkus(*p, k[3], b.cabang.value_or(QStringLiteral("—")), kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    const QString jumlah = format::angka(b.jumlah);
    // The amount columns grow with the widest amount: always whole.
    if (b.masuk)
        tip_sel::lukis(*p, k[4], jumlah, kit::mono(11, 700, kit::rgba(warna::sukses)), Qt::AlignRight);
    else
        tip_sel::lukis(*p, k[5], jumlah, kit::mono(11, 700, kit::rgba(warna::galat)), Qt::AlignRight);
    // A negative balance such as -5000 is painted in the error colour, while zero and above use
    // the normal text colour.
    tip_sel::lukis(*p, k[6], format::angka(b.saldo),
                   kit::mono(11, 700, b.saldo < 0 ? kit::rgba(warna::galat) : kit::rgba(warna::teks)),
                   Qt::AlignRight);
    p->restore();
}

// Builds the list panel on the page state's movement list, with a new model and delegate handed to
// PanelDaftar. The header's right-aligned indexes match the growing amount columns.
DaftarMutasi::DaftarMutasi(KasBankPageState* s, QWidget* parent)
    : PanelDaftar({.kepala = new KepalaTabel({.kolom = kolomMutasi,
                                              .judul = {"WAKTU", "JENIS", "KETERANGAN", "CABANG", "MASUK", "KELUAR",
                                                        "SALDO"},
                                              .jarak = kit::jarakKolom,
                                              .kanan = {4, 5, 6},
                                              .tengah = {},
                                              .pad = {10, 4, 10, 4}}),
                   .daftar = s->mutasi(),
                   .model = new ModelDaftar<BarisMutasi>(s->mutasi()),
                   .delegasi = new DelegasiMutasi,
                   .namaDaftar = QStringLiteral("daftarMutasi"),
                   .namaKosong = QStringLiteral("teksKosongMutasi"),
                   .namaPaginasi = QStringLiteral("paginasiMutasi"),
                   .teksMemuat = QStringLiteral("Memuat mutasi…"),
                   .teksKosong = QStringLiteral("Pilih akun.")},
                  parent),
      _s(s)
{
    // The service sends the whole period (or its newest rows): no pager.
    paginasi()->hide();
    auto* kaki = new QWidget;
    kaki->setObjectName(QStringLiteral("kakiMutasi"));
    auto* l = tataKotak<QHBoxLayout>(kaki, {10, 6, 10, 6}, 12);
    _jumlah = ringkas::tx2(QString(), kit::mono(11, 400, kit::rgba(warna::sekunder)));
    _jumlah->setObjectName(QStringLiteral("jumlahMutasi"));
    _catatan = ringkas::tx2(QString(), kit::t(11, 400, kit::rgba(warna::samar)));
    _catatan->setObjectName(QStringLiteral("catatanSaldoMutasi"));
    _catatan->aturRata(Qt::AlignRight);
    l->addWidget(_jumlah, 1);
    l->addWidget(_catatan, 1);
    // This relies on PanelDaftar's layout being a QVBoxLayout. The footer is inserted before its
    // last item.
    auto* tata = static_cast<QVBoxLayout*>(layout());
    tata->insertWidget(tata->count() - 1, kaki);
    connect(s, &KasBankPageState::mutasiBerubah, this, &DaftarMutasi::_segarkan);
    // Called once here so the footer and empty text match the state before the first change signal
    // arrives.
    _segarkan();
}

ModelDaftar<BarisMutasi>* DaftarMutasi::model() const
{
    // The base holds the model as a generic type. The constructor passed a
    // ModelDaftar<BarisMutasi>, so this cast holds.
    return static_cast<ModelDaftar<BarisMutasi>*>(_modelDasar());
}

void DaftarMutasi::_segarkan()
{
    // While ringkas() is falsy, the empty text asks for an account and the count is blank.
    // Otherwise it says no movement matches the period and filter.
    aturTeksKosong(_s->ringkas() ? QStringLiteral("Tidak ada mutasi pada periode dan filter ini.")
                                 : QStringLiteral("Pilih akun."));
    if (_s->ringkas())
        _jumlah->aturTeks(kas_bank_aturan::teksJumlahMutasi(_s->totalBaris(), _s->terpotong(),
                                                            _s->mutasi()->jumlahBaris()));
    else
        _jumlah->aturTeks(QString());
    // A truncated list shows its count in the warning colour.
    _jumlah->aturGaya(kit::mono(11, 400, _s->terpotong() ? kit::rgba(warna::peringatan) : kit::rgba(warna::sekunder)));
    // An active filter turns the note into a warning that the summary and closing balance follow
    // that filter. Otherwise the note says the running balance is computed by the server from the
    // start of the period.
    if (_s->penyaringAktif()) {
        _catatan->aturTeks(QStringLiteral("Ringkasan & saldo akhir mengikuti penyaring yang aktif"));
        _catatan->aturGaya(kit::t(11, 500, kit::rgba(warna::peringatan)));
    } else {
        _catatan->aturTeks(QStringLiteral("Saldo berjalan dihitung server dari awal periode"));
        _catatan->aturGaya(kit::t(11, 400, kit::rgba(warna::samar)));
    }
}
