#pragma once
// "Tarif per cabang" of a package without its widgets: the load, the
// branch's tariffs and item prices as typed, the locks (a kind with an
// in-package price, typed here or in the master package, takes the sum of
// the items as its tariff and sends null), the warnings and the save.
#include "data/tarif_cabang_paket.h"
#include "screens/stok/rekaman_dialog_stok.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

// _ItemCab: one item with its two price cells as typed (grouped digits).
struct ItemCab {
    ItemHargaCabangPaket item;
    QString mobil;
    QString motor;

    const QString& sel(bool m) const { return m ? mobil : motor; }
    // The cell's value, else the master in-package price, else the catalog price.
    qint64 efektif(bool m) const;
    // The cell has a value or the master package has a price of that kind.
    bool punya(bool m) const;
    qint64 katalog(bool m) const { return m ? item.hargaMobil : item.hargaMotor; }
    std::optional<qint64> utama(bool m) const { return m ? item.utamaMobil : item.utamaMotor; }
};

class TarifPaketState : public QObject {
    Q_OBJECT
public:
    // `rekaman` names the package in the save's messages and questions;
    // `tanya` is asked before a save whose answer was lost is sent again.
    explicit TarifPaketState(RekamanDialogStok rekaman, PelaksanaAksi::Tanya tanya = {},
                             QObject* parent = nullptr);

    bool memuat() const { return _memuat; }
    // A save runs (also while its question is open): the dialog stays.
    bool menyimpan() const { return _pelaksana->sibuk(); }
    // Its request is on its way: "Menyimpan…".
    bool mengirim() const { return _pelaksana->mengirim(); }
    const std::optional<TarifCabangPaket>& data() const { return _data; }
    const std::optional<QString>& galat() const { return _galat; }
    // Digits only; empty follows the head office.
    const QString& tarif(bool mobil) const { return mobil ? _tarifMobil : _tarifMotor; }
    bool terkunci(bool mobil) const { return mobil ? _kunciMobil : _kunciMotor; }
    const QList<ItemCab>& item() const { return _item; }
    qint64 total(bool mobil) const;
    std::optional<QString> peringatan(bool mobil) const;

    QCoro::Task<void> muat();
    void aturTarif(bool mobil, const QString& teks);
    void aturSel(int i, bool mobil, const QString& teks);
    // "Kosongkan (ikut utama)": every cell and both tariffs emptied.
    void kosongkan();
    // True when saved (the dialog then closes). Without a request id:
    // after a lost answer the tariffs and the page are loaded again;
    // tariffs loaded again as sent close it all the same (akhir() keeps the
    // lost answer), else galat() says they may already be stored until the
    // outcome of another save is known, and saving again asks first.
    QCoro::Task<bool> simpan();
    // How the last save that closed the dialog ended.
    const AkhirDialogStok& akhir() const { return _akhir; }

Q_SIGNALS:
    void berubah();
    // The cells were emptied: the fields take the texts again.
    void dikosongkan();

private:
    void _sinkron(bool awal = false);
    bool _punya(bool mobil) const;

    RekamanDialogStok _rekaman;
    PelaksanaAksi* _pelaksana;
    std::optional<TarifCabangPaket> _data;
    bool _memuat = true;
    std::optional<QString> _galat;
    QString _tarifMobil;
    QString _tarifMotor;
    QList<ItemCab> _item;
    bool _kunciMobil = false;
    bool _kunciMotor = false;
    AkhirDialogStok _akhir;
};
