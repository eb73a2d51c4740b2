/*
 * Builds the opname editor once from a head band, a tool band, a stacked body and a foot band,
 * then keeps it in step with OpnamePageState through three signals. tampilanBerubah calls _masuk,
 * which reloads the filter text, the segment choice and the note from the state and then refreshes
 * everything. editorBerubah calls _segarkan, which relabels buttons, badge and summary and shows
 * or hides groups by draft and selection. barisBerubah calls _segarkanBadan, which switches
 * between the table and the empty text. Each button sits inside a KendaliFokus, whose press action
 * is fixed when the editor is built.
 */
#include "screens/opname/editor_opname.h"

#include "screens/opname/opname_page_state.h"
#include "screens/opname/tabel_hitung_opname.h"
#include "theme/warna_tetap.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/lencana.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The frame line goes on top when garisAtas is set, else at the bottom: the head and tool bands
// take the bottom line, the foot the top.
Pita* pita(QColor isi, bool garisAtas)
{
    return new Pita(isi, {.atas = garisAtas ? std::optional(kit::rgba(warna::garisBingkai)) : std::nullopt,
                          .bawah = garisAtas ? std::nullopt : std::optional(kit::rgba(warna::garisBingkai))});
}

// Tab reaches the button; Space or Enter does what its click does.
KendaliFokus* lewatTab(Tbl* t, std::function<void()> tekan)
{
    return new KendaliFokus(t, {.tekan = std::move(tekan)});
}

Tbl* tombol(const char* nama, Tbl::Param p)
{
    // The object name stays fixed while the label changes with the state.
    auto* t = new Tbl(std::move(p));
    t->setObjectName(QString::fromLatin1(nama));
    return t;
}

} // namespace

EditorOpname::EditorOpname(OpnamePageState* s, std::function<void()> tambah, QWidget* parent)
    : QWidget(parent), _s(s), _tambah(std::move(tambah))
{
    setObjectName(QStringLiteral("editorOpname"));
    latarPutih(this);
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
    kolom->addWidget(_bangunKepala());
    kolom->addWidget(_bangunAlat());
    // Page 0 is the empty text and page 1 the table; _segarkanBadan chooses by this order.
    _badan = new QStackedWidget;
    _kosong = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("teksKosongHitung"));
    _tabel = new TabelHitungOpname(s);
    _badan->addWidget(_kosong);
    _badan->addWidget(_tabel);
    kolom->addWidget(_badan, 1);
    kolom->addWidget(_bangunKaki());

    connect(s, &OpnamePageState::tampilanBerubah, this, &EditorOpname::_masuk);
    connect(s, &OpnamePageState::editorBerubah, this, &EditorOpname::_segarkan);
    connect(s, &OpnamePageState::barisBerubah, this, &EditorOpname::_segarkanBadan);
    // Run once so the widgets show the state before any signal arrives.
    _masuk();
}

QWidget* EditorOpname::_bangunKepala()
{
    auto* w = pita(Qt::white, false);
    _barisKepala = tataKotak<QHBoxLayout>(w, w->tepi({10, 8, 12, 8}), 10);
    // The back button's click action is only given later by _segarkan; the keyboard press through
    // lewatTab calls kembali from the start.
    _kembali = tombol("tombolKembaliOpname", {.label = QStringLiteral("‹ Kembali"), .tinggi = 28});
    _judul = ringkas::txLepas(QString(), kit::mono(14, 700));
    _judul->setObjectName(QStringLiteral("judulOpname"));
    _lencana = new Lencana({});
    _lencana->setObjectName(QStringLiteral("lencanaOpname"));
    _ringkasan = ringkas::txLepas(QString(), kit::t(11.5, 500, kit::rgba(warna::sekunder)));
    _ringkasan->setObjectName(QStringLiteral("ringkasanHitung"));
    _barisKepala->addWidget(lewatTab(_kembali, [this] { _s->kembali(); }));
    _barisKepala->addWidget(_judul);
    _barisKepala->addWidget(_lencana);
    _barisKepala->addStretch(1);
    _barisKepala->addWidget(_ringkasan);
    // The bar starts at 0; _segarkan swaps in a new bar whenever the counted share changes.
    _batang = new BatangKecil(0, kit::aksen());
    _batang->setFixedWidth(120);
    _barisKepala->addWidget(_batang);
    return w;
}

