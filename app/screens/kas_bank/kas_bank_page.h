#pragma once
// "Kas & Bank": the header with the two tabs ("Mutasi Akun", "Setoran &
// Transfer") and the open tab's figures, the toolbar (the ledger's account,
// period, direction and search, or the transfers' status chips, and the
// new-transfer button), the open tab (the ledger table, or the transfer
// list beside the selected transfer's detail or the form of a new one) and
// the status bar. The page lays out its parts, maps the keys and asks the
// user (the reason of a cancellation, the low-balance question); what it
// holds and does is KasBankPageState.
#include "data/kas_bank.h"
#include "screens/shell/halaman_daftar.h"
#include "widgets/kit_fwd.h"
#include "widgets/segmen.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <chrono>

class BarTab;
class DaftarMutasi;
class DaftarTransferKas;
class KasBankPageState;
class PanelDetailTransferKas;
class PanelFormTransferKas;

class KasBankPage : public HalamanDaftar {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{300};
    };

    // fokus: the page's focus node, made and kept by the shell.
    explicit KasBankPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    KasBankPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent = nullptr);

    KasBankPageState* state() const { return _s; }
    DaftarMutasi* daftarMutasi() const { return _daftarMutasi; }
    DaftarTransferKas* daftarTransfer() const { return _daftarTransfer; }
    PanelFormTransferKas* form() const { return _form; }

private:
    Pintasan _pintasan();
    void _segarkanKepala();
    QWidget* _saringMutasi();
    QWidget* _saringTransfer();
    Segmen<QString>::Param _paramArah();
    QWidget* _petunjukKunci();
    void _segarkanAtas();
    void _segarkanAlat();
    void _segarkanKanan();
    QCoro::Task<void> _batalkan(TransferRuvo t);
    QCoro::Task<bool> _konfirmasi(QString judul, QString pesan, QString tombol);

    KasBankPageState* _s;
    BarTab* _strip = nullptr;
    QWidget* _nav = nullptr;
    QWidget* _alatMutasi = nullptr;
    QWidget* _alatTransfer = nullptr;
    Pilih<qint64>* _akun = nullptr;
    QList<ChipSaring*> _chipPeriode;
    QList<QWidget*> _kunciMutasi; // the filters Tab reaches from the search, in order
    Segmen<QString>* _arah = nullptr;
    QString _arahTampil;
    QList<ChipSaring*> _chipStatus;
    QWidget* _petunjukF6 = nullptr;
    QWidget* _petunjukF4 = nullptr;
    QStackedWidget* _tumpuk = nullptr;
    DaftarMutasi* _daftarMutasi = nullptr;
    DaftarTransferKas* _daftarTransfer = nullptr;
    QStackedWidget* _kanan = nullptr;
    PanelDetailTransferKas* _detail = nullptr;
    PanelFormTransferKas* _form = nullptr;
    bool _bertanya = false;
};
