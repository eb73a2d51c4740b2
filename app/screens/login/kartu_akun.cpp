/*
 * Builds the login card for two cases: a picked saved account in password mode gets an avatar
 * header and only a password box, and every other case gets identity and password boxes. The
 * constructor wires each control to the screen's AksiLogin callbacks and then calls segarkan,
 * which afterwards brings the widgets in line with every new status. Each KotakIsian keeps a copy
 * of its Param, so segarkan can reconfigure a box only when its error or masking flag has changed.
 */
#include "screens/login/kartu_akun.h"

#include "screens/login/elemen_login.h"
#include "screens/login/tautan_alih.h"
#include "widgets/label.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

KartuAkun::KartuAkun(const StatusLogin& s, const AksiLogin& aksi, QWidget* parent)
    : KartuLogin(parent), _mode(s.mode), _aksi(aksi)
{
    // Password mode without a picked account falls through to the full form, so _identitas stays
    // null only when the header is shown.
    if (_mode == ModeLogin::sandi && s.akunDipilih) {
        tambahKepalaAkun(*s.akunDipilih, aksi);
    } else {
        tambahJudul(QStringLiteral("Masuk akun"), QStringLiteral("Gunakan username atau nomor HP dan kata sandi kamu."));
        isi()->addSpacing(20);
        isi()->addWidget(new LabelKolom(QStringLiteral("Username / No. HP")));
        isi()->addSpacing(4);
        _paramIdentitas.petunjuk = QStringLiteral("mis. joko atau 0812…");
        _paramIdentitas.tinggi = 40;
        _paramIdentitas.pad = {12, 0, 12, 0};
        _paramIdentitas.gaya = kit::t(13.5, 500, kit::rgba(warna::teks));
        _paramIdentitas.saatUbah = aksi.ubahIdentitas;
        // The lambda reads _sandi when Enter is pressed, by which time the constructor has set it
        // below. The QPointer skips the focus move if that box no longer exists.
        _paramIdentitas.saatKirim = [this](const QString&) {
            QPointer<KotakIsian> sandi(_sandi);
            if (sandi)
                sandi->fokuskan();
        };
        _paramIdentitas.galat = !s.galat.isEmpty();
        _identitas = new KotakIsian(_paramIdentitas);
        _identitas->setObjectName(QStringLiteral("isian-identitas"));
        _identitas->aturTeks(s.teksIdentitas);
        isi()->addWidget(_identitas);
    }

    isi()->addSpacing(14);
    isi()->addWidget(new LabelKolom(QStringLiteral("Kata sandi")));
    isi()->addSpacing(4);
    // The show/hide link is built before the password box because it becomes that box's suffix
    // (akhiran).
    _lihat = new TautanAlih(QStringLiteral("Lihat"), aksi.alihLihat);
    _lihat->setObjectName(QStringLiteral("tautan-lihat"));
    _paramSandi.petunjuk = QStringLiteral("Masukkan kata sandi");
    _paramSandi.tinggi = 40;
    _paramSandi.pad = {12, 0, 12, 0};
    _paramSandi.gaya = kit::t(13.5, 500, kit::rgba(warna::teks));
    _paramSandi.akhiran = _lihat;
    _paramSandi.saatUbah = aksi.ubahSandi;
    // Enter in the password box signs in. The lambda holds its own copy of the masuk callback
    // rather than this.
    _paramSandi.saatKirim = [masuk = aksi.masuk](const QString&) { masuk(); };
    // The box is masked exactly when the status says the password is not being shown.
    _paramSandi.sandi = !s.lihatSandi;
    _paramSandi.galat = !s.galat.isEmpty();
    _sandi = new KotakIsian(_paramSandi);
    _sandi->setObjectName(QStringLiteral("isian-sandi"));
    _sandi->aturTeks(s.teksSandi);
    isi()->addWidget(_sandi);
    isi()->addSpacing(12);

    _ingat = new CentangIngat(QStringLiteral("Ingat perangkat ini"), s.ingat, aksi.alihIngat);
    _ingat->setObjectName(QStringLiteral("centang-ingat"));
    isi()->addWidget(_ingat);
    isi()->addSpacing(8);
    _galat = tambahBarisGalat();
    isi()->addSpacing(6);

    _teksTombol = TombolUtama::teks(QStringLiteral("Masuk"));
    _tombol = new TombolUtama(_teksTombol, aksi.masuk, 42);
    _tombol->setObjectName(QStringLiteral("tombol-masuk"));
    isi()->addWidget(_tombol);
    isi()->addSpacing(14);
    auto* lupa = new Tautan(QStringLiteral("Lupa kata sandi? Minta reset ke pemilik"), aksi.lupaSandi, Qt::AlignHCenter);
    lupa->setObjectName(QStringLiteral("tautan-lupa"));
    isi()->addWidget(lupa, 0, Qt::AlignHCenter);

    // The way back to the list is offered only in the new-account form, and only when there are
    // saved accounts to go back to.
    if (_mode == ModeLogin::baru && !s.daftarAkun.isEmpty()) {
        isi()->addSpacing(12);
        auto* kembali = new Tautan(QStringLiteral("← Kembali ke pilih pengguna"), aksi.keDaftar, Qt::AlignHCenter);
        kembali->setObjectName(QStringLiteral("tautan-ke-daftar"));
        isi()->addWidget(kembali, 0, Qt::AlignHCenter);
    }
    // Applies the parts of the status that the building above does not set: the error text, the
    // show/hide label, the remember check and the button's label and action.
    segarkan(s);
}

