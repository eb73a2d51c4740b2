/*
 * Keeps everything typed and the dialog's stage in one StatusPelangganBaru, and _segarkan redraws
 * the tier picker, the fields' error marks, the message line and the save button from it. The
 * tiers are loaded once, at construction, and a save is refused until that load has ended. A save
 * goes to the cashier's PelaksanaAksi as one step. The step sends, shows a failure, or answers the
 * dialog with the customer built from the sent data and the returned id. When the answer is lost,
 * it answers with the customer later found under the phone. Each change of the runner's sending
 * state triggers a redraw, so the button label follows it.
 */
#include "screens/kasir/dialog_pelanggan_baru.h"

#include "data/form_pelanggan.h"
#include "screens/pelanggan/temuan_pelanggan_state.h"
#include "services/galat_halaman.h"
#include "services/layanan.h"
#include "services/pelanggan_api.h"
#include "theme/warna_tetap.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/bulat.h"
#include "utils/telepon.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/enter_aksi.h"
#include "widgets/grid.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/label.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

// Checks in a fixed order (name, phone, tier) and gives only the first gap, so an empty name with
// a short phone yields just the name message.
std::optional<QString> StatusPelangganBaru::kurang() const
{
    if (nama.trimmed().isEmpty())
        return QStringLiteral("Nama wajib diisi.");
    if (!form_pelanggan::teleponSah(telepon))
        return QStringLiteral("No. HP wajib diisi (min. 9 digit).");
    if (idTipe == 0)
        return QStringLiteral("Tipe pelanggan belum dipilih.");
    return std::nullopt;
}

namespace {

// The customer of the note: its tier's name and discount from the tiers
// (the tier's name given, when the tiers do not hold it).
Pelanggan pelangganNota(qint64 id, const QString& nama, const QString& hp, qint64 idTipe,
                        const QList<TipePelangganMaster>& daftarTipe, const QString& tipe = {})
{
    // The given tier name is set first so that a matching tier from the list overwrites it; with
    // no match it stays and the discount keeps its default.
    Pelanggan p;
    if (!tipe.isEmpty())
        p.tipe = tipe;
    p.id = id;
    p.nama = nama.trimmed();
    p.telepon = telepon::hpTampil(hp);
    // The loop does not stop at a match, so if two tiers shared an id the later one would win.
    for (const TipePelangganMaster& t : daftarTipe) {
        if (t.id == idTipe) {
            p.tipe = t.nama;
            // The discount is rounded to a whole percent; 12.5 becomes 13, as std::round rounds
            // halves away from zero.
            p.persenDiskon = qint64(std::round(t.persenDiskon));
        }
    }
    return p;
}

} // namespace

Pelanggan StatusPelangganBaru::pelangganDengan(qint64 id) const
{
    // No tier name is passed here, so the tier's name and discount come only from the loaded list.
    return pelangganNota(id, nama, telepon, idTipe, daftarTipe);
}

IsiPelangganBaru::IsiPelangganBaru(QString namaAwal, PelaksanaAksi* pelaksana, QWidget* parent)
    : QWidget(parent), _pelaksana(pelaksana), _asal(IngatanTakPasti::asalBaru())
{
    setObjectName(QStringLiteral("isiPelangganBaru"));
    _s.nama = std::move(namaAwal);

    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 10);
    kolom->addWidget(ringkas::tx(QStringLiteral("Pelanggan baru"), kit::t(15, 700, kit::rgba(warna::judul))));
    kolom->addWidget(ringkas::tx2(QStringLiteral("Data lengkap (alamat, kendaraan) bisa dilengkapi di menu Pelanggan."),
        kit::t(11.5, 400, kit::rgba(warna::sekunder))));

    // Typing keeps the text without redrawing; the marks follow at the
    // next redraw (a tier choice, a save attempt).
    _nama = new Isian({.teks = _s.nama, .saatUbah = [this](const QString& t) { _s.nama = t; }, .autofokus = true});
    _nama->setObjectName(QStringLiteral("isianNama"));
    kolom->addWidget(kolomIsian(QStringLiteral("Nama"), _nama));

    _telepon = new Isian({.saatUbah = [this](const QString& t) { _s.telepon = t; }, .petunjuk = QStringLiteral("08…"),
        .gaya = kit::mono(12)});
    _telepon->setObjectName(QStringLiteral("isianTelepon"));
    // Starts with no options; _segarkan fills them from the loaded tiers.
    _tipe = new Pilih<qint64>({});
    _tipe->setObjectName(QStringLiteral("pilihTipe"));
    kolom->addWidget(new Grid({Kol::fleks(), Kol::tetap(150)},
        {kolomIsian(QStringLiteral("No. HP / WhatsApp"), _telepon), kolomIsian(QStringLiteral("Tipe"), _tipe)}, 8,
        Qt::AlignTop));

    // A long message (a lost answer) wraps over the lines it needs.
    _pesan = ringkas::tx2(QString(), kit::t(11.5, 400, kit::rgba(warna::galat)));
    _pesan->aturBarisMaks(0);
    _pesan->setObjectName(QStringLiteral("pesanPelangganBaru"));
    kolom->addWidget(_pesan);

    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    kaki->addStretch(1);
    kaki->addWidget(
        new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); }}));
    _simpan = new Tbl({.label = QStringLiteral("Simpan & Pakai"), .saatTekan = [this] { simpan(); },
        .gaya = GayaTombol::merah});
    _simpan->setObjectName(QStringLiteral("tombolSimpanPelanggan"));
    kaki->addWidget(_simpan);
    kolom->addLayout(kaki);

    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    // Enter anywhere in the modal calls simpan, the same as the save button.
    luar->addWidget(new EnterAksi([this] { simpan(); }, false, new KotakModal({.lebar = 400, .anak = isi})));
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &IsiPelangganBaru::_segarkan);
    _segarkan();
    // The load runs up to its first wait and returns; the rest continues when the tiers arrive.
    _muatTipe();
}

