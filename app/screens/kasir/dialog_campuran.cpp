/*
 * Implements the mixed-payment dialog. IsiCampuran owns the working list _baris and one
 * BarisCampuranUi per row. Every edit in a row flows back through the Ubah callback, which changes
 * that row in _baris and, when asked, calls _segarkan to re-apply all rows and totals. Row widgets
 * are created only as the list grows, and hidden rather than deleted when rows go, so a field
 * being typed in keeps its focus. terapkan answers the dialog only when the rows add up exactly to
 * the amount and kasir::tolakCampuran returns no message.
 */
#include "screens/kasir/dialog_campuran.h"

#include "data/bayar_nota.h"
#include "data/kasir_campuran.h"
#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/blok_potongan.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/enter_aksi.h"
#include "widgets/isian.h"
#include "widgets/kotak_garis.h"
#include "widgets/kotak_modal.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Red text for the missing-account and missing-machine notices.
const kit::Gaya gayaMerah = kit::t(11.5, 500, kit::rgba(warna::galat));

// A typed bank fee: a cleared field means the method's default fee.
std::optional<QString> teksPotongan(const QString& t)
{
    // Text made only of whitespace also counts as cleared.
    return t.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(t);
}

// One payment row, made once and set in place, so a field keeps its focus
// while the dialog follows the amounts.
class BarisCampuranUi : public KotakIsi {
    Q_OBJECT

public:
    using Ubah = std::function<void(const std::function<void(BarisBayar&)>&, bool gambar)>;

    // _m refers to the Masukan held by IsiCampuran. ubah is called with an edit for this row and
    // whether the dialog must then redraw.
    BarisCampuranUi(const dialog_campuran::Masukan& m, Ubah ubah, std::function<void()> hapus)
        : KotakIsi(kit::rgba(warna::hover)), _m(m), _ubah(std::move(ubah))
    {
        // Every widget a method might need is built here once; atur decides which ones are
        // visible.
        auto* l = tataKotak<QVBoxLayout>(this, {10, 8, 10, 8}, 6);
        auto* atas = new QHBoxLayout;
        _metode = new Pilih<MetodeBayar>({});
        _metode->setFixedWidth(130);
        atas->addWidget(_metode);
        _jumlah = new Isian({.petunjuk = QStringLiteral("Jumlah (Rp)"), .rata = Qt::AlignRight, .angka = true});
        _jumlah->setObjectName(QStringLiteral("campuranJumlah"));
        atas->addWidget(_jumlah, 1);
        _hapus = new TandaHapus(std::move(hapus));
        atas->addWidget(_hapus, 0, Qt::AlignTop);
        l->addLayout(atas);

        _diterima = new Isian({.petunjuk = QStringLiteral("Uang diterima (kosong = pas)"), .rata = Qt::AlignRight, .angka = true});
        l->addWidget(_diterima);
        _tanpaAkun = ringkas::tx(QStringLiteral("Belum ada rekening bank aktif."), gayaMerah);
        l->addWidget(_tanpaAkun);
        _akun = new Pilih<qint64>({});
        l->addWidget(_akun);
        _tanpaMesin = ringkas::tx(QStringLiteral("Belum ada mesin EDC aktif."), gayaMerah);
        l->addWidget(_tanpaMesin);
        _mesin = new Pilih<qint64>({});
        l->addWidget(_mesin);
        _kartu = new QWidget;
        auto* lk = tataKotak<QVBoxLayout>(_kartu, {}, 6);
        auto* dua = new QHBoxLayout;
        _kredit = new Segmen<bool>({});
        _kredit->setFixedWidth(130);
        dua->addWidget(_kredit);
        _digit = new Isian({.petunjuk = QStringLiteral("4 digit")});
        dua->addWidget(_digit, 1);
        _approval = new Isian({.petunjuk = QStringLiteral("Kode approval")});
        dua->addWidget(_approval, 1);
        lk->addLayout(dua);
        // The card-origin picker starts with a no-op callback; _aturKartu supplies the real one.
        _asal = new PilihAsalKartu(false, [](bool) {});
        lk->addWidget(_asal);
        l->addWidget(_kartu);
        _tempo = new QWidget;
        auto* lt = new QHBoxLayout(_tempo);
        lt->setContentsMargins(0, 0, 0, 0);
        lt->addWidget(ringkas::tx(QStringLiteral("Jatuh tempo (hari)"), kit::t(11.5, 500)));
        _hari = new Isian({.angka = true, .maks = kasir::hariTempoMaks});
        _hari->setObjectName(QStringLiteral("campuranHariTempo"));
        _hari->setFixedWidth(70);
        lt->addWidget(_hari);
        lt->addStretch(1);
        l->addWidget(_tempo);
        _blok = new BlokPotongan({});
        l->addWidget(_blok);
    }

