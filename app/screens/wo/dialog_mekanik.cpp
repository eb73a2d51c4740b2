// The mechanic picker of the work-order board.
#include "screens/wo/dialog_aksi_wo.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/kotak_modal.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Maps the availability text to a dot colour: "busy" gives the error colour and "hold" the waiting
// colour. Any other value, an empty one included, gives the ready colour.
QRgb warnaKetersediaan(const QString& k)
{
    if (k == QLatin1String("busy"))
        return warna::titikGalat;
    if (k == QLatin1String("hold"))
        return warna::titikMenunggu;
    return warna::titikSiap;
}

// The hover flag sorot only picks the row fill through TampilanDaftar::isiBaris. The fixed
// 32-pixel height is the per-row figure IsiMekanik uses to size its scroll area.
QWidget* barisMekanik(const MekanikRuvo& m, bool sorot)
{
    auto* w = new QWidget;
    w->setFixedHeight(32);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, TampilanDaftar::isiBaris(false, sorot, Qt::white));
    w->setPalette(pal);
    auto* l = tataKotak<QHBoxLayout>(w, {10, 0, 10, 0}, 8);
    l->addWidget(new Titik(kit::rgba(warnaKetersediaan(m.ketersediaan)), 8));
    // Dot and name at the left, the note at the right.
    l->addWidget(ringkas::txLepas(m.nama, kit::t(12.5, 500)));
    l->addStretch(1);
    // The note widget is added only when the mechanic has one; otherwise the stretch leaves the
    // right side empty.
    if (m.catatan)
        l->addWidget(ringkas::txLepas(*m.catatan, kit::t(10.5, 400, kit::rgba(warna::teksLemah))));
    return w;
}

// The picker body: a title, then either an empty-list message or one clickable row per mechanic in
// a scroll area, then a "Batal" footer. A row answers the dialog with its mechanic, while "Batal"
// closes the dialog without an answer.
class IsiMekanik : public QWidget {
    Q_OBJECT
public:
    IsiMekanik(const QList<MekanikRuvo>& daftar, const QString& judul)
    {
        auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
        auto* teksJudul = ringkas::txLepas(judul, kit::t(16, 700));
        teksJudul->setObjectName(QStringLiteral("mekanik-judul"));
        kolom->addWidget(teksJudul);
        kolom->addSpacing(10);
        if (daftar.isEmpty()) {
            kolom->addWidget(ringkas::txLepas(QStringLiteral("Belum ada mekanik aktif di cabang ini."),
                                              kit::t(12, 400, kit::rgba(warna::teksLemah))));
        } else {
            auto* isi = new QWidget;
            auto* l = tataKotak<QVBoxLayout>(isi, {}, 0);
            for (const MekanikRuvo& m : daftar) {
                // Answered after the click has been handled: the answer
                // removes the dialog and with it the row being clicked.
                auto* b = new Sorot([m](bool s) { return barisMekanik(m, s); },
                    [this, m] { QTimer::singleShot(0, this, [this, m] { dialog::jawab(this, m); }); });
                // The object name comes from the mechanic's name, so two mechanics with the same
                // name share one.
                b->setObjectName(QStringLiteral("mekanik:") + m.nama);
                l->addWidget(b);
            }
            auto* gulir = new QScrollArea;
            gulir->setFrameShape(QFrame::NoFrame);
            gulir->setWidgetResizable(true);
            gulir->setWidget(isi);
            // Rows are 32 pixels each, plus 2. For example, 5 mechanics give 162 pixels; from 10
            // mechanics on (322) the height stops at 300 and the list scrolls.
            gulir->setFixedHeight(std::min(300, int(daftar.size()) * 32 + 2));
            kolom->addWidget(gulir);
        }
        kolom->addSpacing(12);
        auto* kaki = new QHBoxLayout;
        kaki->addStretch(1);
        auto* batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); },
            .gaya = GayaTombol::garis});
        batal->setObjectName(QStringLiteral("mekanik-batal"));
        kaki->addWidget(batal);
        kolom->addLayout(kaki);
    }
};

} // namespace

namespace dialog_aksi_wo {

// Wraps the body in a 380-wide modal box that Esc closes, and hands it to dialogAksi, whose result
// is the picked mechanic or none.
QCoro::Task<std::optional<MekanikRuvo>> tampilkanDialogMekanik(
    QWidget* konteks, QList<MekanikRuvo> daftar, QString judul)
{
    auto* isi = new IsiMekanik(daftar, judul);
    return dialogAksi<MekanikRuvo>(konteks, new TutupDenganEsc(new KotakModal({.lebar = 380, .anak = isi})));
}

} // namespace dialog_aksi_wo

#include "dialog_mekanik.moc"
