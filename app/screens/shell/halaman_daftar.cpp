/*
 * Implements the shared list-page frame in a fixed order. The constructor makes the white page and
 * its inner column. _bangunAlat builds the toolbar and sets _cari, which the F2 key from
 * _kunciDaftar then uses. _susun fills the column and wraps it in KerangkaHalaman. So _bangunAlat
 * must run before F2 can be pressed. Arrow keys, from the frame or from the toolbar's navigation,
 * go through gerakPengguna so each move counts as the user's own pick.
 */
#include "screens/shell/halaman_daftar.h"

#include "theme/warna_tetap.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/kilasan.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/isian.h"
#include "widgets/nav_daftar.h"
#include "widgets/panel.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A list key moves the selection as the user's own pick.
void gerakPengguna(const std::function<void(int)>& gerak, int arah)
{
    if (!gerak)
        return;
    // The OlehPengguna value lives only across the call to gerak, so only this move is marked.
    const DaftarBerhalaman::OlehPengguna pengguna;
    gerak(arah);
}

} // namespace

HalamanDaftar::HalamanDaftar(QWidget* parent) : QWidget(parent)
{
    latarPutih(this);
    _isi = new QWidget;
    _kolom = tataKotak<QVBoxLayout>(_isi, {}, 0);
}

HalamanDaftar::Pintasan HalamanDaftar::_kunciDaftar(KunciDaftar k)
{
    // F2 is always bound. With siapkanCari set, the search gets focus only when it returns true.
    Pintasan p{{Qt::Key_F2, [this, siapkan = std::move(k.siapkanCari)] {
                    if (!siapkan || siapkan())
                        _cari->fokuskan();
                }}};
    // Arrow keys go through gerakPengguna, but the page keys call their callback directly, so
    // turning pages is not marked as the user's pick.
    if (k.gerak) {
        p.append({Qt::Key_Down, [g = k.gerak] { gerakPengguna(g, 1); }});
        p.append({Qt::Key_Up, [g = k.gerak] { gerakPengguna(g, -1); }});
    }
    if (k.geserHalaman) {
        p.append({Qt::Key_PageDown, [g = k.geserHalaman] { g(1); }});
        p.append({Qt::Key_PageUp, [g = k.geserHalaman] { g(-1); }});
    }
    if (k.muatUlang)
        p.append({Qt::Key_F5, k.muatUlang});
    return p;
}

QWidget* HalamanDaftar::_bangunAlat(Alat a)
{
    _cari = new KolomCari({.lebar = a.lebarCari,
                           .petunjuk = a.petunjukCari,
                           .saatUbah = a.saatCari,
                           .pintasan = QStringLiteral("F2")});
    _cari->setObjectName(a.namaCari);
    // The search's navigation arrows reuse the same gerak; when it is empty, gerakPengguna does
    // nothing.
    auto* nav = new NavDaftar([g = a.gerak] { gerakPengguna(g, 1); }, [g = a.gerak] { gerakPengguna(g, -1); }, _cari);
    auto* alat = new Pita(kit::rgba(warna::latarPanel), {.atas = std::nullopt, .bawah = kit::rgba(warna::garisBingkai)});
    _barisAlat = tataKotak<QHBoxLayout>(alat, alat->tepi({10, 7, 10, 7}), 12);
    _barisAlat->addWidget(nav);
    // A wide middle gets stretch 1 and takes the free width; otherwise the stretch added next
    // pushes the rest to the right.
    if (a.tengah)
        _barisAlat->addWidget(a.tengah, a.tengahLebar ? 1 : 0);
    if (!a.tengah || !a.tengahLebar)
        _barisAlat->addStretch(1);
    if (a.memuat) {
        _memuat = ringkas::txLepas(QStringLiteral("Memuat…"), kit::t(11, 400, kit::rgba(warna::teksLemah)));
        _barisAlat->addWidget(_memuat);
    }
    // With no label there is no "new" button, and _tombolBaru stays null.
    if (a.labelBaru.isEmpty())
        return alat;
    _tombolBaru = new Tbl({.label = a.labelBaru,
                           .saatTekan = a.saatBaru,
                           .gaya = GayaTombol::merah,
                           .pintasan = QStringLiteral("F4"),
                           .tinggi = 28});
    _tombolBaru->setObjectName(a.namaBaru);
    _barisAlat->addWidget(_tombolBaru);
    return alat;
}

void HalamanDaftar::_susun(FokusHalaman* fokus, Pintasan pintasan, Susunan s)
{
    _status = new BarStatus(std::move(s.petunjuk), QString(), s.kananStatus);
    _status->setObjectName(QStringLiteral("barStatus"));
    for (QWidget* w : s.atas)
        _kolom->addWidget(w);
    // With a detail panel, the list flexes and the detail keeps lebarDetail, which defaults to 420
    // px.
    if (s.detail)
        _kolom->addWidget(new DuaPanel({s.daftar, s.detail}, {Kol::fleks(), Kol::tetap(s.lebarDetail)}), 1);
    else
        _kolom->addWidget(s.daftar, 1);
    _kolom->addWidget(_status);
    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(new KerangkaHalaman(fokus, std::move(pintasan), _isi, this));
    // Removing the size constraint and setting a 1x1 minimum let the page shrink below what its
    // content asks for.
    tata->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(1, 1);

    _kilasan = s.kilasan;
    // The connection is made only when a Kilasan is given; without one, the status bar never shows
    // a flash message.
    if (_kilasan)
        connect(_kilasan, &Kilasan::berubah, this, &HalamanDaftar::_segarkanStatus);
}

void HalamanDaftar::_segarkanStatus()
{
    // Both are checked because _kilasan is a QPointer and may already be gone.
    if (_status && _kilasan)
        _status->aturPesan(_kilasan->pesan());
}
