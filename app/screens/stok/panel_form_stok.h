#pragma once
// The frame of the stock page's part and service panels: a grey hint while
// no form is open, else the form with its header, the body that scrolls
// (the panel's blocks, the data section under the head-office lock among
// them) and its footer. The arrows a field leaves over stay in the panel: a
// list move would drop what was typed.
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <initializer_list>

class KakiFormStok;
class KepalaFormStok;
class KunciMaster;
class StokPageState;

class PanelFormStok : public QWidget {
    Q_OBJECT
protected:
    // The hint `petunjuk` shows while no form is open; `namaPetunjuk` and
    // `namaIsi` name the hint and the form.
    PanelFormStok(StokPageState* s, const QString& petunjuk, const QString& namaPetunjuk,
                  const QString& namaIsi, QWidget* parent);

    // Lays the form out: the header, the blocks in the scrolling body, the
    // footer. Called once, from the panel's constructor.
    void pasang(std::initializer_list<QWidget*> blok);
    // The data section: a grey title over the fields laid in `isi`, which
    // the head-office lock covers.
    QWidget* bagianData(QWidget* isi);
    // Shows the form when `ada`, else the hint; returns `ada`.
    bool tampilkan(bool ada);
    // The data section's title (`judul`, "… BARU" for a new record) and lock.
    void aturData(const QString& judul);

    KepalaFormStok* kepala() const { return _kepala; }
    KakiFormStok* kaki() const { return _kaki; }
    void keyPressEvent(QKeyEvent* e) override;

    StokPageState* const _s;

private:
    QStackedWidget* _tumpuk;
    QWidget* _petunjuk;
    QWidget* _isi = nullptr;
    QString _namaIsi;
    KepalaFormStok* _kepala = nullptr;
    KakiFormStok* _kaki = nullptr;
    Teks* _judulData = nullptr;
    KunciMaster* _kunci = nullptr;
};
