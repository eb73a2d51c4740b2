#include "screens/kasir/dialog_pelanggan_baru.h"

#include "data/form_pelanggan.h"
#include "services/layanan.h"
#include "services/pelanggan_api.h"
#include "theme/warna_tetap.h"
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
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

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

Pelanggan StatusPelangganBaru::pelangganDengan(qint64 id) const
{
    Pelanggan p;
    p.id = id;
    p.nama = nama.trimmed();
    p.telepon = telepon::hpTampil(telepon);
    for (const TipePelangganMaster& t : daftarTipe) {
        if (t.id == idTipe) {
            p.tipe = t.nama;
            p.persenDiskon = qint64(std::round(t.persenDiskon));
        }
    }
    return p;
}

IsiPelangganBaru::IsiPelangganBaru(QString namaAwal, QWidget* parent) : QWidget(parent)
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
    _tipe = new Pilih<qint64>({});
    _tipe->setObjectName(QStringLiteral("pilihTipe"));
    kolom->addWidget(new Grid({Kol::fleks(), Kol::tetap(150)},
        {kolomIsian(QStringLiteral("No. HP / WhatsApp"), _telepon), kolomIsian(QStringLiteral("Tipe"), _tipe)}, 8,
        Qt::AlignTop));

    _pesan = ringkas::tx2(QString(), kit::t(11.5, 400, kit::rgba(warna::galat)));
    _pesan->setObjectName(QStringLiteral("pesanPelangganBaru"));
    kolom->addWidget(_pesan);

    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    kaki->addStretch(1);
    kaki->addWidget(new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); }}));
    _simpan = new Tbl({.label = QStringLiteral("Simpan & Pakai"), .saatTekan = [this] { simpan(); },
        .gaya = GayaTombol::merah});
    _simpan->setObjectName(QStringLiteral("tombolSimpanPelanggan"));
    kaki->addWidget(_simpan);
    kolom->addLayout(kaki);

    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    luar->addWidget(new EnterAksi([this] { simpan(); }, false, new KotakModal({.lebar = 400, .anak = isi})));
    _segarkan();
    _muatTipe();
}

QCoro::Task<void> IsiPelangganBaru::_muatTipe()
{
    QPointer<IsiPelangganBaru> self(this);
    try {
        QList<TipePelangganMaster> tipe = co_await pelanggan_api::muatTipeMaster();
        if (!self)
            co_return;
        _s.daftarTipe = std::move(tipe);
        _s.idTipe = _s.daftarTipe.isEmpty() ? 0 : _s.daftarTipe.constFirst().id;
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        _s.galat = layanan::pesanGalat(e);
    }
    _s.memuatTipe = false;
    _segarkan();
}

void IsiPelangganBaru::_segarkan()
{
    std::vector<Pilih<qint64>::Opsi> opsi;
    for (const TipePelangganMaster& t : std::as_const(_s.daftarTipe))
        opsi.emplace_back(t.id, t.nama);
    _tipe->atur({.nilai = _s.idTipe ? std::optional<qint64>(_s.idTipe) : std::nullopt,
        .pilihan = opsi,
        .saatUbah =
            [this](const qint64& id) {
                _s.idTipe = id;
                _segarkan();
            },
        .tampilan = {.petunjuk = _s.memuatTipe ? QStringLiteral("Memuat…") : QStringLiteral("Pilih…")}});
    _nama->atur({.teks = _s.nama, .saatUbah = [this](const QString& t) { _s.nama = t; },
        .galat = _s.dicoba && _s.nama.trimmed().isEmpty()});
    _telepon->atur({.teks = _s.telepon, .saatUbah = [this](const QString& t) { _s.telepon = t; },
        .petunjuk = QStringLiteral("08…"), .gaya = kit::mono(12),
        .galat = _s.dicoba && !form_pelanggan::teleponSah(_s.telepon)});
    QString pesan;
    if (_s.galat)
        pesan = *_s.galat;
    else if (_s.dicoba)
        pesan = _s.kurang().value_or(QString());
    _pesan->aturTeks(pesan);
    _pesan->setVisible(!pesan.isEmpty());
    _simpan->atur({.label = _s.menyimpan ? QStringLiteral("Menyimpan…") : QStringLiteral("Simpan & Pakai"),
        .saatTekan = [this] { simpan(); }, .gaya = GayaTombol::merah});
}

QCoro::Task<void> IsiPelangganBaru::simpan()
{
    if (_s.menyimpan || _s.memuatTipe)
        co_return;
    if (_s.kurang()) {
        _s.dicoba = true;
        _segarkan();
        co_return;
    }
    _s.menyimpan = true;
    _s.galat.reset();
    _segarkan();
    QPointer<IsiPelangganBaru> self(this);
    try {
        const qint64 id = co_await pelanggan_api::simpanPelanggan(_s.telepon.trimmed(), _s.nama, _s.idTipe);
        if (!self)
            co_return;
        dialog::jawab(this, _s.pelangganDengan(id));
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        _s.menyimpan = false;
        _s.galat = layanan::pesanGalat(e);
        _segarkan();
    }
}

namespace dialog_pelanggan_baru {

QCoro::Task<std::optional<Pelanggan>> tampilkanDialogPelangganBaru(QWidget* konteks, QString namaAwal)
{
    return dialog::buka<Pelanggan>(konteks, new IsiPelangganBaru(std::move(namaAwal)));
}

} // namespace dialog_pelanggan_baru
