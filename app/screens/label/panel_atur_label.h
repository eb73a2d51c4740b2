#pragma once
// The settings panel of the barcode-label dialog: printer, printer language
// with its own options, label size, resolution, code kind and the contents
// of the label. Built once; a control is set again only when its value or
// its options changed. Every choice applies at once through the state.
#include "data/atur_label.h"
#include "widgets/kit_fwd.h"
#include "widgets/pilih.h"
#include "widgets/segmen.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>

class CetakLabelState;

class PanelAturLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int lebar = 340;

    explicit PanelAturLabel(CetakLabelState* s, QWidget* parent = nullptr);
    // The controls that take the focus, in Tab order (hidden ones included;
    // Tab passes them by).
    const QList<KendaliFokus*>& urutanFokus() const { return _fokus; }
    // No height of its own: its scroll area asks the height for its width,
    // not the height of every note broken at the narrowest width.
    QSize minimumSizeHint() const override { return {QWidget::minimumSizeHint().width(), 0}; }

private:
    void _segarkan();
    // Wraps a control for the keyboard and adds it to the Tab order.
    KendaliFokus* _fokuskan(QWidget* kontrol, std::function<void(int)> geser,
                            std::function<void()> tekan = {});

    CetakLabelState* _s;
    std::optional<PengaturanLabel> _tampil;
    QStringList _printerTampil;
    QList<KendaliFokus*> _fokus;

    Pilih<QString>* _printer;
    Pilih<BahasaLabel::Nilai>* _bahasa;
    Paragraf* _ketBahasa;
    Paragraf* _peringatanBahasa;
    QWidget* _opsiTspl;
    QWidget* _opsiZpl;
    QWidget* _opsiEscpos;
    Segmen<double>* _celah;
    CentangLabel* _putarTspl;
    CentangLabel* _balik;
    CentangLabel* _putarZpl;
    Segmen<int>* _kertas;
    Pilih<PemisahLabel::Nilai>* _pemisah;
    Segmen<int>* _ukuran;
    QWidget* _bagianDpi;
    Segmen<int>* _dpi;
    Segmen<JenisKode::Nilai>* _jenis;
    QList<CentangLabel*> _isi;
};
