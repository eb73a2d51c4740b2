/*
 * Shows the selected expense in a right-hand panel whose widgets are built once in the
 * constructor. segarkan refills them from the page state's kini() on every selection, state, list
 * or list-loading change, and it switches between a placeholder and the body. Footer buttons and
 * their keys call the page state's hapus, cetak and ubah with the expense that is current at press
 * time. A system-made expense, one without an account, hides delete and change and shows the
 * system note with its badge.
 */
#include "screens/pengeluaran/panel_detail_pengeluaran.h"

#include "data/pembelian.h"
#include "screens/pengeluaran/daftar_pengeluaran.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/kendali_fokus.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QScrollArea>
#include <QVBoxLayout>

PanelDetailPengeluaran::PanelDetailPengeluaran(PengeluaranPageState* s, QWidget* parent)
    : QWidget(parent), _s(s)
{
    latarPutih(this);
    // The placeholder and the body share one margin-free layout, and segarkan keeps exactly one of
    // them visible.
    auto* tata = tataKotak<QVBoxLayout>(this, {}, 0);
    _kosong = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
    tata->addWidget(_kosong);
    _isi = badanDetail({_buatAtas(), _buatRincian(), _buatKaki()});
    tata->addWidget(_isi);
    connect(s, &PengeluaranPageState::pilihanBerubah, this, &PanelDetailPengeluaran::segarkan);
    connect(s, &PengeluaranPageState::keadaanBerubah, this, &PanelDetailPengeluaran::segarkan);
    connect(s, &PengeluaranPageState::daftarBerubah, this, &PanelDetailPengeluaran::segarkan);
    // The list's own state is watched too, so the placeholder switches between "Memuat…" and the
    // pick hint while a load runs.
    connect(s->daftar(), &DaftarBerhalaman::keadaanBerubah, this, &PanelDetailPengeluaran::segarkan);
    // Runs once now, so the panel matches the state before any signal arrives.
    segarkan();
}

QWidget* PanelDetailPengeluaran::_buatAtas()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    _judul = ringkas::txLepas(QString(), kit::t(13, 700));
    _judul->setObjectName(QStringLiteral("judulPengeluaran"));
    // The badge is shown only for a system-made expense; see segarkan.
    _otomatis = new Lencana({.teks = QStringLiteral("OTOMATIS")});
    _jumlah = ringkas::txLepas(QString(), kit::mono(16, 700, kit::rgba(warna::galat)));
    _jumlah->setObjectName(QStringLiteral("jumlahDetailPengeluaran"));
    l->addWidget(new KepalaPanel({_judul, _otomatis}, _jumlah, 40));
    // The order of these four cells must match nilai in segarkan, which fills them by index.
    _info = {new SelInfo(QStringLiteral("Tanggal"), QString()),
             new SelInfo(QStringLiteral("Kategori"), QString()),
             new SelInfo(QStringLiteral("Dibayar dari"), QString()),
             new SelInfo(QStringLiteral("Dicatat oleh"), QString())};
    // A long category, account or name is shown whole.
    for (SelInfo* c : std::as_const(_info))
        c->nilaiUtuh();
    // The four facts are laid out in a grid of two columns.
    l->addWidget(new KisiInfo(2, std::vector<QWidget*>(_info.cbegin(), _info.cend())));
    return w;
}

QWidget* PanelDetailPengeluaran::_buatRincian()
{
    auto* isi = new QWidget;
    latarPutih(isi);
    auto* l = tataKotak<QVBoxLayout>(isi, {12, 10, 12, 10}, 6);
    l->addWidget(ringkas::txLepas(QStringLiteral("KETERANGAN"), kit::t(10, 700, kit::rgba(warna::teksLemah))));
    _keterangan = new Paragraf(QString(), kit::t(12.5));
    _keterangan->setObjectName(QStringLiteral("keteranganPengeluaran"));
    l->addWidget(_keterangan);
    _dicatat = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::teksLemah)));
    l->addWidget(_dicatat);
    // The note's text is fixed, and segarkan shows it only for a system-made expense.
    _catatanSistem = new Paragraf(
        QStringLiteral(
            "Dibuat otomatis oleh sistem dari dokumen lain (pembayaran PO, pembelian langsung, gaji, "
            "garansi, potongan bank, ongkir, dll). Tidak bisa diubah atau dihapus di sini — ikuti "
            "dokumen asalnya."),
        kit::t(11.5, 500, kit::rgba(warna::peringatan)));
    l->addWidget(_catatanSistem);
    l->addStretch(1);
    // The description part scrolls when the text is long.
    return gulirPanel(isi);
}