QWidget* EditorOpname::_bangunAlat()
{
    auto* w = pita(kit::rgba(warna::latarPanel), false);
    auto* l = tataKotak<QHBoxLayout>(w, w->tepi({10, 7, 10, 7}), 10);
    // The filter and the segment only pass changes to the state; the table and body update when
    // its signals come back.
    _filter = new KolomCari({.lebar = 280,
                             .petunjuk = QStringLiteral("Filter nama / kode…"),
                             .saatUbah = [this](const QString& t) { _s->aturCari(t); },
                             .pintasan = QStringLiteral("F2")});
    _filter->setObjectName(QStringLiteral("filterOpname"));
    _segmen = new Segmen<bool>({.pilihan = {{false, QStringLiteral("Semua")}, {true, QStringLiteral("Belum dihitung")}},
                                .nilai = false,
                                .saatUbah = [this](const bool& b) { _s->aturBelumSaja(b); }});
    _segmen->setObjectName(QStringLiteral("segmenBelumDihitung"));
    l->addWidget(_filter);
    l->addWidget(_segmen);
    l->addStretch(1);

    // _grupPilih and _grupTambah share the right side, and _segarkan shows at most one of them:
    // the selection actions while a draft has selected rows, loading and adding otherwise in a
    // draft, neither for a posted session.
    _grupPilih = new QWidget;
    auto* lp = tataKotak<QHBoxLayout>(_grupPilih, {}, 6);
    _jumlahPilih = ringkas::txLepas(QString(), kit::t(11.5, 600));
    _jumlahPilih->setObjectName(QStringLiteral("jumlahDipilih"));
    lp->addWidget(_jumlahPilih);
    const auto tandai = [this] { _s->tandaiSesuaiTerpilih(); };
    const auto hapusPilih = [this] { _s->hapusTerpilih(); };
    const auto batal = [this] { _s->batalPilih(); };
    lp->addWidget(lewatTab(
        tombol("tombolTandaiSesuai", {.label = QStringLiteral("Tandai Sesuai"), .saatTekan = tandai, .tinggi = 28}),
        tandai));
    lp->addWidget(lewatTab(tombol("tombolHapusTerpilih", {.label = QStringLiteral("Hapus Terpilih"),
                                                          .saatTekan = hapusPilih,
                                                          .tinggi = 28,
                                                          .warnaTeks = kit::rgba(warna::galat)}),
                           hapusPilih));
    lp->addWidget(lewatTab(
        tombol("tombolBatalPilih", {.label = QStringLiteral("Batal Pilih"), .saatTekan = batal, .tinggi = 28}),
        batal));
    _grupTambah = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(_grupTambah, {}, 8);
    // No click action yet; _segarkan sets it and clears it while all parts are loading.
    _muatSemua = tombol("tombolMuatSemuaPart", {.label = QStringLiteral("Muat Semua Part"), .tinggi = 28});
    // The keyboard press checks memuatSemua itself, because this lambda is fixed here while the
    // click action is swapped by _segarkan.
    lt->addWidget(lewatTab(_muatSemua, [this] {
        if (!_s->memuatSemua())
            _s->muatSemuaPart();
    }));
    // Clicking and the keyboard press both open the page's part picker through _tambah.
    lt->addWidget(lewatTab(tombol("tombolTambahSparepart", {.label = QStringLiteral("+ Tambah Sparepart"),
                                                            .saatTekan = [this] { _tambah(); },
                                                            .gaya = GayaTombol::merah,
                                                            .pintasan = QStringLiteral("F4"),
                                                            .tinggi = 28}),
                           [this] { _tambah(); }));
    l->addWidget(_grupPilih);
    l->addWidget(_grupTambah);
    return w;
}