    // Re-applies row b to every widget and shows only the parts its method needs; bolehHapus hides
    // the delete mark when this is the only row.
    void atur(const BarisBayar& b, bool bolehHapus)
    {
        const MetodeBayar m = b.metode;
        std::vector<std::pair<MetodeBayar, QString>> opsi;
        for (MetodeBayar x : _m.metode)
            opsi.emplace_back(x, bayar_nota::labelPanel(x));
        // A new method goes through gantiMetodeCampuran, which is given the shop's accounts and
        // machines so it can refill the row.
        _metode->atur({.nilai = m, .pilihan = opsi, .saatUbah = [this](const MetodeBayar& baru) {
                           _ubah([&](BarisBayar& r) { kasir::gantiMetodeCampuran(r, baru, _m.akun, _m.mesin); }, true);
                       }});
        // Amount edits redraw, because the difference and the fee block depend on the amount.
        _jumlah->atur({.teks = b.jumlah > 0 ? format::angka(b.jumlah) : QString(),
            .saatUbah = [this](const QString& t) { _ubah([&](BarisBayar& r) { r.jumlah = format::digit(t); }, true); },
            .petunjuk = QStringLiteral("Jumlah (Rp)"),
            .rata = Qt::AlignRight,
            .angka = true});
        _hapus->setVisible(bolehHapus);

        _diterima->setVisible(m == MetodeBayar::tunai);
        _diterima->atur({.teks = b.diterima ? format::angka(*b.diterima) : QString(),
            .saatUbah = [this](const QString& t) {
                const qint64 n = format::digit(t);
                // Empty or zero received money is stored as none, which the hint presents as exact
                // payment; this edit does not redraw.
                _ubah([&](BarisBayar& r) { r.diterima = n > 0 ? std::optional<qint64>(n) : std::nullopt; }, false);
            },
            .petunjuk = QStringLiteral("Uang diterima (kosong = pas)"),
            .rata = Qt::AlignRight,
            .angka = true});

        // QRIS and transfer need a bank account; when none exists, a red notice replaces the
        // picker.
        const bool rekening = m == MetodeBayar::qris || m == MetodeBayar::transfer;
        _tanpaAkun->setVisible(rekening && _m.akun.isEmpty());
        _akun->setVisible(rekening && !_m.akun.isEmpty());
        std::vector<std::pair<qint64, QString>> akun;
        for (const AkunBank& a : _m.akun)
            akun.emplace_back(a.id, a.label());
        _akun->atur({.nilai = b.bank ? std::optional<qint64>(b.bank->id) : std::nullopt,
            .pilihan = akun,
            .saatUbah = [this](const qint64& id) {
                // Picking an account copies the matching AkunBank into the row and clears any
                // typed fee, so the block falls back to the default fee.
                _ubah([&](BarisBayar& r) {
                    for (const AkunBank& a : _m.akun)
                        if (a.id == id)
                            r.bank = a;
                    r.teksPotongan.reset();
                }, true);
            },
            .tampilan = {.petunjuk = QStringLiteral("Pilih rekening…")}});

        _aturKartu(b);

        // The days field shows only for tempo.
        _tempo->setVisible(m == MetodeBayar::tempo);
        _hari->atur({.teks = QString::number(b.hariTempo),
                     .saatUbah =
                         [this](const QString& t) {
                             _ubah([&](BarisBayar& r) { r.hariTempo = format::digit(t); }, false);
                         },
                     .angka = true,
                     .maks = kasir::hariTempoMaks});

        // The fee block appears for QRIS with an account chosen or for a card with a machine
        // chosen. Its default percentage comes from persenBawaanBayar, given the row's amount,
        // method, account, machine and card details.
        const bool blok = (m == MetodeBayar::qris && b.bank) || (m == MetodeBayar::kartu && b.edc);
        _blok->setVisible(blok);
        if (blok) {
            const double bawaan = kasir::persenBawaanBayar(b.jumlah, m,
                {.bank = b.bank, .bankLain = b.bankLain, .edc = b.edc, .kredit = b.kredit});
            // diBawahBatas flags a QRIS amount below the account's minimum, but only when the
            // account's MDR percentage is above zero.
            _blok->atur({.bawaan = bawaan,
                .teks = b.teksPotongan,
                .jumlah = b.jumlah,
                .diBawahBatas = m == MetodeBayar::qris && b.bank->persenMdrQris > 0 && b.jumlah < b.bank->minMdrQris,
                .saatUbah = [this](const QString& t) { _ubah([&](BarisBayar& r) { r.teksPotongan = teksPotongan(t); }, true); }});
        }
    }

private:
    void _aturKartu(const BarisBayar& b)
    {
        // Card widgets show only for the card method; with no machines, the notice replaces the
        // picker.
        const bool kartu = b.metode == MetodeBayar::kartu;
        _tanpaMesin->setVisible(kartu && _m.mesin.isEmpty());
        _mesin->setVisible(kartu && !_m.mesin.isEmpty());
        _kartu->setVisible(kartu);
        std::vector<std::pair<qint64, QString>> mesin;
        for (const MesinEdc& e : _m.mesin)
            mesin.emplace_back(e.id, e.label);
        _mesin->atur({.nilai = b.edc ? std::optional<qint64>(b.edc->id) : std::nullopt,
            .pilihan = mesin,
            .saatUbah = [this](const qint64& id) {
                _ubah([&](BarisBayar& r) {
                    for (const MesinEdc& e : _m.mesin)
                        if (e.id == id)
                            r.edc = e;
                    r.teksPotongan.reset();
                }, true);
            },
            .tampilan = {.petunjuk = QStringLiteral("Pilih mesin EDC…")}});
        // Switching between debit and credit also clears the typed fee.
        _kredit->atur({.pilihan = {{false, QStringLiteral("Debit")}, {true, QStringLiteral("Kredit")}},
            .nilai = b.kredit,
            .saatUbah = [this](const bool& v) {
                _ubah([&](BarisBayar& r) {
                    r.kredit = v;
                    r.teksPotongan.reset();
                }, true);
            },
            .tampilan = {.tinggi = 24, .penuh = true, .ukuran = 11.5}});
        _digit->atur({.teks = b.digitKartu,
            .saatUbah = [this](const QString& t) {
                // Keeps only the digits, so typing "12a4" stores "124".
                QString d;
                for (QChar c : t)
                    if (c.isDigit())
                        d += c;
                _ubah([&](BarisBayar& r) { r.digitKartu = d; }, false);
            },
            .petunjuk = QStringLiteral("4 digit")});
        // The approval code is stored without surrounding whitespace.
        _approval->atur({.teks = b.kodeApproval,
            .saatUbah = [this](const QString& t) { _ubah([&](BarisBayar& r) { r.kodeApproval = t.trimmed(); }, false); },
            .petunjuk = QStringLiteral("Kode approval")});
        _asal->atur(b.bankLain, [this](bool v) {
            _ubah([&](BarisBayar& r) {
                r.bankLain = v;
                r.teksPotongan.reset();
            }, true);
        });
    }

