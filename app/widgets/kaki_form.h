#pragma once
// The foot of a list page's form (the panel_form.h panels): the red line
// that names what the form still lacks, over the footer with "Batal" and
// the save button.
#include "widgets/kit_fwd.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <tuple>
#include <utility>

namespace kaki_form {

struct Param {
    QString namaKurang; // the missing line's object name (empty: none)
    QString namaBatal;
    QString labelSimpan;
    QString namaSimpan;
    QString pintasanSimpan{}; // shown on the save button
};

// Adds the missing line (in a row with its margins) and the footer to `l`;
// gives the line and the save button.
std::pair<Paragraf*, Tbl*> pasang(QVBoxLayout* l, const Param& p, std::function<void()> saatBatal,
                                  std::function<void()> saatSimpan);
// The same for a page state `s` that closes its form with tutupForm() and
// saves it with simpan().
template <typename S> std::pair<Paragraf*, Tbl*> pasang(QVBoxLayout* l, S* s, const Param& p)
{
    const auto batal = [s] { s->tutupForm(); };
    const auto simpan = [s] { s->simpan(); };
    return pasang(l, p, batal, simpan);
}
// "Lengkapi: a, b" while `tampil`; else the line's row is hidden.
void aturKurang(Paragraf* kurang, const QStringList& daftar, bool tampil);

} // namespace kaki_form