QWidget* EditorOpname::_bangunKaki()
{
    auto* w = pita(Qt::white, true);
    auto* l = tataKotak<QHBoxLayout>(w, w->tepi({10, 8, 10, 8}), 8);
    // _kakiDraf holds the note field and the draft actions. For a posted session _segarkan hides
    // it and may show _catatanPosting instead.
    _kakiDraf = new QWidget;
    auto* ld = tataKotak<QHBoxLayout>(_kakiDraf, {}, 8);
    _catatan = new Isian({.saatUbah = [this](const QString& t) { _s->aturCatatan(t); },
                          .tinggi = 28,
                          .petunjuk = QStringLiteral("Catatan sesi (opsional)")});
    _catatan->setObjectName(QStringLiteral("catatanOpname"));
    _catatan->setFixedWidth(300);
    _hapus = tombol("tombolHapusDraf", {.label = QStringLiteral("Hapus Draf"),
                                        .saatTekan = [this] { _s->hapusDraf(); },
                                        .tinggi = 30,
                                        .warnaTeks = kit::rgba(warna::galat)});
    // Save and Post start without click actions; _segarkan adds them only when they are allowed.
    _simpan = tombol("tombolSimpanDraf", {.label = QStringLiteral("Simpan Draf"), .pintasan = QStringLiteral("Ctrl+S")});
    _posting = tombol("tombolPosting", {.label = QStringLiteral("Posting & Sesuaikan Stok"),
                                        .gaya = GayaTombol::merah,
                                        .tebal = 700});
    ld->addWidget(_catatan);
    ld->addWidget(lewatTab(_hapus, [this] { _s->hapusDraf(); }));
    ld->addStretch(1);
    // The keyboard press repeats the test behind bolehSimpan in _segarkan: nothing running and
    // unsaved changes.
    ld->addWidget(lewatTab(_simpan, [this] {
        if (!_s->sibuk() && _s->berubah())
            _s->simpanDraf();
    }));
    ld->addWidget(lewatTab(_posting, [this] { _s->posting(); }));
    _catatanPosting = ringkas::tx2(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    _catatanPosting->setObjectName(QStringLiteral("catatanPosting"));
    l->addWidget(_kakiDraf, 1);
    l->addWidget(_catatanPosting, 1);
    return w;
}

// The editor was entered anew (or left): everything from the state.
void EditorOpname::_masuk()
{
    // With no editor open, leaving leaves the widgets as they were.
    if (!_s->editor())
        return;
    _filter->aturTeks(_s->cari());
    // The segment is rebuilt with the same choices and handler, so that its selected value matches
    // the state's belumSaja.
    _segmen->atur({.pilihan = {{false, QStringLiteral("Semua")}, {true, QStringLiteral("Belum dihitung")}},
                   .nilai = _s->belumSaja(),
                   .saatUbah = [this](const bool& b) { _s->aturBelumSaja(b); }});
    _catatan->aturTeks(_s->catatan());
    _segarkan();
    _segarkanBadan();
}

void EditorOpname::_segarkanBadan()
{
    // tampil holds the rows that pass the filter and baris holds every row. With no rows at all
    // the text points to adding parts; with rows but no match it names the filter.
    const bool ada = !_s->tampil().isEmpty();
    if (!ada)
        _kosong->aturTeks(_s->baris().isEmpty()
                              ? QStringLiteral("Belum ada sparepart. Klik \"+ Tambah Sparepart\" untuk memilih yang "
                                               "akan dihitung.")
                              : QStringLiteral("Tidak ada yang cocok dengan filter."));
    _badan->setCurrentIndex(ada ? 1 : 0);
}

void EditorOpname::_segarkan()
{
    if (!_s->editor())
        return;
    const bool draf = _s->draf();
    const bool sibuk = _s->sibuk();
    // While yakinKembali is set the label asks to discard and go back; the click always calls
    // kembali.
    _kembali->aturBilaBerubah({.label = _s->yakinKembali() ? QStringLiteral("Buang & kembali")
                                                           : QStringLiteral("‹ Kembali"),
                               .saatTekan = [this] { _s->kembali(); },
                               .tinggi = 28});
    // A session without detail yet is titled "Opname baru".
    _judul->aturTeks(_s->detail() ? _s->detail()->kode : QStringLiteral("Opname baru"));
    Lencana::Param lp{.teks = draf ? QStringLiteral("DRAF") : QStringLiteral("DIPOSTING")};
    lp.warnaIsi = draf ? kit::rgba(warna::isiPeringatan) : kit::rgba(warna::isiSukses);
    lp.warnaTeks = QColor::fromRgba(draf ? warna::peringatan : warna::sukses);
    _lencana->atur(lp);
    const RingkasanHitung r = _s->ringkasan();
    _ringkasan->aturTeks(frt::qtyTeks(r.dihitung) + u'/' + frt::qtyTeks(r.jumlah) + QStringLiteral(" dihitung · ") + frt::qtyTeks(r.berselisih) +
                         QStringLiteral(" selisih"));
    // porsi is a percentage: 12 of 40 counted gives 30. With no rows it is 0 rather than a
    // division by zero.
    const double porsi = r.jumlah ? 100.0 * double(r.dihitung) / double(r.jumlah) : 0;
    // The bar's own share is scaled by 100 to compare with porsi. Adding 1 to both sides keeps
    // qFuzzyCompare usable when either value is 0.
    if (!qFuzzyCompare(_batang->porsi() * 100 + 1, porsi + 1)) {
        auto* baru = new BatangKecil(porsi, kit::aksen());
        baru->setFixedWidth(120);
        // The old bar is replaced in the head row by a new one with the new share.
        gantiWidget(_barisKepala, _batang, baru);
    }

    // A selection only counts in a draft, and while anything is selected the selection group takes
    // the place of the add group.
    const bool adaPilih = draf && !_s->pilih().isEmpty();
    _grupPilih->setVisible(adaPilih);
    _grupTambah->setVisible(draf && !adaPilih);
    // The count text is set even while hidden, so it is right whenever the group shows.
    _jumlahPilih->aturTeks(frt::qtyTeks(_s->pilih().size()) + QStringLiteral(" dipilih"));
    _muatSemua->aturBilaBerubah(
        {.label = _s->memuatSemua() ? QStringLiteral("Memuat…") : QStringLiteral("Muat Semua Part"),
         .saatTekan = _s->memuatSemua() ? Aksi{} : Aksi([this] { _s->muatSemuaPart(); }),
         .tinggi = 28});

    _kakiDraf->setVisible(draf);
    const QString catatan = _s->catatan();
    // The posted note shows only for a posted session with a non-empty note.
    _catatanPosting->setVisible(!draf && !catatan.isEmpty());
    _catatanPosting->aturTeks(QStringLiteral("Catatan: ") + catatan);
    // Like Simpan and Posting, not pressable while an action and the reload
    // after it run (a press then would be refused).
    _hapus->aturBilaBerubah({.label = _s->yakinHapus() ? QStringLiteral("Yakin hapus draf?") : QStringLiteral("Hapus Draf"),
                             .saatTekan = sibuk ? Aksi{} : Aksi([this] { _s->hapusDraf(); }),
                             .tinggi = 30,
                             .warnaTeks = kit::rgba(warna::galat)});
    // Saving needs both: no action running and unsaved changes.
    const bool bolehSimpan = !sibuk && _s->berubah();
    _simpan->aturBilaBerubah({.label = _s->mengirim() ? QStringLiteral("Menyimpan…") : QStringLiteral("Simpan Draf"),
                              .saatTekan = bolehSimpan ? Aksi([this] { _s->simpanDraf(); }) : Aksi{},
                              .pintasan = QStringLiteral("Ctrl+S")});
    // While yakinPosting is set the label turns into the warning that posting cannot be undone.
    _posting->aturBilaBerubah({.label = _s->yakinPosting() ? QStringLiteral("Yakin posting? Tidak bisa dibatalkan")
                                                           : QStringLiteral("Posting & Sesuaikan Stok"),
                               .saatTekan = sibuk ? Aksi{} : Aksi([this] { _s->posting(); }),
                               .gaya = GayaTombol::merah,
                               .tebal = 700});
}
