#pragma once
// The "Atur per cabang" dialog without its widgets: it loads a part's or
// service's per-branch values, holds what the user types, checks it and
// saves it. The dialog reads it and refreshes on its signals.
#include "data/isian_harga_cabang.h"
#include "screens/stok/rekaman_dialog_stok.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

class HargaCabangState : public QObject {
    Q_OBJECT
public:
    // `rekaman` names the item in the save's messages and questions; `tanya`
    // is asked before a save whose answer was lost is sent again.
    HargaCabangState(bool untukPart, RekamanDialogStok rekaman, PelaksanaAksi::Tanya tanya = {},
                     QObject* parent = nullptr);

    bool untukPart() const { return _untukPart; }
    bool memuat() const { return _memuat; }
    // A save runs (also while its question is open): the dialog stays.
    bool menyimpan() const { return _pelaksana->sibuk(); }
    // Its request is on its way: "Menyimpan…".
    bool mengirim() const { return _pelaksana->mengirim(); }
    const std::optional<QString>& galat() const { return _galat; }
    const std::optional<HargaCabang>& data() const { return _data; }
    const harga_cabang::IsianHargaCabang& isian() const { return _isian; }

    // _muat: the reply, or the failed view with its message.
    QCoro::Task<void> muat();
    // The field of a key; amounts keep their digits only.
    void ubahIsian(const QString& kunci, const QString& teks, bool uang);
    void aturTipeDiskon(const QString& tipe);
    void aturTipeKomisi(const QString& tipe);
    // "+ Tambah tingkat", the remove mark, and a row's texts and customer tier.
    void tambahTingkat();
    void hapusTingkat(int i);
    void ubahTingkat(int i, const harga_cabang::BarisTingkat& b);
    // "Kosongkan semua (ikut utama)".
    void kosongkan();
    // _simpan: true once the service took it (the dialog then closes). It
    // carries no request id: after a lost answer the values and the page
    // are loaded again; values loaded again as sent close it all the same
    // (akhir() keeps the lost answer), else galat() says they may already
    // be stored until the outcome of another save is known, and saving
    // again asks first. A refusal of what was typed goes once it is put
    // right.
    QCoro::Task<bool> simpan();
    // How the last save that closed the dialog ended.
    const AkhirDialogStok& akhir() const { return _akhir; }

Q_SIGNALS:
    // Loading, saving, the message or the kinds changed.
    void berubah();
    // The fields' texts were replaced (loaded or emptied).
    void isianDiganti();
    // Rows were added or removed.
    void tingkatBerubah();

private:
    // A change of what was typed: a refusal shown for it follows it.
    void _diubah();

    bool _untukPart;
    RekamanDialogStok _rekaman;
    PelaksanaAksi* _pelaksana;
    bool _memuat = true;
    std::optional<QString> _galat;
    // galat() is the refusal of what was typed.
    bool _galatIsian = false;
    std::optional<HargaCabang> _data;
    harga_cabang::IsianHargaCabang _isian;
    AkhirDialogStok _akhir;
};