void KartuAkun::tambahKepalaAkun(const AkunTersimpan& akun, const AksiLogin& aksi)
{
    auto* baris = new QHBoxLayout;
    baris->setSpacing(12);
    baris->addWidget(new Avatar(akun.inisial(), akun.pemilik, 40), 0, Qt::AlignVCenter);
    auto* kolom = new QVBoxLayout;
    kolom->setSpacing(2);
    Teks* nama = ringkas::tx(akun.namaTampil(), kit::t(16, 700, kit::rgba(warna::judul)));
    nama->setObjectName(QStringLiteral("nama-akun"));
    kolom->addWidget(nama);
    kolom->addWidget(ringkas::tx(akun.peran, kit::t(12, 400, kit::rgba(warna::sekunder))));
    baris->addLayout(kolom, 1);
    auto* ganti = new Tautan(QStringLiteral("Ganti pengguna"), aksi.keDaftar);
    ganti->setObjectName(QStringLiteral("tautan-ganti"));
    baris->addWidget(ganti, 0, Qt::AlignVCenter);
    isi()->addLayout(baris);
    isi()->addSpacing(6);
}

QWidget* KartuAkun::fokusAwal() const
{
    // In password mode the password box takes focus even when the identity box was built. The
    // identity box gets focus only in the other modes.
    return _mode == ModeLogin::sandi || !_identitas ? _sandi->editor() : _identitas->editor();
}

void KartuAkun::segarkan(const StatusLogin& s)
{
    const bool galat = !s.galat.isEmpty();
    if (_identitas) {
        // Re-applying a Param reconfigures the whole box, so it is done only when the error flag
        // flips. The text is set on every call.
        if (_paramIdentitas.galat != galat) {
            _paramIdentitas.galat = galat;
            _identitas->atur(_paramIdentitas);
        }
        _identitas->aturTeks(s.teksIdentitas);
    }
    // The second test catches masking that disagrees with the status, since masked must mean
    // lihatSandi is false. For example, lihatSandi turns true while sandi is still true, so the
    // box is reconfigured to show the text.
    if (_paramSandi.galat != galat || _paramSandi.sandi == s.lihatSandi) {
        _paramSandi.galat = galat;
        _paramSandi.sandi = !s.lihatSandi;
        _sandi->atur(_paramSandi);
    }
    _sandi->aturTeks(s.teksSandi);
    _lihat->aturTeks(s.lihatSandi ? QStringLiteral("Sembunyikan") : QStringLiteral("Lihat"));
    _ingat->aturNilai(s.ingat);
    _galat->aturTeks(s.galat);
    _teksTombol->aturTeks(s.sibuk ? QStringLiteral("Memeriksa…") : QStringLiteral("Masuk"));
    // While a check is running the button gets an empty action, so a second press does nothing,
    // and the label reads "Memeriksa…".
    _tombol->aturSaatTekan(s.sibuk ? Aksi{} : _aksi.masuk);
}