    // Reference into IsiCampuran's own Masukan.
    const dialog_campuran::Masukan& _m;
    Ubah _ubah;
    Pilih<MetodeBayar>* _metode;
    Isian* _jumlah;
    TandaHapus* _hapus;
    Isian* _diterima;
    Teks* _tanpaAkun;
    Pilih<qint64>* _akun;
    Teks* _tanpaMesin;
    Pilih<qint64>* _mesin;
    QWidget* _kartu;
    Segmen<bool>* _kredit;
    Isian* _digit;
    Isian* _approval;
    PilihAsalKartu* _asal;
    QWidget* _tempo;
    Isian* _hari;
    BlokPotongan* _blok;
};

class IsiCampuran : public QWidget {
    Q_OBJECT

public:
    // Rows start from barisCampuranAwal, which is given the rows applied before (if any), the
    // enabled methods and the amount left.
    explicit IsiCampuran(dialog_campuran::Masukan m)
        : _m(std::move(m)), _baris(kasir::barisCampuranAwal(_m.baris, _m.metode, _m.jumlah))
    {
        auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
        l->addWidget(ringkas::tx(QStringLiteral("Pembayaran campuran"), kit::t(16, 700, kit::rgba(warna::judul))));
        l->addWidget(ringkas::tx2(QStringLiteral("Sisa tagihan ") + format::rp(_m.jumlah)
                + QStringLiteral(" dibayar dengan beberapa metode."),
            kit::t(12, 400, kit::rgba(warna::sekunder))));
        auto* gulir = new QScrollArea;
        gulir->setFrameShape(QFrame::NoFrame);
        gulir->setWidgetResizable(true);
        gulir->setMaximumHeight(360);
        gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* isi = new QWidget;
        _daftar = tataKotak<QVBoxLayout>(isi, {}, 6);
        // The stretch stays last; rows are inserted before it at their own index.
        _daftar->addStretch(1);
        gulir->setWidget(isi);
        _gulir = gulir;
        l->addWidget(gulir);

        auto* tengah = new QHBoxLayout;
        // tambahBarisCampuran decides the new row's values, then the redraw makes a widget for it.
        _tambah = new Tbl({.label = QStringLiteral("+ Tambah baris"), .saatTekan = [this] {
                               kasir::tambahBarisCampuran(_baris, _m.metode, _m.jumlah, _m.akun, _m.mesin);
                               _segarkan();
                           },
            .tinggi = 26});
        _tambah->setObjectName(QStringLiteral("campuranTambah"));
        tengah->addWidget(_tambah);
        tengah->addStretch(1);
        _selisih = ringkas::txLepas(QString(), kit::mono(12, 700));
        _selisih->setObjectName(QStringLiteral("campuranSelisih"));
        tengah->addWidget(_selisih);
        l->addLayout(tengah);
        _galat = ringkas::tx2(QString(), kit::t(11.5, 600, kit::rgba(warna::galat)));
        _galat->setObjectName(QStringLiteral("campuranGalat"));
        l->addWidget(_galat);
        auto* kaki = new QHBoxLayout;
        kaki->addStretch(1);
        kaki->addWidget(new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); }}));
        _terapkan = new Tbl({.label = QStringLiteral("Terapkan"), .saatTekan = [this] { terapkan(); },
            .gaya = GayaTombol::merah});
        _terapkan->setObjectName(QStringLiteral("campuranTerapkan"));
        kaki->addWidget(_terapkan);
        l->addLayout(kaki);
        _segarkan();
    }

    void terapkan()
    {
        // Does nothing until the rows sum exactly to the amount. The Terapkan button is disabled
        // then too, but Enter reaches this method directly.
        if (kasir::jumlahCampuran(_baris) != _m.jumlah)
            return;
        // A message from tolakCampuran, which is told whether a customer is set, is shown and kept
        // until the next edit that redraws.
        _galatTeks = kasir::tolakCampuran(_baris, _m.adaPelanggan);
        if (_galatTeks) {
            _segarkan();
            return;
        }
        // Answers with the working rows; closing without this answers none.
        dialog::jawab(this, _baris);
    }

