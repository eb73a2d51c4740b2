#pragma once
// The estimate page's right-hand panel: the shown estimate's header, its
// customer and vehicle, texts, lines (or why they are not there), and the
// actions its flags allow. The reason dialog, the cancel confirmation and
// the item editor open from here; their requests run in the page state.
#include "data/estimasi.h"

#include <QCoroTask>
#include <QWidget>

class EstimasiPageState;
class QVBoxLayout;

class PanelDetailEstimasi : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailEstimasi(EstimasiPageState* s, QWidget* parent = nullptr);
    void segarkan();

    QCoro::Task<void> tolak(EstimasiRuvo e);
    QCoro::Task<void> batalkan(EstimasiRuvo e);
    QCoro::Task<void> ubahItem(EstimasiRuvo e);

private:
    QWidget* _bangun(const EstimasiRuvo& e);
    QWidget* _rincian(const EstimasiRuvo& e);
    QWidget* _kaki(const EstimasiRuvo& e);

    EstimasiPageState* _s;
    QVBoxLayout* _tata;
    QWidget* _isi = nullptr;
};
