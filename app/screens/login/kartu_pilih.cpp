/*
 * Builds the account-picking card: the title, an error line, a framed list with one BarisAkun per
 * saved account, and a footer with the other-account link and a hint. Rows are numbered from 1 and
 * bound to pilihAkun and lupakan for their own account. segarkan only updates the error and moves
 * the highlight to row s.sorot, so a different list needs a new card.
 */
#include "screens/login/kartu_pilih.h"

#include "screens/login/baris_akun.h"
#include "screens/login/login_teks.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The thin frame around the rows, with lines between them.
class DaftarBarisKartuPilih : public QWidget {
    Q_OBJECT
public:
    // The 1-pixel margins and 1-pixel spacing leave the painted background visible as a frame and
    // as separators between the rows.
    DaftarBarisKartuPilih() { tataKotak<QVBoxLayout>(this, {1, 1, 1, 1}, 1); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kit::rgba(warna::garisBaris));
        p.setPen(kit::rgba(warna::garisBingkai));
        // The -1 adjustment keeps the right and bottom lines of the frame inside the widget.
        p.drawRect(QRectF(rect()).adjusted(0, 0, -1, -1));
    }
};

} // namespace

KartuPilih::KartuPilih(const StatusLogin& s, const AksiLogin& aksi, QWidget* parent) : KartuLogin(parent)
{
    tambahJudul(QStringLiteral("Siapa yang bertugas?"), QStringLiteral("Pilih nama kamu, lalu masukkan kata sandi."));
    _galat = ringkas::tx2(QString(), kit::t(12, 500, kit::rgba(warna::galat)));
    _galat->setObjectName(QStringLiteral("teks-galat"));
    isi()->addWidget(_galat);
    isi()->addSpacing(16);

    auto* daftar = new DaftarBarisKartuPilih;
    for (int i = 0; i < s.daftarAkun.size(); ++i) {
        // Each row's two lambdas capture their own copy of the account, not a reference into the
        // status list.
        const AkunTersimpan akun = s.daftarAkun.at(i);
        auto* baris = new BarisAkun(akun, i + 1, [aksi, akun] { aksi.pilihAkun(akun); },
            [aksi, akun] { aksi.lupakan(akun); });
        baris->setObjectName(QStringLiteral("akun-") + QString::number(i + 1));
        daftar->layout()->addWidget(baris);
        _baris << baris;
    }
    isi()->addWidget(daftar);
    isi()->addSpacing(14);

    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    auto* lain = new Tautan(QStringLiteral("Masuk dengan akun lain"), aksi.akunLain);
    lain->setObjectName(QStringLiteral("tautan-akun-lain"));
    kaki->addWidget(lain);
    kaki->addStretch(1);
    // The hint text is chosen from the number of saved accounts.
    _petunjuk = ringkas::txLepas(login_screen::petunjukDaftar(int(s.daftarAkun.size())),
        kit::t(11, 400, kit::rgba(warna::samar)));
    _petunjuk->setObjectName(QStringLiteral("petunjuk-daftar"));
    kaki->addWidget(_petunjuk);
    isi()->addLayout(kaki);
    segarkan(s);
}

void KartuPilih::segarkan(const StatusLogin& s)
{
    _galat->aturTeks(s.galat);
    // Unlike the line from tambahBarisGalat, this error line collapses entirely when it is empty.
    _galat->setVisible(!s.galat.isEmpty());
    for (int i = 0; i < _baris.size(); ++i)
        _baris.at(i)->aturSorotan(i == s.sorot);
}

#include "kartu_pilih.moc"