private:
    void _segarkan()
    {
        // Widgets are created only for rows past those already built. Each callback captures its
        // index i, not a row, so after a removal it edits whichever row now sits at i.
        while (_ui.size() < size_t(_baris.size())) {
            const size_t i = _ui.size();
            auto* r = new BarisCampuranUi(
                _m,
                [this, i](const std::function<void(BarisBayar&)>& ubah, bool gambar) {
                    // An index past the list belongs to a hidden widget and is ignored.
                    if (qsizetype(i) >= _baris.size())
                        return;
                    ubah(_baris[qsizetype(i)]);
                    if (gambar) {
                        _galatTeks.reset();
                        _segarkan();
                    }
                },
                [this, i] {
                    // Removal always keeps at least one row.
                    if (qsizetype(i) < _baris.size() && _baris.size() > 1) {
                        _baris.removeAt(qsizetype(i));
                        _segarkan();
                    }
                });
            _ui.push_back(r);
            _daftar->insertWidget(int(i), r);
        }
        // Widgets beyond the current rows are hidden, not deleted, and are reused when rows are
        // added again.
        for (size_t i = 0; i < _ui.size(); ++i) {
            const bool ada = qsizetype(i) < _baris.size();
            _ui[i]->setVisible(ada);
            if (ada)
                _ui[i]->atur(_baris.at(qsizetype(i)), _baris.size() >= 2);
        }
        // The scroll area grows with its content up to 360 pixels, and scrolls after that.
        _gulir->widget()->adjustSize();
        _gulir->setMinimumHeight(std::min(360, _gulir->widget()->sizeHint().height()));
        // The add button disappears once maksBarisCampuran rows exist.
        _tambah->setVisible(_baris.size() < kasir::maksBarisCampuran);
        bool pas = false;
        // teksSelisihCampuran reports through &pas whether the sum matches; pas colours the
        // difference and enables Terapkan.
        _selisih->aturTeks(kasir::teksSelisihCampuran(_m.jumlah, kasir::jumlahCampuran(_baris), &pas));
        _selisih->aturGaya(kit::mono(12, 700, kit::rgba(pas ? warna::sukses : warna::galat)));
        _galat->aturTeks(_galatTeks.value_or(QString()));
        _galat->setVisible(_galatTeks.has_value());
        // The button is changed only when its disabled state disagrees with pas.
        if (_terapkan->param().mati == pas) {
            Tbl::Param p = _terapkan->param();
            p.mati = !pas;
            _terapkan->atur(p);
        }
    }

    dialog_campuran::Masukan _m;
    QList<BarisBayar> _baris;
    std::vector<BarisCampuranUi*> _ui;
    std::optional<QString> _galatTeks;
    QVBoxLayout* _daftar;
    QScrollArea* _gulir;
    Tbl* _tambah;
    Teks* _selisih;
    Teks* _galat;
    Tbl* _terapkan;
};

} // namespace

namespace dialog_campuran {

// Enter runs terapkan; the content sits in a modal 480 pixels wide that Esc closes, and the task
// yields the applied rows or none.
QCoro::Task<std::optional<QList<BarisBayar>>> tampilkanDialogCampuran(QWidget* konteks, Masukan m)
{
    auto* isi = new IsiCampuran(std::move(m));
    isi->setObjectName(QStringLiteral("dialogCampuran"));
    auto* badan = new EnterAksi([isi] { isi->terapkan(); }, false, isi);
    return dialog::buka<QList<BarisBayar>>(konteks, new TutupDenganEsc(new KotakModal({.lebar = 480, .anak = badan})));
}

} // namespace dialog_campuran

#include "dialog_campuran.moc"
