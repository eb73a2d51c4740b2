#pragma once
// The shared dialogs of the pages outside the cashier: the search picker,
// the yes/no confirmation before an action that moves money or stock, and
// the non-catalog item of a direct purchase.
//
//   auto p = co_await dialog_pembelian::tampilkanPencarian<PelangganRuvo>(this,
//       &muatPelanggan, "Pilih pelanggan", "Tidak ada pelanggan.", "Cari nama / telepon");
//   if (co_await dialog_pembelian::tampilkanKonfirmasi(this, pesan, "Posting belanja?", "Posting"))
//       ...
#include "data/pembelian.h"
#include "widgets/dialog/isi_pencarian.h"
#include "widgets/dialog/overlay.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

// One result row of the search picker, built by the caller's loader.
template <typename T> struct ItemCari {
    T nilai;
    QString judul;
    QString keterangan{};
    QString catatan{};
    bool peringatan = false;
};

namespace dialog_pembelian {

// Query as typed (empty when the dialog opens) to the rows to show. An
// ApiException shows its message; any other failure a general one.
template <typename T> using Pemuat = std::function<QCoro::Task<QList<ItemCari<T>>>(QString)>;

template <typename T> struct OpsiPencarian {
    // A footer button that answers the value made from the search text.
    struct Kaki {
        QString label;
        GayaTombol gaya = GayaTombol::garis;
        std::function<T(const QString&)> nilai;
    };
    bool bisaUlang = false; // a picked row may be picked again
    std::function<void(const T&)> saatPilih{}; // set: multiple picks, the dialog stays open
    std::function<bool(const T&)> sudahDipilih{}; // asked at every redraw
    QList<Kaki> kaki{};
    std::optional<QSize> ukuran{}; // set: the box keeps this size
    std::optional<QString> teksMemuat{}; // none: "Memuat…"
};

// Opens a dialog over konteks's window; Esc or a click on the barrier closes
// it without an answer.
template <typename T> QCoro::Task<std::optional<T>> dialogPembelian(QWidget* konteks, QWidget* isi)
{
    return dialog::buka<T>(konteks, isi);
}

namespace detail {
template <typename T> QCoro::Task<QList<ItemCariDasar>> muat(Pemuat<T> pemuat, QString kueri)
{
    const QList<ItemCari<T>> hasil = co_await pemuat(std::move(kueri));
    QList<ItemCariDasar> dasar;
    dasar.reserve(hasil.size());
    for (const ItemCari<T>& i : hasil)
        dasar.append({std::any(i.nilai), i.judul, i.keterangan, i.catatan, i.peringatan});
    co_return dasar;
}
} // namespace detail

// The search picker. Single pick: the picked value, or none. Multiple picks
// (opsi.saatPilih set): always none; every pick went to saatPilih.
template <typename T>
QCoro::Task<std::optional<T>> tampilkanPencarian(QWidget* konteks, Pemuat<T> pemuat, QString judul,
                                                 QString teksKosong, QString petunjuk,
                                                 OpsiPencarian<T> opsi = {})
{
    IsiPencarian::Param p{
        .pemuat = [pemuat](QString q) { return detail::muat<T>(pemuat, std::move(q)); },
        .judul = std::move(judul),
        .teksKosong = std::move(teksKosong),
        .petunjuk = std::move(petunjuk),
        .bisaUlang = opsi.bisaUlang,
    };
    if (opsi.saatPilih)
        p.saatPilih = [f = opsi.saatPilih](const std::any& a) { f(std::any_cast<const T&>(a)); };
    if (opsi.sudahDipilih)
        p.sudahDipilih = [f = opsi.sudahDipilih](const std::any& a) { return f(std::any_cast<const T&>(a)); };
    for (const auto& k : opsi.kaki)
        p.kaki.append({k.label, k.gaya, [f = k.nilai](const QString& cari) { return std::any(f(cari)); }});
    p.ukuran = opsi.ukuran;
    if (opsi.teksMemuat)
        p.teksMemuat = *opsi.teksMemuat;
    return dialogPembelian<T>(konteks, new IsiPencarian(std::move(p)));
}

// A yes/no question: true only through the confirm button (or Enter when not
// bahaya); false for "Kembali", Esc and a click on the barrier. With bahaya
// the confirm button is red and Enter does nothing.
QCoro::Task<bool> tampilkanKonfirmasi(QWidget* konteks, QString pesan, QString judul, QString labelKonfirmasi,
                                      bool bahaya = false);

// That question as a page state asks it (title, text, confirming label), for
// a state's Opsi: false once konteks is gone.
std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)>
penanya(QWidget* konteks, bool bahaya = false);
// The same with bahaya.
std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)>
penanyaBahaya(QWidget* konteks);

// The non-catalog item: a new manual line with the typed name, the chosen
// unit, the quantity and the unit price; none when closed without adding.
QCoro::Task<std::optional<BarisBelanja>> tampilkanDialogBarangManual(QWidget* konteks,
                                                                     QList<SatuanRuvo> satuan);

} // namespace dialog_pembelian
