/*
 * Builds the cash-opening card: a greeting, the user's shift in a frame, the opening-cash box with
 * quick-amount chips, a comparison with the last shift, the error line and the open button.
 * StatusLogin::nominalKas drives the box text, which chip is selected, the comparison and whether
 * the button acts. Typing goes out through ubahKas and chip clicks through pilihKas, and segarkan
 * writes the resulting amount back into every part.
 */
#include "screens/login/kartu_shift.h"

#include "screens/login/elemen_login.h"
#include "screens/login/perbandingan_kas.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/isian.h"
#include "widgets/kbd.h"
#include "widgets/label.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The framed box around the user's work shift.
class BingkaiShift : public QWidget {
    Q_OBJECT
public:
    explicit BingkaiShift(QWidget* anak)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(6, 6, 6, 6);
        l->addWidget(anak);
        // The frame is at least 56 pixels high, whichever child it wraps: the shift box or the
        // one-line notice.
        setMinimumHeight(56);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kit::rgba(warna::garisBingkai), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

QString teksKasUntuk(qint64 nominal)
{
    // Zero and negative amounts show an empty box rather than 0. For example, 500000 becomes its
    // thousands-grouped text from format::ribuan.
    return nominal >= 1 ? format::ribuan(nominal) : QString();
}

} // namespace

const QList<qint64>& KartuShift::nominalCepat()
{
    // The list is built once, on the first call. Its order is the order of the chips.
    static const QList<qint64> daftar{300000, 500000, 750000, 1000000};
    return daftar;
}

KartuShift::KartuShift(const StatusLogin& s, const AksiLogin& aksi, QWidget* parent)
    : KartuLogin(parent), _aksi(aksi)
{
    const QString namaDepan = s.penggunaMasuk ? s.penggunaMasuk->namaDepan : QString();
    tambahJudul(QStringLiteral("Buka shift kasir"),
        QStringLiteral("Halo, ") + namaDepan + QStringLiteral(". Hitung uang di laci sebelum mulai."));
    isi()->addSpacing(18);

    isi()->addWidget(new LabelKolom(QStringLiteral("Shift · sesuai jadwal kerja")));
    isi()->addSpacing(4);
    // The conditional yields a temporary optional, which the const reference keeps alive for the
    // rest of the constructor.
    const auto& shift = s.penggunaMasuk ? s.penggunaMasuk->shift : std::nullopt;
    // The cast gives both branches the common type QWidget*.
    QWidget* isiShift = shift ? static_cast<QWidget*>(new SegmenShift(shift->nama, shift->jam()))
                              : ringkas::tx(QStringLiteral("Belum ada jadwal shift untuk akunmu"),
                                    kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignHCenter);
    isiShift->setObjectName(QStringLiteral("isi-shift"));
    isi()->addWidget(new BingkaiShift(isiShift));
    isi()->addSpacing(14);

    isi()->addWidget(new LabelKolom(QStringLiteral("Saldo awal kas laci")));
    isi()->addSpacing(4);
    KotakIsian::Param p;
    p.tinggi = 48;
    p.pad = {14, 0, 14, 0};
    p.gaya = kit::mono(22, 700, kit::rgba(warna::judul));
    p.rata = Qt::AlignRight;
    p.awalan = ringkas::txLepas(QStringLiteral("Rp"), kit::mono(14, 600, kit::rgba(warna::sekunder)));
    p.jarakAwalan = 8;
    // Typing passes through the number formatter, and the screen's ubahKas reads only the digits
    // back out of the text.
    p.formatter = Isian::pemformatAngka();
    p.saatUbah = aksi.ubahKas;
    p.saatKirim = [buka = aksi.bukaShift](const QString&) { buka(); };
    auto* kotak = new KotakIsian(p);
    kotak->setObjectName(QStringLiteral("isian-kas"));
    kotak->aturTeks(teksKasUntuk(s.nominalKas));
    isi()->addWidget(kotak);
    _kotakKas = kotak;
    isi()->addSpacing(10);

    auto* barisChip = new QHBoxLayout;
    barisChip->setSpacing(8);
    for (qint64 n : nominalCepat()) {
        // Each chip captures its own amount and a copy of pilihKas. A chip starts selected when it
        // equals the current amount, so 750000 lights the third chip.
        auto* chip = new ChipNominal(n, n == s.nominalKas, [pilih = aksi.pilihKas, n] { pilih(n); });
        chip->setObjectName(QStringLiteral("chip-") + QString::number(n));
        barisChip->addWidget(chip, 1);
        _chip << chip;
    }
    isi()->addLayout(barisChip);
    isi()->addSpacing(12);

    _banding = new PerbandinganKas;
    _banding->setObjectName(QStringLiteral("perbandingan-kas"));
    isi()->addWidget(_banding);
    isi()->addSpacing(6);
    _galat = tambahBarisGalat();
    isi()->addSpacing(4);

    auto* isiTombol = new QWidget;
    auto* barisTombol = tataKotak<QHBoxLayout>(isiTombol, {}, 10);
    // The label starts empty, and segarkan gives it its text and width.
    _teksTombol = TombolUtama::teks(QString());
    _teksTombol->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    barisTombol->addWidget(_teksTombol);
    _petunjukTombol = new Kbd(QStringLiteral("Enter"), true);
    barisTombol->addWidget(_petunjukTombol);
    // The button's content is the label together with the Enter hint. It starts with no action,
    // and segarkan decides whether it gets one.
    _tombol = new TombolUtama(isiTombol, {}, 44);
    _tombol->setObjectName(QStringLiteral("tombol-buka-shift"));
    isi()->addWidget(_tombol);
    isi()->addSpacing(14);
    auto* kembali = new Tautan(QStringLiteral("← Bukan saya, ganti pengguna"), aksi.kembali, Qt::AlignHCenter);
    kembali->setObjectName(QStringLiteral("tautan-bukan-saya"));
    isi()->addWidget(kembali, 0, Qt::AlignHCenter);
    segarkan(s);
}

QWidget* KartuShift::fokusAwal() const { return _kotakKas->editor(); }

void KartuShift::fokusKas()
{
    _kotakKas->fokuskan();
    // Selecting all lets typing replace the proposed amount. This happens only when the editor is
    // a QLineEdit.
    if (auto* e = qobject_cast<QLineEdit*>(_kotakKas->editor()))
        e->selectAll();
}

void KartuShift::segarkan(const StatusLogin& s)
{
    _kotakKas->aturTeks(teksKasUntuk(s.nominalKas));
    for (ChipNominal* chip : _chip)
        chip->aturTerpilih(chip->nominal() == s.nominalKas);
    _banding->atur(s.shiftTerakhir, s.nominalKas);
    _galat->aturTeks(s.galat);
    _teksTombol->aturTeks(s.membukaShift ? QStringLiteral("Membuka shift…")
                                         : QStringLiteral("Buka Shift & Masuk Kasir"));
    // The fixed label is sized to its measured text, rounded up, plus 2 pixels. The width is
    // recomputed after every text change, so it fits both "Membuka shift…" and the longer idle
    // text.
    _teksTombol->setFixedWidth(int(std::ceil(Teks::lebarTeks(_teksTombol->teks(), TombolUtama::gayaTeks()))) + 2);
    _petunjukTombol->setVisible(!s.sibuk);
    // The button acts only with a positive amount and no work running. An amount of 0, or a
    // running opening, leaves it with an empty action.
    const bool bisa = s.nominalKas >= 1 && !s.sibuk;
    _tombol->aturSaatTekan(bisa ? _aksi.bukaShift : Aksi{});
}

#include "kartu_shift.moc"
