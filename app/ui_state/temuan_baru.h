#pragma once
// The stored record a list shows for a new record whose save lost its
// answer (PelaksanaAksi::TanpaId::temuan): the rows that could be it are
// noted when the save is pressed, and after the reload that follows the
// drop the one row among them that was not there before is it. None when
// no row came, or more than one. Widget-free.
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/ingatan_tak_pasti.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

namespace temuan_baru {

// `cocok`: a row could be the new record (its code or name); `temuan`: the
// row as the questions name it.
template <typename T>
std::function<std::optional<IngatanTakPasti::Temuan>()>
catat(DaftarBaris<T>* daftar, std::function<bool(const T&)> cocok,
      std::function<IngatanTakPasti::Temuan(const T&)> temuan)
{
    QList<qint64> sebelum;
    for (const T& x : daftar->baris())
        if (cocok(x))
            sebelum.append(x.id);
    return [daftar = QPointer<DaftarBerhalaman>(daftar), cocok = std::move(cocok), temuan = std::move(temuan),
            sebelum]() -> std::optional<IngatanTakPasti::Temuan> {
        if (!daftar)
            return std::nullopt;
        const T* baru = nullptr;
        for (const T& x : static_cast<DaftarBaris<T>*>(daftar.data())->baris()) {
            if (!cocok(x) || sebelum.contains(x.id))
                continue;
            if (baru)
                return std::nullopt;
            baru = &x;
        }
        return baru ? std::optional(temuan(*baru)) : std::nullopt;
    };
}

} // namespace temuan_baru