QWidget* PanelDetailPengeluaran::_buatKaki()
{
    // Wraps an action so that it reads _s->kini() at press time rather than at build time, and
    // does nothing when no expense is selected. The same wrapped action serves both the button and
    // its key wrapper.
    const auto kini = [this](void (*aksi)(PengeluaranPageState*, const PengeluaranRuvo&)) {
        return [this, aksi] {
            if (const PengeluaranRuvo* p = _s->kini())
                aksi(_s, *p);
        };
    };
    const auto hapus = kini([](PengeluaranPageState* s, const PengeluaranRuvo& p) { s->hapus(p); });
    const auto cetak = kini([](PengeluaranPageState* s, const PengeluaranRuvo& p) { s->cetak(p); });
    const auto ubah = kini([](PengeluaranPageState* s, const PengeluaranRuvo& p) { s->ubah(p); });
    _hapus = new Tbl({.label = QStringLiteral("Hapus"),
                      .saatTekan = hapus,
                      .gaya = GayaTombol::garis,
                      .tinggi = 28,
                      .warnaTeks = kit::rgba(warna::galat),
                      .warnaBingkai = kit::rgba(warna::galat)});
    _cetak = new Tbl({.label = QStringLiteral("Cetak Bukti"), .saatTekan = cetak, .gaya = GayaTombol::garis, .tinggi = 28});
    _cetak->setObjectName(QStringLiteral("keluar-cetak"));
    _ubah = new Tbl({.label = QStringLiteral("Ubah"),
                     .saatTekan = ubah,
                     .gaya = GayaTombol::merah,
                     .tinggi = 28,
                     .tebal = 700});
    // Tab reaches each button; Space or Enter presses it.
    _kunciHapus = new KendaliFokus(_hapus, {.tekan = hapus});
    _kunciCetak = new KendaliFokus(_cetak, {.tekan = cetak});
    _kunciUbah = new KendaliFokus(_ubah, {.tekan = ubah});
    // The footer holds the focus wrappers, which is why segarkan hides the delete and change
    // wrappers together with their buttons.
    return new KakiPanel({_kunciHapus, _kunciCetak}, {_kunciUbah});
}

void PanelDetailPengeluaran::segarkan()
{
    const PengeluaranRuvo* p = _s->kini();
    // The text is set even when an expense is shown, so it is correct the moment the placeholder
    // reappears.
    _kosong->aturTeks(_s->daftar()->memuat()
                          ? QStringLiteral("Memuat…")
                          : QStringLiteral("Pilih pengeluaran di daftar, atau catat yang baru."));
    pool_baris::tampilkan(_kosong, QStringLiteral("detailPengeluaranKosong"), !p);
    _isi->setVisible(p != nullptr);
    // id is empty when nothing is selected; it feeds the new-expense check at the end.
    const std::optional<qint64> id = p ? std::optional<qint64>(p->id) : std::nullopt;
    if (p) {
        // A missing account id marks the expense as system-made.
        const bool sistem = !p->akunId;
        _judul->aturTeks(QStringLiteral("Pengeluaran #") + QString::number(p->id));
        pool_baris::tampilkan(_otomatis, QStringLiteral("lencanaOtomatis"), sistem);
        _jumlah->aturTeks(format::rp(p->jumlah));
        // Same order as _info: date, category, payer, recorder. A missing recorder becomes a dash.
        const QStringList nilai{format::tglRingkas(p->tanggal), p->kategori,
                                tampilan_pengeluaran::dibayarDari(*p),
                                p->oleh.isEmpty() ? QStringLiteral("—") : p->oleh};
        for (int i = 0; i < _info.size(); ++i)
            _info[i]->aturNilai(nilai[i]);
        _keterangan->aturTeks(p->keterangan);
        // Without dicatat, the old text stays in place but the line is hidden below.
        if (p->dicatat)
            _dicatat->aturTeks(QStringLiteral("Dicatat ") + format::tglRingkas(p->dicatat) + u' ' +
                               format::jamTeks(p->dicatat));
        pool_baris::tampilkan(_dicatat, QStringLiteral("teksDicatat"), p->dicatat.has_value());
        pool_baris::tampilkan(_catatanSistem, QStringLiteral("catatanOtomatis"), sistem);
        // Delete and change need both a user-made expense and the state's permission.
        const bool bisaHapus = !sistem && _s->bisaHapus();
        const bool bisaUbah = !sistem && _s->bisaUbah();
        pool_baris::tampilkan(_hapus, QStringLiteral("keluar-hapus"), bisaHapus);
        pool_baris::tampilkan(_ubah, QStringLiteral("keluar-ubah"), bisaUbah);
        _kunciHapus->setVisible(bisaHapus);
        _kunciUbah->setVisible(bisaUbah);
        Tbl::Param h = _hapus->param();
        // During the two-click delete the label asks "Yakin hapus?". The button is disabled while
        // the deletion runs.
        h.label = _s->yakinHapus() ? QStringLiteral("Yakin hapus?") : QStringLiteral("Hapus");
        h.mati = _s->menghapus();
        _hapus->aturBilaBerubah(std::move(h));
        Tbl::Param c = _cetak->param();
        // The print button reads "Mencetak…" and stays disabled until the print finishes.
        c.label = _s->mencetak() ? QStringLiteral("Mencetak…") : QStringLiteral("Cetak Bukti");
        c.mati = _s->mencetak();
        _cetak->aturBilaBerubah(std::move(c));
    }
    // Another expense: its buttons count as new for the double-click rule.
    if (id != _idTampil)
        Tbl::barukanSemua(this);
    _idTampil = id;
}