QCoro::Task<void> IsiPelangganBaru::_muatTipe()
{
    // The dialog can be closed during the wait; the guard keeps the code from touching a destroyed
    // widget.
    QPointer<IsiPelangganBaru> self(this);
    try {
        QList<TipePelangganMaster> tipe = co_await pelanggan_api::muatTipeMaster();
        if (!self)
            co_return;
        _s.daftarTipe = std::move(tipe);
        // The first tier is chosen in advance; with no tiers idTipe stays 0, so kurang keeps
        // refusing the save.
        _s.idTipe = _s.daftarTipe.isEmpty() ? 0 : _s.daftarTipe.constFirst().id;
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        // On failure the list stays empty and the error shows; it takes the place of any
        // missing-field message.
        _s.galat = layanan::pesanGalat(e);
    }
    // Reached after success and failure alike, so simpan is no longer blocked by the load.
    _s.memuatTipe = false;
    _segarkan();
}

void IsiPelangganBaru::_segarkan()
{
    std::vector<Pilih<qint64>::Opsi> opsi;
    for (const TipePelangganMaster& t : std::as_const(_s.daftarTipe))
        opsi.emplace_back(t.id, t.nama);
    // An idTipe of 0 is shown as no choice, with the hint "Memuat…" while loading and "Pilih…"
    // after.
    _tipe->atur({.nilai = _s.idTipe ? std::optional<qint64>(_s.idTipe) : std::nullopt,
        .pilihan = opsi,
        .saatUbah =
            [this](const qint64& id) {
                _s.idTipe = id;
                // A tier choice redraws, which is also when the marks for text typed so far
                // appear.
                _segarkan();
            },
        .tampilan = {.petunjuk = _s.memuatTipe ? QStringLiteral("Memuat…") : QStringLiteral("Pilih…")}});
    _nama->atur({.teks = _s.nama, .saatUbah = [this](const QString& t) { _s.nama = t; },
        .galat = _s.dicoba && _s.nama.trimmed().isEmpty()});
    _telepon->atur({.teks = _s.telepon, .saatUbah = [this](const QString& t) { _s.telepon = t; },
        .petunjuk = QStringLiteral("08…"), .gaya = kit::mono(12),
        .galat = _s.dicoba && !form_pelanggan::teleponSah(_s.telepon)});
    QString pesan;
    // A service error takes precedence; the missing-field message shows only after a refused save.
    if (_s.galat)
        pesan = *_s.galat;
    else if (_s.dicoba)
        pesan = _s.kurang().value_or(QString());
    _pesan->aturTeks(pesan);
    _pesan->setVisible(!pesan.isEmpty());
    // "Menyimpan…" only while the customer is on its way, not while a
    // question before a resend is open.
    const bool mengirim = _s.menyimpan && _pelaksana->mengirim();
    _simpan->atur({.label = mengirim ? QStringLiteral("Menyimpan…") : QStringLiteral("Simpan & Pakai"),
                   .saatTekan = [this] { simpan(); },
                   .gaya = GayaTombol::merah});
}

