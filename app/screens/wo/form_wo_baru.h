#pragma once
// The intake form: one large box with a header, three panels (vehicle and
// customer; complaint, planned services and parts; assignment and cost
// summary) and a footer with the saves. FormWoBaruState holds and does
// everything; this lays it out, keeps the typed fields and redraws the
// parts that depend on the state in place on its signals.
#include "data/work_order.h"
#include "screens/wo/form_wo_baru_state.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

// A place in a layout whose content is rebuilt as a whole.
class TempatBangun : public QWidget {
    Q_OBJECT
public:
    explicit TempatBangun(QWidget* parent = nullptr);
    void isi(QWidget* baru);

private:
    QVBoxLayout* _l;
    QWidget* _kini = nullptr;
};

class FormWoBaru : public QWidget {
    Q_OBJECT
public:
    struct Param {
        FormWoBaruState::Opsi opsi{};
        QList<MekanikRuvo> mekanik{};
        QString pembuat{};
        QSize ukuranJendela{1366, 768};
    };
    explicit FormWoBaru(Param p, QWidget* parent = nullptr);
    ~FormWoBaru() override;

    FormWoBaruState* state() const { return _s; }
    // The mechanics offered (the board's list may arrive after the form opened).
    void aturMekanik(QList<MekanikRuvo> mekanik);
    // Box size for a window: 32 px less than the window, at most 1120 × 640.
    static QSize ukuranKotak(QSize jendela);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* _kepala();
    QWidget* _panelKiri();
    QWidget* _panelTengah();
    QWidget* _panelKanan();
    QWidget* _kaki();

    QWidget* _bawahPlat();
    QWidget* _barang();
    QWidget* _tipePelanggan();
    QWidget* _tag();
    QWidget* _garansi();
    QWidget* _chipJasa();
    QWidget* _tabelPart();
    QWidget* _popupIsi();
    QWidget* _mekanik();
    QWidget* _eta();
    QWidget* _ringkasan();
    QWidget* _tombolSimpan();

    void _segarkan();
    void _segarkanIsian();
    void _segarkanPopup();
    void _tampilPopup(bool tampil);
    bool _kunciPart(QKeyEvent* e);

    FormWoBaruState* _s;
    QList<MekanikRuvo> _daftarMekanik;
    QString _pembuat;
    QSize _ukuran;
    PanahHasil* _panahPlat;
    PanahHasil* _panahJasa;

    Isian* _plat = nullptr;
    Segmen<bool>* _jenis = nullptr;
    Isian* _merek = nullptr;
    Isian* _tahun = nullptr;
    Isian* _km = nullptr;
    Isian* _warna = nullptr;
    Segmen<QString>* _bbm = nullptr;
    Isian* _nama = nullptr;
    Isian* _hp = nullptr;
    Isian* _keluhan = nullptr;
    Isian* _garansiRef = nullptr;
    Isian* _garansiAlasan = nullptr;
    QWidget* _garansiIsian = nullptr;
    KolomCari* _cariJasa = nullptr;
    Teks* _judulJasa = nullptr;
    KolomCari* _cariPart = nullptr;
    QPointer<QWidget> _popup;
    Paragraf* _galat = nullptr;

    TempatBangun* _tBawahPlat = nullptr;
    TempatBangun* _tBarang = nullptr;
    TempatBangun* _tTipe = nullptr;
    TempatBangun* _tTag = nullptr;
    TempatBangun* _tGaransi = nullptr;
    TempatBangun* _tJasa = nullptr;
    TempatBangun* _tPart = nullptr;
    TempatBangun* _tPopup = nullptr;
    TempatBangun* _tMekanik = nullptr;
    TempatBangun* _tEta = nullptr;
    TempatBangun* _tRingkasan = nullptr;
    TempatBangun* _tKiriKaki = nullptr;
    TempatBangun* _tTombol = nullptr;
    Teks* _jam = nullptr;
};
