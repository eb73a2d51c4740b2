#pragma once
// The deposits page's right-hand panel while no form is open: the selected
// deposit's header, who and what it is for, how it came in, what became of
// it, and the refund button. Its widgets are made once and show each deposit
// in place. The reason dialog opens from here; the refund runs in the page
// state.
#include "data/uang_muka.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class UangMukaPageState;

class PanelDetailDp : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailDp(UangMukaPageState* s, QWidget* parent = nullptr);
    void segarkan();

    // Asks for the reason, then refunds the deposit (the one shown at the press).
    QCoro::Task<void> kembalikan(DpRuvo dp);

private:
    QWidget* _buatAtas();
    QWidget* _buatRincian();

    UangMukaPageState* _s;
    Teks* _kosong = nullptr;
    QWidget* _isi = nullptr;

    Teks* _kode = nullptr;
    Lencana* _lencana = nullptr;
    Teks* _jumlah = nullptr;
    QList<SelInfo*> _info;
    Teks* _diterima = nullptr;
    Paragraf* _nota = nullptr;
    Paragraf* _alasan = nullptr;
    Paragraf* _catatan = nullptr;
    Paragraf* _qris = nullptr;
    Tbl* _kembalikan = nullptr;

    std::optional<qint64> _idTampil;
};