namespace {

// The id is written through a shared pointer so that the later answering step reads what the
// service returned; it stays 0 if the send never completes.
QCoro::Task<void> kirimPelangganBaru(QString telepon, QString nama, qint64 tipe, std::shared_ptr<qint64> id)
{
    *id = co_await pelanggan_api::simpanPelanggan(std::move(telepon), std::move(nama), tipe);
}

// The saved customer handed back: the dialog closes.
QCoro::Task<void> jawab(QPointer<IsiPelangganBaru> self, Pelanggan p)
{
    // Answers only while the dialog still exists.
    if (self)
        dialog::jawab(self.data(), p);
    co_return;
}

} // namespace

QCoro::Task<void> IsiPelangganBaru::simpan()
{
    // Ignored while a save is under way, while the tiers load, or while the runner is busy.
    if (_s.menyimpan || _s.memuatTipe || _pelaksana->sibuk())
        co_return;
    if (_s.kurang()) {
        // Setting dicoba makes this and later redraws mark the missing fields and show the
        // message.
        _s.dicoba = true;
        _segarkan();
        co_return;
    }
    // The line of a lost answer stays until the customer goes again (a
    // question declined leaves it).
    _s.menyimpan = true;
    _segarkan();
    const QPointer<IsiPelangganBaru> self(this);
    const QString telepon = _s.telepon.trimmed();
    const QString nama = _s.nama.trimmed();
    // A copy of the state as sent, so the customer handed back matches what was sent even if the
    // fields are edited during the send.
    const StatusPelangganBaru dikirim = _s;
    auto id = std::make_shared<qint64>(0);
    // The customers stored under the phone, before the send and after a
    // drop: the one that came between is the one the save made.
    const temuan_pelanggan::Cari<PelangganRuvo> cari = temuan_pelanggan::pelanggan(telepon);
    // The same name and phone sent again is the same write; another name
    // under that phone is the same customer record.
    PelaksanaAksi::Langkah langkah{
        .kirim =
            [self, telepon, nama, tipe = _s.idTipe, id] {
                if (self) {
                    // Each send, first or repeated, clears the previous error line before it goes.
                    self->_s.galat.reset();
                    self->_segarkan();
                }
                return kirimPelangganBaru(telepon, nama, tipe, id);
            },
        .hasil =
            [self](std::exception_ptr gagal) {
                // A success leaves menyimpan set.
                if (!self || !gagal)
                    return;
                self->_s.menyimpan = false;
                self->_s.galat = galat_halaman::teks(gagal);
                self->_segarkan();
            },
        .sesudah = [self, id, dikirim] { return jawab(self, dikirim.pelangganDengan(*id)); },
        .tanpaId =
            PelaksanaAksi::TanpaId{
                .kiriman = QStringLiteral("Pelanggan baru %1 (%2)").arg(nama, telepon),
                .jenis = jenis_tulisan::pelangganBaru,
                .baru = true,
                .kunci = {KunciRekaman::hp(telepon)},
                .nama = nama,
                .asal = _asal,
                .keadaan =
                    [cari] {
                        const std::optional<PelangganRuvo> p = cari.ditemukan();
                        // Names the customer found under the phone, or gives empty text when none
                        // was found.
                        return p
                            ? QStringLiteral("Sudah terdaftar: %1.").arg(temuan_pelanggan::namaPelanggan(*p))
                            : QString();
                    },
                .cariTemuan = cari.cari(),
                // The customer the lost save stored is taken for the note, as
                // after a save: the dialog closes.
                .saatTersimpan =
                    [self, cari](const std::optional<IngatanTakPasti::Temuan>&) {
                        const std::optional<PelangganRuvo> p = cari.ditemukan();
                        if (!self || !p)
                            return;
                        self->_s.menyimpan = false;
                        // The found customer's stored name, phone and tier are used; the dialog's
                        // tier list supplies the discount and, when it holds that tier, its name.
                        dialog::jawab(self.data(),
                                      pelangganNota(p->id, p->nama, p->telepon, p->tipeId,
                                                    self->_s.daftarTipe, p->tipe));
                    }}};
    co_await _pelaksana->jalankan(std::move(langkah));
    // Declined to send again.
    if (self && self->_s.menyimpan && !self->_pelaksana->sibuk()) {
        self->_s.menyimpan = false;
        self->_segarkan();
    }
}

namespace dialog_pelanggan_baru {

QCoro::Task<std::optional<Pelanggan>> tampilkanDialogPelangganBaru(QWidget* konteks, QString namaAwal,
                                                                   PelaksanaAksi* pelaksana)
{
    // Yields the customer given to dialog::jawab, or none when the dialog closes without one.
    return dialog::buka<Pelanggan>(konteks, new IsiPelangganBaru(std::move(namaAwal), pelaksana));
}

} // namespace dialog_pelanggan_baru
